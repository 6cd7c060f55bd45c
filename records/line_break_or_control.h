#pragma once

#include <QStringView>

namespace records {

// Whether the text holds a control character (U+0000..U+001F, U+007F..U+009F) or one of
// Unicode's two line breaks. gradeBookLine writes these as blanks, so a line holding one
// is not its work. Every character of every line of a grade book is looked at, so eight
// are looked at together where the processor allows.
[[nodiscard]] bool holdsLineBreakOrControl(QStringView text);

} // namespace records
