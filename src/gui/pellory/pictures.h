#pragma once

#include <QIcon>
#include <QPixmap>
#include <QString>

namespace pellory {

// Pellory's pictures, drawn from small vector drawings kept in the program:
// "calendar", "projects", "lists", "decisions", "folder-open", "folder-create", "printer",
// "pdf", "separator".
QPixmap Picture(const QString& name, int size);
QIcon PictureIcon(const QString& name);

} // namespace pellory
