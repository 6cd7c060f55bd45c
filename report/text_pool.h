#pragma once

#include "report/text_lookup.h"

#include <QString>
#include <QStringView>
#include <unordered_map>
#include <vector>

namespace report {

// Each distinct text once, known by its number. A grade book of a million runs holds a
// few thousand names, dates and comments and at most a day's seconds of times, each many
// times over: a number per run costs four bytes, a string of its own some fifty.
class TextPool {
public:
    // The number of `text`, which is added when it is new.
    [[nodiscard]] int add(QStringView text);
    [[nodiscard]] const QString& text(int number) const {
        return texts_[static_cast<std::size_t>(number)];
    }
    [[nodiscard]] int size() const { return static_cast<int>(texts_.size()); }

private:
    std::unordered_map<QString, int, TextHash, TextEqual> numbers_;
    std::vector<QString> texts_;
    // A day's runs share their date, a child's their options: the text before is tried
    // first.
    int last_ = -1;
};

} // namespace report
