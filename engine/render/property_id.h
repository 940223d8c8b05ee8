#pragma once
// Material property names turned into small integers, so lookups on the draw path compare ints
// instead of strings. Ids are process-wide and never reused; the engine's one thread makes them.
#include <string>
#include <string_view>

namespace engine {

using PropertyId = int;

namespace MaterialProperty {

// Reserved ids of the properties every lit, unlit and UI material has.
inline constexpr PropertyId BaseColor = 0;  // "_BaseColor"
inline constexpr PropertyId BaseMap = 1;    // "_BaseMap"

// Stands for a name that was never turned into an id; no table holds it.
inline constexpr PropertyId None = -1;

// The id of `name`, made on first use. The same name always gives the same id.
PropertyId ToId(std::string_view name);
// The id of `name` if one was made, else None; lookups use it so queries add no names.
PropertyId Find(std::string_view name);
// The name an id was made from; empty for an id never handed out.
const std::string& Name(PropertyId id);

}  // namespace MaterialProperty

}  // namespace engine
