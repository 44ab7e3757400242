/*
 * Fetches a file's small icon and flattens an icon onto a solid colour.
 */
#include "gui/shared/icons.h"

#include <QFileIconProvider>
#include <QFileInfo>
#include <QImage>
#include <QPainter>

namespace gui {

QIcon SmallFileIcon(const QString& fileName) {
    if (fileName.endsWith(QStringLiteral(".ico"), Qt::CaseInsensitive)) {
        const QIcon icon(fileName);
        if (!icon.isNull())
            return icon;
    }
    // Made on the first call that gets here and kept for later ones.
    static const QFileIconProvider provider;
    return provider.icon(QFileInfo(fileName));
}

QPixmap IconOnColour(int size, const QIcon& icon, const QColor& colour) {
    // RGB32 has no transparency, so the icon blends into the fill.
    QImage image(size, size, QImage::Format_RGB32);
    image.fill(colour);
    {
        // The inner block ends the painter before the image is changed and converted.
        QPainter painter(&image);
        const QPixmap picture = icon.pixmap(size, size);
        painter.drawPixmap(0, 0, picture);
    }
    // Row 31 exists only from size 32 up.
    if (size > 31)
        image.setPixelColor(0, 31, colour);
    return QPixmap::fromImage(image);
}

} // namespace gui
