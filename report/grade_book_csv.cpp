#include "report/grade_book_csv.h"

#include <QStringList>

namespace report {

namespace {

// Quoted when it holds a comma, a quote or a line break, or has blanks at either end that
// a spreadsheet might trim; quotes inside are doubled.
QString csvField(const QString& text) {
    const bool quote = text.contains(u',') || text.contains(u'"') || text.contains(u'\n') ||
                       text.contains(u'\r') || text.startsWith(u' ') || text.endsWith(u' ');
    if (!quote)
        return text;
    return u'"' + QString(text).replace(u'"', QStringLiteral("\"\"")) + u'"';
}

void appendRow(QString& csv, const QStringList& fields) {
    for (qsizetype i = 0; i < fields.size(); ++i) {
        if (i > 0)
            csv += u',';
        csv += csvField(fields[i]);
    }
    csv += QStringLiteral("\r\n");
}

} // namespace

QString operationsText(const ReportRun& run) {
    return run.options.operations.join(QStringLiteral(", "));
}

QString negativesText(const ReportRun& run) {
    return run.options.negatives ? QStringLiteral("yes") : QStringLiteral("no");
}

QString timesTablesText(const ReportRun& run) {
    QStringList tables;
    for (const int table : run.options.timesTables)
        tables << QString::number(table);
    return tables.join(QStringLiteral(", "));
}

QByteArray gradeBookCsv(const QList<ReportRun>& runs) {
    QString csv;
    csv.reserve(160 * (runs.size() + 1));
    appendRow(csv,
              {QStringLiteral("Line"), QStringLiteral("Start date"), QStringLiteral("Start time"),
               QStringLiteral("Finish time"), QStringLiteral("Name"), QStringLiteral("Score"),
               QStringLiteral("Correct"), QStringLiteral("Total"), QStringLiteral("Limit"),
               QStringLiteral("Options"), QStringLiteral("Operations"), QStringLiteral("Negatives"),
               QStringLiteral("Times tables"), QStringLiteral("Comment")});
    for (const ReportRun& run : runs) {
        const records::GradeBookEntry& entry = run.entry;
        appendRow(csv, {QString::number(run.lineNumber), entry.startDate, entry.startTime,
                        entry.finishTime, entry.name, QString::number(entry.score),
                        QString::number(entry.correct), QString::number(entry.total),
                        QString::number(entry.limit), entry.options, operationsText(run),
                        negativesText(run), timesTablesText(run), entry.comment});
    }
    return csv.toUtf8();
}

} // namespace report
