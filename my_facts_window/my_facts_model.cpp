/*
 * Presents one MyFactsGrid to Qt views as a read-only table. It reads the cells on each request
 * through a reference to the grid, so the grid must outlive the model. Cells out of play are
 * disabled and drawn grey. The rest get a mark, colour and words from their state.
 */
#include "my_facts_window/my_facts_model.h"

#include "facts/fact_words.h"

#include <QBrush>
#include <QColor>

namespace my_facts_window {

namespace {

using facts::FactState;

// These three states count as being learned; NotMet and any other state that is not Known get no
// mark.
bool learning(FactState state) {
    return state == FactState::StillMissed || state == FactState::RightButSlow ||
           state == FactState::RightOnce;
}

} // namespace

MyFactsModel::MyFactsModel(const MyFactsGrid& grid, QObject* parent)
    : QAbstractTableModel(parent), grid_(grid) {}

QString MyFactsModel::knownMark() {
    // The same marks head the window's legend, so the legend always matches the cells.
    return QStringLiteral("\u2605");
}

QString MyFactsModel::learningMark() {
    return QStringLiteral("\u270E");
}

int MyFactsModel::rowCount(const QModelIndex& parent) const {
    // A flat table: only the invisible root has rows and columns.
    return parent.isValid() ? 0 : grid_.rows();
}

int MyFactsModel::columnCount(const QModelIndex& parent) const {
    return parent.isValid() ? 0 : grid_.columns();
}

Qt::ItemFlags MyFactsModel::flags(const QModelIndex& index) const {
    // With no flags, an out-of-play cell can be neither chosen nor reached with the keyboard.
    if (!index.isValid() || !grid_.cell(index.row(), index.column()).inPlay)
        return Qt::NoItemFlags;
    return Qt::ItemIsEnabled | Qt::ItemIsSelectable;
}

QVariant MyFactsModel::data(const QModelIndex& index, int role) const {
    if (!index.isValid())
        return {};
    const MyFactCell& cell = grid_.cell(index.row(), index.column());
    // An out-of-play cell answers only its grey background; every other role is empty, so it has
    // no text, tooltip or spoken name.
    if (!cell.inPlay)
        return role == Qt::BackgroundRole ? QVariant(QBrush(QColor(0xe0, 0xe0, 0xe0))) : QVariant();
    const bool known = cell.state == FactState::Known;
    const QString words = known                 ? tr("I know it")
                          : learning(cell.state) ? tr("I am learning it")
                                                 : tr("not met yet");
    switch (role) {
    case Qt::DisplayRole:
        return known ? knownMark() : learning(cell.state) ? learningMark() : QString();
    case Qt::ForegroundRole:
        return QBrush(known ? QColor(0xc0, 0x80, 0x00) : QColor(0x30, 0x50, 0xa0));
    case Qt::BackgroundRole:
        return QBrush(Qt::white);
    case Qt::TextAlignmentRole:
        return QVariant::fromValue(Qt::AlignCenter);
    case Qt::ToolTipRole:
        return tr("%1 = %2: %3")
            .arg(facts::factText(cell.key), QString::number(cell.answer), words);
    case Qt::AccessibleTextRole:
        return tr("%1: %2").arg(facts::spokenFact(cell.key), words);
    case StateRole:
        return static_cast<int>(cell.state);
    default:
        return {};
    }
}

QVariant MyFactsModel::headerData(int section, Qt::Orientation orientation, int role) const {
    // Headers show the numbers the grid stands for, so Division's first column reads 1, not 0, and
    // a screen reader hears the same number.
    if (role != Qt::DisplayRole && role != Qt::AccessibleTextRole)
        return {};
    return QString::number(orientation == Qt::Horizontal ? grid_.columnNumber(section)
                                                         : grid_.rowNumber(section));
}

} // namespace my_facts_window
