/*
 * Hands out copies of one template and takes them back by switching them off. The active flag
 * alone marks a copy as free, so Spawn looks for the first inactive one and adds a copy when there
 * is none.
 */
#include "game/services/simple_pooling.h"

#include <algorithm>

#include "engine/core/log.h"

engine::GameObject* SimplePooling::InstantiateObject() {
    if (!template_) {
        engine::Log::Error("SimplePooling on {}: no template to copy", name());
        return nullptr;
    }
    engine::GameObject* copy = engine::Instantiate(*template_);
    copy->transform().SetParent(&transform(), true);
    copy->SetActive(false);
    Pool.emplace_back(copy);
    return copy;
}

// Adds to what is there: two calls with 10 leave 20 copies.
void SimplePooling::PoolInstaller(int size) {
    for (int i = 0; i < size; ++i) InstantiateObject();
}

engine::GameObject* SimplePooling::Spawn() {
    for (auto& ref : Pool) {
        engine::GameObject* o = ref.get();
        // The null test passes over entries whose object has been destroyed.
        if (o && !o->activeSelf()) {
            o->SetActive(true);
            return o;
        }
    }
    engine::GameObject* o = InstantiateObject();
    if (o) o->SetActive(true);
    return o;
}

void SimplePooling::BackToPool(engine::GameObject* obj) {
    if (!obj) return;
    bool known =
        std::any_of(Pool.begin(), Pool.end(), [&](const auto& r) { return r.get() == obj; });
    if (known)
        obj->SetActive(false);
    else
        engine::Log::Warning("Element - " + obj->name() + " not contains in pool!");
}
