// The units dialog and the settings it stores, driven through its controls.
#include "core/shared/dir.h"
#include "core/vemora/config.h"
#include "gui/shared/radio_group.h"
#include "gui/vemora/host/settings_dialog.h"
#include "support/test_support.h"

#include <QApplication>
#include <QFontMetrics>
#include <QPushButton>
#include <QRadioButton>
#include <QStandardPaths>
#include <QTest>

// Every test that opens a dialog builds its own Fixture, so units changed in one test cannot reach
// the next. The dialog works on the config it is given, which is why the tests can look at
// f.config after clicking to see what was stored.
class SettingsDialogTest : public QObject {
    Q_OBJECT

private slots:
    // Test mode moves the QStandardPaths locations to test folders, so a run does not touch the
    // settings of the user who starts it.
    void initTestCase() { QStandardPaths::setTestModeEnabled(true); }

    void opensWithStoredUnits_data() {
        QTest::addColumn<QString>("temperature");
        QTest::addColumn<QString>("measure");
        QTest::addColumn<int>("temperatureItem");
        QTest::addColumn<int>("measureItem");
        QTest::newRow("US") << "F"
                            << "I" << 0 << 0;
        QTest::newRow("metric") << "C"
                                << "M" << 1 << 1;
        QTest::newRow("unknown values keep the first item") << "X"
                                                            << "" << 0 << 0;
        // The match is case-sensitive: "C" selects item 1, but "c" counts as unknown and leaves
        // item 0.
        QTest::newRow("lower case is not a unit") << "c"
                                                  << "m" << 0 << 0;
    }

    void opensWithStoredUnits() {
        QFETCH(QString, temperature);
        QFETCH(QString, measure);
        QFETCH(int, temperatureItem);
        QFETCH(int, measureItem);
        Fixture f;
        f.config->TemperatureUnits = temperature.toStdString();
        f.config->MeasureUnits = measure.toStdString();
        // The units have to be in the config before this line, because the items are checked
        // straight after construction, without showing the dialog.
        vemora::TForm_Settings dialog(*f.config);
        QCOMPARE(dialog.rgTemperature->ItemIndex(), temperatureItem);
        QCOMPARE(dialog.rgMesure->ItemIndex(), measureItem);
    }

    void theFrameShowsTheWholeTitleAndOnlyACloseButton() {
        Fixture f;
        vemora::TForm_Settings dialog(*f.config);
        const Qt::WindowFlags flags = dialog.windowFlags();
        QVERIFY(!(flags & Qt::WindowMinimizeButtonHint));
        QVERIFY(!(flags & Qt::WindowMaximizeButtonHint));
        QVERIFY(flags & Qt::WindowCloseButtonHint);
        dialog.show();
        // The title is measured in the font Qt uses for MDI title bars, and the dialog must be
        // wider than that text by more than 60 pixels.
        const QFontMetrics title(QApplication::font("QMdiSubWindowTitleBar"));
        QVERIFY(dialog.width() > title.horizontalAdvance(dialog.windowTitle()) + 60);
    }

    // The captions are compared character by character, so spelling, inner spacing and trailing
    // spaces count: one space follows °F, two follow °C.
    void captionsAreTheProgramsOwn() {
        Fixture f;
        vemora::TForm_Settings dialog(*f.config);
        QCOMPARE(dialog.windowTitle(), QString("Application Settings"));
        QCOMPARE(dialog.rgTemperature->title(), QString("Prefered Units"));
        QCOMPARE(dialog.rgTemperature->Button(0)->text(), QString("Fahrenheit °F "));
        QCOMPARE(dialog.rgTemperature->Button(1)->text(), QString("Celsius °C  "));
        QCOMPARE(dialog.rgMesure->Button(0)->text(), QString("US      ( Pounds/ Feet)"));
        QCOMPARE(dialog.rgMesure->Button(1)->text(), QString("Metric  ( Kg / Meters)"));
        QCOMPARE(dialog.Button1->text(), QString("Close"));
    }

    void closeStoresTheChosenUnits() {
        Fixture f;
        // "X" is no known unit, so the dialog opens on Fahrenheit. That group is never clicked,
        // yet the config ends up with "F": the button stores both groups, not just the changed
        // one.
        f.config->TemperatureUnits = "X";
        vemora::TForm_Settings dialog(*f.config);
        dialog.show();
        QTest::mouseClick(dialog.rgMesure->Button(1), Qt::LeftButton);
        QTest::mouseClick(dialog.Button1, Qt::LeftButton);
        QCOMPARE(f.config->TemperatureUnits, std::string("F"));
        QCOMPARE(f.config->MeasureUnits, std::string("M"));
        // The labels follow MeasureUnits, so storing "M" is enough to turn them into kg and cm.
        QCOMPARE(f.config->WeightUnitLabel(), std::string("kg"));
        QCOMPARE(f.config->LengthUnitLabel(), std::string("cm"));
        QCOMPARE(dialog.result(), int(QDialog::Accepted));
    }

    void closingByTheFrameStoresNothing() {
        Fixture f;
        vemora::TForm_Settings dialog(*f.config);
        dialog.show();
        QTest::mouseClick(dialog.rgTemperature->Button(1), Qt::LeftButton);
        QTest::mouseClick(dialog.rgMesure->Button(1), Qt::LeftButton);
        // Both groups have been switched to item 1 by now, but closing without Button1 leaves the
        // config at F and I, the values a fresh config starts with.
        dialog.close();
        QCOMPARE(f.config->TemperatureUnits, std::string("F"));
        QCOMPARE(f.config->MeasureUnits, std::string("I"));
    }

    void nothingIsWrittenUntilTheNextSave() {
        Fixture f;
        const std::string before = testsupport::ReadFile(f.config->FileName());
        vemora::TForm_Settings dialog(*f.config);
        dialog.show();
        QTest::mouseClick(dialog.rgTemperature->Button(1), Qt::LeftButton);
        QTest::mouseClick(dialog.Button1, Qt::LeftButton);
        // Button1 changes the config in memory only; the file still has its earlier content until
        // SaveSettings runs.
        QCOMPARE(testsupport::ReadFile(f.config->FileName()), before);
        f.config->SaveSettings();
        const std::string after = testsupport::ReadFile(f.config->FileName());
        // Including the line end in the search makes sure the value is exactly C and that the line
        // ends in CR LF.
        QVERIFY(after.find("Temperature_Units=C\r\n") != std::string::npos);
    }

private:
    // Members are destroyed in reverse order, so the config goes before the cycle values and the
    // environment it was built from. It is held by pointer because it is created in the
    // constructor body, after the folder has been made.
    struct Fixture {
        testsupport::TestEnvironment test{core::EncodeDate(2008, 3, 5)};
        vemora::TCycleValues cycle;
        std::unique_ptr<vemora::TConfig> config;
        Fixture() {
            core::MakeFolderIfMissing(test.Path("Config"));
            config = std::make_unique<vemora::TConfig>(test.Path("Config/"), cycle, test.clock,
                                                       test.env.Locale);
        }
    };
};

// Supplies main() with a QApplication. The .moc include after it is needed because the Q_OBJECT
// class is defined in a .cpp.
QTEST_MAIN(SettingsDialogTest)
#include "settings_dialog_test.moc"
