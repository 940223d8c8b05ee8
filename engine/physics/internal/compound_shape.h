#pragma once
// A body's compound of child shapes, kept in step one child at a time.
// Children are removed by index (removing by shape pointer would take every child
// sharing a shape); Bullet fills the hole with the last child, so each child's owner
// keeps its current index and is told when it moves. Bullet never shrinks the local
// bounds on removal; they are refitted from the child tree's root, which Bullet keeps
// tight, so no operation here walks the children.
#include <btBulletDynamicsCommon.h>

#include <vector>

namespace engine::physics_internal {

// Whoever a child belongs to; `childIndex` is -1 while it is not a child.
struct CompoundChild {
    int childIndex = -1;
};

class CompoundShape final : public btCompoundShape {
public:
    CompoundShape() : btCompoundShape(/*enableDynamicAabbTree=*/true) {}

    int Add(CompoundChild& owner, const btTransform& local, btCollisionShape* shape);
    void Remove(CompoundChild& owner);
    void Move(const CompoundChild& owner, const btTransform& local);
    CompoundChild* OwnerAt(int index) const {
        return index >= 0 && index < static_cast<int>(owners_.size()) ? owners_[index] : nullptr;
    }
    int childCount() const { return static_cast<int>(owners_.size()); }

    // Sets the local bounds to exactly enclose the children, in O(1).
    void RefitBounds();

private:
    std::vector<CompoundChild*> owners_;  // by child index
};

}  // namespace engine::physics_internal
