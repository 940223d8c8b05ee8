/*
 * Looks up a template by name, asking the registry only when an engine is running.
 */
#include "game/progression/template_lookup.h"

#include "engine/core/engine.h"
#include "engine/core/object_template.h"

const engine::ObjectTemplate* FindRegisteredTemplate(std::string_view name) {
    if (name.empty() || !engine::Engine::HasCurrent()) return nullptr;
    return engine::TemplateRegistry::Get().Find(name);
}
