#pragma once

#include <QApplication>

namespace gui {

// The programs' application object. An error that escapes an event handler is shown in the
// standard error box and the program goes on.
class TApplication : public QApplication {
public:
    TApplication(int& argc, char** argv);
    bool notify(QObject* receiver, QEvent* event) override;
};

} // namespace gui
