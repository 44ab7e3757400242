// Any bytes read as a journal note give its lines, its encoding and its line break. A note only
// looked at is not written; a changed note keeps its encoding and line break and reads back as
// it was saved.
#include "core/shared/note_file.h"
#include "scratch_file.h"

#include <cstdint>
#include <cstdlib>
#include <string_view>

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const std::string_view bytes(reinterpret_cast<const char*>(data), size);
    const std::string& folder = fuzz::FreshFolder("journal-note");
    core::TDayNotes notes(folder);
    const core::TDateTime day = core::EncodeDate(2024, 1 + static_cast<int>(size % 12), 3);
    const std::string file = notes.FileOf(day);
    fuzz::WriteFile(file, bytes);

    core::TNoteText read;
    if (fuzz::Refused([&] { read = core::ReadNote(file); })) {
        // Bytes that are no note are refused when the day is shown too, and a note typed over
        // them is refused, not written.
        if (!fuzz::Refused([&] { (void)notes.Switch(day, {}); }) ||
            !fuzz::Refused([&] { notes.Save({"Walked to the river"}); }) ||
            fuzz::ReadFile(file) != bytes)
            std::abort();
        return 0;
    }
    std::vector<std::string> lines = notes.Switch(day, {});
    if (!read.Exists || lines != read.Lines)
        std::abort();
    for (const std::string& line : lines)
        if (line.find_first_of("\r\n") != std::string::npos)
            std::abort();
    notes.Save(lines);
    if (fuzz::ReadFile(file) != bytes)
        std::abort();

    lines.push_back("Walked to the river, 40 min");
    notes.Save(lines);
    const core::TNoteText again = core::ReadNote(file);
    if (again.Lines != lines || again.Encoding != read.Encoding ||
        (read.Lines.size() > 1 && again.LineBreak != read.LineBreak))
        std::abort();
    return 0;
}
