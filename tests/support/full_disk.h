#pragma once

// For window tests whose saves fail as on a full disk (the failing writer of failing_writes.h).

#include "support/failing_writes.h"
#include "support/test_support.h"

#include <QFileDialog>
#include <QString>
#include <QtTest>

namespace testsupport {

// Accepts the next folder dialog (the one "Save elsewhere…" opens) on the folder it opens in, and
// notes that folder in `startFolder`; from then on writes succeed, as on a disk with room.
inline void AcceptNextFolderDialog(QString& startFolder) {
    OnNextDialog([&startFolder](QWidget* dialog) {
        auto* files = qobject_cast<QFileDialog*>(dialog);
        QVERIFY(files != nullptr);
        startFolder = files->directory().absolutePath();
        core::testing::FailWritesAfter(-1);
        QMetaObject::invokeMethod(files, "accept");
    });
}

} // namespace testsupport
