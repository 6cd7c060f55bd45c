#pragma once

namespace report {

// What File > Print and File > Export PDF put on paper.
enum class PaperContent {
    ChosenChild,        // the page of the child chosen: for the child's parents
    Class,              // the class's grids and the table of children
    ClassAndEveryChild, // the class's pages, then a page for each child: the teacher's file
};

} // namespace report
