#pragma once

#include <QStringView>
#include <QtGlobal>
#include <unordered_set>
#include <vector>

namespace report {

// Which run lines an earlier file held already: a grade book copied into the folder twice,
// or copied again from its computer after more runs, holds runs read before, and each run
// counts once. Within one file every line counts, as it always has.
class RunCopies {
public:
    // The lines that follow are those of the next file, after which `more` files follow.
    // The lines of the last file are not remembered: no later file can copy them.
    void beginFile(bool more);
    // Whether `line`, a run of the file begun last, is one an earlier file held.
    [[nodiscard]] bool copied(QStringView line);

private:
    // Two hashes of 64 bits each: two different lines have the same pair once in 2^128,
    // and a text of every line read would take as much memory as the runs themselves.
    struct Fingerprint {
        quint64 first = 0;
        quint64 second = 0;
        friend bool operator==(const Fingerprint&, const Fingerprint&) = default;
    };
    struct FingerprintHash {
        std::size_t operator()(const Fingerprint& print) const { return print.first; }
    };

    std::unordered_set<Fingerprint, FingerprintHash> earlierFiles_;
    std::vector<Fingerprint> thisFile_;
    bool more_ = false;
};

} // namespace report
