// Preference store costs: a save of the player record (one text set and flushed, a durable
// commit each time) and opening a store of 100 keys at start-up.
#include <benchmark/benchmark.h>
#include <unistd.h>

#include <filesystem>
#include <string>

#include "bench/alloc_counter.hpp"
#include "platform/log/log.hpp"
#include "platform/prefs/preference_store.hpp"

namespace fs = std::filesystem;
using platform::PreferenceStore;

namespace {

// mkdtemp fills in the XXXXXX inside tmpl itself, so the string has to be writable. If it fails,
// path stays empty. The destructor removes the whole tree and passes an error_code, so a failed
// removal does not throw.
struct TempDir {
    fs::path path;
    TempDir() {
        std::string tmpl = (fs::temp_directory_path() / "store-bench-XXXXXX").string();
        if (::mkdtemp(tmpl.data())) path = tmpl;
    }
    ~TempDir() {
        std::error_code ec;
        fs::remove_all(path, ec);
    }
};

void BM_SetStringAndFlush(benchmark::State& state) {
    TempDir dir;
    // Declared after dir, so the store is destroyed before its directory is removed.
    PreferenceStore store;
    if (!store.Open(dir.path)) {
        state.SkipWithError("store not on disk");
        return;
    }
    // An 80-byte record like "KEY_UserData"; one digit changes so every flush has work.
    std::string text = R"({"Day":16,"LastDifficultyIndex":1,"PromotionLevel":2,"Currency":1290,"Pad":"xxxxxx0"})";
    text.resize(80, ' ');
    std::uint64_t allocations = 0;
    char digit = '0';
    for (auto _ : state) {
        // Steps the digit before each save: '0' becomes '1', and '9' wraps to '0', so the text
        // always differs from the one flushed before it.
        text[5] = digit = digit == '9' ? '0' : static_cast<char>(digit + 1);
        // Read inside the loop, so the total covers only the set and the flush; kAvgIterations
        // later divides it by the number of iterations.
        const std::uint64_t before = AllocationCount();
        store.SetString("KEY_UserData", text);
        bool ok = store.Flush();
        allocations += AllocationCount() - before;
        benchmark::DoNotOptimize(ok);
    }
    state.counters["allocs/op"] =
        benchmark::Counter(static_cast<double>(allocations), benchmark::Counter::kAvgIterations);
}
BENCHMARK(BM_SetStringAndFlush)->Unit(benchmark::kMicrosecond);

void BM_OpenStoreOf100Keys(benchmark::State& state) {
    TempDir dir;
    {
        // Lives in its own block, so this writer is gone before the timed loop opens the same
        // directory. Its 50 integers and 50 strings have distinct keys, which gives the 100
        // checked below.
        PreferenceStore store;
        store.Open(dir.path);
        for (int i = 0; i < 50; ++i) store.SetInt("KEY_ITEM_INDEX_" + std::to_string(i), i);
        for (int i = 0; i < 50; ++i) store.SetString("AssignedGroup_" + std::to_string(i), std::string(40, 'v'));
        store.Flush();
    }
    for (auto _ : state) {
        // A new store each time makes Open load the keys again; destroying it falls within the
        // measured time too.
        PreferenceStore store;
        bool ok = store.Open(dir.path);
        benchmark::DoNotOptimize(ok);
        if (!ok || store.Keys().size() != 100) state.SkipWithError("store did not load its 100 keys");
    }
}
BENCHMARK(BM_OpenStoreOf100Keys)->Unit(benchmark::kMicrosecond);

}  // namespace
