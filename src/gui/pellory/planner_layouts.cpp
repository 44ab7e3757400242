/*
 * Places widgets by arithmetic in two custom layouts, one of equal columns and one for a bar of
 * buttons with date controls. Qt asks each layout for its sizes and then calls setGeometry, which
 * positions the items from left to right. Both layouts own their layout items and delete them at
 * the end, while the widgets belong to their parent widget. In the bar, the buttons live in a list
 * and the three date controls in separate pointers, which the item indexes present as one
 * sequence.
 */
#include "gui/pellory/planner_layouts.h"

#include <QWidget>

#include <algorithm>

namespace pellory {

namespace {

constexpr int kDays = 7;
// Between an arrow and the date picker.
constexpr int kArrowGap = 4;

// An item taller than the bar is cut to the bar's height. With a bar at top 2 and 40 high, an item
// 30 high lands at 2 + (40 - 30) / 2 = 7.
QRect CentredVertically(const QRect& bar, int x, const QSize& size) {
    const int height = std::min(size.height(), bar.height());
    return QRect(x, bar.top() + (bar.height() - height) / 2, size.width(), height);
}

// Raising the hint to the minimum keeps a widget from being placed smaller than it allows.
QSize HintOf(const QLayoutItem* item) {
    return item == nullptr ? QSize() : item->sizeHint().expandedTo(item->minimumSize());
}

} // namespace

TDayPanelLayout::TDayPanelLayout(QWidget* parent) : QLayout(parent) {
    setContentsMargins(0, 0, 0, 0);
    setSpacing(0);
}

TDayPanelLayout::~TDayPanelLayout() {
    qDeleteAll(items_);
}

void TDayPanelLayout::addItem(QLayoutItem* item) {
    items_.append(item);
}

// An index out of range gives null, which Qt relies on to end its walk over the items.
QLayoutItem* TDayPanelLayout::itemAt(int index) const {
    return items_.value(index);
}

// The caller takes ownership of the returned item, and the destructor no longer deletes it.
QLayoutItem* TDayPanelLayout::takeAt(int index) {
    return index >= 0 && index < items_.size() ? items_.takeAt(index) : nullptr;
}

// The width is seven times the widest hint, not the sum of the hints, because the columns are
// equal: if the widest panel wants 120, the page wants 840.
QSize TDayPanelLayout::sizeHint() const {
    QSize widest(0, 0);
    for (const QLayoutItem* item : items_)
        widest = widest.expandedTo(item->sizeHint());
    return QSize(widest.width() * kDays, widest.height());
}

QSize TDayPanelLayout::minimumSize() const {
    QSize widest(0, 0);
    for (const QLayoutItem* item : items_)
        widest = widest.expandedTo(item->minimumSize());
    return QSize(widest.width() * kDays, widest.height());
}

void TDayPanelLayout::setGeometry(const QRect& rect) {
    QLayout::setGeometry(rect);
    // For a page 1000 wide each panel gets 142, the last one starts at 852 and 6 pixels are left
    // over.
    const int width = rect.width() / kDays;
    for (int i = 0; i < items_.size(); ++i)
        items_[i]->setGeometry(QRect(rect.left() + i * width, rect.top(), width, rect.height()));
}

TTopBarLayout::TTopBarLayout(QWidget* parent, int pickerMinLeft)
    : QLayout(parent), pickerMinLeft_(pickerMinLeft) {
    setContentsMargins(4, 2, 4, 2);
    setSpacing(0);
}

TTopBarLayout::~TTopBarLayout() {
    qDeleteAll(buttons_);
    delete left_;
    delete picker_;
    delete right_;
}

void TTopBarLayout::SetDateControls(QWidget* left, QWidget* picker, QWidget* right) {
    // addChildWidget gives the widgets their parent but makes no layout items. The items are made
    // below and bypass addItem, which would put them among the buttons.
    for (QWidget* widget : {left, picker, right})
        addChildWidget(widget);
    left_ = new QWidgetItem(left);
    picker_ = new QWidgetItem(picker);
    right_ = new QWidgetItem(right);
    invalidate();
}

void TTopBarLayout::addItem(QLayoutItem* item) {
    buttons_.append(item);
}

// The date controls count as a group of three, judged by the picker. With five buttons, index 5 is
// the left arrow, 6 the picker and 7 the right arrow.
int TTopBarLayout::count() const {
    return static_cast<int>(buttons_.size()) + (picker_ != nullptr ? 3 : 0);
}

QLayoutItem* TTopBarLayout::itemAt(int index) const {
    if (index >= 0 && index < buttons_.size())
        return buttons_[index];
    switch (index - static_cast<int>(buttons_.size())) {
    case 0:
        return left_;
    case 1:
        return picker_;
    case 2:
        return right_;
    default:
        return nullptr;
    }
}

QLayoutItem* TTopBarLayout::takeAt(int index) {
    if (index >= 0 && index < buttons_.size())
        return buttons_.takeAt(index);
    QLayoutItem** dates[] = {&left_, &picker_, &right_};
    const int slot = index - static_cast<int>(buttons_.size());
    if (slot < 0 || slot > 2)
        return nullptr;
    QLayoutItem* taken = *dates[slot];
    *dates[slot] = nullptr;
    return taken;
}

int TTopBarLayout::ButtonsWidth() const {
    int width = 0;
    for (const QLayoutItem* item : buttons_)
        width += HintOf(item).width();
    return width;
}

// The least left edge of the picker that keeps its left arrow clear of the buttons.
int TTopBarLayout::PickerLeftLimit() const {
    const QMargins m = contentsMargins();
    // With a left margin of 4, buttons 200 wide in all and an arrow 20 wide, this gives 4 + 200 +
    // 4 + 20 + 4 = 232. A larger pickerMinLeft_ wins.
    const int clear = m.left() + ButtonsWidth() + kArrowGap + HintOf(left_).width() + kArrowGap;
    return std::max(pickerMinLeft_, clear);
}

QSize TTopBarLayout::sizeHint() const {
    return minimumSize();
}

QSize TTopBarLayout::minimumSize() const {
    const QMargins m = contentsMargins();
    int height = 0;
    for (int i = 0; i < count(); ++i)
        height = std::max(height, HintOf(itemAt(i)).height());
    const int width = PickerLeftLimit() + HintOf(picker_).width() + kArrowGap +
                      HintOf(right_).width() + m.right();
    return QSize(width, height + m.top() + m.bottom());
}

void TTopBarLayout::setGeometry(const QRect& rect) {
    QLayout::setGeometry(rect);
    const QRect bar = rect.marginsRemoved(contentsMargins());
    int x = bar.left();
    for (QLayoutItem* item : buttons_) {
        const QSize size = HintOf(item);
        item->setGeometry(CentredVertically(bar, x, size));
        x += size.width();
    }
    if (picker_ == nullptr)
        return;
    const QSize picker = HintOf(picker_);
    // The picker is centred on the full rectangle, margins included. In a bar 800 wide a picker
    // 200 wide starts at 300, or at 320 if that is the minimum. Both arrows are then placed from
    // this edge.
    const int pickerLeft =
        rect.left() + std::max((rect.width() - picker.width()) / 2, pickerMinLeft_);
    picker_->setGeometry(CentredVertically(bar, pickerLeft, picker));
    const QSize left = HintOf(left_);
    left_->setGeometry(CentredVertically(bar, pickerLeft - kArrowGap - left.width(), left));
    right_->setGeometry(
        CentredVertically(bar, pickerLeft + picker.width() + kArrowGap, HintOf(right_)));
}

} // namespace pellory
