/*
 * Turns a picture name into a pixmap or an icon by rendering SVG text held in the program. A
 * lookup table maps each name to its drawing; Picture renders one drawing at one square size, and
 * PictureIcon calls it once per size and gathers the results in a QIcon. Only the table is kept
 * between calls, so each call with a known name parses and draws the SVG again. An unknown name
 * raises no error and gives a fully transparent picture.
 */
#include "gui/pellory/pictures.h"

#include <QHash>
#include <QPainter>
#include <QSvgRenderer>

namespace pellory {

namespace {

// The table is built on the first call and lives until the program ends, so the returned reference
// stays valid. Its values point to string literals, so looking one up copies no drawing text.
// Names match exactly, case included.
const QHash<QString, const char*>& Drawings() {
    // Each raw string ends at the first closing parenthesis followed by a double quote, so a
    // drawing must not contain that pair. Quotes around attributes need no escaping.
    static const QHash<QString, const char*> drawings = {
        {QStringLiteral("calendar"), R"(<svg xmlns="http://www.w3.org/2000/svg" viewBox="0 0 48 48">
<rect x="5" y="9" width="38" height="34" rx="4" fill="#ffffff" stroke="#3b6ea5" stroke-width="2.5"/>
<rect x="5" y="9" width="38" height="10" rx="4" fill="#d9463b"/>
<rect x="12" y="4" width="4" height="10" rx="2" fill="#3b6ea5"/>
<rect x="32" y="4" width="4" height="10" rx="2" fill="#3b6ea5"/>
<g fill="#3b6ea5"><rect x="11" y="24" width="6" height="5"/><rect x="21" y="24" width="6" height="5"/>
<rect x="31" y="24" width="6" height="5"/><rect x="11" y="33" width="6" height="5"/>
<rect x="21" y="33" width="6" height="5" fill="#d9463b"/><rect x="31" y="33" width="6" height="5"/></g>
</svg>)"},
        {QStringLiteral("projects"), R"(<svg xmlns="http://www.w3.org/2000/svg" viewBox="0 0 48 48">
<rect x="17" y="7" width="14" height="8" rx="2" fill="none" stroke="#6b4a2b" stroke-width="3"/>
<rect x="4" y="13" width="40" height="28" rx="4" fill="#b07a45" stroke="#6b4a2b" stroke-width="2"/>
<rect x="4" y="22" width="40" height="4" fill="#8a5c30"/>
<rect x="21" y="20" width="6" height="8" rx="1" fill="#f1c75b" stroke="#6b4a2b"/>
</svg>)"},
        {QStringLiteral("lists"), R"(<svg xmlns="http://www.w3.org/2000/svg" viewBox="0 0 48 48">
<rect x="8" y="4" width="32" height="40" rx="3" fill="#fffbe6" stroke="#8a7a3a" stroke-width="2"/>
<g stroke="#2e8b57" stroke-width="3" fill="none" stroke-linecap="round">
<path d="M13 14l3 3 5-6"/><path d="M13 25l3 3 5-6"/><path d="M13 36l3 3 5-6"/></g>
<g stroke="#555555" stroke-width="2.5" stroke-linecap="round">
<line x1="25" y1="15" x2="35" y2="15"/><line x1="25" y1="26" x2="35" y2="26"/>
<line x1="25" y1="37" x2="35" y2="37"/></g>
</svg>)"},
        {QStringLiteral("decisions"),
         R"(<svg xmlns="http://www.w3.org/2000/svg" viewBox="0 0 48 48">
<line x1="24" y1="6" x2="24" y2="40" stroke="#55606e" stroke-width="3"/>
<line x1="8" y1="12" x2="40" y2="12" stroke="#55606e" stroke-width="3" stroke-linecap="round"/>
<rect x="16" y="39" width="16" height="4" rx="2" fill="#55606e"/>
<path d="M3 26l6-13 6 13z" fill="#8fd18f" stroke="#2e7d32" stroke-width="1.5"/>
<path d="M33 26l6-13 6 13z" fill="#f2a39b" stroke="#b23b30" stroke-width="1.5"/>
<circle cx="24" cy="6" r="3" fill="#f1c75b"/>
</svg>)"},
        {QStringLiteral("folder-open"),
         R"(<svg xmlns="http://www.w3.org/2000/svg" viewBox="0 0 24 24">
<path d="M2 5h7l2 2h9v3H2z" fill="#d9a400"/>
<path d="M2 20l3-10h18l-3 10z" fill="#f6c944" stroke="#b58700" stroke-width="1"/>
</svg>)"},
        {QStringLiteral("folder-create"),
         R"(<svg xmlns="http://www.w3.org/2000/svg" viewBox="0 0 24 24">
<path d="M2 5h7l2 2h11v13H2z" fill="#c9ced6" stroke="#8a919c" stroke-width="1"/>
<circle cx="17" cy="15" r="5" fill="#2e8b57"/>
<path d="M17 12v6M14 15h6" stroke="#ffffff" stroke-width="2"/>
</svg>)"},
        {QStringLiteral("printer"), R"(<svg xmlns="http://www.w3.org/2000/svg" viewBox="0 0 24 24">
<rect x="6" y="2" width="12" height="7" fill="#ffffff" stroke="#555555"/>
<rect x="2" y="8" width="20" height="9" rx="2" fill="#7a8594"/>
<rect x="6" y="14" width="12" height="8" fill="#ffffff" stroke="#555555"/>
<circle cx="18.5" cy="11" r="1" fill="#8fd18f"/>
</svg>)"},
        {QStringLiteral("pdf"), R"(<svg xmlns="http://www.w3.org/2000/svg" viewBox="0 0 24 24">
<path d="M6 2h9l5 5v15H6z" fill="#ffffff" stroke="#555555"/>
<path d="M15 2v5h5" fill="#e6e9ee" stroke="#555555"/>
<rect x="2" y="11" width="16" height="8" rx="1" fill="#c62828"/>
<path d="M4 17.5v-5h1.5a1.3 1.3 0 0 1 0 2.6H4M8.5 17.5v-5h1a2.5 2.5 0 0 1 0 5zM13.5 17.5v-5h3M13.5 15h2.5" stroke="#ffffff" stroke-width="1.1" fill="none"/>
</svg>)"},
        {QStringLiteral("separator"),
         R"(<svg xmlns="http://www.w3.org/2000/svg" viewBox="0 0 24 24">
<line x1="12" y1="3" x2="12" y2="21" stroke="#b0b6bf" stroke-width="1.5"/>
</svg>)"},
    };
    return drawings;
}

} // namespace

QPixmap Picture(const QString& name, int size) {
    QPixmap pixmap(size, size);
    // A new QPixmap has undefined contents. The fill gives the drawing a clear background and is
    // also what an unknown name returns.
    pixmap.fill(Qt::transparent);
    const char* drawing = Drawings().value(name, nullptr);
    if (drawing == nullptr)
        return pixmap;
    // The braces matter: with parentheses this line would declare a function instead of a
    // renderer.
    QSvgRenderer renderer{QByteArray(drawing)};
    QPainter painter(&pixmap);
    // Without a target rectangle the drawing is scaled to the whole pixmap, so its view box need
    // not match the size: at size 16 a 24-unit drawing shrinks to two thirds, a 48-unit one to a
    // third.
    renderer.render(&painter);
    return pixmap;
}

QIcon PictureIcon(const QString& name) {
    QIcon icon;
    // Each size is drawn from the vector source, so small icons are not shrunk from a large
    // bitmap. For an unknown name the icon still holds four transparent pixmaps, so isNull() does
    // not reveal the mistake.
    for (int size : {16, 24, 32, 48})
        icon.addPixmap(Picture(name, size));
    return icon;
}

} // namespace pellory
