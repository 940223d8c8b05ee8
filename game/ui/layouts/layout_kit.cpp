/*
 * Builds interface objects in code from small helpers that stack on each other. Box and Fill
 * create rectangles; Panel, Picture and Label add one graphic to an object they are given;
 * OutlinedLabel, PillButton, Bar and ScreenSheet combine these into whole widgets. Callers create
 * and size the rectangle first, then dress it. Creation order matters, because later siblings draw
 * over earlier ones.
 */
#include "game/ui/layouts/layout_kit.h"

#include <algorithm>
#include <vector>

#include "engine/ui/canvas.h"
#include "engine/ui/canvas_group.h"
#include "engine/ui/sprite_library.h"
#include "game/ui/widgets/text_outline.h"

namespace layouts {

engine::GameObject* MakeCanvas(const char* name, int order) {
    engine::GameObject* go = engine::GameObject::Create(name);
    auto* canvas = go->AddComponent<engine::ui::Canvas>();
    canvas->SetScaleMode(engine::ui::Canvas::ScaleMode::ScaleWithScreenSize);
    canvas->SetReferenceResolution(kReference);
    // Weighs width and height equally when the screen's proportions differ from the reference.
    canvas->SetMatchWidthOrHeight(0.5f);
    canvas->SetSortingOrder(order);
    return go;
}

engine::GameObject* Box(const std::string& name, engine::Transform* parent, glm::vec2 anchor,
                        glm::vec2 pivot, glm::vec2 pos, glm::vec2 size) {
    engine::GameObject* go = engine::GameObject::Create(name, parent);
    engine::ui::RectTransform& rt = engine::ui::RectTransform::Ensure(*go);
    // With both anchors on one point the rectangle does not stretch with its parent, so the size
    // delta is its full size.
    rt.SetAnchors(anchor, anchor);
    rt.SetPivot(pivot);
    rt.SetSizeDelta(size);
    rt.SetAnchoredPosition(pos);
    return go;
}

engine::GameObject* Fill(const std::string& name, engine::Transform* parent, float inset) {
    engine::GameObject* go = engine::GameObject::Create(name, parent);
    engine::ui::RectTransform& rt = engine::ui::RectTransform::Ensure(*go);
    rt.SetAnchors({0.f, 0.f}, {1.f, 1.f});
    rt.SetPivot({0.5f, 0.5f});
    // The anchors sit on the parent's corners and the offsets are measured from them, hence the
    // negative upper one: inset 5 in a 100 x 50 parent leaves 90 x 40.
    rt.SetOffsetMin({inset, inset});
    rt.SetOffsetMax({-inset, -inset});
    return go;
}

engine::ui::Image* Panel(engine::GameObject* go, const glm::vec4& color, float radius) {
    auto* image = go->AddComponent<engine::ui::Image>();
    image->SetColor(color);
    image->SetCornerRadius(radius);
    return image;
}

engine::ui::Image* Picture(engine::GameObject* go, const std::string& path) {
    auto* image = go->AddComponent<engine::ui::Image>();
    if (!path.empty()) image->SetSprite(engine::ui::LoadSprite(path));
    image->SetPreserveAspect(true);
    // Keeps an icon laid over a button from taking the button's taps.
    image->SetRaycastTarget(false);
    return image;
}

engine::ui::Text* Label(engine::GameObject* go, const std::string& text, int size,
                        const glm::vec4& color, engine::ui::TextAnchor alignment) {
    auto* label = go->AddComponent<engine::ui::Text>();
    label->SetText(text);
    label->SetFontSize(size);
    label->SetColor(color);
    label->SetAlignment(alignment);
    label->SetRaycastTarget(false);
    // Lines never wrap, so long names and descriptions shrink to their box instead.
    label->SetResizeTextForBestFit(true);
    // Half the size, but not under 10: size 48 may shrink to 24, size 16 only to 10.
    label->SetResizeTextRange(std::max(10, size / 2), size);
    return label;
}

engine::ui::Text* OutlinedLabel(engine::GameObject* go, const std::string& text, int size,
                                const glm::vec4& color, float thickness) {
    // The factor is about 1/√2, which puts the diagonal copies as far out as the straight ones:
    // thickness 4 gives 2.83 on each axis, a distance of 4.
    const float t = thickness, d = thickness * 0.7071f;
    // The shadow first, then the outline round the text, then the text: later draws on top.
    const glm::vec2 offsets[] = {{t * 0.6f, -t * 1.8f},
                                 {-t, 0.f},
                                 {t, 0.f},
                                 {0.f, -t},
                                 {0.f, t},
                                 {-d, -d},
                                 {d, -d},
                                 {-d, d},
                                 {d, d}};
    std::vector<engine::Ref<engine::ui::Text>> copies;
    for (const glm::vec2& o : offsets) {
        engine::GameObject* copy = Fill("Outline", &go->transform());
        auto& rt = engine::ui::RectTransform::Ensure(*copy);
        // The same offset on both corners moves the copy without resizing it. At thickness 4 the
        // shadow shifts 2.4 sideways and 7.2 down.
        rt.SetOffsetMin(o);
        rt.SetOffsetMax(o);
        copies.emplace_back(Label(copy, text, size, palette::kOutline));
    }
    engine::ui::Text* face = Label(Fill("Text", &go->transform()), text, size, color);
    // Each copy holds its own text, so setting the face alone would not change them; TextOutline
    // is given the whole set.
    go->AddComponentWith<TextOutline>([&](TextOutline& outline) {
        outline.face = face;
        outline.copies = std::move(copies);
    });
    return face;
}

engine::ui::Button* PillButton(engine::GameObject* go, const glm::vec4& color,
                               const std::string& text, int size, engine::ui::Text** label) {
    // The corner radius follows the height, 100 giving 30, so `go` needs a fixed size already, as
    // Box sets it. In a stretched rectangle the size delta is not the height.
    const float height = engine::ui::RectTransform::Ensure(*go).sizeDelta().y;
    Panel(go, color, height * 0.3f);
    auto* button = go->AddComponent<engine::ui::Button>();
    engine::ui::Text* t = Label(Fill("Label", &go->transform(), 6.f), text, size);
    if (label) *label = t;
    return button;
}

engine::ui::Slider* Bar(engine::GameObject* go, const glm::vec4& fill, float radius,
                        engine::ui::Slider::Direction direction) {
    Panel(go, palette::kTrack, radius);
    // The inset leaves a rim of track visible round the fill, whose corners are rounded a little
    // less to match.
    engine::GameObject* area = Fill("Fill Area", &go->transform(), 5.f);
    engine::GameObject* bar = Fill("Fill", &area->transform());
    Panel(bar, fill, radius * 0.8f)->SetRaycastTarget(false);
    auto* slider = go->AddComponent<engine::ui::Slider>();
    slider->SetTransition(engine::ui::Selectable::Transition::None);
    // The bar only displays a value: players cannot drag it, and no transition tints it for being
    // non-interactable.
    slider->SetInteractable(false);
    slider->SetDirection(direction);
    slider->SetFillRect(engine::ui::RectTransform::Of(*bar));
    return slider;
}

engine::GameObject* ScreenSheet(engine::GameObject* screen, glm::vec2 size) {
    engine::ui::RectTransform& rt = engine::ui::RectTransform::Ensure(*screen);
    rt.SetAnchors({0.f, 0.f}, {1.f, 1.f});
    rt.SetOffsetMin({0.f, 0.f});
    rt.SetOffsetMax({0.f, 0.f});
    screen->AddComponent<engine::ui::CanvasGroup>();
    Panel(screen, palette::kDim, 0.f);  // takes the taps meant for the game behind
    // As a child of the screen object the sheet draws over the dim backdrop, and its centred
    // anchor and pivot keep it in the middle at any screen size.
    engine::GameObject* sheet =
        Box("Sheet", &screen->transform(), {0.5f, 0.5f}, {0.5f, 0.5f}, {0.f, 0.f}, size);
    Panel(sheet, palette::kPanel, 48.f);
    return sheet;
}

}  // namespace layouts
