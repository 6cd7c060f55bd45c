/*
 * Sums the counts of lines not understood over all files, in 64 bits.
 */
#include "report/grade_book.h"

#include <numeric>

namespace report {

qint64 GradeBook::allLinesNotUnderstood() const {
    return std::accumulate(linesNotUnderstood.cbegin(), linesNotUnderstood.cend(), qint64{0});
}

} // namespace report
