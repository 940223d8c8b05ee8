/*
 * Keeps two process-wide name tables, a growing tag list and a fixed array of 32 layer names, each
 * created on first use. Tag ids and layer numbers are indexes into them, found by linear search.
 * Masks are built through the layer lookup, so a layer must have its name before a mask asks for
 * it.
 */
#include "engine/core/layers.h"

#include <array>
#include <vector>

namespace engine {
namespace {

std::vector<std::string>& tagNames() {
    static std::vector<std::string> names{"Untagged"};
    return names;
}

std::array<std::string, Layers::kCount>& layerNames() {
    static std::array<std::string, Layers::kCount> names = [] {
        std::array<std::string, Layers::kCount> n;
        n[Layers::kDefault] = "Default";
        n[1] = "TransparentFX";
        n[Layers::kIgnoreRaycast] = "Ignore Raycast";
        n[4] = "Water";
        n[Layers::kUI] = "UI";
        return n;
    }();
    return names;
}

}  // namespace

uint16_t Tags::Intern(std::string_view name) {
    // Looking first keeps one id per name: a repeated name gets its old id back.
    int id = Lookup(name);
    if (id >= 0) return static_cast<uint16_t>(id);
    tagNames().emplace_back(name);
    return static_cast<uint16_t>(tagNames().size() - 1);
}

int Tags::Lookup(std::string_view name) {
    const auto& names = tagNames();
    for (size_t i = 0; i < names.size(); ++i)
        if (names[i] == name) return static_cast<int>(i);
    return -1;
}

const std::string& Tags::Name(uint16_t id) {
    const auto& names = tagNames();
    return id < names.size() ? names[id] : names[0];
}

void LayerMask::Add(std::string_view name) {
    int layer = Layers::NameToLayer(name);
    // NameToLayer returns at most 31, so the shift fits: "Water" (4) and "UI" (5) together give
    // 0x10 | 0x20 = 0x30.
    if (layer >= 0) value |= 1u << layer;
}

void Layers::Define(int index, std::string_view name) {
    if (index >= 0 && index < kCount) layerNames()[index] = std::string(name);
}

int Layers::NameToLayer(std::string_view name) {
    // Unnamed layers hold empty strings, so an empty name would otherwise match the first of them,
    // layer 3 at the start.
    if (name.empty()) return -1;
    const auto& names = layerNames();
    for (int i = 0; i < kCount; ++i)
        if (names[i] == name) return i;
    return -1;
}

const std::string& Layers::LayerToName(int index) {
    static const std::string none;
    return index >= 0 && index < kCount ? layerNames()[index] : none;
}

}  // namespace engine
