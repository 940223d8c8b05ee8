#pragma once
// Definitions name their world objects by template name; this finds the registered template.
#include <string_view>

namespace engine {
struct ObjectTemplate;
}

// Null for an empty name, an unknown one, or when no engine is running.
const engine::ObjectTemplate* FindRegisteredTemplate(std::string_view name);
