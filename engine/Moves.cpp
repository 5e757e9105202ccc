#include "Engine.h"
#include "Runs.h"

void Engine::SelectRun() {
    GameState& s = State;
    const int16_t c = s.ClickCol;
    const int16_t r = s.ClickRow;
    if (!IsRunFrom(s, c, r)) return;
    s.SelCol = c;
    s.SelRow = r;
    for (int k = r; k <= s.ColLen[c]; ++k) s.CellFace[c][k] = FaceMarked;
}

void Engine::MoveSelection() {
    GameState& s = State;
    const int16_t to = s.ClickCol;
    const int16_t from = s.SelCol;
    // Any refusal turns the click into a fresh selection from the clicked card,
    // so clicking the selection again never merely drops it.
    if (to == from || s.ClickRow < s.ColLen[to] ||
        s.CellRank[from][s.SelRow] + 1 != s.CellRank[to][s.ClickRow]) {
        ClearMarks();
        SelectRun();
        return;
    }

    PushSnapshot();  // the run is still marked in the stored board

    const int16_t n = s.ColLen[from];
    int16_t t = s.ClickRow;
    for (int16_t k = s.SelRow; k <= n; ++k) {
        t += 1;
        s.CellSuit[to][t] = s.CellSuit[from][k];
        s.CellSuit[from][k] = 0;
        s.CellRank[to][t] = s.CellRank[from][k];
        s.CellRank[from][k] = 0;
        s.CellFace[from][k] = FaceDown;
        s.CellFace[to][t] = FaceUp;
    }
    s.ColLen[from] = s.SelRow - 1;
    if (s.ColLen[from] > 0) s.CellFace[from][s.ColLen[from]] = FaceUp;
    s.ColLen[to] = t;

    if (!Options.SelectAfterMove) {
        s.SelCol = 0;
        s.SelRow = 0;
    } else {
        // The moved run picks up the cards beneath it that carry on its suit,
        // down to a king at most.
        const int16_t suit = s.CellSuit[to][s.ClickRow + 1];
        int16_t m = s.CellRank[to][s.ClickRow];
        int16_t a = 0;
        for (int16_t k = s.ClickRow; k >= 1; --k) {
            if (s.CellFace[to][k] == FaceDown || s.CellSuit[to][k] != suit || s.CellRank[to][k] != m) break;
            a += 1;
            if (m >= 13) break;
            m += 1;
        }
        if (a == 0) {
            s.SelCol = 0;
            s.SelRow = 0;
        } else {
            const int16_t first = s.ClickRow - a + 1;
            for (int16_t k = first; k <= s.ColLen[to]; ++k) s.CellFace[to][k] = FaceMarked;
            s.SelCol = to;
            s.SelRow = first;
        }
    }

    if (Options.AutoHints) mnuHelpSteps_Click();
}
