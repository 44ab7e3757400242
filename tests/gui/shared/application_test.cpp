// An error that escapes an event handler is shown and the program goes on.
#include "gui/shared/application.h"
#include "support/test_support.h"

#include <QPushButton>
#include <QTest>

#include <stdexcept>

class ApplicationTest : public QObject {
    Q_OBJECT

private slots:
    void escapedErrorIsShownAndTheProgramGoesOn() {
        testsupport::MessageCatcher messages;
        QPushButton button("Go");
        int clicks = 0;
        // The slot throws through Qt's own event delivery, not to the test, so only the
        // application object can catch the error. The count goes up before the throw and so
        // records the click in spite of it.
        connect(&button, &QPushButton::clicked, [&] {
            ++clicks;
            throw std::runtime_error("Cannot write file \"x.txt\". No space left on device");
        });
        button.show();
        QTest::mouseClick(&button, Qt::LeftButton);
        QCOMPARE(messages.messages.size(), std::size_t(1));
        QCOMPARE(messages.messages[0].icon, QMessageBox::Critical);
        QCOMPARE(messages.messages[0].text,
                 QString("Cannot write file \"x.txt\". No space left on device"));
        // A second click shows that the button still works after the first error and that the same
        // error is reported again, not swallowed as a repeat.
        QTest::mouseClick(&button, Qt::LeftButton);
        QCOMPARE(clicks, 2);
        QCOMPARE(messages.messages.size(), std::size_t(2));
    }
};

int main(int argc, char** argv) {
    // main is written out because QTEST_MAIN would create a plain Qt application, and the catching
    // of errors under test belongs to gui::TApplication. It must exist before a widget is made.
    gui::TApplication app(argc, argv);
    ApplicationTest test;
    return QTest::qExec(&test, argc, argv);
}
#include "application_test.moc"
