#include "app/command_line.h"

#include "qt_options/qt_options.h"
#include "records/record_places.h"

#include <QCoreApplication>
#include <cstdio>
#include <cstring>

namespace command_line {

namespace {

constexpr const char* kHelp =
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
    "display is asked for.\n";

// A write to a closed or full standard output must not pass for an answer.
int finish() {
    return std::fflush(stdout) == 0 && !std::ferror(stdout) ? 0 : 1;
}

// A command line that is wrong, told on standard error; the exit status for it.
int refuse(const QString& what) {
    std::fputs(qPrintable(QStringLiteral("tallyroo: %1\nTry tallyroo --help.\n").arg(what)),
               stderr);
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
                return refuse(QStringLiteral("%1 needs a value").arg(argument));
            i += taken - 1;
        } else {
            return refuse(argument.startsWith(u'-') && argument.size() > 1
                              ? QStringLiteral("unknown option %1").arg(argument)
                              : QStringLiteral("unexpected argument %1").arg(argument));
        }
        if (answer == Answer::None)
            answer = asked;
    }
    switch (answer) {
    case Answer::Help:
        std::fputs(kHelp, stdout);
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
        std::fprintf(stderr, "tallyroo: ignoring the argument \"%s\" (see tallyroo --help)\n",
                     qPrintable(arguments.at(i)));
}

} // namespace command_line
