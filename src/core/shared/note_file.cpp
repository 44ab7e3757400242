/*
 * Reads and writes notes as text files, and keeps track of the one on show. ReadNote decodes the
 * bytes into lines and notes their encoding and line break; TSavedNote holds that result to decide
 * whether a save is needed and in which form. TDayNotes maps a day to a file name and passes loads
 * and saves to its TSavedNote, saving the old day before it loads the new one.
 */
#include "core/shared/note_file.h"

#include "core/shared/file_io.h"
#include "core/shared/text_lines.h"

#include <filesystem>

namespace core {

// Month and day are not padded with zeros, so the keys do not sort by date as text.
std::string DateKey(TDateTime date) {
    const YMD ymd = DecodeDate(date);
    std::string key = "Y";
    key += std::to_string(ymd.year);
    key += 'M';
    key += std::to_string(ymd.month);
    key += 'D';
    key += std::to_string(ymd.day);
    return key;
}

namespace {

std::string NoteContent(const std::vector<std::string>& lines, TLineBreak lineBreak) {
    const std::string_view lineEnd = LineBreakText(lineBreak);
    std::string content;
    // The last line gets a line end too, and no lines at all give empty content.
    for (const std::string& line : lines)
        content.append(line).append(lineEnd);
    return content;
}

} // namespace

TNoteText ReadNote(const std::string& fileName) {
    TNoteText note;
    std::string bytes;
    if (!ReadTextFile(fileName, bytes))
        return note;
    note.Exists = true;
    TDecodedText decoded = DecodeText(bytes);
    // Frees the raw bytes before the lines are split; decoded.Text is its own copy.
    bytes = std::string();
    note.Encoding = decoded.Encoding;
    note.LineBreak = FirstLineBreak(decoded.Text);
    note.Lines = SplitLines(decoded.Text);
    return note;
}

std::vector<std::string> LoadNote(const std::string& fileName) {
    return ReadNote(fileName).Lines;
}

void SaveNote(const std::string& fileName, const std::vector<std::string>& lines,
              TTextEncoding encoding) {
    SaveFileDurably(fileName, EncodeText(NoteContent(lines, TLineBreak::CrLf), encoding));
}

void SaveNote(const std::string& fileName, const std::vector<std::string>& lines) {
    SaveNote(fileName, lines, TTextEncoding::Utf8);
}

std::vector<std::string> TSavedNote::Load(const std::string& fileName) {
    try {
        read_ = ReadNote(fileName);
    } catch (const FileError&) {
        // fileName_ and read_ still describe the note loaded before, which Save compares with to
        // tell an untouched memo.
        refused_ = fileName;
        throw;
    }
    if (refused_ == fileName)
        refused_.clear();
    fileName_ = fileName;
    return read_.Lines;
}

void TSavedNote::Save(const std::string& fileName, const std::vector<std::string>& lines) {
    if (!refused_.empty() && fileName == refused_) {
        // The note shown before the failed load, still untouched, is not this file's.
        if (lines.empty() || lines == read_.Lines)
            return;
        throw FileError("Cannot write file \"" + fileName +
                        "\". It could not be read, so it is not replaced.");
    }
    const bool same = fileName == fileName_;
    // The file is looked for again because an unchanged note that was deleted meanwhile has to be
    // written anew.
    if (same && read_.Exists && read_.Lines == lines && FileExists(fileName))
        return;
    // A day without a note that is still empty gets no file.
    if (same && !read_.Exists && lines.empty() && !FileExists(fileName))
        return;
    const TLineBreak lineBreak = same ? read_.LineBreak : TLineBreak::CrLf;
    const std::string content = NoteContent(lines, lineBreak);
    // A Windows-1252 note that gained a character without a byte there turns to UTF-8, and stays
    // so for later saves.
    const TTextEncoding encoding =
        EncodingToWrite(content, same ? read_.Encoding : TTextEncoding::Utf8);
    SaveFileDurably(fileName, EncodeText(content, encoding));
    // Updated only after the write succeeded, so a failed save is tried again next time.
    fileName_ = fileName;
    read_.Exists = true;
    read_.Lines = lines;
    read_.Encoding = encoding;
    read_.LineBreak = lineBreak;
}

std::string TSavedNote::FileContent(const std::string& fileName,
                                    const std::vector<std::string>& lines) const {
    const bool same = fileName == fileName_;
    // EncodeText falls back to UTF-8 by itself, so EncodingToWrite is not needed here.
    return EncodeText(NoteContent(lines, same ? read_.LineBreak : TLineBreak::CrLf),
                      same ? read_.Encoding : TTextEncoding::Utf8);
}

void RemoveNote(const std::string& fileName) {
    std::error_code error;
    std::filesystem::remove(fileName, error);
    if (error)
        throw FileError("Cannot delete file \"" + fileName + "\". " + error.message());
}

std::string TDayNotes::FileOf(TDateTime day) const {
    return folder_ + DateKey(day) + "-note.txt";
}

std::vector<std::string> TDayNotes::Switch(TDateTime day, const std::vector<std::string>& shown) {
    Save(shown);
    // Set before the load, so that after a failed read a later Save names the refused file and not
    // the previous day's.
    noteFile_ = FileOf(day);
    return saved_.Load(noteFile_);
}

void TDayNotes::Save(const std::vector<std::string>& shown) {
    if (!noteFile_.empty())
        saved_.Save(noteFile_, shown);
}

} // namespace core
