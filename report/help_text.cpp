/*
 * Builds the --help text of tallyroo-report as one translatable string, with the file name
 * patterns, the default grade book paths and some limits filled in from constants.
 */
#include "report/help_text.h"

#include "records/facts_line.h"
#include "records/grade_book_text.h"
#include "report/grade_book.h"
#include "report/grade_book_sources.h"

#include <QCoreApplication>

namespace report {

// The six placeholders are filled in one pass by the multi-argument arg: %1 the grade book name
// pattern, %2 the default paths, %3 kLongestGradeBookLine, %4 kMostLinesListedPerFile, %5
// kFactsFileName and %6 the facts name pattern. One pass matters because a path may itself hold
// text such as %3, and what arg puts in is not read again for placeholders. For %2 the paths are
// joined by a line break and two blanks, which with the two blanks written before %2 puts each
// path on its own indented line: /a/B.TXT and /c/B.TXT become "  /a/B.TXT" and "  /c/B.TXT". The
// translation is looked up by the whole text with context "report", so any change to a character
// of it leaves existing translations unused until they are redone; a translation may move the
// placeholders, since arg goes by their numbers and not their order in the text. The other figures
// in the text, such as the 3 seconds of a known fact, the exit statuses 0, 1 and 2 and the list of
// locales, are written in it directly and follow nothing else.
QString helpText(const QStringList& defaultPaths) {
    return QCoreApplication::translate(
               "report",
               "Usage: tallyroo-report [PATH...]\n"
               "       tallyroo-report --csv [PATH...]\n"
               "       tallyroo-report --facts [PATH...]\n"
               "\n"
               "Shows the runs of each child in Tallyroo grade books: a chart of the scores\n"
               "over time and a table of the runs, and a grid of the facts the child knows\n"
               "(7 X 8, 9 - 4, ...). Grade books are only read, never changed.\n"
               "\n"
               "Each PATH is a grade book or a folder. A folder stands for every\n"
               "%1 in it, so a teacher can collect the grade books\n"
               "of a classroom's computers into one folder, as\n"
               "\"Tallyroo_Grade-Book (PC 7).TXT\" and so on. The runs of one name are one\n"
               "child's, whichever file they come from and whatever the case of its letters\n"
               "or the blanks around it; the child goes by the name of their latest run. A\n"
               "run whose line an earlier file holds too (a grade book copied twice) counts\n"
               "once, and so do its facts.\n"
               "\n"
               "Without PATH, every grade book that Tallyroo writes for this user is read:\n"
               "  %2\n"
               "\n"
               "The facts come from %5 beside each grade book, where\n"
               "Tallyroo keeps every problem of a run, and in a folder from every\n"
               "%6 (a teacher's copies). A facts line is used when\n"
               "the run it names is in a grade book read; without the file, only the facts\n"
               "are missing.\n"
               "\n"
               "Dates and times are read in this computer's forms, and then in those of a\n"
               "computer set to United States English, to no locale (C), to British English\n"
               "or to German, as a grade book may have been written on another computer.\n"
               "\n"
               "Only regular files are read: a named pipe or a device is refused. A line\n"
               "of more than %3 bytes is not a run; it is named shortened, with its length.\n"
               "\n"
               "Options:\n"
               "  --csv       Write the runs as CSV to standard output; no window is opened.\n"
               "              RFC 4180 in UTF-8, each row ending in CR LF: one header row, then\n"
               "              one row per run, file after file. When more than one file is\n"
               "              read, a first column, File, names each run's file. Each date and\n"
               "              time comes as written and in ISO 8601 (2024-03-09, 16:05:12),\n"
               "              the latter empty where it could not be read. Numbers are plain\n"
               "              numbers. A text that begins with =, +, -, @, a tab or a carriage\n"
               "              return, which a spreadsheet would take for a formula, begins\n"
               "              with an apostrophe instead, in quotes: a name such as\n"
               "              =HYPERLINK(...) stays a name.\n"
               "              Each line that is not understood is named on standard error with\n"
               "              its line number (the first %4 of each file; the rest are\n"
               "              counted), and a note there counts the runs whose date or time\n"
               "              could not be read.\n"
               "  --facts     Write the facts each child has met as CSV to standard output,\n"
               "              as --csv writes the runs: one row per child and fact, with the\n"
               "              columns Child, Operation (add, subtract, multiply, divide),\n"
               "              First and Second (the numbers as shown), Times met, Right at\n"
               "              the first try, Median seconds (to the first try) and State:\n"
               "              known (right at the first try within 3 seconds the last two\n"
               "              times), right but slow, or still missed (not right at the\n"
               "              first try in one of the last two times). With more than one\n"
               "              grade book, a first column, File, names those of the fact's\n"
               "              runs. The same guard against formulas; files not read and\n"
               "              facts lines not used are told on standard error.\n"
               "  -h, --help  Show this help.\n"
               "\n"
               "Qt's own options, such as -platform or -style, are accepted too.\n"
               "\n"
               "Exit status: 0 when every grade book and facts file was read (lines not\n"
               "understood included), 1 when one could not be read or no grade book was\n"
               "found (the others are still shown), 2 when the command line is wrong.\n")
        .arg(gradeBookNamePattern(), defaultPaths.join(QStringLiteral("\n  ")),
             QString::number(records::kLongestGradeBookLine),
             QString::number(GradeBook::kMostLinesListedPerFile), records::kFactsFileName,
             factsNamePattern());
}

} // namespace report
