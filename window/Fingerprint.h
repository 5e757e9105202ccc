#pragma once

#include <cstddef>
#include <cstdint>
#include <functional>

#include "../engine/RandomSource.h"
#include "GameWindow.h"
#include "RecordingHost.h"

// The behaviour fingerprint: a fixed list of seeded games played by a fixed
// policy through the window logic, hashed after every event. Any change of
// behaviour changes the number; a refactor keeps it.

// One thing a player can do, delivered the way the board widget delivers it.
struct PlayEvent {
    enum Kind : uint8_t { Press, Menu, Key };
    Kind What = Press;
    int16_t X = 0, Y = 0;  // board pixels
    MouseButton Button = MouseButton::Left;
    MenuId Item = MenuId::mnuNew;
    int16_t KeyCode = 0;
};

// Chooses the next event from what the board shows; draws only from policy.
PlayEvent ChooseEvent(const GameWindow& w, RandomSource& policy);

// A press is a press and a release at the same point: a card acts on the
// press, anything else on the click that the release completes.
void ApplyEvent(GameWindow& w, const PlayEvent& e);

class Fnv1a {
public:
    void Add(const void* data, size_t size);
    template <typename T>
    void AddValue(T v) {
        Add(&v, sizeof v);
    }
    uint64_t Value() const { return hash_; }

private:
    uint64_t hash_ = 14695981039346656037ull;
};

// The board state, the options, the menus, every element's geometry,
// visibility and picture, the drawing's write counts (which it then resets)
// and what the host was asked to do.
void HashWindow(Fnv1a& h, GameWindow& w, const RecordingHost& host);

constexpr int FingerprintGameCount = 18;
constexpr int FingerprintEventsPerGame = 600;

// What the games reached along the way, pinned beside the hash so that no
// change of the policy quietly stops playing these paths.
struct PlayCounts {
    int RunsCompleted = 0;
    int RunsUndone = 0;  // completed runs that an undo put back on the table
    PlayCounts& operator+=(const PlayCounts& o) {
        RunsCompleted += o.RunsCompleted;
        RunsUndone += o.RunsUndone;
        return *this;
    }
};

// Plays game i of the list; after() runs once loading is done and after every
// event, and stops the game by returning false. A game ends early, too, when
// the window is closed.
PlayCounts PlayFingerprintGame(int i, const std::function<bool(GameWindow&, RecordingHost&)>& after);

struct Fingerprint {
    uint64_t Hash = 0;
    PlayCounts Counts;
};

Fingerprint BehaviourFingerprint();
