// platform::Event beside its peers at 1, 10 and 100 listeners: Boost.Signals2 (the well-known
// signal library, its default thread-safe signal) and a plain vector of std::function (the floor:
// no tokens, no snapshot, no order kept on removal beyond what erase gives).
//   Emit                 one raise to N listeners
//   ConnectDisconnect    N listeners stay; connect a new one, then drop the oldest
//   SelfDisconnect       one raise to N listeners in which the first one drops itself; it joins
//                        again at the end afterwards, so the list stays N long
// Our event should stay at least 5x ahead of Boost.Signals2 on each; the program ends with a
// table of the ratios (medians when run with --benchmark_repetitions; interleave the runs with
// --benchmark_enable_random_interleaving=true so that a busy machine weighs on all alike).
#include <benchmark/benchmark.h>

#include <boost/signals2.hpp>
#include <cstdint>
#include <cstdio>
#include <functional>
#include <map>
#include <ostream>
#include <string>
#include <vector>

#include "bench/alloc_counter.hpp"
#include "platform/event/event.hpp"

namespace {

struct Ours {
    using Token = platform::Subscription;
    platform::Event<int> event;
    template <class F>
    Token Connect(F f) {
        return event.Add(std::move(f));
    }
    static void Disconnect(Token& t) { t.Reset(); }
    void Emit(int v) { event.Raise(v); }
};

struct Signals2 {
    using Token = boost::signals2::connection;
    boost::signals2::signal<void(int)> signal;
    template <class F>
    Token Connect(F f) {
        return signal.connect(std::move(f));
    }
    static void Disconnect(Token& t) { t.disconnect(); }
    void Emit(int v) { signal(v); }
};

// Tokens are serial numbers; removal searches and erases, a removal during a raise only clears
// the entry and the raise sweeps the cleared ones out at its end.
struct FunctionVector {
    using Token = std::uint64_t;
    struct Entry {
        std::uint64_t id;
        std::function<void(int)> cb;
    };
    std::vector<Entry> entries;
    std::uint64_t next = 1;
    bool raising = false;
    bool cleared = false;
    template <class F>
    Token Connect(F f) {
        entries.push_back({next, std::move(f)});
        return next++;
    }
    void Drop(Token t) {
        for (auto it = entries.begin(); it != entries.end(); ++it) {
            if (it->id != t) continue;
            if (raising) {
                it->cb = nullptr;
                cleared = true;
            } else {
                entries.erase(it);
            }
            return;
        }
    }
    void Emit(int v) {
        raising = true;
        const std::size_t count = entries.size();
        for (std::size_t i = 0; i < count; ++i)
            if (entries[i].cb) entries[i].cb(v);
        raising = false;
        if (cleared) {
            std::erase_if(entries, [](const Entry& e) { return !e.cb; });
            cleared = false;
        }
    }
};
// The vector needs its owner to remove by token; the others' tokens stand alone.
template <class Impl>
void Disconnect(Impl& impl, typename Impl::Token& t) {
    if constexpr (std::is_same_v<Impl, FunctionVector>)
        impl.Drop(t);
    else
        Impl::Disconnect(t);
}

// Counted over a fixed run outside the timed loop, so the benchmark library's own bookkeeping
// is not counted.
template <class F>
double AllocationsPerCall(F&& f) {
    constexpr int CALLS = 2000;
    const std::uint64_t before = AllocationCount();
    for (int i = 0; i < CALLS; ++i) f();
    return static_cast<double>(AllocationCount() - before) / CALLS;
}

template <class Impl>
void BM_Emit(benchmark::State& state) {
    const auto listeners = static_cast<int>(state.range(0));
    Impl impl;
    std::vector<typename Impl::Token> tokens;
    int sink = 0;
    for (int i = 0; i < listeners; ++i) tokens.push_back(impl.Connect([&sink](int v) { sink += v; }));
    auto op = [&] { impl.Emit(1); };
    state.counters["allocs"] = AllocationsPerCall(op);
    for (auto _ : state) {
        op();
        benchmark::DoNotOptimize(sink);
    }
}

template <class Impl>
void BM_ConnectDisconnect(benchmark::State& state) {
    const auto listeners = static_cast<std::size_t>(state.range(0));
    Impl impl;
    // A ring of N + 1 tokens: the new one goes after the newest, then the oldest goes.
    std::vector<typename Impl::Token> tokens(listeners + 1);
    std::size_t oldest = 0;
    int sink = 0;
    auto listener = [&sink](int v) { sink += v; };
    for (std::size_t i = 0; i < listeners; ++i) tokens[i] = impl.Connect(listener);
    std::size_t newest = listeners;
    auto next = [&](std::size_t place) { return place + 1 == tokens.size() ? 0 : place + 1; };
    auto op = [&] {
        tokens[newest] = impl.Connect(listener);
        newest = next(newest);
        Disconnect(impl, tokens[oldest]);
        oldest = next(oldest);
    };
    for (int i = 0; i < 1000; ++i) op();  // warm: places reach their steady state
    state.counters["allocs"] = AllocationsPerCall(op);
    for (auto _ : state) {
        op();
        benchmark::ClobberMemory();
    }
}

template <class Impl>
void BM_SelfDisconnect(benchmark::State& state) {
    const auto listeners = static_cast<std::size_t>(state.range(0));
    // A ring of tokens: the one at `first` is the oldest and drops itself when called.
    struct Ring {
        Impl impl;
        std::vector<typename Impl::Token> tokens;
        std::size_t first = 0;
        int sink = 0;
        void Connect(std::size_t place) {
            // Two words, so no listener type needs the heap for its capture.
            tokens[place] = impl.Connect([ring = this, place](int v) {
                ring->sink += v;
                if (place == ring->first) Disconnect(ring->impl, ring->tokens[place]);
            });
        }
    } ring;
    ring.tokens.resize(listeners);
    for (std::size_t i = 0; i < listeners; ++i) ring.Connect(i);
    auto op = [&] {
        ring.impl.Emit(1);
        const std::size_t dropped = ring.first;
        ring.first = ring.first + 1 == listeners ? 0 : ring.first + 1;
        ring.Connect(dropped);
    };
    for (int i = 0; i < 1000; ++i) op();
    state.counters["allocs"] = AllocationsPerCall(op);
    for (auto _ : state) {
        op();
        benchmark::DoNotOptimize(ring.sink);
    }
}

#define PEER_BENCHMARKS(Op)                                          \
    BENCHMARK_TEMPLATE(Op, Ours)->Arg(1)->Arg(10)->Arg(100);         \
    BENCHMARK_TEMPLATE(Op, Signals2)->Arg(1)->Arg(10)->Arg(100);     \
    BENCHMARK_TEMPLATE(Op, FunctionVector)->Arg(1)->Arg(10)->Arg(100)

PEER_BENCHMARKS(BM_Emit);
PEER_BENCHMARKS(BM_ConnectDisconnect);
PEER_BENCHMARKS(BM_SelfDisconnect);

// The console's report, then Signals2's time over ours for each operation and listener count.
class RatioReporter : public benchmark::ConsoleReporter {
public:
    void ReportRuns(const std::vector<Run>& runs) override {
        ConsoleReporter::ReportRuns(runs);
        for (const Run& run : runs) {
            const bool median = run.run_type == Run::RT_Aggregate && run.aggregate_name == "median";
            if (run.error_occurred || (run.run_type == Run::RT_Aggregate && !median)) continue;
            const std::string& name = run.run_name.function_name;  // BM_Emit<Ours>
            const auto open = name.find('<');
            if (open == std::string::npos) continue;
            Figure& figure = _figures[name.substr(3, open - 3)][std::stoi(run.run_name.args)]
                                    [name.substr(open + 1, name.size() - open - 2)];
            if (median || !figure.median) figure = {run.GetAdjustedCPUTime(), median};
        }
    }
    void Finalize() override {
        ConsoleReporter::Finalize();
        std::ostream& out = GetOutputStream();
        out << "\noperation          listeners   ours (ns)   Signals2 (ns)   vector (ns)   Signals2 / ours\n";
        for (const auto& [op, byCount] : _figures)
            for (const auto& [count, byImpl] : byCount) {
                auto time = [&](const char* impl) {
                    auto it = byImpl.find(impl);
                    return it == byImpl.end() ? 0.0 : it->second.cpu;
                };
                const double ours = time("Ours"), peer = time("Signals2");
                char line[160];
                std::snprintf(line, sizeof line, "%-18s %9d %11.1f %15.1f %13.1f %16.1fx\n", op.c_str(), count, ours,
                              peer, time("FunctionVector"), ours > 0 ? peer / ours : 0.0);
                out << line;
            }
    }

private:
    struct Figure {
        double cpu = 0;
        bool median = false;
    };
    std::map<std::string, std::map<int, std::map<std::string, Figure>>> _figures;
};

}  // namespace

int main(int argc, char** argv) {
    benchmark::Initialize(&argc, argv);
    if (benchmark::ReportUnrecognizedArguments(argc, argv)) return 1;
    RatioReporter reporter;
    benchmark::RunSpecifiedBenchmarks(&reporter);
    benchmark::Shutdown();
    return 0;
}
