#pragma once

#include <QStringList>
#include <QWidget>

class QGridLayout;

namespace number_pad {

// The names on record as large buttons, three to a row, for a child who cannot type theirs.
class NameButtons final : public QWidget {
    Q_OBJECT

public:
    static constexpr int kPerRow = 3;

    explicit NameButtons(QWidget* parent = nullptr);

    void setNames(const QStringList& names);
    [[nodiscard]] const QStringList& names() const { return names_; }

signals:
    void chosen(const QString& name);

private:
    QGridLayout* grid_;
    QStringList names_;
};

} // namespace number_pad
