#pragma once
// A fresh engine with a known screen, and builders for small UI trees.
#include <glm/vec2.hpp>

#include "engine/core/scene.h"
#include "engine/core/screen.h"
#include "engine/input/input.h"
#include "engine/ui/button.h"
#include "engine/ui/canvas.h"
#include "engine/ui/image.h"
#include "engine/ui/rect_transform.h"
#include "tests/support/engine_fixture.h"

class UiFixture : public EngineFixture {
protected:
    UiFixture() { ResetScreen(); }
    ~UiFixture() override {
        engine.scene().DestroyRoots(false);
        ResetScreen();
    }
    static void ResetScreen() {
        engine::Screen::SetSize(540, 960);
        engine::Screen::ClearSafeArea();
    }

    // A canvas at one pixel per unit unless told otherwise.
    engine::ui::Canvas* MakeCanvas(const char* name = "Canvas", int sortingOrder = 0) {
        auto* canvas = engine::GameObject::Create(name)->AddComponent<engine::ui::Canvas>();
        canvas->SetSortingOrder(sortingOrder);
        return canvas;
    }

    static engine::ui::RectTransform* MakeRect(const char* name, engine::Component& parent,
                                               glm::vec2 anchorMin, glm::vec2 anchorMax,
                                               glm::vec2 pivot, glm::vec2 sizeDelta,
                                               glm::vec2 anchoredPosition = {0.f, 0.f}) {
        auto* go = engine::GameObject::Create(name, &parent.transform());
        auto* rt = go->AddComponent<engine::ui::RectTransform>();
        rt->SetAnchors(anchorMin, anchorMax);
        rt->SetPivot(pivot);
        rt->SetSizeDelta(sizeDelta);
        rt->SetAnchoredPosition(anchoredPosition);
        return rt;
    }

    // A rectangle at `rect` (bottom-left corner and size, canvas units from the canvas's
    // bottom-left corner) with an image on it.
    static engine::ui::Image* MakeImage(const char* name, engine::Component& parent,
                                        engine::Rect rect) {
        auto* rt = MakeRect(name, parent, {0.f, 0.f}, {0.f, 0.f}, {0.f, 0.f},
                            {rect.width, rect.height}, {rect.x, rect.y});
        return rt->gameObject().AddComponent<engine::ui::Image>();
    }

    static engine::ui::Button* MakeButton(const char* name, engine::Component& parent,
                                          engine::Rect rect, int* clicks) {
        auto* image = MakeImage(name, parent, rect);
        auto* button = image->gameObject().AddComponent<engine::ui::Button>();
        if (clicks) button->onClick.Subscribe([clicks] { ++*clicks; });
        return button;
    }

    // Down and up at one point, seen by the next frame.
    void Tap(glm::vec2 p) {
        engine::Input::PushTap(p);
        Frame();
    }

    static void ExpectRect(const engine::Rect& actual, const engine::Rect& expected) {
        EXPECT_NEAR(actual.x, expected.x, 1e-3f);
        EXPECT_NEAR(actual.y, expected.y, 1e-3f);
        EXPECT_NEAR(actual.width, expected.width, 1e-3f);
        EXPECT_NEAR(actual.height, expected.height, 1e-3f);
    }
};
