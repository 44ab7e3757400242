#pragma once

#include <QList>
#include <QPoint>
#include <QRect>

namespace gui {

// Where a window of frame `window` goes so that the user can reach it: where it is when it
// touches one of `screens` (their available areas) by a grip of at least 40 by 30 pixels,
// otherwise onto the nearest screen, kept inside it as far as its size allows.
QPoint KeepOnScreen(const QRect& window, const QList<QRect>& screens);

} // namespace gui
