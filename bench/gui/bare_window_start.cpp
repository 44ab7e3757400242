// Starts Qt, shows an empty main window, draws it into the PNG named on the command line and
// quits: what every start of a Qt program costs before it does anything of its own.
#include <QApplication>
#include <QMainWindow>
#include <QPixmap>
#include <QTimer>

int main(int argc, char** argv) {
    QApplication app(argc, argv);
    const QString png = argc > 1 ? QString::fromLocal8Bit(argv[1]) : QStringLiteral("bare.png");
    QMainWindow window;
    window.resize(859, 619);
    window.show();
    QTimer::singleShot(0, &window,
                       [&] { QCoreApplication::exit(window.grab().save(png) ? 0 : 1); });
    return app.exec();
}
