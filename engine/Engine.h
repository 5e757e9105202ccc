#pragma once

#include <memory>

#include "BoardView.h"
#include "GameState.h"
#include "History.h"
#include "RandomSource.h"

// Owns the board state, the options held beside it and the undo store for the
// program's whole life. One member function per rule or command, named as the
// game names it; none of them allocates.
class Engine {
public:
    Engine(BoardView& view, RandomSource& random);
    Engine(const Engine&) = delete;
    Engine& operator=(const Engine&) = delete;

    GameState State;
    GameOptions Options;
    History& Hist() { return *history_; }
    const History& Hist() const { return *history_; }

    // Board.cpp
    void ResetGame();
    void ClearMarks();

    // Deals.cpp
    void mnuNew_Click();
    void BuildShuffledDeck();
    void BuildPackDeck();
    void AppendSpadesPack();
    void AppendTwoSuitPacks();
    void AppendFourSuitPacks();
    void BuildOrderedDeal();
    int16_t DrawIndex(int16_t n);  // 1..n from the random source

    // History.cpp
    void PushSnapshot();
    void mnuBack_Click();
    void SetUndoCaption();

    // Moves.cpp
    void SelectRun();
    void MoveSelection();

    // AutoMove.cpp
    void AutoMoveRun();
    void lblZ_Click(int16_t column);

    // Stock.cpp
    void ImgRub_Click(int16_t index);
    void RemoveCompletedRuns();

    // Marking.cpp
    void mnuHelpSteps_Click();

    BoardView& View() { return view_; }

private:
    void LayOutDealt(int16_t count);
    void AppendSuitPacks(int16_t packs, bool writeSuit);

    BoardView& view_;
    RandomSource& random_;
    std::unique_ptr<History> history_;
};
