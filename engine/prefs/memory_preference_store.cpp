/*
 * Keeps preferences in a hash map from key to a variant that holds one of the value kinds. The
 * getters go through Find and then ask the variant for the exact kind, so a missing key and a key
 * of another kind both end in the default. The setters look the key up first and build a
 * std::string for it only when it is new.
 */
#include "engine/prefs/memory_preference_store.h"

namespace engine {

// The pointer refers into the map: it survives the adding of other keys but not the deletion of
// this one.
const PrefValue* MemoryPreferenceStore::Find(std::string_view key) const {
    auto it = values_.find(key);
    return it == values_.end() ? nullptr : &it->second;
}

std::int32_t MemoryPreferenceStore::GetInt(std::string_view key, std::int32_t defaultValue) const {
    const PrefValue* value = Find(key);
    // get_if does not convert, so a key holding the float 3.0 gives the default here, not 3.
    const auto* stored = value ? std::get_if<std::int32_t>(value) : nullptr;
    return stored ? *stored : defaultValue;
}

float MemoryPreferenceStore::GetFloat(std::string_view key, float defaultValue) const {
    const PrefValue* value = Find(key);
    const auto* stored = value ? std::get_if<float>(value) : nullptr;
    return stored ? *stored : defaultValue;
}

std::string MemoryPreferenceStore::GetString(std::string_view key,
                                             std::string_view defaultValue) const {
    const PrefValue* value = Find(key);
    const auto* stored = value ? std::get_if<std::string>(value) : nullptr;
    return stored ? *stored : std::string(defaultValue);
}

void MemoryPreferenceStore::SetInt(std::string_view key, std::int32_t value) {
    auto it = values_.find(key);
    if (it == values_.end()) {
        values_.emplace(std::string(key), value);
    } else {
        // Assigning to the variant also replaces a value of another kind, so the latest write
        // decides the key's kind.
        it->second = value;
    }
}

void MemoryPreferenceStore::SetFloat(std::string_view key, float value) {
    auto it = values_.find(key);
    if (it == values_.end()) {
        values_.emplace(std::string(key), value);
    } else {
        it->second = value;
    }
}

void MemoryPreferenceStore::SetString(std::string_view key, std::string_view value) {
    auto it = values_.find(key);
    if (it == values_.end()) {
        values_.emplace(std::string(key), std::string(value));
    } else if (auto* text = std::get_if<std::string>(&it->second)) {
        text->assign(value);  // reuses the text's buffer
    } else {
        it->second = std::string(value);
    }
}

bool MemoryPreferenceStore::HasKey(std::string_view key) const {
    return Find(key) != nullptr;
}

// Erasing by iterator avoids building a std::string from the view; an absent key is left as a
// no-op.
void MemoryPreferenceStore::DeleteKey(std::string_view key) {
    auto it = values_.find(key);
    if (it != values_.end()) values_.erase(it);
}

void MemoryPreferenceStore::DeleteAll() {
    values_.clear();
}

// Visits in the hash map's order, which is unspecified. `visit` must not add or delete keys, as
// that can invalidate the running iteration.
void MemoryPreferenceStore::ForEach(
    const std::function<void(const std::string&, const PrefValue&)>& visit) const {
    for (const auto& [key, value] : values_) visit(key, value);
}

}  // namespace engine
