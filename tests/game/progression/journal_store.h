/*
 * Records preference traffic in call order. Reads go straight to an in-memory store; int and float
 * writes and saves first add a line to a list owned by the caller. Listeners that append to the
 * same list make the order of storing, saving and notifying visible in one sequence.
 */
#pragma once
// A preference store in memory that writes every change and flush into a journal, so tests can
// check what was stored, and flushed, before an event went out.
#include <memory>
#include <string>
#include <vector>

#include "engine/prefs/memory_preference_store.h"
#include "engine/prefs/prefs.h"

class JournalStore final : public engine::PreferenceStore {
public:
    // The list is borrowed, so it must outlive the store.
    explicit JournalStore(std::vector<std::string>& journal) : journal_(journal) {}

    std::int32_t GetInt(std::string_view key, std::int32_t fallback) const override {
        return inner_.GetInt(key, fallback);
    }
    void SetInt(std::string_view key, std::int32_t value) override {
        journal_.push_back("set " + std::string(key) + "=" + std::to_string(value));
        inner_.SetInt(key, value);
    }
    float GetFloat(std::string_view key, float fallback) const override {
        return inner_.GetFloat(key, fallback);
    }
    void SetFloat(std::string_view key, float value) override {
        // Unlike SetInt, the entry carries the key alone, without the value.
        journal_.push_back("set " + std::string(key));
        inner_.SetFloat(key, value);
    }
    std::string GetString(std::string_view key, std::string_view fallback) const override {
        return inner_.GetString(key, fallback);
    }
    void SetString(std::string_view key, std::string_view value) override {
        inner_.SetString(key, value);
    }
    bool HasKey(std::string_view key) const override { return inner_.HasKey(key); }
    void DeleteKey(std::string_view key) override { inner_.DeleteKey(key); }
    void DeleteAll() override { inner_.DeleteAll(); }
    bool Save() override {
        // Memory has nothing to flush, so the call is only noted and reported as successful.
        journal_.push_back("save");
        return true;
    }

private:
    std::vector<std::string>& journal_;
    engine::MemoryPreferenceStore inner_;
};

// Installs a journal store for one test.
class ScopedJournalStore {
public:
    ScopedJournalStore() : scope_(std::make_unique<JournalStore>(journal)) {}
    // Must stay declared before scope_: members are built in this order and destroyed in reverse,
    // so the list exists for as long as the store refers to it.
    std::vector<std::string> journal;

private:
    engine::ScopedPreferenceStore scope_;
};
