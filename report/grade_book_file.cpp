#include "report/grade_book_file.h"

#include "records/grade_book_text.h"

#include <QFile>
#include <QFileInfo>

namespace report {

LoadedGradeBook loadGradeBook(const QString& path, const QLocale& locale) {
    LoadedGradeBook loaded;
    if (QFileInfo(path).isDir()) {
        loaded.error = QStringLiteral("%1 is a folder, not a grade book.").arg(path);
        return loaded;
    }
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly)) {
        loaded.error = QStringLiteral("%1 cannot be read: %2.").arg(path, file.errorString());
        return loaded;
    }
    const QByteArray bytes = file.readAll();
    if (file.error() != QFileDevice::NoError) {
        loaded.error = QStringLiteral("%1 cannot be read: %2.").arg(path, file.errorString());
        return loaded;
    }
    loaded.book = readGradeBook(records::gradeBookLines(bytes), locale);
    return loaded;
}

} // namespace report
