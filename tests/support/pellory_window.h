#pragma once

// Starting Pellory's main window in a test: the start-up timer runs at once, and the window is
// shown at a size where every part has room.

#include "gui/pellory/main_window.h"
#include "support/test_support.h"

#include <QApplication>
#include <QTimer>

#include <memory>
#include <optional>

namespace testsupport {

inline std::unique_ptr<pellory::TForm1> StartPlanner(TestEnvironment& test) {
    auto window = std::make_unique<pellory::TForm1>(test.env, std::nullopt);
    auto* timer = Find<QTimer>(window.get(), QStringLiteral("Timer1"));
    timer->setInterval(0);
    timer->start();
    [&] { QTRY_VERIFY_WITH_TIMEOUT(window->Started(), 5000); }();
    window->showNormal();
    window->resize(1200, 800);
    QApplication::setActiveWindow(window.get());
    return window;
}

} // namespace testsupport
