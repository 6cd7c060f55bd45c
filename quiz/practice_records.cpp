#include "quiz/practice_records.h"

#include "quiz/platform.h"

namespace quiz {

QStringList FactsFilesOfThePlaces::paths() const {
    QStringList paths;
    for (const records::RecordPlace& place : platform_.recordPlaces())
        paths << records::factsPath(place);
    return paths;
}

facts::NamesOnRecord FactsFilesOfThePlaces::names() {
    return facts::namesOnRecord(paths());
}

facts::ChildHistory FactsFilesOfThePlaces::history(const QString& child) {
    return facts::readChildHistory(paths(), child);
}

} // namespace quiz
