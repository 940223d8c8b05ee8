/*
 * Hands out ids as positions in a growing list of names, with a hash map for the way from name to
 * id. Both sit in one table built on first use.
 */
#include "engine/render/property_id.h"

#include <unordered_map>
#include <vector>

namespace engine::MaterialProperty {
namespace {

struct NameTable {
    NameTable() {
        // These two come first and in this order, because their indexes must equal the constants
        // BaseColor (0) and BaseMap (1).
        Add("_BaseColor");
        Add("_BaseMap");
    }
    // The name must not be present yet: emplace would keep the old id while names still grew.
    PropertyId Add(std::string_view name) {
        const auto id = static_cast<PropertyId>(names.size());
        names.emplace_back(name);
        ids.emplace(names.back(), id);
        return id;
    }
    std::vector<std::string> names;
    std::unordered_map<std::string, PropertyId> ids;
};

NameTable& Table() {
    static NameTable table;
    return table;
}

}  // namespace

PropertyId Find(std::string_view name) {
    const NameTable& table = Table();
    // Heterogeneous lookup needs a transparent hash; names are short, so a temporary is cheap.
    auto found = table.ids.find(std::string(name));
    return found != table.ids.end() ? found->second : None;
}

PropertyId ToId(std::string_view name) {
    const PropertyId id = Find(name);
    return id != None ? id : Table().Add(name);
}

const std::string& Name(PropertyId id) {
    static const std::string none;
    const NameTable& table = Table();
    if (id < 0 || static_cast<size_t>(id) >= table.names.size()) return none;
    return table.names[static_cast<size_t>(id)];
}

}  // namespace engine::MaterialProperty
