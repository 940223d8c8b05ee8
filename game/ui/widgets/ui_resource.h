#pragma once
// A balance counter: icon and compact amount of one resource, popping on every change after
// the first, and optionally taking no room while the balance is zero.
#include "engine/core/component.h"
#include "engine/core/event.h"
#include "engine/ui/image.h"
#include "engine/ui/text.h"
#include "game/progression/resource_type.h"

class UIResource : public engine::Component {
public:
    ResourceType resourceType = ResourceType::Bill;
    engine::Ref<engine::ui::Text> resourceText;
    engine::Ref<engine::ui::Image> resourceIcon;
    bool hasBounce = true;
    bool hideIfNull = false;
    bool isInit = false;

    void UpdateUI(ResourceType type);

protected:
    void OnEnable() override;
    void Start() override;
    void OnDisable() override;

private:
    engine::EventToken token_;
};
