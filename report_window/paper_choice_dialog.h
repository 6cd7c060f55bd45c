#pragma once

#include "report_window/paper_content.h"

#include <QString>
#include <optional>

class QWidget;

namespace report {

// Asks what to put on paper: the page of the child chosen (`childName`, the first choice, as
// a parent is to be handed their own child's page and no other), the class, or the class
// and every child. Nothing when cancelled.
[[nodiscard]] std::optional<PaperContent> choosePaperContent(QWidget* parent, const QString& title,
                                                             const QString& childName);

} // namespace report
