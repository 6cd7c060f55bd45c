#pragma once

#include "facts/met_problem.h"

#include <span>

namespace facts {

// The line between a fact recalled and one worked out, for one child. Three seconds for a
// child who types quickly; a child whose typing alone is slower gets the line later by
// that much, up to kMostLaterMs. Their typing is told by their quickest answers (the
// tenth of their times right at the first try that are quickest), which are facts they
// plainly know: a quick typist's are about 1.5 s.
inline constexpr std::int32_t kQuickLineMs = 3000;
inline constexpr std::int32_t kQuickTypistsQuickestMs = 1500;
// At most twice the line: past 6 s a child is working a fact out, whatever their hands.
inline constexpr std::int32_t kMostLaterMs = 3000;
// Fewer answers right at the first try than this tell nothing of the child's typing.
inline constexpr int kAnswersToTellTyping = 10;

// The child's line from their runs, in milliseconds.
[[nodiscard]] std::int32_t quickLineMs(std::span<const RunProblems> runs);

} // namespace facts
