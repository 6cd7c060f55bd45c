#pragma once

#include <QByteArray>
#include <QByteArrayView>
#include <QDate>
#include <QStringView>
#include <QTime>
#include <string>

namespace report {

// Writes CSV (RFC 4180, UTF-8, every row ending in CR LF) that a spreadsheet opens
// without running anything. A text cell that begins with =, +, -, @, a tab or a CR would
// be taken for a formula: it gets a leading apostrophe, which the spreadsheet shows as
// text, and quotes. A cell with a comma, a quote, a line break, or blanks at either end
// that a spreadsheet might trim, is quoted too, its quotes doubled. Numbers are written
// plain, so they stay numbers.
class CsvWriter {
public:
    void addText(QStringView text);
    // A cell made by textCell, for texts written many times over.
    void addCell(QByteArrayView cell) {
        beginCell();
        bytes_.append(cell.data(), static_cast<std::size_t>(cell.size()));
    }
    void addNumber(qint64 value);
    // In ISO 8601 (2024-03-09, 16:05:12), which every spreadsheet reads; an empty cell
    // when invalid.
    void addDate(QDate date);
    void addTime(QTime time);
    void endRow();

    // What has been written since the last clearWritten.
    [[nodiscard]] QByteArrayView written() const {
        return {bytes_.data(), static_cast<qsizetype>(bytes_.size())};
    }
    // Keeps the memory for the rows that follow.
    void clearWritten() { bytes_.clear(); }

    // A text as its cell holds it: guarded against formulas, quoted where needed, UTF-8.
    [[nodiscard]] static QByteArray textCell(QStringView text);
    // Whether a spreadsheet would read the text as a formula.
    [[nodiscard]] static bool looksLikeFormula(QStringView text);

private:
    void beginCell() {
        if (rowBegun_)
            bytes_ += ',';
        rowBegun_ = true;
    }
    void appendDigits(int value, int digits);

    std::string bytes_;
    bool rowBegun_ = false;
};

} // namespace report
