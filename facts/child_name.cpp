#include "facts/child_name.h"

namespace facts {

QString childKey(QStringView name) {
    return name.trimmed().toString().toCaseFolded();
}

} // namespace facts
