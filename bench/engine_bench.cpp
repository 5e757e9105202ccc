// The engine's procedures, each as a ratio to a plain memory operation of the
// size it is bound to: a push into a full undo store against a memmove of the
// whole store, a new game's reset against a memset of it, and one move,
// automatic move, stock deal, marking, undo and Hard deal against one copy of
// a snapshot (3,228 integers). Each ratio is the counter "ratio".

#include <benchmark/benchmark.h>

#include <chrono>
#include <cstring>
#include <memory>
#include <vector>

#include "../engine/Engine.h"

namespace {

using Clock = std::chrono::steady_clock;

constexpr std::size_t SnapshotBytes = 3228 * sizeof(int16_t);  // 6456
constexpr std::size_t StoreBytes = sizeof(History);            // 6,456,000

class NullView final : public BoardView {
public:
    void DrawBoard() override {}
    void SetUndoCaption(std::string_view caption) override { benchmark::DoNotOptimize(caption.data()); }
};

double Elapsed(Clock::time_point from, Clock::time_point to) {
    return std::chrono::duration<double, std::nano>(to - from).count();
}

// What reading the clock twice costs, taken off every timed sample.
double ClockOverhead() {
    static const double overhead = [] {
        double best = 1e9;
        for (int i = 0; i < 10000; ++i) {
            const auto a = Clock::now();
            const auto b = Clock::now();
            best = std::min(best, Elapsed(a, b));
        }
        return best;
    }();
    return overhead;
}

// The floor: the fastest of several batches, per operation.
template <typename F>
double FloorNs(F op, int batch) {
    double best = 1e18;
    for (int round = 0; round < 15; ++round) {
        const auto a = Clock::now();
        for (int i = 0; i < batch; ++i) op();
        const auto b = Clock::now();
        best = std::min(best, Elapsed(a, b) / batch);
    }
    return best;
}

double SnapshotCopyNs() {
    static const double ns = [] {
        static std::vector<char> from(SnapshotBytes, 1), to(SnapshotBytes);
        return FloorNs(
            [] {
                std::memcpy(to.data(), from.data(), SnapshotBytes);
                benchmark::ClobberMemory();
            },
            2000);
    }();
    return ns;
}

double StoreMoveNs() {
    static const double ns = [] {
        static std::vector<char> store(StoreBytes + SnapshotBytes, 1);
        return FloorNs(
            [] {
                std::memmove(store.data(), store.data() + SnapshotBytes, StoreBytes);
                benchmark::ClobberMemory();
            },
            20);
    }();
    return ns;
}

double StoreSetNs() {
    static const double ns = [] {
        static std::vector<char> store(StoreBytes);
        return FloorNs(
            [] {
                std::memset(store.data(), 0, StoreBytes);
                benchmark::ClobberMemory();
            },
            20);
    }();
    return ns;
}

struct Bench {
    NullView view;
    SplitMixSource random{2024};
    std::unique_ptr<Engine> engine = std::make_unique<Engine>(view, random);
    Engine& e = *engine;
    GameState& s = engine->State;

    Bench() {
        e.Options.SuitCount = 4;
        e.mnuNew_Click();
    }

    void SetTop(int16_t col, int16_t suit, int16_t rank) {
        s.CellSuit[col][s.ColLen[col]] = suit;
        s.CellRank[col][s.ColLen[col]] = rank;
    }
};

// Times op after an untimed prepare, per iteration, and reports its ratio to
// the floor.
template <typename Prepare, typename Op>
void Run(benchmark::State& state, double floorNs, Prepare prepare, Op op) {
    const double overhead = ClockOverhead();
    double total = 0;
    for (auto _ : state) {
        prepare();
        const auto a = Clock::now();
        op();
        const auto b = Clock::now();
        const double ns = std::max(0.0, Elapsed(a, b) - overhead);
        total += ns;
        state.SetIterationTime(ns * 1e-9);
    }
    const double mean = total / static_cast<double>(state.iterations());
    state.counters["ratio"] = mean / floorNs;
    state.counters["floor_ns"] = floorNs;
}

void BM_PushSnapshotIntoFullStore(benchmark::State& state) {
    Bench b;
    b.s.HistoryDepth = HistoryCapacity;
    Run(
        state, StoreMoveNs(), [] {}, [&] { b.e.PushSnapshot(); });
}

void BM_ResetGame(benchmark::State& state) {
    Bench b;
    Run(
        state, StoreSetNs(), [] {}, [&] { b.e.ResetGame(); });
}

// The selected seven of spades in column 1 goes onto the eight of hearts on
// top of column 2, and completed runs are looked for as after every press.
void BM_Move(benchmark::State& state) {
    Bench b;
    b.SetTop(1, Spades, 7);
    b.SetTop(2, Hearts, 8);
    b.s.ClickCol = 1;
    b.s.ClickRow = b.s.ColLen[1];
    b.e.SelectRun();
    const GameState start = b.s;
    Run(
        state, SnapshotCopyNs(),
        [&] {
            b.s = start;
            b.s.ClickCol = 2;
            b.s.ClickRow = b.s.ColLen[2];
        },
        [&] {
            b.e.MoveSelection();
            b.e.RemoveCompletedRuns();
        });
}

void BM_AutomaticMove(benchmark::State& state) {
    Bench b;
    b.SetTop(1, Spades, 7);
    b.SetTop(6, Spades, 8);
    b.s.ClickCol = 1;
    b.s.ClickRow = b.s.ColLen[1];
    const GameState start = b.s;
    Run(
        state, SnapshotCopyNs(), [&] { b.s = start; },
        [&] {
            b.e.AutoMoveRun();
            b.e.RemoveCompletedRuns();
        });
}

// A row from the stock, with the removal of completed runs that it runs.
void BM_StockDeal(benchmark::State& state) {
    Bench b;
    const GameState start = b.s;
    Run(
        state, SnapshotCopyNs(), [&] { b.s = start; }, [&] { b.e.ImgRub_Click(54); });
}

void BM_Marking(benchmark::State& state) {
    Bench b;
    const GameState start = b.s;
    Run(
        state, SnapshotCopyNs(), [&] { b.s = start; }, [&] { b.e.mnuHelpSteps_Click(); });
}

void BM_Undo(benchmark::State& state) {
    Bench b;
    b.e.PushSnapshot();
    const GameState start = b.s;
    Run(
        state, SnapshotCopyNs(), [&] { b.s = start; }, [&] { b.e.mnuBack_Click(); });
}

// The shuffle by rejection and the lay-out, on the state a reset leaves.
void BM_HardDeal(benchmark::State& state) {
    Bench b;
    b.e.ResetGame();
    const GameState start = b.s;
    Run(
        state, SnapshotCopyNs(), [&] { b.s = start; }, [&] { b.e.BuildShuffledDeck(); });
}

BENCHMARK(BM_PushSnapshotIntoFullStore)->UseManualTime()->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_ResetGame)->UseManualTime()->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_Move)->UseManualTime();
BENCHMARK(BM_AutomaticMove)->UseManualTime();
BENCHMARK(BM_StockDeal)->UseManualTime();
BENCHMARK(BM_Marking)->UseManualTime();
BENCHMARK(BM_Undo)->UseManualTime();
BENCHMARK(BM_HardDeal)->UseManualTime();

}  // namespace

BENCHMARK_MAIN();
