/*
 * Shows the forum within the program when built with the web engine, otherwise a page with its
 * address and a link that opens it outside. The browser is made by the first ShowForum, and until
 * then Back and Forward do nothing, as they do in a build without the engine.
 */
#include "gui/vemora/forum_page.h"

#include "gui/vemora/widgets.h"

#include <QLabel>
#include <QVBoxLayout>

#ifdef ORGANIZER_HAVE_WEBENGINE
#include <QWebEngineView>
#endif

namespace vemora {

namespace {

// The forum the embedded browser shows; "Open in Browser" follows the branding instead.
constexpr const char* kForumAddress = "https://vemora.quenlow.example/forum/";

} // namespace

TForumPage::TForumPage(QWidget* parent) : QWidget(parent) {
    setObjectName(QStringLiteral("Forum"));
    auto* column = new QVBoxLayout(this);
    column->setContentsMargins(0, 0, 0, 0);
#ifndef ORGANIZER_HAVE_WEBENGINE
    auto* address = new QLabel(QStringLiteral("The forum is at %1").arg(kForumAddress), this);
    address->setObjectName(QStringLiteral("ForumAddress"));
    // Lets the user mark the address with the mouse and copy it.
    address->setTextInteractionFlags(Qt::TextSelectableByMouse);
    auto* open = new TLinkLabel(QStringLiteral("Open in Browser"), this);
    open->setObjectName(QStringLiteral("ForumOpenInBrowser"));
    connect(open, &TLinkLabel::Click, this, &TForumPage::OpenInBrowserClicked);
    column->addStretch(1);
    column->addWidget(address, 0, Qt::AlignHCenter);
    column->addWidget(open, 0, Qt::AlignHCenter);
    column->addStretch(1);
#endif
}

void TForumPage::ShowForum() {
#ifdef ORGANIZER_HAVE_WEBENGINE
    // Later calls reuse the browser; a second one would be added to the layout beside the first.
    if (wb == nullptr) {
        auto* browser = new QWebEngineView(this);
        browser->setObjectName(QStringLiteral("wb"));
        layout()->addWidget(browser);
        wb = browser;
    }
    // Every call loads the start address again, whatever page the user had reached.
    static_cast<QWebEngineView*>(wb)->setUrl(QUrl(QString::fromLatin1(kForumAddress)));
#endif
}

void TForumPage::Back() {
#ifdef ORGANIZER_HAVE_WEBENGINE
    if (wb != nullptr)
        static_cast<QWebEngineView*>(wb)->back();
#endif
}

void TForumPage::Forward() {
#ifdef ORGANIZER_HAVE_WEBENGINE
    if (wb != nullptr)
        static_cast<QWebEngineView*>(wb)->forward();
#endif
}

} // namespace vemora
