/*
 * Holds a label's settings and works out the font size it is drawn at. Setters that affect
 * measuring raise version_, and DrawnFontSize searches again only when that version, the measure's
 * generation or the rectangle's size differs from the last fit.
 */
#include "engine/ui/text.h"

#include <algorithm>

#include "engine/ui/rect_transform.h"
#include "engine/ui/text_measure.h"

namespace engine::ui {

void Text::SetText(std::string text) {
    if (text == text_) return;
    text_ = std::move(text);
    Changed();
}

void Text::SetFont(std::string font) {
    font_ = std::move(font);
    Changed();
}

void Text::SetFontSize(int size) {
    fontSize_ = std::max(size, 0);
    Changed();
}

void Text::SetLineSpacing(float spacing) {
    lineSpacing_ = spacing;
    Changed();
}

void Text::SetResizeTextForBestFit(bool on) {
    bestFit_ = on;
    Changed();
}

void Text::SetResizeTextRange(int minSize, int maxSize) {
    minSize_ = std::max(minSize, 0);
    // The maximum is lifted to the minimum, so 20 and 10 give the range 20..20 and the search
    // never starts inverted.
    maxSize_ = std::max(maxSize, minSize_);
    Changed();
}

int Text::DrawnFontSize() {
    if (!bestFit_) return fontSize_;
    const TextMeasure& measure = TextMeasure::Current();
    const Rect r = rectTransform().rect();
    if (fit_.version == version_ && fit_.measureGeneration == measure.generation() &&
        fit_.width == r.width && fit_.height == r.height)
        return fit_.size;
    // Sizes that fit form a prefix of the range, so the largest is found by bisection.
    int lo = minSize_, hi = maxSize_;
    while (lo < hi) {
        // Rounding up keeps mid above lo. For 10..11 it tries 11; rounding down would try 10, and
        // a fit would leave lo unchanged forever.
        const int mid = lo + (hi - lo + 1) / 2;
        const glm::vec2 s = measure.Measure(text_, font_, mid, lineSpacing_);
        if (s.x <= r.width && s.y <= r.height)
            lo = mid;
        else
            hi = mid - 1;
    }
    // When no tried size fits, lo is still the minimum, which is then used even though it
    // overflows.
    fit_ = FitCache{version_, measure.generation(), r.width, r.height, lo};
    return lo;
}

glm::vec2 Text::preferredSize() const {
    return TextMeasure::Current().Measure(text_, font_, fontSize_, lineSpacing_);
}

float Text::LayoutPreferred(Axis axis) const {
    const glm::vec2 s = preferredSize();
    return axis == Axis::Horizontal ? s.x : s.y;
}

}  // namespace engine::ui
