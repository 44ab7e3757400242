/*
 * Shows what a prepared import would do and lets the user adjust it before it is written. The
 * constructor builds the widgets, works out the average from the cycles as they would stand after
 * the import, and lets ShowCounts fill in the rest. Ticking the replace box prepares the caller's
 * own TCycleImport again, so on acceptance that object already follows the choice and the caller
 * can write it as it is. The cycle length is not applied here: the caller asks for it with
 * UseCycleLength.
 */
#include "gui/vemora/host/import_dialog.h"

#include "core/shared/format.h"
#include "core/vemora/cycle_history/cycle_import.h"
#include "gui/shared/dialog_frame.h"
#include "gui/shared/elided_label.h"
#include "gui/shared/message_box.h"
#include "gui/shared/widget_builders.h"

#include <QCheckBox>
#include <QDialogButtonBox>
#include <QFileInfo>
#include <QLabel>
#include <QPushButton>
#include <QVBoxLayout>

namespace vemora {

using gui::Q;

// The import is kept by reference and has to outlive the dialog. The last period and the locale
// are copied, because ShowCounts needs them again after each change.
TImportDialog::TImportDialog(TCycleImport& import, const QString& fileName,
                             core::TDateTime lastPeriod, int cycleLength,
                             const core::Locale& locale, QWidget* parent)
    : QDialog(parent), import_(import), lastPeriod_(lastPeriod), locale_(locale) {
    setObjectName(QStringLiteral("ImportDialog"));
    setWindowTitle(QStringLiteral("Import"));
    gui::SetDialogFrame(this);

    const bool drip = import.File().Kind == TImportKind::Drip;
    // A long file name ends in "…" rather than widening the window past the screen.
    lblSource = gui::Named(new gui::TElidedLabel((drip ? QStringLiteral("drip export: ")
                                                       : QStringLiteral("Periods: ")) +
                                                     QFileInfo(fileName).fileName(),
                                                 this),
                           QStringLiteral("lblSource"));
    QFont heading = lblSource->font();
    heading.setBold(true);
    lblSource->setFont(heading);
    lblCounts = gui::Label(QStringLiteral("lblCounts"), QString(), this);
    lblCounts->setTextFormat(Qt::PlainText);
    chkReplace = gui::Named(new QCheckBox(QStringLiteral("Replace what is there"), this),
                            QStringLiteral("chkReplace"));
    lblLastPeriod = gui::Label(QStringLiteral("lblLastPeriod"), QString(), this);
    lblLastPeriod->setWordWrap(true);
    chkCycleLength = gui::Named(new QCheckBox(this), QStringLiteral("chkCycleLength"));

    const TCycleStatistics statistics = CycleStatistics(import.CyclesAfter());
    // Without a cycle averageDays_ stays 0, which hides the check box below and makes
    // UseCycleLength return 0.
    if (statistics.Count > 0) {
        const TAverageLength average = AverageCycleLength(statistics.Mean);
        averageDays_ = average.Days;
        chkCycleLength->setText(
            QStringLiteral("Set Cycle Length to %1 days (your average is %2 days%3)")
                .arg(average.Days)
                .arg(Q(core::FormatFloat("0.0", statistics.Mean, locale)))
                .arg(average.Outside ? QStringLiteral(", outside 20 to 40") : QString()));
        // Ticked at first only when it would change something: an average of 30 days against a set
        // length of 28 starts ticked, 28 against 28 starts unticked.
        chkCycleLength->setChecked(average.Days != cycleLength);
    }
    chkCycleLength->setVisible(averageDays_ > 0);

    auto* buttons = new QDialogButtonBox(this);
    btnImport = buttons->addButton(QStringLiteral("Import"), QDialogButtonBox::AcceptRole);
    btnImport->setObjectName(QStringLiteral("btnImport"));
    btnCancel = buttons->addButton(QStringLiteral("Cancel"), QDialogButtonBox::RejectRole);
    btnCancel->setObjectName(QStringLiteral("btnCancel"));
    btnImport->setDefault(true);

    auto* layout = new QVBoxLayout(this);
    // Every line shown whole, also on a small screen.
    layout->setSizeConstraint(QLayout::SetMinimumSize);
    layout->addWidget(lblSource);
    layout->addWidget(lblCounts);
    layout->addWidget(chkReplace);
    layout->addWidget(lblLastPeriod);
    layout->addWidget(chkCycleLength);
    layout->addWidget(buttons);

    connect(buttons, &QDialogButtonBox::accepted, this, &QDialog::accept);
    connect(buttons, &QDialogButtonBox::rejected, this, &QDialog::reject);
    connect(chkReplace, &QCheckBox::toggled, this, &TImportDialog::chkReplaceToggled);
    // The count and last period labels were made empty, so this first call gives them their text
    // and decides what is visible.
    ShowCounts();
}

bool TImportDialog::Replace() const {
    return chkReplace->isChecked();
}

// The condition covers both tests before the choice is made: an average of 29 gives 29 when ticked
// and 0 when not.
int TImportDialog::UseCycleLength() const {
    return averageDays_ > 0 && chkCycleLength->isChecked() ? averageDays_ : 0;
}

// When preparing fails, the error is shown and reject() ends exec() without acceptance, so the
// caller leaves before it writes an import that is not fully prepared.
void TImportDialog::chkReplaceToggled(bool replace) {
    if (!gui::TryOrShowError(this, [&] { import_.Prepare(replace); }))
        reject();
    ShowCounts();
}

// Reads the import afresh each time, so it has to run after every Prepare for the labels to match
// what would be written.
void TImportDialog::ShowCounts() {
    QStringList lines;
    for (const std::string& line : ImportCountLines(import_.Counts(), false))
        lines << Q(line);
    lblCounts->setText(lines.join(QLatin1Char('\n')));
    // The choice is offered only where the file and the records disagree.
    chkReplace->setVisible(import_.Counts().Conflicts > 0);
    const auto newLastPeriod = import_.NewLastPeriod();
    lblLastPeriod->setVisible(newLastPeriod.has_value());
    if (newLastPeriod)
        lblLastPeriod->setText(
            QStringLiteral("Last Period: %1 \u2192 %2")
                .arg(Q(core::FormatDateTime("mmm d, yyyy", lastPeriod_, locale_)),
                     Q(core::FormatDateTime("mmm d, yyyy", *newLastPeriod, locale_))));
    // The number of lines and the visible widgets may have changed, so the window is fitted to
    // them again.
    adjustSize();
}

} // namespace vemora
