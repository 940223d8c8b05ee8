#pragma once
// Pulls objects of chosen layers toward this object, faster the longer they are pulled, and
// destroys those that come close enough.
#include <vector>

#include "engine/core/component.h"
#include "engine/core/layers.h"
#include "engine/core/object.h"

namespace TavrinLibrary::Tools::Physics {

struct MagnetItem {
    engine::Ref<engine::GameObject> gameObject;
    float speed = 3.f;

    // Null once the object is gone.
    engine::Transform* transform() const;
};

class Magnet : public engine::Component {
public:
    engine::LayerMask m_LayerMask = engine::LayerMask::All();
    bool m_enableMagnet = false;
    float distanceToMagnet = 5.f;
    float distanceToDestroy = 0.1f;
    float speedMagnet = 3.f;  // authored but unused: every item starts at speed 3
    float speedIncreaseMagnet = 0.1f;

    engine::LayerMask layerMask() const { return m_LayerMask; }
    void SetLayerMask(engine::LayerMask mask) { m_LayerMask = mask; }
    bool enableMagnet() const { return m_enableMagnet; }
    void SetEnableMagnet(bool on) { m_enableMagnet = on; }

    // Every active scene object on a layer of the mask, except the magnet's own object, its
    // parents and its children (pulling those would drag or eat the magnet itself).
    std::vector<MagnetItem> FindObjectsWithLayers() const;
    const std::vector<MagnetItem>& items() const { return m_listItems; }

    void Start() override;
    void Update() override;

private:
    bool IsOwnHierarchy(const engine::GameObject& go) const;

    std::vector<MagnetItem> m_listItems;
};

}  // namespace TavrinLibrary::Tools::Physics
