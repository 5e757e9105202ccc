// The board drawing: its cost with no change and after a stock deal, the hit
// test against the plain front-to-back scan, and how much of the board a
// typical action repaints against how much of it changes.

#include <benchmark/benchmark.h>

#include <algorithm>
#include <cstring>
#include <memory>
#include <vector>

#include "../engine/Engine.h"
#include "DrawBoard.h"
#include "DrawingCheck.h"
#include "Elements.h"

namespace {

constexpr int ClientW = 1025, ClientH = 534;

// The engine's drawings go straight to the elements, as the window's do.
class ElementView final : public BoardView {
public:
    GameState* State = nullptr;
    BoardElements Elements;
    void DrawBoard() override { ::DrawBoard(*State, Elements); }
    void SetUndoCaption(std::string_view) override {}
};

struct Game {
    std::unique_ptr<ElementView> view = std::make_unique<ElementView>();
    SplitMixSource random;
    std::unique_ptr<Engine> engine;
    GameState& s() { return engine->State; }
    BoardElements& e() { return view->Elements; }

    explicit Game(uint64_t seed, int16_t suits = 4) : random(seed) {
        engine = std::make_unique<Engine>(*view, random);
        view->State = &engine->State;
        engine->Options.SuitCount = suits;
        PlaceStockPictures(view->Elements);
        engine->mnuNew_Click();
    }

    // A press on a card slot with the left button, as the window handles it.
    void Press(int16_t col, int16_t row) {
        GameState& st = s();
        st.ClickCol = col;
        st.ClickRow = row;
        if (st.SelCol != 0) {
            engine->MoveSelection();
        } else {
            engine->ClearMarks();
            engine->SelectRun();
        }
        st.ClickCol = 0;
        st.ClickRow = 0;
        engine->RemoveCompletedRuns();
        view->DrawBoard();
    }

    // The deepest row of the column's top run.
    int16_t RunStart(int16_t col) {
        const GameState& st = s();
        int16_t r = st.ColLen[col];
        while (r > 1 && IsFaceUp(st.CellFace[col][r - 1]) && st.CellSuit[col][r - 1] == st.CellSuit[col][r] &&
               st.CellRank[col][r - 1] == st.CellRank[col][r] + 1)
            --r;
        return r;
    }

    // A move the player could make now: a top run onto a card one rank
    // above its deepest card. False when there is none.
    bool FindMove(int16_t& from, int16_t& to) {
        const GameState& st = s();
        for (from = 1; from <= ColumnCount; ++from) {
            if (st.ColLen[from] == 0) continue;
            const int16_t rank = st.CellRank[from][RunStart(from)];
            for (to = 1; to <= ColumnCount; ++to)
                if (to != from && st.ColLen[to] > 0 && st.CellRank[to][st.ColLen[to]] == rank + 1)
                    return true;
        }
        return false;
    }
};

void BM_Floor_MemmoveOfTheSlots(benchmark::State& state) {
    static std::vector<char> from(sizeof(Element) * 1000), to(sizeof(Element) * 1000);
    for (auto _ : state) {
        std::memmove(to.data(), from.data(), from.size());
        benchmark::ClobberMemory();
    }
    state.SetBytesProcessed(static_cast<int64_t>(state.iterations()) * static_cast<int64_t>(from.size()));
}
BENCHMARK(BM_Floor_MemmoveOfTheSlots);

void BM_DrawBoard_NoChange(benchmark::State& state) {
    Game g(1);
    for (auto _ : state) {
        DrawBoard(g.s(), g.e());
        benchmark::ClobberMemory();
    }
}
BENCHMARK(BM_DrawBoard_NoChange);

// The drawing after a deal, undone untimed between rounds.
void BM_DrawBoard_AfterStockDeal(benchmark::State& state) {
    Game g(1);
    const GameState before = g.s();
    g.engine->ImgRub_Click(54);
    const GameState after = g.s();
    for (auto _ : state) {
        state.PauseTiming();
        g.s() = before;
        DrawBoard(g.s(), g.e());
        g.s() = after;
        state.ResumeTiming();
        DrawBoard(g.s(), g.e());
        benchmark::ClobberMemory();
    }
}
BENCHMARK(BM_DrawBoard_AfterStockDeal);

// Points all over the board, a good part of them on cards.
std::vector<std::pair<int, int>> Points() {
    std::vector<std::pair<int, int>> p;
    uint32_t x = 12345;
    for (int i = 0; i < 1024; ++i) {
        x = x * 1664525u + 1013904223u;
        p.emplace_back(static_cast<int>((x >> 8) % ClientW), static_cast<int>((x >> 20) % 300));
    }
    return p;
}

void BM_HitTest(benchmark::State& state) {
    Game g(1);
    const auto points = Points();
    size_t i = 0;
    for (auto _ : state) {
        const auto& [x, y] = points[i++ & 1023];
        benchmark::DoNotOptimize(g.e().HitTest(x, y));
    }
}
BENCHMARK(BM_HitTest);


void BM_HitTest_FullScan(benchmark::State& state) {
    Game g(1);
    const auto points = Points();
    size_t i = 0;
    for (auto _ : state) {
        const auto& [x, y] = points[i++ & 1023];
        benchmark::DoNotOptimize(HitTestByOrder(g.e(), x, y));
    }
}
BENCHMARK(BM_HitTest_FullScan);

// Pixels repainted against pixels changed, over the client area. Repainted:
// the union of the dirty rects. Changed: where the shown picture, or the place
// inside it, differs before and after; "content" also counts a strip as the
// top of the face it was cut from, so a card that only loses its lower part
// changes only there.
struct RepaintTally {
    std::vector<uint64_t> before = std::vector<uint64_t>(ClientW * ClientH);
    std::vector<uint64_t> beforeContent = std::vector<uint64_t>(ClientW * ClientH);
    std::vector<uint64_t> after = std::vector<uint64_t>(ClientW * ClientH);
    std::vector<uint8_t> dirty = std::vector<uint8_t>(ClientW * ClientH);
    double repainted = 0, changed = 0, changedContent = 0;
    int actions = 0;

    void Before(const BoardElements& e) {
        MapShownPictures(e, ClientW, ClientH, false, before.data());
        MapShownPictures(e, ClientW, ClientH, true, beforeContent.data());
    }
    void After(BoardElements& e) {
        std::fill(dirty.begin(), dirty.end(), 0);
        for (int i = 0; i < e.Changes.DirtyCount(); ++i) {
            const Rect r = e.Changes.Dirty(i);
            for (int y = std::max<int>(r.Y, 0); y < std::min(r.Y + r.H, ClientH); ++y)
                for (int x = std::max<int>(r.X, 0); x < std::min(r.X + r.W, ClientW); ++x)
                    dirty[y * ClientW + x] = 1;
        }
        for (uint8_t d : dirty) repainted += d;
        MapShownPictures(e, ClientW, ClientH, false, after.data());
        for (size_t i = 0; i < after.size(); ++i) changed += after[i] != before[i];
        MapShownPictures(e, ClientW, ClientH, true, after.data());
        for (size_t i = 0; i < after.size(); ++i) changedContent += after[i] != beforeContent[i];
        ++actions;
    }
    void Report(benchmark::State& state) const {
        state.counters["actions"] = actions;
        state.counters["repainted_px"] = repainted / actions;
        state.counters["changed_px"] = changed / actions;
        state.counters["changed_content_px"] = changedContent / actions;
        state.counters["repaint_per_changed"] = repainted / changed;
        state.counters["repaint_per_changed_content"] = repainted / changedContent;
    }
};

enum Action { Selection, Move, Deal };

void BM_RepaintPerAction(benchmark::State& state) {
    const auto action = static_cast<Action>(state.range(0));
    RepaintTally tally;
    for (auto _ : state) {
        for (uint64_t seed = 1; seed <= 40; ++seed) {
            Game g(seed, 1);
            for (int turn = 0; turn < 4; ++turn) {
                int16_t from = 0, to = 0;
                const bool canMove = g.FindMove(from, to);
                if (action != Deal && !canMove) break;
                if (action == Move) g.Press(from, g.RunStart(from));  // select, untallied
                tally.Before(g.e());
                g.e().Changes.ClearDirty();
                switch (action) {
                    case Selection:
                        g.Press(from, g.RunStart(from));
                        break;
                    case Move:
                        g.Press(to, g.s().ColLen[to]);
                        break;
                    case Deal:
                        g.engine->ImgRub_Click(g.s().StockPos);
                        break;
                }
                tally.After(g.e());
                if (action == Selection) g.Press(to, g.s().ColLen[to]);  // play on
                g.engine->ClearMarks();
                g.view->DrawBoard();
            }
        }
    }
    tally.Report(state);
}
BENCHMARK(BM_RepaintPerAction)
    ->Arg(Selection)
    ->Arg(Move)
    ->Arg(Deal)
    ->ArgName("selection0_move1_deal2")
    ->Iterations(1);

}  // namespace

BENCHMARK_MAIN();
