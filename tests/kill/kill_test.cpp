// Saves real files through the model's writers in a child process and kills it with SIGKILL at
// random moments, a few hundred times. After every kill each file must hold one whole version
// (the one before the save that was cut, or the one it wrote), never a mix or a part, and
// RemoveSaveLeftovers must leave no temporary file behind; an export killed part way leaves none
// after the next export into its folder.
//
//   kill_test <scratch folder> [rounds] [seed]
#include "core/pellory/text_lines.h"
#include "core/shared/data_export.h"
#include "core/shared/file_io.h"
#include "core/shared/grid.h"
#include "core/shared/ini_file.h"
#include "core/shared/list_file.h"

#include <algorithm>
#include <chrono>
#include <csignal>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <functional>
#include <random>
#include <string>
#include <sys/wait.h>
#include <thread>
#include <unistd.h>
#include <vector>

namespace {

// Checks that saving replaces a file as a whole even when the process dies in the middle. Every
// piece of content is built from a version number alone, so the parent can read the version out of
// a file, rebuild the bytes it should have and compare them. In each round a forked child saves
// all kinds of file over and over until it is killed; then the parent checks the files, sweeps the
// leftovers and hands the newest version on to the next child. The version mark must hold the
// first small v in every format, because VersionIn looks for that letter.
std::string VersionMark(long version) {
    return "v" + std::to_string(version);
}

core::TGrid GridVersion(long version) {
    core::TGrid grid(6, 400);
    grid.SetCell(0, 0, VersionMark(version));
    // Every cell below the first row ends in the version, so rows from two saves cannot pass for
    // one version.
    for (int r = 1; r < grid.RowCount(); ++r)
        for (int c = 0; c < grid.ColCount(); ++c)
            grid.SetCell(c, r,
                         "r" + std::to_string(r) + "c" + std::to_string(c) + "-" +
                             std::to_string(version));
    return grid;
}

void FillIni(core::TIniFile& ini, long version) {
    // Clearing first drops whatever the ini object read from an existing file, so the text depends
    // on the version only.
    ini.SetText("");
    // The key's capital V is not found by VersionIn, which searches for a small v, so the first
    // match is the value: \"Version=v7\" gives 7.
    ini.WriteString("Main", "Version", VersionMark(version));
    for (int k = 0; k < 300; ++k)
        ini.WriteString("Keys", "Key" + std::to_string(k), std::to_string(version * 1000 + k));
}

core::TListViewData ListVersion(long version) {
    core::TListViewData list;
    list.Checkboxes = true;
    // The mark goes into the first item, ahead of the alarms.
    list.Items.push_back(core::TListItem{false, VersionMark(version), {}});
    for (int i = 0; i < 300; ++i)
        list.Items.push_back(core::TListItem{
            i % 2 == 0, "alarm " + std::to_string(i), {std::to_string(version), "Mon", "Buzz"}});
    return list;
}

std::string TextVersion(long version) {
    // The mark has to lead, since the word \"version\" in each later line has a small v as well.
    std::string text = VersionMark(version);
    for (int i = 0; i < 400; ++i)
        text +=
            "\nCaf\xC3\xA9 line " + std::to_string(i) + " of version " + std::to_string(version);
    return text;
}

// An export of one table holding a version, as the programs export their data.
core::TCsvTable ExportVersion(long version) {
    // Neither column heading contains a small v, so the first one in the file is the mark in the
    // first row.
    core::TCsvTable table{"sleep.csv", {"date", "note"}, {}};
    for (int i = 0; i < 400; ++i)
        table.Rows.push_back({VersionMark(version), "Caf\xC3\xA9 row " + std::to_string(i)});
    return table;
}

// One kind of file: its name, how a version is saved, and the bytes a version has on disk.
struct Kind {
    const char* name;
    std::function<void(const std::string& path, long version)> save;
    // The expected bytes come from the same library that saves, so the comparison proves that a
    // file is whole, not that its format is right.
    std::function<std::string(const std::string& path, long version)> bytes;
};

std::vector<Kind> Kinds() {
    return {
        {"2024-Sleep.txt",
         [](const std::string& path, long v) { core::SaveGridToFile(GridVersion(v), path); },
         [](const std::string&, long v) { return core::GridFileText(GridVersion(v)); }},
        {"application.ini",
         [](const std::string& path, long v) {
             core::TIniFile ini(path);
             FillIni(ini, v);
             ini.UpdateFile();
         },
         [](const std::string& path, long v) {
             // The expected text is built in an object for another path, so the file under test is
             // not its source, and it is returned without calling UpdateFile.
             core::TIniFile ini(path + ".absent");
             FillIni(ini, v);
             return ini.Text();
         }},
        {"alarms.lst",
         [](const std::string& path, long v) { core::SaveListViewToFile(ListVersion(v), path); },
         [](const std::string&, long v) { return core::ListFileBytes(ListVersion(v)); }},
        {"Mon Mar 4 2024.txt",
         [](const std::string& path, long v) { pellory::SaveTextFile(path, TextVersion(v)); },
         [](const std::string&, long v) { return pellory::TextFileContent(TextVersion(v)); }},
        {"export/sleep.csv",
         [](const std::string& path, long v) {
             core::ExportParts(std::filesystem::path(path).parent_path().string(),
                               {{"sleep", [v] { return std::vector{ExportVersion(v)}; }}});
         },
         [](const std::string&, long v) { return ExportVersion(v).Text(); }},
    };
}

// The version a file's bytes name: the number after the first "v".
long VersionIn(const std::string& bytes) {
    const auto mark = bytes.find('v');
    // -1 means that no version can be read, as in an empty file; main counts that as damage.
    if (mark == std::string::npos)
        return -1;
    long version = 0;
    std::size_t i = mark + 1;
    if (i >= bytes.size() || bytes[i] < '0' || bytes[i] > '9')
        return -1;
    // The limit stops the loop after at most nine digits, so damaged bytes with a long run of
    // digits cannot overflow the number.
    for (; i < bytes.size() && bytes[i] >= '0' && bytes[i] <= '9' && version < 100'000'000; ++i)
        version = version * 10 + (bytes[i] - '0');
    return version;
}

[[noreturn]] void SaveForever(const std::string& folder, long firstVersion) {
    const std::vector<Kind> kinds = Kinds();
    // All kinds get one version before the next begins. A kill can therefore leave the first files
    // at version 8 and the rest at 7, which is allowed.
    for (long version = firstVersion;; ++version)
        for (const Kind& kind : kinds)
            kind.save(folder + "/" + kind.name, version);
}

std::string ReadAll(const std::string& path) {
    std::string bytes;
    core::ReadWholeFile(path, bytes, std::size_t{1} << 30);
    return bytes;
}

} // namespace

int main(int argc, char** argv) {
    if (argc < 2) {
        std::fprintf(stderr, "usage: kill_test <scratch folder> [rounds] [seed]\n");
        return 2;
    }
    const std::string folder = argv[1];
    // Text that is not a number gives 0 rounds, and the test then passes without having saved
    // anything.
    const int rounds = argc > 2 ? std::atoi(argv[2]) : 300;
    // The seed is printed below, so the same delays can be asked for again; where in a save the
    // kill lands still depends on scheduling.
    const unsigned seed = argc > 3 ? static_cast<unsigned>(std::strtoul(argv[3], nullptr, 10))
                                   : std::random_device{}();
    // Everything in the given folder is deleted here and again at the end, so it must be a folder
    // of its own.
    std::filesystem::remove_all(folder);
    std::filesystem::create_directories(folder);
    std::printf("kill_test: %d rounds, seed %u\n", rounds, seed);

    std::mt19937 random(seed);
    // The delay runs from 0 to 60 milliseconds, so some children die before they have saved
    // anything and others after many saves.
    std::uniform_int_distribution<int> delayMicros(0, 60'000);
    const std::vector<Kind> kinds = Kinds();
    // -1 stands for a file not seen yet, which makes the first child start at version 0.
    std::vector<long> seen(kinds.size(), -1);
    int failures = 0;
    int roundsWithLeftovers = 0;
    int leftoversRemoved = 0;
    long filesChecked = 0;

    for (int round = 0; round < rounds && failures == 0; ++round) {
        const pid_t child = ::fork();
        if (child < 0) {
            std::perror("fork");
            return 2;
        }
        // Each saving process goes on from the newest version found, so the files keep moving.
        if (child == 0)
            SaveForever(folder, *std::max_element(seen.begin(), seen.end()) + 1);
        std::this_thread::sleep_for(std::chrono::microseconds(delayMicros(random)));
        ::kill(child, SIGKILL);
        // Waiting makes sure the child is gone before its files are read; otherwise a save could
        // still change them during the check.
        int status = 0;
        ::waitpid(child, &status, 0);
        // SaveForever does not return, so a child that exited normally means the round tested no
        // kill.
        if (!WIFSIGNALED(status)) {
            std::printf("round %d: the saving process ended by itself (status %d)\n", round,
                        status);
            ++failures;
            break;
        }

        for (std::size_t k = 0; k < kinds.size(); ++k) {
            const std::string path = folder + "/" + kinds[k].name;
            // A child killed early may not have come to this kind yet.
            if (!core::FileExists(path))
                continue;
            const std::string bytes = ReadAll(path);
            const long version = VersionIn(bytes);
            ++filesChecked;
            // The file names its own version and is then compared byte for byte with that version.
            // A file that begins with v12 but has rows of version 11 fails here.
            if (version < 0 || bytes != kinds[k].bytes(path, version)) {
                std::printf("round %d: %s is damaged (%zu bytes, version %ld)\n", round,
                            kinds[k].name, bytes.size(), version);
                ++failures;
            } else if (version < seen[k]) {
                std::printf("round %d: %s went back from version %ld to %ld\n", round,
                            kinds[k].name, seen[k], version);
                ++failures;
            }
            // The next child begins one above the highest of these: with 41, 41, 40, 40 and 40 it
            // starts at 42, so no number is used for two different saves that were both found.
            seen[k] = version;
        }

        // The next export sweeps what a killed one left in its folder.
        core::ExportParts(folder + "/export", {});
        // Listing a folder that does not exist throws, so this loop relies on the export folder
        // being there after the call above, even when the child died before its first export.
        for (const auto& entry : std::filesystem::directory_iterator(folder + "/export")) {
            if (entry.path().filename() != "sleep.csv") {
                std::printf("round %d: export/%s is left in the export folder\n", round,
                            entry.path().filename().c_str());
                ++failures;
            }
        }

        // The time passed is one second ahead, so files the child wrote a moment ago already lie
        // before it. The sweep comes after the versions are checked, so it cannot hide damage from
        // that check.
        const auto removed = core::RemoveSaveLeftovers(folder, std::chrono::system_clock::now() +
                                                                   std::chrono::seconds(1));
        if (!removed.empty())
            ++roundsWithLeftovers;
        leftoversRemoved += static_cast<int>(removed.size());
        for (const auto& entry : std::filesystem::directory_iterator(folder)) {
            const std::string name = entry.path().filename().string();
            // The export kind's name contains a slash and never equals a plain entry name, so its
            // folder is allowed here by itself.
            bool target = name == "export";
            for (const Kind& kind : kinds)
                target = target || name == kind.name;
            if (!target) {
                std::printf("round %d: %s is left in the folder\n", round, name.c_str());
                ++failures;
            }
        }
    }

    // The count of leftovers does not decide the result, but it shows how often a kill really
    // landed in the middle of a save.
    std::printf("kill_test: %ld files checked, %d rounds left a temporary file (%d removed), "
                "versions reached:",
                filesChecked, roundsWithLeftovers, leftoversRemoved);
    for (std::size_t k = 0; k < kinds.size(); ++k)
        std::printf(" %s %ld", kinds[k].name, seen[k]);
    std::printf("\n%s\n", failures == 0 ? "kill_test: passed" : "kill_test: FAILED");
    std::filesystem::remove_all(folder);
    // 0 means passed and 1 a failed check; 2 is returned earlier when the arguments are missing or
    // fork fails.
    return failures == 0 ? 0 : 1;
}
