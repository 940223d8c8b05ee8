// Costs of the preference store: one committed write to the file store (median and 99th
// percentile of single writes), a read, a save, and the store in memory for comparison.
// The file store lives in a scratch folder under $TMPDIR (default /tmp); point TMPDIR at a real
// disk to measure one.
#include <benchmark/benchmark.h>
#include <stdlib.h>

#include <algorithm>
#include <chrono>
#include <cstdint>
#include <filesystem>
#include <memory>
#include <string>
#include <vector>

#include "engine/core/log.h"
#include "engine/prefs/memory_preference_store.h"
#include "engine/prefs/prefs.h"
#include "engine/prefs/sqlite_preference_store.h"

namespace {

namespace fs = std::filesystem;

// Owns a uniquely named folder for one benchmark run. The benchmarks declare it before their
// store: locals are destroyed in reverse order, so the store goes first and the folder is removed
// after it.
class ScratchDir {
public:
    ScratchDir() {
        std::string pattern = (fs::temp_directory_path() / "cleave-prefs-bench-XXXXXX").string();
        // mkdtemp overwrites the six X's in place, which is why the pattern is a mutable string.
        // path_ is set only once the folder exists.
        if (mkdtemp(pattern.data())) path_ = pattern;
    }
    ~ScratchDir() {
        std::error_code ec;
        // The error_code overload reports filesystem errors through ec; an exception leaving a
        // destructor would end the process.
        fs::remove_all(path_, ec);
    }
    const fs::path& Path() const { return path_; }

private:
    fs::path path_;
};

// A file store holding as many keys as a played-through game does.
std::unique_ptr<engine::SqlitePreferenceStore> OpenFileStore(const ScratchDir& dir) {
    auto opened = engine::SqlitePreferenceStore::Open(dir.Path() / "prefs.sqlite");
    if (opened.store) {
        // Writes Key0 to Key199, each holding its own index. The float and read benchmarks rely on
        // these names.
        for (int i = 0; i < 200; ++i) opened.store->SetInt("Key" + std::to_string(i), i);
    }
    return std::move(opened.store);
}

// Sorts the caller's samples in place, then picks by index: 1,000 samples give entry 500 as the
// median and entry 990 as the 99th percentile. Dividing by 1000 turns nanoseconds into
// microseconds.
void ReportSpread(benchmark::State& state, std::vector<double>& nanos) {
    if (nanos.empty()) return;
    std::sort(nanos.begin(), nanos.end());
    state.counters["median_us"] = nanos[nanos.size() / 2] / 1000.0;
    state.counters["p99_us"] = nanos[nanos.size() * 99 / 100] / 1000.0;
}

void BM_FileStoreSetInt(benchmark::State& state) {
    ScratchDir dir;
    auto store = OpenFileStore(dir);
    if (!store) {
        state.SkipWithError("cannot open the store");
        return;
    }
    std::vector<double> nanos;
    // Room for 1,048,576 samples is taken before the loop, so no push_back has to reallocate
    // between writes. Once it is full, writes go on but are no longer sampled.
    nanos.reserve(1 << 20);
    std::int32_t value = 0;
    for (auto _ : state) {
        auto start = std::chrono::steady_clock::now();
        // The value grows before each call, so every write differs from the one before it.
        store->SetInt("ChestValue", ++value);
        auto end = std::chrono::steady_clock::now();
        if (nanos.size() < nanos.capacity()) {
            nanos.push_back(std::chrono::duration<double, std::nano>(end - start).count());
        }
    }
    ReportSpread(state, nanos);
}
BENCHMARK(BM_FileStoreSetInt);

void BM_FileStoreSetFloatManyKeys(benchmark::State& state) {
    ScratchDir dir;
    auto store = OpenFileStore(dir);
    if (!store) {
        state.SkipWithError("cannot open the store");
        return;
    }
    std::vector<std::string> keys;
    for (int i = 0; i < 200; ++i) keys.push_back("Key" + std::to_string(i));
    std::size_t next = 0;
    for (auto _ : state) {
        store->SetFloat(keys[next], static_cast<float>(next));
        // Wraps after the last key, so iteration 200 writes Key0 again. Key5 gets 5.0 on each
        // pass, replacing the integer 5 on the first.
        next = (next + 1) % keys.size();
    }
}
BENCHMARK(BM_FileStoreSetFloatManyKeys);

void BM_FileStoreGetInt(benchmark::State& state) {
    ScratchDir dir;
    auto store = OpenFileStore(dir);
    if (!store) {
        state.SkipWithError("cannot open the store");
        return;
    }
    // Key150 is among the keys written at opening, so this times a hit rather than the fallback of
    // 0.
    for (auto _ : state) benchmark::DoNotOptimize(store->GetInt("Key150", 0));
}
BENCHMARK(BM_FileStoreGetInt);

void BM_PrefsGetFloatThroughTheAccessPoint(benchmark::State& state) {
    engine::ScopedPreferenceStore scope;
    engine::Prefs::SetFloat("ResourceAmountGems", 12.5f);
    for (auto _ : state) {
        benchmark::DoNotOptimize(engine::Prefs::GetFloat("ResourceAmountGems", 0.0f));
    }
}
BENCHMARK(BM_PrefsGetFloatThroughTheAccessPoint);

void BM_FileStoreSetIntThenSave(benchmark::State& state) {
    ScratchDir dir;
    auto store = OpenFileStore(dir);
    if (!store) {
        state.SkipWithError("cannot open the store");
        return;
    }
    std::int32_t value = 0;
    for (auto _ : state) {
        store->SetInt("WeaponUnlockAxe", ++value);
        // Saving inside the loop makes each iteration cost one write plus one save.
        store->Save();
    }
}
BENCHMARK(BM_FileStoreSetIntThenSave)->Unit(benchmark::kMicrosecond);

void BM_MemoryStoreSetInt(benchmark::State& state) {
    engine::MemoryPreferenceStore store;
    std::int32_t value = 0;
    for (auto _ : state) store.SetInt("ChestValue", ++value);
}
BENCHMARK(BM_MemoryStoreSetInt);

}  // namespace

BENCHMARK_MAIN();
