// Seeded random play over every deal mode, suit set and combination of the
// five toggles, checking the board after every action. The number of actions
// in all comes from VELMORA_SOAK_ACTIONS (default 115,200), the seed from
// VELMORA_SOAK_SEED.
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <sstream>
#include <string>

#include "Consistency.h"
#include "Runs.h"
#include "TestSupport.h"

namespace {

constexpr int Combinations = 32;
constexpr int Cases = 9;  // deal modes x suit sets

long long EnvNumber(const char* name, long long fallback) {
    const char* text = std::getenv(name);
    return text && *text ? std::atoll(text) : fallback;
}

// At least the number asked for, spread evenly.
long long ActionsPerCombination() {
    const long long total = EnvNumber("VELMORA_SOAK_ACTIONS", 115200);
    return std::max(1LL, (total + Cases * Combinations - 1) / (Cases * Combinations));
}

void SetToggles(GameOptions& o, int bits) {
    o.OneSuitHints = bits & 1;
    o.AutoHints = bits & 2;
    o.SelectAfterMove = bits & 4;
    o.RightClickMove = bits & 8;
    o.DealNeedsFullColumns = bits & 16;
}

// The nine stored fields with every mark turned back into a plain face.
bool SameBoardUnmarked(const GameState& a, const GameState& b) {
    GameState x = a, y = b;
    for (GameState* s : {&x, &y})
        for (auto& column : s->CellFace)
            for (auto& face : column)
                if (face == FaceMarked) face = FaceUp;
    return x.StockPos == y.StockPos && x.DeckSuit == y.DeckSuit && x.DeckRank == y.DeckRank &&
           x.CellFace == y.CellFace && x.CellSuit == y.CellSuit && x.CellRank == y.CellRank &&
           x.ColLen == y.ColLen && x.DoneSuit == y.DoneSuit && x.DoneCount == y.DoneCount;
}

bool SameCards(const GameState& a, const GameState& b) {
    return a.StockPos == b.StockPos && a.CellSuit == b.CellSuit && a.CellRank == b.CellRank &&
           a.ColLen == b.ColLen && a.DoneSuit == b.DoneSuit && a.DoneCount == b.DoneCount;
}

int FaceDownCount(const GameState& s, int c) {
    int f = 0;
    while (f < s.ColLen[c] && s.CellFace[c][f + 1] == FaceDown) ++f;
    return f;
}

bool FillRuleRefuses(const GameState& s) {
    int n = 0;
    for (int c = 1; c <= ColumnCount; ++c) n += s.ColLen[c];
    for (int c = 1; c <= ColumnCount; ++c)
        if (n < 10 ? s.ColLen[c] > 1 : s.ColLen[c] == 0) return true;
    return false;
}

enum class Act { Left, Other, FaceDownPress, Base, Stock, Undo, Marking, Background, NewGame };

const char* ActName(Act a) {
    static const char* const names[] = {"left press",  "other press", "press on a face-down card",
                                        "column base", "stock",       "undo",
                                        "marking",     "background",  "new game"};
    return names[static_cast<int>(a)];
}

class Player {
public:
    Player(int16_t mode, int16_t suits, uint64_t seed) : random_(seed * 2 + 1), pick_(seed) {
        game_.Options.DealMode = mode;
        game_.Options.SuitCount = suits;
    }

    // Plays one combination of toggles; returns an empty string or the first fault.
    std::string Play(int toggles, long long actions) {
        SetToggles(game_.Options, toggles);
        NewGame();
        long long segmentEnd = NewSegment(0);
        for (long long i = 1; i <= actions; ++i) {
            std::string fault = Step();
            if (fault.empty()) fault = CheckBoard(game_.State, game_.Options);
            if (!fault.empty()) {
                std::ostringstream out;
                out << "toggles " << toggles << ", action " << i << " (" << ActName(last_) << "): " << fault;
                return out.str();
            }
            Count();
            if (i == segmentEnd) {
                if (!UndoEverything()) return "undoing everything did not give back the deal";
                segmentEnd = NewSegment(i);
            }
        }
        return "";
    }

    // Plays without undo or new game until the store has overflowed, then
    // undoes all 1000 snapshots; the board stays sound throughout.
    std::string Overflow(int toggles) {
        SetToggles(game_.Options, toggles);
        NewGame();
        keepHistory_ = true;
        aimed_ = true;
        long long stalled = 0;
        for (long long i = 1; FullPushes < 5; ++i) {
            if (i > 200000) return "the store never overflowed";
            // A game that has run out of moves is given up for a fresh one.
            const int16_t depth = game_.State.HistoryDepth;
            if (++stalled > 100) {
                NewGame();
                stalled = 0;
            }
            std::string fault = Step();
            if (game_.State.HistoryDepth != depth) stalled = 0;
            if (fault.empty()) fault = CheckBoard(game_.State, game_.Options);
            if (!fault.empty()) return std::string(ActName(last_)) + ": " + fault;
        }
        keepHistory_ = false;
        if (game_.State.HistoryDepth != HistoryCapacity) return "store not full";
        for (int k = 1; k <= HistoryCapacity; ++k) {
            game_.mnuBack_Click();
            const std::string fault = CheckBoard(game_.State, game_.Options);
            if (!fault.empty()) return "undo " + std::to_string(k) + ": " + fault;
        }
        const GameState last = game_.State;
        game_.mnuBack_Click();
        return game_.State == last ? "" : "an undo past the store changed the board";
    }

    long long Pushes = 0, FullPushes = 0, Removed = 0, UndoneToTheDeal = 0;
    int Deepest = 0, Longest = 0;

private:
    int Pick(int n) { return static_cast<int>(pick_.Next() * n); }

    // Segments end with undoing everything. Most play aimlessly with many
    // undos; some play to win with few, and now and then one runs long
    // enough to overflow the store.
    long long NewSegment(long long now) {
        aimed_ = Pick(2) == 0;
        planned_ = 0;
        const int length = Pick(100) < 4 ? 1200 + Pick(1800) : 1 + Pick(900);
        return now + length;
    }

    void Count() {
        const GameState& s = game_.State;
        if (s.DoneCount > done_) Removed += s.DoneCount - done_;
        done_ = s.DoneCount;
        Deepest = std::max<int>(Deepest, s.HistoryDepth);
        for (int c = 1; c <= ColumnCount; ++c) Longest = std::max<int>(Longest, s.ColLen[c]);
    }

    void NewGame() {
        game_.mnuNew_Click();
        afterDeal_ = game_.State;
        lost_ = false;
        done_ = 0;
        planned_ = 0;
    }

    // Back to the board right after the deal, when nothing has been dropped
    // from the store since; else a new game.
    bool UndoEverything() {
        if (lost_) {
            NewGame();
            return true;
        }
        const bool undoes = game_.State.HistoryDepth > 0;
        while (game_.State.HistoryDepth > 0) game_.mnuBack_Click();
        if (undoes) ++UndoneToTheDeal;
        return SameBoardUnmarked(game_.State, afterDeal_) && (!undoes || game_.State.SelCol == 0) &&
               CheckBoard(game_.State, game_.Options).empty();
    }

    // A face-up card, most often the deepest of its column's face-up cards or
    // the top card.
    bool PickFaceUp(int16_t& col, int16_t& row) {
        GameState& s = game_.State;
        for (int tries = 0; tries < 20; ++tries) {
            col = static_cast<int16_t>(Pick(ColumnCount) + 1);
            if (s.ColLen[col] == 0) continue;
            const int first = FaceDownCount(s, col) + 1;
            row = static_cast<int16_t>(first + Pick(s.ColLen[col] - first + 1));
            return true;
        }
        return false;
    }

    // With a run selected: a top card it may go onto, when there is one.
    bool PickTarget(int16_t& col, int16_t& row) {
        GameState& s = game_.State;
        const int need = s.CellRank[s.SelCol][s.SelRow] + 1;
        const int start = Pick(ColumnCount);
        for (int i = 0; i < ColumnCount; ++i) {
            const int16_t c = static_cast<int16_t>((start + i) % ColumnCount + 1);
            if (c != s.SelCol && s.ColLen[c] > 0 && s.CellRank[c][s.ColLen[c]] == need) {
                col = c;
                row = s.ColLen[c];
                return true;
            }
        }
        return false;
    }

    Act Choose() {
        if (planned_ != 0) return Act::Left;
        if (aimed_ && Pick(10) < 7) return Plan() ? Act::Left : Act::Stock;
        const int r = Pick(1000);
        if (r < 360) return Act::Left;
        if (r < 560) return Act::Other;
        if (r < 580) return Act::FaceDownPress;
        if (r < 660) return Act::Base;
        if (r < 720) return Act::Stock;
        if (r < (aimed_ ? 730 : 880)) return keepHistory_ ? Act::Other : Act::Undo;
        if (r < 920) return Act::Marking;
        if (r < 997 || keepHistory_) return Act::Background;
        return Act::NewGame;
    }

    // A player who looks for a good move: a run from the top onto a card one
    // higher, best of its own suit, best when it uncovers a face-down card;
    // else into an empty column when that frees something. The move is made
    // with the usual presses: select the run, then press the card or the
    // column base.
    bool Plan() {
        const GameState& s = game_.State;
        const bool wander = Pick(10) < 9;
        int best = 0;
        for (int16_t c = 1; c <= ColumnCount; ++c) {
            if (s.ColLen[c] == 0) continue;
            const TopRun run = FindTopRun(s, c);
            for (int16_t a = run.DeepestRow; a <= s.ColLen[c]; ++a) {
                const int16_t rank = s.CellRank[c][a];
                const bool uncovers = a > 1 && s.CellFace[c][a - 1] == FaceDown;
                const bool sitsWell = a > 1 && !uncovers && s.CellRank[c][a - 1] == rank + 1;
                const bool whole = a == run.DeepestRow;
                for (int16_t l = 1; l <= ColumnCount; ++l) {
                    if (l == c) continue;
                    const int16_t len = s.ColLen[l];
                    const bool legal = len == 0 || s.CellRank[l][len] == rank + 1;
                    if (!legal) continue;
                    int score = 0;
                    if (len == 0) {
                        if (whole && a > 1 && !sitsWell) score = uncovers ? 6 : 2;
                    } else if (whole) {
                        score = (s.CellSuit[l][len] == run.Suit ? 10 : 1) + (uncovers ? 5 : 0) -
                                (sitsWell ? 8 : 0);
                    }
                    // Keeping a long history, most moves are any legal move, so
                    // the game wanders instead of being won.
                    if (keepHistory_) score = wander ? 1 : std::max(score, 1);
                    score = score > 0 ? score * 4 + Pick(4) : 0;
                    if (score > best) {
                        best = score;
                        fromCol_ = c;
                        fromRow_ = a;
                        planned_ = l;
                    }
                }
            }
        }
        if (best == 0) planned_ = 0;
        return best > 0;
    }

    std::string Step() {
        GameState& s = game_.State;
        const GameState before = s;
        const int draws = view_.Draws;
        const int captions = view_.Captions;
        last_ = Choose();
        switch (last_) {
            case Act::Left: {
                int16_t col = 0, row = 0;
                if (planned_ != 0 && (s.SelCol != fromCol_ || s.SelRow != fromRow_)) {
                    col = fromCol_;  // first press of the plan: pick the run up
                    row = fromRow_;
                } else if (planned_ != 0) {
                    col = planned_;
                    planned_ = 0;
                    if (s.ColLen[col] == 0) {
                        last_ = Act::Base;
                        return Base(col, before, draws, captions);
                    }
                    row = s.ColLen[col];
                } else {
                    const bool aimed = s.SelCol != 0 && Pick(10) < 7 && PickTarget(col, row);
                    if (!aimed && !PickFaceUp(col, row)) return "";
                }
                const bool selected = s.SelCol != 0;
                PressCard(game_, col, row, true);
                // A press meant to pick the planned run up may have moved a
                // run selected before instead: then the plan is dropped.
                if (planned_ != 0 && (s.SelCol != fromCol_ || s.SelRow != fromRow_)) planned_ = 0;
                const bool pushed = Pushed(before, captions);
                if (pushed && !selected) return "a selection stored a snapshot";
                if (!pushed && !SameCards(before, s)) return "cards moved without a snapshot";
                if (s.ClickCol != 0 || s.ClickRow != 0) return "left press left the click behind";
                if (view_.Draws - draws != 1 + (pushed && game_.Options.AutoHints ? 1 : 0))
                    return "wrong number of drawings";
                return "";
            }
            case Act::Other: {
                int16_t col = 0, row = 0;
                if (!PickFaceUp(col, row)) return "";
                PressCard(game_, col, row, false);
                const bool pushed = Pushed(before, captions);
                if (!pushed && !SameCards(before, s)) return "cards moved without a snapshot";
                if (!game_.Options.RightClickMove) {
                    GameState expected = before;  // no completed run can lie on the board
                    expected.ClickCol = col;
                    expected.ClickRow = row;
                    if (!(s == expected)) return "a press changed the board with the option off";
                }
                if (game_.Options.RightClickMove && s.SelCol != 0) return "selection survived";
                if (view_.Draws - draws != 1) return "wrong number of drawings";
                return "";
            }
            case Act::FaceDownPress: {
                const int16_t col = static_cast<int16_t>(Pick(ColumnCount) + 1);
                const int f = FaceDownCount(s, col);
                if (f == 0) return "";
                const int16_t row = static_cast<int16_t>(Pick(f) + 1);
                PressCard(game_, col, row, Pick(2) == 0);
                GameState expected = before;
                expected.ClickCol = col;
                expected.ClickRow = row;
                if (!(s == expected) || view_.Draws != draws) return "a face-down press changed something";
                return "";
            }
            case Act::Base: {
                int16_t col = static_cast<int16_t>(Pick(ColumnCount) + 1);
                if (Pick(10) < 7)  // most often an empty one
                    for (int16_t c = 1; c <= ColumnCount; ++c)
                        if (s.ColLen[c] == 0) col = c;
                return Base(col, before, draws, captions);
            }
            case Act::Stock: {
                const bool refused =
                    s.StockPos == DeckSize || (game_.Options.DealNeedsFullColumns && FillRuleRefuses(s));
                game_.ImgRub_Click(s.StockPos);
                if (refused) return Unchanged(before, draws, captions);
                if (!Pushed(before, captions) || s.StockPos != before.StockPos + 10 ||
                    view_.Draws - draws != 1)
                    return "stock deal";
                return "";
            }
            case Act::Undo: {
                game_.mnuBack_Click();
                if (before.HistoryDepth == 0) return Unchanged(before, draws, captions);
                if (s.HistoryDepth != before.HistoryDepth - 1 || s.SelCol != 0 || view_.Draws - draws != 1)
                    return "undo";
                return "";
            }
            case Act::Marking:
                game_.mnuHelpSteps_Click();
                return s.SelCol == 0 && view_.Draws - draws == 1 ? "" : "marking";
            case Act::Background:
                game_.ClearMarks();
                game_.View().DrawBoard();
                return "";
            case Act::NewGame:
                NewGame();
                return s.HistoryDepth == 0 && view_.LastCaption() == "Отменить ход" ? "" : "new game";
        }
        return "";
    }

    std::string Base(int16_t col, const GameState& before, int draws, int captions) {
        const GameState& s = game_.State;
        const bool refused = s.SelCol == 0 || s.ColLen[col] != 0;
        game_.lblZ_Click(col);
        if (refused) return Unchanged(before, draws, captions);
        if (!Pushed(before, captions) || view_.Draws - draws != 1 || s.SelCol != 0)
            return "move into an empty column";
        return "";
    }

    // Only a push sets the caption outside an undo or a new game.
    bool Pushed(const GameState& before, int captions) {
        if (view_.Captions == captions) return false;
        ++Pushes;
        if (before.HistoryDepth == HistoryCapacity) {
            lost_ = true;
            ++FullPushes;
        }
        return true;
    }

    std::string Unchanged(const GameState& before, int draws, int captions) const {
        if (!(game_.State == before)) return "a refused action changed the board";
        if (view_.Draws != draws || view_.Captions != captions)
            return "a refused action drew or set the caption";
        return "";
    }

    CountingView view_;
    SplitMixSource random_;
    SplitMixSource pick_;
    Engine game_{view_, random_};
    GameState afterDeal_{};
    bool lost_ = false;
    bool aimed_ = false;
    bool keepHistory_ = false;
    int16_t planned_ = 0, fromCol_ = 0, fromRow_ = 0;  // a move under way
    int done_ = 0;
    Act last_ = Act::Left;
};

struct SoakCase {
    int16_t Mode, Suits;
};

class Soak : public ::testing::TestWithParam<SoakCase> {};

TEST_P(Soak, EveryToggleCombinationKeepsTheBoardSound) {
    const auto [mode, suits] = GetParam();
    const uint64_t seed = static_cast<uint64_t>(EnvNumber("VELMORA_SOAK_SEED", 20240601)) + mode * 10 + suits;
    Player player(mode, suits, seed);
    const long long actions = ActionsPerCombination();
    for (int toggles = 0; toggles < Combinations; ++toggles) {
        const std::string fault = player.Play(toggles, actions);
        ASSERT_EQ(fault, "") << "mode " << mode << ", suits " << suits << ", seed " << seed;
    }
    RecordProperty("actions", std::to_string(actions * Combinations));
    std::printf(
        "%lld actions: %lld snapshots (%lld into a full store), %lld runs completed, "
        "%lld undone to the deal, deepest history %d, longest column %d\n",
        actions * Combinations, player.Pushes, player.FullPushes, player.Removed, player.UndoneToTheDeal,
        player.Deepest, player.Longest);
    EXPECT_GT(player.UndoneToTheDeal, 0);
}

TEST_P(Soak, PlayOverflowsTheStoreAndUndoesAllOfIt) {
    const auto [mode, suits] = GetParam();
    const uint64_t seed = static_cast<uint64_t>(EnvNumber("VELMORA_SOAK_SEED", 20240601)) + mode * 10 + suits;
    Player player(mode, suits, seed);
    // Undo is out of play here, so the toggles that matter are the fill rule
    // and the marking after every move.
    EXPECT_EQ(player.Overflow(static_cast<int>(seed % Combinations)), "") << "seed " << seed;
}

std::string CaseName(const ::testing::TestParamInfo<SoakCase>& info) {
    const char* modes[] = {"Hard", "Easy", "Rest"};
    return modes[info.param.Mode] + std::to_string(info.param.Suits);
}

INSTANTIATE_TEST_SUITE_P(ModesAndSuits, Soak,
                         ::testing::Values(SoakCase{Hard, 1}, SoakCase{Hard, 2}, SoakCase{Hard, 4},
                                           SoakCase{Easy, 1}, SoakCase{Easy, 2}, SoakCase{Easy, 4},
                                           SoakCase{Rest, 1}, SoakCase{Rest, 2}, SoakCase{Rest, 4}),
                         CaseName);

}  // namespace
