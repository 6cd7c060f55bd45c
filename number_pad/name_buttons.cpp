/*
 * Lays out a FingerKey for each name, rebuilt when the list changes, and emits chosen with a key's
 * name when it is clicked.
 */
#include "number_pad/name_buttons.h"

#include "number_pad/finger_key.h"

#include <QGridLayout>

namespace number_pad {

NameButtons::NameButtons(QWidget* parent) : QWidget(parent), grid_(new QGridLayout(this)) {
    setObjectName(QStringLiteral("nameButtons"));
    grid_->setContentsMargins(0, 0, 0, 0);
}

void NameButtons::setNames(const QStringList& names) {
    // An unchanged list keeps the existing buttons instead of rebuilding them.
    if (names == names_)
        return;
    names_ = names;
    while (QLayoutItem* item = grid_->takeAt(0)) {
        delete item->widget();
        delete item;
    }
    for (int i = 0; i < names.size(); ++i) {
        auto* button = new FingerKey(names[i], names[i], this);
        button->setObjectName(QStringLiteral("nameButton"));
        QFont font = button->font();
        font.setPointSize(12);
        button->setFont(font);
        connect(button, &QPushButton::clicked, this, [this, name = names[i]] { emit chosen(name); });
        // Filled row by row: name i goes to row i / kPerRow, column i % kPerRow.
        grid_->addWidget(button, i / kPerRow, i % kPerRow);
    }
}

} // namespace number_pad
