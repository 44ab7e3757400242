#pragma once

class QLabel;
class QWidget;

namespace pellory {

// The dark red line (`Unreadable_Label`) that says why a view is empty when its file could not
// be read; hidden until there is something to say.
QLabel* MakeUnreadableLabel(QWidget* parent);

} // namespace pellory
