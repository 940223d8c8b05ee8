/*
 * Measures text through the installed function, or estimates it by counting characters and lines
 * when none is set. Set raises the generation on each call, which makes holders of cached sizes
 * measure again.
 */
#include "engine/ui/text_measure.h"

#include <algorithm>

namespace engine::ui {
namespace {
constexpr float kAdvancePerEm = 0.55f;
constexpr float kLineHeightPerEm = 1.2f;
}  // namespace

TextMeasure& TextMeasure::Current() {
    return Engine::Current().Service<TextMeasure>();
}

void TextMeasure::Set(TextMeasureFunction measure) {
    measure_ = std::move(measure);
    ++generation_;
}

glm::vec2 TextMeasure::Measure(std::string_view text, std::string_view font, int fontSize,
                               float lineSpacing) const {
    if (measure_) return measure_(text, font, fontSize, lineSpacing);
    return Estimate(text, fontSize, lineSpacing);
}

glm::vec2 TextMeasure::Estimate(std::string_view text, int fontSize, float lineSpacing) {
    if (text.empty() || fontSize <= 0) return {0.f, 0.f};
    // Counting starts at one line, so a trailing newline adds an empty line to the height.
    int lines = 1, column = 0, widest = 0;
    for (unsigned char c : text) {
        if (c == '\n') {
            ++lines;
            column = 0;
        } else if ((c & 0xC0) != 0x80) {  // UTF-8 continuation bytes add no character
            widest = std::max(widest, ++column);
        }
    }
    const float em = static_cast<float>(fontSize);
    const float lineHeight = em * kLineHeightPerEm;
    // Line spacing scales the lines after the first. Two lines of at most 3 characters at size 10
    // and spacing 1.5 give 16.5 wide and 12 + 18 = 30 high.
    return {widest * em * kAdvancePerEm, lineHeight + (lines - 1) * lineHeight * lineSpacing};
}

}  // namespace engine::ui
