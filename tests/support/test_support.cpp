/*
 * Gives GUI tests an isolated environment, answers for dialogs, and plain file helpers.
 * MessageCatcher answers through a hook in the GUI code, while OnNextDialog and BoxAnswerer act on
 * real dialogs from timers, which keep firing inside a dialog's own event loop. They must
 * therefore be set up before the call that opens the dialog.
 */
#include "support/test_support.h"

#include "gui/shared/message_box.h"

#include <QAbstractButton>
#include <QApplication>
#include <QDirIterator>
#include <QLabel>
#include <QTest>
#include <QTimer>

#include <algorithm>
#include <fstream>
#include <sstream>

namespace testsupport {

TestEnvironment::TestEnvironment(core::TDateTime now) : clock(now) {
    // The trailing slash matters, because Path() and the line below append names directly.
    env.ProgramFolder = home.path().toStdString() + "/";
    env.ExecutablePath = env.ProgramFolder + "vemora";
    env.ConfigHome = configHome.path().toStdString();
    env.Locale = core::Locale::English();
    // `env` points at members of this object, which must outlive whatever uses `env`.
    env.Shell = &shell;
    env.Clock = &clock;
    // A window under test never ends the test program; a test that counts the ends sets its own.
    env.EndProgram = [] {};
}

MessageCatcher::MessageCatcher(QMessageBox::StandardButton answerWith) : answer(answerWith) {
    gui::SetMessageHook([this](QMessageBox::Icon icon, const QString& title, const QString& text,
                               QMessageBox::StandardButtons) {
        // Reads the member at each message, so a test can change `answer` midway.
        messages.push_back({icon, title, text});
        return answer;
    });
}

MessageCatcher::~MessageCatcher() {
    gui::SetMessageHook(nullptr);
}

void OnNextDialog(std::function<void(QWidget*)> answer) {
    QTimer::singleShot(0, [answer] {
        QWidget* dialog = QApplication::activeModalWidget();
        // No dialog is up yet, so the timer is armed again; this repeats until one appears, and
        // `answer` then runs once.
        if (dialog == nullptr) {
            OnNextDialog(answer);
            return;
        }
        answer(dialog);
    });
}

BoxAnswerer::BoxAnswerer() {
    QObject::connect(&timer_, &QTimer::timeout, [this] {
        int open = 0;
        for (QWidget* widget : QApplication::topLevelWidgets()) {
            auto* box = qobject_cast<QMessageBox*>(widget);
            if (box == nullptr || !box->isVisible())
                continue;
            // Counted before the check for boxes already seen, so that `mostAtOnce` includes boxes
            // still open from earlier ticks.
            ++open;
            // Boxes live on the stack: the next may take the address of the last.
            if (box->property("answerer-seen").toBool())
                continue;
            box->setProperty("answerer-seen", true);
            ++shown;
            // What the user reads: the breaks a box may make are no characters.
            texts << QString(box->text()).remove(QChar(0x200B));
            const auto* label = box->findChild<QLabel*>(QStringLiteral("qt_msgbox_label"));
            if (label != nullptr && label->minimumSizeHint().width() > label->width())
                ++cut;
        }
        mostAtOnce = std::max(mostAtOnce, open);
        // Only the active modal box is clicked, so stacked boxes close one per tick. The box must
        // have an OK button.
        if (auto* box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget()))
            box->button(QMessageBox::Ok)->click();
    });
    timer_.start(20);
}

void ClickListItem(QListWidget* list, const QString& text) {
    // value(0) gives null when nothing matches, and the first entry when several do.
    QListWidgetItem* item = list->findItems(text, Qt::MatchExactly).value(0);
    // On failure this returns from the helper only; the calling test runs on.
    QVERIFY2(item != nullptr, qPrintable(text));
    list->scrollToItem(item);
    QTest::mouseClick(list->viewport(), Qt::LeftButton, {}, list->visualItemRect(item).center());
}

// Belongs in a test's _data function; the answers are stored as int, so the test casts them back.
void AddUnsavedAnswerRows() {
    QTest::addColumn<int>("answer");
    QTest::addColumn<bool>("closes");
    QTest::newRow("cancel keeps the window and the edit") << int(QMessageBox::Cancel) << false;
    QTest::newRow("discard closes") << int(QMessageBox::Discard) << true;
    QTest::newRow("save elsewhere writes the text") << int(QMessageBox::Save) << true;
}

std::string ReadFile(const std::string& path) {
    // A file that cannot be opened reads as an empty string.
    std::ifstream in(path, std::ios::binary);
    std::ostringstream content;
    content << in.rdbuf();
    return content.str();
}

std::string RandomBytes(std::size_t size) {
    std::string bytes(size, '\0');
    // The fixed start value makes the bytes repeatable, and unsigned overflow simply wraps.
    unsigned state = 12345;
    for (char& c : bytes)
        c = static_cast<char>((state = state * 1103515245 + 12345) >> 16);
    return bytes;
}

void WriteFile(const std::string& path, const std::string& content) {
    std::ofstream out(path, std::ios::binary);
    out << content;
}

QStringList FoldersUnder(const QString& root) {
    QStringList folders;
    QDirIterator it(root, QDir::Dirs | QDir::NoDotAndDotDot, QDirIterator::Subdirectories);
    const QDir base(root);
    while (it.hasNext())
        folders << base.relativeFilePath(it.next());
    // QDirIterator promises no order, so sorting makes the list comparable.
    folders.sort();
    return folders;
}

} // namespace testsupport
