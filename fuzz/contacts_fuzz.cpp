// Any bytes read as "contacts.txt" give its entries. A list only looked at is not written; a
// changed list keeps the file's encoding and reads back entry for entry.
#include "core/vemora/trackers/health/health.h"
#include "scratch_file.h"

#include <cstdint>
#include <cstdlib>
#include <string_view>

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const std::string_view bytes(reinterpret_cast<const char*>(data), size);
    const std::string& folder = fuzz::FreshFolder("contacts");
    const std::string file = folder + "contacts.txt";
    fuzz::WriteFile(file, bytes);

    vemora::TContactsFile contacts;
    std::vector<vemora::TContact> read;
    if (fuzz::Refused([&] { read = contacts.Load(file); }))
        return 0;
    for (const vemora::TContact& contact : read)
        if (contact.Name.find('=') != std::string::npos ||
            (contact.Name + contact.Value).find_first_of("\r\n") != std::string::npos)
            std::abort();
    contacts.Save(file, read);
    if (fuzz::ReadFile(file) != bytes)
        std::abort();

    const core::TTextEncoding encoding = core::DecodeText(bytes).Encoding;
    read.push_back({"Dr. Ames", "555-0142, 12 Elm St = back door"});
    if (!read.empty())
        read.front().Value += " (old)";
    contacts.Save(file, read);
    vemora::TContactsFile reader;
    const std::string written = fuzz::ReadFile(file);
    if (reader.Load(file) != read || core::DecodeText(written).Encoding != encoding)
        std::abort();
    return 0;
}
