#pragma once
// The building blocks of the authored layouts: rectangles placed in their parent, rounded
// panels, pictures, labels, buttons and bars, in the game's palette. Sizes are in the units of
// the portrait reference resolution (1080 x 1920).
#include <string>

#include <glm/vec2.hpp>
#include <glm/vec4.hpp>

#include "engine/core/scene.h"
#include "engine/ui/button.h"
#include "engine/ui/image.h"
#include "engine/ui/rect_transform.h"
#include "engine/ui/slider.h"
#include "engine/ui/text.h"

namespace layouts {

inline constexpr glm::vec2 kReference{1080.f, 1920.f};

namespace palette {
inline constexpr glm::vec4 kPanel{0.13f, 0.15f, 0.27f, 1.f};  // opaque: nothing shows through
inline constexpr glm::vec4 kPanelLight{0.21f, 0.24f, 0.40f, 1.f};
inline constexpr glm::vec4 kPill{0.05f, 0.06f, 0.12f, 0.72f};
inline constexpr glm::vec4 kDim{0.02f, 0.02f, 0.06f, 0.72f};
inline constexpr glm::vec4 kWhite{1.f, 1.f, 1.f, 1.f};
inline constexpr glm::vec4 kMuted{0.74f, 0.78f, 0.92f, 1.f};
inline constexpr glm::vec4 kGold{1.f, 0.82f, 0.25f, 1.f};
inline constexpr glm::vec4 kGreen{0.30f, 0.78f, 0.38f, 1.f};
inline constexpr glm::vec4 kBlue{0.27f, 0.55f, 0.96f, 1.f};
inline constexpr glm::vec4 kOrange{1.f, 0.56f, 0.16f, 1.f};
inline constexpr glm::vec4 kRed{0.93f, 0.30f, 0.30f, 1.f};
inline constexpr glm::vec4 kHealth{0.36f, 0.86f, 0.42f, 1.f};
inline constexpr glm::vec4 kStamina{0.33f, 0.72f, 1.f, 1.f};
inline constexpr glm::vec4 kPower{1.f, 0.76f, 0.12f, 1.f};
inline constexpr glm::vec4 kTrack{0.05f, 0.06f, 0.12f, 0.85f};
inline constexpr glm::vec4 kOutline{0.08f, 0.05f, 0.02f, 1.f};
}  // namespace palette

// A canvas scaled from the reference resolution; a higher order draws above and takes taps first.
engine::GameObject* MakeCanvas(const char* name, int order);

// A rectangle with one anchor point: `pos` is the pivot's offset from it.
engine::GameObject* Box(const std::string& name, engine::Transform* parent, glm::vec2 anchor,
                        glm::vec2 pivot, glm::vec2 pos, glm::vec2 size);
// A rectangle filling its parent, less `inset` on every side.
engine::GameObject* Fill(const std::string& name, engine::Transform* parent, float inset = 0.f);

engine::ui::Image* Panel(engine::GameObject* go, const glm::vec4& color, float radius);
// A picture from the asset folder, kept in proportion; an empty path leaves it for later.
engine::ui::Image* Picture(engine::GameObject* go, const std::string& path);
// A label that shrinks down to half its size when its text does not fit.
engine::ui::Text* Label(engine::GameObject* go, const std::string& text, int size,
                        const glm::vec4& color = palette::kWhite,
                        engine::ui::TextAnchor alignment = engine::ui::TextAnchor::MiddleCenter);
// A label for banners over the scene: the text in `color` with a dark outline `thickness`
// units wide and a drop shadow; all of it children of `go`.
engine::ui::Text* OutlinedLabel(engine::GameObject* go, const std::string& text, int size,
                                const glm::vec4& color = palette::kWhite, float thickness = 4.f);
// A rounded button; its label is a child filling it.
engine::ui::Button* PillButton(engine::GameObject* go, const glm::vec4& color,
                               const std::string& text, int size,
                               engine::ui::Text** label = nullptr);
// A horizontal bar: a rounded track with a fill that follows the value.
engine::ui::Slider* Bar(
    engine::GameObject* go, const glm::vec4& fill, float radius,
    engine::ui::Slider::Direction direction = engine::ui::Slider::Direction::LeftToRight);

// A full-screen screen object under `parent` with its canvas group, a dim backdrop and a
// rounded sheet of `size` in the middle; returns the sheet.
engine::GameObject* ScreenSheet(engine::GameObject* screen, glm::vec2 size);

}  // namespace layouts
