/*
 * Decides where a window may open: its own place if enough of it can be grasped on some screen,
 * otherwise the closest place inside the nearest screen.
 */
#include "gui/shared/screen_placement.h"

#include <algorithm>
#include <cstdlib>
#include <limits>

namespace gui {

namespace {

// Enough of the title bar to take hold of the window.
constexpr int kGripWidth = 40;
constexpr int kGripHeight = 30;

long long DistanceSquared(const QRect& window, const QRect& screen) {
    // The gap along one axis, 0 where the two overlap: a window starting at 2000 beside a screen
    // ending at 1919 gives 81.
    const long long dx =
        std::max({0, screen.left() - window.right(), window.left() - screen.right()});
    const long long dy =
        std::max({0, screen.top() - window.bottom(), window.top() - screen.bottom()});
    return dx * dx + dy * dy;
}

} // namespace

QPoint KeepOnScreen(const QRect& window, const QList<QRect>& screens) {
    if (screens.isEmpty())
        return window.topLeft();
    for (const QRect& screen : screens) {
        const QRect grip = window.intersected(screen);
        if (grip.width() >= kGripWidth && grip.height() >= kGripHeight &&
            window.top() >= screen.top() - kGripHeight)
            return window.topLeft();
    }
    const QRect* nearest = &screens.front();
    long long best = std::numeric_limits<long long>::max();
    for (const QRect& screen : screens) {
        const long long distance = DistanceSquared(window, screen);
        // Strictly less, so the first of two equally near screens is kept.
        if (distance < best) {
            best = distance;
            nearest = &screen;
        }
    }
    // right() is the last column inside, hence the + 1: 800 wide at 1900 on columns 0 to 1919
    // moves to 1120. The outer max puts a window wider than the screen at its left edge.
    const int left =
        std::max(nearest->left(), std::min(window.left(), nearest->right() + 1 - window.width()));
    const int top =
        std::max(nearest->top(), std::min(window.top(), nearest->bottom() + 1 - window.height()));
    return {left, top};
}

} // namespace gui
