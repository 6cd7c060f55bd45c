#include "facts/fact_box.h"

#include "facts/fact_time.h"

#include <algorithm>

namespace facts {

int boxAfter(int box, const MetProblem& time, std::int32_t lineMs) {
    if (!time.rightAtFirstTry)
        return 0;
    // Right but slow is still right: it waits a little longer, but not for long.
    if (!FactTime{0, 0, time}.rightAtFirstTryQuickly(lineMs))
        return std::max(box, std::min(box + 1, kSlowTopBox));
    return std::min(box + 1, kTopBox);
}

} // namespace facts
