#pragma once

#include "report/grade_book.h"

class QLabel;
class QStatusBar;

namespace report {

// The report's status bar: what the last command did, the files that could not be read,
// the runs set aside as copies, the facts lines of no use, and the counts of the books open. Labels
// rather than the status bar's own message: a menu's status tip clears that, and a screen reader
// cannot read it.
class ReportStatus {
public:
    explicit ReportStatus(QStatusBar* bar);

    void showBook(const GradeBook& book, qsizetype children);
    // Empty: none.
    void showNotice(const QString& text);

private:
    // A count, with why on the pointer and to a screen reader; hidden when `text` is empty.
    static void showCount(QLabel* label, const QString& text, const QString& details);

    QLabel* notice_ = nullptr;
    QLabel* unreadFiles_ = nullptr;
    QLabel* madeByOthers_ = nullptr;
    QLabel* copies_ = nullptr;
    QLabel* factsNotUsed_ = nullptr;
    QLabel* counts_ = nullptr;
};

} // namespace report
