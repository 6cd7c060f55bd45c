#pragma once

#include <QDate>
#include <QHash>
#include <QList>
#include <QLocale>
#include <QString>
#include <QStringList>
#include <QTime>

namespace records {

// Reads back the date and time texts that shortDateText and longTimeText write under a
// locale; anything else reads as an invalid date or time. A grade book holds hundreds of
// thousands of them, so the common forms (digits, month names, AM/PM) are matched
// directly and only the rest goes through QLocale's slower parser, once per distinct text.
class ClockTextReader {
public:
    explicit ClockTextReader(const QLocale& locale);

    [[nodiscard]] QDate readShortDate(const QString& text);
    [[nodiscard]] QTime readLongTime(const QString& text);

    // One letter field of a format ("dd", "AP") or one character or quoted text to match.
    struct FormatPiece {
        QString text;
        bool field = false;
    };
    // The locale's words that the forms hold.
    struct LocaleTexts {
        QString am;
        QString pm;
        QStringList shortMonths;
        QStringList longMonths;
    };

private:
    [[nodiscard]] QString withAsciiDigits(const QString& text) const;
    [[nodiscard]] QDate dateOf(const QString& text) const;

    QLocale locale_;
    QString dateFormat_;
    QString timeFormat_;
    QList<FormatPiece> datePieces_; // empty when the format needs QLocale's parser
    QList<FormatPiece> timePieces_;
    QStringList nativeDigits_; // 0 to 9 as the locale writes them; empty for ASCII digits
    LocaleTexts texts_;
    QHash<QString, QDate> dates_;
    QHash<QString, QTime> slowTimes_;
};

} // namespace records
