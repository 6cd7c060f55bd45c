#pragma once

#include "facts/fact_state.h"

#include <QList>
#include <QWidget>
#include <utility>

namespace report {

// Each state with what it means, in plain words: "Known: right at the first try within 3
// seconds, the last two times".
[[nodiscard]] QList<std::pair<facts::FactState, QString>> stateMeanings();

// What the grid's colours and marks mean, in plain words.
class FactLegend : public QWidget {
    Q_OBJECT

public:
    explicit FactLegend(QWidget* parent = nullptr);
};

} // namespace report
