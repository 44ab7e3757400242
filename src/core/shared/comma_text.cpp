#include "core/shared/comma_text.h"

#include "core/shared/text_codec.h"

#include <algorithm>
#include <bit>

namespace core {

namespace {

inline bool IsBlankOrControl(char c) {
    const auto u = static_cast<unsigned char>(c);
    return u >= 1 && u <= 32;
}

// A byte that makes a written field quoted.
inline bool NeedsQuote(char c) {
    return c == ',' || c == '"' || static_cast<unsigned char>(c) <= 32;
}

// A byte that ends an unquoted field being read. (A NUL does not: it is read as a character.)
inline bool EndsPlainField(char c) {
    return c == ',' || IsBlankOrControl(c);
}

// The position of the first byte from `i` on for which `stop` holds, or the size of `text`.
// `stop` holds for no byte of 33 and above other than the comma and the double quote. The text is
// read eight bytes at a time (the last word overlapping the one before, its bytes already passed
// shifted out and replaced by a letter): a word whose bytes are all plain is passed in one step,
// and the first byte that may stop is found from the word's mask. A text shorter than a word is
// read byte by byte.
template <typename Stop> std::size_t FindStop(std::string_view text, std::size_t i, Stop stop) {
    using namespace bytewords;
    const std::size_t n = text.size();
    if constexpr (std::endian::native == std::endian::little) {
        if (n >= kSize) {
            while (i < n) {
                std::size_t take = kSize;
                std::uint64_t word = 0;
                if (n - i >= kSize) {
                    word = Load(text.data() + i);
                } else {
                    take = n - i;
                    word = Load(text.data() + n - kSize) >> (8 * (kSize - take));
                    word |= (kOnes * 'a') << (8 * take);
                }
                const std::uint64_t mask =
                    BelowMask(word, 33) | ByteMask(word, ',') | ByteMask(word, '"');
                if (mask == 0) {
                    i += take;
                    continue;
                }
                // The lowest marked byte is exact: the masks mark no false byte before a true one.
                const std::size_t at = i + static_cast<std::size_t>(std::countr_zero(mask)) / 8;
                if (stop(text[at]))
                    return at;
                i = at + 1;
            }
            return n;
        }
    }
    for (; i < n; ++i)
        if (stop(text[i]))
            return i;
    return n;
}

} // namespace

void AppendCommaField(std::string& out, std::string_view field) {
    if (FindStop(field, 0, [](char c) { return NeedsQuote(c); }) == field.size()) {
        out.append(field);
        return;
    }
    out.push_back('"');
    for (std::size_t i = 0;;) {
        const std::size_t quote = field.find('"', i);
        if (quote == std::string_view::npos) {
            out.append(field.substr(i));
            break;
        }
        out.append(field.substr(i, quote + 1 - i));
        out.push_back('"');
        i = quote + 1;
    }
    out.push_back('"');
}

void AppendCommaText(std::string& out, const std::vector<std::string>& fields) {
    if (fields.size() == 1 && fields.front().empty()) {
        out.append("\"\"");
        return;
    }
    for (std::size_t i = 0; i < fields.size(); ++i) {
        if (i > 0)
            out.push_back(',');
        AppendCommaField(out, fields[i]);
    }
}

std::string WriteCommaText(const std::vector<std::string>& fields) {
    std::string out;
    AppendCommaText(out, fields);
    return out;
}

void ReadCommaFields(std::string_view line, std::vector<std::string>& fields,
                     std::size_t& trailingEmpty, std::size_t maxFields) {
    fields.clear();
    trailingEmpty = 0;
    const std::size_t n = line.size();
    std::size_t i = 0;
    while (i < n && IsBlankOrControl(line[i]))
        ++i;
    if (i >= n)
        return;
    // Where the commas and blanks the line ends with begin: a field that starts there is empty,
    // and so is every one after it.
    std::size_t emptyTail = n;
    while (emptyTail >= i + bytewords::kSize &&
           bytewords::Load(line.data() + emptyTail - bytewords::kSize) == bytewords::kOnes * ',')
        emptyTail -= bytewords::kSize;
    while (emptyTail > i && EndsPlainField(line[emptyTail - 1]))
        --emptyTail;
    for (;;) {
        if (i >= emptyTail) {
            // At a comma: one empty field for each comma left, and one after a comma that ends
            // the line.
            const std::size_t empty =
                bytewords::CountByte(line.substr(i), ',') + (line.back() == ',' ? 1 : 0);
            const std::size_t room = maxFields - fields.size(); // and one more, to show the excess
            trailingEmpty = empty > room ? room + 1 : empty;
            return;
        }
        std::string field;
        if (line[i] == '"') {
            ++i;
            for (;;) {
                const std::size_t quote = line.find('"', i);
                if (quote == std::string_view::npos) {
                    field.append(line.substr(i));
                    i = n;
                    break;
                }
                field.append(line.substr(i, quote - i));
                i = quote + 1;
                if (i < n && line[i] == '"') {
                    field.push_back('"');
                    ++i;
                    continue;
                }
                break;
            }
        } else {
            const std::size_t start = i;
            i = FindStop(line, i, [](char c) { return EndsPlainField(c); });
            field.assign(line.substr(start, i - start));
        }
        fields.push_back(std::move(field));
        if (fields.size() > maxFields)
            return;
        while (i < n && IsBlankOrControl(line[i]))
            ++i;
        if (i >= n)
            return;
        if (line[i] == ',') {
            ++i;
            if (i >= n) {
                fields.emplace_back();
                return;
            }
            while (i < n && IsBlankOrControl(line[i]))
                ++i;
            if (i >= n)
                return;
        }
    }
}

void ReadCommaText(std::string_view line, std::vector<std::string>& fields, std::size_t maxFields) {
    std::size_t trailingEmpty = 0;
    ReadCommaFields(line, fields, trailingEmpty, maxFields);
    fields.resize(fields.size() + trailingEmpty);
}

std::vector<std::string> ReadCommaText(std::string_view line) {
    std::vector<std::string> fields;
    ReadCommaText(line, fields);
    return fields;
}

bool CommaTextLooksLikeBinary(std::string_view bytes) {
    // The controls inside quoted fields are not counted: when all of them together are too few,
    // the quotes need no closer look (most text has none at all).
    if (!TooManyControls(CountControls(bytes).Controls, bytes.size()))
        return false;
    std::size_t controls = 0;
    bool quoted = false;
    for (std::size_t i = 0; i < bytes.size(); ++i) {
        // A word of printable characters other than the double quote changes nothing.
        while (i + bytewords::kSize <= bytes.size()) {
            const std::uint64_t word = bytewords::Load(bytes.data() + i);
            if ((bytewords::BelowMask(word, 0x20) | bytewords::ByteMask(word, '"') |
                 bytewords::ByteMask(word, 0x7F)) != 0)
                break;
            i += bytewords::kSize;
        }
        if (i == bytes.size())
            break;
        const char c = bytes[i];
        if (c == '"')
            quoted = !quoted;
        else if (c == '\r' || c == '\n')
            quoted = false;                                    // a line ends every field
        else if (!quoted && IsBinaryControl(c) && c != '\x7F') // the writer leaves DEL bare
            ++controls;
    }
    return TooManyControls(controls, bytes.size());
}

} // namespace core
