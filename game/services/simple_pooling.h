#pragma once
// Copies of one template pooled for one scene object.
#include <vector>

#include "engine/core/object_template.h"
#include "engine/core/scene.h"

class SimplePooling : public engine::Component {
public:
    static constexpr int kCopiesPerActivation = 100;

    const engine::ObjectTemplate* template_ = nullptr;  // the authored `template`
    std::vector<engine::Ref<engine::GameObject>> Pool;

    void PoolInstaller(int size);
    engine::GameObject* Spawn();
    void BackToPool(engine::GameObject* obj);
    engine::GameObject* InstantiateObject();

protected:
    void OnEnable() override { PoolInstaller(kCopiesPerActivation); }
};
