#pragma once

#include "core/shared/clock.h"
#include "core/shared/day_slots.h"
#include "core/shared/locale.h"
#include "core/shared/note_file.h"
#include "core/shared/tracker.h"

#include <QColor>
#include <QWidget>

#include <functional>
#include <memory>
#include <vector>

class QLabel;
class QListWidget;
class QPlainTextEdit;
class QScrollArea;
class QStackedWidget;
class QTableWidget;
class QChartView;

namespace gui {

class TReadFailureLine;
class TSlotChart;

// The kinds of pages a day-slot tracker shows.
enum class TSlotPageKind { Unused, Track, Note, Graph, Alarm };

struct TSlotPage {
    TSlotPageKind Kind;
    QString Caption; // the page's name, and the text of its item in `Shelf`
};

// What tells one day-slot tracker from another: its captions, its pages and how it counts.
struct TDaySlotSetup {
    QString FormName;             // "TfrmSleep"
    QString Title;                // `Label7`
    QString TitleFont;            // "Arial Black"
    QStringList ShelfItems;       // empty: no page list, the host switches the pages
    std::vector<TSlotPage> Pages; // in the order of `pgSleep`
    std::string Suffix;           // of the year files
    core::TSlotFigures Figures = core::TSlotFigures::Averages;
    QString CornerText;       // `Time_Chart` row 0
    QString TotalLabelName;   // "Label6" or "Time_Label"
    QString TotalLabelText;   // "Today you slept", "Total Time "
    QString ClickDatePattern; // `Date_Label` after a slot click; empty: the time total instead
    QString NoteHeading;      // `Label9`
    int NoteFontPixels = 0;   // 0: the form's font
    bool NoteFramed = false;
    QString GraphHeading;  // `Label10`
    QString ViewShownPage; // shown each time the host's view opens; empty: none
};

// What a day-slot tracker uses of its program.
struct TDaySlotServices {
    const core::Locale& Locale;
    const core::Clock& Clock;
    std::string Folder; // the data folder; empty until the host hands one in
    // Sets the host's date picker without reloading anything.
    std::function<void(core::TDateTime)> SetSelectedDate;
    // The fill colour of a date in the date header.
    std::function<QColor(core::TDateTime)> DayColour;
};

// The day-slot tracker: a chart of 33 days by 48 half-hours, the day totals and the week and
// month figures under it, the weekday bar chart and, where set up, the note of a day and the
// pages that subclasses add. The model is core::TDaySlots; this is its view.
class TDaySlotForm : public QWidget,
                     public core::TTrackerBase,
                     public core::TDateColours,
                     public core::TViewShown,
                     public core::TDataPage {
    Q_OBJECT
public:
    TDaySlotForm(TDaySlotSetup setup, TDaySlotServices services, QWidget* parent = nullptr);
    ~TDaySlotForm() override;

    void RepaintCharts() override;
    void ViewShown() override;
    // The slot chart's page.
    void ShowDataPage() override;

    core::TDaySlots& Model() { return model_; }
    const core::TDaySlots& Model() const { return model_; }
    core::TDateTime SelectedDate() const { return model_.SelectedDate(); }
    // Shows the page of that caption; false when there is none.
    bool ShowPage(const QString& caption);
    QString CurrentPage() const;
    void ShowWeekdayChart(core::TDateTime x);

public slots:
    void Sleep_ChartSelectCell(int col, int row);
    void ShelfClick();
    void NoteExit();

protected:
    void LoadDate(core::TDateTime date) override;
    void Save() override;
    void ShowReadFailure(core::TDateTime date, const core::TReadFailure& failure) override;
    void ReadFailureCleared() override;
    // Saves what is shown, then shows `folder`'s data at `date`. Nothing switches when the
    // save fails (core::FileError).
    void OpenFolder(const std::string& folder, core::TDateTime date);
    // The page of an alarm page's caption, for subclasses to fill.
    QWidget* Page(const QString& caption) const;
    // Saves what a subclass adds (alarm lists); runs inside every save.
    virtual void SaveMore() {}
    // Loads what a subclass adds; runs inside every ShowDate.
    virtual void LoadMore() {}
    bool eventFilter(QObject* watched, QEvent* event) override;
    const TDaySlotServices& Services() const { return services_; }

private:
    void BuildTitleAndShelf();
    void BuildPages();
    QWidget* BuildTrackPage();
    QWidget* BuildNotePage();
    QWidget* BuildGraphPage();
    void SetDayColumnWidth(int width);
    void FillWindow();
    void FillColumn(int k);
    void ShowFigures();
    void SwitchNote(core::TDateTime day);
    // Writes the note shown to its day, then shows the note of `day`. Throws FileError when the
    // note of `day` cannot be read; one that cannot be written is said and stays shown.
    void ShowNoteOf(core::TDateTime day);
    void ClearWeekdayChart();
    std::vector<std::string> NoteLines() const;
    void PaintSlot(QPainter* painter, const QRect& rect, int col, int row, const QString& text);
    void PaintDate(QPainter* painter, const QRect& rect, int col, const QString& text);

    TDaySlotSetup setup_;
    TDaySlotServices services_;
    core::TDaySlots model_;
    std::unique_ptr<core::TDayNotes> notes_;

    QLabel* Label7 = nullptr;
    TReadFailureLine* failureLine_ = nullptr;
    QListWidget* Shelf = nullptr;
    QStackedWidget* pgSleep = nullptr;
    QScrollArea* trackScroll_ = nullptr;
    QTableWidget* Date_Chart = nullptr;
    QTableWidget* Time_Chart = nullptr;
    TSlotChart* Sleep_Chart = nullptr;
    QLabel* TotalLabel = nullptr; // `Label6` or `Time_Label`
    QLabel* Sleep_Label = nullptr;
    QLabel* Sleep_7 = nullptr;
    QLabel* Label9 = nullptr;
    QLabel* Date_Label = nullptr;
    QPlainTextEdit* Note = nullptr;
    QLabel* Label10 = nullptr;
    QLabel* Label13 = nullptr;
    QLabel* Label_Range = nullptr;
    QChartView* Week_chart = nullptr;
};

} // namespace gui
