#pragma once

#include <QByteArrayView>
#include <QStringView>

namespace facts {

// Whether a try held an answer: something is left once blanks of any script and invisible
// format characters (a zero-width no-break space, say) are left out. An Enter pressed twice
// on a verdict reaches the next problem's box empty, and a box that only looks empty is no
// answer either. Both readers of the facts ask this one rule, so they always agree.
[[nodiscard]] bool holdsAnswer(QStringView typed);
// The same of a try's UTF-8 bytes as they stand in a facts line, without making a string
// of the common ASCII try.
[[nodiscard]] bool holdsAnswer(QByteArrayView utf8);

} // namespace facts
