#include "core/pellory/text_lines.h"

#include "core/shared/file_io.h"
#include "core/shared/text_lines.h"

namespace pellory {

std::string LinesFileText(const std::vector<std::string>& lines, core::TLineBreak lineBreak) {
    const std::string_view lineEnd = core::LineBreakText(lineBreak);
    std::string text;
    std::size_t size = 0;
    for (const auto& line : lines)
        size += line.size() + lineEnd.size();
    text.reserve(size);
    for (const auto& line : lines)
        text.append(line).append(lineEnd);
    return text;
}

bool LoadLinesFile(const std::string& path, std::vector<std::string>& lines,
                   core::TTextEncoding& encoding) {
    std::string content;
    if (!core::ReadTextFile(path, content)) {
        encoding = core::TTextEncoding::Utf8;
        return false;
    }
    core::TDecodedText decoded = core::DecodeText(content);
    content = std::string();
    lines = core::SplitLines(decoded.Text);
    encoding = decoded.Encoding;
    return true;
}

void SaveLinesFile(const std::string& path, const std::vector<std::string>& lines,
                   core::TTextEncoding encoding) {
    core::SaveFileDurably(path, core::EncodeText(LinesFileText(lines), encoding));
}

bool TSavedLines::Load(const std::string& path, std::vector<std::string>& lines) {
    known_ = false;
    std::string content;
    const bool found = core::ReadTextFile(path, content, kNameListLimits);
    if (found)
        lines = core::SplitLines(content);
    lineBreak_ = core::FirstLineBreak(content);
    lines_ = lines;
    known_ = true;
    missing_ = !found;
    return found;
}

void TSavedLines::Save(const std::string& path, const std::vector<std::string>& lines) {
    if (known_ && lines == lines_ && (missing_ || core::FileExists(path)))
        return;
    core::SaveFileDurably(path, LinesFileText(lines, lineBreak_));
    lines_ = lines;
    known_ = true;
    missing_ = false;
}

std::string TextFileContent(std::string_view areaText, core::TLineBreak lineBreak) {
    // Every '\n' of a text area separates two of its lines, so a text that ends with one has an
    // empty last line, which the file keeps; an empty area is an empty file.
    // One pass, no list of lines: a note of blank lines costs no more than its text.
    std::string text;
    if (areaText.empty())
        return text;
    const std::string_view lineEnd = core::LineBreakText(lineBreak);
    text.reserve(areaText.size() + areaText.size() / 8 + 2);
    std::size_t start = 0;
    for (;;) {
        const std::size_t end = areaText.find('\n', start);
        std::string_view line = areaText.substr(
            start, end == std::string_view::npos ? std::string_view::npos : end - start);
        if (!line.empty() && line.back() == '\r')
            line.remove_suffix(1);
        text.append(line).append(lineEnd);
        if (end == std::string_view::npos)
            break;
        start = end + 1;
    }
    return text;
}

std::string AreaTextOf(std::string_view fileContent) {
    // The file's lines joined by '\n', with no list of lines in between.
    std::string text;
    text.reserve(fileContent.size());
    bool first = true;
    core::ForEachLine(fileContent, [&](std::string_view line) {
        if (!first)
            text.push_back('\n');
        first = false;
        text.append(line);
    });
    return text;
}

bool LoadTextFile(const std::string& path, std::string& areaText, core::TTextEncoding& encoding,
                  core::TLineBreak& lineBreak) {
    std::string content;
    encoding = core::TTextEncoding::Utf8;
    lineBreak = core::TLineBreak::CrLf;
    if (!core::ReadTextFile(path, content)) {
        areaText.clear();
        return false;
    }
    core::TDecodedText decoded = core::DecodeText(content);
    content = std::string();
    areaText = AreaTextOf(decoded.Text);
    encoding = decoded.Encoding;
    lineBreak = core::FirstLineBreak(decoded.Text);
    return true;
}

bool LoadTextFile(const std::string& path, std::string& areaText, core::TTextEncoding& encoding) {
    core::TLineBreak lineBreak = core::TLineBreak::CrLf;
    return LoadTextFile(path, areaText, encoding, lineBreak);
}

bool LoadTextFile(const std::string& path, std::string& areaText) {
    core::TTextEncoding encoding = core::TTextEncoding::Utf8;
    return LoadTextFile(path, areaText, encoding);
}

bool TSavedText::Load(const std::string& path, std::string& areaText) {
    try {
        known_ = LoadTextFile(path, areaText, encoding_, lineBreak_);
    } catch (const core::FileError&) {
        known_ = false;
        refused_ = path;
        throw;
    }
    if (refused_ == path)
        refused_.clear();
    path_ = path;
    text_ = areaText;
    return known_;
}

void TSavedText::Save(const std::string& path, const std::string& areaText) {
    // Once the file that could not be read is gone, there is nothing left to protect.
    if (!refused_.empty() && refused_ == path && !core::FileExists(path))
        refused_.clear();
    if (!refused_.empty() && refused_ == path) {
        // The text shown before the failed load, still untouched, is not this file's: nothing
        // to write. Anything else would replace a file nobody has seen.
        if (areaText == text_)
            return;
        throw core::FileError("Cannot write file \"" + path +
                              "\". It could not be read, so it is not replaced.");
    }
    if (known_ && text_ == areaText && core::FileExists(path))
        return;
    const bool same = path == path_;
    if (same && !known_ && areaText.empty() && !core::FileExists(path))
        return;
    // A file read in Windows-1252 stays so while its text fits; once it had to become UTF-8,
    // it stays UTF-8.
    const core::TLineBreak lineBreak = same ? lineBreak_ : core::TLineBreak::CrLf;
    const std::string content = TextFileContent(areaText, lineBreak);
    const core::TTextEncoding encoding =
        core::EncodingToWrite(content, same ? encoding_ : core::TTextEncoding::Utf8);
    core::SaveFileDurably(path, core::EncodeText(content, encoding));
    path_ = path;
    encoding_ = encoding;
    lineBreak_ = lineBreak;
    Remember(areaText);
}

void SaveTextFile(const std::string& path, std::string_view areaText,
                  core::TTextEncoding encoding) {
    core::SaveFileDurably(path, core::EncodeText(TextFileContent(areaText), encoding));
}

void SaveTextFile(const std::string& path, std::string_view areaText) {
    SaveTextFile(path, areaText, core::TTextEncoding::Utf8);
}

std::string TrimText(std::string_view text) {
    std::size_t first = 0;
    std::size_t last = text.size();
    while (first < last && static_cast<unsigned char>(text[first]) <= ' ')
        ++first;
    while (last > first && static_cast<unsigned char>(text[last - 1]) <= ' ')
        --last;
    return std::string(text.substr(first, last - first));
}

} // namespace pellory
