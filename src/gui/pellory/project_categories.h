#pragma once

#include "core/pellory/dir.h"
#include "core/pellory/text_lines.h"

#include <QDialog>

#include <string>
#include <vector>

class QPlainTextEdit;
class QPushButton;

namespace pellory {

// "Edit Categories": the project list as text, one name a line.
class TfrmProjCat : public QDialog {
    Q_OBJECT
public:
    // `current` fills the text when the list file does not exist yet.
    TfrmProjCat(const TDir& dir, const std::vector<std::string>& current, QWidget* parent);

private slots:
    void BitBtn1Click(); // "Save": writes the project list and closes

private:
    QPlainTextEdit* Memo1;
    QString shown_; // the list as it was shown
    TSavedText file_;
    QPushButton* BitBtn1;
    QPushButton* BitBtn2;
    const TDir& dir_;
};

} // namespace pellory
