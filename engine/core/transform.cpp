/*
 * Stores each transform's position, rotation and scale relative to its parent and derives world
 * values by walking up parent_. Siblings form a doubly linked list whose ends and count live in
 * the parent, or in the scene for roots; ChildList edits either through pointers. World setters
 * convert back into local values. SetParent and SetParentAll share Reparent, which can save the
 * world pose, relinks, restores the pose and then updates activity and notifies the object.
 */
#include "engine/core/transform.h"

#include <glm/gtc/matrix_transform.hpp>
#include <glm/gtx/quaternion.hpp>

#include "engine/core/game_object.h"
#include "engine/core/scene.h"
#include "engine/math/quaternion.h"

namespace engine {

// The transform must be out of any list first, since its old links are overwritten.
void ChildList::Append(Transform* t) {
    t->prev_ = *last;
    t->next_ = nullptr;
    if (*last)
        (*last)->next_ = t;
    else
        *first = t;
    *last = t;
    ++*count;
}

void ChildList::Prepend(Transform* t) {
    t->prev_ = nullptr;
    t->next_ = *first;
    if (*first)
        (*first)->prev_ = t;
    else
        *last = t;
    *first = t;
    ++*count;
}

void ChildList::Remove(Transform* t) {
    if (t->prev_)
        t->prev_->next_ = t->next_;
    else
        *first = t->next_;
    if (t->next_)
        t->next_->prev_ = t->prev_;
    else
        *last = t->prev_;
    t->prev_ = t->next_ = nullptr;
    --*count;
}

glm::vec3 Transform::localEulerAngles() const {
    return Quaternion::EulerAngles(localRotation_);
}

void Transform::SetLocalEulerAngles(const glm::vec3& d) {
    localRotation_ = Quaternion::Euler(d);
    Changed();
}

glm::mat4 Transform::localMatrix() const {
    glm::mat4 m = glm::translate(glm::mat4(1.f), localPosition_);
    m *= glm::mat4_cast(localRotation_);
    return glm::scale(m, localScale_);
}

glm::mat4 Transform::localToWorldMatrix() const {
    glm::mat4 m = localMatrix();
    // Each ancestor multiplies from the left, so the outermost acts last.
    for (const Transform* p = parent_; p; p = p->parent_) m = p->localMatrix() * m;
    return m;
}

glm::mat4 Transform::worldToLocalMatrix() const {
    return glm::inverse(localToWorldMatrix());
}

glm::vec3 Transform::position() const {
    if (!parent_) return localPosition_;
    return parent_->TransformPoint(localPosition_);
}

glm::quat Transform::rotation() const {
    glm::quat q = localRotation_;
    for (const Transform* p = parent_; p; p = p->parent_) q = p->localRotation_ * q;
    return q;
}

// Multiplies per axis and ignores rotation, so a turned child under an unevenly scaled parent gets
// only an approximation.
glm::vec3 Transform::lossyScale() const {
    glm::vec3 s = localScale_;
    for (const Transform* p = parent_; p; p = p->parent_) s *= p->localScale_;
    return s;
}

void Transform::SetPosition(const glm::vec3& world) {
    localPosition_ = parent_ ? parent_->InverseTransformPoint(world) : world;
    Changed();
}

void Transform::SetRotation(const glm::quat& world) {
    // Undoes the parent's world rotation from the left. Normalizing keeps rounding errors from
    // building up in the stored quaternion.
    localRotation_ = parent_ ? glm::normalize(glm::inverse(parent_->rotation()) * world) : world;
    Changed();
}

void Transform::SetPositionAndRotation(const glm::vec3& p, const glm::quat& q) {
    SetPosition(p);
    SetRotation(q);
}

glm::vec3 Transform::eulerAngles() const {
    return Quaternion::EulerAngles(rotation());
}

void Transform::SetEulerAngles(const glm::vec3& d) {
    SetRotation(Quaternion::Euler(d));
}

glm::vec3 Transform::TransformPoint(const glm::vec3& p) const {
    // With scale 2, a quarter turn about z and position (5, 0, 0), the point (1, 0, 0) becomes (2,
    // 0, 0), then (0, 2, 0), then (5, 2, 0).
    glm::vec3 r = localPosition_ + localRotation_ * (localScale_ * p);
    return parent_ ? parent_->TransformPoint(r) : r;
}

glm::vec3 Transform::InverseTransformPoint(const glm::vec3& world) const {
    // Ancestors are undone from the outermost inwards, each step reversing TransformPoint:
    // subtract, turn back, divide. Scales must be non-zero for a finite result.
    glm::vec3 inParent = parent_ ? parent_->InverseTransformPoint(world) : world;
    return (glm::inverse(localRotation_) * (inParent - localPosition_)) / localScale_;
}

glm::vec3 Transform::TransformDirection(const glm::vec3& d) const {
    return rotation() * d;
}

glm::vec3 Transform::InverseTransformDirection(const glm::vec3& d) const {
    return glm::inverse(rotation()) * d;
}

glm::vec3 Transform::TransformVector(const glm::vec3& v) const {
    glm::vec3 r = localRotation_ * (localScale_ * v);
    return parent_ ? parent_->TransformVector(r) : r;
}

glm::vec3 Transform::forward() const {
    return rotation() * glm::vec3(0, 0, 1);
}
glm::vec3 Transform::up() const {
    return rotation() * glm::vec3(0, 1, 0);
}
glm::vec3 Transform::right() const {
    return rotation() * glm::vec3(1, 0, 0);
}

void Transform::LookAt(const glm::vec3& target, const glm::vec3& worldUp) {
    glm::vec3 dir = target - position();
    // A target within about 1e-6 units gives no usable direction, so the rotation is kept.
    if (glm::dot(dir, dir) < 1e-12f) return;
    SetRotation(Quaternion::LookRotation(dir, worldUp));
}

Transform* Transform::root() {
    Transform* t = this;
    while (t->parent_) t = t->parent_;
    return t;
}

// An index past the end gives null, a negative one the first child.
Transform* Transform::GetChild(int index) const {
    Transform* c = firstChild_;
    for (int i = 0; c && i < index; ++i) c = c->next_;
    return c;
}

Transform* Transform::Find(std::string_view name) const {
    for (Transform* c = firstChild_; c; c = c->next_)
        if (c->gameObject().name() == name) return c;
    return nullptr;
}

int Transform::GetSiblingIndex() const {
    int i = 0;
    for (const Transform* t = prev_; t; t = t->prev_) ++i;
    return i;
}

// The list points into the parent or scene, so edits through it change their ends and count
// directly.
ChildList Transform::SiblingsOf(Transform* parent, Scene& scene) {
    if (parent) return ChildList{&parent->firstChild_, &parent->lastChild_, &parent->childCount_};
    return scene.Roots();
}

void Transform::SetAsFirstSibling() {
    ChildList list = SiblingsOf(parent_, Scene::Current());
    list.Remove(this);
    list.Prepend(this);
}

void Transform::SetAsLastSibling() {
    ChildList list = SiblingsOf(parent_, Scene::Current());
    list.Remove(this);
    list.Append(this);
}

// Afterwards the given transforms stand last in their sibling lists, in span order; a repeated one
// takes the place of its last mention.
void Transform::SetAsLastSiblings(std::span<Transform* const> transforms) {
    Scene& scene = Scene::Current();
    // The moves jump about in memory: each transform is fetched ahead, then its neighbours.
    constexpr size_t kSelf = 16, kNeighbours = 8;
    const size_t n = transforms.size();
    for (size_t i = 0; i < n; ++i) {
        if (i + kSelf < n) __builtin_prefetch(&transforms[i + kSelf]->prev_, 1);
        if (i + kNeighbours < n) {
            const Transform* t = transforms[i + kNeighbours];
            // Prefetches are only hints: these neighbours may change before t's turn, and Remove
            // then reads the current links.
            if (t->prev_) __builtin_prefetch(&t->prev_->next_, 1);
            if (t->next_) __builtin_prefetch(&t->next_->prev_, 1);
        }
        Transform* t = transforms[i];
        ChildList list = SiblingsOf(t->parent_, scene);
        list.Remove(t);
        list.Append(t);
    }
}

bool Transform::IsChildOf(const Transform& ancestor) const {
    for (const Transform* t = this; t; t = t->parent_)
        if (t == &ancestor) return true;
    return false;
}

// Succeeds when no transform from t upwards turns or scales, judged by exact comparison, and sums
// their positions: (1, 0, 0) under (0, 2, 0) gives (1, 2, 0). Null succeeds with zero. After a
// failure offset is only a partial sum.
bool Transform::IsTranslationChain(const Transform* t, glm::vec3& offset) {
    offset = glm::vec3(0.f);
    for (; t; t = t->parent_) {
        if (t->localRotation_ != glm::quat(1, 0, 0, 0) || t->localScale_ != glm::vec3(1.f))
            return false;
        offset += t->localPosition_;
    }
    return true;
}

void Transform::SetParent(Transform* parent, bool worldPositionStays) {
    if (parent == parent_) return;
    glm::vec3 offset;
    const bool translationOnly = worldPositionStays && IsTranslationChain(parent, offset);
    Reparent(parent, worldPositionStays, Scene::Current(), translationOnly ? &offset : nullptr,
             false);
}

void Transform::SetParentAll(std::span<Transform* const> children, Transform* parent,
                             bool worldPositionStays) {
    if (children.empty()) return;
    glm::vec3 offset;
    // One answer serves the whole batch: moving a child cannot alter this chain, because Reparent
    // refuses a child that is an ancestor of the new parent.
    const bool translationOnly = worldPositionStays && IsTranslationChain(parent, offset);
    Scene& scene = Scene::Current();
    // Children mostly leave one parent together; its chain is looked at once per run.
    const Transform* runParent = nullptr;
    bool runTranslates = false;
    for (Transform* child : children) {
        // The test for the front child covers roots, whose null parent equals the initial
        // runParent and would otherwise go unexamined.
        if (worldPositionStays && (child->parent_ != runParent || child == children.front())) {
            runParent = child->parent_;
            glm::vec3 unused;
            runTranslates = IsTranslationChain(runParent, unused);
        }
        child->Reparent(parent, worldPositionStays, scene, translationOnly ? &offset : nullptr,
                        runTranslates);
    }
}

// The new place is last among the siblings. Without worldPositionStays the local values are kept.
// oldChainTranslates may be true only if no current ancestor turns or scales, and
// translationOffset must be the summed positions of the new parent's chain.
void Transform::Reparent(Transform* parent, bool worldPositionStays, Scene& scene,
                         const glm::vec3* translationOffset, bool oldChainTranslates) {
    if (parent == parent_) return;
    // A transform without children can only be an ancestor of itself.
    if (parent && (parent == this || (childCount_ > 0 && parent->IsChildOf(*this))))
        return;  // would make a cycle
    // The world pose has to be read before parent_ changes, as it is computed through it.
    glm::vec3 worldPos{}, worldScale{};
    glm::quat worldRot{};
    if (worldPositionStays && oldChainTranslates) {
        // What position(), rotation() and lossyScale() give when no ancestor turns or scales.
        worldPos = localPosition_;
        for (const Transform* p = parent_; p; p = p->parent_)
            worldPos = p->localPosition_ + worldPos;
        worldRot = localRotation_;
        worldScale = localScale_;
    } else if (worldPositionStays) {
        worldPos = position();
        worldRot = rotation();
        worldScale = lossyScale();
    }
    SiblingsOf(parent_, scene).Remove(this);
    parent_ = parent;
    SiblingsOf(parent_, scene).Append(this);
    if (worldPositionStays) {
        if (translationOffset) {
            // Parents that only move (pool holders, split-off parts): no rotation or scale to undo.
            localPosition_ = worldPos - *translationOffset;
            localRotation_ = worldRot;
            localScale_ = worldScale;
        } else {
            SetPosition(worldPos);
            SetRotation(worldRot);
            // A world scale of 6 under a parent scale of 2 becomes 3. A zero parent scale cannot
            // be divided out, so that axis takes the world value.
            glm::vec3 ps = parent_ ? parent_->lossyScale() : glm::vec3(1.f);
            for (int i = 0; i < 3; ++i)
                localScale_[i] = ps[i] != 0.f ? worldScale[i] / ps[i] : worldScale[i];
        }
    }
    Changed();
    // Activity is settled under the new parent before the object is notified; a root has nothing
    // above to switch it off.
    gameObject().UpdateActiveInHierarchy(parent_ ? parent_->gameObject().activeInHierarchy()
                                                 : true);
    gameObject().NotifyParentChanged();
}

}  // namespace engine
