/*
 * Binds the view and random source by reference and allocates the undo store.
 */
#include "Engine.h"

Engine::Engine(BoardView& view, RandomSource& random)
    : view_(view), random_(random), history_(std::make_unique<History>()) {}
