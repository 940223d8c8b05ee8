/*
 * Decodes one code point per call, gathering six bits from each continuation byte and checking the
 * result's range at the end.
 */
#include "engine/backends/text/utf8.h"

namespace engine {

char32_t NextCodePoint(std::string_view text, size_t& at) {
    const auto lead = static_cast<unsigned char>(text[at++]);
    if (lead < 0x80) return lead;
    int extra = 0;
    char32_t cp = 0;
    char32_t least = 0;  // overlong forms are refused
    if ((lead & 0xE0) == 0xC0) {
        extra = 1, cp = lead & 0x1F, least = 0x80;
    } else if ((lead & 0xF0) == 0xE0) {
        extra = 2, cp = lead & 0x0F, least = 0x800;
    } else if ((lead & 0xF8) == 0xF0) {
        extra = 3, cp = lead & 0x07, least = 0x10000;
    } else {
        return kReplacementCharacter;  // a stray continuation byte or an invalid lead
    }
    for (int i = 0; i < extra; ++i) {
        if (at >= text.size()) return kReplacementCharacter;
        const auto next = static_cast<unsigned char>(text[at]);
        // The offending byte is not consumed: C3 41 yields U+FFFD, then 'A' on the next call.
        if ((next & 0xC0) != 0x80) return kReplacementCharacter;  // the next byte starts afresh
        // E2 82 AC starts as 0x2, becomes 0x82, then 0x20AC.
        cp = (cp << 6) | (next & 0x3F);
        ++at;
    }
    // C0 80 decodes to 0, below its minimum of 0x80, so it is refused.
    if (cp < least || cp > 0x10FFFF || (cp >= 0xD800 && cp <= 0xDFFF)) return kReplacementCharacter;
    return cp;
}

}  // namespace engine
