/*
 * Reports whether UTF-16 text holds a C0 or C1 control character or U+2028/U+2029. Where SSE2 is
 * compiled in, it tests eight code units at a time and ORs the hits together. The scalar test then
 * covers the remaining units, or every unit when SSE2 is absent.
 */
#include "records/line_break_or_control.h"

#include <cstdint>

#ifdef __SSE2__
#include <emmintrin.h>
#endif

namespace records {

namespace {

bool isLineBreakOrControl(char16_t u) {
    // Each range is tested with unsigned wraparound: u - 0x7F as a 16-bit value is at most 0x20
    // only for 0x7F..0x9F, while u = 0x50 wraps to 0xFFD1 and fails.
    return u < 0x20 || static_cast<std::uint16_t>(u - 0x7F) <= 0x9F - 0x7F ||
           static_cast<std::uint16_t>(u - 0x2028) <= 1;
}

} // namespace

bool holdsLineBreakOrControl(QStringView text) {
    const char16_t* characters = text.utf16();
    const qsizetype size = text.size();
    qsizetype i = 0;
#ifdef __SSE2__
    // For each range, x - first <= last - first, unsigned: a saturating subtraction of
    // (last - first) leaves zero exactly there.
    const __m128i zero = _mm_setzero_si128();
    const __m128i controlsLast = _mm_set1_epi16(0x1F);
    const __m128i highControlsFirst = _mm_set1_epi16(0x7F);
    const __m128i highControlsSpan = _mm_set1_epi16(0x9F - 0x7F);
    const __m128i breaksFirst = _mm_set1_epi16(0x2028);
    const __m128i breaksSpan = _mm_set1_epi16(1);
    __m128i found = zero;
    for (; i + 8 <= size; i += 8) {
        const __m128i eight = _mm_loadu_si128(reinterpret_cast<const __m128i*>(characters + i));
        // The first range starts at zero, so subtracting 0x1F with saturation alone leaves zero
        // for 0x00..0x1F; 0x20 leaves 1.
        found = _mm_or_si128(found, _mm_cmpeq_epi16(_mm_subs_epu16(eight, controlsLast), zero));
        found = _mm_or_si128(
            found,
            _mm_cmpeq_epi16(
                _mm_subs_epu16(_mm_sub_epi16(eight, highControlsFirst), highControlsSpan), zero));
        found = _mm_or_si128(
            found,
            _mm_cmpeq_epi16(_mm_subs_epu16(_mm_sub_epi16(eight, breaksFirst), breaksSpan), zero));
    }
    // A matching lane is all ones, so the byte mask is nonzero; it is checked once after the loop,
    // which therefore reads every full block of eight.
    if (_mm_movemask_epi8(found) != 0)
        return true;
#endif
    // Covers the fewer than eight units left after the vector loop, or the whole text without
    // SSE2.
    for (; i < size; ++i)
        if (isLineBreakOrControl(characters[i]))
            return true;
    return false;
}

} // namespace records
