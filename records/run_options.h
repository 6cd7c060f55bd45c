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
};

// Reads the options text of a grade-book line: the caption's option words and the
// times-table marks (", 7X") after them. Words it does not know are passed over.
[[nodiscard]] RunOptions readRunOptions(const QString& options);

} // namespace records
