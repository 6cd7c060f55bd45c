/*
 * Shows the English texts the quiz keeps as state in the child's language, translated under the
 * "quiz" context. Each function first recognises its text by its known form: the mode of a
 * caption, the caption prefix, the verdict prefixes or a parsed tool tip. Any text it does not
 * recognise is returned unchanged. Numbers inside a recognised text are carried over as captured,
 * or rewritten through numberToText.
 */
#include "quiz/shown_text.h"

#include "quiz/button_mode.h"
#include "quiz/grading.h"
#include "quiz/number_text.h"
#include "quiz/options_caption.h"
#include "quiz/practice_texts.h"
#include "records/shown_words.h"

#include <QCoreApplication>
#include <QRegularExpression>
#include <QStringList>

namespace quiz {

QString shownButtonCaption(const QString& caption) {
    const std::optional<ButtonMode> mode = modeOfCaption(caption);
    if (!mode)
        return caption;
    switch (*mode) {
    case ButtonMode::Check:
        return QCoreApplication::translate("quiz", "Check Answer");
    case ButtonMode::TableCheck:
        return QCoreApplication::translate("quiz", "Check Answer *");
    case ButtonMode::NameEntry:
        return QCoreApplication::translate("quiz", "OK");
    case ButtonMode::LimitEntry:
        return QCoreApplication::translate("quiz", "OK #");
    case ButtonMode::PracticeName:
        return QCoreApplication::translate("quiz", "OK *");
    case ButtonMode::PracticeCheck:
        return QCoreApplication::translate("quiz", "Check Answer **");
    }
    // Reached only if mode holds a value outside the listed cases.
    return caption;
}

QString shownCaption(const QString& caption) {
    if (!caption.startsWith(kCaptionPrefix))
        return caption;
    // A word of digits followed by X is a times table, and its number is carried into the
    // translated "%1X".
    static const QRegularExpression kTable(QStringLiteral("^(\\d+)X$"));
    QStringList words = caption.mid(kCaptionPrefix.size()).split(QStringLiteral(", "));
    for (QString& word : words) {
        const QRegularExpressionMatch table = kTable.match(word);
        if (table.hasMatch()) {
            word = QCoreApplication::translate("quiz", "%1X", "a times table practised")
                       .arg(table.captured(1));
            continue;
        }
        // A word the language leaves as it is keeps its blanks too: in English the title
        // is the caption itself, "Neg Num " and all.
        const QString shown = records::shownOptionWord(word);
        // Comparing with the trimmed word keeps a word's own blanks whenever the translation
        // leaves it unchanged.
        if (shown != word.trimmed())
            word = shown;
    }
    return kCaptionPrefix + words.join(QStringLiteral(", "));
}

QString shownVerdict(const QString& verdict) {
    if (verdict == kVerdictTryAgain)
        return QCoreApplication::translate("quiz", "Sorry, Wrong Answer, Try Again");
    if (verdict.startsWith(kVerdictCorrectAnswerIs))
        return QCoreApplication::translate("quiz", "Sorry, The Correct Answer is: %1")
            .arg(verdict.mid(kVerdictCorrectAnswerIs.size()));
    if (!verdict.startsWith(kVerdictCorrect))
        return verdict;
    QString shown = QCoreApplication::translate("quiz", "Correct, Way to Go");
    const QString rest = verdict.mid(kVerdictCorrect.size());
    // Text after "Correct" that does not begin with a line break is appended untranslated.
    if (!rest.startsWith(kCrLf))
        return shown + rest;
    // Then the grade comment, and in practice the news of a fact just learned.
    static const QRegularExpression kNews(QRegularExpression::anchoredPattern(
        QString(kNewFactNews)
            .replace(QStringLiteral("%1"), QStringLiteral("(.+)"))
            .replace(QStringLiteral("%2"), QStringLiteral("(-?\\d+)"))));
    // Each line after the break is the news, the every-fact-known line, or else a grade comment.
    const QStringList lines = rest.mid(kCrLf.size()).split(kCrLf);
    for (const QString& line : lines) {
        const QRegularExpressionMatch news = kNews.match(line);
        if (news.hasMatch())
            shown += kCrLf + QCoreApplication::translate("quiz", "New fact: %1 = %2!")
                                 .arg(news.captured(1), news.captured(2));
        else if (line == kEveryFactKnownNews)
            shown += kCrLf + QCoreApplication::translate(
                                 "quiz", "You know every one of these facts! None is due today.");
        else
            shown += kCrLf + records::shownComment(line);
    }
    return shown;
}

QString shownScoreToolTip(const QString& toolTip) {
    const std::optional<ScoreCounts> counts = readScoreToolTip(toolTip);
    if (!counts)
        return toolTip;
    // The tool tip is rebuilt with a blank at each end, as in " 14 of 16 Great Job! ".
    return u' ' +
           QCoreApplication::translate("quiz", "%1 of %2")
               .arg(numberToText(counts->correct), numberToText(counts->total)) +
           u' ' + records::shownComment(counts->comment) + u' ';
}

} // namespace quiz
