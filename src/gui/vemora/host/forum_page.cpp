/*
 * Shows the forum in an embedded browser, or its address and a link when built without the web
 * engine. ORGANIZER_HAVE_WEBENGINE decides at compile time: with it the page stays empty until
 * ShowForum creates the browser, without it the constructor does everything and ShowForum, Back
 * and Forward do nothing. If the browser process dies, ShowFailure puts a message and a link above
 * it. Both links only raise OpenInBrowserClicked; opening the address is left to the receiver.
 */
#include "gui/vemora/host/forum_page.h"

#include "gui/vemora/report/web_engine.h"
#include "gui/vemora/trackers/common/widgets.h"

#include <QLabel>
#include <QVBoxLayout>

#ifdef ORGANIZER_HAVE_WEBENGINE
#include <QWebEnginePage>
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
    // A null wb means the forum has not been shown yet; later calls reuse the same view.
    if (wb == nullptr) {
        AllowBrowserAsRoot();
        auto* browser = new QWebEngineView(this);
        browser->setObjectName(QStringLiteral("wb"));
        layout()->addWidget(browser);
        // Held as a plain QWidget, so the header needs no web engine types. Casting back is valid
        // because nothing but a QWebEngineView is stored here.
        wb = browser;
        // A browser that cannot run says so on the page; the program goes on.
        connect(browser->page(), &QWebEnginePage::renderProcessTerminated, this,
                [this](QWebEnginePage::RenderProcessTerminationStatus status, int code) {
                    // A normal exit is ignored; a crash, a kill or an abnormal exit is reported.
                    if (status != QWebEnginePage::NormalTerminationStatus)
                        ShowFailure(QStringLiteral("The forum cannot be shown here (the "
                                                   "browser stopped with code %1).")
                                        .arg(code));
                });
    }
    // Runs on every call, so coming back to the forum loads its start address again and not the
    // page last read.
    static_cast<QWebEngineView*>(wb)->setUrl(QUrl(QString::fromLatin1(kForumAddress)));
#endif
}

void TForumPage::ShowFailure(const QString& text) {
    // The label and its link are made at the first failure; later ones only replace the text.
    if (failure_ == nullptr) {
        failure_ = new QLabel(this);
        failure_->setObjectName(QStringLiteral("ForumFailure"));
        failure_->setAlignment(Qt::AlignCenter);
        failure_->setWordWrap(true);
        auto* open = new TLinkLabel(QStringLiteral("Open in Browser"), this);
        open->setObjectName(QStringLiteral("ForumFailureOpen"));
        connect(open, &TLinkLabel::Click, this, &TForumPage::OpenInBrowserClicked);
        // The cast relies on the QVBoxLayout installed by the constructor.
        auto* column = static_cast<QVBoxLayout*>(layout());
        column->insertWidget(0, failure_);
        column->insertWidget(1, open, 0, Qt::AlignHCenter);
    }
    failure_->setText(text);
}

void TForumPage::Back() {
#ifdef ORGANIZER_HAVE_WEBENGINE
    // Before the first ShowForum there is no browser, and the call does nothing.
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
