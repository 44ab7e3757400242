/*
 * Gives the application one of six named looks and remembers the choice between runs. ApplyTheme
 * checks the name, installs the Fusion style, derives a palette from the theme's six colours and
 * records the name as a property of the application object. CurrentTheme reads that property,
 * SaveTheme stores its answer, and LoadTheme passes the stored name back to ApplyTheme. The
 * application object must exist before a theme is applied or loaded, for without it nothing is
 * styled and the name is not kept.
 */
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

// The colours a theme is made of; every other role follows from them.
struct TThemeColours {
    QColor Window;    // window and dialog backgrounds
    QColor Button;    // buttons, menu bar and headers
    QColor Base;      // pages, fields, lists and grids
    QColor Text;      // text on all of the above
    QColor Highlight; // selection
    QColor Link;
};

// The colours are filled in by position, in the field order of TThemeColours; reordering the
// fields would swap colours without a compile error.
TThemeColours ColoursFor(const QString& name) {
    if (name == "Xito") // cool blue
        return {QColor(221, 230, 244), QColor(200, 216, 240), QColor(247, 250, 255),
                QColor(20, 30, 48),    QColor(44, 94, 178),   QColor(30, 80, 170)};
    if (name == "Aluminum") // brushed grey metal
        return {QColor(196, 199, 204), QColor(178, 182, 189), QColor(234, 235, 237),
                QColor(16, 16, 20),    QColor(70, 78, 96),    QColor(30, 60, 130)};
    if (name == "Roma") // warm terracotta
        return {QColor(240, 224, 202), QColor(226, 198, 162), QColor(255, 249, 240),
                QColor(50, 26, 12),    QColor(160, 64, 36),   QColor(150, 50, 20)};
    if (name == "Nexos2") // fresh green
        return {QColor(210, 233, 217), QColor(186, 219, 197), QColor(243, 251, 246),
                QColor(14, 40, 24),    QColor(28, 114, 68),   QColor(20, 100, 60)};
    if (name == "Dark")
        return {QColor(45, 45, 50),    QColor(62, 62, 68),   QColor(30, 30, 34),
                QColor(232, 232, 236), QColor(52, 110, 196), QColor(120, 176, 255)};
    // "Default" ends here, and so does any name without a branch above. A new theme needs both a
    // branch and an entry in ThemeNames, or it looks like the default one.
    return {QColor(239, 239, 239), QColor(239, 239, 239), QColor(255, 255, 255),
            QColor(0, 0, 0),       QColor(30, 110, 170),  QColor(0, 0, 238)};
}

QPalette PaletteFor(const QString& name) {
    const TThemeColours c = ColoursFor(name);
    // Lightness runs from 0 to 255: the Base of "Dark", (30, 30, 34), has 32 and counts as dark,
    // while the other themes' pages lie far above 128.
    const bool dark = c.Base.lightness() < 128;
    QPalette palette;
    palette.setColor(QPalette::Window, c.Window);
    palette.setColor(QPalette::WindowText, c.Text);
    palette.setColor(QPalette::Button, c.Button);
    palette.setColor(QPalette::ButtonText, c.Text);
    palette.setColor(QPalette::Base, c.Base);
    palette.setColor(QPalette::AlternateBase, dark ? c.Base.lighter(130) : c.Window.lighter(106));
    palette.setColor(QPalette::Text, c.Text);
    palette.setColor(QPalette::ToolTipBase, dark ? c.Button : QColor(255, 255, 220));
    palette.setColor(QPalette::ToolTipText, c.Text);
    palette.setColor(QPalette::PlaceholderText,
                     dark ? QColor(150, 150, 156) : QColor(110, 110, 110));
    palette.setColor(QPalette::Highlight, c.Highlight);
    palette.setColor(QPalette::HighlightedText, Qt::white);
    palette.setColor(QPalette::Link, c.Link);
    // Qt takes a darker() factor below 100 as a request to lighten, so 80 makes visited links
    // brighter on a dark page, while 130 darkens them on a light one.
    palette.setColor(QPalette::LinkVisited, c.Link.darker(dark ? 80 : 130));
    palette.setColor(QPalette::BrightText, Qt::red);
    palette.setColor(QPalette::Light, c.Button.lighter(150));
    palette.setColor(QPalette::Midlight, c.Button.lighter(120));
    palette.setColor(QPalette::Mid, c.Button.darker(130));
    palette.setColor(QPalette::Dark, c.Button.darker(160));
    palette.setColor(QPalette::Shadow, QColor(0, 0, 0));
    // The calls above set a role for all colour groups at once, so the disabled colours have to
    // come after them or they would be overwritten.
    const QColor disabled = dark ? QColor(128, 128, 134) : QColor(120, 120, 120);
    for (QPalette::ColorRole role : {QPalette::WindowText, QPalette::Text, QPalette::ButtonText})
        palette.setColor(QPalette::Disabled, role, disabled);
    palette.setColor(QPalette::Disabled, QPalette::Highlight, c.Button.darker(120));
    return palette;
}

// QSettings can't be copied; this returns a temporary that is built directly in the caller's
// variable.
QSettings ThemeSettings() {
    return QSettings(QStringLiteral("Vemora"), QStringLiteral("Theme"));
}

} // namespace

QStringList ThemeNames() {
    return {"Default", "Xito", "Aluminum", "Roma", "Nexos2", "Dark"};
}

bool IsKnownTheme(const QString& name) {
    return ThemeNames().contains(name);
}

bool ApplyTheme(const QString& name) {
    if (!IsKnownTheme(name))
        return false;
    // The cast fails when the running application is not a QApplication; the name is then still
    // recorded below, but no style or palette is set.
    if (auto* app = qobject_cast<QApplication*>(QCoreApplication::instance())) {
        if (QStyle* fusion = QStyleFactory::create(QStringLiteral("Fusion")))
            app->setStyle(fusion);
        // Set after the style, so that the theme's colours stand over those the style brings with
        // it.
        app->setPalette(PaletteFor(name));
    }
    if (QCoreApplication* app = QCoreApplication::instance())
        app->setProperty(kThemeProperty, name);
    return true;
}

QString CurrentTheme() {
    const QCoreApplication* app = QCoreApplication::instance();
    // A property that was never set reads as an empty string, which stands for "Default".
    const QString name = app != nullptr ? app->property(kThemeProperty).toString() : QString();
    return name.isEmpty() ? QStringLiteral("Default") : name;
}

void LoadTheme() {
    const QSettings settings = ThemeSettings();
    const QString name = settings.value(QStringLiteral("Theme")).toString();
    // A missing setting gives an empty string, which is no known name, so the look stays as it is.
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
