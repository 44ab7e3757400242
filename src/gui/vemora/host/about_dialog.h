#pragma once

#include "core/vemora/branding.h"
#include "core/vemora/dir.h"

#include <QDialog>

class QLabel;
class QPushButton;
class QTabWidget;

namespace vemora {

class TLinkLabel;

// The about box: the maker's picture, the version, the home page and the support address.
class TfrmAbout : public QDialog {
    Q_OBJECT
public:
    TfrmAbout(const TDir& dir, const TBranding& branding, QWidget* parent = nullptr);

    QTabWidget* PageControl1;
    QLabel* Image1;
    QLabel* lblVersion;
    TLinkLabel* lblHomepage;
    TLinkLabel* lblEmail;
    QPushButton* btnClose;

private slots:
    void lblHomepageClick();
    void lblEmailClick();

private:
    const TDir& dir_;
    TBranding branding_;
};

// The address that opens a new mail to `address` with `subject`.
QString MailToAddress(const QString& address, const QString& subject);

} // namespace vemora
