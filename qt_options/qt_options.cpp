/*
 * Counts how many command-line words a Qt option uses up. It strips one or two leading dashes,
 * then looks the name up in two lists, one of options that take a value and one of bare flags.
 */
#include "qt_options/qt_options.h"

#include <QStringList>

namespace qt_options {

namespace {

// Followed by a value.
const QStringList kWithValue{
    QStringLiteral("platform"),        QStringLiteral("platformpluginpath"),
    QStringLiteral("platformtheme"),   QStringLiteral("plugin"),
    QStringLiteral("qwindowgeometry"), QStringLiteral("qwindowicon"),
    QStringLiteral("qwindowtitle"),    QStringLiteral("session"),
    QStringLiteral("style"),           QStringLiteral("stylesheet"),
    QStringLiteral("display"),         QStringLiteral("geometry"),
    QStringLiteral("qmljsdebugger")};
const QStringList kFlags{QStringLiteral("reverse"), QStringLiteral("widgetcount"),
                         QStringLiteral("nograb"), QStringLiteral("dograb"),
                         QStringLiteral("sync")};

} // namespace

int argumentsTaken(QStringView argument) {
    if (!argument.startsWith(u'-'))
        return 0;
    // Examples: "--style=fusion" gives 1, "-style" gives 2, "-reverse" gives 1, and "-reverse=x"
    // gives 0, because a flag takes no '=' value; "-" and "--" leave an empty name and give 0.
    QStringView name = argument.sliced(argument.startsWith(u"--") ? 2 : 1);
    const qsizetype equals = name.indexOf(u'=');
    if (equals >= 0)
        return kWithValue.contains(name.first(equals)) ? 1 : 0;
    if (kWithValue.contains(name))
        return 2;
    return kFlags.contains(name) ? 1 : 0;
}

} // namespace qt_options
