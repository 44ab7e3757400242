#pragma once

#include <QWidget>

class QLabel;
class QPlainTextEdit;
class QPushButton;
class QVBoxLayout;

namespace pellory {

// How one of the seven lists appears on its tab.
struct TProjectListTabRow {
    int List;                // a TProjectList
    const char* ListName;    // the text area's control name
    const char* HeadingName; // the heading's control name
    const char* Word;        // what the heading says after the project's name
    const char* Description; // the line under the heading
};

// The row of the list `list` (a TProjectList) in the table of list tabs.
const TProjectListTabRow& ProjectListTabRow(int list);

// A tab of the projects page that shows one list of the chosen project: a heading, a line that
// says what the list is for, and the list's text area. The links list adds "Open Link".
class TProjectListTab : public QWidget {
    Q_OBJECT
public:
    TProjectListTab(const TProjectListTabRow& row, QWidget* parent);

    int ListIndex() const { return row_.List; }
    QPlainTextEdit* List() const { return list_; }
    // The heading names the project; the empty name shows the word alone.
    void SetProjectName(const QString& name);

signals:
    // The focus left the text area.
    void ListExit(int list);
    // The links list: the line with the caret, trimmed and not empty, is to be opened.
    void LinkChosen(const QString& line);

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;
    // Puts `widget` on the left of the text area; the two share the width in a splitter.
    void PutBesideList(QWidget* widget);
    QVBoxLayout* PageLayout() const { return layout_; }

private slots:
    void SpeedButton1Click(); // "Open Link", a double click: opens the line with the caret

private:
    void BuildHeading();
    void BuildList();
    void BuildLinkButton();

    TProjectListTabRow row_;
    QVBoxLayout* layout_;
    QLabel* heading_ = nullptr;
    QPlainTextEdit* list_ = nullptr;
    QPushButton* SpeedButton1 = nullptr;
};

} // namespace pellory
