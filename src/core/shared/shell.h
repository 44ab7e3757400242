#pragma once

#include <string>
#include <vector>

namespace core {

// What the programs ask of the desktop: open a document, a web address or a folder, move a file
// to the trash, find the user's documents folder, start another program. The view layer
// provides the real one; tests record the calls.
class Shell {
public:
    virtual ~Shell() = default;
    // False when no program could be started to open it.
    virtual bool OpenDocument(const std::string& target) = 0;
    virtual bool OpenFolder(const std::string& path) = 0;
    virtual bool MoveToTrash(const std::string& path) = 0;
    // Empty when the desktop cannot tell.
    virtual std::string DocumentsLocation() = 0;
    virtual bool StartProgram(const std::string& program,
                              const std::vector<std::string>& arguments) = 0;
};

// A shell that does nothing, for code that runs without a desktop.
class NullShell : public Shell {
public:
    bool OpenDocument(const std::string&) override { return false; }
    bool OpenFolder(const std::string&) override { return false; }
    bool MoveToTrash(const std::string&) override { return false; }
    std::string DocumentsLocation() override { return {}; }
    bool StartProgram(const std::string&, const std::vector<std::string>&) override {
        return false;
    }
};

// Remembers every request, for tests.
class RecordingShell : public Shell {
public:
    struct Call {
        std::string what;
        std::string target;
        std::vector<std::string> arguments;
    };

    bool OpenDocument(const std::string& target) override {
        calls.push_back({"OpenDocument", target, {}});
        return opens;
    }
    bool OpenFolder(const std::string& path) override {
        calls.push_back({"OpenFolder", path, {}});
        return opens;
    }
    bool MoveToTrash(const std::string& path) override;
    std::string DocumentsLocation() override { return documents; }
    bool StartProgram(const std::string& program,
                      const std::vector<std::string>& arguments) override {
        calls.push_back({"StartProgram", program, arguments});
        return true;
    }

    std::vector<Call> calls;
    std::string documents;
    // What opening a document or a folder answers: false as on a desktop without the program.
    bool opens = true;
    // When set, MoveToTrash really removes the file (as a trash would take it away).
    bool removeOnTrash = true;
};

} // namespace core
