#include "Fingerprint.h"

#include <memory>
#include <type_traits>

#include "../engine/Runs.h"

namespace {

struct GamePlan {
    float Seconds;
    MenuId Suit;
    MenuId Deal;
};

// Times of day at the ends of the range and between, every suit set and
// deal mode. The last six deal the packs unshuffled, where runs come together
// more easily: two of them (13 and 17) complete runs, as do 3 and 6, and the
// policy's undo brings each of those runs back.
constexpr GamePlan Games[FingerprintGameCount] = {
    {0.0f, MenuId::mnuMast1, MenuId::mnuRndA},       {0.5f, MenuId::mnuMast2, MenuId::mnuRndA},
    {59.75f, MenuId::mnuMast4, MenuId::mnuRndA},     {3600.0f, MenuId::mnuMast1, MenuId::mnuRndB},
    {12345.678f, MenuId::mnuMast2, MenuId::mnuRndB}, {30000.25f, MenuId::mnuMast4, MenuId::mnuRndB},
    {43200.0f, MenuId::mnuMast1, MenuId::mnuRndC},   {50000.125f, MenuId::mnuMast2, MenuId::mnuRndC},
    {72000.5f, MenuId::mnuMast4, MenuId::mnuRndC},   {80000.0f, MenuId::mnuMast1, MenuId::mnuRndA},
    {86399.5f, MenuId::mnuMast1, MenuId::mnuRndA},   {86399.99f, MenuId::mnuMast2, MenuId::mnuRndA},
    {1000.0f, MenuId::mnuMast2, MenuId::mnuRndC},    {1997.0f, MenuId::mnuMast4, MenuId::mnuRndB},
    {2994.0f, MenuId::mnuMast1, MenuId::mnuRndB},    {3991.0f, MenuId::mnuMast1, MenuId::mnuRndC},
    {4988.0f, MenuId::mnuMast2, MenuId::mnuRndB},    {5985.0f, MenuId::mnuMast4, MenuId::mnuRndC},
};

int Pick(RandomSource& r, int n) {
    const int i = static_cast<int>(r.Next() * n);
    return i < n ? i : n - 1;
}

// The middle of what a slot shows of its card.
PlayEvent PressOnSlot(const Element& e, MouseButton button) {
    PlayEvent ev;
    ev.What = PlayEvent::Press;
    ev.X = static_cast<int16_t>(e.Left() + e.Width() / 2);
    ev.Y = static_cast<int16_t>(e.Top() + e.Height() / 2);
    ev.Button = button;
    return ev;
}

PlayEvent PressAt(int x, int y, MouseButton button = MouseButton::Left) {
    PlayEvent ev;
    ev.What = PlayEvent::Press;
    ev.X = static_cast<int16_t>(x);
    ev.Y = static_cast<int16_t>(y);
    ev.Button = button;
    return ev;
}

PlayEvent MenuEvent(MenuId id) {
    PlayEvent ev;
    ev.What = PlayEvent::Menu;
    ev.Item = id;
    return ev;
}

PlayEvent KeyEvent(int16_t code) {
    PlayEvent ev;
    ev.What = PlayEvent::Key;
    ev.KeyCode = code;
    return ev;
}

PlayEvent RandomPoint(RandomSource& r) {
    return PressAt(Pick(r, 1025), Pick(r, 534));
}

// A press on a card of a random non-empty column: a face-up one, or any.
PlayEvent CardPress(const GameWindow& w, RandomSource& r, bool faceUpOnly) {
    const GameState& s = w.Game.State;
    const int start = Pick(r, ColumnCount);
    const MouseButton button = r.Next() < 0.7 ? MouseButton::Left : MouseButton::Other;
    for (int k = 0; k < ColumnCount; ++k) {
        const int16_t c = static_cast<int16_t>((start + k) % ColumnCount + 1);
        const int16_t len = s.ColLen[c];
        if (len == 0) continue;
        int16_t lowest = 1;
        if (faceUpOnly)
            while (s.CellFace[c][lowest] == FaceDown) ++lowest;
        const int16_t row = static_cast<int16_t>(lowest + Pick(r, len - lowest + 1));
        return PressOnSlot(w.Elements.Img[SlotIndex(c, row)], button);
    }
    return RandomPoint(r);
}

// A press with the other button on the deepest card of a column's top run,
// which moves the run onto its suit where it can: the policy's way to make
// progress, so that runs get completed.
PlayEvent TopRunPress(const GameWindow& w, RandomSource& r) {
    const GameState& s = w.Game.State;
    const int start = Pick(r, ColumnCount);
    for (int k = 0; k < ColumnCount; ++k) {
        const int16_t c = static_cast<int16_t>((start + k) % ColumnCount + 1);
        if (s.ColLen[c] == 0) continue;
        const TopRun run = FindTopRun(s, c);
        return PressOnSlot(w.Elements.Img[SlotIndex(c, run.DeepestRow)], MouseButton::Other);
    }
    return RandomPoint(r);
}

// With a run selected: a left press on a top card where it may go, if any.
bool TargetPress(const GameWindow& w, RandomSource& r, PlayEvent& ev) {
    const GameState& s = w.Game.State;
    if (s.SelCol == 0) return false;
    const int16_t wanted = static_cast<int16_t>(s.CellRank[s.SelCol][s.SelRow] + 1);
    const int start = Pick(r, ColumnCount);
    for (int k = 0; k < ColumnCount; ++k) {
        const int16_t c = static_cast<int16_t>((start + k) % ColumnCount + 1);
        const int16_t len = s.ColLen[c];
        if (c == s.SelCol || len == 0 || s.CellRank[c][len] != wanted) continue;
        ev = PressOnSlot(w.Elements.Img[SlotIndex(c, len)], MouseButton::Left);
        return true;
    }
    return false;
}

// A left press on the deepest card of a column's top run: a selection.
PlayEvent TopRunSelect(const GameWindow& w, RandomSource& r) {
    PlayEvent ev = TopRunPress(w, r);
    ev.Button = MouseButton::Left;
    return ev;
}

PlayEvent StockClick(const GameWindow& w, RandomSource& r) {
    for (int16_t pos : StockPositions) {
        const Element& e = w.Elements.ImgRub(pos);
        if (e.Visible()) return PressAt(e.Left() + 6, e.Top() + 48);
    }
    return RandomPoint(r);
}

PlayEvent BaseClick(const GameWindow& w, RandomSource& r) {
    const int start = Pick(r, ColumnCount);
    for (int k = 0; k < ColumnCount; ++k) {
        const int16_t c = static_cast<int16_t>((start + k) % ColumnCount + 1);
        if (w.Game.State.ColLen[c] == 0) {
            const Element& base = w.Elements.lblZ[c];
            return PressAt(base.Left() + 35, base.Top() + 48);
        }
    }
    return RandomPoint(r);
}

constexpr MenuId Toggles[5] = {MenuId::mnuHelpOneMast, MenuId::mnuHelpStepsAuto, MenuId::mnuSelect,
                               MenuId::mnuOnRight, MenuId::mnuFulLine};
constexpr MenuId GameChoices[6] = {MenuId::mnuMast4, MenuId::mnuMast2, MenuId::mnuMast1,
                                   MenuId::mnuRndA,  MenuId::mnuRndB,  MenuId::mnuRndC};

// True while the last snapshot is older than a completed run, so that an undo
// now would put the run back on the table.
bool UndoBringsBackARun(const GameWindow& w) {
    const GameState& s = w.Game.State;
    return s.HistoryDepth > 0 && w.Game.Hist().DoneCount[s.HistoryDepth] < s.DoneCount;
}

}  // namespace

PlayEvent ChooseEvent(const GameWindow& w, RandomSource& r) {
    // By chance alone the games would hardly ever undo a completed run.
    if (UndoBringsBackARun(w) && r.Next() < 0.3) return MenuEvent(MenuId::mnuBack);
    const double p = r.Next();
    PlayEvent target;
    if (p < 0.30 && TargetPress(w, r, target)) return target;
    if (p < 0.15) return TopRunSelect(w, r);
    if (p < 0.30) return TopRunPress(w, r);
    if (p < 0.55) return CardPress(w, r, true);
    if (p < 0.60) return CardPress(w, r, false);
    if (p < 0.68) return StockClick(w, r);
    if (p < 0.72) return BaseClick(w, r);
    if (p < 0.75) return RandomPoint(r);
    if (p < 0.77) return MenuEvent(MenuId::mnuBack);
    if (p < 0.82) return MenuEvent(MenuId::mnuHelpSteps);
    if (p < 0.86) return MenuEvent(Toggles[Pick(r, 5)]);
    // New games are rare, or no game would get far.
    if (p < 0.864) return MenuEvent(GameChoices[Pick(r, 6)]);
    if (p < 0.866) return MenuEvent(MenuId::mnuNew);
    if (p < 0.905) {
        // Closing ends the game, so it is chosen less often.
        const double q = r.Next();
        return MenuEvent(q < 0.45 ? MenuId::mnuESC0 : q < 0.9 ? MenuId::mnuESC1 : MenuId::mnuESC2);
    }
    if (p < 0.935) return KeyEvent(27);
    return KeyEvent(static_cast<int16_t>(Pick(r, 256)));
}

void ApplyEvent(GameWindow& w, const PlayEvent& e) {
    switch (e.What) {
        case PlayEvent::Press:
            w.MousePress(e.X, e.Y, e.Button);
            w.MouseRelease(e.X, e.Y, e.Button);
            return;
        case PlayEvent::Menu:
            return w.MenuClick(e.Item);
        case PlayEvent::Key:
            return w.frmMain_KeyDown(e.KeyCode);
    }
}

void Fnv1a::Add(const void* data, size_t size) {
    const auto* bytes = static_cast<const unsigned char*>(data);
    for (size_t i = 0; i < size; ++i) {
        hash_ ^= bytes[i];
        hash_ *= 1099511628211ull;
    }
}

namespace {

void HashElement(Fnv1a& h, const Element& e) {
    h.AddValue(e.Left());
    h.AddValue(e.Top());
    h.AddValue(e.Width());
    h.AddValue(e.Height());
    h.AddValue(static_cast<uint8_t>(e.Visible()));
    h.AddValue(static_cast<uint8_t>(e.Picture().Kind));
    h.AddValue(e.Picture().Index);
}

}  // namespace

void HashWindow(Fnv1a& h, GameWindow& w, const RecordingHost& host) {
    static_assert(std::has_unique_object_representations_v<GameState>, "hashed as bytes");
    h.Add(&w.Game.State, sizeof w.Game.State);
    const GameOptions& o = w.Game.Options;
    for (int16_t v : {o.SuitCount, o.DealMode, o.EscAction}) h.AddValue(v);
    for (bool v : {o.OneSuitHints, o.AutoHints, o.SelectAfterMove, o.RightClickMove, o.DealNeedsFullColumns})
        h.AddValue(static_cast<uint8_t>(v));
    for (const MenuItemDef& item : MenuTable) h.AddValue(static_cast<uint8_t>(w.Menus().Checked(item.Id)));
    const std::string_view caption = w.Menus().Caption(MenuId::mnuBack);
    h.Add(caption.data(), caption.size());

    const BoardElements& e = w.Elements;
    for (const Element& slot : e.Img) HashElement(h, slot);
    for (const Element& base : e.lblZ) HashElement(h, base);
    for (int16_t pos : StockPositions) HashElement(h, e.ImgRub(pos));
    for (const Element& ready : e.ImgReady) HashElement(h, ready);

    ChangeLog& log = w.Elements.Changes;
    for (int v : {log.PositionWrites, log.SizeWrites, log.VisibilityWrites, log.PictureWrites, w.DrawCount(),
                  host.Minimizes, host.Closes, host.Ends})
        h.AddValue(static_cast<int32_t>(v));
    log.ResetCounters();
}

PlayCounts PlayFingerprintGame(int i, const std::function<bool(GameWindow&, RecordingHost&)>& after) {
    const GamePlan& plan = Games[i];
    RecordingHost host;
    auto window = std::make_unique<GameWindow>(host);
    GameWindow& w = *window;
    host.Window = &w;
    w.frmMain_Load(plan.Seconds);
    w.MenuClick(plan.Suit);
    w.MenuClick(plan.Deal);
    PlayCounts counts;
    if (!after(w, host)) return counts;
    SplitMixSource policy(0x5EED0000u + static_cast<uint64_t>(i));
    const int16_t& done = w.Game.State.DoneCount;
    for (int n = 0; n < FingerprintEventsPerGame && host.Ends == 0; ++n) {
        const PlayEvent e = ChooseEvent(w, policy);
        const int16_t doneBefore = done;
        ApplyEvent(w, e);
        // A new game empties the pile too, and that is no undo.
        if (done > doneBefore) counts.RunsCompleted += done - doneBefore;
        if (done < doneBefore && e.What == PlayEvent::Menu && e.Item == MenuId::mnuBack)
            counts.RunsUndone += doneBefore - done;
        if (!after(w, host)) break;
    }
    return counts;
}

Fingerprint BehaviourFingerprint() {
    Fnv1a h;
    Fingerprint f;
    for (int i = 0; i < FingerprintGameCount; ++i)
        f.Counts += PlayFingerprintGame(i, [&](GameWindow& w, RecordingHost& host) {
            HashWindow(h, w, host);
            return true;
        });
    f.Hash = h.Value();
    return f;
}
