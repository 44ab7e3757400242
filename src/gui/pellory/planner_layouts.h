#pragma once

#include <QLayout>
#include <QList>

namespace pellory {

// The week page: seven day panels side by side, each a seventh of the page's width (the
// remainder of the division stays empty at the right), each as tall as the page. The panels
// are added in their order from left to right.
class TDayPanelLayout : public QLayout {
public:
    explicit TDayPanelLayout(QWidget* parent);
    ~TDayPanelLayout() override;

    void addItem(QLayoutItem* item) override;
    int count() const override { return static_cast<int>(items_.size()); }
    QLayoutItem* itemAt(int index) const override;
    QLayoutItem* takeAt(int index) override;
    QSize sizeHint() const override;
    QSize minimumSize() const override;
    void setGeometry(const QRect& rect) override;

private:
    QList<QLayoutItem*> items_;
};

// The main window's top bar: the picture buttons from the left edge; the date picker centred on
// the bar but never left of `pickerMinLeft`, with an arrow just left and just right of it.
class TTopBarLayout : public QLayout {
public:
    TTopBarLayout(QWidget* parent, int pickerMinLeft);
    ~TTopBarLayout() override;

    // addWidget() adds a picture button; the date controls are set once.
    void SetDateControls(QWidget* left, QWidget* picker, QWidget* right);

    void addItem(QLayoutItem* item) override;
    int count() const override;
    QLayoutItem* itemAt(int index) const override;
    QLayoutItem* takeAt(int index) override;
    QSize sizeHint() const override;
    QSize minimumSize() const override;
    void setGeometry(const QRect& rect) override;

private:
    int ButtonsWidth() const;
    int PickerLeftLimit() const;

    int pickerMinLeft_;
    QList<QLayoutItem*> buttons_;
    QLayoutItem* left_ = nullptr;
    QLayoutItem* picker_ = nullptr;
    QLayoutItem* right_ = nullptr;
};

} // namespace pellory
