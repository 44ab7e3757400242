#pragma once

// The main window of the window benchmarks: started on a home folder of its own, offscreen, at
// a fixed clock, with the files the benchmark writes before the start.

#include "core/shared/clock.h"
#include "core/shared/datetime.h"
#include "core/shared/shell.h"
#include "gui/vemora/host/main_window.h"

#include <QEventLoop>
#include <QTemporaryDir>
#include <QTimer>

#include <functional>
#include <memory>
#include <string>

struct TBenchWindow {
    // `prepare` gets the home folder (ending in a separator) before the window starts.
    explicit TBenchWindow(const std::function<void(const std::string&)>& prepare = {})
        : clock(core::EncodeDate(2008, 3, 5) + 0.5) {
        environment.ProgramFolder = home.path().toStdString() + "/";
        environment.ExecutablePath = environment.ProgramFolder + "vemora";
        environment.ConfigHome = home.path().toStdString() + "/config";
        environment.Shell = &shell;
        environment.Clock = &clock;
        environment.EndProgram = [] {};
        if (prepare)
            prepare(environment.ProgramFolder);
        window = std::make_unique<vemora::TForm1>(environment);
        QEventLoop startup;
        QObject::connect(window.get(), &vemora::TForm1::StartupFinished, &startup,
                         &QEventLoop::quit);
        QTimer::singleShot(10000, &startup, &QEventLoop::quit);
        startup.exec();
    }

    bool Ready() const { return window->Ready(); }

    QTemporaryDir home;
    core::FixedClock clock;
    core::NullShell shell;
    gui::Environment environment;
    std::unique_ptr<vemora::TForm1> window;
};
