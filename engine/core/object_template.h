#pragma once
// Object templates: named factories that build an object tree. Instantiate
// builds the tree while its root is inactive, so every component is configured
// before its Awake, then activates it parent-first.
#include <deque>
#include <functional>
#include <glm/gtc/quaternion.hpp>
#include <glm/vec3.hpp>
#include <string>
#include <string_view>
#include <vector>

namespace engine {

class Engine;
class GameObject;
class Transform;

struct ObjectTemplate {
    std::string name;
    // Adds components and children to `root` (already named after the template).
    std::function<void(GameObject& root)> build;
    bool active = true;  // whether copies start active
};

// The templates known to one engine.
class TemplateRegistry {
public:
    explicit TemplateRegistry(Engine&) {}
    void Register(ObjectTemplate t);
    // The template stays at its address for the registry's life, also when replaced.
    const ObjectTemplate* Find(std::string_view name) const;
    static TemplateRegistry& Get();

private:
    // Few, found by name at set-up only; a deque keeps handed-out pointers valid.
    std::deque<ObjectTemplate> templates_;
};

// A new copy of the template under `parent` (scene root when null), with the
// identity local placement.
GameObject* Instantiate(const ObjectTemplate& t, Transform* parent = nullptr);
// A new copy placed at a world position and rotation.
GameObject* Instantiate(const ObjectTemplate& t, const glm::vec3& position,
                        const glm::quat& rotation, Transform* parent = nullptr);
// A copy of a scene object under `parent`, built whole from the template it was built from,
// with its name, tag, layer, local placement and active flag. Null, after an error naming the
// object, when it was not built from a template.
GameObject* Instantiate(const GameObject& original, Transform* parent = nullptr);

}  // namespace engine
