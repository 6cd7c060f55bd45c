#pragma once

#include <QList>
#include <QString>
#include <QStringList>

namespace records {

// What a grade-book options text says about the run.
struct RunOptions {
    QStringList operations; // the caption's words: Add, Subtr, Mult, Div
    bool negatives = false;
    QList<int> timesTables; // in the order first chosen
    bool practice = false;  // the child's own facts were practised
};

// Reads the options text of a grade-book line: the caption's option words and the
// times-table marks (", 7X") and the practice mark (", Practice") after them. Words it does not
// know are passed over.
[[nodiscard]] RunOptions readRunOptions(const QString& options);

} // namespace records
