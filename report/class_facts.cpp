#include "report/class_facts.h"

#include "facts/quick_line.h"

#include <QHash>
#include <algorithm>
#include <array>

namespace report {

void StateCounts::add(facts::FactState state) {
    switch (state) {
    case facts::FactState::Known:
        ++known;
        break;
    case facts::FactState::RightOnce:
        ++rightOnce;
        break;
    case facts::FactState::RightButSlow:
        ++rightButSlow;
        break;
    case facts::FactState::StillMissed:
        ++stillMissed;
        break;
    case facts::FactState::NotMet:
        break;
    }
}

int StateCounts::of(facts::FactState state) const {
    switch (state) {
    case facts::FactState::Known:
        return known;
    case facts::FactState::RightOnce:
        return rightOnce;
    case facts::FactState::RightButSlow:
        return rightButSlow;
    case facts::FactState::StillMissed:
        return stillMissed;
    case facts::FactState::NotMet:
        break;
    }
    return 0;
}

StateCounts ClassFacts::ofChild(int name) const {
    return name >= 0 && static_cast<std::size_t>(name) < byName.size()
               ? byName[static_cast<std::size_t>(name)]
               : StateCounts{};
}

namespace {

// One child's fact while their runs are read: the last two times, which are all its state
// depends on.
struct LastTwo {
    int child = -1;                       // the child whose times these are; another's are stale
    int count = 0;                        // of times kept, at most 2
    std::array<facts::FactTime, 2> times; // earlier, later

    // As metFacts orders them: by their runs' starts and places, a later time of equal
    // order after the one kept before it.
    void add(const facts::FactTime& time) {
        if (count == 0) {
            times[1] = time;
        } else if (!time.before(times[1])) {
            times[0] = times[1];
            times[1] = time;
        } else if (count == 1 || !time.before(times[0])) {
            times[0] = time;
        }
        count = std::min(count + 1, 2);
    }
    [[nodiscard]] facts::FactState state(std::int32_t lineMs) const {
        return facts::factState(std::span(times).last(static_cast<std::size_t>(count)), lineMs);
    }
};

} // namespace

ClassFacts classFacts(const BookFacts& bookFacts) {
    ClassFacts result;
    QHash<facts::FactKey, int> indexOf;
    std::vector<LastTwo> lastTwo; // by the index of the fact
    std::vector<int> childsFacts; // the indexes of the facts of the child being read
    std::size_t childsFirstRun = 0; // in bookFacts.runs
    const auto endChild = [&](int child, std::size_t end) {
        if (childsFacts.empty())
            return;
        // Each child's states by their own line between quick and slow.
        const std::int32_t lineMs = facts::quickLineMs(
            std::span(bookFacts.runs).subspan(childsFirstRun, end - childsFirstRun));
        ++result.children;
        if (result.byName.size() <= static_cast<std::size_t>(child))
            result.byName.resize(static_cast<std::size_t>(child) + 1);
        StateCounts& counts = result.byName[static_cast<std::size_t>(child)];
        for (const int index : childsFacts) {
            const facts::FactState state = lastTwo[static_cast<std::size_t>(index)].state(lineMs);
            counts.add(state);
            ClassFact& fact = result.facts[static_cast<std::size_t>(index)];
            fact.children.add(state);
            if (state == facts::FactState::StillMissed)
                fact.stillMissedBy.push_back(child);
        }
        childsFacts.clear();
    };
    // The runs come each child's together (see BookFacts).
    int child = -1;
    for (std::size_t r = 0; r < bookFacts.runs.size(); ++r) {
        const facts::RunProblems& run = bookFacts.runs[r];
        if (run.name != child) {
            endChild(child, r);
            child = run.name;
            childsFirstRun = r;
        }
        for (const facts::MetProblem& problem : run.problems) {
            auto at = indexOf.constFind(problem.key);
            if (at == indexOf.cend()) {
                at = indexOf.insert(problem.key, static_cast<int>(result.facts.size()));
                result.facts.push_back({problem.key, problem.answer, {}, {}});
                lastTwo.emplace_back();
            }
            LastTwo& times = lastTwo[static_cast<std::size_t>(*at)];
            if (times.child != child) {
                times = {};
                times.child = child;
                childsFacts.push_back(*at);
            }
            times.add({run.start, run.file, problem});
        }
    }
    endChild(child, bookFacts.runs.size());
    std::sort(result.facts.begin(), result.facts.end(),
              [](const ClassFact& a, const ClassFact& b) { return a.key < b.key; });
    return result;
}

} // namespace report
