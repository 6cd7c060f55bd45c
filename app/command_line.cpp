#include "app/command_line.h"

#include "language/translations.h"
#include "qt_options/qt_options.h"
#include "records/record_places.h"

#include <QCoreApplication>
#include <cstdio>
#include <cstring>

namespace command_line {

namespace {

constexpr const char* kHelp = QT_TRANSLATE_NOOP(
    "command_line",
    "Usage: tallyroo [--help | --version | --grade-book]\n"
    "\n"
    "Arithmetic flash cards for children: one problem at a time, the child types the\n"
    "answer and presses Enter, and a running score keeps count.\n"
    "\n"
    "  -h, --help        show this help and exit\n"
    "      --version     show the version and exit\n"
    "      --grade-book  show where this user's next run would be recorded, and exit\n"
    "\n"
    "The grade book, Tallyroo_Grade-Book.TXT, is kept in the folder that GradeBook/Folder\n"
    "names in ~/.config/Tallyroo/Tallyroo.conf or /etc/xdg/Tallyroo/Tallyroo.conf (with\n"
    "GradeBook/Files=PerUser, each user keeps files of their own there, such as\n"
    "\"Tallyroo_Grade-Book (kid1).TXT\"); without one, beside the program when it is not\n"
    "installed, else in the user's data folder (~/.local/share/Tallyroo). When a folder\n"
    "cannot be written, the next one is used.\n"
    "\n"
    "Qt's own options, such as -platform, -style, -display or -session with their values,\n"
    "are passed to Qt. Any other argument is an error (exit status 2), told before any\n"
    "display is asked for.\n");

// A text of the command line's in the user's language: looked up with an application
// object of its own, as no window system may be asked for yet.
QString translated(int& argc, char* argv[], const char* text) {
    const QCoreApplication application(argc, argv);
    language::installTranslations();
    return QCoreApplication::translate("command_line", text);
}

// A write to a closed or full standard output must not pass for an answer.
int finish() {
    return std::fflush(stdout) == 0 && !std::ferror(stdout) ? 0 : 1;
}

// A command line that is wrong, told on standard error; the exit status for it.
int refuse(int& argc, char* argv[], const char* what, const QString& argument) {
    const QCoreApplication application(argc, argv);
    language::installTranslations();
    const QString told = QCoreApplication::translate("command_line", what).arg(argument);
    const QString hint = QCoreApplication::translate("command_line", "Try tallyroo --help.");
    std::fputs(qPrintable(QStringLiteral("tallyroo: %1\n%2\n").arg(told, hint)), stderr);
    return 2;
}

// Where the next line would go, found as the game finds it, without writing anything.
int showGradeBook(int& argc, char* argv[]) {
    const QCoreApplication application(argc, argv);
    QCoreApplication::setApplicationName(QStringLiteral("Tallyroo"));
    const QString path =
        records::nextGradeBook(records::recordPlaces(records::placeFactsOfThisProgram()));
    std::fputs(qPrintable(path + u'\n'), stdout);
    return finish();
}

} // namespace

std::optional<int> answerOnTerminal(int& argc, char* argv[]) {
    // The whole line is checked first: nothing is answered, and no window system asked
    // for, while any of it is wrong.
    enum class Answer { None, Help, Version, GradeBook };
    Answer answer = Answer::None;
    for (int i = 1; i < argc; ++i) {
        const QString argument = QString::fromLocal8Bit(argv[i]);
        Answer asked = Answer::None;
        if (argument == u"--help" || argument == u"-h") {
            asked = Answer::Help;
        } else if (argument == u"--version") {
            asked = Answer::Version;
        } else if (argument == u"--grade-book") {
            asked = Answer::GradeBook;
        } else if (const int taken = qt_options::argumentsTaken(argument); taken > 0) {
            // Qt's own, for QApplication to take: a value it lacks is told here.
            if (i + taken > argc)
                return refuse(argc, argv, QT_TRANSLATE_NOOP("command_line", "%1 needs a value"),
                              argument);
            i += taken - 1;
        } else {
            return refuse(argc, argv,
                          argument.startsWith(u'-') && argument.size() > 1
                              ? QT_TRANSLATE_NOOP("command_line", "unknown option %1")
                              : QT_TRANSLATE_NOOP("command_line", "unexpected argument %1"),
                          argument);
        }
        if (answer == Answer::None)
            answer = asked;
    }
    switch (answer) {
    case Answer::Help:
        std::fputs(qPrintable(translated(argc, argv, kHelp)), stdout);
        return finish();
    case Answer::Version:
        std::fputs("tallyroo " PROJECT_VERSION "\n", stdout);
        return finish();
    case Answer::GradeBook:
        return showGradeBook(argc, argv);
    case Answer::None:
        break;
    }
    return std::nullopt;
}

void warnAboutIgnoredArguments(const QStringList& arguments) {
    for (qsizetype i = 1; i < arguments.size(); ++i)
        std::fputs(qPrintable(QCoreApplication::translate(
                                  "command_line",
                                  "tallyroo: ignoring the argument \"%1\" (see tallyroo --help)\n")
                                  .arg(arguments.at(i))),
                   stderr);
}

} // namespace command_line
