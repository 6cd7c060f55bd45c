#include "quiz/button_mode.h"
#include "quiz/grade_book_name.h"
#include "quiz/number_text.h"
#include "quiz/quiz.h"
#include "records/grade_book_line.h"

namespace quiz {

void Quiz::SaveGradeBook() {
    if (state_.pCntTotal <= 0)
        return;
    state_.pResult.remove(kCrLf);
    // However the close came about, a run leaves one line at most.
    if (!gradeBookWritten_)
        recordRun(view_.answerText(), TellWhereItWent::Yes);
    platform_.processEvents();
    platform_.requestUnload();
}

void Quiz::recordBeforeTheSessionEnds() {
    if (state_.pCntTotal <= 0 || gradeBookWritten_)
        return;
    state_.pResult.remove(kCrLf);
    // Nobody can be asked now: the name in the box if the name prompt is up, else none.
    const bool namePrompt = modeOfCaption(view_.buttonCaption()) == ButtonMode::NameEntry;
    recordRun(namePrompt ? view_.answerText() : QString(), TellWhereItWent::No);
}

void Quiz::recordRun(const QString& typedName, TellWhereItWent tell) {
    const records::GradeBookRun run{state_.pStartTime,
                                    platform_.longTimeText(),
                                    gradeBookName(typedName),
                                    state_.pScore,
                                    state_.pCntCorrect,
                                    state_.pCntTotal,
                                    state_.pUpperBound,
                                    gradeBookOptions(view_.caption()),
                                    state_.pResult};
    writeGradeBookLine(records::gradeBookLine(run), tell);
    gradeBookWritten_ = true;
}

void Quiz::writeGradeBookLine(const QString& line, TellWhereItWent tell) {
    const QString besideProgram = platform_.programDirectory() + u'/' + records::kGradeBookFileName;
    const AppendResult first = platform_.appendLine(besideProgram, line);
    if (first.written)
        return;

    // An installed program's folder is usually not writable: the line goes to the user's
    // own folder instead, and whoever looks for it is told where.
    const QString inUserData = platform_.userDataDirectory() + u'/' + records::kGradeBookFileName;
    const AppendResult second = platform_.appendLine(inUserData, line);
    if (tell == TellWhereItWent::No)
        return;
    if (second.written) {
        platform_.messageBox(
            QStringLiteral("The grade book beside Tallyroo could not be written (%1).\n\n"
                           "This run was recorded in:\n%2")
                .arg(first.error, inUserData),
            QString(), MessageIcon::Information, MessageButtons::Ok);
        return;
    }
    platform_.messageBox(QStringLiteral("This run could not be recorded in the grade book.\n\n"
                                        "%1: %2\n%3: %4")
                             .arg(besideProgram, first.error, inUserData, second.error),
                         QString(), MessageIcon::Warning, MessageButtons::Ok);
}

} // namespace quiz
