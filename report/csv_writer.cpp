/*
 * Builds CSV into one growing byte buffer. Each add method first calls beginCell, which puts a
 * comma before every cell except the row's first, and then writes its bytes. endRow closes the row
 * with CR LF and lets the next cell begin without a comma. Texts are guarded and quoted by
 * textCell, or copied byte for byte when they are plain ASCII. Numbers, dates and times are built
 * by hand from single digits.
 */
#include "report/csv_writer.h"

#include <algorithm>
#include <array>

namespace report {

namespace {

// The last decimal digit of a value that is not negative.
char digit(int value) {
    // For a value that is not negative, % 10 gives 0 to 9, so digit(2024 / 100) is digit(20),
    // which is '0'.
    return static_cast<char>('0' + value % 10);
}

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
    // A tab or a CR in front must be caught here, because the loop below would skip it as a blank.
    if (text.front() == u'\t' || text.front() == u'\r')
        return true;
    // A spreadsheet may take the blanks off before it looks.
    for (const QChar c : text) {
        if (c.isSpace())
            continue;
        // The first character that is not blank decides: "  -3" is a formula, "  a-3" is not.
        return c == u'=' || c == u'+' || c == u'-' || c == u'@';
    }
    return false;
}

QByteArray CsvWriter::textCell(QStringView text) {
    QByteArray utf8 = text.toUtf8();
    const bool formula = looksLikeFormula(text);
    if (!formula && !needsQuotes(text))
        return utf8;
    // A formula gets its apostrophe inside the quotes, so =SUM(A1) becomes "'=SUM(A1)".
    QByteArray cell = formula ? "\"'" : "\"";
    cell += utf8.replace('"', "\"\"");
    cell += '"';
    return cell;
}

void CsvWriter::addText(QStringView text) {
    // Most texts are plain ASCII that needs neither guard nor quotes: copied as they are.
    bool plain = !looksLikeFormula(text) && !needsQuotes(text);
    // A character of 0x80 or more takes several bytes in UTF-8, so such a text goes through
    // textCell even when it needs no quotes.
    for (qsizetype i = 0; plain && i < text.size(); ++i)
        plain = text[i].unicode() < 0x80;
    if (!plain) {
        addCell(textCell(text));
        return;
    }
    beginCell();
    // Each character below 0x80 is one byte. room only makes space, so size_ is counted
    // afterwards, as append does.
    std::transform(text.begin(), text.end(), room(text.size()),
                   [](QChar c) { return static_cast<char>(c.unicode()); });
    size_ += text.size();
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
    append(at, digits.end() - at);
}

void CsvWriter::addDecimal(double value, int decimals) {
    beginCell();
    QByteArray text = QByteArray::number(value, 'f', decimals);
    // Zeros are trimmed only after a point, so 100 keeps its zeros while 6.150 becomes 6.15 and
    // 6.000 becomes 6.
    if (text.contains('.')) {
        while (text.endsWith('0'))
            text.chop(1);
        if (text.endsWith('.'))
            text.chop(1);
    }
    append(text.constData(), text.size());
}

void CsvWriter::addDate(QDate date) {
    beginCell();
    int year = 0;
    int month = 0;
    int day = 0;
    date.getDate(&year, &month, &day);
    // ISO 8601's basic years; a grade book's year has four digits.
    if (!date.isValid() || year < 1 || year > 9999)
        return;
    const std::array<char, 10> text{digit(year / 1000),
                                    digit(year / 100),
                                    digit(year / 10),
                                    digit(year),
                                    '-',
                                    digit(month / 10),
                                    digit(month),
                                    '-',
                                    digit(day / 10),
                                    digit(day)};
    append(text.data(), text.size());
}

void CsvWriter::addTime(QTime time) {
    beginCell();
    if (!time.isValid())
        return;
    // Milliseconds are dropped: 16:05:12.7 is 57912 seconds, which gives 16, 5 and 12.
    const int seconds = time.msecsSinceStartOfDay() / 1000;
    const int hour = seconds / 3600;
    const int minute = seconds / 60 % 60;
    const int second = seconds % 60;
    const std::array<char, 8> text{digit(hour / 10),   digit(hour),   ':',
                                   digit(minute / 10), digit(minute), ':',
                                   digit(second / 10), digit(second)};
    append(text.data(), text.size());
}

void CsvWriter::endRow() {
    append("\r\n", 2);
    // The next cell is then the first of a new row and gets no comma.
    rowBegun_ = false;
}

} // namespace report
