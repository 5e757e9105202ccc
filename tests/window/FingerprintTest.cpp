#include <gtest/gtest.h>

#include <string>

#include "DrawingCheck.h"
#include "Fingerprint.h"

// The pinned behaviour of the whole game. A change that alters behaviour on
// purpose updates these numbers and says so in its commit.
constexpr uint64_t PinnedFingerprint = 13042151118727911472ull;
constexpr PlayCounts PinnedCounts{6, 6};
static_assert(PinnedCounts.RunsCompleted > 0 && PinnedCounts.RunsUndone > 0,
              "a pin whose games never undo a completed run does not guard that undo");

TEST(Fingerprint, IsPinned) {
    const Fingerprint f = BehaviourFingerprint();
    EXPECT_EQ(f.Hash, PinnedFingerprint) << "what the game does has changed";
    EXPECT_EQ(f.Counts.RunsCompleted, PinnedCounts.RunsCompleted) << "runs completed";
    EXPECT_EQ(f.Counts.RunsUndone, PinnedCounts.RunsUndone) << "completed runs brought back by undo";
}

TEST(Fingerprint, IsRepeatable) {
    EXPECT_EQ(BehaviourFingerprint().Hash, BehaviourFingerprint().Hash);
}

namespace {

// The first thing the screen or the menus show wrong, or "" when all is right.
std::string ScreenOrMenuProblem(const GameWindow& w) {
    const std::string drawing = CheckDrawing(w.Game.State, w.Elements);
    if (!drawing.empty()) return "drawing: " + drawing;
    const MenuModel& m = w.Menus();
    struct Group {
        const char* Name;
        MenuId Items[3];
    };
    static constexpr Group Groups[] = {
        {"suit set", {MenuId::mnuMast4, MenuId::mnuMast2, MenuId::mnuMast1}},
        {"deal", {MenuId::mnuRndA, MenuId::mnuRndB, MenuId::mnuRndC}},
        {"Esc action", {MenuId::mnuESC0, MenuId::mnuESC1, MenuId::mnuESC2}},
    };
    for (const Group& g : Groups) {
        int ticks = 0;
        for (MenuId id : g.Items) ticks += m.Checked(id);
        if (ticks != 1) return std::string(g.Name) + " group has " + std::to_string(ticks) + " ticks";
    }
    const GameOptions& o = w.Game.Options;
    struct Toggle {
        const char* Name;
        MenuId Item;
        bool On;
    };
    const Toggle toggles[] = {
        {"mnuHelpOneMast", MenuId::mnuHelpOneMast, o.OneSuitHints},
        {"mnuHelpStepsAuto", MenuId::mnuHelpStepsAuto, o.AutoHints},
        {"mnuSelect", MenuId::mnuSelect, o.SelectAfterMove},
        {"mnuOnRight", MenuId::mnuOnRight, o.RightClickMove},
        {"mnuFulLine", MenuId::mnuFulLine, o.DealNeedsFullColumns},
    };
    for (const Toggle& t : toggles)
        if (m.Checked(t.Item) != t.On)
            return std::string(t.Name) + " is " + (t.On ? "unticked" : "ticked") + " while its option is " +
                   (t.On ? "on" : "off");
    return "";
}

}  // namespace

// The same games as a soak: after every event the screen shows the board,
// each choice group has its one tick, and the toggles match their marks. The
// first wrong event stops the play, so one fault makes one message.
TEST(Fingerprint, EveryEventLeavesTheScreenAndMenusRight) {
    int events = 0, closed = 0;
    std::string problem;
    for (int i = 0; i < FingerprintGameCount && problem.empty(); ++i) {
        int event = 0;
        bool gameClosed = false;
        PlayFingerprintGame(i, [&](GameWindow& w, RecordingHost& host) {
            ++events;
            gameClosed = host.Ends > 0;
            problem = ScreenOrMenuProblem(w);
            if (!problem.empty())
                problem = "game " + std::to_string(i) + ", event " + std::to_string(event) + ": " + problem;
            ++event;
            return problem.empty();
        });
        closed += gameClosed;
    }
    ASSERT_EQ(problem, "");
    // The policy reaches the paths that matter.
    EXPECT_GT(events, FingerprintGameCount * 100);
    EXPECT_GT(closed, 0) << "no game was closed by Esc";
    EXPECT_LT(closed, FingerprintGameCount);
}
