#pragma once

#include <initializer_list>
#include <string>
#include <vector>

#include "Engine.h"

// Counts what the engine asks of the window.
class RecordingView final : public BoardView {
public:
    int Draws = 0;
    std::vector<std::string> Captions;
    void DrawBoard() override { ++Draws; }
    void SetUndoCaption(std::string_view caption) override { Captions.emplace_back(caption); }
    std::string Caption() const { return Captions.empty() ? std::string() : Captions.back(); }
};

// Gives the listed values in turn, then repeats the last one.
class ScriptedSource final : public RandomSource {
public:
    explicit ScriptedSource(std::vector<double> values) : values_(std::move(values)) {}
    double Next() override {
        const double v = values_[next_ < values_.size() ? next_ : values_.size() - 1];
        ++next_;
        return v;
    }

private:
    std::vector<double> values_;
    size_t next_ = 0;
};

// An engine with a recording view and a seeded source, for board fixtures.
struct TestEngine {
    RecordingView View;
    SplitMixSource Random{12345};
    Engine Game{View, Random};
    TestEngine() { Game.Options.SuitCount = 1; }
};

// Board fixtures as text, one string per column from row 1 upwards:
//   "d d 9S 8S* 7S*"   d face down (any card: "d" alone is the ace of spades,
//                      "d:KH" names it), 9S face up, 8S* face up and marked.
// Ranks A 2..10 J Q K, suits S H C D. Columns not listed are empty. Sets the
// grid and lengths only; stock, pile and selection stay as they were.
void SetColumns(GameState& s, std::initializer_list<const char*> columns);
void SetColumn(GameState& s, int col, const char* text);

// The same text for one column, as the state holds it.
std::string ColumnText(const GameState& s, int col);

// "KS" and friends.
std::string CardText(int16_t suit, int16_t rank);

// Counts what the engine asks of the window without allocating: the last
// caption is kept in a fixed buffer.
class CountingView final : public BoardView {
public:
    int Draws = 0;
    int Captions = 0;
    char Caption[64] = {};
    std::size_t CaptionSize = 0;
    void DrawBoard() override { ++Draws; }
    void SetUndoCaption(std::string_view caption) override {
        ++Captions;
        CaptionSize = caption.copy(Caption, sizeof Caption);
    }
    std::string_view LastCaption() const { return {Caption, CaptionSize}; }
};

// The engine calls that a press on a card slot makes, in the window's order:
// a press on a face-down card does nothing; the left button selects or moves,
// another button moves automatically while that option is on; completed runs
// are removed and the board drawn. For engine tests without a window.
void PressCard(Engine& e, int16_t col, int16_t row, bool left);
