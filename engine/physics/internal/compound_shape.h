#pragma once
// A body's compound of child shapes, kept in step one child at a time.
// Children are removed by index (removing by shape pointer would take every child
// sharing a shape); the hole is filled with the last child, as Bullet does, so each
// child's owner keeps its current index and is told when it moves.
// A removed child's leaf stays in the child tree until the next refit, which every
// change to the tree and every reading of the bounds starts with: a hit taking a
// thousand children then unlinks their leaves in one pass that fetches them ahead,
// instead of waiting on each in turn. The tree comes out as removing the children one
// by one would leave it.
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
    CompoundShape(const CompoundShape&) = delete;
    CompoundShape& operator=(const CompoundShape&) = delete;

    int Add(CompoundChild& owner, const btTransform& local, btCollisionShape* shape);
    void Remove(CompoundChild& owner);
    void Move(const CompoundChild& owner, const btTransform& local);
    CompoundChild* OwnerAt(int index) const {
        return index >= 0 && index < static_cast<int>(owners_.size()) ? owners_[index] : nullptr;
    }
    int childCount() const { return static_cast<int>(owners_.size()); }

    // Brings the child tree up to date and sets the local bounds to exactly enclose the
    // children, at a cost in proportion to the removals since the last call.
    void RefitBounds();
    // Whether the child tree still holds removed children; read it only when not.
    bool stale() const { return !removed_.empty(); }

private:
    void Refit();
    btDbvtNode* Unlink(btDbvtNode* leaf);

    std::vector<CompoundChild*> owners_;  // by child index
    std::vector<btDbvtNode*> removed_;    // leaves of removed children, in removal order
};

}  // namespace engine::physics_internal
