#include "game/records/obj_table.h"

#include "app/attach/game_process_state.h"

namespace game {

std::uint32_t ObjRecordAddress(std::uint32_t index) {
    return ObjRecordAddress(TheGameProcessState().objTableAddress, index);
}

}  // namespace game
