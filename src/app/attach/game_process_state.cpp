#include "app/attach/game_process_state.h"

GameProcessState& TheGameProcessState() {
    static GameProcessState state;
    return state;
}
