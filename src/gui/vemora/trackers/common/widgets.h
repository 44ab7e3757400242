#pragma once

#include <QColor>
#include <QLabel>
#include <QPixmap>
#include <QWidget>

namespace vemora {

// A label that acts on a click: the links and the captions under the icons.
class TLinkLabel : public QLabel {
    Q_OBJECT
public:
    explicit TLinkLabel(const QString& text, QWidget* parent = nullptr, bool underlined = true);

signals:
    void Click();

protected:
    void mouseReleaseEvent(QMouseEvent* event) override;
};

// A rounded tile filled with one colour (the day tile and the legend tiles).
class TShape : public QWidget {
    Q_OBJECT
public:
    explicit TShape(QWidget* parent = nullptr);
    void SetBrushColor(const QColor& colour);
    QColor BrushColor() const { return colour_; }

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    QColor colour_ = Qt::white;
};

// One of the pictures compiled into the program ("heart.png", "iconbar.png", ...).
QPixmap Picture(const QString& name);

} // namespace vemora
