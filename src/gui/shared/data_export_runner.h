#pragma once

#include "core/shared/data_export.h"

#include <QString>

#include <vector>

class QWidget;

namespace gui {

// Asks for the folder an export goes into, starting in the one chosen last time (else the
// user's documents folder); empty when the user cancels.
QString ChooseExportFolder(QWidget* parent);

// Writes the parts into `folder` behind a progress dialog that can stop the export, then says
// what was written, which parts were left out as unreadable, or why it failed. True when every
// part was written.
bool ExportWithProgress(QWidget* parent, const QString& folder,
                        const std::vector<core::TExportPart>& parts);

// The same from a script: the files written on standard output, an error or each part left out
// on standard error. Returns the process's exit code (0 when every part was written).
int RunExportCommand(const QString& program, const QString& folder,
                     const std::vector<core::TExportPart>& parts);

} // namespace gui
