#include <gtest/gtest.h>

#include <algorithm>
#include <string>

#include "DrawingCheck.h"
#include "Fingerprint.h"

// The pinned behaviour of the whole game. A change that alters behaviour on
// purpose updates this number and says so in its commit.
constexpr uint64_t PinnedFingerprint = 12004961433885637007ull;

TEST(Fingerprint, IsPinned) {
    EXPECT_EQ(BehaviourFingerprint(), PinnedFingerprint);
}

TEST(Fingerprint, IsRepeatable) {
    EXPECT_EQ(BehaviourFingerprint(), BehaviourFingerprint());
}

// The same games as a soak: after every event the screen shows the board,
// each choice group has its one tick, and the toggles match their marks.
TEST(Fingerprint, EveryEventLeavesTheScreenAndMenusRight) {
    int events = 0, closed = 0, done = 0;
    for (int i = 0; i < FingerprintGameCount; ++i) {
        bool gameClosed = false;
        PlayFingerprintGame(i, [&](GameWindow& w, RecordingHost& host) {
            ++events;
            gameClosed = host.Ends > 0;
            done = std::max<int>(done, w.Game.State.DoneCount);
            const std::string drawing = CheckDrawing(w.Game.State, w.Elements);
            ASSERT_EQ(drawing, "") << "game " << i << " event " << events;
            const MenuModel& m = w.Menus();
            const GameOptions& o = w.Game.Options;
            ASSERT_EQ(m.Checked(MenuId::mnuMast4) + m.Checked(MenuId::mnuMast2) + m.Checked(MenuId::mnuMast1),
                      1);
            ASSERT_EQ(m.Checked(MenuId::mnuRndA) + m.Checked(MenuId::mnuRndB) + m.Checked(MenuId::mnuRndC),
                      1);
            ASSERT_EQ(m.Checked(MenuId::mnuESC0) + m.Checked(MenuId::mnuESC1) + m.Checked(MenuId::mnuESC2),
                      1);
            ASSERT_EQ(m.Checked(MenuId::mnuHelpOneMast), o.OneSuitHints);
            ASSERT_EQ(m.Checked(MenuId::mnuHelpStepsAuto), o.AutoHints);
            ASSERT_EQ(m.Checked(MenuId::mnuSelect), o.SelectAfterMove);
            ASSERT_EQ(m.Checked(MenuId::mnuOnRight), o.RightClickMove);
            ASSERT_EQ(m.Checked(MenuId::mnuFulLine), o.DealNeedsFullColumns);
        });
        closed += gameClosed;
    }
    // The policy reaches the paths that matter.
    EXPECT_GT(events, FingerprintGameCount * 100);
    EXPECT_GT(closed, 0) << "no game was closed by Esc";
    EXPECT_LT(closed, FingerprintGameCount);
    EXPECT_GT(done, 0) << "no game completed a run";
}
