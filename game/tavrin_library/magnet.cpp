/*
 * Lists the objects on the chosen layers once, at start, and then pulls those within range a
 * little closer each frame until they are near enough to be destroyed. Objects created later are
 * not picked up.
 */
#include "game/tavrin_library/magnet.h"

#include <algorithm>
#include <vector>

#include <glm/geometric.hpp>

#include "engine/core/scene.h"
#include "engine/core/time.h"

namespace TavrinLibrary::Tools::Physics {

engine::Transform* MagnetItem::transform() const {
    engine::GameObject* go = gameObject.get();
    return go ? &go->transform() : nullptr;
}

// Checks upwards from both sides, so the magnet, its children and its parents stay out of the
// list.
bool Magnet::IsOwnHierarchy(const engine::GameObject& go) const {
    const engine::Transform& own = transform();
    for (const engine::Transform* t = &go.transform(); t; t = t->parent())
        if (t == &own) return true;
    for (const engine::Transform* t = own.parent(); t; t = t->parent())
        if (t == &go.transform()) return true;
    return false;
}

std::vector<MagnetItem> Magnet::FindObjectsWithLayers() const {
    std::vector<MagnetItem> found;
    engine::Scene::Current().Walk(false, [&](engine::GameObject& go) {
        if (m_LayerMask.Contains(go.layer()) && !IsOwnHierarchy(go))
            found.push_back(MagnetItem{&go, 3.f});
        return false;
    });
    return found;
}

void Magnet::Start() {
    m_listItems = FindObjectsWithLayers();
}

void Magnet::Update() {
    if (!m_enableMagnet) return;
    const glm::vec3 magnet = transform().position();
    const float dt = engine::Time::deltaTime();
    for (MagnetItem& item : m_listItems) {
        engine::Transform* t = item.transform();
        if (!t) continue;
        const glm::vec3 position = t->position();
        const float d = glm::distance(position, magnet);
        if (d >= distanceToMagnet) continue;
        if (d < distanceToDestroy) {
            engine::Destroy(&t->gameObject());
            // Clearing the reference lets the sweep below drop the item in this same frame.
            item.gameObject.reset();
            continue;
        }
        // A share of the remaining gap: 0.02 s at speed 3 covers 6% of it. The limit of 1 stops an
        // item from passing the magnet.
        const float step = std::clamp(dt * item.speed, 0.f, 1.f);
        t->SetPosition(position + (magnet - position) * step);
        // Speed builds up while in range and is kept when the item falls out of it.
        item.speed += speedIncreaseMagnet;
    }
    // Captured items leave the list, and so do those destroyed elsewhere.
    std::erase_if(m_listItems, [](const MagnetItem& i) { return !i.gameObject; });
}

}  // namespace TavrinLibrary::Tools::Physics
