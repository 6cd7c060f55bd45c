#include "report/book_status.h"

#include <QCoreApplication>
#include <QDir>

namespace report {

namespace {

QString tr(const char* text) {
    return QCoreApplication::translate("report::ReportWindow", text);
}

} // namespace

QString countsText(const GradeBook& book, qsizetype children) {
    return tr("Files read: %1   Runs: %2   Children: %3   Lines not understood: %4   Runs with "
              "dates or times not understood: %5")
        .arg(QString::number(book.files.size()), QString::number(book.runs.size()),
             QString::number(children), QString::number(book.allLinesNotUnderstood()),
             QString::number(book.runsWithTimesNotUnderstood));
}

QString unreadFilesText(const GradeBook& book) {
    QStringList files;
    for (const UnreadFile& file : book.unreadFiles)
        files << tr("%1 (%2)").arg(QDir::toNativeSeparators(file.path), file.reason);
    if (files.isEmpty())
        return {};
    return tr("Not read: %1").arg(files.join(QStringLiteral("; ")));
}

} // namespace report
