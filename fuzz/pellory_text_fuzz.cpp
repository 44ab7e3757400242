// The planner's text files (day notes, project lists, topic lists) and the names read from them:
// the bytes decode and encode back unchanged, lines survive a save and a load, and no accepted
// name can leave its folder.
#include "core/pellory/projects.h"
#include "core/pellory/text_lines.h"
#include "core/pellory/topics.h"
#include "core/shared/text_codec.h"
#include "core/shared/text_lines.h"

#include <cstdint>
#include <cstdlib>
#include <string_view>

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const std::string_view text(reinterpret_cast<const char*>(data), size);
    const auto lines = core::SplitLines(text);
    if (core::SplitLines(pellory::LinesFileText(lines)) != lines)
        std::abort();
    if (pellory::AreaTextOf(pellory::TextFileContent(pellory::AreaTextOf(text))) !=
        pellory::AreaTextOf(text))
        std::abort();
    // A text area's text is the file's lines joined by '\n'.
    std::string joined;
    for (std::size_t i = 0; i < lines.size(); ++i)
        joined.append(i > 0 ? "\n" : "").append(lines[i]);
    if (pellory::AreaTextOf(text) != joined)
        std::abort();
    // Whatever the bytes, the codec gives valid UTF-8 that encodes back to the same bytes.
    const core::TDecodedText decoded = core::DecodeText(text);
    if (!core::IsValidUtf8(decoded.Text) ||
        core::EncodeText(decoded.Text, decoded.Encoding) != text)
        std::abort();

    for (const auto& name : lines) {
        if (pellory::IsSafeFolderName(name)) {
            if (name.find('/') != std::string::npos || name.find('\\') != std::string::npos ||
                name == "." || name == ".." || name.find('\0') != std::string::npos)
                std::abort();
        }
        const std::string clean = pellory::CleanTopicName(name);
        if (clean.find_first_of("/\\.") != std::string::npos)
            std::abort();
    }
    return 0;
}
