// Raising a platform::Event<int>: the cost per listener, and that an empty raise allocates nothing.
#include <benchmark/benchmark.h>

#include <chrono>
#include <vector>

#include "bench/alloc_counter.hpp"
#include "platform/event/event.hpp"

using namespace platform;

namespace {

// Counted over a fixed run outside the timed loop, so that the benchmark library's own
// bookkeeping is not counted.
template <class F>
double AllocationsPerCall(F&& f) {
    constexpr int CALLS = 10000;
    const std::uint64_t before = AllocationCount();
    for (int i = 0; i < CALLS; ++i) f();
    return static_cast<double>(AllocationCount() - before) / CALLS;
}

void BM_RaiseTenListeners(benchmark::State& state) {
    constexpr int LISTENERS = 10;
    Event<int> event;
    std::vector<Subscription> subscriptions;
    int sink = 0;
    for (int i = 0; i < LISTENERS; ++i) subscriptions.push_back(event.Add([&sink](int v) { sink += v; }));
    state.counters["allocs_per_raise"] = AllocationsPerCall([&] { event.Raise(1); });
    const auto start = std::chrono::steady_clock::now();
    for (auto _ : state) {
        event.Raise(1);
        benchmark::DoNotOptimize(sink);
    }
    const auto elapsed = std::chrono::duration<double, std::nano>(std::chrono::steady_clock::now() - start).count();
    const double raises = static_cast<double>(state.iterations());
    state.counters["ns_per_listener"] = raises > 0 ? elapsed / (raises * LISTENERS) : 0.0;
}
BENCHMARK(BM_RaiseTenListeners)->Repetitions(5)->ReportAggregatesOnly(true);

void BM_RaiseNoListener(benchmark::State& state) {
    Event<int> event;
    state.counters["allocs_per_raise"] = AllocationsPerCall([&] { event.Raise(1); });
    for (auto _ : state) {
        event.Raise(1);
        benchmark::ClobberMemory();
    }
}
BENCHMARK(BM_RaiseNoListener)->Repetitions(5)->ReportAggregatesOnly(true);

}  // namespace
