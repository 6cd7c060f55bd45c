#include "report_window/fact_legend.h"

#include "report_window/fact_colours.h"

#include <QGridLayout>
#include <QLabel>

namespace report {

FactLegend::FactLegend(QWidget* parent) : QWidget(parent) {
    setObjectName(QStringLiteral("factLegend"));
    const QList<std::pair<facts::FactState, QString>> entries{
        {facts::FactState::Known,
         tr("Known: right at the first try within 3 seconds, the last two times")},
        {facts::FactState::RightButSlow,
         tr("Right but slow: right at the first try, but not twice in a row within 3 seconds")},
        {facts::FactState::StillMissed,
         tr("Still missed: not right at the first try in one of the last two times")},
        {facts::FactState::NotMet, tr("Not met yet: never tried")},
    };
    auto* layout = new QGridLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->setColumnStretch(1, 1);
    for (int row = 0; row < entries.size(); ++row) {
        const auto& [state, words] = entries[row];
        auto* swatch = new QLabel;
        swatch->setPixmap(stateIcon(state).pixmap(16, 16));
        swatch->setAccessibleName(stateMark(state).isEmpty() ? tr("Blank") : stateMark(state));
        auto* text = new QLabel(words);
        text->setTextFormat(Qt::PlainText);
        text->setWordWrap(true);
        layout->addWidget(swatch, row, 0, Qt::AlignTop);
        layout->addWidget(text, row, 1);
    }
}

} // namespace report
