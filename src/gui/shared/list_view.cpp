/*
 * Copies between a QTreeWidget and core::TListViewData, the form in which lists are saved and
 * loaded. Two things travel on the widget itself: the "checkboxes" property, and each filled
 * item's number of sub-items, kept under Qt::UserRole in column 0.
 */
#include "gui/shared/list_view.h"

#include <QTreeWidget>

namespace gui {

void SetListCheckboxes(QTreeWidget* list, bool on) {
    list->setProperty("checkboxes", on);
    for (int i = 0; i < list->topLevelItemCount(); ++i) {
        QTreeWidgetItem* item = list->topLevelItem(i);
        if (on) {
            item->setFlags(item->flags() | Qt::ItemIsUserCheckable);
            // An item that already has a check state keeps it, so switching the boxes on twice
            // clears no ticks.
            if (item->data(0, Qt::CheckStateRole).isNull())
                item->setCheckState(0, Qt::Unchecked);
        } else {
            // An empty value removes the box along with its tick; Qt::Unchecked would still draw
            // one.
            item->setData(0, Qt::CheckStateRole, QVariant());
        }
    }
}

bool ListCheckboxes(const QTreeWidget* list) {
    return list->property("checkboxes").toBool();
}

core::TListViewData ListViewData(const QTreeWidget* list) {
    core::TListViewData data;
    data.Checkboxes = ListCheckboxes(list);
    for (int i = 0; i < list->topLevelItemCount(); ++i) {
        const QTreeWidgetItem* item = list->topLevelItem(i);
        core::TListItem entry;
        // An item without a box reads as unchecked.
        entry.Checked = item->checkState(0) == Qt::Checked;
        entry.Caption = item->text(0).toStdString();
        // An entry filled with the sub-items "a" and "" has stored 2 and gives both back. Text put
        // later into a column beyond the stored number is not read unless that number is raised
        // too; items without one use their column count.
        const int subItems = item->data(0, Qt::UserRole).isValid()
                                 ? item->data(0, Qt::UserRole).toInt()
                                 : item->columnCount() - 1;
        for (int c = 1; c <= subItems; ++c)
            entry.SubItems.push_back(item->text(c).toStdString());
        data.Items.push_back(std::move(entry));
    }
    return data;
}

void FillListView(QTreeWidget* list, const core::TListViewData& data) {
    // Deletes the old items, so pointers to them are invalid from here on.
    list->clear();
    QList<QTreeWidgetItem*> items;
    for (const auto& entry : data.Items) {
        auto* item = new QTreeWidgetItem;
        item->setText(0, QString::fromStdString(entry.Caption));
        // Column 0 holds the caption, so sub-item 0 goes to column 1.
        for (std::size_t k = 0; k < entry.SubItems.size(); ++k)
            item->setText(static_cast<int>(k) + 1, QString::fromStdString(entry.SubItems[k]));
        // Remember how many sub-items the entry has, so that trailing empty ones survive a save.
        item->setData(0, Qt::UserRole, static_cast<int>(entry.SubItems.size()));
        if (data.Checkboxes) {
            item->setFlags(item->flags() | Qt::ItemIsUserCheckable);
            item->setCheckState(0, entry.Checked ? Qt::Checked : Qt::Unchecked);
        }
        items << item;
    }
    // The list takes ownership of the items, and adding them together spares it an insertion for
    // each.
    list->addTopLevelItems(items);
    list->setProperty("checkboxes", data.Checkboxes);
}

void SaveListViewToFile(const QTreeWidget* list, const QString& fileName) {
    core::SaveListViewToFile(ListViewData(list), fileName.toStdString());
}

void LoadListViewFromFile(QTreeWidget* list, const QString& fileName) {
    core::TListViewData data;
    core::LoadListViewFromFile(data, fileName.toStdString());
    FillListView(list, data);
}

} // namespace gui
