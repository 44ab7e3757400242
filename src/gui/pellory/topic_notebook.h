#pragma once

#include "core/pellory/topics.h"

#include <QWidget>

#include <vector>

class QLabel;
class QListWidget;
class QPlainTextEdit;
class QSplitter;
class QStackedWidget;
class QToolButton;
class QVBoxLayout;

namespace pellory {

class TLineNumberEdit;

// What both notebooks share: the topic list with its four buttons on the left, the heading and
// the fields of the open topic on the right.
class TTopicNotebookForm : public QWidget {
    Q_OBJECT
public:
    // Puts the notebook into the panel, filling it; loads the topic list and shows it.
    void DockNotebook(QWidget* panel);
    // At shut-down and before an export: the open topic and the topic list are written. Returns
    // what could not be.
    std::vector<TUnsavedFile> CloseNotebook();

    const TTopicNotebook& Model() const { return model_; }
    // Chooses the topic in row `row` as a click would.
    void ChooseTopic(int row);
    // Takes the chosen topic: sets the heading and opens it (nothing for a blank entry).
    void OpenChosenTopic();

protected:
    TTopicNotebookForm(TTopicNotebook model, const QString& name, QWidget* parent);
    // The subclass puts its fields under the heading, in the model's field order.
    QVBoxLayout* FieldArea() const { return fieldArea_; }
    void SetFieldWidgets(std::vector<QPlainTextEdit*> fields);

private slots:
    void Topic_listClick();
    void Topic_Add_ButtonClick();
    void Topic_Delete_ButtonClick();
    void topic_up_buttonClick();
    void topic_down_buttonClick();

private:
    QWidget* BuildTopicList(QWidget* parent);
    QWidget* BuildFieldArea(QWidget* parent);
    void PullFields();
    void PushFields();
    void ShowOpenTopic();
    void ShowWhetherOpen();
    // The row of the open topic (-1 when none is open).
    int OpenRow() const;
    void SelectRowQuietly(int row);
    void ShowTopics(int selected);
    void SaveTopicList();
    void ShowReadProblems();

    QWidget* MainPanel = nullptr;
    QListWidget* Topic_list = nullptr;
    QToolButton* Topic_Add_Button = nullptr;
    QToolButton* Topic_Delete_Button = nullptr;
    QToolButton* topic_up_button = nullptr;
    QToolButton* topic_down_button = nullptr;
    QLabel* Title_Label = nullptr;
    QLabel* Unreadable_Label = nullptr;
    TTopicNotebook model_;
    std::vector<QPlainTextEdit*> fields_;
    QVBoxLayout* fieldArea_;
};

// "My Lists": one list per topic.
class TJournal : public TTopicNotebookForm {
    Q_OBJECT
public:
    TJournal(const TDir& dir, QWidget* parent);

private:
    TLineNumberEdit* todo;
};

// "Decisions": reasons for and against and the final decision per topic.
class TDecision : public TTopicNotebookForm {
    Q_OBJECT
public:
    TDecision(const TDir& dir, QWidget* parent);

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    QWidget* BuildHeadings();
    void BuildEditors();
    void BuildFinalDecision();
    void BuildHiddenFields();
    void PlaceAgainstLabel();
    void SplitEditors();

    TLineNumberEdit* plus;
    TLineNumberEdit* minus;
    QPlainTextEdit* made;
    QPlainTextEdit* Done;
    QPlainTextEdit* NextStep;
    QPlainTextEdit* Links;
    QPlainTextEdit* Other;
    QSplitter* Edit_Splitter;
    QLabel* For_Label;
    QLabel* Against_Label;
    QStackedWidget* PageControl1;
    QWidget* headings_ = nullptr;
};

} // namespace pellory
