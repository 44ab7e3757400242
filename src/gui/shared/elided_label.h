#pragma once

#include <QLabel>

namespace gui {

// A one-line label for names the user chooses: a name too long for the room it has ends in
// "…" and shows whole in its tooltip, and never makes its window wider. text() stays whole.
class TElidedLabel : public QLabel {
    Q_OBJECT
public:
    explicit TElidedLabel(const QString& text = QString(), QWidget* parent = nullptr);

    QSize sizeHint() const override;
    QSize minimumSizeHint() const override;

protected:
    void paintEvent(QPaintEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;
    void changeEvent(QEvent* event) override;

private:
    void UpdateToolTip();
};

} // namespace gui
