/*
 * Keeps the to-do categories and the one list being edited, and writes that list and an HTML
 * report of all categories. InitLists fills the categories, then ShowDate sets the day keys and
 * loads the first list; Select alone changes only the index, so LoadCurrentList has to follow it.
 * Edits change the items in memory, and SaveCurrentList compares them with the copy last read or
 * written to decide whether the file needs writing. The report is built from the files, so unsaved
 * edits do not appear in it. Loading drops unsaved edits, so a caller that wants them kept saves
 * first.
 */
#include "core/vemora/trackers/todo/todo_lists.h"

#include "core/shared/comma_text.h"
#include "core/shared/file_io.h"
#include "core/shared/format.h"
#include "core/vemora/trackers/todo/todo_report.h"

#include <algorithm>
#include <utility>

namespace vemora {

namespace {

// These names have to match the image sources that the report's item rows use.
constexpr const char* kCheckPictures[] = {"checkoff.jpg", "checkon.jpg"};

// A shipped picture the report shows from beside itself, copied there when a home of its own
// has none.
void PutBeside(const TDir& dir, const std::string& picture) {
    const std::string target = dir.BuildDir + picture;
    const std::string shipped = dir.ShippedFile("Build/" + picture);
    // A picture already in place is kept, and nothing is copied when the build folder is the
    // shipped one.
    if (shipped == target || core::FileExists(target))
        return;
    std::string bytes;
    if (core::ReadWholeFile(shipped, bytes))
        core::SaveFileDurably(target, bytes);
}

} // namespace

// The three arguments are held by reference and must outlive this object.
TToDoLists::TToDoLists(const TDir& dir, const core::Clock& clock, const core::Locale& locale)
    : dir_(dir), clock_(clock), locale_(locale) {}

void TToDoLists::InitLists(const std::string& categoriesText) {
    categories_ = core::ReadCommaText(categoriesText);
    selected_ = categories_.empty() ? kTitleRow : 0;
}

std::string TToDoLists::CategoriesText() const {
    return core::WriteCommaText(categories_);
}

void TToDoLists::Select(int index) {
    selected_ = index >= 0 && index < static_cast<int>(categories_.size()) ? index : kTitleRow;
}

std::string TToDoLists::CurrentCategory() const {
    if (categories_.empty())
        return {};
    return categories_[selected_ >= 0 ? selected_ : 0];
}

std::string TToDoLists::CategoryFileName(const std::string& name) const {
    return vemora::CategoryFileName(dir_.ToDoDir, keys_, name);
}

void TToDoLists::ShowDate(core::TDateTime date) {
    // The keys come first, because the file name of a dated category is made from them during the
    // load.
    keys_ = ToDoKeys(date);
    Select(0);
    LoadCurrentList();
}

void TToDoLists::LoadCurrentList() {
    items_.clear();
    savedItems_.clear();
    // The failed state is set before anything can throw and cleared only after the read succeeds.
    // A refused name leaves shownFile_ empty; an unreadable file leaves its name there, but
    // readFailed_ blocks edits and saves.
    readFailed_ = true;
    shownFile_.clear();
    shownFile_ = CategoryFileName(CurrentCategory());
    const TToDoFile file = ReadToDoFile(shownFile_);
    readFailed_ = false;
    encoding_ = file.Encoding;
    // The placeholder for a missing file also goes into savedItems_, so merely looking at a day
    // does not create a file for it.
    items_ = file.Exists ? file.Items : std::vector<TToDoItem>{TToDoItem{}};
    savedItems_ = items_;
}

void TToDoLists::SaveCurrentList() {
    if (!readFailed_ && !shownFile_.empty() && !items_.empty() && items_ != savedItems_) {
        encoding_ = WriteToDoFile(shownFile_, items_, encoding_);
        // Reached only when the write succeeded; after a failure the lists still differ and the
        // next save tries again.
        savedItems_ = items_;
    }
    // Rebuilt even when the shown list is unchanged, since a line may have been added to another
    // category's file.
    BuildReport();
}

std::string TToDoLists::ReportFileName() const {
    return dir_.BuildDir + "todo.html";
}

void TToDoLists::BuildReport() {
    std::vector<TToDoReportBlock> blocks;
    for (const std::string& name : categories_) {
        // A name that cannot be a file has no list, and a list that cannot be read says so
        // when it is shown; the report leaves both out rather than fail for all the others.
        if (!IsSafeCategoryName(name))
            continue;
        try {
            TToDoFile file = ReadToDoFile(CategoryFileName(name));
            if (file.Exists)
                blocks.push_back({name, std::move(file.Items)});
        } catch (const core::FileError&) {
        }
    }
    const std::string created = core::FormatDateTime("ddddd", clock_.Now(), locale_);
    core::SaveFileDurably(ReportFileName(), ToDoReportText(ReportTitle, blocks, created));
    for (const char* picture : kCheckPictures)
        PutBeside(dir_, picture);
}

int TToDoLists::AddItem(int row) {
    if (readFailed_)
        return row;
    // The title row, -1, becomes 0, and a row beyond the end becomes an append: with three items,
    // row 7 gives 3.
    row = std::clamp(row, 0, static_cast<int>(items_.size()));
    items_.insert(items_.begin() + row, TToDoItem{});
    SaveCurrentList();
    return row;
}

int TToDoLists::AppendItem() {
    if (readFailed_)
        return kTitleRow;
    items_.push_back(TToDoItem{});
    return static_cast<int>(items_.size()) - 1;
}

int TToDoLists::ToggleItem(int row) {
    if (row == kTitleRow)
        row = 0;
    if (readFailed_ || !IsItem(row))
        return kTitleRow;
    items_[row].Flag = ToggledFlag(items_[row].Flag);
    return row;
}

int TToDoLists::DeleteItem(int row) {
    if (readFailed_)
        return row;
    if (IsItem(row)) {
        items_.erase(items_.begin() + row);
        // The next item moves into the freed row; after the last one goes, the row above is taken.
        // Deleting row 2 of three items gives min(2, 1) = 1.
        row = std::min(row, static_cast<int>(items_.size()) - 1);
    }
    // Without an item, SaveCurrentList would skip the write and the deleted item would remain in
    // the file.
    if (items_.empty()) {
        items_.push_back(TToDoItem{});
        row = 0;
    }
    SaveCurrentList();
    return row;
}

int TToDoLists::MoveItemUp(int row) {
    if (readFailed_ || !IsItem(row) || row < 1)
        return row;
    std::swap(items_[row], items_[row - 1]);
    SaveCurrentList();
    return row - 1;
}

int TToDoLists::MoveItemDown(int row) {
    if (readFailed_ || !IsItem(row) || !IsItem(row + 1))
        return row;
    std::swap(items_[row], items_[row + 1]);
    SaveCurrentList();
    return row + 1;
}

void TToDoLists::StampTime(int row) {
    if (readFailed_ || !IsItem(row))
        return;
    items_[row].Text =
        core::FormatDateTime("hh:mm ampm", clock_.Now(), locale_) + " " + items_[row].Text;
}

bool TToDoLists::SetItemText(int row, const std::string& text) {
    // A line break would come back from the file as a second item.
    if (readFailed_ || !IsItem(row) || !FitsOneLine(text))
        return false;
    items_[row].Text = text;
    return true;
}

// Paths are compared, not names, because a category called "TodayY2024M3D5" shares its file with
// "Today" on that date.
int TToDoLists::MoveItemToCategory(int row, int category) {
    if (row == kTitleRow)
        row = 0;
    if (readFailed_ || !IsItem(row) || category < 0 ||
        category >= static_cast<int>(categories_.size()))
        return kTitleRow;
    // The list shown is saved whole after the move, so a line added to its own file would be
    // written over at once.
    if (CategoryFileName(categories_[category]) == shownFile_)
        return kTitleRow;
    // The line is added before the item is deleted, so a failure between the two steps leaves the
    // item in both files and not in neither.
    AppendItemToCategory(categories_[category], MovedToDoLine(items_[row]));
    return DeleteItem(row);
}

void TToDoLists::AppendItemToCategory(const std::string& name, const std::string& line) {
    AppendToDoLine(CategoryFileName(name), line);
}

TToDoLists::TAddResult TToDoLists::AddCategory(const std::string& typed) {
    const std::string name = CleanCategoryName(typed);
    if (name.empty())
        return TAddResult::Empty;
    if (name.size() > kMaxCategoryNameLength)
        return TAddResult::TooLong;
    // Names differing only in case would share one file on a file system that ignores case, as
    // Windows does by default.
    for (const std::string& present : categories_) {
        if (SameCategoryName(present, name))
            return TAddResult::Present;
    }
    categories_.push_back(name);
    return TAddResult::Added;
}

TToDoLists::TDeleteResult TToDoLists::DeleteSelectedCategory() {
    if (selected_ < 0 || selected_ >= static_cast<int>(categories_.size()))
        return TDeleteResult::NoneSelected;
    // Only "Today" is protected; "Yesterday" and "Tomorrow" can be removed like any other entry.
    if (categories_[selected_] == kTodayCategory)
        return TDeleteResult::Reserved;
    categories_.erase(categories_.begin() + selected_);
    return TDeleteResult::Removed;
}

} // namespace vemora
