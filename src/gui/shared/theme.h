#pragma once

#include <QString>
#include <QStringList>

namespace gui {

// The menu-bar themes: each name maps to a Qt style and palette.
QStringList ThemeNames();
bool IsKnownTheme(const QString& name);
// Makes the theme current; false for an unknown name (nothing changes then).
bool ApplyTheme(const QString& name);
QString CurrentTheme();

// The theme is remembered in the user's settings ("Theme" under Vemora/Theme). Loading an
// unknown or missing name changes nothing; errors are silent.
void LoadTheme();
void SaveTheme();

} // namespace gui
