#pragma once

#include "core/shared/unsaved_files.h"

#include <QString>

#include <vector>

class QWidget;

namespace gui {

// Each text that could not be saved: its file, and why on the next line.
QString UnsavedList(const std::vector<core::TUnsavedFile>& unsaved);

// Asks what becomes of texts that could not be saved while `program` closes: "Save elsewhere…"
// writes them into a folder the user picks (the dialog opens in `startFolder`, the user's
// documents folder), "Discard" drops them, "Cancel" keeps the program open. True when the
// program may close.
bool SettleUnsaved(QWidget* parent, const QString& program,
                   const std::vector<core::TUnsavedFile>& unsaved, const QString& startFolder);

} // namespace gui
