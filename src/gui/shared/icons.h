#pragma once

#include <QColor>
#include <QIcon>
#include <QPixmap>
#include <QString>

namespace gui {

// The desktop's 16 by 16 icon for a file; for an icon file, the icon it holds.
QIcon SmallFileIcon(const QString& fileName);

// A size-by-size picture filled with `colour`, the icon drawn at its top-left corner, and the
// pixel at column 0, row 31 set to `colour`, so transparent parts of the icon take the colour.
QPixmap IconOnColour(int size, const QIcon& icon, const QColor& colour);

} // namespace gui
