#pragma once

#include "facts/met_problem.h"

#include <QString>
#include <QStringList>
#include <QStringView>
#include <atomic>
#include <vector>

namespace facts {

// What the facts files hold of one child.
struct ChildHistory {
    std::vector<RunProblems> runs; // in the order read
    int filesRead = 0;             // facts files that were there and read
    QStringList unread;            // "path: why" of each facts file there that could not be read
};

// The runs of `child` (one child by childKey) in the facts files at `paths`, read as the
// report reads them: regular files only, opened without waiting, as a stream. A file that
// is not there is passed over; one that cannot be read is named with why; a line that is
// not a facts line is passed over. Lines of other children are passed over unread where
// their first bytes tell. Reading ends early, with what was read, once `stop` is set.
[[nodiscard]] ChildHistory readChildHistory(const QStringList& paths, QStringView child,
                                            const std::atomic<bool>* stop = nullptr);

// Every child's name in the facts files at `paths`, one spelling a child (the latest
// read, without blanks around it), in alphabetical order; "Name Not Entered" is none.
struct NamesOnRecord {
    QStringList names;
    int filesRead = 0;
    QStringList unread;
};
[[nodiscard]] NamesOnRecord namesOnRecord(const QStringList& paths,
                                          const std::atomic<bool>* stop = nullptr);

} // namespace facts
