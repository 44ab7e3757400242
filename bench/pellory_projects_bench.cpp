// Switching between two projects in the projects view, model side: every one of the seven
// lists and the 100-row costs ledger saved for the project left and loaded for the one chosen.
#include "core/pellory/dir.h"
#include "core/pellory/projects.h"
#include "core/shared/format.h"

#include <benchmark/benchmark.h>

#include <filesystem>
#include <string>
#include <unistd.h>

namespace {

namespace fs = std::filesystem;

struct Workspace {
    Workspace() {
        root = fs::temp_directory_path() / ("pellory-bench-" + std::to_string(::getpid()));
        fs::remove_all(root);
        fs::create_directories(root);
        dir = std::make_unique<pellory::TDir>(root.string());
        model = std::make_unique<pellory::TProjectsModel>(*dir);
        // Fill both projects: 40 lines in every list, 100 ledger rows.
        for (int project : {1, 2}) {
            model->SelectProject(entries, project);
            for (int list = 0; list < pellory::kProjectListCount; ++list) {
                std::string text;
                for (int line = 0; line < 40; ++line)
                    text += "Item " + std::to_string(line) + " of list " + std::to_string(list) +
                            " with some words to make a line\n";
                model->ListText[static_cast<std::size_t>(list)] = text;
            }
            for (int row = 1; row < pellory::kLedgerRows; ++row) {
                model->Ledger.SetCell(0, row, "Part number " + std::to_string(row));
                model->Ledger.SetCell(1, row, "Mar 5, 2024");
                model->Ledger.SetCell(2, row, core::FormatFloat("0.00", row * 1.25));
                model->Ledger.SetCell(3, row, row % 3 == 0 ? "10.00" : "");
            }
        }
        model->SelectProject(entries, 1);
    }
    ~Workspace() { fs::remove_all(root); }

    fs::path root;
    std::vector<std::string> entries = {"@Work", "Car", "Garden"};
    std::unique_ptr<pellory::TDir> dir;
    std::unique_ptr<pellory::TProjectsModel> model;
};

// Looking through projects: nothing changed, so every file is read and none written.
void BM_SwitchProject(benchmark::State& state) {
    Workspace space;
    int next = 2;
    for (auto _ : state) {
        space.model->SelectProject(space.entries, next);
        next = 3 - next;
    }
}
BENCHMARK(BM_SwitchProject)->Unit(benchmark::kMillisecond);

// After typing into one list and one ledger cell: those two files are saved durably (each save
// waits for the disk), then the other project is read.
void BM_SwitchProjectAfterEdit(benchmark::State& state) {
    Workspace space;
    int next = 2;
    int edit = 0;
    for (auto _ : state) {
        space.model->ListText[pellory::plToDo] += "x";
        space.model->Ledger.SetCell(0, 1, "edit " + std::to_string(++edit));
        space.model->SelectProject(space.entries, next);
        next = 3 - next;
    }
}
BENCHMARK(BM_SwitchProjectAfterEdit)->Unit(benchmark::kMillisecond);

// Every list and the ledger changed: eight durable saves.
void BM_SwitchProjectAllChanged(benchmark::State& state) {
    Workspace space;
    int next = 2;
    int edit = 0;
    for (auto _ : state) {
        ++edit;
        for (auto& text : space.model->ListText)
            text += "x";
        space.model->Ledger.SetCell(0, 1, "edit " + std::to_string(edit));
        space.model->SelectProject(space.entries, next);
        next = 3 - next;
    }
}
BENCHMARK(BM_SwitchProjectAllChanged)->Unit(benchmark::kMillisecond);

} // namespace
