#pragma once

#include <QString>
#include <QStringView>

namespace facts {

// Names that differ only in case or in blanks around them are one child: "Pat", "pat "
// and " PAT" are the same key. Both programs find a child's records by it.
[[nodiscard]] QString childKey(QStringView name);

} // namespace facts
