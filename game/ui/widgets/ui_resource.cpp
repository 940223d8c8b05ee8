/*
 * Shows one resource's amount and redraws it whenever the currency event names that resource. The
 * subscription lasts from OnEnable() to OnDisable(), while Start() sets the icon and draws the
 * first amount. UpdateUI() ignores other types except for marking the counter as initialised.
 */
#include "game/ui/widgets/ui_resource.h"

#include "engine/core/scene.h"
#include "engine/ui/canvas_group.h"
#include "engine/ui/layout_element.h"
#include "engine/ui/sprite_library.h"
#include "game/rewards/resources_manager.h"
#include "game/tavrin_library/tavrin_tools.h"
#include "game/ui/ui_tools.h"

void UIResource::OnEnable() {
    token_ = ResourcesManager::OnCurrencyChange.Subscribe([this](ResourceType t) { UpdateUI(t); });
}

void UIResource::OnDisable() {
    ResourcesManager::OnCurrencyChange.Unsubscribe(token_);
}

void UIResource::Start() {
    if (resourceIcon) {
        const std::string icon = ResourcesManager::GetIcon(resourceType);
        if (!icon.empty()) resourceIcon->SetSprite(engine::ui::LoadSprite(icon));
    }
    UpdateUI(resourceType);
}

void UIResource::UpdateUI(ResourceType type) {
    if (type == resourceType) {
        const float amount = ResourcesManager::AvailableAmount(type);
        if (resourceText) {
            resourceText->SetText(UITools::ConvertValue(amount, "F2", "F0"));
            if (hasBounce && isInit) {
                // The callback holds a Ref and tests it, since the text may be gone when the
                // bounce ends.
                engine::Ref<engine::GameObject> text = &resourceText->gameObject();
                TavrinLibrary::Core::TavrinTools::Bounce(
                    &resourceText->transform(), glm::vec3(1.4f), 0.f, 0.05f, 0.f, nullptr, [text] {
                        if (text) text->transform().SetLocalScale(glm::vec3(1.f));
                    });
            }
        }
        // Hidden by alpha and layout, not by deactivation, which would run OnDisable() and drop
        // the subscription that brings the counter back.
        if (hideIfNull) {
            const bool show = amount > 0.f;
            if (auto* group = gameObject().GetComponent<engine::ui::CanvasGroup>()) {
                group->SetAlpha(show ? 1.f : 0.f);
            }
            if (auto* layout = gameObject().GetComponent<engine::ui::LayoutElement>()) {
                layout->SetIgnoreLayout(!show);
            }
        }
    }
    // Set last, so when Start() makes the first call, the opening amount appears without a bounce.
    isInit = true;
}
