#pragma once

#include "facts/fact_key.h"
#include "facts/fact_state.h"

#include <QString>

namespace facts {

// The words both programs use of a fact.

// The sign as Tallyroo shows it: +, -, X, ÷.
[[nodiscard]] QString operationSign(records::FactOperation operation);
// "7 X 8", as the child saw it.
[[nodiscard]] QString factText(const FactKey& key);
// "negative 3" for -3: the sign said as a word, so it is never taken for "minus".
[[nodiscard]] QString spokenNumber(std::int16_t number);
// "7 times 8", "56 divided by 7", "negative 3 minus 4": for a screen reader.
[[nodiscard]] QString spokenFact(const FactKey& key);
// "known", "right once", "right but slow", "still missed", "not met yet".
[[nodiscard]] QString stateWords(FactState state);
// The same whatever the language, for data such as the CSV.
[[nodiscard]] QString stateWordsInEnglish(FactState state);

} // namespace facts
