/*
 * Makes the status bar's texts for a grade book that has been read: the counts, the runs set aside
 * as copies, the facts lines not used, the files not read and the files made by others. Most come
 * as a short text paired with a details text. The short texts are empty when there is nothing to
 * tell, and every text goes through translation in the "report" context.
 */
#include "report/book_status.h"

#include <QCoreApplication>
#include <QDir>
#include <QFileInfo>
#include <QLocale>

namespace report {

namespace {

// n feeds a %n plural form, and -1 means the text has none.
QString tr(const char* text, const char* disambiguation = nullptr, int n = -1) {
    return QCoreApplication::translate("report", text, disambiguation, n);
}

} // namespace

QString countsText(const GradeBook& book, qsizetype children) {
    // The default locale groups the numbers the reader's way: 12345 shows as "12,345" in English.
    const QLocale locale;
    return tr("Files read: %1   Runs: %2   Children: %3   Lines not understood: %4   Runs with "
              "dates or times not understood: %5")
        .arg(locale.toString(book.files.size()), locale.toString(book.runs.size()),
             locale.toString(children), locale.toString(book.allLinesNotUnderstood()),
             locale.toString(book.runsWithTimesNotUnderstood));
}

QString copiesText(const GradeBook& book) {
    if (book.runsCopied == 0)
        return {};
    return tr("Copies set aside: %1").arg(book.runsCopied);
}

QString copiesDetails(const GradeBook& book) {
    // %n lets the translation choose its plural form by the count, which is cast because translate
    // takes an int.
    return tr("%n runs were set aside: an earlier grade book read holds the same lines, so "
              "the file is a copy, or holds one. Each run counts once.",
              nullptr, static_cast<int>(book.runsCopied));
}

QString factsNotUsedText(const BookFacts& facts) {
    // With 2 lines not understood, 0 without a run and 1 copied, the text says 3.
    const qint64 notUsed = facts.linesNotUnderstood + facts.linesWithoutRun + facts.linesCopied;
    if (notUsed == 0)
        return {};
    return tr("Facts lines not used: %1").arg(QLocale().toString(notUsed));
}

QString factsNotUsedDetails(const BookFacts& facts) {
    return tr("Facts lines not understood: %1. Facts lines whose run is in no grade book "
              "read: %2. Facts lines set aside as copies of lines an earlier facts file holds: "
              "%3.")
        .arg(QString::number(facts.linesNotUnderstood), QString::number(facts.linesWithoutRun),
             QString::number(facts.linesCopied));
}

QString unreadFilesText(const GradeBook& book) {
    QStringList names;
    // The grade books' unread files come first, then the facts files'; only the file names are
    // kept, to stay short.
    for (const UnreadFile& file : book.unreadFiles + book.facts.unreadFiles)
        names << QFileInfo(file.path).fileName();
    if (names.isEmpty())
        return {};
    return tr("Not read: %1").arg(names.join(QStringLiteral(", ")));
}

QString madeByOthersText(const GradeBook& book) {
    QStringList names;
    for (const UnreadFile& file : book.madeByOthers)
        names << QFileInfo(file.path).fileName();
    return names.isEmpty() ? QString()
                           : tr("Made by another pupil: %1").arg(names.join(QStringLiteral(", ")));
}

QString madeByOthersDetails(const GradeBook& book) {
    QStringList files;
    for (const UnreadFile& file : book.madeByOthers)
        files << file.reason;
    // One reason to a line, and empty when no file was made by another pupil.
    return files.join(u'\n');
}

QString unreadFilesDetails(const GradeBook& book) {
    QStringList files;
    for (const UnreadFile& file : book.unreadFiles + book.facts.unreadFiles)
        files << tr("%1 cannot be read: %2.").arg(QDir::toNativeSeparators(file.path), file.reason);
    return files.join(u'\n');
}

} // namespace report
