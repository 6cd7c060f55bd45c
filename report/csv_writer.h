#pragma once

#include <QByteArray>
#include <QByteArrayView>
#include <QDate>
#include <QStringView>
#include <QTime>
#include <cstring>
#include <vector>

namespace report {

// Writes CSV (RFC 4180, UTF-8, every row ending in CR LF) that a spreadsheet opens
// without running anything. A text cell that begins with =, +, -, @ (also after blanks), a
// tab or a CR would be taken for a formula: it gets a leading apostrophe, which the
// spreadsheet shows as text, and quotes. A cell with a comma, a quote, a line break, or blanks at
// either end that a spreadsheet might trim, is quoted too, its quotes doubled. Numbers are written
// plain, so they stay numbers.
class CsvWriter {
public:
    void addText(QStringView text);
    // A cell made by textCell, for texts written many times over.
    void addCell(QByteArrayView cell) {
        beginCell();
        append(cell.data(), cell.size());
    }
    void addNumber(qint64 value);
    // With at most `decimals` digits after the point, none of them trailing zeros: 6.15.
    void addDecimal(double value, int decimals);
    // In ISO 8601 (2024-03-09, 16:05:12), which every spreadsheet reads; an empty cell
    // when invalid.
    void addDate(QDate date);
    void addTime(QTime time);
    void endRow();

    // What has been written since the last clearWritten.
    [[nodiscard]] QByteArrayView written() const { return {bytes_.data(), size_}; }
    // Keeps the memory for the rows that follow.
    void clearWritten() { size_ = 0; }

    // A text as its cell holds it: guarded against formulas, quoted where needed, UTF-8.
    [[nodiscard]] static QByteArray textCell(QStringView text);
    // Whether a spreadsheet would read the text as a formula.
    [[nodiscard]] static bool looksLikeFormula(QStringView text);

private:
    // Where `bytes` more bytes can be written, not yet counted as written.
    char* room(qsizetype bytes) {
        if (size_ + bytes > static_cast<qsizetype>(bytes_.size()))
            bytes_.resize(static_cast<std::size_t>(2 * (size_ + bytes)));
        return bytes_.data() + size_;
    }
    void beginCell() {
        if (rowBegun_)
            append(",", 1);
        rowBegun_ = true;
    }
    void append(const char* bytes, qsizetype size) {
        if (size == 0)
            return; // an empty cell's bytes may be no pointer at all
        std::memcpy(room(size), bytes, static_cast<std::size_t>(size));
        size_ += size;
    }

    std::vector<char> bytes_; // the first size_ are written
    qsizetype size_ = 0;
    bool rowBegun_ = false;
};

} // namespace report
