#pragma once

#include "core/shared/locale.h"
#include "core/shared/tracker.h"
#include "core/vemora/cycle.h"

#include <QColor>
#include <QMap>
#include <QPixmap>
#include <QWidget>

#include <functional>

namespace vemora {

// The month grid of the main page: 7 columns (weeks start on Sunday) and 7 rows, row 0 the
// short weekday names. Every day is painted in the colour of its cycle class, the selected day
// larger, with the marks of the active view.
class TMyCalendar : public QWidget {
    Q_OBJECT
public:
    TMyCalendar(const core::Locale& locale, QWidget* parent = nullptr);

    int Year() const { return year_; }
    int Month() const { return month_; }
    int Day() const { return day_; }
    core::TDateTime CalendarDate() const;
    // Moves to the month of `date` and selects its day; raises Change when the date differs.
    void SetCalendarDate(core::TDateTime date);

    // Where the drawing reads the cycle settings and the active view.
    void SetCycleSource(std::function<CycleSettings()> source) { cycle_ = std::move(source); }
    void SetActiveViewSource(std::function<QString()> source) { view_ = std::move(source); }
    // The glyphs of the intercourse marks.
    void SetHeartPictures(const QPixmap& heart, const QPixmap& ovulationHeart);
    // The entry marks of a tracker's view; nullptr removes them.
    void SetEntryMarks(const QString& view, const core::TEntryMarks* marks, const QPixmap& picture);

    TCycleModel Model() const;
    // The colour other views use for a date's header.
    QColor DayColour(core::TDateTime date) const;

    // The cell text: weekday name in row 0, day number in day cells, else empty.
    QString CellText(int col, int row) const;
    QRect CellRect(int col, int row) const;
    // The cell that shows `day` of the current month.
    QPoint CellOfDay(int day) const;

signals:
    void Change();
    void DblClick();

protected:
    void paintEvent(QPaintEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;
    void mouseDoubleClickEvent(QMouseEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;

private:
    void DrawCell(QPainter& painter, int col, int row, const QRect& rect, bool selected,
                  const TCycleModel& model, const QString& view);
    int DayAt(const QPoint& position) const;
    QFont HeaderFont(const QRect& cell) const;
    int FirstColumn() const;

    core::Locale locale_;
    int year_ = 2007;
    int month_ = 4;
    int day_ = 1;
    std::function<CycleSettings()> cycle_;
    std::function<QString()> view_;
    QPixmap heart_;
    QPixmap ovulationHeart_;
    struct Marks {
        const core::TEntryMarks* source = nullptr;
        QPixmap picture;
    };
    QMap<QString, Marks> marks_;
    // The weekday names' face fitted to the last cell width it was made for.
    mutable QFont headerFont_;
    mutable int headerFontWidth_ = -1;
};

QColor ToQColor(TColor colour);

} // namespace vemora
