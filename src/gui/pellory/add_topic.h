#pragma once

#include <QDialog>

#include <functional>

class QLineEdit;
class QPushButton;
class QTimer;

namespace pellory {

// "Add Topic": one line for the new topic's name.
class TAddTopic : public QDialog {
    Q_OBJECT
public:
    // Why a name cannot be taken ("" when it can).
    using TNameCheck = std::function<QString(const QString& name)>;

    // OK keeps the dialog open while `check` refuses the name typed, saying why.
    explicit TAddTopic(QWidget* parent, TNameCheck check = {});

    // The name typed for the new topic.
    QString TopicName() const;

public slots:
    void accept() override;

private slots:
    void Timer1Timer(); // selects the name a second after the dialog opens

private:
    QLineEdit* edit1;
    QPushButton* OKBtn;
    QPushButton* CancelBtn;
    QTimer* Timer1;
    TNameCheck check_;
};

} // namespace pellory
