#pragma once

#include <QString>
#include <QStringView>

namespace facts {

// Names that differ only in case or in blanks around them are one child: "Pat", "pat "
// and " PAT" are the same key, and so are names apart only by format characters (Unicode
// category Cf: "Mia" and "Mia" with a right-to-left mark). Both programs find a child's
// records by it.
[[nodiscard]] QString childKey(QStringView name);

} // namespace facts
