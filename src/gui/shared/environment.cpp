/*
 * Turns a command line into an Options value and draws a window into a PNG file. Trouble with the
 * command line is returned as text in Options::Error, so a caller looks at that field before it
 * relies on the others.
 */
#include "gui/shared/environment.h"

#include <QCommandLineParser>
#include <QPixmap>
#include <QWidget>

namespace gui {

Options ParseOptions(const QStringList& arguments) {
    QCommandLineParser parser;
    const QCommandLineOption home("home", "Use DIR as the program folder.", "DIR");
    const QCommandLineOption version("version", "Show the version and quit.");
    const QCommandLineOption screenshot("screenshot",
                                        "Draw the main window into FILE (PNG) and quit.", "FILE");
    const QCommandLineOption view("view", "The view to show for --screenshot.", "NAME");
    const QCommandLineOption date("date", "The date to show for --screenshot (YYYY-MM-DD).",
                                  "DATE");
    const QCommandLineOption exportTo(
        "export", "Write the data to DIR as CSV files, one per kind, and quit.", "DIR");
    parser.addOptions({home, version, screenshot, view, date, exportTo});
    // In this mode "-home DIR" means the same as "--home DIR"; Qt's default would read the word
    // after a single dash as a row of one-letter options.
    parser.setSingleDashWordOptionMode(QCommandLineParser::ParseAsLongOptions);

    Options options;
    // parse() only reports a failure, where process() would print it and end the program. The
    // other fields keep their defaults then.
    if (!parser.parse(arguments)) {
        options.Error = parser.errorText();
        return options;
    }
    options.Home = parser.value(home);
    options.Version = parser.isSet(version);
    options.Export = parser.value(exportTo);
    options.Screenshot = parser.value(screenshot);
    options.View = parser.value(view);
    // Without --date the date stays null and is no error; "2024-02-30" is given but invalid, so it
    // sets Error.
    if (parser.isSet(date)) {
        options.Date = QDate::fromString(parser.value(date), Qt::ISODate);
        if (!options.Date.isValid())
            options.Error =
                QStringLiteral("Invalid date \"%1\": use YYYY-MM-DD.").arg(parser.value(date));
    }
    options.Positional = parser.positionalArguments();
    return options;
}

bool SaveScreenshot(QWidget* window, const QString& fileName) {
    // The fastest compression: at the default, encoding took half of a start-up's instructions,
    // for a file a fifth smaller.
    constexpr int kFastestCompression = 80;
    // PNG loses nothing by this number: Qt turns it into a zlib level, here (100 - 80) * 9 / 91 =
    // 1.
    return window->grab().save(fileName, "PNG", kFastestCompression);
}

} // namespace gui
