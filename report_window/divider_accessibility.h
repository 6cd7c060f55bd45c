#pragma once

namespace report {

// Makes a splitter's handle known to screen readers as a separator, the role a divider
// between two panes has, instead of a grip of unknown purpose. Once per program.
void installDividerAccessibility();

} // namespace report
