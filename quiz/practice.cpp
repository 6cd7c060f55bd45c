#include "facts/child_name.h"
#include "facts/met_problems.h"
#include "quiz/button_mode.h"
#include "quiz/grade_book_name.h"
#include "quiz/number_text.h"
#include "quiz/options_caption.h"
#include "quiz/practice_texts.h"
#include "quiz/prompts.h"
#include "quiz/quiz.h"
#include "records/option_words.h"

#include <algorithm>

namespace quiz {

namespace {

Operation operationOf(records::FactOperation operation) {
    switch (operation) {
    case records::FactOperation::Addition:
        break;
    case records::FactOperation::Subtraction:
        return Operation::Subtraction;
    case records::FactOperation::Multiplication:
        return Operation::Multiplication;
    case records::FactOperation::Division:
        return Operation::Division;
    }
    return Operation::Addition;
}

QChar signOf(records::FactOperation operation) {
    switch (operation) {
    case records::FactOperation::Addition:
        break;
    case records::FactOperation::Subtraction:
        return u'-';
    case records::FactOperation::Multiplication:
        return u'X';
    case records::FactOperation::Division:
        return u'\u00F7';
    }
    return u'+';
}

} // namespace

std::array<bool, 4> Quiz::checkedOperations() const {
    return {view_.isOptionChecked(OptionItem::Addition),
            view_.isOptionChecked(OptionItem::Subtraction),
            view_.isOptionChecked(OptionItem::Multiplication),
            view_.isOptionChecked(OptionItem::Division)};
}

facts::PracticeScope Quiz::practiceScope() const {
    facts::PracticeScope scope;
    scope.operations = checkedOperations();
    // With no operation checked the child still has facts to practise: all of them.
    if (scope.operations == std::array{false, false, false, false})
        scope.operations.fill(true);
    scope.limit = state_.pUpperBound;
    return scope;
}

void Quiz::mnuPractiseClick() {
    // The problem on screen is given up. The practice going on ends when a child is named,
    // as a drill ends when another is chosen; Escape goes back to it.
    practiceProblem_ = -1;
    const std::optional<ButtonMode> mode = modeOfCaption(view_.buttonCaption());
    if (mode != ButtonMode::PracticeName)
        modeBeforePrompt_ = mode.value_or(ButtonMode::Check);
    historyOf_.clear();
    namesOnRecord_.clear();
    view_.offerNames({});
    view_.setProblemFontSize(kPromptPoints);
    // Asked at once; the names on record are offered, and the prompt tells what could not be
    // read, once the facts files have been read.
    view_.setProblemText(practisePrompt(1, 0));
    view_.setButtonCaption(captionOf(ButtonMode::PracticeName));
    // The child who practised last is offered again, selected so a new name replaces it.
    view_.setAnswerText(practiceChild_);
    view_.focusAnswer();
    view_.selectAnswerText();
    practiceRecords_->readNames([this](facts::NamesOnRecord names) {
        if (modeOfCaption(view_.buttonCaption()) != ButtonMode::PracticeName ||
            !historyOf_.isEmpty())
            return;
        namesOnRecord_ = names.names;
        view_.offerNames(names.names);
        view_.setProblemText(practisePrompt(names.filesRead, names.unread.size()));
    });
}

void Quiz::leavePracticePrompt() {
    if (modeOfCaption(view_.buttonCaption()) != ButtonMode::PracticeName)
        return;
    historyOf_.clear(); // a reading still going on is of no use now
    view_.offerNames({});
    view_.setProblemFontSize(kProblemPoints);
    if (modeBeforePrompt_ == ButtonMode::PracticeCheck && practice_) {
        view_.setButtonCaption(captionOf(ButtonMode::PracticeCheck));
        NewPracticeProblem();
    } else if (modeBeforePrompt_ == ButtonMode::TableCheck) {
        view_.setButtonCaption(captionOf(ButtonMode::TableCheck));
        NewTTProblem();
    } else {
        view_.setButtonCaption(captionOf(ButtonMode::Check));
        NewProblem();
    }
}

void Quiz::practiceNameEntry() {
    const QString typed = typedName(view_.answerText());
    if (typed.isEmpty()) {
        platform_.beep();
        view_.setProblemText(practiseNameWanted());
        return;
    }
    // A name on record typed in another case goes by its spelling there, as the box's
    // completion keeps the case typed.
    const QString key = facts::childKey(typed);
    // Enter pressed again while this child's facts are being read: the reading goes on.
    if (historyOf_ == key)
        return;
    view_.offerNames({});
    const auto onRecord =
        std::find_if(namesOnRecord_.cbegin(), namesOnRecord_.cend(),
                     [&key](const QString& known) { return facts::childKey(known) == key; });
    practiceChild_ = onRecord == namesOnRecord_.cend() ? typed : *onRecord;
    historyOf_ = key;
    practiceRecords_->readHistory(practiceChild_, [this, key](facts::ChildHistory history) {
        // The prompt asked again since (or was left): this reading is of no use now.
        if (historyOf_ != key)
            return;
        const bool stillAsked = modeOfCaption(view_.buttonCaption()) == ButtonMode::PracticeName;
        historyOf_.clear();
        if (stillAsked)
            startPractice(history);
    });
}

void Quiz::startPractice(const facts::ChildHistory& history) {
    const QDateTime now = platform_.localDateTime();
    const auto seed = static_cast<std::uint64_t>(now.toMSecsSinceEpoch()) ^
                      static_cast<std::uint64_t>(platform_.monotonicMilliseconds());
    practice_ = std::make_unique<facts::PracticeSchedule>(history.runs, now.date(), seed);
    everyFactKnownSaid_ = false;
    // Practice takes the place of a drill.
    for (int item = 0; item < kTimesTableItems; ++item)
        view_.setTimesTableChecked(item, item == 0);
    view_.setProblemFontSize(kProblemPoints);
    view_.setButtonCaption(captionOf(ButtonMode::PracticeCheck));
    NewPracticeProblem();
}

void Quiz::NewPracticeProblem() {
    if (!practice_) {
        NewProblem();
        return;
    }
    const facts::PracticeScope scope = practiceScope();
    const std::optional<facts::PracticeProblem> next = practice_->next(scope);
    const bool noneChecked = checkedOperations() == std::array{false, false, false, false};
    if (!next) {
        NewProblem();
        return;
    }
    // The grade book's line names practice as it names a drill, also after an option
    // switch has rebuilt the caption.
    const QString mark = QStringLiteral(", ") + records::kPracticeWord;
    if (!view_.caption().contains(mark)) {
        QString caption = view_.caption();
        // The caption names the operations practised, which are all four then.
        const bool negatives = view_.isOptionChecked(OptionItem::NegativeNumbers);
        const QString unchecked = optionsCaption({false, false, false, false, negatives});
        if (noneChecked && caption.startsWith(unchecked))
            caption =
                optionsCaption({true, true, true, true, negatives}) + caption.mid(unchecked.size());
        view_.setCaption(caption + mark);
    }

    const facts::FactKey& key = next->fact.key;
    const Problem problem{problemText(key.first, signOf(key.operation), key.second),
                          next->fact.answer, key.first, key.second};
    view_.setProblemText(problem.text);
    state_.pAnswer = problem.answer;
    noteProblemShown(operationOf(key.operation), problem, 0);
    practiceProblem_ = problems_.size() - 1;
    practiceFact_ = next->fact;
    view_.focusAnswer();
    view_.setAnswerText(QString());
}

QString Quiz::settlePracticeProblem() {
    // Only the problem practice gave: a mixed one shown after an option switch is not.
    if (!practice_ || practiceProblem_ < 0 || practiceProblem_ != problems_.size() - 1)
        return {};
    practiceProblem_ = -1;
    records::RunFacts run;
    run.problems = {problems_.constLast()};
    // By the one reading of a problem's tries that the report uses too.
    const std::vector<facts::MetProblem> met = facts::metProblems(run);
    const bool newlyKnown =
        practice_->settle(met.empty() ? std::nullopt : std::optional<facts::MetProblem>(met[0]));
    QString news = newlyKnown ? kCrLf + newFactNews(practiceFact_) : QString();
    if (!everyFactKnownSaid_ && practice_->everyFactKnown(practiceScope())) {
        everyFactKnownSaid_ = true;
        news += kCrLf + kEveryFactKnownNews;
    }
    return news;
}

} // namespace quiz
