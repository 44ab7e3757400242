#pragma once

#include "core/shared/datetime.h"
#include "core/vemora/views.h"

#include <QWidget>

class QDateEdit;
class QLabel;
class QToolButton;

namespace vemora {

class TLinkLabel;

// The bar under the icons (`Date_Panel`): the date picker between its arrows, the title of the
// view, and, in the forum view, the browser's back, forward and "Open in Browser".
class TDateBar : public QWidget {
    Q_OBJECT
public:
    explicit TDateBar(QWidget* parent = nullptr);

    core::TDateTime Date() const;
    // Sets the picker without raising DateChanged.
    void SetDate(core::TDateTime date);
    // Shows, hides and places the bar's parts as `layout` says; `browser` shows the browser's
    // buttons.
    void ApplyLayout(const TViewLayout& layout, bool browser);

signals:
    // The user moved the date: an arrow or the picker.
    void DateChanged(core::TDateTime date);
    void BackClicked();
    void ForwardClicked();
    void OpenInBrowserClicked();

protected:
    void resizeEvent(QResizeEvent* event) override;

private slots:
    void ArrowLeftClick();
    void ArrowRightClick();
    void Date_PickerChange();

private:
    void BuildPicker();
    void BuildBrowserButtons();
    void LayOut();

    QWidget* DatePicker_Panel = nullptr;
    QToolButton* ArrowLeft = nullptr;
    QDateEdit* Date_Picker = nullptr;
    QToolButton* ArrowRight = nullptr;
    QLabel* ui_view = nullptr;
    QWidget* nav_panel = nullptr;
    bool pickerCentred_ = false;
};

} // namespace vemora
