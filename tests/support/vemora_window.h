#pragma once

// Starting Vemora's main window in a test, as a user starts it.

#include "core/vemora/views.h"
#include "gui/vemora/host/main_window.h"
#include "support/test_support.h"
#include "support/vemora_controls.h"

#include <QSignalSpy>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <QtTest>

#include <memory>
#include <optional>

namespace testsupport {

// A HOME of the test program's own for what the window keeps outside its program folder (the
// theme, stored when it closes), away from the user's and from test programs running beside it.
// A member of the test object, so that it holds from the first test to the last.
class OwnHome {
public:
    OwnHome() {
        qputenv("HOME", dir_.path().toLocal8Bit());
        QStandardPaths::setTestModeEnabled(true);
    }

private:
    QTemporaryDir dir_;
};

// Vemora's main window on `test`'s program folder, its start-up finished and the window active;
// with a view, the view's icon clicked, as a user switches to it.
inline std::unique_ptr<vemora::TForm1> StartVemora(TestEnvironment& test,
                                                   std::optional<vemora::TView> view = {}) {
    auto window = std::make_unique<vemora::TForm1>(test.env);
    // The checks stop this lambda only; the caller's own checks then say what went wrong.
    [&] {
        QSignalSpy started(window.get(), &vemora::TForm1::StartupFinished);
        QVERIFY(started.wait(5000));
        window->activateWindow();
        QVERIFY(QTest::qWaitForWindowActive(window.get()));
        if (!view)
            return;
        const vemora::TViewRow& row = vemora::Row(*view);
        QTest::mouseClick(Icon(window.get(), row.Icon.Slot), Qt::LeftButton);
        QCOMPARE(window->ActiveView(),
                 QString::fromLatin1(row.Name.data(), static_cast<qsizetype>(row.Name.size())));
    }();
    return window;
}

} // namespace testsupport
