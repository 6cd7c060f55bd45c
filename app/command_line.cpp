#include "app/command_line.h"

#include "language/translations.h"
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
    "names in ~/.config/Tallyroo/Tallyroo.conf or /etc/xdg/Tallyroo/Tallyroo.conf; without\n"
    "one, beside the program when it is not installed, else in the user's data folder\n"
    "(~/.local/share/Tallyroo). When a folder cannot be written, the next one is used.\n"
    "\n"
    "Qt's standard options, such as -platform or -style, are accepted too.\n");

// A write to a closed or full standard output must not pass for an answer.
int finish() {
    return std::fflush(stdout) == 0 && !std::ferror(stdout) ? 0 : 1;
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
    for (int i = 1; i < argc; ++i) {
        if (std::strcmp(argv[i], "--help") == 0 || std::strcmp(argv[i], "-h") == 0) {
            const QCoreApplication application(argc, argv);
            language::installTranslations();
            std::fputs(qPrintable(QCoreApplication::translate("command_line", kHelp)), stdout);
            return finish();
        }
        if (std::strcmp(argv[i], "--grade-book") == 0)
            return showGradeBook(argc, argv);
        if (std::strcmp(argv[i], "--version") == 0) {
            std::fputs("tallyroo " PROJECT_VERSION "\n", stdout);
            return finish();
        }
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
