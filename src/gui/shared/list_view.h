#pragma once

#include "core/shared/list_file.h"

#include <QString>

class QTreeWidget;

namespace gui {

// A list view with check boxes is a QTreeWidget whose "checkboxes" property is true; each item's
// caption is column 0 and its sub-items the further columns.
void SetListCheckboxes(QTreeWidget* list, bool on);
bool ListCheckboxes(const QTreeWidget* list);

core::TListViewData ListViewData(const QTreeWidget* list);
void FillListView(QTreeWidget* list, const core::TListViewData& data);

void SaveListViewToFile(const QTreeWidget* list, const QString& fileName);
// Throws core::FileError for a missing or unreadable file, before the list is touched.
void LoadListViewFromFile(QTreeWidget* list, const QString& fileName);

} // namespace gui
