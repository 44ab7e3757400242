#pragma once

class QDialog;

namespace gui {

// A dialog's frame as a desktop user expects it: a title and a close button, no minimise or
// maximise buttons, and wide enough to show its whole title.
void SetDialogFrame(QDialog* dialog);

} // namespace gui
