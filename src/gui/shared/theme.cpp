#include "gui/shared/theme.h"

#include <QApplication>
#include <QPalette>
#include <QSettings>
#include <QStyle>
#include <QStyleFactory>

namespace gui {

namespace {

// The theme applied is kept with the application whose style and palette it set.
constexpr const char* kThemeProperty = "organizerTheme";

QPalette PaletteFor(const QString& name, const QPalette& base) {
    QPalette palette = base;
    auto tint = [&](QColor window, QColor button, QColor highlight) {
        palette.setColor(QPalette::Window, window);
        palette.setColor(QPalette::Button, button);
        palette.setColor(QPalette::Highlight, highlight);
    };
    if (name == "Xito")
        tint(QColor(236, 240, 247), QColor(222, 230, 243), QColor(72, 118, 196));
    else if (name == "Aluminum")
        tint(QColor(226, 226, 226), QColor(212, 212, 212), QColor(96, 96, 112));
    else if (name == "Roma")
        tint(QColor(246, 238, 226), QColor(236, 222, 200), QColor(164, 84, 52));
    else if (name == "Nexos2")
        tint(QColor(232, 242, 236), QColor(214, 232, 220), QColor(46, 128, 86));
    return palette;
}

QSettings ThemeSettings() {
    return QSettings(QStringLiteral("Vemora"), QStringLiteral("Theme"));
}

} // namespace

QStringList ThemeNames() {
    return {"Default", "Xito", "Aluminum", "Roma", "Nexos2"};
}

bool IsKnownTheme(const QString& name) {
    return ThemeNames().contains(name);
}

bool ApplyTheme(const QString& name) {
    if (!IsKnownTheme(name))
        return false;
    if (auto* app = qobject_cast<QApplication*>(QCoreApplication::instance())) {
        if (QStyle* fusion = QStyleFactory::create(QStringLiteral("Fusion")))
            app->setStyle(fusion);
        app->setPalette(PaletteFor(name, app->style()->standardPalette()));
    }
    if (QCoreApplication* app = QCoreApplication::instance())
        app->setProperty(kThemeProperty, name);
    return true;
}

QString CurrentTheme() {
    const QCoreApplication* app = QCoreApplication::instance();
    const QString name = app != nullptr ? app->property(kThemeProperty).toString() : QString();
    return name.isEmpty() ? QStringLiteral("Default") : name;
}

void LoadTheme() {
    const QSettings settings = ThemeSettings();
    const QString name = settings.value(QStringLiteral("Theme")).toString();
    if (IsKnownTheme(name))
        ApplyTheme(name);
}

void SaveTheme() {
    const QString name = CurrentTheme();
    if (!IsKnownTheme(name))
        return;
    QSettings settings = ThemeSettings();
    settings.setValue(QStringLiteral("Theme"), name);
}

} // namespace gui
