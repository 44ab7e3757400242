#pragma once

#include <QDialog>

class QLineEdit;
class QPushButton;
class QTimer;

namespace pellory {

// "Add Topic": one line for the new topic's name.
class TAddTopic : public QDialog {
    Q_OBJECT
public:
    explicit TAddTopic(QWidget* parent);

    // The name typed for the new topic.
    QString TopicName() const;

private slots:
    void Timer1Timer(); // selects the name a second after the dialog opens

private:
    QLineEdit* edit1;
    QPushButton* OKBtn;
    QPushButton* CancelBtn;
    QTimer* Timer1;
};

} // namespace pellory
