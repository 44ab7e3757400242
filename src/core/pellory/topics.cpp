/*
 * Keeps a list of topics and, for the open one, a text per field, each stored in a file named
 * after topic and field. Opening a topic first writes the previous one, then replaces FieldText,
 * saved_ and CurrentTopic together; the three must agree, because saving matches them by index and
 * name. Deleting clears that state before the first remaining topic is opened. The list has its
 * own file, and a failed load of it blocks writing until a load succeeds.
 */
#include "core/pellory/topics.h"

#include "core/pellory/text_lines.h"
#include "core/shared/file_io.h"
#include "core/shared/text_lines.h"

#include <algorithm>
#include <cctype>
#include <stdexcept>
#include <unistd.h>

namespace pellory {

namespace {

bool SameIgnoringCase(std::string_view a, std::string_view b) {
    return a.size() == b.size() && std::equal(a.begin(), a.end(), b.begin(), [](char x, char y) {
               // The casts matter: tolower is undefined for a negative char, which bytes above 127
               // can be.
               return std::tolower(static_cast<unsigned char>(x)) ==
                      std::tolower(static_cast<unsigned char>(y));
           });
}

} // namespace

std::string CleanTopicName(std::string_view topic) {
    // The length is given because the last character is a NUL, where a view built from the bare
    // literal would end. Dropping "/" keeps a name from reaching into another folder. Different
    // topics can end up alike: "A/B" and "A:B" both become "AB", which TopicSharingFiles looks
    // for.
    static constexpr std::string_view kRemoved("\"*./:<>?[]\\|\0", 13);
    std::string clean;
    clean.reserve(topic.size());
    for (char c : topic)
        if (kRemoved.find(c) == std::string_view::npos)
            clean += c;
    return clean;
}

// These texts are also what SaveTopicList compares against to see whether the list was changed.
// The escapes are the UTF-8 bytes of a curly apostrophe; a hex escape takes in every hex digit
// that follows, so a letter A to F right behind one would need a split literal.
std::vector<std::string> JournalDefaultTopics() {
    return {"Best Childhood Memories",
            "Best Places In My City",
            "Books I Want To Read",
            "Bucket List",
            "Celebrities I Hate",
            "Celebrities I Like",
            "Classes I Want To Take",
            "Concerts I Want To See",
            "Diseases I Fear Most",
            "Donations I Made",
            "Dream Dates",
            "Excuses I Make Too Often",
            "Favourite Music",
            "Financial Risks",
            "Foods I Love",
            "Foods I Want To Try",
            "Hardest Challenges",
            "Hobbies I Would Like To Try",
            "I Want To Accomplish In 5 Years",
            "I Want To Accomplish This Year",
            "Jobs I Would Like To Try",
            "Laws I Have Broken",
            "Memories I Want To Make",
            "Misjudgements I Have Made",
            "Most Embarrassing Moments",
            "Movies I Want To See",
            "My Bad Decisions",
            "My Good Decisions",
            "My Life Highlights.",
            "My Phobias",
            "My Top Secrets",
            "My Top Skills",
            "My Turn Offs",
            "My Turn Ons",
            "People I Love",
            "People I Want To Forgive",
            "People I Want To Forgive Me",
            "People I Want To Meet",
            "People I Want To Meet In Heaven",
            "People I Want To Pray For",
            "People I Wronged",
            "People That Did Me Wrong",
            "Places I Love",
            "Places I Want To Drive To",
            "Places I Want To Visit",
            "Places I Want To Walk To",
            "Possessions I Should Get Rid Off",
            "Principles I Live By",
            "Reasons I\xE2\x80\x99M Depressed",
            "Sacrifices I Have Made",
            "Sports I Would Like To Try",
            "Tasks I Put Off",
            "Things I Can Offer In A Relationship",
            "Things I Hate Sharing",
            "Things I Love About My Body",
            "Things I Need To Finish",
            "Things I Need To Fix",
            "Things I Should Carry In My Purse",
            "Things I Want For Birthday",
            "Things I Want In A Partner",
            "Things I Want My Children To Know",
            "Things I Want To Do Again",
            "Things I Want To Do Before I Die",
            "Things I Want To Say To My Husband",
            "Things I Won",
            "Things I Would Change About My Body",
            "Things I Would Do If I Died",
            "Things I\xE2\x80\x99Ll Never Do Again",
            "Things That Don\xE2\x80\x99T Scare Me Any More",
            "Things That Make Me Angry",
            "Things That Make Me Jealous",
            "Things That Make Me Laugh",
            "Things That Make Me Sad",
            "Things That Make Me Tired",
            "Things That Relax Me",
            "Things That Scare Me",
            "This I Would Do If I Had Time",
            "Tricks I Want  To Learn",
            "Ways I Can Be Healthier",
            "Ways I Can Change The World",
            "Ways I Can Improve My Life",
            "Ways I Can Improve My Memory",
            "Ways I Can Make Money",
            "Ways I Can Save Money",
            "Ways I Shine",
            "Ways To Boost My Creativity",
            "Ways To Improve My Business"};
}

std::vector<std::string> DecisionDefaultTopics() {
    return {"Ask for a raise",     "Buy a New car", "Buy a New House",
            "Switch Schools",      "Switch Job",    "Take a vacation",
            "Move to a new place", "Get married",   "Home School kids"};
}

// Members are initialised in the order the class declares them, not the order here. Topics and
// FieldText must come before defaults_ and fields_, which move from the parameters they read, and
// saved_ must come after fields_, whose size it takes.
TTopicNotebook::TTopicNotebook(std::string listFile, std::string folder,
                               std::vector<std::string> fields, std::vector<std::string> defaults,
                               std::string titleSuffix)
    : Topics(defaults), FieldText(fields.size()), listFile_(std::move(listFile)),
      folder_(std::move(folder)), fields_(std::move(fields)), defaults_(std::move(defaults)),
      titleSuffix_(std::move(titleSuffix)), saved_(fields_.size()) {}

TTopicNotebook TTopicNotebook::Journal(const TDir& dir) {
    return TTopicNotebook(dir.ConfigDir + "Journal_Topics.txt", dir.JournalDir, {"todo"},
                          JournalDefaultTopics(), "");
}

// The order of the field names fixes the index of each text in FieldText and saved_. The names are
// part of the file names too, so renaming one leaves its existing files unread.
TTopicNotebook TTopicNotebook::Decision(const TDir& dir) {
    return TTopicNotebook(dir.ConfigDir + "Decision_Topics.txt", dir.DecisionDir,
                          {"plus", "minus", "made", "Done", "NextStep", "Links", "Other"},
                          DecisionDefaultTopics(), "?");
}

// The folder is joined as it stands and so must end with a separator. In the journal, "My Life
// Highlights." gives "My Life Highlights_todo.txt", without the dot.
std::string TTopicNotebook::TopicFile(const std::string& topic, const std::string& field) const {
    return folder_ + CleanTopicName(topic) + "_" + field + ".txt";
}

std::size_t TTopicNotebook::TopicNameLimit() const {
    // What the field adds to the name: "_" + field + ".txt".
    std::size_t ending = 0;
    // The longest ending decides, so that a name fits for every field: "_NextStep.txt" takes 13
    // bytes in the decision notebook, "_todo.txt" 9 in the journal.
    for (const std::string& field : fields_)
        ending = std::max(ending, TopicFile("", field).size() - folder_.size());
    // The sizes are unsigned, so a plain subtraction would wrap to a huge limit if the ending were
    // the longer.
    return kFileNameLimit > ending ? kFileNameLimit - ending : 0;
}

std::string TTopicNotebook::TopicNameProblem(const std::string& topic) const {
    // Measured after cleaning, since characters that never reach the file name cost nothing.
    const std::size_t bytes = CleanTopicName(topic).size();
    const std::size_t limit = TopicNameLimit();
    if (bytes <= limit)
        return {};
    return "This topic name is too long for its files: a topic name can take at most " +
           std::to_string(limit) +
           " bytes (a plain letter, digit or blank takes one, other characters two to four), "
           "and this one takes " +
           std::to_string(bytes) + ". Please choose a shorter name.";
}

// An index outside the list, such as -1 for no selection, falls back to the first topic; an empty
// list gives an empty name.
std::string TTopicNotebook::ChosenTopic(int selected) const {
    if (selected >= 0 && selected < static_cast<int>(Topics.size()))
        return Topics[static_cast<std::size_t>(selected)];
    return Topics.empty() ? std::string() : Topics.front();
}

void TTopicNotebook::LoadTopicList() {
    ListError.clear();
    try {
        savedList_.Load(listFile_, Topics);
        listUnreadable_ = false;
    } catch (const core::FileError& error) {
        ListError = error.what();
        // Set before the error goes on to the caller, so that SaveTopicList cannot replace a list
        // file nobody could read.
        listUnreadable_ = true;
        throw;
    }
}

void TTopicNotebook::SaveTopicList() {
    if (listUnreadable_)
        return;
    // Untouched defaults are not written when there is no list file yet.
    if (core::FileExists(listFile_) || Topics != defaults_)
        savedList_.Save(listFile_, Topics);
}

void TTopicNotebook::SaveTopic(const std::string& topic) {
    // saved_ describes the files of the open topic only. For another topic the current texts are
    // written under its name through SaveTextFile, as UTF-8 and without a check for changes.
    const bool open = topic == CurrentTopic;
    for (std::size_t i = 0; i < fields_.size(); ++i) {
        const std::string file = TopicFile(topic, fields_[i]);
        if (open)
            saved_[i].Save(file, FieldText[i]);
        else
            SaveTextFile(file, FieldText[i]);
    }
}

// The length check comes first, so a refused name leaves the open topic as it was. Saving before
// reading also means that reopening the same topic reads back the text just written.
void TTopicNotebook::OpenTopic(const std::string& topic) {
    if (const std::string problem = TopicNameProblem(topic); !problem.empty())
        throw std::length_error(problem);
    if (!CurrentTopic.empty())
        SaveTopic(CurrentTopic);
    // Every field is read before any changes, so the notebook holds one topic or the other.
    std::vector<std::string> text(fields_.size());
    std::vector<TShownFile> saved(fields_.size());
    std::string errors;
    for (std::size_t i = 0; i < fields_.size(); ++i) {
        try {
            saved[i].Load(TopicFile(topic, fields_[i]), text[i]);
        } catch (const core::FileError& error) {
            // One unreadable field does not stop the topic from opening; the messages are gathered
            // in FieldError, one after another, separated by line breaks.
            errors += (errors.empty() ? "" : "\n") + std::string(error.what());
        }
    }
    FieldText = std::move(text);
    saved_ = std::move(saved);
    FieldError = std::move(errors);
    CurrentTopic = topic;
}

// The list entry goes by `selected` and the files by `topic`, so the caller must pass a matching
// pair. Returns the index of the topic now open, or -1 when none is left.
int TTopicNotebook::DeleteTopic(const std::string& topic, int selected) {
    // The topic open until now keeps its text, unless it is the one going (or none is open).
    if (!CurrentTopic.empty() && CurrentTopic != topic)
        SaveTopic(CurrentTopic);
    if (selected >= 0 && selected < static_cast<int>(Topics.size()))
        Topics.erase(Topics.begin() + selected);
    for (const std::string& field : fields_)
        ::unlink(TopicFile(topic, field).c_str());
    // Must happen before OpenTopic, which saves a non-empty CurrentTopic and would create the
    // deleted files again.
    CurrentTopic.clear();
    FieldError.clear();
    std::fill(FieldText.begin(), FieldText.end(), std::string());
    for (TShownFile& saved : saved_)
        saved.Forget();
    if (Topics.empty())
        return -1;
    OpenTopic(Topics.front());
    return 0;
}

// With three topics, (2, 3) changes nothing, while (-1, 2) swaps the first and the last, as
// negative indexes count as 0.
void TTopicNotebook::SwapTopics(int a, int b) {
    const int count = static_cast<int>(Topics.size());
    if (a >= count || b >= count)
        return;
    std::swap(Topics[static_cast<std::size_t>(std::max(a, 0))],
              Topics[static_cast<std::size_t>(std::max(b, 0))]);
}

// Returns the listed topic whose files `text` would use, or an empty string. "dream dates?" finds
// "Dream Dates", because the question mark is removed and case is ignored.
std::string TTopicNotebook::TopicSharingFiles(const std::string& text) const {
    const std::string file = CleanTopicName(text);
    for (const std::string& topic : Topics)
        if (SameIgnoringCase(topic, text) || SameIgnoringCase(CleanTopicName(topic), file))
            return topic;
    return {};
}

// False stands for a blank, clashing or overlong name; TopicSharingFiles and TopicNameProblem tell
// which. The name is kept as typed, outer blanks included, and no file is made or topic opened
// here.
bool TTopicNotebook::AddTopic(const std::string& text) {
    if (TrimText(text).empty())
        return false;
    if (!TopicSharingFiles(text).empty() || !TopicNameProblem(text).empty())
        return false;
    Topics.push_back(text);
    return true;
}

// CurrentTopic stays set, so the notebook can still be used afterwards.
void TTopicNotebook::Close() {
    if (!CurrentTopic.empty())
        SaveTopic(CurrentTopic);
    SaveTopicList();
}

} // namespace pellory
