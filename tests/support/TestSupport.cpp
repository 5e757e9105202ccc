/*
 * Turns column text into cards in a GameState and back into text, and drives an Engine through a
 * press on a card. SetColumns hands each string to SetColumn, which clears the column, reads the
 * tokens through ParseCard and sets the length last; ColumnText walks that length to give the text
 * back. A token with an unknown suit or a rank out of range throws, which stops the test that
 * holds it.
 */
#include "TestSupport.h"

#include <sstream>
#include <stdexcept>

namespace {

// An ace is written only as A: "1" fails the range check below. stoi itself throws when the text
// does not begin with a number.
int16_t ParseRank(const std::string& t) {
    if (t == "A") return 1;
    if (t == "J") return 11;
    if (t == "Q") return 12;
    if (t == "K") return 13;
    const int v = std::stoi(t);
    if (v < 2 || v > 10) throw std::invalid_argument("bad rank " + t);
    return static_cast<int16_t>(v);
}

int16_t ParseSuit(char c) {
    switch (c) {
        case 'S': return Spades;
        case 'H': return Hearts;
        case 'C': return Clubs;
        case 'D': return Diamonds;
    }
    throw std::invalid_argument(std::string("bad suit ") + c);
}

void ParseCard(const std::string& t, int16_t& suit, int16_t& rank) {
    if (t.size() < 2) throw std::invalid_argument("bad card " + t);
    // The suit is the last character and the rest is the rank, so "10S" splits into 10 and S.
    suit = ParseSuit(t.back());
    rank = ParseRank(t.substr(0, t.size() - 1));
}

}  // namespace

void SetColumn(GameState& s, int col, const char* text) {
    // Every row is cleared first, so cards of a longer column set earlier do not stay behind
    // beyond the new length.
    for (int r = 1; r <= RowCount; ++r) {
        s.CellFace[col][r] = FaceDown;
        s.CellSuit[col][r] = 0;
        s.CellRank[col][r] = 0;
    }
    std::istringstream in(text);
    std::string token;
    int16_t row = 0;
    while (in >> token) {
        ++row;
        // A bare "d" names no card and keeps this suit and rank.
        int16_t suit = Spades, rank = 1, face = FaceUp;
        if (token[0] == 'd') {
            face = FaceDown;
            if (token.size() > 2 && token[1] == ':') ParseCard(token.substr(2), suit, rank);
        } else {
            if (token.back() == '*') {
                face = FaceMarked;
                token.pop_back();
            }
            ParseCard(token, suit, rank);
        }
        s.CellFace[col][row] = face;
        s.CellSuit[col][row] = suit;
        s.CellRank[col][row] = rank;
    }
    s.ColLen[col] = row;
}

void SetColumns(GameState& s, std::initializer_list<const char*> columns) {
    int col = 0;
    for (const char* text : columns) SetColumn(s, ++col, text);
    while (col < ColumnCount) SetColumn(s, ++col, "");
}

std::string CardText(int16_t suit, int16_t rank) {
    static const char* ranks[] = {"?", "A", "2", "3", "4", "5", "6", "7", "8", "9", "10", "J", "Q", "K"};
    static const char suits[] = "SHCD";
    std::string t = rank >= 0 && rank <= 13 ? ranks[rank] : "?";
    t += suit >= 0 && suit <= 3 ? suits[suit] : '?';
    return t;
}

// A face-down card is written with its name, so "d 9S*" comes back as "d:AS 9S*".
std::string ColumnText(const GameState& s, int col) {
    std::string out;
    for (int r = 1; r <= s.ColLen[col]; ++r) {
        if (!out.empty()) out += ' ';
        const int16_t face = s.CellFace[col][r];
        const std::string card = CardText(s.CellSuit[col][r], s.CellRank[col][r]);
        if (face == FaceDown)
            out += "d:" + card;
        else
            out += card + (face == FaceMarked ? "*" : "");
    }
    return out;
}

void PressCard(Engine& e, int16_t col, int16_t row, bool left) {
    GameState& s = e.State;
    s.ClickCol = col;
    s.ClickRow = row;
    // The click position is already stored when a face-down card ends the press.
    if (s.CellFace[col][row] == FaceDown) return;
    if (left) {
        if (s.SelCol != 0) {
            e.MoveSelection();
        } else {
            e.ClearMarks();
            e.SelectRun();
        }
        s.ClickCol = 0;
        s.ClickRow = 0;
        e.RemoveCompletedRuns();
        e.View().DrawBoard();
    } else if (!e.Options.RightClickMove) {
        e.RemoveCompletedRuns();
        e.View().DrawBoard();
    } else {
        e.AutoMoveRun();
        e.RemoveCompletedRuns();
        if (e.Options.AutoHints)
            e.mnuHelpSteps_Click();
        else
            e.View().DrawBoard();
    }
}
