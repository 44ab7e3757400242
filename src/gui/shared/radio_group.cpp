/*
 * Builds a column of radio buttons whose ids in the button group are their positions in the item
 * list, so that an index can be used as an id throughout.
 */
#include "gui/shared/radio_group.h"

#include <QRadioButton>
#include <QVBoxLayout>

namespace gui {

TRadioGroup::TRadioGroup(const QString& caption, const QStringList& items, QWidget* parent)
    : QGroupBox(caption, parent) {
    auto* layout = new QVBoxLayout(this);
    for (int i = 0; i < items.size(); ++i) {
        auto* button = new QRadioButton(items[i], this);
        button->setObjectName(QStringLiteral("item%1").arg(i));
        group_.addButton(button, i);
        // A button as wide as its text: a click beside the text does not choose it.
        layout->addWidget(button, 0, Qt::AlignLeft);
    }
    // idClicked comes from a user's click and not from setChecked, so SetItemIndex changes the
    // choice without sending ItemIndexChanged.
    connect(&group_, &QButtonGroup::idClicked, this, &TRadioGroup::ItemIndexChanged);
}

int TRadioGroup::ItemIndex() const {
    // -1 while no button is checked.
    return group_.checkedId();
}

void TRadioGroup::SetItemIndex(int index) {
    // An index without a button leaves the choice as it was.
    if (QAbstractButton* button = group_.button(index))
        button->setChecked(true);
}

QRadioButton* TRadioGroup::Button(int index) const {
    return qobject_cast<QRadioButton*>(group_.button(index));
}

int TRadioGroup::Count() const {
    return static_cast<int>(group_.buttons().size());
}

} // namespace gui
