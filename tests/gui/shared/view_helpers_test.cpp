// The view-side helpers: list views and their files, striped grid cells, icons on a colour,
// the system locale turned into the model's patterns.
#include "core/shared/file_io.h"
#include "core/shared/format.h"
#include "gui/shared/grid_view.h"
#include "gui/shared/icons.h"
#include "gui/shared/list_view.h"
#include "gui/shared/message_box.h"
#include "gui/shared/system_locale.h"
#include "support/test_support.h"

#include <QApplication>
#include <QDialog>
#include <QImage>
#include <QPainter>
#include <QTableWidget>
#include <QTemporaryDir>
#include <QTest>
#include <QTreeWidget>

#include <algorithm>

class ViewHelpersTest : public QObject {
    Q_OBJECT

private slots:
    // The prompt for a name is at least as wide as its title, which a window manager would
    // otherwise cut.
    void aPromptIsAsWideAsItsTitle() {
        const QString title = QStringLiteral("New To-Do Category");
        int width = 0;
        // The handler has to be set before AskText, which does not return until its dialog is
        // closed. It takes the width while the dialog exists and then cancels it.
        testsupport::OnNextDialog([&](QWidget* dialog) {
            width = dialog->width();
            static_cast<QDialog*>(dialog)->reject();
        });
        // Cancelling gives no value at all, which keeps it apart from a name that was left empty.
        QCOMPARE(gui::AskText(nullptr, title, QStringLiteral("Name"), QString()), std::nullopt);
        QVERIFY2(width >= QFontMetrics(QApplication::font()).horizontalAdvance(title) + 100,
                 qPrintable(QString::number(width)));
    }

    void listViewSurvivesItsFile() {
        QTemporaryDir dir;
        const QString file = dir.filePath("alarms.txt");
        QTreeWidget source;
        source.setColumnCount(3);
        core::TListViewData data;
        data.Checkboxes = true;
        // The three items cover the shapes a file could confuse: filled sub-items, two empty ones,
        // and none at all. The final comparison needs the last two to come back different.
        data.Items = {
            {true, "07:00 AM", {"Daily", "Buzz"}}, {false, "Feed", {"", ""}}, {true, "", {}}};
        gui::FillListView(&source, data);
        QCOMPARE(source.topLevelItem(0)->checkState(0), Qt::Checked);
        QCOMPARE(source.topLevelItem(1)->checkState(0), Qt::Unchecked);
        gui::SaveListViewToFile(&source, file);

        QTreeWidget target;
        // The old row has to go when the file is loaded, or the count would be 4. The target also
        // starts without checkboxes, so those must come from the file.
        target.addTopLevelItem(new QTreeWidgetItem(QStringList{"old"}));
        gui::LoadListViewFromFile(&target, file);
        QVERIFY(gui::ListCheckboxes(&target));
        QCOMPARE(target.topLevelItemCount(), 3);
        QCOMPARE(target.topLevelItem(0)->text(2), QString("Buzz"));
        // Empty trailing sub-items are kept, not dropped.
        QCOMPARE(gui::ListViewData(&target), data);
    }

    void missingListFileLeavesTheListAlone() {
        QTreeWidget list;
        list.addTopLevelItem(new QTreeWidgetItem(QStringList{"keep"}));
        bool thrown = false;
        try {
            // The file has to be read before the list is cleared; in the other order this error
            // would cost the user the rows already shown.
            gui::LoadListViewFromFile(&list, "/nonexistent/alarms.txt");
        } catch (const core::FileError&) {
            thrown = true;
        }
        QVERIFY(thrown);
        QCOMPARE(list.topLevelItemCount(), 1);
    }

    void stripedCells() {
        QTableWidget table(4, 1);
        // The long text runs across the narrow cell that is drawn below, so that drawing has
        // letters to look at.
        table.setItem(1, 0, new QTableWidgetItem(QString(40, 'x')));
        QCOMPARE(gui::StripedCellColour(&table, 0), QColor(192, 220, 192));
        QCOMPARE(gui::StripedCellColour(&table, 1), QColor(244, 249, 253));
        QCOMPARE(gui::StripedCellColour(&table, 3), QColor(244, 249, 253));
        QCOMPARE(gui::StripedCellColour(&table, 2), table.palette().color(QPalette::Base));
        QCOMPARE(gui::StripedCellText(QString(37, 'a')), QString(37, 'a'));
        // Up to 37 characters stay whole. With 38, the first 37 are kept and three dots follow, so
        // the cut text is longer than what it replaces.
        QCOMPARE(gui::StripedCellText(QString(38, 'a')), QString(37, 'a') + "...");

        QImage image(60, 20, QImage::Format_RGB32);
        image.fill(Qt::black);
        QPainter painter(&image);
        gui::DrawStripedCell(&painter, &table, QRect(0, 0, 60, 20), 1, 0);
        painter.end();
        // The last pixel at the bottom right shows that the background fills the whole rectangle
        // and has replaced the black underneath.
        QCOMPARE(image.pixelColor(59, 19), QColor(244, 249, 253));

        // With a dark page and light text, an odd row's text is still dark on its pale colour.
        QPalette dark = table.palette();
        dark.setColor(QPalette::Base, QColor(30, 30, 34));
        dark.setColor(QPalette::Text, QColor(232, 232, 236));
        // The palette is set on the table because the drawing is handed that widget and not a
        // colour for its text.
        table.setPalette(dark);
        QImage odd(60, 20, QImage::Format_RGB32);
        QPainter oddPainter(&odd);
        gui::DrawStripedCell(&oddPainter, &table, QRect(0, 0, 60, 20), 1, 0);
        oddPainter.end();
        // Looks for the darkest pixel of the cell. The pale background has a lightness of (253 +
        // 244) / 2 = 248 and the palette's light text one of 234, so a value under 100 can only
        // come from text drawn dark.
        int darkest = 255;
        for (int x = 0; x < 60; ++x)
            for (int y = 0; y < 20; ++y)
                darkest = std::min(darkest, odd.pixelColor(x, y).lightness());
        QVERIFY2(darkest < 100, "the text on a pale row is not dark");
        QCOMPARE(gui::StripedCellColour(&table, 2), QColor(Qt::white));
    }

    void gridAndTableCopies() {
        core::TGrid grid(3, 2);
        grid.SetCell(0, 0, "Date");
        // The grid counts column first and the table widget row first, so the cell (2, 1) set here
        // is item(1, 2) below.
        grid.SetCell(2, 1, "10.50");
        QTableWidget table;
        gui::ShowGrid(&table, grid);
        QCOMPARE(table.rowCount(), 2);
        QCOMPARE(table.columnCount(), 3);
        QCOMPARE(table.item(1, 2)->text(), QString("10.50"));
        const core::TGrid back = gui::GridOf(&table);
        // The grids are compared as the text they would be saved as, which covers their size and
        // the cells that were never set.
        QCOMPARE(core::GridFileText(back), core::GridFileText(grid));
    }

    void iconOnColour() {
        QPixmap transparent(16, 16);
        transparent.fill(Qt::transparent);
        {
            // The inner block ends the painter before the pixmap is made into an icon, as a pixmap
            // should not be copied while it is being painted on.
            QPainter painter(&transparent);
            painter.fillRect(0, 0, 4, 4, Qt::red);
        }
        const QImage small = gui::IconOnColour(16, QIcon(transparent), QColor(1, 2, 3)).toImage();
        QCOMPARE(small.size(), QSize(16, 16));
        QCOMPARE(small.pixelColor(0, 0), QColor(Qt::red));
        // This corner of the icon is transparent, so the colour underneath must show through
        // there.
        QCOMPARE(small.pixelColor(15, 15), QColor(1, 2, 3));

        QPixmap opaque(32, 32);
        opaque.fill(Qt::blue);
        const QImage large = gui::IconOnColour(32, QIcon(opaque), QColor(9, 9, 9)).toImage();
        // The icon is opaque and as wide as the picture, yet column 0 keeps the background colour
        // and blue begins at column 1. At this size the icon is therefore not drawn from the left
        // edge, unlike the small one above.
        QCOMPARE(large.pixelColor(0, 31), QColor(9, 9, 9));
        QCOMPARE(large.pixelColor(1, 31), QColor(Qt::blue));
    }

    void qtFormatsBecomeModelPatterns_data() {
        QTest::addColumn<QString>("qt");
        QTest::addColumn<QString>("model");
        // A two-digit year stays two digits here. Widening it is left to LocaleFrom, which is
        // checked further down.
        QTest::newRow("US short") << "M/d/yy"
                                  << "m/d/yy";
        QTest::newRow("long") << "dddd, MMMM d, yyyy"
                              << "dddd, mmmm d, yyyy";
        QTest::newRow("German") << "dd.MM.yyyy"
                                << "dd.mm.yyyy";
        // Qt tells months from minutes by case, MM and mm. The model's patterns use m for months,
        // so minutes have to become n.
        QTest::newRow("12-hour time") << "h:mm AP"
                                      << "h:nn ampm";
        QTest::newRow("24-hour time") << "HH:mm:ss"
                                      << "hh:nn:ss";
        // Qt quotes literal text with single quotes and the model with double ones. The letters
        // inside must stay as they are, though d is a pattern letter as well.
        QTest::newRow("quoted literal") << "d 'de' MMMM"
                                        << "d \"de\" mmmm";
    }

    void qtFormatsBecomeModelPatterns() {
        QFETCH(QString, qt);
        QFETCH(QString, model);
        QCOMPARE(QString::fromStdString(gui::PatternFromQtFormat(qt)), model);
    }

    void aLocaleGivesDatesTheModelCanReadBack() {
        // The three locales differ in the order of day, month and year and in their separators, so
        // a mix-up on the way back would change 5 March.
        for (const QLocale& qlocale : {QLocale(QLocale::English, QLocale::UnitedStates),
                                       QLocale(QLocale::German, QLocale::Germany), QLocale::c()}) {
            const core::Locale locale = gui::LocaleFrom(qlocale);
            const core::TDateTime date = core::EncodeDate(2008, 3, 5);
            // Starting from 0 makes sure that the date compared below was really set by the
            // conversion.
            core::TDateTime back = 0;
            QVERIFY2(core::TryStrToDate(core::DateToStr(date, locale), back, locale),
                     qPrintable(qlocale.name()));
            QCOMPARE(back, date);
        }
        // Two-digit years would move dates to another century on the way back.
        const core::Locale us = gui::LocaleFrom(QLocale(QLocale::English, QLocale::UnitedStates));
        // Qt's short format for this locale is "M/d/yy", so both the letters and the length of the
        // year are changed. With "yy", 1948 would be written as 48, which can be read back as
        // 2048.
        QCOMPARE(us.ShortDateFormat, std::string("m/d/yyyy"));
        QCOMPARE(core::DateToStr(core::EncodeDate(1948, 3, 1), us), std::string("3/1/1948"));
        const core::Locale german = gui::LocaleFrom(QLocale(QLocale::German, QLocale::Germany));
        QCOMPARE(german.DecimalSeparator, ',');
        // The month names count from 0, so index 2 is March.
        QCOMPARE(german.LongMonthNames[2], std::string("März"));
        // The day names begin with Sunday at index 0, while QLocale numbers the days from Monday
        // as 1 to Sunday as 7. Copying them in Qt's order would put Monday here.
        QCOMPARE(german.ShortDayNames[0], std::string("So."));
    }
};

QTEST_MAIN(ViewHelpersTest)
#include "view_helpers_test.moc"
