/*
 * Hashes each run line twice into a fingerprint; a file's prints go into a list, not the set,
 * until beginFile moves them there, so repeats within one file are never matched.
 */
#include "report/run_copies.h"

#include <QHashFunctions>

namespace report {

void RunCopies::beginFile(bool more) {
    earlierFiles_.insert(thisFile_.cbegin(), thisFile_.cend());
    thisFile_ = {};
    more_ = more;
}

bool RunCopies::copied(QStringView line) {
    if (earlierFiles_.empty() && !more_)
        return false; // a single file: no look-up and no hash
    const Fingerprint print{qHash(line, 0x9E3779B97F4A7C15u), qHash(line, 0xC2B2AE3D27D4EB4Fu)};
    if (earlierFiles_.count(print) != 0)
        return true;
    if (more_)
        thisFile_.push_back(print);
    return false;
}

} // namespace report
