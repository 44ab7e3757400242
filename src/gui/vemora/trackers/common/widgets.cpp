/*
 * Small widgets for the trackers: a clickable label, a coloured tile and a loader for compiled-in
 * pictures.
 */
#include "gui/vemora/trackers/common/widgets.h"

#include <QMouseEvent>
#include <QPainter>

// Resources must be initialised from the global namespace, once.
static void InitPictures() {
    // The static's initialiser runs at the first call only, so later calls cost nothing.
    static const bool done = [] {
        Q_INIT_RESOURCE(pictures);
        return true;
    }();
    (void)done;
}

namespace vemora {

TLinkLabel::TLinkLabel(const QString& text, QWidget* parent, bool underlined)
    : QLabel(text, parent) {
    setCursor(Qt::PointingHandCursor);
    setTextFormat(Qt::PlainText);
    if (underlined) {
        QFont link = font();
        link.setUnderline(true);
        setFont(link);
        QPalette palette = this->palette();
        palette.setColor(QPalette::WindowText, QColor(0, 0, 192));
        setPalette(palette);
    }
}

void TLinkLabel::mouseReleaseEvent(QMouseEvent* event) {
    // A press that is dragged off the label and released outside does not count as a click.
    if (event->button() == Qt::LeftButton && rect().contains(event->position().toPoint()))
        emit Click();
    QLabel::mouseReleaseEvent(event);
}

TShape::TShape(QWidget* parent) : QWidget(parent) {}

void TShape::SetBrushColor(const QColor& colour) {
    colour_ = colour;
    update();
}

void TShape::paintEvent(QPaintEvent*) {
    QPainter painter(this);
    painter.setRenderHint(QPainter::Antialiasing);
    painter.setPen(QColor(160, 160, 160));
    painter.setBrush(colour_);
    // Half a pixel inwards on each side keeps the one-pixel outline within the widget and on pixel
    // centres.
    painter.drawRoundedRect(QRectF(rect()).adjusted(0.5, 0.5, -0.5, -0.5), 5, 5);
}

QPixmap Picture(const QString& name) {
    // The resources have to be registered before the path can be found.
    InitPictures();
    return QPixmap(QStringLiteral(":/pictures/") + name);
}

} // namespace vemora
