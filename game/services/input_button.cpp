/*
 * Builds the canvas, the tap-catching button and the input manager in code, wired together so that
 * a tap on the button reaches InputManager.
 */
#include "game/services/input_button.h"

#include "engine/core/scene.h"
#include "engine/ui/button.h"
#include "engine/ui/canvas.h"
#include "engine/ui/image.h"
#include "engine/ui/rect_transform.h"
#include "game/services/button_press_events.h"
#include "game/services/input_manager.h"

InputManager* BuildInputButton() {
    using engine::GameObject;
    auto* canvas = GameObject::Create("Input Canvas")->AddComponent<engine::ui::Canvas>();
    auto* rect = GameObject::Create("InputButton", &canvas->transform())
                     ->AddComponent<engine::ui::RectTransform>();
    // Corner-to-corner anchors with no extra size keep the rectangle as large as its parent
    // canvas.
    rect->SetAnchors({0, 0}, {1, 1});
    rect->SetSizeDelta({0, 0});
    GameObject& button = rect->gameObject();
    button.AddComponent<engine::ui::Image>()->SetColor({0, 0, 0, 0});  // takes taps, shows nothing
    button.AddComponent<engine::ui::Button>();
    // Needs the Button on the same object, because its Awake looks there when none is authored.
    auto* widget = button.AddComponent<ButtonPressEvents>();
    // InputManager reads _InputButton in OnEnable and subscribes to nothing if it is empty, so the
    // field is set during creation.
    return GameObject::Create("InputManager")->AddComponentWith<InputManager>([&](InputManager& m) {
        m._InputButton = widget;
    });
}
