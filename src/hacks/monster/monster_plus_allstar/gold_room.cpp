#include "hacks/monster/monster_plus_allstar/gold_room.h"

#include "game/snapshot/game_snapshot.h"

namespace hacks::NS_VeyraHackMonsterPlusAllstar {

namespace {

std::int32_t FloorNumber() { return game::TheGameSnapshot().floorIndex; }

}  // namespace

std::string GoldRoomEntry::GetFloorText() const {
    const std::int32_t floor = FloorNumber();
    if (floor == treasureLast) return name + " 宝物フロア";
    return name + " " + std::to_string(floor - treasureFirst + 1) + "F";
}

GoldRoomControl::GoldRoomControl(hack::VeyraHackSubWindowMessageControl* messages)
    : rooms{{11, 15, 16, 20, 30, "第一黄金の間"},
            {31, 35, 36, 40, 30, "第二黄金の間"},
            {61, 65, 66, 70, 30, "第三黄金の間"},
            {81, 85, 86, 90, 100, "最後の間"}},
      messages(messages) {}

bool GoldRoomControl::IsTreasureFloor() const {
    if (!found) return false;
    const std::int32_t floor = FloorNumber();
    for (const GoldRoomEntry& room : rooms) {
        if (room.treasureFirst <= floor && floor <= room.treasureLast) return true;
    }
    return false;
}

bool GoldRoomControl::IsLastTreasureFloor() const {
    if (!found) return false;
    const std::int32_t floor = FloorNumber();
    for (const GoldRoomEntry& room : rooms) {
        if (floor == room.treasureLast) return true;
    }
    return false;
}

int GoldRoomControl::GetStairsChance() const {
    const std::int32_t floor = FloorNumber();
    for (const GoldRoomEntry& room : rooms) {
        if (room.searchFirst <= floor && floor <= room.searchLast && room.chance != 0) return room.chance;
    }
    return 0;
}

void GoldRoomControl::UpdateInfoText() {
    std::string line = "黄金の間：未発見";
    if (found) {
        line = "黄金の間：発見！";
        const std::int32_t floor = FloorNumber();
        for (const GoldRoomEntry& room : rooms) {
            if (room.treasureFirst <= floor && floor <= room.treasureLast) {
                line = room.GetFloorText();
                break;
            }
        }
    }
    if (messages == nullptr) return;
    messages->header = line;
    messages->UpdateText();
}

}  // namespace hacks::NS_VeyraHackMonsterPlusAllstar
