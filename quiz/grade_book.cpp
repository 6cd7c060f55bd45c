#include "quiz/button_mode.h"
#include "quiz/grade_book_name.h"
#include "quiz/grading.h"
#include "quiz/number_text.h"
#include "quiz/quiz.h"
#include "records/grade_book_line.h"

#include <QCoreApplication>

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
    // Nobody can be asked now: the name in the box if the name prompt is up, else the
    // name practice was given, if any.
    const bool namePrompt = modeOfCaption(view_.buttonCaption()) == ButtonMode::NameEntry;
    recordRun(namePrompt ? view_.answerText() : practiceChild_, TellWhereItWent::No);
}

void Quiz::recordRun(const QString& typedName, TellWhereItWent tell) {
    // Before anything that may show a box or let events in: a session's end or a signal
    // handled in there must find the run already on record.
    gradeBookWritten_ = true;
    const records::GradeBookRun run{
        state_.pStartTime, platform_.longTimeText(), gradeBookName(typedName),
        // The counts are final even while a verdict is still
        // up; the score shown catches up only after it.
        percentScore(state_.pCntCorrect, state_.pCntTotal), state_.pCntCorrect, state_.pCntTotal,
        state_.pUpperBound, gradeBookOptions(view_.caption()), state_.pResult};
    const QString line = records::gradeBookLine(run);
    // The facts name the line as the grade book will hold it, which is how the two pair.
    writeRecords(
        line,
        {platform_.asWritten(line), startedAt_, platform_.localDateTime(), run.name, problems_},
        tell);
}

void Quiz::writeRecords(const QString& line, records::RunFacts facts, TellWhereItWent tell) {
    QStringList failed; // each place tried in vain, with why
    const QList<records::RecordPlace> places = platform_.recordPlaces();
    for (const records::RecordPlace& place : places) {
        const records::AppendRules rules = records::appendRules(place);
        const QString path = records::gradeBookPath(place);
        const AppendResult result = platform_.appendLine(path, line, rules);
        if (!result.written) {
            failed << QStringLiteral("%1: %2").arg(path, result.error);
            continue;
        }
        // The facts go beside the line they belong to, or nowhere: the line stands alone.
        const QString factsPath = records::factsPath(place);
        const AppendResult factsResult =
            platform_.appendJsonLine(factsPath, records::factsLine(facts), rules);
        if (tell == TellWhereItWent::No)
            return;
        // Only a place that failed is worth a word: where the run is kept is the rule's
        // business otherwise.
        QStringList notes;
        if (!failed.isEmpty())
            notes << QCoreApplication::translate("quiz",
                                                 "The grade book could not be written in:\n%1")
                         .arg(failed.join(u'\n'));
        if (!factsResult.written)
            notes << QCoreApplication::translate(
                         "quiz", "The problems of this run could not be kept in:\n%1: %2")
                         .arg(factsPath, factsResult.error);
        if (notes.isEmpty())
            return;
        notes << QCoreApplication::translate("quiz", "This run was recorded in:\n%1").arg(path);
        platform_.messageBox(notes.join(QStringLiteral("\n\n")), QString(),
                             MessageIcon::Information, MessageButtons::Ok);
        return;
    }
    if (tell == TellWhereItWent::No)
        return;
    // No place at all: no home folder, so no data folder, and nothing configured.
    const QString why =
        places.isEmpty() ? QCoreApplication::translate("quiz", "There is no folder to keep it in.")
                         : failed.join(u'\n');
    platform_.messageBox(QCoreApplication::translate(
                             "quiz", "This run could not be recorded in the grade book.\n\n%1")
                             .arg(why),
                         QString(), MessageIcon::Warning, MessageButtons::Ok);
}

} // namespace quiz
