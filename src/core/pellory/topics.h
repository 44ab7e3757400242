#pragma once

#include "core/pellory/dir.h"
#include "core/pellory/text_lines.h"

#include <string>
#include <string_view>
#include <vector>

namespace pellory {

// The topic without the characters " * . / : < > ? [ ] \ and | (and NUL, which no path can
// hold), for file names.
std::string CleanTopicName(std::string_view topic);

// The most bytes one name in a folder can take on the file systems the data lives on.
inline constexpr std::size_t kFileNameLimit = 255;

std::vector<std::string> JournalDefaultTopics();  // the lists notebook's 87 topics
std::vector<std::string> DecisionDefaultTopics(); // the decisions notebook's 9 topics

// A notebook of topics, each with text fields kept in files named after the topic.
class TTopicNotebook {
public:
    TTopicNotebook(std::string listFile, std::string folder, std::vector<std::string> fields,
                   std::vector<std::string> defaults, std::string titleSuffix);
    // The lists notebook ("todo") and the decisions notebook ("plus" .. "Other").
    static TTopicNotebook Journal(const TDir& dir);
    static TTopicNotebook Decision(const TDir& dir);

    std::vector<std::string> Topics;
    std::string CurrentTopic;
    std::vector<std::string> FieldText; // one per field, lines joined by '\n'
    // Why the topic list or a field of the open topic could not be read ("" when all were).
    // What failed to read is shown empty and not written until the user puts text in its place.
    std::string ListError;
    std::string FieldError;

    const std::vector<std::string>& Fields() const { return fields_; }
    const std::string& ListFile() const { return listFile_; }
    std::string TopicFile(const std::string& topic, const std::string& field) const;
    std::string Title(const std::string& topic) const { return topic + titleSuffix_; }
    // How many bytes (UTF-8) of a file name the cleaned topic may take: what the longest
    // "_field.txt" leaves of kFileNameLimit.
    std::size_t TopicNameLimit() const;
    // Why the topic's files cannot be made (its name too long for a file name); "" when they can.
    std::string TopicNameProblem(const std::string& topic) const;
    // The selected entry, or the first when none is selected ("" for an empty list).
    std::string ChosenTopic(int selected) const;

    // Throws core::FileError when the file exists but cannot be read; the built-in topics stay
    // then, and the list file is not written in this run: the built-in list must not take the
    // place of one the user could not see.
    void LoadTopicList();
    // Writes the list when its file exists or the list is no longer the built-in one, so that
    // added, removed and moved topics outlive the run without a file being made for nothing.
    // A list that is as last read or written is left alone.
    void SaveTopicList();
    // The list as its file would hold it.
    std::string ListFileText() const { return savedList_.FileText(Topics); }
    bool TopicListUnreadable() const { return listUnreadable_; }
    // Writes every field to the topic's files; a file that already holds the field's text as
    // last read or written for the open topic is left alone.
    void SaveTopic(const std::string& topic);
    // Saves the open topic first, then loads the topic's fields. When the open topic cannot be
    // written, or the topic's name is too long for its files (TopicNameProblem), nothing changes
    // and the error is thrown: the open topic keeps its text. A field that cannot be read is
    // opened empty (see FieldError).
    void OpenTopic(const std::string& topic);
    // Removes the entry `selected` and the topic's files, then opens the first topic. Returns
    // the index of the topic opened (-1 when the list is empty). When the first topic cannot be
    // opened, none is open and its error is thrown.
    int DeleteTopic(const std::string& topic, int selected);
    void SwapTopics(int a, int b);
    // The listed topic whose files `text` would share (the same name letter case aside, or a
    // name that cleans to the same file name); "" when none.
    std::string TopicSharingFiles(const std::string& text) const;
    // Appends the text unless it is blank, shares the files of a listed topic or is too long for
    // a file name.
    bool AddTopic(const std::string& text);
    // At close: the open topic and the list.
    void Close();

private:
    std::string listFile_;
    std::string folder_;
    std::vector<std::string> fields_;
    std::vector<std::string> defaults_;
    std::string titleSuffix_;
    std::vector<TShownFile> saved_; // the open topic's files
    bool listUnreadable_ = false;
    TSavedLines savedList_; // the list file as last read or written
};

} // namespace pellory
