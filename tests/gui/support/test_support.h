#pragma once

#include "shared/clock.h"
#include "shared/environment.h"
#include "shared/shell.h"

#include <QMessageBox>
#include <QStringList>
#include <QTemporaryDir>
#include <QWidget>

#include <functional>
#include <string>
#include <vector>

namespace testsupport {

// A program folder of its own, a set clock, a shell that records, English, and a configuration
// home away from the user's.
class TestEnvironment {
public:
    explicit TestEnvironment(core::TDateTime now);

    gui::Environment env;
    core::FixedClock clock;
    core::RecordingShell shell;
    QTemporaryDir home;
    QTemporaryDir configHome;

    std::string Path(const std::string& relative) const { return env.ProgramFolder + relative; }
};

// Answers every message box with `answer` and remembers what was shown, while it lives.
class MessageCatcher {
public:
    explicit MessageCatcher(QMessageBox::StandardButton answer = QMessageBox::Ok);
    ~MessageCatcher();

    struct Message {
        QMessageBox::Icon icon;
        QString title;
        QString text;
    };
    std::vector<Message> messages;
    QMessageBox::StandardButton answer;
};

// Runs `answer` on the next modal dialog once it is shown (a dialog's exec() blocks the test).
void OnNextDialog(std::function<void(QWidget*)> answer);

std::string ReadFile(const std::string& path);
void WriteFile(const std::string& path, const std::string& content);
// Every folder under `root`, as paths relative to it, sorted.
QStringList FoldersUnder(const QString& root);

} // namespace testsupport
