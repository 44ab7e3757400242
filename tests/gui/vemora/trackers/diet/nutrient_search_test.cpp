/*
 * Drives the food search form the way a user would, with key strokes, clicks and menu actions, and
 * checks both what it shows and what ends up in its database file. Before each test a fresh file
 * is filled with six known foods, and the form is then opened on that file. Message boxes normally
 * go to a catcher that records them and gives a preset answer, while dialogs are handled by a
 * callback registered before the action that opens them. Stored results are read back through a
 * second database object on the same file, so they don't depend on the form's own model. One test
 * instead runs the program as a separate process to cover the command line import.
 */
#include "core/vemora/dir.h"
#include "gui/vemora/trackers/diet/add_food_dialog.h"
#include "gui/vemora/trackers/diet/food_database.h"
#include "gui/vemora/trackers/diet/usda_form.h"
#include "support/test_files.h"
#include "support/test_support.h"

#include <QAction>
#include <QComboBox>
#include <QDoubleSpinBox>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QMessageBox>
#include <QProcess>
#include <QProgressDialog>
#include <QPushButton>
#include <QSlider>
#include <QSpinBox>
#include <QSqlQuery>
#include <QSqlRecord>
#include <QSqlTableModel>
#include <QTableView>
#include <QTemporaryDir>
#include <QToolButton>
#include <QtTest>

using namespace vemora;

namespace {

// The fixed values matter to the scaling test: the sixth, 2, comes back as carbohydrate and the
// eighth, 3, as fat, for a serving of 100 grams described as "100 g". Changing them changes the
// expected totals there.
TFoodRecord Food(const std::string& number, const std::string& group, const std::string& name,
                 const std::string& kcal) {
    return {number, group, name, kcal, "1", "2", "", "3", "", "100", "100 g"};
}

// Ends in a slash, so "good" or "cut" can be appended directly. The path below has none, and its
// users add the slash themselves.
const QString kUsdaFixtures = QString::fromStdString(testfiles::DataFile("usda/").string());
const QString kFullUsda =
    QString::fromStdString(testfiles::DataFile("../../../shared/data/usda-sr").string());

} // namespace

// Qt Test runs each private slot as a test, except init and cleanup, which it calls around every
// test and every data row, and the slot ending in _data, which supplies rows. Helpers therefore
// sit under plain private, or they would be run as tests too.
class NutrientSearchTest : public QObject {
    Q_OBJECT
private slots:
    // The folder is shared by the whole run, so the previous test's file must go first. Several
    // foods are chosen as near misses: "Plain 50 stew" would also match "50%" if the percent sign
    // acted as a wildcard.
    void init() {
        file = folder.filePath(QStringLiteral("food.db"));
        QFile::remove(file);
        gui::TDatabase db(file);
        WriteFoods(db, {Food("01009", "0100", "Cheese, cheddar", "403"),
                        Food("22901", "2200", "Macaroni and cheese, box mix", "371"),
                        Food("09003", "0900", "Apples, raw", "52"),
                        Food("35001", "3500", "Bob's \"best\" stew, 50% acorn", "99"),
                        Food("35002", "3500", "Plain 50 stew", "3"),
                        Food("19001", "1900", "Candy_bar", "500")});
        catcher = std::make_unique<testsupport::MessageCatcher>();
    }
    void cleanup() {
        // The form goes while the catcher is still in place, and before the next init removes the
        // file it was opened on.
        form.reset();
        catcher.reset();
        boxTexts.clear();
        progressWithBox = false;
    }

    void keywordSearchListsOnlyMatchingDescriptions() {
        Open();
        Type("CHEESE");
        QCOMPARE(Descriptions(), QStringList({"Cheese, cheddar", "Macaroni and cheese, box mix"}));
        // An empty keyword lifts the filter, so all six foods are back.
        Type("");
        QCOMPARE(Descriptions().size(), 6);
    }

    // In a LIKE pattern an unescaped "_" matches any character and would list all six foods; here
    // it may find only "Candy_bar". The last two keywords would alter the SQL itself if their
    // quotes ended the string.
    void keywordsWithQuotesPercentAndUnderscoreAreLiteral() {
        Open();
        const QList<QPair<QString, QStringList>> cases = {
            {"Bob's", {"Bob's \"best\" stew, 50% acorn"}},
            {"\"best\"", {"Bob's \"best\" stew, 50% acorn"}},
            {"50%", {"Bob's \"best\" stew, 50% acorn"}},
            {"y_b", {"Candy_bar"}},
            {"_", {"Candy_bar"}},
            {"x' OR '1'='1", {}},
            {"'; DROP TABLE food; --", {}}};
        for (const auto& [keyword, expected] : cases) {
            Type(keyword);
            QVERIFY2(Descriptions() == expected, qPrintable(keyword));
        }
        // Six foods after the DROP TABLE keyword show that the table is still there and the search
        // still works.
        Type("");
        QCOMPARE(Descriptions().size(), 6);
        QVERIFY(catcher->messages.empty());
    }

    void servingsScaleTheChoiceAndEatHandsItBack() {
        Open();
        Type("Bob's");
        // Waits for the label, as the choice may reach it only after events have been processed.
        QTRY_COMPARE(form->Calories_Label->text(), QStringLiteral("99 calories"));
        form->multiple->setValue(2.5);
        // 99 x 2.5 = 247.5, shown as 248; the weight is 100 x 2.5 = 250.
        QCOMPARE(form->Calories_Label->text(), QStringLiteral("248 calories"));
        QCOMPARE(form->grams_label->text(), QStringLiteral("250 grams"));
        // Slider and serving box follow one scale of a quarter serving per step: 0 gives 0, and 10
        // gives 2.5.
        form->track->setValue(0);
        QCOMPARE(form->multiple->value(), 0.0);
        QCOMPARE(form->Calories_Label->text(), QStringLiteral("0 calories"));
        form->track->setValue(10);
        QCOMPARE(form->multiple->value(), 2.5);
        QCOMPARE(form->DBText1->text(), QStringLiteral("100 g"));
        QTest::mouseClick(form->btnEat, Qt::LeftButton);
        const TFoodPick picked = form->Picked();
        QVERIFY(picked.has_value());
        QCOMPARE(picked->Name, std::string("Bob's \"best\" stew, 50% acorn"));
        // The pick carries the scaled figures as whole-number text, not the values for one
        // serving.
        QCOMPARE(picked->Calories, std::string("248"));
        QCOMPARE(picked->Carbs, std::string("5")); // 2 x 2.5
        QCOMPARE(picked->Fat, std::string("8"));   // 3 x 2.5 = 7.5, to the even 8
    }

    void closeReturnsNothing() {
        Open();
        QTest::mouseClick(form->BitBtn3, Qt::LeftButton);
        QVERIFY(!form->Picked().has_value());
    }

    void groupListsItsRecords() {
        Open();
        QListWidget* group = form->Group;
        // The row is fixed, so the text check comes first: if the group order changes, the test
        // fails here and not with a puzzling food list. The two foods expected below are those
        // with group code 3500.
        QListWidgetItem* ethnic = group->item(23);
        QCOMPARE(ethnic->text(), QStringLiteral("Ethnic Foods"));
        // Item views take mouse events on their viewport, and visualItemRect is in viewport
        // coordinates.
        QTest::mouseClick(group->viewport(), Qt::LeftButton, {},
                          group->visualItemRect(ethnic).center());
        QCOMPARE(Descriptions(), QStringList({"Bob's \"best\" stew, 50% acorn", "Plain 50 stew"}));
    }

    void addedFoodsGetNumbersThatNeverRepeat() {
        Open();
        for (const QString& name : {QStringLiteral("Granola"), QStringLiteral("Muesli")}) {
            // Registered before the click, so that it is ready when the dialog opens. A failed
            // check in here returns only from the callback, though it still marks the test as
            // failed.
            testsupport::OnNextDialog([name](QWidget* dialog) {
                auto* add = qobject_cast<TfrmAddFood*>(dialog);
                QVERIFY(add);
                QCOMPARE(add->Foodname->text(), QStringLiteral("Name"));
                add->Foodname->setText(name);
                // Index 7 is stored as group code 0800, checked below.
                add->Group->setCurrentIndex(7);
                add->Calories->setValue(120);
                add->Weight->setValue(30);
                QTest::mouseClick(testsupport::Find<QPushButton>(add, "btnAdd"), Qt::LeftButton);
            });
            QTest::mouseClick(form->nbInsert, Qt::LeftButton);
        }
        gui::TDatabase db(file);
        QSqlQuery rows =
            db.Exec("SELECT NDB_No, FdGrp_Cd, Energ_Kcal, GMWT_1, GMWT_DESC1 FROM food WHERE "
                    "Long_Desc IN ('Granola', 'Muesli')");
        QStringList numbers;
        while (rows.next()) {
            numbers << rows.value(0).toString();
            QCOMPARE(rows.value(1).toString(), QStringLiteral("0800"));
            QCOMPARE(rows.value(2).toString(), QStringLiteral("120"));
            QCOMPARE(rows.value(3).toString(), QStringLiteral("30"));
            // The test never enters a serving text, so "1 Cup" is what the dialog supplies by
            // itself.
            QCOMPARE(rows.value(4).toString(), QStringLiteral("1 Cup"));
        }
        QCOMPARE(numbers.size(), 2);
        QVERIFY(numbers[0] != numbers[1]);
        // Added foods get an F and one to three digits, which keeps them apart from the all-digit
        // numbers of the sample foods.
        for (const QString& number : numbers)
            QVERIFY(QRegularExpression("^F\\d{1,3}$").match(number).hasMatch());
        // Cancel adds nothing.
        testsupport::OnNextDialog(
            [](QWidget* dialog) { qobject_cast<QDialog*>(dialog)->reject(); });
        QTest::mouseClick(form->nbInsert, Qt::LeftButton);
        // Six foods from init plus the two added make 8; the cancelled dialog leaves that
        // unchanged.
        QCOMPARE(db.Value("SELECT count(*) FROM food").toInt(), 8);
    }

    void deleteAsksFirst() {
        Open();
        // Narrows the list to one food, so there is no doubt which record the button acts on.
        Type("Apples");
        catcher->answer = QMessageBox::Cancel;
        QTest::mouseClick(form->nbDelete, Qt::LeftButton);
        QCOMPARE(catcher->messages.back().text, QStringLiteral("Delete record?"));
        QCOMPARE(Descriptions(), QStringList({"Apples, raw"}));
        catcher->answer = QMessageBox::Ok;
        QTest::mouseClick(form->nbDelete, Qt::LeftButton);
        QCOMPARE(Descriptions(), QStringList());
        QCOMPARE(gui::TDatabase(file).Value("SELECT count(*) FROM food").toInt(), 5);
    }

    void editInPlaceIsPosted() {
        Open();
        Type("Apples");
        QTest::mouseClick(form->nbEdit, Qt::LeftButton);
        QVERIFY(form->DBGrid2->editTriggers() != QAbstractItemView::NoEditTriggers);
        // Finds the column by its field name, so the test doesn't depend on the column order.
        const QModelIndex kcal = form->DBGrid2->model()->index(
            0,
            static_cast<QSqlTableModel*>(form->DBGrid2->model())->record().indexOf("Energ_Kcal"));
        form->DBGrid2->model()->setData(kcal, QStringLiteral("60"));
        QTest::mouseClick(form->nbPost, Qt::LeftButton);
        QCOMPARE(form->DBGrid2->editTriggers(), QAbstractItemView::NoEditTriggers);
        // Read through a separate database object, which shows that the post reached the file and
        // not just the grid's model.
        QCOMPARE(gui::TDatabase(file)
                     .Value("SELECT Energ_Kcal FROM food WHERE NDB_No = '09003'")
                     .toString(),
                 QStringLiteral("60"));
    }

    // The call must return without a pick after one message that names the file, and the file must
    // keep its 4096 bytes exactly as they were.
    void aFileThatIsNoDatabaseIsReported() {
        const QString bad = folder.filePath(QStringLiteral("paradox.db"));
        testsupport::WriteFile(bad.toStdString(), std::string(4096, '\x05'));
        QVERIFY(!PickFromNutrientTable(nullptr, bad, QStringLiteral("cheese")).has_value());
        QCOMPARE(catcher->messages.size(), size_t{1});
        QVERIFY(catcher->messages[0].text.contains(QStringLiteral("paradox.db")));
        QCOMPARE(testsupport::ReadFile(bad.toStdString()), std::string(4096, '\x05'));
    }

    void importFromTheMenuAddsTheFoods() {
        Open();
        // Replaces the folder prompt, so no dialog waits for an answer.
        form->ChooseFolder = [](QWidget*) { return kUsdaFixtures + QStringLiteral("good"); };
        testsupport::Find<QAction>(form.get(), "actImportUSDA")->trigger();
        QCOMPARE(catcher->messages.back().text, QStringLiteral("4 foods imported."));
        Type("Acorn stew");
        QCOMPARE(Descriptions(), QStringList({"Acorn stew (Apache)"}));
        gui::TDatabase db(file);
        // The four numbers were in the table already: their records are replaced.
        QCOMPARE(db.Value("SELECT count(*) FROM food").toInt(), 6);
        QCOMPARE(db.Value("SELECT Long_Desc FROM food WHERE NDB_No = '35001'").toString(),
                 QStringLiteral("Acorn stew (Apache)"));
        QCOMPARE(db.Value("SELECT Long_Desc FROM food WHERE NDB_No = '01009'").toString(),
                 QStringLiteral("Cheese, cheddar"));
        QCOMPARE(db.Value("SELECT Energ_Kcal FROM food WHERE NDB_No = '01009'").toString(),
                 QStringLiteral("403"));
    }

    void aCutOffImportNamesTheLineAndChangesNothing() {
        Open();
        form->ChooseFolder = [](QWidget*) { return kUsdaFixtures + QStringLiteral("cut"); };
        testsupport::Find<QAction>(form.get(), "actImportUSDA")->trigger();
        QCOMPARE(catcher->messages.back().icon, QMessageBox::Critical);
        QVERIFY2(catcher->messages.back().text.contains(QStringLiteral("ABBREV.txt, line 3")),
                 qPrintable(catcher->messages.back().text));
        QCOMPARE(gui::TDatabase(file).Value("SELECT count(*) FROM food").toInt(), 6);
    }

    // The import says why it failed only once its progress window is gone: a progress window
    // in front of the box would keep its OK button from being clicked. The boxes are real here.
    void aFailedImportClosesItsProgressFirst_data() {
        QTest::addColumn<bool>("full");
        QTest::newRow("cut at its third line") << false;
        QTest::newRow("full table cut near its end") << true;
    }

    void aFailedImportClosesItsProgressFirst() {
        QFETCH(bool, full);
        // Lives until the end of the test, because its destructor deletes the folder the import
        // reads from.
        QTemporaryDir damaged;
        QString source = kUsdaFixtures + QStringLiteral("cut");
        if (full) {
            if (!QFileInfo::exists(kFullUsda + QStringLiteral("/ABBREV.txt")))
                QSKIP("the USDA SR files are not on this machine");
            for (const QString& name :
                 {QStringLiteral("FOOD_DES.txt"), QStringLiteral("FD_GROUP.txt")})
                QVERIFY(QFile::copy(kFullUsda + QLatin1Char('/') + name, damaged.filePath(name)));
            const std::string abbrev =
                testsupport::ReadFile((kFullUsda + QStringLiteral("/ABBREV.txt")).toStdString());
            // Multiplying before dividing keeps the cut close to nine tenths: 1005 bytes give 904,
            // where dividing first would give 900.
            testsupport::WriteFile(damaged.filePath(QStringLiteral("ABBREV.txt")).toStdString(),
                                   abbrev.substr(0, abbrev.size() * 9 / 10));
            source = damaged.path();
        }
        Open();
        // Without the catcher the error appears as a real box, which AnswerNextBox must be waiting
        // for before the import starts.
        catcher.reset();
        form->ChooseFolder = [source](QWidget*) { return source; };
        AnswerNextBox();
        testsupport::Find<QAction>(form.get(), "actImportUSDA")->trigger();
        QCOMPARE(boxTexts.size(), 1);
        QVERIFY2(boxTexts[0].contains(QStringLiteral("ABBREV.txt, line")), qPrintable(boxTexts[0]));
        QVERIFY(!progressWithBox);
        QCOMPARE(gui::TDatabase(file).Value("SELECT count(*) FROM food").toInt(), 6);
    }

    void theFullUsdaTableImportsAndIsSearched() {
        if (!QFileInfo::exists(kFullUsda + QStringLiteral("/ABBREV.txt")))
            QSKIP("the USDA SR files are not on this machine");
        Open();
        form->ChooseFolder = [](QWidget*) { return kFullUsda; };
        testsupport::Find<QAction>(form.get(), "actImportUSDA")->trigger();
        QCOMPARE(catcher->messages.back().text, QStringLiteral("8463 foods imported."));
        Type("cheddar");
        QVERIFY(Descriptions().size() > 5);
        for (const QString& d : Descriptions())
            QVERIFY(d.contains(QStringLiteral("cheddar"), Qt::CaseInsensitive));
    }

    void theCommandLineImportReportsAndFails() {
        // An empty home folder: the first run has to create DB/food.db in it, and the second,
        // failing run uses the same home.
        QTemporaryDir home;
        QProcess vemora;
        vemora.start(testsupport::VemoraExe(),
                     {"--import-usda", kUsdaFixtures + "good", "--home", home.path()});
        QVERIFY(vemora.waitForFinished(30000));
        QCOMPARE(vemora.exitCode(), 0);
        QVERIFY(vemora.readAllStandardOutput().contains("4 foods imported"));
        QCOMPARE(gui::TDatabase(home.filePath("DB/food.db"))
                     .Value("SELECT count(*) FROM food WHERE NDB_No = '35001'")
                     .toInt(),
                 1);
        vemora.start(testsupport::VemoraExe(),
                     {"--import-usda", kUsdaFixtures + "cut", "--home", home.path()});
        QVERIFY(vemora.waitForFinished(30000));
        QCOMPARE(vemora.exitCode(), 1);
        QVERIFY(vemora.readAllStandardError().contains("ABBREV.txt, line 3"));
    }

private:
    // Answers the next real message box with OK once it has been on screen a while, noting its
    // text, and whether a progress window of the form was still there with it.
    void AnswerNextBox() {
        testsupport::OnNextDialog([this](QWidget*) {
            QMessageBox* box = nullptr;
            for (QWidget* window : QApplication::topLevelWidgets())
                if (auto* shown = qobject_cast<QMessageBox*>(window); shown && shown->isVisible())
                    box = shown;
            // Each registration serves one dialog, so it is renewed until a message box turns up.
            if (box == nullptr) { // another modal window came first
                AnswerNextBox();
                return;
            }
            // Keeps events running for 100 ms, giving a leftover progress window time to show
            // itself.
            QTest::qWait(100);
            // Zero-width spaces in the box text would break the plain text comparison.
            boxTexts << box->text().remove(QChar(0x200B));
            // One still there, shown or not yet, comes up in front of the box once its minimum
            // duration is over.
            progressWithBox = !form->findChildren<QProgressDialog*>().isEmpty();
            // Closes the box, which lets the import action return to the test.
            box->button(QMessageBox::Ok)->click();
        });
    }

    void Open() {
        form = std::make_unique<TfrmUSDA>(file);
        form->show();
        // The form becomes ready some time after it is shown. A timeout fails the test but returns
        // only from Open.
        QTRY_VERIFY(form->Ready());
    }
    void Type(const QString& keyword) {
        // Key clicks add to the existing text, so the field is emptied first. With an empty
        // keyword, clearing is all that happens.
        form->Search_Keyword->clear();
        QTest::keyClicks(form->Search_Keyword, keyword);
    }
    QStringList Descriptions() const {
        auto* model = static_cast<QSqlTableModel*>(form->DBGrid2->model());
        // The model loads SQLite rows in batches and rowCount covers only the loaded ones, so a
        // long result must be fetched to its end first.
        while (model->canFetchMore())
            model->fetchMore();
        QStringList found;
        for (int r = 0; r < model->rowCount(); ++r)
            found << model->record(r).value("Long_Desc").toString();
        return found;
    }

    // Declared before the form, so it is destroyed after it.
    QTemporaryDir folder;
    QString file;
    std::unique_ptr<TfrmUSDA> form;
    std::unique_ptr<testsupport::MessageCatcher> catcher;
    // Filled by AnswerNextBox and reset in cleanup, so each data row starts from nothing.
    QStringList boxTexts;
    bool progressWithBox = false;
};

// Supplies main with the application object that widgets need. The moc file is included because
// the Q_OBJECT class is defined in this source file and not in a header.
QTEST_MAIN(NutrientSearchTest)
#include "nutrient_search_test.moc"
