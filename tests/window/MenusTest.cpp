/*
 * Checks the menus against the options they set: the fixed table of items, the three choice groups
 * with one tick each, and the toggles. A click goes through MenuClick, which changes the option
 * and its mark and, for a new suit or deal choice, starts a new game; the host is told which items
 * changed. Marks and options are kept in separate places, so the tests compare both, along with
 * draw counts and host notices. Options also live outside the game state, so neither a new game
 * nor an undo resets them.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "RecordingHost.h"
#include "TestSupport.h"

namespace {

// A choice group: Items[k] stands for Values[k], and Field points to the option that holds the
// value in force. The two arrays must keep the same order.
struct Group {
    MenuId Items[3];
    int16_t Values[3];
    int16_t GameOptions::*Field;
};

// The suit values run 4, 2, 1 because the items follow the order of the menu.
const Group Groups[] = {
    {{MenuId::mnuMast4, MenuId::mnuMast2, MenuId::mnuMast1}, {4, 2, 1}, &GameOptions::SuitCount},
    {{MenuId::mnuRndA, MenuId::mnuRndB, MenuId::mnuRndC}, {Hard, Easy, Rest}, &GameOptions::DealMode},
    {{MenuId::mnuESC0, MenuId::mnuESC1, MenuId::mnuESC2}, {0, 1, 2}, &GameOptions::EscAction},
};

// Counts the ticks instead of stopping at the first, so that both a group with none and a group
// with two are noticed.
int Ticked(const GameWindow& w, const Group& g) {
    int count = 0;
    for (MenuId id : g.Items) count += w.Menus().Checked(id) ? 1 : 0;
    return count;
}

}  // namespace

TEST(Menus, TableCaptionsOrderShortcutsAndMarks) {
    // What one menu line must be. A null Caption marks a separator, which is then checked by
    // IsSeparator and not by its text.
    struct Row {
        MenuId Id;
        MenuBarId Menu;
        const char* Caption;
        const char* Shortcut;
        bool Checkable, Checked;
    };
    const Row expected[] = {
        {MenuId::mnuNew, MenuBarId::mnuGame, "Заново", "", false, false},
        {MenuId::r1, MenuBarId::mnuGame, nullptr, "", false, false},
        {MenuId::mnuMast4, MenuBarId::mnuGame, "4 масти (пики, червы, трефы, бубны)", "", true, false},
        {MenuId::mnuMast2, MenuBarId::mnuGame, "2 масти (пики, червы)", "", true, false},
        {MenuId::mnuMast1, MenuBarId::mnuGame, "1 масть (пики)", "", true, true},
        {MenuId::r2, MenuBarId::mnuGame, nullptr, "", false, false},
        {MenuId::mnuRndA, MenuBarId::mnuGame, "Сложно (все карты перемешаны)", "", true, true},
        {MenuId::mnuRndB, MenuBarId::mnuGame, "Легко (перемешанные колоды выложены по очереди)", "", true,
         false},
        {MenuId::mnuRndC, MenuBarId::mnuGame, "Отдых (карты выложены в нужном порядке)", "", true, false},
        {MenuId::mnuESC0, MenuBarId::mnuESC, "Не назначено", "", true, true},
        {MenuId::r3, MenuBarId::mnuESC, nullptr, "", false, false},
        {MenuId::mnuESC1, MenuBarId::mnuESC, "Свернуть", "", true, false},
        {MenuId::mnuESC2, MenuBarId::mnuESC, "Закрыть", "", true, false},
        {MenuId::mnuBack, MenuBarId::mnuHelp, "Отменить ход", "Ctrl+Z", false, false},
        {MenuId::r4, MenuBarId::mnuHelp, nullptr, "", false, false},
        {MenuId::mnuHelpSteps, MenuBarId::mnuHelp, "Выделить карты, которые можно перенести", "F1", false,
         false},
        {MenuId::mnuHelpOneMast, MenuBarId::mnuHelp, "Для выделения учитывать только одномастные карты", "F2",
         true, false},
        {MenuId::mnuHelpStepsAuto, MenuBarId::mnuHelp,
         "После каждого хода выделять карты, которые можно перенести", "F3", true, false},
        {MenuId::r5, MenuBarId::mnuHelp, nullptr, "", false, false},
        {MenuId::mnuSelect, MenuBarId::mnuHelp, "Переложенная карта выделит одинаковые возрастающие масти",
         "", true, true},
        {MenuId::mnuOnRight, MenuBarId::mnuHelp, "Щелчок правой кнопкой мышки перенесет карты", "", true,
         true},
        {MenuId::mnuFulLine, MenuBarId::mnuHelp, "Раскладывать новые карты если ряды заполнены", "", true,
         false},
    };
    // Has to stop the test on a mismatch, because the loop below indexes expected up to
    // MenuItemCount.
    ASSERT_EQ(std::size(expected), static_cast<size_t>(MenuItemCount));
    EXPECT_STREQ(MenuBarTable[0].Title, "Игра");
    EXPECT_STREQ(MenuBarTable[1].Title, "ESC");
    EXPECT_STREQ(MenuBarTable[2].Title, "Разное");

    RecordingHost host;
    // The window is not loaded here, so the marks, captions and options checked are those it is
    // built with, before a game is dealt.
    GameWindow w(host);
    for (int i = 0; i < MenuItemCount; ++i) {
        const Row& e = expected[i];
        const MenuItemDef& d = MenuTable[i];
        SCOPED_TRACE(i);
        EXPECT_EQ(d.Id, e.Id);
        EXPECT_EQ(d.Menu, e.Menu);
        if (e.Caption) {
            EXPECT_STREQ(d.Caption, e.Caption);
            // The table and the live menu must agree; with no undo history the caption of mnuBack
            // is the plain one from the table.
            EXPECT_EQ(std::string(w.Menus().Caption(e.Id)), e.Caption);
            // Toolkits such as Qt read an ampersand in a menu text as the sign for a shortcut
            // letter and do not show it.
            EXPECT_EQ(std::string(d.Caption).find('&'), std::string::npos);
        } else {
            EXPECT_TRUE(IsSeparator(e.Id));
        }
        EXPECT_STREQ(d.Shortcut, e.Shortcut);
        EXPECT_EQ(d.Checkable, e.Checkable);
        EXPECT_EQ(w.Menus().Checked(e.Id), e.Checked);
    }
    // The toggles start as their items are ticked.
    const GameOptions& o = w.Game.Options;
    EXPECT_FALSE(o.OneSuitHints);
    EXPECT_FALSE(o.AutoHints);
    EXPECT_TRUE(o.SelectAfterMove);
    EXPECT_TRUE(o.RightClickMove);
    EXPECT_FALSE(o.DealNeedsFullColumns);
}

TEST(Menus, ChoiceAlreadyInForceChangesNothing) {
    HeadlessWindow w;
    // Play a move so that there is an undo history to keep.
    w.Window.ImgRub_Click(54);
    const GameState before = w.Window.Game.State;
    const std::string caption(w.Window.Menus().Caption(MenuId::mnuBack));
    ASSERT_EQ(caption, "Отменить ход (всего 1)");
    const int draws = w.Window.DrawCount();
    // These three are the values a new window starts with: one suit, the hard deal and no Esc
    // action. Acting on them would throw away the game and its undo step.
    for (MenuId id : {MenuId::mnuMast1, MenuId::mnuRndA, MenuId::mnuESC0}) w.Window.MenuClick(id);
    EXPECT_TRUE(w.Window.Game.State == before);
    EXPECT_EQ(w.Window.DrawCount(), draws);
    // The lone notice below is for this caption, changed by the deal at the start; the three
    // clicks add none.
    EXPECT_EQ(std::string(w.Window.Menus().Caption(MenuId::mnuBack)), caption);
    for (int i = 0; i < MenuItemCount; ++i)
        EXPECT_EQ(w.Host.ItemChanges[i], i == static_cast<int>(MenuId::mnuBack) ? 1 : 0) << i;
}

TEST(Menus, ChoiceComparesTheValueNotTheMark) {
    HeadlessWindow w;
    // The marks say one suit, the value says two: the click must act.
    w.Window.Game.Options.SuitCount = 2;
    const int draws = w.Window.DrawCount();
    // Had the handler looked at the tick, it would have taken one suit as already in force and
    // left SuitCount at 2.
    w.Window.mnuMast1_Click();
    EXPECT_EQ(w.Window.Game.Options.SuitCount, 1);
    EXPECT_EQ(w.Window.DrawCount() - draws, 1);
}

TEST(Menus, SuitChoiceStartsOneGame) {
    HeadlessWindow w;
    // Deals once first, so that there is a stock position and an undo step for the new game to
    // reset.
    w.Window.ImgRub_Click(54);
    const int draws = w.Window.DrawCount();
    w.Window.MenuClick(MenuId::mnuMast2);
    const GameWindow& g = w.Window;
    EXPECT_EQ(g.Game.Options.SuitCount, 2);
    EXPECT_FALSE(g.Menus().Checked(MenuId::mnuMast1));
    EXPECT_TRUE(g.Menus().Checked(MenuId::mnuMast2));
    EXPECT_FALSE(g.Menus().Checked(MenuId::mnuMast4));
    EXPECT_EQ(g.DrawCount() - draws, 1);
    EXPECT_EQ(g.Game.State.StockPos, 54);
    EXPECT_EQ(g.Game.State.HistoryDepth, 0);
    EXPECT_EQ(std::string(g.Menus().Caption(MenuId::mnuBack)), "Отменить ход");
    bool hearts = false;
    // Load deals spades only, so one heart among the 104 cards shows that the deck was built again
    // for two suits.
    for (int n = 1; n <= DeckSize; ++n) hearts = hearts || g.Game.State.DeckSuit[n] == Hearts;
    EXPECT_TRUE(hearts);

    w.Window.MenuClick(MenuId::mnuMast2);
    EXPECT_EQ(g.DrawCount() - draws, 1) << "the same item again does nothing";
}

TEST(Menus, RestThenFourSuitsDealsTwoGames) {
    HeadlessWindow w;
    const int draws = w.Window.DrawCount();
    // Each choice starts its own game, hence two draws. The deal mode outlives the suit choice, so
    // the second game is laid out in order too.
    w.Window.MenuClick(MenuId::mnuRndC);
    w.Window.MenuClick(MenuId::mnuMast4);
    const GameState& s = w.Window.Game.State;
    EXPECT_EQ(w.Window.DrawCount() - draws, 2);
    // The ordered deal leaves no stock: four columns of 11 and six of 10 make 44 + 60 = 104 cards.
    EXPECT_EQ(s.StockPos, 104);
    EXPECT_EQ(s.ColLen[1], 11);
    EXPECT_EQ(s.ColLen[10], 10);
    EXPECT_EQ(s.CellSuit[4][2], Hearts) << "the ordered deal steps through four suits";
}

TEST(Menus, EscChoiceDrawsNothingAndSetsTheKey) {
    HeadlessWindow w;
    const int draws = w.Window.DrawCount();
    w.Window.MenuClick(MenuId::mnuESC2);
    EXPECT_EQ(w.Window.DrawCount(), draws);
    EXPECT_TRUE(w.Window.Menus().Checked(MenuId::mnuESC2));
    EXPECT_FALSE(w.Window.Menus().Checked(MenuId::mnuESC0));
    w.Window.frmMain_KeyDown(27);
    EXPECT_EQ(w.Host.Closes, 1);
    w.Window.MenuClick(MenuId::mnuESC0);
    w.Window.frmMain_KeyDown(27);
    // The count stays at 1 from the earlier key, so the second Esc did not close.
    EXPECT_EQ(w.Host.Closes, 1);
    // One draw for the whole test: it comes from the last Esc, while the two choices and the
    // closing key drew nothing.
    EXPECT_EQ(w.Window.DrawCount() - draws, 1) << "Esc clears the marks once more";
}

TEST(Menus, OneTickedItemPerGroupAfterRandomChoices) {
    HeadlessWindow w;
    // A fixed seed, so that a failing step number can be reached again.
    SplitMixSource pick(99);
    for (int step = 0; step < 300; ++step) {
        // Scales a fraction to an index: 0.7 * 3 = 2.1 is cut to 2. The index stays within 0 to 2
        // as long as Next stays below 1.
        const Group& g = Groups[static_cast<int>(pick.Next() * 3)];
        const int item = static_cast<int>(pick.Next() * 3);
        w.Window.MenuClick(g.Items[item]);
        // The other groups are checked too, since a click in one must not disturb their ticks.
        for (const Group& h : Groups) {
            // A single tick is not enough, as it could sit on the wrong item; the loop below ties
            // each mark to the option's value.
            ASSERT_EQ(Ticked(w.Window, h), 1) << "step " << step;
            for (int k = 0; k < 3; ++k)
                ASSERT_EQ(w.Window.Menus().Checked(h.Items[k]),
                          w.Window.Game.Options.*h.Field == h.Values[k]);
        }
    }
}

TEST(Menus, ChoiceUnticksTheOthersInMenuOrderAndTicksItself) {
    // The host sees the changes in the order the rule makes them.
    struct OrderHost final : WindowHost {
        std::vector<MenuId> Changed;
        bool Minimize() override { return true; }
        void Close() override {}
        void EndProgram() override {}
        void MenuItemChanged(MenuId id) override { Changed.push_back(id); }
        void BoardChanged() override {}
    } host;
    GameWindow w(host);
    w.frmMain_Load(1.0f);
    // Drops whatever loading reported, so the list holds the notices of the next click alone.
    host.Changed.clear();
    w.MenuClick(MenuId::mnuESC1);
    // mnuESC2 was unticked already and so is missing from the list: a mark set to the value it has
    // sends no notice.
    EXPECT_EQ(host.Changed, (std::vector<MenuId>{MenuId::mnuESC0, MenuId::mnuESC1}));
    host.Changed.clear();
    w.MenuClick(MenuId::mnuRndC);
    // The new game resets the undo caption, which is unchanged and so silent.
    EXPECT_EQ(host.Changed, (std::vector<MenuId>{MenuId::mnuRndA, MenuId::mnuRndC}));
}

TEST(Menus, TogglesFlipMarkAndOptionTogether) {
    struct Toggle {
        MenuId Id;
        bool GameOptions::*Field;
    };
    const Toggle toggles[] = {
        {MenuId::mnuHelpOneMast, &GameOptions::OneSuitHints},
        {MenuId::mnuHelpStepsAuto, &GameOptions::AutoHints},
        {MenuId::mnuSelect, &GameOptions::SelectAfterMove},
        {MenuId::mnuOnRight, &GameOptions::RightClickMove},
        {MenuId::mnuFulLine, &GameOptions::DealNeedsFullColumns},
    };
    HeadlessWindow w;
    for (const Toggle& t : toggles) {
        SCOPED_TRACE(static_cast<int>(t.Id));
        // The starting mark is read and not assumed, because some of these toggles start on and
        // others off.
        const bool start = w.Window.Menus().Checked(t.Id);
        for (int k = 1; k <= 2; ++k) {
            w.Window.MenuClick(t.Id);
            // The first click turns the toggle over and the second brings it back, so both
            // directions are tested: a toggle that starts on goes off, then on.
            const bool now = k == 1 ? !start : start;
            EXPECT_EQ(w.Window.Menus().Checked(t.Id), now);
            EXPECT_EQ(w.Window.Game.Options.*t.Field, now);
        }
    }
}

TEST(Menus, PlainTogglesNeverDrawNorTouchTheBoard) {
    HeadlessWindow w;
    w.Window.SetBoardCheck(false);
    GameState& s = w.Window.Game.State;
    // The marks are there to be lost: a toggle that cleared or renewed them would change the
    // state.
    SetColumns(s, {"d 9S* 8S*", "10S*"});
    const GameState before = s;
    const int draws = w.Window.DrawCount();
    // mnuSelect comes twice, so it is switched both off and on again.
    for (MenuId id : {MenuId::mnuSelect, MenuId::mnuOnRight, MenuId::mnuFulLine, MenuId::mnuSelect})
        w.Window.MenuClick(id);
    EXPECT_TRUE(s == before);
    EXPECT_EQ(w.Window.DrawCount(), draws);
}

TEST(Menus, OneSuitHintsRemarksOnlyWhileAutoHintsIsOn) {
    HeadlessWindow w;
    w.Window.SetBoardCheck(false);
    GameState& s = w.Window.Game.State;
    // 9S can go onto the 10 of hearts only by rank.
    SetColumns(s, {"d 9S", "KD 10H", "QD", "QD", "QD", "QD", "QD", "QD", "QD", "QD"});
    // F1 follows the rule in force. OneSuitHints starts off, so a spade may go onto a heart and
    // the 9 is marked.
    w.Window.MenuClick(MenuId::mnuHelpSteps);  // F1: marks by rank
    ASSERT_EQ(ColumnText(s, 1), "d:AS 9S*");
    int draws = w.Window.DrawCount();
    w.Window.MenuClick(MenuId::mnuHelpOneMast);  // F2, marking after moves off
    EXPECT_TRUE(w.Window.Game.Options.OneSuitHints);
    EXPECT_EQ(ColumnText(s, 1), "d:AS 9S*") << "old marks stay";
    // With AutoHints off the new rule waits for the next marking, so nothing is drawn.
    EXPECT_EQ(w.Window.DrawCount(), draws);

    // The rule has to be off again here, or the marking that F3 starts would find no same-suit
    // target and leave the 9 unmarked.
    w.Window.MenuClick(MenuId::mnuHelpOneMast);    // back off
    w.Window.MenuClick(MenuId::mnuHelpStepsAuto);  // F3 on: marks at once
    EXPECT_EQ(ColumnText(s, 1), "d:AS 9S*");
    // Select the 9 by hand, then switch the rule: the selection goes, and
    // the 9 has no same-suit target any more.
    w.Window.Img_MouseDown(SlotIndex(1, 2), MouseButton::Left);
    ASSERT_EQ(s.SelCol, 1);
    // Taken afresh, because switching F3 on and the press on the 9 have both drawn since the last
    // count.
    draws = w.Window.DrawCount();
    // With AutoHints on, the change of rule drops the selection and marks the board anew, all in
    // one draw. The 9S needs a ten of spades now and finds just the ten of hearts.
    w.Window.MenuClick(MenuId::mnuHelpOneMast);
    EXPECT_EQ(s.SelCol, 0);
    EXPECT_EQ(ColumnText(s, 1), "d:AS 9S");
    EXPECT_EQ(s.ClickCol, 0);
    EXPECT_EQ(w.Window.DrawCount() - draws, 1);
}

TEST(Menus, AutoHintsOnMarksOffClears) {
    HeadlessWindow w;
    w.Window.SetBoardCheck(false);
    GameState& s = w.Window.Game.State;
    // By rank the 9S with its 8S fits the 10H, and the 7H fits the 8S, so marks are due in two
    // columns. The filler queens offer no target for these cards.
    SetColumns(s, {"d 9S 8S", "KD 10H", "7H", "QD", "QD", "QD", "QD", "QD", "QD", "QD"});
    // A selection in place: F3 drops it either way.
    w.Window.Img_MouseDown(SlotIndex(3, 1), MouseButton::Left);
    ASSERT_EQ(s.SelCol, 3);
    int draws = w.Window.DrawCount();
    // Column 3 ends up marked but not selected: its star now comes from the marking and no longer
    // from the press.
    w.Window.MenuClick(MenuId::mnuHelpStepsAuto);
    EXPECT_TRUE(w.Window.Game.Options.AutoHints);
    EXPECT_EQ(ColumnText(s, 1), "d:AS 9S* 8S*");
    EXPECT_EQ(ColumnText(s, 3), "7H*");
    EXPECT_EQ(s.SelCol, 0);
    EXPECT_EQ(w.Window.DrawCount() - draws, 1);

    w.Window.Img_MouseDown(SlotIndex(1, 3), MouseButton::Left);  // select the 8
    ASSERT_EQ(s.SelCol, 1);
    draws = w.Window.DrawCount();
    w.Window.MenuClick(MenuId::mnuHelpStepsAuto);
    EXPECT_FALSE(w.Window.Game.Options.AutoHints);
    // Searching the text for a star catches a mark on any card of the columns that had one.
    for (int c = 1; c <= 3; ++c) EXPECT_EQ(ColumnText(s, c).find('*'), std::string::npos) << c;
    EXPECT_EQ(s.SelCol, 0);
    EXPECT_EQ(w.Window.DrawCount() - draws, 1);
}

TEST(Menus, UndoKeepsOptions) {
    HeadlessWindow w;
    w.Window.ImgRub_Click(54);
    // Both options are changed after the deal. If undo brought back options along with the board,
    // it would return them to their values from before it.
    w.Window.MenuClick(MenuId::mnuFulLine);
    w.Window.MenuClick(MenuId::mnuESC1);
    w.Window.MenuClick(MenuId::mnuBack);
    EXPECT_EQ(w.Window.Game.State.StockPos, 54);
    EXPECT_TRUE(w.Window.Game.Options.DealNeedsFullColumns);
    // The mark is checked beside the option, as undo could have put back one without the other.
    EXPECT_TRUE(w.Window.Menus().Checked(MenuId::mnuFulLine));
    EXPECT_EQ(w.Window.Game.Options.EscAction, 1);
    EXPECT_EQ(std::string(w.Window.Menus().Caption(MenuId::mnuBack)), "Отменить ход");
}
