#include "report/run_times_reader.h"

#include "report/report_run.h"

#include <QStringList>

namespace report {

RunTimesReader::RunTimesReader(const QLocale& locale) {
    readers_.emplace_back(locale);
    // The order settles the rare line that reads in two of them: the most common setting
    // first, then the languages Tallyroo speaks. A date reads only with the time of the
    // same forms, so 09/03/2024 with 16:05:12 is French, not United States English.
    static const QStringList kOtherLocales{QStringLiteral("en_US"), QStringLiteral("C"),
                                           QStringLiteral("en_GB"), QStringLiteral("de_DE"),
                                           QStringLiteral("fr_FR"), QStringLiteral("es_ES"),
                                           QStringLiteral("it_IT"), QStringLiteral("pt_BR"),
                                           QStringLiteral("nl_NL"), QStringLiteral("pl_PL")};
    for (const QString& name : kOtherLocales) {
        const QLocale other(name);
        if (other.name() != locale.name())
            readers_.emplace_back(other);
    }
}

RunTimes RunTimesReader::read(const records::GradeBookFields& fields) {
    RunTimes times{ReportRun::kNoStart};
    auto finishReader = readers_.begin();
    for (auto reader = readers_.begin(); reader != readers_.end(); ++reader) {
        const QDate date = reader->readShortDate(fields.startDate);
        if (!date.isValid())
            continue;
        const QTime time = reader->readLongTime(fields.startTime);
        if (!time.isValid())
            continue;
        times.start = ReportRun::startAt(date, time);
        finishReader = reader;
        break;
    }
    // The finish in the start's forms first.
    QTime finish = finishReader->readLongTime(fields.finishTime);
    for (auto reader = readers_.begin(); !finish.isValid() && reader != readers_.end(); ++reader)
        if (reader != finishReader)
            finish = reader->readLongTime(fields.finishTime);
    if (finish.isValid())
        times.finish = finish.msecsSinceStartOfDay();
    return times;
}

} // namespace report
