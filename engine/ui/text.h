#pragma once
// A text label: string, font, size, colour and alignment in its rectangle.
// With best fit the drawn size is the largest from the allowed range that fits
// the rectangle. Lines break only at '\n'.
#include <string>

#include "engine/ui/graphic.h"
#include "engine/ui/text_anchor.h"

namespace engine::ui {

class Text : public Graphic {
public:
    const std::string& text() const { return text_; }
    void SetText(std::string text);
    const std::string& font() const { return font_; }
    void SetFont(std::string font);
    int fontSize() const { return fontSize_; }
    void SetFontSize(int size);
    TextAnchor alignment() const { return alignment_; }
    void SetAlignment(TextAnchor a) { alignment_ = a; }
    float lineSpacing() const { return lineSpacing_; }
    void SetLineSpacing(float spacing);

    bool resizeTextForBestFit() const { return bestFit_; }
    void SetResizeTextForBestFit(bool on);
    int resizeTextMinSize() const { return minSize_; }
    int resizeTextMaxSize() const { return maxSize_; }
    void SetResizeTextRange(int minSize, int maxSize);

    // The size the text is drawn at: fontSize, or the best fit for the rectangle.
    int DrawnFontSize();
    // The text's size at fontSize, in local units.
    glm::vec2 preferredSize() const;

    float LayoutMin(Axis) const override { return 0.f; }
    float LayoutPreferred(Axis axis) const override;

private:
    void Changed() { ++version_; }

    std::string text_;
    std::string font_ = "DejaVuSans";
    int fontSize_ = 14;
    TextAnchor alignment_ = TextAnchor::UpperLeft;
    float lineSpacing_ = 1.f;
    bool bestFit_ = false;
    int minSize_ = 10;
    int maxSize_ = 40;

    // The last best fit and what it was worked out for.
    uint32_t version_ = 1;
    struct FitCache {
        uint32_t version = 0;
        uint32_t measureGeneration = 0;
        float width = -1.f, height = -1.f;
        int size = 0;
    } fit_;
};

}  // namespace engine::ui
