#pragma once
// The process-wide preference store: game code reads and writes through these functions, the
// program installs the file store at start-up and tests install a store in memory.
#include <cstdint>
#include <memory>
#include <string>
#include <string_view>

#include "engine/prefs/preference_store.h"

namespace engine {

namespace Prefs {

std::int32_t GetInt(std::string_view key, std::int32_t defaultValue = 0);
void SetInt(std::string_view key, std::int32_t value);
float GetFloat(std::string_view key, float defaultValue = 0.0f);
void SetFloat(std::string_view key, float value);
std::string GetString(std::string_view key, std::string_view defaultValue = {});
void SetString(std::string_view key, std::string_view value);
bool HasKey(std::string_view key);
void DeleteKey(std::string_view key);
void DeleteAll();
bool Save();

// Makes `store` the one every call above goes to and returns the one it replaces (null when none
// was installed). Installing null leaves none.
std::unique_ptr<PreferenceStore> Install(std::unique_ptr<PreferenceStore> store);
// The installed store; when none is, a store in memory is installed with a warning, so a
// missing set-up shows in the log instead of crashing.
PreferenceStore& Store();

}  // namespace Prefs

// Installs a store for one scope (a test, a tool run) and puts the previous one back after.
class ScopedPreferenceStore {
public:
    explicit ScopedPreferenceStore(std::unique_ptr<PreferenceStore> store);
    // A fresh store in memory.
    ScopedPreferenceStore();
    ~ScopedPreferenceStore();
    ScopedPreferenceStore(const ScopedPreferenceStore&) = delete;
    ScopedPreferenceStore& operator=(const ScopedPreferenceStore&) = delete;

private:
    std::unique_ptr<PreferenceStore> previous_;
};

}  // namespace engine
