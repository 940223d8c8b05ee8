#pragma once
// The preference store: a persistent map from text keys to 32-bit integers, 32-bit floats or texts.
#include <cstdint>
#include <string>
#include <string_view>

namespace engine {

// A key holds one kind, the kind of its latest write. Reading an absent key, or reading a key as
// another kind than it holds, returns the caller's default and never creates the key.
// Main thread only.
class PreferenceStore {
public:
    virtual ~PreferenceStore() = default;

    virtual std::int32_t GetInt(std::string_view key, std::int32_t defaultValue) const = 0;
    virtual void SetInt(std::string_view key, std::int32_t value) = 0;
    virtual float GetFloat(std::string_view key, float defaultValue) const = 0;
    virtual void SetFloat(std::string_view key, float value) = 0;
    virtual std::string GetString(std::string_view key, std::string_view defaultValue) const = 0;
    virtual void SetString(std::string_view key, std::string_view value) = 0;
    virtual bool HasKey(std::string_view key) const = 0;
    virtual void DeleteKey(std::string_view key) = 0;
    virtual void DeleteAll() = 0;
    // Puts every write made so far on permanent storage; false when some could not be.
    virtual bool Save() = 0;
    // Writes are failing now (a full disk, say) and wait in memory for the next save.
    virtual bool WritesFailing() const { return false; }
};

}  // namespace engine
