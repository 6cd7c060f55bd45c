/*
 * Makes the name that marks a user's own files from the login name, and falls back to "uid N" when
 * that name would not make a sound part of a file name. thisUsersFileTag looks up the effective
 * user in the system's user database and passes on the name it finds, or none.
 */
#include "records/user_file_tag.h"

#include <QFile>
#include <QStringView>
#include <pwd.h>
#include <unistd.h>
#include <vector>

namespace records {

namespace {

// Twice the longest login name the system's tools make, well inside a file name's 255 bytes.
constexpr qsizetype kMostBytes = 64;

// Blanks inside a name pass here; only '/' and the listed categories are turned away.
bool isSafeCharacter(char32_t c) {
    if (c == U'/')
        return false;
    switch (QChar::category(c)) {
    case QChar::Other_Control:
    case QChar::Other_Format:
    case QChar::Other_Surrogate:
    case QChar::Other_NotAssigned:
    case QChar::Other_PrivateUse:
    case QChar::Separator_Line:
    case QChar::Separator_Paragraph:
        return false;
    default:
        return true;
    }
}

} // namespace

QString userFileTag(const QByteArray& loginName, unsigned uid) {
    const QString name = QFile::decodeName(loginName);
    // The encodeName round trip makes bytes that the file names' encoding cannot read back the
    // same fall to the uid form.
    bool safe = !loginName.isEmpty() && loginName.size() <= kMostBytes &&
                QFile::encodeName(name) == loginName && name == name.trimmed() && name != u"." &&
                name != u"..";
    for (const char32_t c : name.toUcs4())
        safe = safe && isSafeCharacter(c);
    return safe ? name : QStringLiteral("uid %1").arg(uid);
}

QString thisUsersFileTag() {
    const uid_t uid = ::geteuid();
    long size = ::sysconf(_SC_GETPW_R_SIZE_MAX);
    // sysconf gives -1 when the system sets no limit, and a fixed 16384 bytes is then used.
    std::vector<char> buffer(static_cast<std::size_t>(size > 0 ? size : 16384));
    struct passwd entry {};
    struct passwd* found = nullptr;
    const bool known =
        ::getpwuid_r(uid, &entry, buffer.data(), buffer.size(), &found) == 0 && found;
    // A failed lookup passes an empty name, which userFileTag turns into the uid form.
    return userFileTag(known ? QByteArray(entry.pw_name) : QByteArray(), uid);
}

} // namespace records
