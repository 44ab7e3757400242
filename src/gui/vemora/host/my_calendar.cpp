/*
 * Draws one month as a grid of seven by seven cells, weekday names on top and days below, and lets
 * the mouse and the arrow keys choose a day. The selection lives in year_, month_ and day_; input
 * goes through SetCalendarDate, which emits Change only when the day really differs. The cycle and
 * the active view are fetched through functions during painting, so their owner calls update()
 * after a change. CellText, CellOfDay, CellRect and DayAt share one layout and have to be changed
 * together.
 */
#include "gui/vemora/host/my_calendar.h"

#include <QKeyEvent>
#include <QMouseEvent>
#include <QPainter>

namespace vemora {

QColor ToQColor(TColor colour) {
    return QColor(RedOf(colour), GreenOf(colour), BlueOf(colour));
}

TMyCalendar::TMyCalendar(const core::Locale& locale, QWidget* parent)
    : QWidget(parent), locale_(locale) {
    setObjectName(QStringLiteral("MyCalendar"));
    // The designed face "Ariel" is unknown everywhere; the default face stands in for it.
    QFont face = font();
    face.setPointSize(15);
    face.setBold(true);
    setFont(face);
    // Lets the widget take the focus by click and by Tab; without it the arrow keys would not
    // arrive.
    setFocusPolicy(Qt::StrongFocus);
    // Promises Qt that paintEvent covers every pixel, so nothing is erased beforehand. Empty cells
    // therefore have to be filled as well.
    setAttribute(Qt::WA_OpaquePaintEvent);
}

core::TDateTime TMyCalendar::CalendarDate() const {
    return core::EncodeDate(year_, month_, day_);
}

void TMyCalendar::SetCalendarDate(core::TDateTime date) {
    if (!core::IsValidDateTime(date))
        return;
    const core::YMD ymd = core::DecodeDate(date);
    // The day already selected gives no signal. A listener may thus set the same date again from
    // within Change without starting an endless loop.
    if (ymd.year == year_ && ymd.month == month_ && ymd.day == day_)
        return;
    year_ = ymd.year;
    month_ = ymd.month;
    day_ = ymd.day;
    update();
    emit Change();
}

void TMyCalendar::SetHeartPictures(const QPixmap& heart, const QPixmap& ovulationHeart) {
    heart_ = heart;
    ovulationHeart_ = ovulationHeart;
}

void TMyCalendar::SetEntryMarks(const QString& view, const core::TEntryMarks* marks,
                                const QPixmap& picture) {
    // The marks are kept as a pointer and asked during painting, so they have to outlive their
    // entry here; passing nullptr takes the entry out.
    if (marks == nullptr)
        marks_.remove(view);
    else
        marks_.insert(view, {marks, picture});
    update();
}

TCycleModel TMyCalendar::Model() const {
    // Without a cycle source the model works on default settings.
    return TCycleModel(cycle_ ? cycle_() : CycleSettings{});
}

QColor TMyCalendar::DayColour(core::TDateTime date) const {
    return ToQColor(Model().DayColour(date));
}

int TMyCalendar::FirstColumn() const {
    // DayOfWeek counts from 1, so this gives a column from 0 to 6.
    return core::DayOfWeek(core::EncodeDate(year_, month_, 1)) - 1;
}

QString TMyCalendar::CellText(int col, int row) const {
    if (row == 0)
        return QString::fromStdString(locale_.ShortDayNames[col]);
    // With the first of the month in column 3, row 1 column 3 gives 0 + 3 - 3 + 1 = 1, the cell to
    // its left gives 0 and stays blank, and row 2 column 0 gives 7 + 0 - 3 + 1 = 5.
    const int day = (row - 1) * 7 + col - FirstColumn() + 1;
    if (day < 1 || day > core::DaysInMonth(year_, month_))
        return {};
    return QString::number(day);
}

QPoint TMyCalendar::CellOfDay(int day) const {
    // The reverse of CellText: with a first column of 3, day 5 has index 7 and so lies in column
    // 0, row 2. The largest index, 6 + 31 - 1 = 36, falls in row 6, so six rows of days are
    // enough.
    const int index = FirstColumn() + day - 1;
    return {index % 7, index / 7 + 1};
}

QRect TMyCalendar::CellRect(int col, int row) const {
    // Columns and rows share the client size evenly; the last ones take the remainder.
    const int w = width() / 7;
    const int h = height() / 7;
    // At a width of 100 a column is 14 wide; the last one starts at 84 and runs to the edge, 16
    // wide. The corner passed to QRect below is inclusive, hence the minus one.
    const int right = col == 6 ? width() : (col + 1) * w;
    const int bottom = row == 6 ? height() : (row + 1) * h;
    return QRect(QPoint(col * w, row * h), QPoint(right - 1, bottom - 1));
}

int TMyCalendar::DayAt(const QPoint& position) const {
    const int w = width() / 7;
    const int h = height() / 7;
    // A widget less than seven pixels wide or high would lead to a division by zero below.
    if (w <= 0 || h <= 0)
        return -1;
    // Clicks in the remainder count for the last column or row: at a width of 100, x = 99 gives 7
    // and is held to 6.
    const int col = std::min(position.x() / w, 6);
    const int row = std::min(position.y() / h, 6);
    bool ok = false;
    const int day = CellText(col, row).toInt(&ok);
    return row >= 1 && ok ? day : -1;
}

void TMyCalendar::paintEvent(QPaintEvent*) {
    QPainter painter(this);
    // Built once for each paint and handed to all cells, instead of once for every day.
    const TCycleModel model = Model();
    const QString view = view_ ? view_() : QString();
    const QPoint selected = CellOfDay(day_);
    for (int row = 0; row < 7; ++row) {
        for (int col = 0; col < 7; ++col)
            DrawCell(painter, col, row, CellRect(col, row), selected == QPoint(col, row), model,
                     view);
    }
}

// The weekday names take a face that fits their cells, so that neighbours never run together.
QFont TMyCalendar::HeaderFont(const QRect& cell) const {
    // The search below measures every weekday name, so its result is kept for the last cell width
    // asked for.
    if (headerFontWidth_ == cell.width())
        return headerFont_;
    QFont face = font();
    // Steps down from the widget's own size until the widest name leaves 6 pixels free. If none
    // fits, the last size tried, 7 points, is used.
    for (int size = face.pointSize(); size > 6; --size) {
        face.setPointSize(size);
        const QFontMetrics metrics(face);
        int widest = 0;
        for (const std::string& name : locale_.ShortDayNames)
            widest = std::max(widest, metrics.horizontalAdvance(QString::fromStdString(name)));
        if (widest <= cell.width() - 6)
            break;
    }
    headerFont_ = face;
    headerFontWidth_ = cell.width();
    return face;
}

void TMyCalendar::DrawCell(QPainter& painter, int col, int row, const QRect& rect, bool selected,
                           const TCycleModel& model, const QString& view) {
    const QString text = CellText(col, row);
    bool ok = false;
    int number = text.toInt(&ok);
    // Weekday names and blank cells both become -1 and take the short way out below: white ground,
    // grey text, no marks.
    if (!ok || row == 0)
        number = -1;
    const core::TDateTime date = number >= 1 ? core::EncodeDate(year_, month_, number) : 0;
    const TColor background = number < 1 ? RGBColor(255, 255, 255) : model.DayColour(date);
    painter.fillRect(rect, ToQColor(background));
    if (number < 1) {
        painter.setFont(row == 0 ? HeaderFont(rect) : font());
        painter.setPen(Qt::gray);
        painter.drawText(rect, Qt::AlignCenter, text);
        return;
    }

    // contains() is asked first because operator[] would insert an empty entry for a view without
    // marks, and its null source would then be used.
    const bool entryMark = marks_.contains(view) && marks_[view].source->HasEntry(date);
    const bool intercourseMarks =
        view == QLatin1String("calendar") || view == QLatin1String("basal");
    const TIntercourseMark intercourse =
        intercourseMarks ? model.IntercourseMark(date) : TIntercourseMark::None;

    // Digits keep the designed grey where it reads well on the day's shade (bold digits count as
    // large text), else black or white.
    QFont cellFont = font();
    TColor textColour = ReadableTextColour(background, RGBColor(128, 128, 128), 3.0);
    Qt::Alignment placement = Qt::AlignCenter;
    QRect textRect = rect;
    if (selected) {
        cellFont.setPointSize(21);
        textColour = ReadableTextColour(background, RGBColor(0, 0, 0), 3.0);
        painter.setPen(ToQColor(background));
        // An outline reaches one pixel beyond the given width and height, so the rectangle is made
        // smaller to stay inside the cell.
        painter.drawRect(rect.adjusted(0, 0, -1, -1));
        // The enlarged day moves to the bottom right, clear of the marks at the top left.
        if (entryMark || intercourse != TIntercourseMark::None) {
            placement = Qt::AlignRight | Qt::AlignBottom;
            textRect = rect.adjusted(0, 0, -3, 0);
        }
    }
    painter.setFont(cellFont);
    painter.setPen(ToQColor(textColour));
    painter.drawText(textRect, placement, text);

    const QPoint markAt(rect.left() + 1, rect.top() + 1);
    if (entryMark)
        painter.drawPixmap(markAt, marks_[view].picture);

    // Starts ten pixels down, so this mark leaves the top of an entry mark visible and is painted
    // over the rest.
    const int y = rect.top() + 10;
    switch (intercourse) {
    case TIntercourseMark::NoIntercourse: {
        QFont small(QStringLiteral("Arial"));
        small.setPointSize(9);
        painter.setFont(small);
        const QRect strip(rect.left(), y, 12, painter.fontMetrics().height());
        painter.fillRect(strip, ToQColor(background));
        // The clip has to be undone after the letter, since the same painter goes on to draw the
        // remaining cells.
        painter.save();
        painter.setClipRect(strip);
        painter.setPen(QColor(255, 117, 117));
        // Text drawn at a point stands on its baseline, so the ascent is added to keep the letter
        // below y.
        painter.drawText(QPoint(rect.left() + 1, y + painter.fontMetrics().ascent()),
                         QStringLiteral("x"));
        painter.restore();
        break;
    }
    case TIntercourseMark::Heart:
        painter.drawPixmap(rect.left() + 1, y, heart_);
        break;
    case TIntercourseMark::OvulationHeart:
        painter.drawPixmap(rect.left() + 1, y, ovulationHeart_);
        break;
    case TIntercourseMark::None:
        break;
    }
}

void TMyCalendar::mousePressEvent(QMouseEvent* event) {
    if (event->button() != Qt::LeftButton)
        return;
    const int day = DayAt(event->position().toPoint());
    // Weekday names and blank cells give -1 and leave the selection alone.
    if (day >= 1)
        SetCalendarDate(core::EncodeDate(year_, month_, day));
}

void TMyCalendar::mouseDoubleClickEvent(QMouseEvent* event) {
    // The first press of the double click has already selected the day, so the signal carries no
    // date and listeners read the selection.
    if (event->button() == Qt::LeftButton && DayAt(event->position().toPoint()) >= 1)
        emit DblClick();
}

void TMyCalendar::keyPressEvent(QKeyEvent* event) {
    // The arrow keys move the selection inside the month, as in the desktop's month grid.
    int step = 0;
    switch (event->key()) {
    case Qt::Key_Left:
        step = -1;
        break;
    case Qt::Key_Right:
        step = 1;
        break;
    case Qt::Key_Up:
        step = -7;
        break;
    case Qt::Key_Down:
        step = 7;
        break;
    default:
        // Other keys go to the base class, which lets them pass on to the parent.
        QWidget::keyPressEvent(event);
        return;
    }
    const int day = day_ + step;
    // A step out of the month is dropped, not carried into the next: Down on day 27 of a 30-day
    // month gives 34 and the selection stays.
    if (day >= 1 && day <= core::DaysInMonth(year_, month_))
        SetCalendarDate(core::EncodeDate(year_, month_, day));
}

} // namespace vemora
