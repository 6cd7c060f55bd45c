#pragma once

#include <QCollator>
#include <QString>

namespace report {

// Children's names in the order a person expects: by this computer's language, and numbers
// by their value, so "Child 2" comes before "Child 10".
class NameOrder {
public:
    NameOrder();

    [[nodiscard]] int compare(const QString& a, const QString& b) const {
        return collator_.compare(a, b);
    }
    [[nodiscard]] bool operator()(const QString& a, const QString& b) const {
        return compare(a, b) < 0;
    }

private:
    QCollator collator_;
};

} // namespace report
