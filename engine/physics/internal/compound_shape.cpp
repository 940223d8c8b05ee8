#include "engine/physics/internal/compound_shape.h"

#include <BulletCollision/BroadphaseCollision/btDbvt.h>

#include "engine/physics/internal/bullet_allocator.h"

#if defined(__SSE__)
#include <xmmintrin.h>
#endif

namespace engine::physics_internal {
namespace {

// How many removals ahead the unlinking pass fetches a leaf; its parent and grandparent
// are fetched a third and two thirds of the way closer, once the leaf is in.
constexpr size_t kAhead = 12;

void Prefetch(const btDbvtNode* node) {
    __builtin_prefetch(node, 1);
}

// Sets `node`'s volume to exactly enclose its children's, as Bullet's merge does; false
// when that changed nothing.
bool Tighten(btDbvtNode* node) {
    const btDbvtVolume& a = node->childs[0]->volume;
    const btDbvtVolume& b = node->childs[1]->volume;
    btDbvtVolume& r = node->volume;
#if defined(__SSE__)
    // The fourth lanes are unused; the change test leaves them out.
    const __m128 lo = _mm_min_ps(_mm_load_ps(a.Mins().m_floats), _mm_load_ps(b.Mins().m_floats));
    const __m128 hi = _mm_max_ps(_mm_load_ps(a.Maxs().m_floats), _mm_load_ps(b.Maxs().m_floats));
    const __m128 differ = _mm_or_ps(_mm_cmpneq_ps(lo, _mm_load_ps(r.Mins().m_floats)),
                                    _mm_cmpneq_ps(hi, _mm_load_ps(r.Maxs().m_floats)));
    _mm_store_ps(r.tMins().m_floats, lo);
    _mm_store_ps(r.tMaxs().m_floats, hi);
    return (_mm_movemask_ps(differ) & 7) != 0;
#else
    bool changed = false;
    for (int i = 0; i < 3; ++i) {
        const btScalar lo = a.Mins()[i] < b.Mins()[i] ? a.Mins()[i] : b.Mins()[i];
        const btScalar hi = a.Maxs()[i] > b.Maxs()[i] ? a.Maxs()[i] : b.Maxs()[i];
        changed |= (lo != r.Mins()[i]) | (hi != r.Maxs()[i]);
        r.tMins()[i] = lo;
        r.tMaxs()[i] = hi;
    }
    return changed;
#endif
}

// Tightens `node` and its ancestors until one comes out unchanged, as Bullet's own
// removal does.
void TightenUpFrom(btDbvtNode* node) {
    while (node && Tighten(node)) node = node->parent;
}

}  // namespace

int CompoundShape::Add(CompoundChild& owner, const btTransform& local, btCollisionShape* shape) {
    // Bullet places a new leaf by the volumes it passes on the way down.
    Refit();
    addChildShape(local, shape);
    owner.childIndex = static_cast<int>(owners_.size());
    owners_.push_back(&owner);
    return owner.childIndex;
}

void CompoundShape::Remove(CompoundChild& owner) {
    const int index = owner.childIndex;
    if (index < 0 || index >= childCount() || owners_[index] != &owner) return;
    ++m_updateRevision;
    removed_.push_back(m_children[index].m_node);
    // Bullet's own swap of the last child into the hole, whose order contacts and casts
    // depend on.
    const int last = childCount() - 1;
    if (index != last) {
        m_children[index] = m_children[last];
        m_children[index].m_node->dataAsInt = index;
    }
    m_children.pop_back();
    CompoundChild* moved = owners_[last];
    owners_[index] = moved;
    moved->childIndex = index;
    owners_.pop_back();
    owner.childIndex = -1;
}

void CompoundShape::Move(const CompoundChild& owner, const btTransform& local) {
    if (owner.childIndex < 0 || owner.childIndex >= childCount()) return;
    Refit();
    updateChildTransform(owner.childIndex, local, /*shouldRecalculateLocalAabb=*/false);
}

void CompoundShape::RefitBounds() {
    Refit();
    const btDbvtNode* root = m_dynamicAabbTree->m_root;
    if (!root) {
        m_localAabbMin.setValue(0, 0, 0);
        m_localAabbMax.setValue(0, 0, 0);
        return;
    }
    m_localAabbMin = root->volume.Mins();
    m_localAabbMax = root->volume.Maxs();
}

void CompoundShape::Refit() {
    if (removed_.empty()) return;
    const size_t count = removed_.size();
    // The leaves lie all over memory, and each unlinking waits on a leaf, its parent and
    // its grandparent in turn; fetching ahead lets those waits overlap.
    for (size_t i = 0; i < count; ++i) {
        if (i + kAhead < count) Prefetch(removed_[i + kAhead]);
        if (i + kAhead * 2 / 3 < count) Prefetch(removed_[i + kAhead * 2 / 3]->parent);
        if (i + kAhead / 3 < count)
            if (const btDbvtNode* parent = removed_[i + kAhead / 3]->parent)
                Prefetch(parent->parent);
        TightenUpFrom(Unlink(removed_[i]));
    }
    removed_.clear();
}

btDbvtNode* CompoundShape::Unlink(btDbvtNode* leaf) {
    // Bullet's removal, the leaf's sibling taking their parent's place, short of
    // tightening the volumes above; returns the node that lost a child. The nodes go
    // straight to the pools, which free right whichever way Bullet took them.
    btDbvt& tree = *m_dynamicAabbTree;
    --tree.m_leaves;
    btDbvtNode* parent = leaf->parent;
    btDbvtNode* grandparent = nullptr;
    if (!parent) {
        tree.m_root = nullptr;
    } else {
        btDbvtNode* sibling = parent->childs[parent->childs[0] == leaf ? 1 : 0];
        grandparent = parent->parent;
        sibling->parent = grandparent;
        if (grandparent)
            grandparent->childs[grandparent->childs[1] == parent ? 1 : 0] = sibling;
        else
            tree.m_root = sibling;
        BulletFree(parent);
    }
    BulletFree(leaf);
    return grandparent;
}

}  // namespace engine::physics_internal
