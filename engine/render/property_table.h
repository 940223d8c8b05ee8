#pragma once
// Named colours, floats and textures: the storage behind materials and property blocks.
// A name holds one value; setting a value of another kind under the same name replaces it.
#include <memory>
#include <variant>
#include <vector>

#include "engine/render/color.h"
#include "engine/render/property_id.h"

namespace engine {

class Texture;

class PropertyTable {
public:
    void SetColor(PropertyId id, const Color& value) { Set(id, value); }
    void SetFloat(PropertyId id, float value) { Set(id, value); }
    void SetTexture(PropertyId id, std::shared_ptr<Texture> value) { Set(id, std::move(value)); }

    // Null when the name is absent or holds another kind.
    const Color* FindColor(PropertyId id) const { return Find<Color>(id); }
    const float* FindFloat(PropertyId id) const { return Find<float>(id); }
    const std::shared_ptr<Texture>* FindTexture(PropertyId id) const {
        return Find<std::shared_ptr<Texture>>(id);
    }

    bool Has(PropertyId id) const { return Index(id) >= 0; }
    bool empty() const { return entries_.empty(); }
    size_t size() const { return entries_.size(); }
    // Keeps the capacity, so refilling a reused table does not allocate.
    void Clear() { entries_.clear(); }

private:
    using Value = std::variant<Color, float, std::shared_ptr<Texture>>;
    struct Entry {
        PropertyId id;
        Value value;
    };

    int Index(PropertyId id) const {
        for (size_t i = 0; i < entries_.size(); ++i)
            if (entries_[i].id == id) return static_cast<int>(i);
        return -1;
    }
    void Set(PropertyId id, Value value) {
        const int i = Index(id);
        if (i >= 0) {
            entries_[static_cast<size_t>(i)].value = std::move(value);
        } else {
            entries_.push_back({id, std::move(value)});
        }
    }
    template <class T>
    const T* Find(PropertyId id) const {
        const int i = Index(id);
        return i >= 0 ? std::get_if<T>(&entries_[static_cast<size_t>(i)].value) : nullptr;
    }

    // A handful of entries: a linear scan beats hashing.
    std::vector<Entry> entries_;
};

}  // namespace engine
