#include "gui/shared/dialog_frame.h"

#include <QApplication>
#include <QDialog>
#include <QFontMetrics>

namespace gui {

namespace {

// Room the frame's icon and close button take beside the title.
constexpr int kFrameButtonsWidth = 120;

} // namespace

void SetDialogFrame(QDialog* dialog) {
    dialog->setWindowFlag(Qt::WindowMinimizeButtonHint, false);
    dialog->setWindowFlag(Qt::WindowMaximizeButtonHint, false);
    dialog->setWindowFlag(Qt::WindowCloseButtonHint, true);
    const QFontMetrics title(QApplication::font("QMdiSubWindowTitleBar"));
    dialog->setMinimumWidth(
        std::max(dialog->minimumWidth(),
                 title.horizontalAdvance(dialog->windowTitle()) + kFrameButtonsWidth));
}

} // namespace gui
