/*
 * Forwards each preference call to a single process-wide store held in a function-local static.
 * Store finds it anew on each call, so a swap made by Install takes effect from the next call on.
 * ScopedPreferenceStore builds on Install by keeping the replaced store and handing it back when
 * the scope ends.
 */
#include "engine/prefs/prefs.h"

#include <utility>

#include "engine/core/log.h"
#include "engine/prefs/memory_preference_store.h"

namespace engine {
namespace {

// Built on first use, so it also works when called while other static objects are being
// initialised. Returned by reference so that callers can replace the pointer itself.
std::unique_ptr<PreferenceStore>& Installed() {
    static std::unique_ptr<PreferenceStore> store;
    return store;
}

}  // namespace

PreferenceStore& Prefs::Store() {
    auto& store = Installed();
    if (!store) {
        Log::Warning("prefs: no preference store was installed; using one in memory");
        // The fallback stays installed, so the warning comes once and later calls share the same
        // values. The returned reference is good only while that store stays alive.
        store = std::make_unique<MemoryPreferenceStore>();
    }
    return *store;
}

std::unique_ptr<PreferenceStore> Prefs::Install(std::unique_ptr<PreferenceStore> store) {
    // Ownership of the old store passes to the caller; dropping the return value destroys it.
    return std::exchange(Installed(), std::move(store));
}

std::int32_t Prefs::GetInt(std::string_view key, std::int32_t defaultValue) {
    return Store().GetInt(key, defaultValue);
}
void Prefs::SetInt(std::string_view key, std::int32_t value) {
    Store().SetInt(key, value);
}
float Prefs::GetFloat(std::string_view key, float defaultValue) {
    return Store().GetFloat(key, defaultValue);
}
void Prefs::SetFloat(std::string_view key, float value) {
    Store().SetFloat(key, value);
}
std::string Prefs::GetString(std::string_view key, std::string_view defaultValue) {
    return Store().GetString(key, defaultValue);
}
void Prefs::SetString(std::string_view key, std::string_view value) {
    Store().SetString(key, value);
}
bool Prefs::HasKey(std::string_view key) {
    return Store().HasKey(key);
}
void Prefs::DeleteKey(std::string_view key) {
    Store().DeleteKey(key);
}
void Prefs::DeleteAll() {
    Store().DeleteAll();
}
bool Prefs::Save() {
    return Store().Save();
}

ScopedPreferenceStore::ScopedPreferenceStore(std::unique_ptr<PreferenceStore> store)
    : previous_(Prefs::Install(std::move(store))) {}

ScopedPreferenceStore::ScopedPreferenceStore()
    : ScopedPreferenceStore(std::make_unique<MemoryPreferenceStore>()) {}

ScopedPreferenceStore::~ScopedPreferenceStore() {
    // The scope's own store comes back from Install and is destroyed here. A null previous_ is put
    // back as null. Nested scopes must end in reverse order, or an inner store would be left
    // installed.
    Prefs::Install(std::move(previous_));
}

}  // namespace engine
