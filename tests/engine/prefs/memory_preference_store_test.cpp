/*
 * Runs the shared preference store contract against the store that lives in memory.
 */
#include "engine/prefs/memory_preference_store.h"

#include <gtest/gtest.h>

#include <memory>

#include "tests/engine/prefs/preference_store_contract.h"

namespace engine {
namespace {

struct InMemory {
    std::unique_ptr<PreferenceStore> Make() { return std::make_unique<MemoryPreferenceStore>(); }
    // Hands the same store back, because its contents exist nowhere else and a new one would start
    // without them.
    std::unique_ptr<PreferenceStore> Reload(std::unique_ptr<PreferenceStore> store) {
        return store;
    }
};

using namespace test;  // the contract suite's names

INSTANTIATE_TYPED_TEST_SUITE_P(MemoryStore, PreferenceStoreContract, ::testing::Types<InMemory>);

}  // namespace
}  // namespace engine
