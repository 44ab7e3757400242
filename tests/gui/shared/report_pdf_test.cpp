// Saving reports as PDF, apart from any window: the page handed to the renderer, the name the
// file is offered under, and a widget drawn as SVG.
#include "gui/shared/report_pdf.h"
#include "support/test_support.h"

#include <QDir>
#include <QFileInfo>
#include <QLabel>
#include <QStandardPaths>
#include <QSvgRenderer>
#include <QTemporaryDir>
#include <QTest>

class ReportPdfTest : public QObject {
    Q_OBJECT

private slots:
    // Test mode moves Qt's standard locations, among them those the suggested path is built from,
    // to where they suit a test run.
    void initTestCase() { QStandardPaths::setTestModeEnabled(true); }

    void picturesTurnToTheirDrawings_data() {
        QTest::addColumn<QByteArray>("html");
        QTest::addColumn<QByteArray>("expected");
        QTest::newRow("bare name") << QByteArray("<img border=1 src=chart.jpg>")
                                   << QByteArray("<img border=1 src=chart.svg>");
        // The name is matched in any case, but the new one is put in as the caller wrote it, so
        // "Chart.JPG" becomes "chart.svg". The quotes and the case of the tag stay.
        QTest::newRow("quoted, any case")
            << QByteArray("<IMG SRC=\"Chart.JPG\" /><img src='chart.jpg'>")
            << QByteArray("<IMG SRC=\"chart.svg\" /><img src='chart.svg'>");
        // The whole value of src has to match. "mychart.jpg" only ends with the name and
        // "chart.jpg.bak" only begins with it, so both stay.
        QTest::newRow("another picture stays")
            << QByteArray("<img src=mychart.jpg><img src=chart.jpg.bak><img src=legend.jpg>")
            << QByteArray("<img src=mychart.jpg><img src=chart.jpg.bak><img src=legend.jpg>");
        // A lone byte FC is not valid UTF-8, so a round trip through decoded text would damage it;
        // the page has to be handled as bytes. The name outside an img tag is plain text and stays
        // too.
        QTest::newRow("words and bytes beyond ASCII stay")
            << QByteArray("<b>chart.jpg M\xFCller M\xC3\xBCller</b><img src=chart.jpg>")
            << QByteArray("<b>chart.jpg M\xFCller M\xC3\xBCller</b><img src=chart.svg>");
    }
    void picturesTurnToTheirDrawings() {
        QFETCH(QByteArray, html);
        QFETCH(QByteArray, expected);
        QCOMPARE(gui::WithVectorPictures(
                     html, {{QStringLiteral("chart.jpg"), QStringLiteral("chart.svg")}}),
                 expected);
    }

    void theNameOfferedIsFitForAFile_data() {
        QTest::addColumn<QString>("name");
        QTest::addColumn<QString>("offered");
        QTest::newRow("plain") << "Calendar report 2026-12-15"
                               << "Calendar report 2026-12-15.pdf";
        // The ending is recognised in any case, so no second one is added.
        QTest::newRow("already a PDF") << "notes.PDF"
                                       << "notes.PDF";
        QTest::newRow("slashes and colons") << "Garden: 12/15 \\ roses?"
                                            << "Garden- 12-15 - roses-.pdf";
        // Leading spaces and dots are taken off, as a name that begins with a dot is hidden on
        // Unix. Nothing is left of this one, so a default name steps in.
        QTest::newRow("hidden or empty") << " ..."
                                         << "Report.pdf";
        QTest::newRow("umlauts stay") << "Müller"
                                      << "Müller.pdf";
    }
    void theNameOfferedIsFitForAFile() {
        QFETCH(QString, name);
        QFETCH(QString, offered);
        const QString path = gui::SuggestedPdfPath(name);
        QCOMPARE(QFileInfo(path).fileName(), offered);
        QCOMPARE(QFileInfo(path).absolutePath(),
                 QDir(QStandardPaths::writableLocation(QStandardPaths::DocumentsLocation))
                     .absolutePath());
    }

    // The drawing is as large as the widget in any reader's pixels and holds its words.
    void aWidgetIsDrawnAsAnSvgOfItsSize() {
        QTemporaryDir dir;
        QLabel label(QStringLiteral("Cover Line"));
        // The label is never shown, so no layout gives it a size; the drawing takes this one.
        label.resize(180, 40);
        const QString svg = dir.filePath(QStringLiteral("label.svg"));
        gui::SaveSvg(&label, svg);
        QCOMPARE(QSvgRenderer(svg).defaultSize(), QSize(180, 40));
        const std::string content = testsupport::ReadFile(svg.toStdString());
        // The size must be written in pixels. A size in millimetres would depend on the resolution
        // that a reader assumes.
        QVERIFY(content.find("width=\"180px\" height=\"40px\"") != std::string::npos);
        // The words can be found in the file only if they are written as text and not as outlines.
        QVERIFY(content.find("Cover Line") != std::string::npos);
    }
};

QTEST_MAIN(ReportPdfTest)
#include "report_pdf_test.moc"
