#include "core/shared/file_io.h"
#include "core/vemora/journal.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>

namespace vemora {
namespace {

TEST(Journal, DateKeysHaveNoPadding) {
    EXPECT_EQ(DateKey(core::EncodeDate(2008, 3, 5)), "Y2008M3D5");
    EXPECT_EQ(DateKey(core::EncodeDate(2010, 12, 25) + 0.5), "Y2010M12D25");
    EXPECT_EQ(NoteFileName("/p/Data/Notes/", "Y2008M3D5"), "/p/Data/Notes/Y2008M3D5.txt");
}

class JournalFiles : public ::testing::Test {
protected:
    void SetUp() override {
        dir_ =
            std::filesystem::temp_directory_path() /
            ("journal_test_" + std::to_string(::testing::UnitTest::GetInstance()->random_seed()) +
             "_" + ::testing::UnitTest::GetInstance()->current_test_info()->name());
        std::filesystem::create_directories(dir_);
    }
    void TearDown() override { std::filesystem::remove_all(dir_); }
    std::string File(const std::string& name) const { return (dir_ / name).string(); }

    std::filesystem::path dir_;
};

TEST_F(JournalFiles, SavedNoteHasCrLfLinesAndLoadsBack) {
    const std::string file = File("Y2008M3D5.txt");
    SaveNote(file, {"first line", "", "third <b>&"});
    std::string content;
    ASSERT_TRUE(core::ReadWholeFile(file, content));
    EXPECT_EQ(content, "first line\r\n\r\nthird <b>&\r\n");
    EXPECT_EQ(LoadNote(file), (std::vector<std::string>{"first line", "", "third <b>&"}));
}

TEST_F(JournalFiles, MissingNoteIsEmptyAndForeignLineEndsAreRead) {
    EXPECT_TRUE(LoadNote(File("none.txt")).empty());
    std::ofstream(File("lf.txt"), std::ios::binary) << "a\nb\rc";
    EXPECT_EQ(LoadNote(File("lf.txt")), (std::vector<std::string>{"a", "b", "c"}));
}

TEST_F(JournalFiles, UnwritableFolderRaisesFileError) {
    EXPECT_THROW(SaveNote(File("missing/Y2008M3D5.txt"), {"x"}), core::FileError);
}

} // namespace
} // namespace vemora
