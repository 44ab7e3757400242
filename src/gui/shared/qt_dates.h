#pragma once

#include "core/shared/datetime.h"

#include <QDate>

namespace gui {

// Between the model's day numbers and the date controls.
inline QDate ToQDate(core::TDateTime date) {
    const core::YMD ymd = core::DecodeDate(date);
    return QDate(ymd.year, ymd.month, ymd.day);
}

inline core::TDateTime FromQDate(const QDate& date) {
    return core::EncodeDate(date.year(), date.month(), date.day());
}

} // namespace gui
