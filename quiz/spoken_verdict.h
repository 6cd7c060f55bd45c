#pragma once

#include <QString>

namespace quiz {

// A verdict as a screen reader should say it, from the verdict as the quiz gives it or as
// it is shown: its lines as sentences, the answer of "Sorry, The Correct Answer is: -5" as
// "negative 5", and a fact with its answer in it, such as the news "New fact: 7 X 8 = 56!",
// in words ("New fact: 7 times 8 equals 56!").
[[nodiscard]] QString spokenVerdict(const QString& verdict);

} // namespace quiz
