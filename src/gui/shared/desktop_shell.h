#pragma once

#include "core/shared/shell.h"

class QWidget;

namespace gui {

// The desktop behind the model's shell requests.
class DesktopShell : public core::Shell {
public:
    bool OpenDocument(const std::string& target) override;
    bool OpenFolder(const std::string& path) override;
    bool MoveToTrash(const std::string& path) override;
    std::string DocumentsLocation() override;
    bool StartProgram(const std::string& program,
                      const std::vector<std::string>& arguments) override;
};

// Says in a box that `target` (a folder when `folder`) could not be opened, unless `opened`.
void SayIfNotOpened(QWidget* parent, bool opened, const std::string& target, bool folder = false);

} // namespace gui
