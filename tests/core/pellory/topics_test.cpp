/*
 * Drives topic notebooks against real files in a temporary folder. A notebook holds an ordered
 * list of topics and the text of the open topic's fields, and each field has its own file, named
 * after the cleaned topic name and the field. Opening a topic first writes the fields of the one
 * open before, then loads the new ones, so most tests switch topics and then look at the disk. The
 * list of topics has a file of its own, read and written by separate calls. Failures are provoked
 * by putting a folder where a file belongs.
 */
#include "core/pellory/topics.h"
#include "core/shared/file_io.h"

#include "support/test_files.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <sstream>
#include <unistd.h>

namespace pellory {
namespace {

namespace fs = std::filesystem;

// Every test gets its own fixture object, so files made by one notebook test are not in the folder
// of the next.
class TopicFolder : public ::testing::Test {
protected:
    void SetUp() override { dir = std::make_unique<TDir>(root.string()); }

    static std::string Read(const std::string& path) { return testfiles::ReadBytes(path); }
    static void Write(const std::string& path, const std::string& content) {
        testfiles::WriteBytes(path, content);
    }
    // Finds the first exact match, case included, and gives -1 for a topic that is not listed.
    static int IndexOf(const TTopicNotebook& notebook, const std::string& topic) {
        const auto at = std::find(notebook.Topics.begin(), notebook.Topics.end(), topic);
        return at == notebook.Topics.end() ? -1 : static_cast<int>(at - notebook.Topics.begin());
    }

    // Must stay above root, which is initialised from it: members are built in the order they are
    // declared.
    testfiles::TempFolder folder{"pellory-topics"};
    fs::path root = folder.Path();
    std::unique_ptr<TDir> dir;
};

// The first name has the twelve characters between the letters a to m, so the thirteen letters
// must come back alone.
TEST(TopicNames, CleaningRemovesTheTwelveCharactersOnly) {
    EXPECT_EQ(CleanTopicName("a\"b*c.d/e:f<g>h?i[j]k\\l|m"), "abcdefghijklm");
    EXPECT_EQ(CleanTopicName("My Life Highlights."), "My Life Highlights");
    // With dots and slashes gone, a name that looks like a path becomes one plain file name part.
    EXPECT_EQ(CleanTopicName("../../etc/passwd"), "etcpasswd");
    // The three UTF-8 bytes of the curly apostrophe pass through untouched.
    EXPECT_EQ(CleanTopicName("Reasons I\xE2\x80\x99M Depressed"),
              "Reasons I\xE2\x80\x99M Depressed");
    // Spaces are kept as they are, the double one too; collapsing them would lead to a different
    // file.
    EXPECT_EQ(CleanTopicName("Tricks I Want  To Learn"), "Tricks I Want  To Learn");
}

// Other tests build on these sizes: 87 journal topics become 86 after a deletion and 88 after an
// addition, and index 8 is the last decision.
TEST(TopicNames, DefaultLists) {
    const auto journal = JournalDefaultTopics();
    ASSERT_EQ(journal.size(), 87u);
    EXPECT_EQ(journal.front(), "Best Childhood Memories");
    EXPECT_EQ(journal[3], "Bucket List");
    EXPECT_EQ(journal.back(), "Ways To Improve My Business");
    // The list keeps the final dot, which only the file name loses.
    EXPECT_NE(std::find(journal.begin(), journal.end(), "My Life Highlights."), journal.end());
    const auto decisions = DecisionDefaultTopics();
    ASSERT_EQ(decisions.size(), 9u);
    EXPECT_EQ(decisions[1], "Buy a New car");
    EXPECT_EQ(decisions.back(), "Home School kids");
}

TEST_F(TopicFolder, OpeningATopicSavesThePreviousOneAndLoadsItsFields) {
    TTopicNotebook decisions = TTopicNotebook::Decision(*dir);
    // The question mark belongs to the title alone; file names are made from the topic without it.
    EXPECT_EQ(decisions.Title("Buy a New car"), "Buy a New car?");
    EXPECT_EQ(decisions.TopicFile("Buy a New car", "plus"),
              dir->DecisionDir + "Buy a New car_plus.txt");
    decisions.OpenTopic("Buy a New car");
    EXPECT_EQ(decisions.CurrentTopic, "Buy a New car");
    // FieldText runs in the order of the field names: index 0 goes to the "plus" file and index 2
    // to "made".
    decisions.FieldText[0] = "cheaper to run";
    decisions.FieldText[2] = "yes";
    // No save is called here: moving to another topic is what writes the two filled fields.
    decisions.OpenTopic("Switch Job");
    // Fields left empty get no files.
    const char* fields[] = {"plus", "minus", "made", "Done", "NextStep", "Links", "Other"};
    for (const char* field : fields)
        EXPECT_EQ(core::FileExists(dir->DecisionDir + "Buy a New car_" + field + ".txt"),
                  field == std::string("plus") || field == std::string("made"))
            << field;
    EXPECT_EQ(Read(dir->DecisionDir + "Buy a New car_plus.txt"), "cheaper to run\r\n");
    // The new topic has no files, so the text of the previous one must be cleared rather than
    // carried over.
    EXPECT_EQ(decisions.FieldText[0], "");
    decisions.OpenTopic("Buy a New car");
    EXPECT_EQ(decisions.FieldText[0], "cheaper to run");
    EXPECT_EQ(decisions.FieldText[2], "yes");

    // "A.B" and "AB" share their files.
    TTopicNotebook journal = TTopicNotebook::Journal(*dir);
    journal.OpenTopic("A.B");
    journal.FieldText[0] = "shared";
    // Cleaning turns both names into AB_todo.txt. The text is found only because the old topic is
    // written before the new one is read.
    journal.OpenTopic("AB");
    EXPECT_EQ(journal.FieldText[0], "shared");
    EXPECT_EQ(journal.TopicFile("AB", "todo"), dir->JournalDir + "AB_todo.txt");
}

TEST_F(TopicFolder, DeletingTheOpenTopicRemovesItsFilesForGood) {
    TTopicNotebook journal = TTopicNotebook::Journal(*dir);
    journal.OpenTopic("Bucket List");
    journal.FieldText[0] = "see the sea";
    journal.OpenTopic("Books I Want To Read");
    // Leaving the topic wrote its file and coming back makes it the open one, so the deletion
    // meets both text in memory and a file on disk.
    journal.OpenTopic("Bucket List");
    ASSERT_TRUE(core::FileExists(dir->JournalDir + "Bucket List_todo.txt"));

    // The result is the index of the topic opened in place of the deleted one, here the first in
    // the list.
    const int opened = journal.DeleteTopic("Bucket List", IndexOf(journal, "Bucket List"));
    EXPECT_EQ(opened, 0);
    EXPECT_FALSE(core::FileExists(dir->JournalDir + "Bucket List_todo.txt"));
    EXPECT_EQ(IndexOf(journal, "Bucket List"), -1);
    EXPECT_EQ(journal.Topics.size(), 86u);
    EXPECT_EQ(journal.CurrentTopic, "Best Childhood Memories");
    // Neither opening the first topic nor closing writes the deleted topic again.
    journal.Close();
    EXPECT_FALSE(core::FileExists(dir->JournalDir + "Bucket List_todo.txt"));
    // This is the file name that an empty topic name would give.
    EXPECT_FALSE(core::FileExists(dir->JournalDir + "_todo.txt"));
}

TEST_F(TopicFolder, DeletingAnotherTopicKeepsTheOpenOnesText) {
    TTopicNotebook journal = TTopicNotebook::Journal(*dir);
    Write(dir->JournalDir + "Dream Dates_todo.txt", "paris\r\n");
    journal.OpenTopic("Foods I Love");
    journal.FieldText[0] = "pasta";
    // Deleting a topic that is not open still writes the open one: "pasta" reaches the disk
    // without a call to SaveTopic or Close.
    journal.DeleteTopic("Dream Dates", IndexOf(journal, "Dream Dates"));
    EXPECT_EQ(Read(dir->JournalDir + "Foods I Love_todo.txt"), "pasta\r\n");
    EXPECT_FALSE(core::FileExists(dir->JournalDir + "Dream Dates_todo.txt"));

    // Deleting with nothing open writes no files for an empty topic name.
    TTopicNotebook decisions = TTopicNotebook::Decision(*dir);
    decisions.DeleteTopic("Get married", IndexOf(decisions, "Get married"));
    EXPECT_FALSE(core::FileExists(dir->DecisionDir + "_plus.txt"));
    EXPECT_EQ(decisions.CurrentTopic, "Ask for a raise");
}

TEST_F(TopicFolder, SwappingAndAddingTopics) {
    TTopicNotebook decisions = TTopicNotebook::Decision(*dir);
    const auto before = decisions.Topics;
    // A swap with a neighbour outside the list changes nothing. With nine topics the indexes are 0
    // to 8, so both -1 and 9 fall outside.
    decisions.SwapTopics(0, -1); // up on the first topic
    decisions.SwapTopics(8, 9);  // down on the last topic
    EXPECT_EQ(decisions.Topics, before);
    decisions.SwapTopics(1, 2);
    EXPECT_EQ(decisions.Topics[1], "Buy a New House");
    EXPECT_EQ(decisions.Topics[2], "Buy a New car");

    TTopicNotebook journal = TTopicNotebook::Journal(*dir);
    // Refused because "Bucket List" is already listed and case does not count; a name of blanks is
    // refused too.
    EXPECT_FALSE(journal.AddTopic("bucket list"));
    EXPECT_FALSE(journal.AddTopic("   "));
    EXPECT_TRUE(journal.AddTopic("Topic Name"));
    EXPECT_EQ(journal.Topics.back(), "Topic Name");
    // 87 built-in topics and the one that was accepted.
    EXPECT_EQ(journal.Topics.size(), 88u);
}

TEST_F(TopicFolder, TopicListIsWrittenOnceItDiffersFromTheBuiltInOne) {
    TTopicNotebook journal = TTopicNotebook::Journal(*dir);
    journal.LoadTopicList();
    // The list still equals the built-in one, so saving it makes no file.
    journal.SaveTopicList();
    EXPECT_FALSE(core::FileExists(journal.ListFile()));

    journal.AddTopic("Gardens To Visit");
    journal.SaveTopicList();
    ASSERT_TRUE(core::FileExists(journal.ListFile()));
    EXPECT_EQ(journal.ListFile(), dir->ConfigDir + "Journal_Topics.txt");
    const std::string text = Read(journal.ListFile());
    // 49 is the length of the first two lines with their line breaks: 23 + 2 and 22 + 2. The 18
    // below is 16 + 2 for the added topic.
    EXPECT_EQ(text.substr(0, 49), "Best Childhood Memories\r\nBest Places In My City\r\n");
    EXPECT_EQ(text.substr(text.size() - 18), "Gardens To Visit\r\n");

    TTopicNotebook again = TTopicNotebook::Journal(*dir);
    again.LoadTopicList();
    EXPECT_EQ(again.Topics, journal.Topics);
    // Once the file exists it is kept up to date, also back to the built-in topics.
    again.Topics = JournalDefaultTopics();
    again.SaveTopicList();
    EXPECT_EQ(Read(again.ListFile()).find("Gardens"), std::string::npos);
}

TEST(TopicNames, ANulNeverReachesAFileName) {
    // The length is given because the string would otherwise end at the NUL: 6 letters, the NUL, 4
    // letters, a slash and two dots make 14.
    const std::string stored("Bucket\0List/..", 14);
    EXPECT_EQ(CleanTopicName(stored), "BucketList");
}

TEST_F(TopicFolder, NamesThatShareAFileAreNotAdded) {
    TTopicNotebook notebook = TTopicNotebook::Journal(*dir);
    // ".." cleans to nothing, so it shares its files with every other name that cleans to nothing,
    // such as "." or "*?<>|".
    notebook.Topics = {"Bucket List", ".."};
    struct Case {
        const char* name;
        const char* sharing;
    } cases[] = {{".", ".."},
                 {"*?<>|", ".."},
                 {"Bucket List.", "Bucket List"},
                 {"bucket list", "Bucket List"},
                 {"[Bucket] List", "Bucket List"},
                 {"Bucket List 2", ""}};
    for (const Case& c : cases) {
        // Gives the listed topic whose files the name would share, or an empty string if there is
        // none. It has to be asked before AddTopic, since an added name would then share files
        // with itself.
        EXPECT_EQ(notebook.TopicSharingFiles(c.name), c.sharing) << c.name;
        EXPECT_EQ(notebook.AddTopic(c.name), std::string(c.sharing).empty()) << c.name;
    }
    // Two topics to begin with, and only "Bucket List 2" was added.
    EXPECT_EQ(notebook.Topics.size(), 3u);
}

// A topic's file names must fit the file system's 255 bytes, its longest "_field.txt" included;
// what counts is the UTF-8 bytes of the cleaned name.
TEST_F(TopicFolder, NamesTooLongForAFileAreNeitherAddedNorOpened) {
    const std::string e = "\xC3\xA9"; // two bytes
    const struct {
        TTopicNotebook notebook;
        // "_todo.txt" takes 9 bytes, which leaves 246; "_NextStep.txt" takes 13, which leaves 242.
        std::size_t limit; // 255 less "_todo.txt", "_NextStep.txt"
    } notebooks[] = {{TTopicNotebook::Journal(*dir), 246}, {TTopicNotebook::Decision(*dir), 242}};
    // Copied on purpose: the array is const, while adding and opening topics changes the notebook.
    for (auto n : notebooks) {
        std::string twoByteName;
        // Half the limit in two-byte letters fills it exactly: 123 letters make 246 bytes.
        for (std::size_t i = 0; i < n.limit / 2; ++i)
            twoByteName += e;
        // The "b" name is two bytes over until cleaning drops "?.", so it fits. "d" and 123
        // two-byte letters are only 124 characters but 247 bytes, one too many for the journal.
        // Each name starts with another letter, so none is refused as a duplicate.
        const struct {
            std::string name;
            bool fits;
        } names[] = {{std::string(n.limit, 'a'), true},
                     {std::string(n.limit, 'b') + "?.", true},
                     {twoByteName, true},
                     {std::string(n.limit + 1, 'c'), false},
                     {"d" + twoByteName, false},
                     {std::string(300, 'f'), false}};
        for (const auto& c : names) {
            SCOPED_TRACE(c.name.substr(0, 3) + " " + std::to_string(c.name.size()));
            EXPECT_EQ(n.notebook.AddTopic(c.name), c.fits);
            n.notebook.OpenTopic("Bucket List");
            n.notebook.FieldText[0] = "kept";
            if (c.fits) {
                n.notebook.OpenTopic(c.name);
                // Every field, so that the longest file name is made too.
                std::fill(n.notebook.FieldText.begin(), n.notebook.FieldText.end(), "written");
                // Writes the fields while the topic stays open, so the files can be read back at
                // once.
                n.notebook.SaveTopic(c.name);
                for (const std::string& field : n.notebook.Fields())
                    EXPECT_EQ(Read(n.notebook.TopicFile(c.name, field)), "written\r\n");
                continue;
            }
            try {
                n.notebook.OpenTopic(c.name);
                ADD_FAILURE() << "opened";
            } catch (const std::exception& error) {
                // The message has to name the limit that applies to this notebook, 246 or 242.
                EXPECT_NE(std::string(error.what()).find(std::to_string(n.limit)),
                          std::string::npos)
                    << error.what();
            }
            // A refused name must leave the open topic and its unsaved text as they were.
            EXPECT_EQ(n.notebook.CurrentTopic, "Bucket List");
            EXPECT_EQ(n.notebook.FieldText[0], "kept");
        }
    }
}

TEST_F(TopicFolder, AnOpenTopicThatCannotBeWrittenStaysOpen) {
    TTopicNotebook notebook = TTopicNotebook::Decision(*dir);
    notebook.OpenTopic("Buy a New car");
    notebook.FieldText[0] = "cheaper";
    // A folder where the first field's file goes: the write fails.
    fs::create_directories(notebook.TopicFile("Buy a New car", "plus") + "/inside");
    // The old topic is written before anything switches, so a failed write leaves its name and
    // text in place for another try.
    EXPECT_THROW(notebook.OpenTopic("Get married"), core::FileError);
    EXPECT_EQ(notebook.CurrentTopic, "Buy a New car");
    EXPECT_EQ(notebook.FieldText[0], "cheaper");
    fs::remove_all(notebook.TopicFile("Buy a New car", "plus"));
    // With the obstacle gone, the same call succeeds and writes the text that was kept.
    notebook.OpenTopic("Get married");
    EXPECT_EQ(Read(notebook.TopicFile("Buy a New car", "plus")), "cheaper\r\n");
}

TEST_F(TopicFolder, UnreadableFilesOpenEmptyAndAreKept) {
    TTopicNotebook notebook = TTopicNotebook::Decision(*dir);
    // A folder in place of the list file makes reading fail, unlike a missing file, which just
    // leaves the built-in topics.
    fs::create_directories(notebook.ListFile());
    EXPECT_THROW(notebook.LoadTopicList(), core::FileError);
    EXPECT_TRUE(notebook.TopicListUnreadable());
    EXPECT_FALSE(notebook.ListError.empty());
    EXPECT_EQ(notebook.Topics, DecisionDefaultTopics());
    fs::remove_all(notebook.ListFile());
    // A readable list is there now, but the notebook has not loaded it, so a save would overwrite
    // topics it never saw.
    Write(notebook.ListFile(), "Mine\r\n");
    notebook.Topics.push_back("Another");
    // The list that was not read is not replaced by the built-in one, changed or not.
    notebook.SaveTopicList();
    EXPECT_EQ(Read(notebook.ListFile()), "Mine\r\n");
    notebook.SwapTopics(0, 1);
    notebook.SaveTopicList();
    EXPECT_EQ(Read(notebook.ListFile()), "Mine\r\n");

    fs::create_directories(notebook.TopicFile("Get married", "minus"));
    // Unlike the list, an unreadable field does not throw: the topic opens and the problem is left
    // in FieldError.
    notebook.OpenTopic("Get married");
    EXPECT_EQ(notebook.CurrentTopic, "Get married");
    EXPECT_FALSE(notebook.FieldError.empty());
    notebook.FieldText[0] = "love";
    notebook.SaveTopic("Get married"); // the unreadable field, still empty, is not written
    EXPECT_EQ(Read(notebook.TopicFile("Get married", "plus")), "love\r\n");
    EXPECT_TRUE(fs::is_directory(notebook.TopicFile("Get married", "minus")));
}

} // namespace
} // namespace pellory
