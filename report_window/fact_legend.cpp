/*
 * Builds the legend from stateMeanings, one grid row per state in the list's order, Known first
 * and NotMet last. Column 0 holds the state's icon as a 16 by 16 swatch, and column 1 holds its
 * meaning as wrapped plain text.
 */
#include "report_window/fact_legend.h"

#include "report_window/fact_colours.h"

#include <QGridLayout>
#include <QLabel>

namespace report {

QList<std::pair<facts::FactState, QString>> stateMeanings() {
    return {
        {facts::FactState::Known,
         FactLegend::tr("Known: right at the first try within 3 seconds, the last two times")},
        {facts::FactState::RightOnce,
         FactLegend::tr(
             "Right once: right at the first try within 3 seconds the only time; one more to be "
             "sure")},
        {facts::FactState::RightButSlow,
         FactLegend::tr(
             "Right but slow: right at the first try, but more than 3 seconds in one of the last "
             "two times")},
        {facts::FactState::StillMissed,
         FactLegend::tr("Still missed: not right at the first try in one of the last two times")},
        {facts::FactState::NotMet, FactLegend::tr("Not met yet: never tried")},
    };
}

FactLegend::FactLegend(QWidget* parent) : QWidget(parent) {
    setObjectName(QStringLiteral("factLegend"));
    const auto entries = stateMeanings();
    auto* layout = new QGridLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    // Column 1 takes all spare width, so the wrapped meaning grows while the swatch column stays
    // narrow.
    layout->setColumnStretch(1, 1);
    for (int row = 0; row < entries.size(); ++row) {
        const auto& [state, words] = entries[row];
        auto* swatch = new QLabel;
        swatch->setPixmap(stateIcon(state).pixmap(16, 16));
        // A state whose mark is empty still needs a spoken name for its swatch, so a screen reader
        // hears "Blank" instead.
        swatch->setAccessibleName(stateMark(state).isEmpty() ? tr("Blank") : stateMark(state));
        auto* text = new QLabel(words);
        // PlainText keeps the translated words from being read as markup.
        text->setTextFormat(Qt::PlainText);
        text->setWordWrap(true);
        layout->addWidget(swatch, row, 0, Qt::AlignTop);
        layout->addWidget(text, row, 1);
    }
}

} // namespace report
