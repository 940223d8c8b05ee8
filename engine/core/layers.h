#pragma once
// Tags (interned names) and the 32 object layers with their masks.
#include <cstdint>
#include <string>
#include <string_view>

namespace engine {

namespace Tags {
inline constexpr uint16_t kUntagged = 0;  // "Untagged"
uint16_t Intern(std::string_view name);
// The id of a tag that was interned before, or -1.
int Lookup(std::string_view name);
const std::string& Name(uint16_t id);
}  // namespace Tags

struct LayerMask {
    uint32_t value = 0;

    static constexpr LayerMask All() { return LayerMask{0xFFFFFFFFu}; }
    static constexpr LayerMask Of(int layer) { return LayerMask{1u << layer}; }
    constexpr bool Contains(int layer) const { return (value >> layer) & 1u; }
    constexpr LayerMask operator|(LayerMask o) const { return LayerMask{value | o.value}; }
    constexpr bool operator==(const LayerMask&) const = default;

    // Mask of the named layers; unknown names are ignored.
    template <class... Names>
    static LayerMask GetMask(Names... names) {
        LayerMask m;
        (m.Add(names), ...);
        return m;
    }

private:
    void Add(std::string_view name);
};

namespace Layers {
inline constexpr int kCount = 32;
inline constexpr int kDefault = 0;
inline constexpr int kIgnoreRaycast = 2;
inline constexpr int kUI = 5;
// Gives layer `index` a name (layers 0, 2 and 5 are named from the start).
void Define(int index, std::string_view name);
int NameToLayer(std::string_view name);  // -1 when unknown
const std::string& LayerToName(int index);
}  // namespace Layers

}  // namespace engine
