#pragma once

#include <QWidget>

class QLabel;
class QPushButton;
class QToolButton;

namespace pellory {

// The bar under the projects page: editing and deleting projects, the documents and data
// folders, and clearing, printing and saving as PDF the list shown.
class TProjectsBottomBar : public QWidget {
    Q_OBJECT
public:
    explicit TProjectsBottomBar(QWidget* parent);

    // The documents link names the project's folder.
    void SetProjectName(const QString& name);
    // "Clear Text", "Print" and "Save as PDF…" are shown on the tabs that offer them.
    void ShowListTools(bool shown);

signals:
    void EditClicked();
    void DeleteClicked();
    void DocumentsFolderClicked();
    void ClearTextClicked();
    void DataFilesClicked();
    void PrintClicked();
    void SavePdfClicked();

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void BuildProjectCommands();
    void BuildFolderLinks();
    void BuildListTools();
    void Arrange();

    QPushButton* btnEdit = nullptr;
    QPushButton* SpeedButton5 = nullptr;
    QLabel* Image3 = nullptr;
    QLabel* Folder_Label = nullptr;
    QLabel* Clear_Label = nullptr;
    QLabel* Data_label = nullptr;
    QToolButton* print_button = nullptr;
    QToolButton* save_pdf_button = nullptr;
};

} // namespace pellory
