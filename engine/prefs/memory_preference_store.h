#pragma once
// A preference store that lives in memory only: the store of tests, the fallback when no file can
// be used, and the read cache of the file store.
#include <functional>
#include <string>
#include <string_view>
#include <unordered_map>

#include "engine/prefs/pref_value.h"
#include "engine/prefs/preference_store.h"

namespace engine {

class MemoryPreferenceStore final : public PreferenceStore {
public:
    std::int32_t GetInt(std::string_view key, std::int32_t defaultValue) const override;
    void SetInt(std::string_view key, std::int32_t value) override;
    float GetFloat(std::string_view key, float defaultValue) const override;
    void SetFloat(std::string_view key, float value) override;
    std::string GetString(std::string_view key, std::string_view defaultValue) const override;
    void SetString(std::string_view key, std::string_view value) override;
    bool HasKey(std::string_view key) const override;
    void DeleteKey(std::string_view key) override;
    void DeleteAll() override;
    bool Save() override { return true; }

    // Null when the key is absent.
    const PrefValue* Find(std::string_view key) const;
    std::size_t Size() const { return values_.size(); }
    void ForEach(const std::function<void(const std::string&, const PrefValue&)>& visit) const;

private:
    // Transparent hashing lets reads look up a string_view without building a string.
    struct KeyHash {
        using is_transparent = void;
        std::size_t operator()(std::string_view key) const {
            return std::hash<std::string_view>{}(key);
        }
    };
    std::unordered_map<std::string, PrefValue, KeyHash, std::equal_to<>> values_;
};

}  // namespace engine
