#pragma once

#include "core/shared/clock.h"
#include "core/shared/locale.h"
#include "core/vemora/dir.h"
#include "core/vemora/trackers/todo/todo_items.h"

#include <string>
#include <vector>

namespace vemora {

// The to-do lists: the categories, the three names bound to the selected date, and the one list
// shown for editing, with the rules for saving it and for the report of all lists.
//
// Rows are the indexes of the shown items, 0 first; kTitleRow stands for the editor's title row
// (no item current). Every operation that says it saves calls SaveCurrentList once its change is
// made; a save that fails throws core::FileError with the change kept in memory.
class TToDoLists {
public:
    static constexpr int kTitleRow = -1;

    TToDoLists(const TDir& dir, const core::Clock& clock, const core::Locale& locale);

    // The heading of the report, set by the main window to the selected day.
    std::string ReportTitle;

    // Fills the categories from their comma text (the setting) and selects entry 0.
    void InitLists(const std::string& categoriesText);
    // The categories as comma text, for the setting.
    std::string CategoriesText() const;
    const std::vector<std::string>& Categories() const { return categories_; }
    // The selected entry; kTitleRow when none is.
    int Selected() const { return selected_; }
    void Select(int index);
    // The name of the selected entry; entry 0 when none is selected; empty when there is none.
    std::string CurrentCategory() const;
    std::string CategoryFileName(const std::string& name) const;
    const TToDoKeys& Keys() const { return keys_; }

    // The date's keys, entry 0 selected and its list loaded.
    void ShowDate(core::TDateTime date);
    // Shows the list of CurrentCategory: the file's items, or one empty open item when there is
    // no file. Nothing is written. Throws core::FileError when the file cannot be read or the
    // name cannot be a file; the list then shows nothing and takes no change, and that file is
    // not written until a load of it succeeds.
    void LoadCurrentList();
    // Writes the list shown to its own file when it holds an item and differs from what the
    // file holds, then rebuilds the report.
    void SaveCurrentList();
    // Build/todo.html from the files of every category, in list order, with the check pictures
    // beside it.
    void BuildReport();
    std::string ReportFileName() const;

    const std::vector<TToDoItem>& Items() const { return items_; }
    // False while the list shown could not be read.
    bool Editable() const { return !readFailed_; }
    // The file of the list shown; empty before the first load.
    const std::string& ShownFile() const { return shownFile_; }

    // Each returns the row that becomes current.
    // An empty open item at `row` (at the top for the title row); saves.
    int AddItem(int row);
    // An empty open item at the end; not saved.
    int AppendItem();
    // Toggles the flag of `row` (row 0 for the title row); not saved. kTitleRow when there is
    // no such item.
    int ToggleItem(int row);
    // Removes the item at `row`; an emptied list gets one empty open item; saves.
    int DeleteItem(int row);
    // Exchanges the item with the one above; saves only when it moved.
    int MoveItemUp(int row);
    // Exchanges the item with the one below; saves only when it moved.
    int MoveItemDown(int row);
    // Puts the time ("hh:mm ampm") and a blank in front of the item's text; not saved.
    void StampTime(int row);
    // The text typed for `row`; false, and nothing changed, for text that holds a line break.
    bool SetItemText(int row, const std::string& text);

    // Moves the item at `row` (row 0 for the title row) to the end of the file of category
    // `category`, then deletes it from the list shown as DeleteItem does. A drop on the list
    // shown (its own file) changes nothing. Returns the row that becomes current, or kTitleRow
    // when nothing moved. Throws core::FileError when the line cannot be added; the item then
    // stays where it was.
    int MoveItemToCategory(int row, int category);
    // Adds `line` and CR LF at the end of the file of category `name`.
    void AppendItemToCategory(const std::string& name, const std::string& line);

    enum class TAddResult { Added, Empty, Present, TooLong };
    // Appends the cleaned name unless it is empty, too long for a file name, or present without
    // regard to letter case.
    TAddResult AddCategory(const std::string& typed);
    enum class TDeleteResult { Removed, Reserved, NoneSelected };
    // Removes the selected entry, unless it is "Today" (the list of the selected date). The
    // category's file stays.
    TDeleteResult DeleteSelectedCategory();

private:
    bool IsItem(int row) const { return row >= 0 && row < static_cast<int>(items_.size()); }

    const TDir& dir_;
    const core::Clock& clock_;
    const core::Locale& locale_;
    std::vector<std::string> categories_;
    int selected_ = kTitleRow;
    TToDoKeys keys_;
    std::vector<TToDoItem> items_;
    std::string shownFile_;
    // What the shown file holds (for a missing file, the empty item shown in its place).
    std::vector<TToDoItem> savedItems_;
    core::TTextEncoding encoding_ = core::TTextEncoding::Utf8;
    bool readFailed_ = false;
};

} // namespace vemora
