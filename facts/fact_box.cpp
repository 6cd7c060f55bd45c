#include "facts/fact_box.h"

#include "facts/fact_time.h"

#include <algorithm>

namespace facts {

int boxAfter(int box, const MetProblem& time) {
    if (!time.rightAtFirstTry)
        return 0;
    if (!FactTime{0, 0, time}.rightAtFirstTryQuickly())
        return box;
    return std::min(box + 1, kTopBox);
}

} // namespace facts
