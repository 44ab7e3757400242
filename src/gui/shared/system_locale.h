#pragma once

#include "core/shared/locale.h"

#include <QLocale>
#include <QString>

namespace gui {

// The model's locale filled from a Qt locale (month and day names, date formats, AM/PM, decimal
// separator).
core::Locale LocaleFrom(const QLocale& locale);
core::Locale SystemLocale();

// A Qt date-time format turned into the model's pattern language ("MMMM d, yyyy" gives
// "mmmm d, yyyy", minutes become "nn", "AP" becomes "ampm").
std::string PatternFromQtFormat(const QString& format);

} // namespace gui
