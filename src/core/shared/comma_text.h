#pragma once

#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

namespace core {

// Comma text: the one-line encoding of a list of strings used by grid files and by several
// settings. Writing quotes a string that holds a comma, a double quote, a blank or a control
// character; reading skips blanks and control characters around unquoted fields.
std::string WriteCommaText(const std::vector<std::string>& fields);
void AppendCommaText(std::string& out, const std::vector<std::string>& fields);
std::vector<std::string> ReadCommaText(std::string_view line);
// Stops after maxFields + 1 fields: enough for a caller to see that the line has too many.
void ReadCommaText(std::string_view line, std::vector<std::string>& fields,
                   std::size_t maxFields = SIZE_MAX);

// ReadCommaText less the empty fields the line ends with: they are only counted, in
// `trailingEmpty` (within the same limit of maxFields + 1 fields in all).
void ReadCommaFields(std::string_view line, std::vector<std::string>& fields,
                     std::size_t& trailingEmpty, std::size_t maxFields = SIZE_MAX);

// LooksLikeBinary for lines of comma text, counting only the C0 control characters outside
// quoted fields: the writer quotes every field that holds one, so no text it wrote, however it
// is edited and written again, is ever taken for binary.
bool CommaTextLooksLikeBinary(std::string_view bytes);

// Appends one field as it appears in comma text (quoted when it must be).
void AppendCommaField(std::string& out, std::string_view field);

} // namespace core
