#include "app/command_line.h"

#include <cstdio>
#include <cstring>

namespace command_line {

namespace {

constexpr const char* kHelp =
    "Usage: tallyroo [--help | --version]\n"
    "\n"
    "Arithmetic flash cards for children: one problem at a time, the child types the\n"
    "answer and presses Enter, and a running score keeps count.\n"
    "\n"
    "  -h, --help     show this help and exit\n"
    "      --version  show the version and exit\n"
    "\n"
    "Qt's standard options, such as -platform or -style, are accepted too.\n";

// A write to a closed or full standard output must not pass for an answer.
int finish() {
    return std::fflush(stdout) == 0 && !std::ferror(stdout) ? 0 : 1;
}

} // namespace

std::optional<int> answerOnTerminal(int argc, const char* const argv[]) {
    for (int i = 1; i < argc; ++i) {
        if (std::strcmp(argv[i], "--help") == 0 || std::strcmp(argv[i], "-h") == 0) {
            std::fputs(kHelp, stdout);
            return finish();
        }
        if (std::strcmp(argv[i], "--version") == 0) {
            std::fputs("tallyroo " PROJECT_VERSION "\n", stdout);
            return finish();
        }
    }
    return std::nullopt;
}

void warnAboutIgnoredArguments(const QStringList& arguments) {
    for (qsizetype i = 1; i < arguments.size(); ++i)
        std::fprintf(stderr, "tallyroo: ignoring the argument \"%s\" (see tallyroo --help)\n",
                     qPrintable(arguments.at(i)));
}

} // namespace command_line
