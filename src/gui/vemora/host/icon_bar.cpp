/*
 * Shows a row of picture buttons with captions and turns clicks into signals. The constructor
 * makes a button and a caption for each view row and for the planner, storing both under the row's
 * slot number. AddIcon fixes only their heights on the bar; LayOut sets the horizontal positions
 * and runs again on each resize.
 */
#include "gui/vemora/host/icon_bar.h"

#include "core/vemora/navigation.h"
#include "gui/vemora/trackers/common/widgets.h"

#include <QToolButton>

namespace vemora {

namespace {

constexpr int kIconBarHeight = 75;
constexpr int kIconSize = 44;
constexpr int kIconTop = 3;
constexpr int kCaptionTop = 54;

} // namespace

TIconBar::TIconBar(QWidget* parent) : QWidget(parent) {
    setObjectName(QStringLiteral("Panel2"));
    setFixedHeight(kIconBarHeight);
    setAutoFillBackground(true);
    QPalette palette = this->palette();
    palette.setBrush(QPalette::Window, QBrush(Picture(QStringLiteral("iconbar.png"))));
    setPalette(palette);
    for (const TViewRow& row : ViewRows())
        AddIcon(row.Icon);
    AddIcon(kPlannerIcon);
    for (const TViewRow& row : ViewRows()) {
        // Copied so that the lambda keeps its own value and not a reference to the loop's row.
        const TView view = row.View;
        connect(icons_[row.Icon.Slot], &QToolButton::clicked, this,
                [this, view] { emit ViewClicked(view); });
    }
    connect(icons_[kPlannerIcon.Slot], &QToolButton::clicked, this, &TIconBar::PlannerClicked);
}

void TIconBar::AddIcon(const TIconRow& row) {
    // The length is passed along, so the text need not end in a null character.
    const QString name = QString::fromLatin1(row.Name.data(), qsizetype(row.Name.size()));
    auto* icon = new QToolButton(this);
    icon->setObjectName(name);
    icon->setToolTip(QString::fromLatin1(row.Hint.data(), qsizetype(row.Hint.size())));
    icon->setIcon(
        QIcon(Picture(QString::fromLatin1(row.Picture.data(), qsizetype(row.Picture.size())) +
                      QStringLiteral(".png"))));
    icon->setIconSize(QSize(kIconSize, kIconSize));
    icon->setAutoRaise(true);
    icon->setFixedSize(kIconSize + 4, kIconSize + 4);
    // The x of 0 is provisional: LayOut replaces it and keeps this y.
    icon->move(0, kIconTop);
    icons_[row.Slot] = icon;

    // A doubled ampersand shows as one, as in a designed caption.
    QString caption = QString::fromLatin1(row.Caption.data(), qsizetype(row.Caption.size()));
    caption.replace(QStringLiteral("&&"), QStringLiteral("&"));
    auto* label = new TLinkLabel(caption, this, false);
    // Keeps the part of the name before the first underscore: "Abc_Icon" would give "Abc_Caption".
    label->setObjectName(name.section(QLatin1Char('_'), 0, 0) + QStringLiteral("_Caption"));
    QFont captionFont = font();
    captionFont.setPointSize(8);
    label->setFont(captionFont);
    // LayOut centres the caption by its width, so the label must first shrink or grow to its text.
    label->adjustSize();
    label->move(0, kCaptionTop);
    // Captions of all slots raise the same signal, which does not tell which one was clicked.
    connect(label, &TLinkLabel::Click, this, &TIconBar::CaptionClicked);
    captions_[row.Slot] = label;
}

void TIconBar::LayOut() {
    // Every slot must have been filled by AddIcon, as the pointers are used without a null test.
    // Slots count from 0 here but from 1 in IconBarLeft, hence k + 1.
    for (int k = 0; k < kIconBarSlots; ++k) {
        icons_[k]->move(IconBarLeft(k + 1, width(), icons_[k]->width()), icons_[k]->y());
        captions_[k]->move(IconBarLeft(k + 1, width(), captions_[k]->width()), captions_[k]->y());
    }
}

// Qt also sends a resize event before a widget is first shown, so this does the first placing too.
void TIconBar::resizeEvent(QResizeEvent* event) {
    QWidget::resizeEvent(event);
    LayOut();
}

} // namespace vemora
