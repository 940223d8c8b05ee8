#include "engine/physics/internal/compound_shape.h"

#include <BulletCollision/BroadphaseCollision/btDbvt.h>

namespace engine::physics_internal {

int CompoundShape::Add(CompoundChild& owner, const btTransform& local, btCollisionShape* shape) {
    addChildShape(local, shape);
    owner.childIndex = static_cast<int>(owners_.size());
    owners_.push_back(&owner);
    return owner.childIndex;
}

void CompoundShape::Remove(CompoundChild& owner) {
    const int index = owner.childIndex;
    if (index < 0 || index >= childCount() || owners_[index] != &owner) return;
    removeChildShapeByIndex(index);
    // Mirror Bullet's swap of the last child into the hole.
    CompoundChild* moved = owners_.back();
    owners_[index] = moved;
    moved->childIndex = index;
    owners_.pop_back();
    owner.childIndex = -1;
}

void CompoundShape::Move(const CompoundChild& owner, const btTransform& local) {
    if (owner.childIndex < 0 || owner.childIndex >= childCount()) return;
    updateChildTransform(owner.childIndex, local, /*shouldRecalculateLocalAabb=*/false);
}

void CompoundShape::RefitBounds() {
    const btDbvtNode* root = m_dynamicAabbTree->m_root;
    if (!root) {
        m_localAabbMin.setValue(0, 0, 0);
        m_localAabbMax.setValue(0, 0, 0);
        return;
    }
    m_localAabbMin = root->volume.Mins();
    m_localAabbMax = root->volume.Maxs();
}

}  // namespace engine::physics_internal
