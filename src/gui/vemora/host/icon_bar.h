#pragma once

#include "core/vemora/views.h"

#include <QWidget>

#include <array>

class QToolButton;

namespace vemora {

class TLinkLabel;

// The bar of picture buttons across the top (`Panel2`): one slot a view, each button with its
// caption under it, the planner's button in its own slot. The buttons stay centred in equal
// slots of the bar's width.
class TIconBar : public QWidget {
    Q_OBJECT
public:
    explicit TIconBar(QWidget* parent = nullptr);

    // Lays the buttons and captions out in their slots of the current width.
    void LayOut();

signals:
    void ViewClicked(vemora::TView view);
    void PlannerClicked();
    // A caption under a button: select today, keep the view.
    void CaptionClicked();

protected:
    void resizeEvent(QResizeEvent* event) override;

private:
    void AddIcon(const TIconRow& row);

    std::array<QToolButton*, kIconBarSlots> icons_{};
    std::array<TLinkLabel*, kIconBarSlots> captions_{};
};

} // namespace vemora
