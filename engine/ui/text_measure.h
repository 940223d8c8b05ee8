#pragma once
// How big a text is drawn. The renderer installs a measure backed by its glyph
// atlas; until then (and headless) an estimate from character and line counts
// keeps layout and best fit working.
#include <cstdint>
#include <functional>
#include <string_view>

#include <glm/vec2.hpp>

#include "engine/core/engine.h"

namespace engine::ui {

// Size in local units of `text` (lines split at '\n', no wrapping) at `fontSize`.
using TextMeasureFunction = std::function<glm::vec2(std::string_view text, std::string_view font,
                                                    int fontSize, float lineSpacing)>;

class TextMeasure {
public:
    explicit TextMeasure(Engine&) {}
    static TextMeasure& Current();

    // Null goes back to the estimate.
    void Set(TextMeasureFunction measure);
    glm::vec2 Measure(std::string_view text, std::string_view font, int fontSize,
                      float lineSpacing) const;
    // Changes whenever the measure does, so cached sizes know when to re-measure.
    uint32_t generation() const { return generation_; }

    // The estimate: 0.55 em per character (code point), 1.2 em per line.
    static glm::vec2 Estimate(std::string_view text, int fontSize, float lineSpacing);

private:
    TextMeasureFunction measure_;
    uint32_t generation_ = 0;
};

}  // namespace engine::ui
