#include "records/shown_words.h"

#include "records/grade_book_line.h"
#include "records/option_words.h"

#include <QCoreApplication>
#include <array>

namespace records {

namespace {

// The context of every text here; lupdate finds a text only by a literal context.
constexpr const char* kContext = "records";

// Looked up only when the text is one of the grade book's own words: a child called
// "Add" keeps the name.
template <std::size_t count>
QString translatedIfAmong(const QString& text, const std::array<const char*, count>& words) {
    for (const char* word : words)
        if (text == QLatin1String(word))
            return QCoreApplication::translate(kContext, word);
    return text;
}

} // namespace

QString shownComment(const QString& comment) {
    static const std::array<const char*, 5> kComments{
        QT_TRANSLATE_NOOP("records", "Doing OK, Keep On Trying."),
        QT_TRANSLATE_NOOP("records", "Doing Good!"), QT_TRANSLATE_NOOP("records", "Great Job!"),
        QT_TRANSLATE_NOOP("records", "Excellent Almost Perfect!"),
        QT_TRANSLATE_NOOP("records", "Perfect, Outstanding Job!")};
    return translatedIfAmong(comment, kComments);
}

QString shownOptionWord(const QString& word) {
    // The short words of a narrow window caption; "Neg Num" without the blank it is kept with.
    static const std::array<const char*, 6> kWords{
        QT_TRANSLATE_NOOP("records", "Add"),     QT_TRANSLATE_NOOP("records", "Subtr"),
        QT_TRANSLATE_NOOP("records", "Mult"),    QT_TRANSLATE_NOOP("records", "Div"),
        QT_TRANSLATE_NOOP("records", "Neg Num"), QT_TRANSLATE_NOOP("records", "Practice")};
    static_assert(std::tuple_size_v<decltype(kOptionWords)> == 5);
    return translatedIfAmong(word.trimmed(), kWords);
}

QString shownName(const QString& name) {
    if (name == kNameNotEntered)
        return QCoreApplication::translate("records", "Name Not Entered");
    return name;
}

} // namespace records
