/*
 * Asks for a topic name in a modal dialog and closes with success only when the caller's check has
 * no objection. The constructor builds the widgets and starts a one-shot timer that later selects
 * the preset text. OK runs accept, which passes the typed text to the check and either closes the
 * dialog or shows the reason and returns to the field.
 */
#include "gui/pellory/add_topic.h"

#include "gui/shared/dialog_frame.h"
#include "gui/shared/message_box.h"

#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTimer>
#include <QVBoxLayout>

namespace pellory {

TAddTopic::TAddTopic(QWidget* parent, TNameCheck check)
    : QDialog(parent), check_(std::move(check)) {
    setObjectName(QStringLiteral("AddTopic"));
    setWindowTitle(QStringLiteral("Add Topic"));
    gui::SetDialogFrame(this);
    setModal(true);
    auto* layout = new QVBoxLayout(this);
    auto* title = new QLabel(QStringLiteral("New Topic"), this);
    QFont big = title->font();
    big.setPointSize(big.pointSize() + 8);
    big.setBold(true);
    title->setFont(big);
    layout->addWidget(title);
    layout->addWidget(new QLabel(QStringLiteral("Enter a new topic"), this));
    // This is real text and not a placeholder, so pressing OK at once submits "Topic Name".
    // Selecting it later lets the first keystroke replace it.
    edit1 = new QLineEdit(QStringLiteral("Topic Name"), this);
    edit1->setObjectName(QStringLiteral("edit1"));
    edit1->setMinimumWidth(320);
    layout->addWidget(edit1);
    auto* buttons = new QHBoxLayout;
    buttons->addStretch(1);
    OKBtn = new QPushButton(QStringLiteral("OK"), this);
    OKBtn->setObjectName(QStringLiteral("OKBtn"));
    OKBtn->setDefault(true);
    CancelBtn = new QPushButton(QStringLiteral("Cancel"), this);
    CancelBtn->setObjectName(QStringLiteral("CancelBtn"));
    buttons->addWidget(OKBtn);
    buttons->addWidget(CancelBtn);
    layout->addLayout(buttons);
    // QDialog::accept is virtual, so this connection reaches TAddTopic::accept and its check.
    connect(OKBtn, &QPushButton::clicked, this, &QDialog::accept);
    connect(CancelBtn, &QPushButton::clicked, this, &QDialog::reject);

    Timer1 = new QTimer(this);
    Timer1->setObjectName(QStringLiteral("Timer1"));
    Timer1->setSingleShot(true);
    Timer1->setInterval(1000);
    connect(Timer1, &QTimer::timeout, this, &TAddTopic::Timer1Timer);
    Timer1->start();
}

void TAddTopic::Timer1Timer() {
    Timer1->stop();
    edit1->setFocus();
    edit1->selectAll();
}

QString TAddTopic::TopicName() const {
    return edit1->text();
}

// Without a check any name passes, even an empty one. The text goes to the check just as TopicName
// returns it, untrimmed.
void TAddTopic::accept() {
    const QString problem = check_ ? check_(TopicName()) : QString();
    if (problem.isEmpty()) {
        QDialog::accept();
        return;
    }
    gui::ShowMessage(this, QMessageBox::Warning, windowTitle(), problem);
    edit1->setFocus();
    edit1->selectAll();
}

} // namespace pellory
