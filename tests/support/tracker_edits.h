#pragma once

// Edits made in a tracker's view as a user makes them, the ways a user leaves them, and what the
// view shows afterwards; shared by the tables that run one edit per tracker.

#include "core/vemora/views.h"
#include "support/test_support.h"

#include <QApplication>
#include <QLineEdit>
#include <QListWidget>
#include <QPlainTextEdit>
#include <QTableWidget>
#include <QtTest>

#include <string>

namespace testsupport {

// How the user leaves an edit: closing the window, the date bar's arrow, another view.
enum class TLeave { Close, DateArrow, ViewSwitch };

// One row of a data table per way of leaving; the date arrow only in views with a date bar.
inline void AddLeaveRows(vemora::TView view, int row, bool dateBar) {
    const std::string name(vemora::Row(view).Name);
    QTest::newRow((name + " close").c_str()) << row << int(TLeave::Close);
    if (dateBar)
        QTest::newRow((name + " date arrow").c_str()) << row << int(TLeave::DateArrow);
    QTest::newRow((name + " view switch").c_str()) << row << int(TLeave::ViewSwitch);
}

inline void TypeInto(QWidget* edit, const QString& text) {
    edit->setFocus();
    QTest::keyClicks(edit, text);
}

inline void ClickCell(QTableWidget* table, int row, int col) {
    QTest::mouseClick(table->viewport(), Qt::LeftButton, {},
                      table->visualRect(table->model()->index(row, col)).center());
}

inline QString CellText(QWidget* form, const char* table, int row, int col) {
    const QTableWidgetItem* item =
        Find<QTableWidget>(form, QString::fromLatin1(table))->item(row, col);
    return item != nullptr ? item->text() : QString();
}

inline QString NoteText(QWidget* form, const char* name) {
    return Find<QPlainTextEdit>(form, QString::fromLatin1(name))->toPlainText();
}

} // namespace testsupport
