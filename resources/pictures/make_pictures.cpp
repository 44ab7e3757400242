// Draws every picture the programs show or ship: the view icons of the icon bar, the calendar
// marks, the backgrounds, the about picture, the legend of the calendar report, and the to-do
// view's buttons, check icons and report pictures.
// Usage: make_pictures OUTPUT_DIR

#include <QDir>
#include <QGuiApplication>
#include <QImage>
#include <QImageWriter>
#include <QLinearGradient>
#include <QPainter>
#include <QPainterPath>

#include <cstdio>
#include <functional>

namespace {

// Draws each picture in code as a QImage and writes it through Save, which puts this folder in
// front of the file name. The folder is shared state: main must set it before the first Save.
// Small helpers build the images, and the true or false of each Save is gathered up to main, where
// it becomes the exit code.
QString g_out;

// QImageWriter picks the format from the suffix of the name, so the name alone decides between
// PNG, JPEG and ICO. A failure is printed and returned, not thrown, and the caller goes on with
// its next picture.
bool Save(const QImage& image, const QString& name) {
    QImageWriter writer(g_out + QLatin1Char('/') + name);
    // Only the JPEG files get these options: the highest quality, because hard edges and small
    // text show compression marks first. The other formats keep the writer's defaults.
    if (name.endsWith(QLatin1String(".jpg"))) {
        writer.setQuality(100);
        writer.setProgressiveScanWrite(true);
    }
    if (!writer.write(image)) {
        std::fprintf(stderr, "make_pictures: %s: %s\n", qPrintable(name),
                     qPrintable(writer.errorString()));
        return false;
    }
    return true;
}

QImage Canvas(int width, int height, QColor fill = Qt::transparent) {
    QImage image(width, height, QImage::Format_ARGB32_Premultiplied);
    // A new QImage holds uninitialised pixels, so without this fill the parts that no painter
    // covers would be noise.
    image.fill(fill);
    return image;
}

// Two mirrored curves, from the bottom tip up to the notch and back down. Sizes are fractions of
// r, so one outline serves every scale: for the 26 high box at y 9 in the pressure icon the tip
// lies at 9 + 24.7 = 33.7 and the notch at about 16.3.
QPainterPath HeartPath(QRectF r) {
    QPainterPath path;
    const qreal w = r.width();
    const qreal h = r.height();
    path.moveTo(r.left() + w / 2, r.top() + h * 0.95);
    // The control points lie 5% outside r, but they only pull the curve. The lobe itself stays
    // about an eighth of the width inside the left edge, so nothing is cut off at the border of
    // the box.
    path.cubicTo(r.left() - w * 0.05, r.top() + h * 0.55, r.left() + w * 0.05, r.top() - h * 0.05,
                 r.left() + w / 2, r.top() + h * 0.28);
    path.cubicTo(r.left() + w * 0.95, r.top() - h * 0.05, r.left() + w * 1.05, r.top() + h * 0.55,
                 r.left() + w / 2, r.top() + h * 0.95);
    return path;
}

// One icon of the icon bar: a rounded tile in the view's colour with a white glyph.
QImage Icon(QColor colour, const std::function<void(QPainter&)>& glyph) {
    // Every glyph is drawn in the coordinates of this 44 by 44 tile; another size here would need
    // all the glyph numbers changed too.
    const int size = 44;
    QImage image = Canvas(size, size);
    QPainter p(&image);
    p.setRenderHint(QPainter::Antialiasing);
    QLinearGradient gradient(0, 0, 0, size);
    gradient.setColorAt(0, colour.lighter(135));
    gradient.setColorAt(1, colour.darker(115));
    p.setPen(QPen(colour.darker(140), 1));
    p.setBrush(gradient);
    // The edges fall on half pixels, 1.5 and 42.5, so the 1 pixel pen covers whole pixels and the
    // straight sides stay sharp. The outermost pixel on each side stays transparent.
    p.drawRoundedRect(QRectF(1.5, 1.5, size - 3, size - 3), 10, 10);
    // Glyphs start from this round white 3 pixel pen and an empty brush, so their shapes are
    // hollow until they set a brush. The painter is not used after the glyph, so a glyph may leave
    // its own pen and brush behind.
    p.setPen(QPen(Qt::white, 3, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
    p.setBrush(Qt::NoBrush);
    glyph(p);
    return image;
}

// Shared by two icons: the page, its header line and the two binding pins are the same, and
// withEgg chooses between one large dot and a grid of six days.
void CalendarGlyph(QPainter& p, bool withEgg) {
    p.drawRoundedRect(QRectF(10, 12, 24, 22), 3, 3);
    p.drawLine(QPointF(10, 18), QPointF(34, 18));
    p.drawLine(QPointF(16, 9), QPointF(16, 14));
    p.drawLine(QPointF(28, 9), QPointF(28, 14));
    p.save();
    p.setPen(Qt::NoPen);
    p.setBrush(Qt::white);
    if (withEgg) {
        p.drawEllipse(QPointF(22, 26), 4.5, 4.5);
    } else {
        // The squares start at x 14, 20 and 26 and at y 22 and 28, so the last one ends at 29, 31,
        // inside the frame that ends at 34, 34.
        for (int row = 0; row < 2; ++row)
            for (int col = 0; col < 3; ++col)
                p.drawRect(QRectF(14 + col * 6, 22 + row * 6, 3, 3));
    }
    p.restore();
}

bool MakeIcons() {
    // The name becomes the file name with .png added, so renaming an entry renames the picture
    // that is written.
    struct Entry {
        const char* name;
        QColor colour;
        std::function<void(QPainter&)> glyph;
    };
    const Entry entries[] = {
        {"ovulation", QColor(232, 92, 120), [](QPainter& p) { CalendarGlyph(p, true); }},
        {"basal", QColor(236, 120, 64),
         [](QPainter& p) {
             p.drawRoundedRect(QRectF(19, 8, 6, 22), 3, 3);
             // The brush is set only after the tube, which leaves the tube hollow and the bulb
             // full. The bulb's top at y 27 overlaps the tube's end at 30, so the two join.
             p.setBrush(Qt::white);
             p.drawEllipse(QPointF(22, 32), 5, 5);
             p.drawLine(QPointF(28, 13), QPointF(31, 13));
             p.drawLine(QPointF(28, 19), QPointF(31, 19));
         }},
        {"calories", QColor(120, 176, 60),
         [](QPainter& p) {
             p.drawEllipse(QRectF(11, 15, 22, 20));
             p.drawLine(QPointF(22, 15), QPointF(24, 8));
             p.setBrush(Qt::white);
             p.drawEllipse(QRectF(25, 8, 6, 4));
         }},
        {"exercise", QColor(64, 132, 220),
         [](QPainter& p) {
             p.drawLine(QPointF(12, 22), QPointF(32, 22));
             // The bar comes first, so that the filled plates cover both its ends.
             p.setBrush(Qt::white);
             p.drawRoundedRect(QRectF(9, 14, 5, 16), 2, 2);
             p.drawRoundedRect(QRectF(30, 14, 5, 16), 2, 2);
         }},
        {"weight", QColor(140, 104, 200),
         [](QPainter& p) {
             p.drawRoundedRect(QRectF(9, 10, 26, 25), 5, 5);
             // Qt counts arc angles in sixteenths of a degree, anticlockwise from three o'clock:
             // this runs from 20 to 160 degrees, the upper part of the ellipse.
             p.drawArc(QRectF(14, 14, 16, 14), 20 * 16, 140 * 16);
             p.drawLine(QPointF(22, 21), QPointF(26, 16));
         }},
        {"health", QColor(44, 170, 150),
         [](QPainter& p) {
             p.setPen(Qt::NoPen);
             p.setBrush(Qt::white);
             p.drawRoundedRect(QRectF(18, 9, 8, 26), 2, 2);
             p.drawRoundedRect(QRectF(9, 18, 26, 8), 2, 2);
         }},
        {"pressure", QColor(210, 52, 60),
         [](QPainter& p) {
             p.drawPath(HeartPath(QRectF(9, 9, 26, 26)));
             // A thinner pen than the heart's outline keeps the narrow zigzag from running
             // together.
             p.setPen(QPen(Qt::white, 2, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
             p.drawPolyline(
                 QPolygonF({{13, 21}, {18, 21}, {20, 16}, {23, 26}, {25, 21}, {31, 21}}));
         }},
        {"sleep", QColor(60, 72, 160),
         [](QPainter& p) {
             QPainterPath moon;
             moon.addEllipse(QRectF(9, 11, 22, 22));
             QPainterPath bite;
             bite.addEllipse(QRectF(16, 7, 22, 22));
             p.setBrush(Qt::white);
             p.setPen(Qt::NoPen);
             // The crescent is one circle less another of the same size, moved 7 right and 4 up,
             // so it opens to the upper right. The pen is off here, since a 3 pixel round outline
             // would blunt the two points.
             p.drawPath(moon.subtracted(bite));
             p.setPen(QPen(Qt::white, 2, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
             p.setBrush(Qt::NoBrush);
             p.drawPolyline(QPolygonF({{27, 10}, {34, 10}, {27, 17}, {34, 17}}));
         }},
        {"kids", QColor(244, 170, 40),
         [](QPainter& p) {
             p.drawEllipse(QRectF(11, 11, 22, 22));
             p.setBrush(Qt::white);
             p.drawEllipse(QPointF(18, 20), 1, 1);
             p.drawEllipse(QPointF(26, 20), 1, 1);
             p.setBrush(Qt::NoBrush);
             // From 200 degrees over 140 to 340, the lower part of the ellipse, which makes a
             // smile; 20 to 160 would turn it into a frown.
             p.drawArc(QRectF(17, 21, 10, 7), 200 * 16, 140 * 16);
         }},
        {"todo", QColor(80, 150, 90),
         [](QPainter& p) {
             p.drawPolyline(QPolygonF({{10, 14}, {13, 17}, {18, 11}}));
             p.drawLine(QPointF(22, 14), QPointF(34, 14));
             p.drawPolyline(QPolygonF({{10, 25}, {13, 28}, {18, 22}}));
             p.drawLine(QPointF(22, 25), QPointF(34, 25));
             p.drawLine(QPointF(22, 33), QPointF(34, 33));
         }},
        {"journal", QColor(150, 110, 70),
         [](QPainter& p) {
             p.drawRoundedRect(QRectF(11, 8, 20, 28), 2, 2);
             p.drawLine(QPointF(15, 8), QPointF(15, 36));
             p.drawLine(QPointF(19, 16), QPointF(27, 16));
             p.drawLine(QPointF(19, 22), QPointF(27, 22));
         }},
        {"calendar", QColor(40, 140, 200), [](QPainter& p) { CalendarGlyph(p, false); }},
        {"forum", QColor(100, 120, 140),
         [](QPainter& p) {
             p.drawRoundedRect(QRectF(8, 9, 20, 14), 4, 4);
             p.drawLine(QPointF(13, 23), QPointF(11, 28));
             p.drawRoundedRect(QRectF(18, 19, 18, 13), 4, 4);
             p.drawLine(QPointF(31, 32), QPointF(33, 36));
         }},
    };
    bool ok = true;
    // &= does not short-circuit, so Save runs for every entry even after one has failed, and one
    // run reports all the failures.
    for (const Entry& entry : entries)
        ok &= Save(Icon(entry.colour, entry.glyph), QString::fromLatin1(entry.name) + ".png");
    return ok;
}

// Besides the two heart files, the legend draws this image too, so a change of its size also moves
// the mark there.
QImage Heart(QColor fill, QColor edge) {
    QImage image = Canvas(17, 17);
    QPainter p(&image);
    p.setRenderHint(QPainter::Antialiasing);
    p.setPen(QPen(edge, 1));
    p.setBrush(fill);
    p.drawPath(HeartPath(QRectF(1, 1.5, 15, 14)));
    p.setPen(Qt::NoPen);
    // Half-transparent white gives a highlight that takes on the fill colour, whichever one is
    // passed.
    p.setBrush(QColor(255, 255, 255, 150));
    p.drawEllipse(QPointF(5.5, 5.5), 1.6, 1.6);
    return image;
}

QImage Berry() {
    QImage image = Canvas(12, 12);
    QPainter p(&image);
    p.setRenderHint(QPainter::Antialiasing);
    p.setPen(QPen(QColor(120, 20, 60), 0.8));
    p.setBrush(QColor(196, 30, 90));
    p.drawEllipse(QRectF(1, 3, 7, 7));
    p.setBrush(QColor(150, 24, 110));
    // The second berry overlaps the first between x 4 and 8, and the stem is drawn last to lie on
    // top of both.
    p.drawEllipse(QRectF(4, 4.5, 7, 7));
    p.setPen(QPen(QColor(60, 140, 40), 1.4, Qt::SolidLine, Qt::RoundCap));
    p.drawLine(QPointF(6, 4), QPointF(8, 0.8));
    return image;
}

QImage Arrow() {
    QImage image = Canvas(12, 12);
    QPainter p(&image);
    p.setRenderHint(QPainter::Antialiasing);
    p.setPen(QPen(QColor(30, 90, 200), 1));
    p.setBrush(QColor(64, 132, 220));
    p.drawPolygon(QPolygonF({{1, 4}, {6, 4}, {6, 1}, {11, 6}, {6, 11}, {6, 8}, {1, 8}}));
    return image;
}

// The colour changes only from top to bottom, so all columns are alike and a narrow strip can be
// repeated or stretched sideways without a seam.
QImage Band(int width, int height, QColor top, QColor bottom) {
    QImage image = Canvas(width, height, Qt::white);
    QPainter p(&image);
    QLinearGradient gradient(0, 0, 0, height);
    gradient.setColorAt(0, top);
    gradient.setColorAt(1, bottom);
    p.fillRect(image.rect(), gradient);
    return image;
}

// Written as a file of its own and also drawn, enlarged, into the about picture.
QImage AppIcon() {
    QImage image = Canvas(64, 64);
    QPainter p(&image);
    p.setRenderHint(QPainter::Antialiasing);
    QLinearGradient gradient(0, 0, 0, 64);
    gradient.setColorAt(0, QColor(255, 150, 170));
    gradient.setColorAt(1, QColor(214, 70, 110));
    p.setPen(Qt::NoPen);
    p.setBrush(gradient);
    p.drawEllipse(QRectF(2, 2, 60, 60));
    p.setBrush(Qt::white);
    p.drawPath(HeartPath(QRectF(16, 17, 32, 30)));
    return image;
}

QImage About() {
    QImage image = Canvas(420, 150, Qt::white);
    QPainter p(&image);
    p.setRenderHint(QPainter::Antialiasing);
    QLinearGradient gradient(0, 0, 420, 150);
    gradient.setColorAt(0, QColor(255, 236, 240));
    gradient.setColorAt(1, QColor(233, 247, 252));
    p.fillRect(image.rect(), gradient);
    // The 64 pixel icon is enlarged to 80 in the next step; without this hint its edges would come
    // out jagged.
    p.setRenderHint(QPainter::SmoothPixmapTransform);
    p.drawImage(QRectF(24, 35, 80, 80), AppIcon());
    QFont title(QStringLiteral("DejaVu Serif"));
    title.setPixelSize(40);
    title.setBold(true);
    p.setFont(title);
    p.setPen(QColor(190, 50, 90));
    p.drawText(QRectF(124, 30, 290, 50), Qt::AlignLeft | Qt::AlignVCenter,
               QStringLiteral("Vemora"));
    QFont line(QStringLiteral("DejaVu Sans"));
    line.setPixelSize(15);
    p.setFont(line);
    p.setPen(QColor(90, 90, 110));
    p.drawText(QRectF(126, 80, 290, 24), Qt::AlignLeft | Qt::AlignVCenter,
               QStringLiteral("Cycle and family-health organizer"));
    p.drawText(QRectF(126, 102, 290, 24), Qt::AlignLeft | Qt::AlignVCenter,
               QStringLiteral("Quenlow Software"));
    return image;
}

// The legend of the calendar report: the four day colours and the two marks.
QImage Legend() {
    QImage image = Canvas(190, 200, Qt::white);
    QPainter p(&image);
    p.setRenderHint(QPainter::Antialiasing);
    QFont face(QStringLiteral("DejaVu Sans"));
    face.setPixelSize(13);
    p.setFont(face);
    struct Row {
        QColor colour;
        const char* text;
    };
    const Row rows[] = {{QColor(148, 235, 156), "Fertile Day"},
                        {QColor(45, 215, 53), "Ovulation"},
                        {QColor(255, 98, 98), "Menstrual Flow"},
                        {QColor(233, 247, 252), "Neutral Day"}};
    // y is the top of the current colour box and grows by 30 a row: the four colours stand at 14
    // to 104, the two marks at 134 and 164. The last box ends at 179 of 200, so one more row would
    // need a taller image.
    int y = 14;
    for (const Row& row : rows) {
        p.setPen(QColor(160, 160, 160));
        p.setBrush(row.colour);
        p.drawRoundedRect(QRectF(12, y, 25, 15), 5, 5);
        p.setPen(Qt::black);
        // The text box starts 3 above the colour box and is 6 taller, so both have the same middle
        // and the label is centred on its box.
        p.drawText(QRectF(46, y - 3, 140, 21), Qt::AlignLeft | Qt::AlignVCenter,
                   QString::fromLatin1(row.text));
        y += 30;
    }
    p.setPen(QColor(160, 160, 160));
    p.setBrush(Qt::white);
    p.drawRoundedRect(QRectF(12, y, 25, 15), 5, 5);
    // The 17 by 17 heart is centred on the 25 by 15 box: 4 in from the left, and 1 over at the top
    // and at the bottom.
    p.drawImage(QPointF(16, y - 1), Heart(QColor(240, 80, 110), QColor(170, 30, 60)));
    p.setPen(Qt::black);
    p.drawText(QRectF(46, y - 3, 140, 21), Qt::AlignLeft | Qt::AlignVCenter,
               QStringLiteral("Have intercourse"));
    y += 30;
    p.setPen(QColor(160, 160, 160));
    // The white brush set for the heart's box still holds here; only the pen has to go back to
    // grey.
    p.drawRoundedRect(QRectF(12, y, 25, 15), 5, 5);
    p.setPen(QColor(255, 117, 117));
    // A copy, so that face stays as it was and can be set again for the label after the cross.
    QFont cross = face;
    cross.setBold(true);
    cross.setPixelSize(12);
    p.setFont(cross);
    p.drawText(QRectF(12, y, 25, 15), Qt::AlignCenter, QStringLiteral("x"));
    p.setFont(face);
    p.setPen(Qt::black);
    p.drawText(QRectF(46, y - 3, 140, 21), Qt::AlignLeft | Qt::AlignVCenter,
               QStringLiteral("No intercourse"));
    return image;
}

// The check box of a to-do item, open or checked; transparent around the box, so that it takes
// the colour of the row it is drawn on.
QImage CheckBox(bool checked, QColor around = Qt::transparent) {
    QImage image = Canvas(16, 16, around);
    QPainter p(&image);
    p.setRenderHint(QPainter::Antialiasing);
    p.setPen(QPen(QColor(110, 120, 140), 1));
    p.setBrush(Qt::white);
    p.drawRoundedRect(QRectF(1.5, 1.5, 13, 13), 2, 2);
    if (checked) {
        p.setPen(QPen(QColor(30, 150, 60), 2.2, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
        p.drawPolyline(QPolygonF({{4, 8}, {7, 11}, {12.5, 4.5}}));
    }
    return image;
}

// The small pictures of the to-do view's buttons.
QImage ToDoButton(const std::function<void(QPainter&)>& glyph) {
    QImage image = Canvas(16, 16);
    QPainter p(&image);
    p.setRenderHint(QPainter::Antialiasing);
    // A middle blue stands out from light and dark themes alike.
    p.setPen(QPen(QColor(66, 126, 196), 2, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
    // The brush has the pen's blue for glyphs that fill a shape with the pen off, such as the up
    // and down triangles. Lines and polylines are not filled, so the plus, tick and cross are
    // unaffected by it.
    p.setBrush(QColor(66, 126, 196));
    glyph(p);
    return image;
}

bool MakeToDoPictures() {
    bool ok = Save(CheckBox(false), QStringLiteral("empty.ico"));
    ok &= Save(CheckBox(true), QStringLiteral("checked.ico"));
    // JPEG has no transparency, so the report's pictures are drawn on white instead of the
    // transparent ground of the icons.
    ok &= Save(CheckBox(false, Qt::white), QStringLiteral("checkoff.jpg"));
    ok &= Save(CheckBox(true, Qt::white), QStringLiteral("checkon.jpg"));
    ok &= Save(ToDoButton([](QPainter& p) {
                   p.drawLine(QPointF(8, 2.5), QPointF(8, 13.5));
                   p.drawLine(QPointF(2.5, 8), QPointF(13.5, 8));
               }),
               QStringLiteral("todo_add.png"));
    ok &= Save(ToDoButton([](QPainter& p) {
                   p.setPen(
                       QPen(QColor(30, 150, 60), 2.4, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
                   p.drawPolyline(QPolygonF({{2.5, 8.5}, {6.5, 12.5}, {13.5, 3.5}}));
               }),
               QStringLiteral("todo_check.png"));
    ok &= Save(ToDoButton([](QPainter& p) {
                   p.setPen(QPen(QColor(200, 50, 50), 2.4, Qt::SolidLine, Qt::RoundCap));
                   p.drawLine(QPointF(3.5, 3.5), QPointF(12.5, 12.5));
                   p.drawLine(QPointF(12.5, 3.5), QPointF(3.5, 12.5));
               }),
               QStringLiteral("todo_delete.png"));
    ok &= Save(ToDoButton([](QPainter& p) {
                   p.setPen(Qt::NoPen);
                   p.drawPolygon(QPolygonF({{8, 3}, {14, 12}, {2, 12}}));
               }),
               QStringLiteral("todo_up.png"));
    ok &= Save(ToDoButton([](QPainter& p) {
                   p.setPen(Qt::NoPen);
                   p.drawPolygon(QPolygonF({{2, 4}, {14, 4}, {8, 13}}));
               }),
               QStringLiteral("todo_down.png"));
    ok &= Save(ToDoButton([](QPainter& p) {
                   p.setPen(QPen(QColor(60, 70, 90), 1.2));
                   p.setBrush(Qt::white);
                   p.drawRect(QRectF(4.5, 1.5, 7, 5));
                   p.setBrush(QColor(150, 160, 180));
                   // Drawn from back to front: the body starts where the upper sheet ends, at y
                   // 6.5, and the lower sheet is laid over the body so that it seems to come out
                   // of it.
                   p.drawRoundedRect(QRectF(1.5, 6.5, 13, 6), 1.5, 1.5);
                   p.setBrush(Qt::white);
                   p.drawRect(QRectF(4.5, 10.5, 7, 4));
               }),
               QStringLiteral("todo_print.png"));
    return ok;
}

} // namespace

// Behind the sleep-cycle chart: a night sky that pales towards the morning, with a few stars.
QImage NightSky() {
    QImage image = Canvas(480, 240);
    QPainter p(&image);
    // The gradient runs left to right, the x axis of the picture. All the stars lie at x 240 or
    // less, in the left half, away from the pale morning end.
    QLinearGradient sky(0, 0, image.width(), 0);
    sky.setColorAt(0, QColor(222, 228, 248));
    sky.setColorAt(0.6, QColor(236, 238, 250));
    sky.setColorAt(1, QColor(255, 246, 226));
    p.fillRect(image.rect(), sky);
    p.setPen(Qt::NoPen);
    p.setBrush(QColor(255, 255, 255, 200));
    const QPoint stars[] = {{30, 40}, {80, 120}, {140, 30}, {190, 90}, {240, 50}, {60, 200}};
    for (const QPoint& star : stars)
        p.drawEllipse(star, 2, 2);
    return image;
}

int main(int argc, char** argv) {
    // Qt needs the application object before fonts can be used, and the about picture and the
    // legend draw text.
    QGuiApplication app(argc, argv);
    if (argc != 2) {
        std::fprintf(stderr, "usage: make_pictures OUTPUT_DIR\n");
        return 2;
    }
    g_out = QString::fromLocal8Bit(argv[1]);
    // Missing parent folders are made too, and a folder that already exists is fine. The result is
    // not looked at here: if the folder cannot be made, each Save fails and prints its own
    // message.
    QDir().mkpath(g_out);
    bool ok = MakeIcons();
    ok &= Save(Heart(QColor(240, 80, 110), QColor(170, 30, 60)), QStringLiteral("heart.png"));
    ok &= Save(Heart(QColor(45, 190, 60), QColor(20, 110, 30)),
               QStringLiteral("heart_ovulation.png"));
    ok &= Save(Berry(), QStringLiteral("berry.png"));
    ok &= Save(Arrow(), QStringLiteral("arrow.png"));
    ok &= Save(AppIcon(), QStringLiteral("vemora.png"));
    ok &= Save(Band(8, 75, QColor(252, 252, 255), QColor(222, 230, 242)),
               QStringLiteral("iconbar.png"));
    ok &= Save(Band(8, 55, QColor(236, 242, 250), QColor(250, 252, 255)),
               QStringLiteral("footer.png"));
    ok &= Save(Band(8, 420, QColor(255, 255, 255), QColor(242, 246, 252)),
               QStringLiteral("page.png"));
    ok &= Save(About(), QStringLiteral("about.jpg"));
    ok &= Save(Legend(), QStringLiteral("legend.jpg"));
    ok &= MakeToDoPictures();
    ok &= Save(NightSky(), QStringLiteral("cycle.png"));
    // The exit code is 1 if even one picture failed, though the others are still written; 2 is
    // kept for a wrong number of arguments.
    return ok ? 0 : 1;
}
