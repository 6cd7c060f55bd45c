/*
 * Tells whether a file in a hand-in folder that is named for a user is owned by someone else.
 * tagOf takes the bracketed part of a grade book or facts file name, ignoring case.
 * madeByAnotherThanNamed reads its first word as a login, or "uid N", looks the login up with
 * getpwnam_r through userEntry, and compares the result with the owner. namedFor is set only when
 * the named user is found.
 */
#include "report/file_maker.h"

#include "records/facts_line.h"
#include "records/grade_book_line.h"

#include <QFile>
#include <QFileInfo>
#include <functional>
#include <pwd.h>
#include <unistd.h>
#include <vector>

namespace report {

namespace {

// What is between the brackets of "Tallyroo_Grade-Book (kid1).TXT" or its facts file.
std::optional<QString> tagOf(const QString& fileName) {
    // Each plain name is split at its last dot, so "stem (tag).ext" matches; the strict length
    // test keeps the tag from being empty.
    for (const QString& plain : {records::kGradeBookFileName, records::kFactsFileName}) {
        const qsizetype dot = plain.lastIndexOf(u'.');
        const QString stem = plain.left(dot) + QStringLiteral(" (");
        const QString end = u')' + plain.mid(dot);
        if (fileName.size() > stem.size() + end.size() &&
            fileName.startsWith(stem, Qt::CaseInsensitive) &&
            fileName.endsWith(end, Qt::CaseInsensitive))
            return fileName.mid(stem.size(), fileName.size() - stem.size() - end.size());
    }
    return std::nullopt;
}

std::optional<struct passwd> userEntry(const std::function<int(struct passwd*, char*, size_t,
                                                                struct passwd**)>& look,
                                       std::vector<char>& buffer) {
    // sysconf returns -1 when the system sets no size; 16384 bytes are used then.
    const long size = ::sysconf(_SC_GETPW_R_SIZE_MAX);
    buffer.resize(static_cast<std::size_t>(size > 0 ? size : 16384));
    struct passwd entry {};
    struct passwd* found = nullptr;
    // A failed lookup and a missing user both give nothing. The entry's strings point into
    // `buffer`, which is why the caller owns it.
    if (look(&entry, buffer.data(), buffer.size(), &found) != 0 || !found)
        return std::nullopt;
    return entry;
}

QString nameOfUser(uid_t uid) {
    std::vector<char> buffer;
    const auto entry = userEntry(
        [uid](struct passwd* e, char* b, size_t n, struct passwd** f) {
            return ::getpwuid_r(uid, e, b, n, f);
        },
        buffer);
    // An owner with no entry is shown by number, as "uid 1002".
    return entry ? QFile::decodeName(entry->pw_name) : QStringLiteral("uid %1").arg(uid);
}

} // namespace

std::optional<QString> madeByAnotherThanNamed(const QString& path, uid_t owner,
                                              QString& namedFor) {
    const std::optional<QString> tag = tagOf(QFileInfo(path).fileName());
    if (!tag)
        return std::nullopt;
    // A login holds no blank: a blank ends it, and a private word may follow.
    const QStringList words = tag->split(u' ');
    std::optional<uid_t> named;
    // "uid 1001 word" gives the number 1001; a second word that is not a number leaves no user
    // named, and a lone "uid" is looked up as a login.
    if (words.size() >= 2 && words[0] == u"uid") {
        bool number = false;
        const uint uid = words[1].toUInt(&number);
        if (number) {
            named = static_cast<uid_t>(uid);
            namedFor = QStringLiteral("uid %1").arg(uid);
        }
    } else {
        std::vector<char> buffer;
        const QByteArray login = QFile::encodeName(words[0]);
        const auto entry = userEntry(
            [&login](struct passwd* e, char* b, size_t n, struct passwd** f) {
                return ::getpwnam_r(login.constData(), e, b, n, f);
            },
            buffer);
        if (entry) {
            named = entry->pw_uid;
            namedFor = words[0];
        }
    }
    // Nothing when no user is named or the owner is the named user.
    if (!named || *named == owner)
        return std::nullopt;
    return nameOfUser(owner);
}

} // namespace report
