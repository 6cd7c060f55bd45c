#pragma once

#include "facts/child_history.h"

#include <QString>

namespace quiz {

class Platform;

// Where practice finds what the records hold of the children: the names, and one child's
// history.
class PracticeRecords {
public:
    virtual ~PracticeRecords() = default;

    [[nodiscard]] virtual facts::NamesOnRecord names() = 0;
    [[nodiscard]] virtual facts::ChildHistory history(const QString& child) = 0;
};

// The facts file of every place the records rule reaches, in the rule's order.
class FactsFilesOfThePlaces final : public PracticeRecords {
public:
    explicit FactsFilesOfThePlaces(Platform& platform) : platform_(platform) {}

    [[nodiscard]] facts::NamesOnRecord names() override;
    [[nodiscard]] facts::ChildHistory history(const QString& child) override;

private:
    [[nodiscard]] QStringList paths() const;

    Platform& platform_;
};

} // namespace quiz
