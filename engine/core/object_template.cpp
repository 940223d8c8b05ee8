/*
 * Stores named templates and builds object trees from them. Each Instantiate goes through Build,
 * which returns an inactive root, then sets the parent and placement, and activates last so that
 * waking components see the finished state. Copying a scene object reruns the template it came
 * from instead of cloning its parts.
 */
#include "engine/core/object_template.h"

#include "engine/core/engine.h"
#include "engine/core/game_object.h"
#include "engine/core/log.h"

namespace engine {

void TemplateRegistry::Register(ObjectTemplate t) {
    for (auto& existing : templates_) {
        if (existing.name == t.name) {
            // Assigning in place keeps the element's address, so pointers from Find stay valid and
            // now show the new content.
            existing = std::move(t);
            return;
        }
    }
    templates_.push_back(std::move(t));
}

const ObjectTemplate* TemplateRegistry::Find(std::string_view name) const {
    for (const auto& t : templates_)
        if (t.name == name) return &t;
    return nullptr;
}

TemplateRegistry& TemplateRegistry::Get() {
    return Engine::Current().Service<TemplateRegistry>();
}

namespace {

GameObject* Build(const ObjectTemplate& t) {
    GameObject* root = GameObject::Create(t.name);
    root->SetActive(false);  // nothing wakes until the whole tree is configured
    // The root is given the template's address, not a copy, so the template has to outlive the
    // objects built from it.
    root->SetSourceTemplate(&t);
    if (t.build) t.build(*root);
    return root;
}

}  // namespace

GameObject* Instantiate(const ObjectTemplate& t, Transform* parent) {
    GameObject* root = Build(t);
    if (parent) root->transform().SetParent(parent, false);
    root->SetActive(t.active);
    return root;
}

GameObject* Instantiate(const ObjectTemplate& t, const glm::vec3& position,
                        const glm::quat& rotation, Transform* parent) {
    GameObject* root = Build(t);
    if (parent) root->transform().SetParent(parent, false);
    // World placement comes after parenting: attaching later with the local placement kept would
    // move the object by the parent's transform.
    root->transform().SetPositionAndRotation(position, rotation);
    root->SetActive(t.active);
    return root;
}

GameObject* Instantiate(const GameObject& original, Transform* parent) {
    const ObjectTemplate* t = original.sourceTemplate();
    if (!t) {
        Log::Error("{} cannot be copied: it was not built from an object template",
                   original.ToString());
        return nullptr;
    }
    GameObject* root = Build(*t);
    // Only these root values come from the original; changes made to its children or components
    // since it was built are not carried over.
    root->SetName(original.name());
    root->SetTag(original.tag());
    root->SetLayer(original.layer());
    if (parent) root->transform().SetParent(parent, false);
    const Transform& from = original.transform();
    root->transform().SetLocalPositionAndRotation(from.localPosition(), from.localRotation());
    root->transform().SetLocalScale(from.localScale());
    root->SetActive(original.activeSelf());
    return root;
}

}  // namespace engine
