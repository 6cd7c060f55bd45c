#include "report/run_times_reader.h"

#include <QStringList>

namespace report {

RunTimesReader::RunTimesReader(const QLocale& locale) {
    readers_.emplace_back(locale);
    // The order settles the rare line that reads in two of them: the most common setting
    // first.
    static const QStringList kOtherLocales{QStringLiteral("en_US"), QStringLiteral("C"),
                                           QStringLiteral("en_GB"), QStringLiteral("de_DE")};
    for (const QString& name : kOtherLocales) {
        const QLocale other(name);
        if (other.name() != locale.name())
            readers_.emplace_back(other);
    }
}

RunTimes RunTimesReader::read(const records::GradeBookEntry& entry) {
    RunTimes times;
    auto finishReader = readers_.begin();
    for (auto reader = readers_.begin(); reader != readers_.end(); ++reader) {
        const QDate date = reader->readShortDate(entry.startDate);
        if (!date.isValid())
            continue;
        const QTime time = reader->readLongTime(entry.startTime);
        if (!time.isValid())
            continue;
        times.start = QDateTime(date, time, Qt::UTC);
        finishReader = reader;
        break;
    }
    // The finish in the start's forms first.
    times.finish = finishReader->readLongTime(entry.finishTime);
    for (auto reader = readers_.begin(); !times.finish.isValid() && reader != readers_.end();
         ++reader)
        if (reader != finishReader)
            times.finish = reader->readLongTime(entry.finishTime);
    return times;
}

} // namespace report
