#include "report/command_line.h"

#include "report/report_text.h"

namespace report {

namespace {

// The options QGuiApplication and QApplication take out of the command line, with one or
// two dashes; those in the first list are followed by a value, as "-style fusion" or
// "-style=fusion".
const QStringList kQtOptionsWithValue{
    QStringLiteral("platform"),        QStringLiteral("platformpluginpath"),
    QStringLiteral("platformtheme"),   QStringLiteral("plugin"),
    QStringLiteral("qwindowgeometry"), QStringLiteral("qwindowicon"),
    QStringLiteral("qwindowtitle"),    QStringLiteral("session"),
    QStringLiteral("style"),           QStringLiteral("stylesheet"),
    QStringLiteral("display"),         QStringLiteral("geometry"),
    QStringLiteral("qmljsdebugger")};
const QStringList kQtFlags{QStringLiteral("reverse"), QStringLiteral("widgetcount"),
                           QStringLiteral("nograb"), QStringLiteral("dograb"),
                           QStringLiteral("sync")};

// How many arguments a Qt option starting at `argument` takes up: 0 when it is none.
int qtOptionLength(const QString& argument) {
    QStringView name(argument);
    name = name.sliced(name.startsWith(u"--") ? 2 : 1);
    const qsizetype equals = name.indexOf(u'=');
    if (equals >= 0)
        return kQtOptionsWithValue.contains(name.first(equals)) ? 1 : 0;
    if (kQtOptionsWithValue.contains(name))
        return 2;
    return kQtFlags.contains(name) ? 1 : 0;
}

} // namespace

CommandLine parseCommandLine(const QStringList& arguments) {
    CommandLine line;
    bool pathsOnly = false;
    for (qsizetype i = 0; i < arguments.size(); ++i) {
        const QString& argument = arguments[i];
        if (pathsOnly || !argument.startsWith(u'-') || argument == u"-") {
            line.paths << argument;
        } else if (argument == u"--") {
            pathsOnly = true;
        } else if (argument == u"--help" || argument == u"-h") {
            line.help = true;
        } else if (argument == u"--csv") {
            line.csv = true;
        } else if (argument == u"--facts") {
            line.facts = true;
        } else if (const int length = qtOptionLength(argument); length > 0) {
            if (i + length > arguments.size()) {
                line.error = tr("%1 needs a value").arg(argument);
                return line;
            }
            i += length - 1;
        } else {
            line.error = tr("unknown option %1").arg(argument);
            return line;
        }
    }
    if (line.csv && line.facts)
        line.error = tr("--csv and --facts write different tables; give one of them");
    return line;
}

} // namespace report
