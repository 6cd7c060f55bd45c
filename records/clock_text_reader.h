#pragma once

#include <QDate>
#include <QHash>
#include <QList>
#include <QLocale>
#include <QString>
#include <QStringList>
#include <QStringView>
#include <QTime>

namespace records {

// Reads back the date and time texts that shortDateText and longTimeText write under a
// locale; anything else reads as an invalid date or time. A grade book holds millions of
// them, so the common forms (digits, month names, AM/PM) are matched directly, without
// copying the text, and only the rest goes through QLocale's slower parser, once per
// distinct text.
class ClockTextReader {
public:
    explicit ClockTextReader(const QLocale& locale);

    [[nodiscard]] QDate readShortDate(QStringView text);
    [[nodiscard]] QTime readLongTime(QStringView text);

    // One piece of a format as the direct match uses it: a letter field ("dd", "AP",
    // "MMM") or a literal text.
    struct FormatPiece {
        enum class Kind { Literal, Number, ShortMonth, LongMonth, AmPm };
        Kind kind = Kind::Literal;
        QString text;            // a literal's text
        char16_t letter = 0;     // a number's field letter: y, M, d, h, H, m or s
        qsizetype minDigits = 0; // a number's digits
        qsizetype maxDigits = 0;
    };
    // The locale's words that the forms hold.
    struct LocaleTexts {
        QString am;
        QString pm;
        QStringList shortMonths;
        QStringList longMonths;
    };

private:
    [[nodiscard]] QString withAsciiDigits(QStringView text) const;
    [[nodiscard]] QDate dateOf(QStringView text) const;

    QLocale locale_;
    QString dateFormat_;
    QString timeFormat_;
    QList<FormatPiece> datePieces_; // empty when the format needs QLocale's parser
    QList<FormatPiece> timePieces_;
    QStringList nativeDigits_; // 0 to 9 as the locale writes them; empty for ASCII digits
    LocaleTexts texts_;
    // A day's runs follow each other and share their date text.
    QString lastDateText_;
    QDate lastDate_;
    bool hasLastDate_ = false;
    QHash<QString, QDate> slowDates_;
    QHash<QString, QTime> slowTimes_;
};

} // namespace records
