#pragma once

#include <QString>

class QLabel;
class QWidget;

namespace pellory {

// The bold heading at the top of a projects tab; it wraps rather than cut a long project name.
QLabel* TabHeading(const QString& name, const QString& text, QWidget* parent);
// A blue label that acts as a link when clicked (the click is the owner's to watch).
QLabel* LinkLabel(const QString& name, const QString& text, QWidget* parent);

} // namespace pellory
