#include "report/csv_writer.h"

#include <algorithm>
#include <array>

namespace report {

namespace {

bool needsQuotes(QStringView text) {
    if (text.isEmpty())
        return false;
    if (text.front() == u' ' || text.back() == u' ')
        return true;
    for (const QChar c : text)
        if (c == u',' || c == u'"' || c == u'\n' || c == u'\r')
            return true;
    return false;
}

} // namespace

bool CsvWriter::looksLikeFormula(QStringView text) {
    if (text.isEmpty())
        return false;
    switch (text.front().unicode()) {
    case u'=':
    case u'+':
    case u'-':
    case u'@':
    case u'\t':
    case u'\r':
        return true;
    default:
        return false;
    }
}

QByteArray CsvWriter::textCell(QStringView text) {
    QByteArray utf8 = text.toUtf8();
    const bool formula = looksLikeFormula(text);
    if (!formula && !needsQuotes(text))
        return utf8;
    QByteArray cell = formula ? "\"'" : "\"";
    cell += utf8.replace('"', "\"\"");
    cell += '"';
    return cell;
}

void CsvWriter::addText(QStringView text) {
    // Most texts are plain ASCII that needs neither guard nor quotes: copied as they are.
    bool plain = !looksLikeFormula(text) && !needsQuotes(text);
    for (qsizetype i = 0; plain && i < text.size(); ++i)
        plain = text[i].unicode() < 0x80;
    if (!plain) {
        addCell(textCell(text));
        return;
    }
    beginCell();
    const std::size_t at = bytes_.size();
    bytes_.resize(at + static_cast<std::size_t>(text.size()));
    std::transform(text.begin(), text.end(), bytes_.begin() + static_cast<std::ptrdiff_t>(at),
                   [](QChar c) { return static_cast<char>(c.unicode()); });
}

void CsvWriter::addNumber(qint64 value) {
    beginCell();
    std::array<char, 24> digits{};
    auto at = digits.end();
    const bool negative = value < 0;
    // Counted down as a negative number, which holds the lowest value too.
    qint64 rest = negative ? value : -value;
    do {
        *--at = static_cast<char>('0' - rest % 10);
        rest /= 10;
    } while (rest != 0);
    if (negative)
        *--at = '-';
    bytes_.append(at, digits.end());
}

void CsvWriter::appendDigits(int value, int digits) {
    std::array<char, 4> text{};
    for (int i = digits; i-- > 0; value /= 10)
        text[static_cast<std::size_t>(i)] = static_cast<char>('0' + value % 10);
    bytes_.append(text.data(), static_cast<std::size_t>(digits));
}

void CsvWriter::addDate(QDate date) {
    beginCell();
    // ISO 8601's basic years; a grade book's year has four digits.
    int year = 0;
    int month = 0;
    int day = 0;
    date.getDate(&year, &month, &day);
    if (!date.isValid() || year < 1 || year > 9999)
        return;
    appendDigits(year, 4);
    bytes_ += '-';
    appendDigits(month, 2);
    bytes_ += '-';
    appendDigits(day, 2);
}

void CsvWriter::addTime(QTime time) {
    beginCell();
    if (!time.isValid())
        return;
    appendDigits(time.hour(), 2);
    bytes_ += ':';
    appendDigits(time.minute(), 2);
    bytes_ += ':';
    appendDigits(time.second(), 2);
}

void CsvWriter::endRow() {
    bytes_ += "\r\n";
    rowBegun_ = false;
}

} // namespace report
