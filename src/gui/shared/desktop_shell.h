#pragma once

#include "core/shared/shell.h"

namespace gui {

// The desktop behind the model's shell requests.
class DesktopShell : public core::Shell {
public:
    void OpenDocument(const std::string& target) override;
    void OpenFolder(const std::string& path) override;
    bool MoveToTrash(const std::string& path) override;
    std::string DocumentsLocation() override;
    bool StartProgram(const std::string& program,
                      const std::vector<std::string>& arguments) override;
};

} // namespace gui
