#pragma once

#include "core/shared/datetime.h"
#include "core/shared/locale.h"

#include <QDialog>

class QCheckBox;
class QLabel;
class QPushButton;

namespace vemora {

class TCycleImport;

// The preview of an import: what the file holds and what goes where, what is left out and why,
// and the days where something else is recorded already. Nothing is written until "Import".
class TImportDialog : public QDialog {
    Q_OBJECT
public:
    // `import` is prepared (keeping what is recorded); the dialog prepares it again when
    // "Replace what is there" is ticked or unticked.
    TImportDialog(TCycleImport& import, const QString& fileName, core::TDateTime lastPeriod,
                  int cycleLength, const core::Locale& locale, QWidget* parent = nullptr);

    bool Replace() const;
    // The cycle length the user took from the average; 0 when not.
    int UseCycleLength() const;

    QLabel* lblSource;
    QLabel* lblCounts;
    QCheckBox* chkReplace;
    QLabel* lblLastPeriod;
    QCheckBox* chkCycleLength;
    QPushButton* btnImport;
    QPushButton* btnCancel;

private slots:
    void chkReplaceToggled(bool replace);

private:
    void ShowCounts();

    TCycleImport& import_;
    core::TDateTime lastPeriod_;
    core::Locale locale_;
    int averageDays_ = 0;
};

} // namespace vemora
