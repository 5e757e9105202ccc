#include "Engine.h"

// Placeholder until the rules of marking land: clears and draws.
void Engine::mnuHelpSteps_Click() {
    State.ClickCol = 0;
    State.ClickRow = 0;
    ClearMarks();
    view_.DrawBoard();
}
