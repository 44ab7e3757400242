/*
 * Builds the About dialog: a tab with picture, version and two links, a tab with the credits, and
 * a Close button below them. The constructor makes and connects all the widgets; after that the
 * link handlers hand an address to dir_.OpenDocument, the e-mail one by way of MailToAddress.
 */
#include "gui/vemora/host/about_dialog.h"

#include "core/vemora/version_info.h"
#include "gui/shared/dialog_frame.h"
#include "gui/vemora/trackers/common/widgets.h"

#include <QGridLayout>
#include <QLabel>
#include <QPushButton>
#include <QTabWidget>
#include <QUrl>
#include <QVBoxLayout>

namespace vemora {

QString MailToAddress(const QString& address, const QString& subject) {
    // Encoding keeps spaces and characters such as & from breaking the address: "Calendar
    // Question" becomes "Calendar%20Question". The encoded text is plain ASCII, so fromLatin1
    // loses nothing. The address itself is inserted unencoded.
    return QStringLiteral("mailto:") + address + QStringLiteral("?subject=") +
           QString::fromLatin1(QUrl::toPercentEncoding(subject));
}

TfrmAbout::TfrmAbout(const TDir& dir, const TBranding& branding, QWidget* parent)
    : QDialog(parent), dir_(dir), branding_(branding) {
    setObjectName(QStringLiteral("frmAbout"));
    setWindowTitle(QStringLiteral("About"));
    gui::SetDialogFrame(this);
    auto* column = new QVBoxLayout(this);
    PageControl1 = new QTabWidget(this);
    PageControl1->setObjectName(QStringLiteral("PageControl1"));

    // Made without a parent; addTab below gives the page to the tab widget, which then owns it.
    // The credits page is handled the same way.
    auto* about = new QWidget();
    auto* aboutColumn = new QVBoxLayout(about);
    Image1 = new QLabel(about);
    Image1->setObjectName(QStringLiteral("Image1"));
    // A picture in the Brand folder takes precedence. isNull covers a missing file as well as an
    // unreadable one, and the picture built into the program then takes its place.
    QPixmap picture(QString::fromStdString(dir.ShippedFile("Brand/about.jpg")));
    if (picture.isNull())
        picture.load(QStringLiteral(":/pictures/about.jpg"));
    Image1->setPixmap(picture);
    Image1->setAlignment(Qt::AlignCenter);
    lblVersion =
        new QLabel(QStringLiteral("Version ") + QString::fromStdString(FileVersionText()), about);
    lblVersion->setObjectName(QStringLiteral("lblVersion"));
    auto* grid = new QGridLayout();
    // The trailing spaces count towards the label's width and so keep the links at a distance from
    // the text.
    grid->addWidget(new QLabel(QStringLiteral("Program Homepage         "), about), 0, 0);
    lblHomepage = new TLinkLabel(QStringLiteral("visit homepage"), about);
    lblHomepage->setObjectName(QStringLiteral("lblHomepage"));
    grid->addWidget(lblHomepage, 0, 1);
    grid->addWidget(new QLabel(QStringLiteral("Software support questions:           "), about), 1,
                    0);
    lblEmail = new TLinkLabel(QString::fromStdString(branding.AppEmail), about);
    lblEmail->setObjectName(QStringLiteral("lblEmail"));
    grid->addWidget(lblEmail, 1, 1);
    aboutColumn->addWidget(Image1);
    aboutColumn->addWidget(lblVersion);
    aboutColumn->addLayout(grid);
    PageControl1->addTab(about, QStringLiteral("About"));

    auto* credits = new QWidget();
    auto* creditsColumn = new QVBoxLayout(credits);
    auto* heading = new QLabel(QStringLiteral("<b>Credits</b>"), credits);
    auto* text = new QLabel(
        QStringLiteral("The pictures of this program were drawn for it and are generated when it "
                       "is built. Any names and trademarks shown belong to their owners; no rights "
                       "to third-party images are claimed."),
        credits);
    // Without wrapping the paragraph would be one line and stretch the dialog to its width.
    text->setWordWrap(true);
    creditsColumn->addWidget(heading);
    creditsColumn->addWidget(text);
    creditsColumn->addStretch(1);
    PageControl1->addTab(credits, QStringLiteral("Credits"));

    // The & makes L the shortcut letter, so Alt+L closes the dialog.
    btnClose = new QPushButton(QStringLiteral("C&lose"), this);
    btnClose->setObjectName(QStringLiteral("btnClose"));
    column->addWidget(PageControl1);
    column->addWidget(btnClose, 0, Qt::AlignRight);
    connect(btnClose, &QPushButton::clicked, this, &QDialog::accept);
    connect(lblHomepage, &TLinkLabel::Click, this, &TfrmAbout::lblHomepageClick);
    connect(lblEmail, &TLinkLabel::Click, this, &TfrmAbout::lblEmailClick);
}

void TfrmAbout::lblHomepageClick() {
    dir_.OpenDocument(branding_.AppUrl);
}

void TfrmAbout::lblEmailClick() {
    // The branding holds std::string and MailToAddress works on QString, hence the conversion
    // there and back.
    dir_.OpenDocument(MailToAddress(QString::fromStdString(branding_.AppEmail),
                                    QStringLiteral("Calendar Question"))
                          .toStdString());
}

} // namespace vemora
