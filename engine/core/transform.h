#pragma once
// Placement of a scene object: local position / rotation / scale relative to
// the parent, world values derived on demand. Children are an intrusive list,
// so attaching and detaching are O(1) whatever the number of siblings, and
// child order is kept.
#include <glm/gtc/quaternion.hpp>
#include <glm/mat4x4.hpp>
#include <glm/vec3.hpp>
#include <span>
#include <string_view>

namespace engine {

class GameObject;
class Scene;
class Transform;
struct ChildList;

// Hears about every change of one transform's own local placement or parent.
// Changes of its ancestors are not reported: an observer that cares watches them too.
class TransformObserver {
public:
    virtual void OnTransformChanged(Transform& transform) = 0;

protected:
    ~TransformObserver() = default;
};

class Transform {
public:
    Transform() = default;
    Transform(const Transform&) = delete;
    Transform& operator=(const Transform&) = delete;

    // The owning object; a Transform only ever lives inside one.
    GameObject& gameObject() const;

    // ---- local placement
    const glm::vec3& localPosition() const { return localPosition_; }
    const glm::quat& localRotation() const { return localRotation_; }
    const glm::vec3& localScale() const { return localScale_; }
    void SetLocalPosition(const glm::vec3& p) {
        localPosition_ = p;
        Changed();
    }
    void SetLocalRotation(const glm::quat& q) {
        localRotation_ = q;
        Changed();
    }
    void SetLocalScale(const glm::vec3& s) {
        localScale_ = s;
        Changed();
    }
    void SetLocalPositionAndRotation(const glm::vec3& p, const glm::quat& q) {
        localPosition_ = p;
        localRotation_ = q;
        Changed();
    }
    glm::vec3 localEulerAngles() const;  // degrees
    void SetLocalEulerAngles(const glm::vec3& degrees);

    // ---- world placement
    glm::vec3 position() const;
    glm::quat rotation() const;
    glm::vec3 lossyScale() const;  // product of the scales up the chain, rotation ignored
    void SetPosition(const glm::vec3& world);
    void SetRotation(const glm::quat& world);
    void SetPositionAndRotation(const glm::vec3& world, const glm::quat& rotation);
    glm::vec3 eulerAngles() const;  // degrees
    void SetEulerAngles(const glm::vec3& degrees);

    glm::mat4 localMatrix() const;
    glm::mat4 localToWorldMatrix() const;
    glm::mat4 worldToLocalMatrix() const;
    glm::vec3 TransformPoint(const glm::vec3& local) const;
    glm::vec3 InverseTransformPoint(const glm::vec3& world) const;
    glm::vec3 TransformDirection(const glm::vec3& local) const;  // rotation only
    glm::vec3 InverseTransformDirection(const glm::vec3& world) const;
    glm::vec3 TransformVector(const glm::vec3& local) const;  // rotation and scale

    // +Z forward, +Y up, +X right.
    glm::vec3 forward() const;
    glm::vec3 up() const;
    glm::vec3 right() const;

    void Translate(const glm::vec3& worldOffset) { SetPosition(position() + worldOffset); }
    // Turns so that forward points at `target` with `worldUp` as up.
    void LookAt(const glm::vec3& target, const glm::vec3& worldUp = {0, 1, 0});

    // ---- hierarchy
    Transform* parent() const { return parent_; }
    Transform* root();
    // Re-parents (null = scene root). With worldPositionStays the world
    // placement is kept; otherwise the local values are kept.
    void SetParent(Transform* parent, bool worldPositionStays = true);
    // SetParent for each of `children` in turn, reading the new parent's placement once and
    // each run of siblings' old parent once: the callbacks these moves trigger must not move
    // `parent`, the old parents or their ancestors.
    static void SetParentAll(std::span<Transform* const> children, Transform* parent,
                             bool worldPositionStays = true);
    int childCount() const { return childCount_; }
    Transform* GetChild(int index) const;  // O(index)
    Transform* firstChild() const { return firstChild_; }
    Transform* nextSibling() const { return next_; }
    Transform* previousSibling() const { return prev_; }
    // Direct child by exact name, or null.
    Transform* Find(std::string_view name) const;
    int GetSiblingIndex() const;
    void SetAsFirstSibling();
    void SetAsLastSibling();
    // SetAsLastSibling for each of `transforms` in turn: they end up last, in that order.
    static void SetAsLastSiblings(std::span<Transform* const> transforms);
    bool IsChildOf(const Transform& ancestor) const;  // true for itself too

    // One observer per transform (the physics world keeps its colliders in step with it).
    void SetObserver(TransformObserver* observer) { observer_ = observer; }
    TransformObserver* observer() const { return observer_; }

private:
    friend class GameObject;
    friend class Scene;
    friend struct ChildList;
    static ChildList SiblingsOf(Transform* parent, Scene& scene);
    // True when `t` and all its ancestors only translate (null counts too); `offset` is the sum.
    static bool IsTranslationChain(const Transform* t, glm::vec3& offset);
    // SetParent with the scene and, when the new parent chain only translates, its offset;
    // `oldChainTranslates` when neither the current parent nor its ancestors turn or scale.
    void Reparent(Transform* parent, bool worldPositionStays, Scene& scene,
                  const glm::vec3* translationOffset, bool oldChainTranslates);
    void Changed() {
        if (observer_) observer_->OnTransformChanged(*this);
    }

    glm::vec3 localPosition_{0.f};
    glm::quat localRotation_{1.f, 0.f, 0.f, 0.f};
    glm::vec3 localScale_{1.f};
    Transform* parent_ = nullptr;
    Transform* firstChild_ = nullptr;
    Transform* lastChild_ = nullptr;
    Transform* prev_ = nullptr;
    Transform* next_ = nullptr;
    int childCount_ = 0;
    TransformObserver* observer_ = nullptr;
};

// The sibling list a transform sits in: its parent's children, or the scene's roots.
struct ChildList {
    Transform** first;
    Transform** last;
    int* count;
    void Append(Transform* t);
    void Prepend(Transform* t);
    void Remove(Transform* t);
};

}  // namespace engine
