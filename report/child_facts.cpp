/*
 * Picks one child's met facts out of a book's runs, and lists the children who met any fact.
 * childFacts finds a child's runs with equal_range, so it needs bookFacts.runs kept in the order
 * of their name numbers.
 */
#include "report/child_facts.h"

#include <algorithm>
#include <span>

namespace report {

namespace {

// Compares both ways round, so equal_range can set a bare name number against a run.
struct NameOrder {
    bool operator()(const facts::RunProblems& run, int name) const { return run.name < name; }
    bool operator()(int name, const facts::RunProblems& run) const { return name < run.name; }
};

} // namespace

std::vector<facts::MetFact> childFacts(const BookFacts& bookFacts, int name) {
    const auto [first, last] =
        std::equal_range(bookFacts.runs.cbegin(), bookFacts.runs.cend(), name, NameOrder{});
    return facts::metFacts(std::span(first, last));
}

std::vector<int> childrenWithFacts(const BookFacts& bookFacts) {
    std::vector<int> names;
    for (const facts::RunProblems& run : bookFacts.runs)
        if (!run.problems.empty())
            names.push_back(run.name);
    // Sorting before unique removes every repeat, and a child whose runs hold no problems is left
    // out.
    std::sort(names.begin(), names.end());
    names.erase(std::unique(names.begin(), names.end()), names.end());
    return names;
}

} // namespace report
