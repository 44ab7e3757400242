#pragma once

#include "core/shared/clock.h"
#include "core/shared/shell.h"
#include "gui/shared/environment.h"

#include <QListWidget>
#include <QMessageBox>
#include <QStringList>
#include <QTemporaryDir>
#include <QTimer>
#include <QWidget>
#include <QtTest>

#include <functional>
#include <stdexcept>
#include <string>
#include <vector>

namespace testsupport {

// The programs of this build.
QString VemoraExe();
QString PelloryExe();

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

// Answers every real message box with OK as soon as it shows (a box's exec() blocks the test),
// counting the boxes, how many were shown at once, and those whose text did not fit.
class BoxAnswerer {
public:
    BoxAnswerer();
    int shown = 0;
    int mostAtOnce = 0;
    int cut = 0; // boxes with a word wider than the box shows
    QStringList texts;

private:
    QTimer timer_;
};

// Clicks the entry of `list` that reads `text`, scrolled into view first.
void ClickListItem(QListWidget* list, const QString& text);

// Runs `answer` on the next modal dialog once it is shown (a dialog's exec() blocks the test).
void OnNextDialog(std::function<void(QWidget*)> answer);

// The rows of a test of the question asked when text cannot be written at close: each answer
// (column "answer", a QMessageBox::StandardButton) and whether the window then closes ("closes").
void AddUnsavedAnswerRows();

// The control named `name` under `root` (the window's own children, its menus and actions
// included). A test that names a control the window does not have stops there, saying which.
template <class T = QWidget> T* Find(const QObject* root, const QString& name) {
    T* found = root->findChild<T*>(name);
    if (found == nullptr) {
        const QByteArray what = (QStringLiteral("no control named ") + name).toUtf8();
        QTest::qFail(what.constData(), __FILE__, __LINE__);
        throw std::logic_error(what.toStdString());
    }
    return found;
}

// What is wrong with the layout of `window` as it is shown now: a named visible control that
// sticks out of its parent, overlaps a named visible sibling, or has less room than its text
// needs. Empty when all is well; each entry names the control and says what is wrong.
QStringList LayoutFaults(QWidget* window);
// The texts of `window` as it is shown now that the user cannot read whole: a label (named or
// not) with less room than its text needs, a list entry wider than its row, a chart whose
// horizontal axis has less room than its labels need (Qt Charts then shows "...").
QStringList CutTexts(QWidget* window);

std::string ReadFile(const std::string& path);
void WriteFile(const std::string& path, const std::string& content);
// `size` bytes that look like no file of any kind, the same on every run.
std::string RandomBytes(std::size_t size);
// Every folder under `root`, as paths relative to it, sorted.
QStringList FoldersUnder(const QString& root);

} // namespace testsupport
