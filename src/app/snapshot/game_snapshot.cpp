#include "app/snapshot/game_snapshot.h"

GameSnapshot& TheGameSnapshot() {
    static GameSnapshot snapshot;
    return snapshot;
}
