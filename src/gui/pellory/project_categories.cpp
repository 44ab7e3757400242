/*
 * Shows the project list in a text box and writes it back on request. The constructor builds the
 * dialog, loads the list file and remembers the text it shows; the save slot compares the box with
 * that text and writes only if they differ. One TSavedText object serves both loading and saving,
 * so it must live as long as the dialog.
 */
#include "gui/pellory/project_categories.h"

#include "core/pellory/projects.h"
#include "core/pellory/text_lines.h"
#include "core/shared/file_io.h"
#include "gui/shared/dialog_frame.h"
#include "gui/shared/message_box.h"
#include "gui/shared/plain_text.h"

#include <QHBoxLayout>
#include <QLabel>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QVBoxLayout>

namespace pellory {

// The directory is kept by reference and used again on saving, so it must outlive the dialog.
TfrmProjCat::TfrmProjCat(const TDir& dir, const std::vector<std::string>& current, QWidget* parent)
    : QDialog(parent), dir_(dir) {
    setObjectName(QStringLiteral("frmProjCat"));
    setWindowTitle(QStringLiteral("Edit Categories"));
    gui::SetDialogFrame(this);
    setModal(true);
    resize(360, 480);
    auto* layout = new QVBoxLayout(this);
    auto* header = new QLabel(QStringLiteral("Edit Projects"), this);
    header->setObjectName(QStringLiteral("Label1"));
    QFont big = header->font();
    big.setPointSize(big.pointSize() + 6);
    big.setBold(true);
    header->setFont(big);
    layout->addWidget(header);
    layout->addWidget(new QLabel(QStringLiteral("List project names on each line."), this));
    layout->addWidget(
        new QLabel(QStringLiteral("Category names must start with the @ symbol."), this));
    Memo1 = new QPlainTextEdit(this);
    Memo1->setObjectName(QStringLiteral("Memo1"));
    layout->addWidget(Memo1, 1);
    auto* buttons = new QHBoxLayout;
    buttons->addStretch(1);
    BitBtn1 = new QPushButton(QStringLiteral("Save"), this);
    BitBtn1->setObjectName(QStringLiteral("BitBtn1"));
    BitBtn2 = new QPushButton(QStringLiteral("Cancel"), this);
    BitBtn2->setObjectName(QStringLiteral("BitBtn2"));
    buttons->addWidget(BitBtn1);
    buttons->addWidget(BitBtn2);
    layout->addLayout(buttons);
    connect(BitBtn1, &QPushButton::clicked, this, &TfrmProjCat::BitBtn1Click);
    connect(BitBtn2, &QPushButton::clicked, this, &QDialog::reject);

    // The file's text as it stands, with its encoding and line break kept when it is saved.
    std::string text;
    bool found = false;
    // If loading throws, the error is shown and found stays false, so the box is filled from
    // current, just as when no file is found.
    gui::TryOrShowError(this, [&] { found = file_.Load(ProjectListFile(dir_), text); });
    if (found) {
        shown_ = QString::fromStdString(text);
    } else {
        QStringList lines;
        for (const auto& entry : current)
            lines << QString::fromStdString(entry);
        shown_ = lines.join(QLatin1Char('\n'));
    }
    Memo1->setPlainText(shown_);
}

// The dialog closes if the text is unchanged or the save succeeds. After a failed save it stays
// open with the user's text, so nothing typed is lost.
void TfrmProjCat::BitBtn1Click() {
    // A list nobody edited stays as its file has it.
    if (gui::ShownText(Memo1) == shown_ || gui::TryOrShowError(this, [&] {
            file_.Save(ProjectListFile(dir_), gui::ShownText(Memo1).toStdString());
        }))
        accept();
}

} // namespace pellory
