// The SuddenDeath rules: the hero's counter, lengthened status and position
// mark; family 120 at level 1; the item conversions and the monster table.

#include "hacks/monster/sudden_death.h"

#include <cstdint>

#include "game/records/chara_record.h"
#include "game/records/chara_records.h"
#include "game/records/item_edits.h"
#include "game/records/item_fields.h"
#include "game/records/item_kind.h"
#include "game/records/item_number.h"
#include "game/records/item_record.h"
#include "game/records/monster.h"
#include "game/records/obj_table.h"
#include "game/snapshot/game_snapshot.h"
#include "game/util/random.h"
#include "hack/floor_queries.h"
#include "hacks/common/floor_bands.h"
#include "hacks/common/floor_start_bodies.h"
#include "hacks/common/pop_data_bodies.h"

namespace hacks {

namespace sudden_death {
namespace {

using game::CharaRecord;
using game::ItemRecord;
using game::WriteBack;

// ---- The hero.

// The counter is loaded into this word; the hero's own record goes with it.
constexpr auto kCounter = CharaRecord::kDeadMark;
// Lengthened by depth; the held and marking counters take the same value.
constexpr auto kLengthened = CharaRecord::kParalysisCounter;
constexpr auto kHeldWith = CharaRecord::kPinnedCounter;
// While it runs, monsters lose the hero's position.
constexpr auto kMarking = CharaRecord::kInvisibleCounter;

// The lengthened value by the current floor.
constexpr FloorStep kLengths[] = {{19, 20}, {39, 30}, {0xFFFF, 40}};

bool KilledSinceLastTick() {
    const game::GameSnapshot& snapshot = game::TheGameSnapshot();
    return snapshot.killedCount != snapshot.previousKilledCount;
}

// ---- Monsters.

// The jaguar family: held at level 1 with the routine of type 259.
constexpr std::uint16_t kJaguarFamily = 120;
constexpr std::uint16_t kJaguarLevel = 1;
constexpr int kRoutineSource = 259;
constexpr auto kBorrowedRoutine = game::CharaChangeMode::kRoutine476From16;

// Families whose target can be the hero's marked position.
constexpr std::uint16_t kFirstTargetFamily = 76;
constexpr std::uint16_t kLastTargetFamily = 132;
// A monster's target cell as one word: y in the low byte, x in the high one.
constexpr auto kTargetWord = CharaRecord::kWord454;
constexpr std::uint16_t CellWord(std::uint8_t x, std::uint8_t y) {
    return static_cast<std::uint16_t>(y | x << 8);
}

// ---- Items: a kind becomes another on r(256) below the chance.

constexpr std::uint32_t kDrawOf = 256;
constexpr std::uint32_t kScrollChance = 4;
constexpr std::uint16_t kPurificationScroll = 202;
constexpr std::uint16_t kDebuutaStone = 142;
constexpr std::uint32_t kStoneChance = 8;
constexpr std::int32_t kSingleStone = 1;
constexpr std::uint16_t kFuumaStone = 567;
constexpr std::uint32_t kPotChance = 4;
constexpr std::uint16_t kBlessingPot = 401;

bool DrawsBelow(std::uint32_t chance) { return game::GetRandomBelow(kDrawOf) < chance; }

// A scroll turned into the purification scroll loses its blessing, else its
// curse.
void ScrollRule(game::ObjView item) {
    if (!game::IsScrollKind(item[ItemRecord::kKind]) || !DrawsBelow(kScrollChance)) return;
    game::ChangeItemKind(item, kPurificationScroll);
    game::RemoveBlessingElseCurse(item);
}

void StoneRule(game::ObjView item) {
    if (item[ItemRecord::kKind] != kDebuutaStone || !DrawsBelow(kStoneChance)) return;
    if (!hack::IsFloorStart() || game::GetItemNumber(item) == kSingleStone) return;
    game::ChangeItemKind(item, kFuumaStone);
}

void PotRule(game::ObjView item) {
    if (!game::IsTsuboKind(item[ItemRecord::kKind]) || !DrawsBelow(kPotChance)) return;
    game::ChangeItemKind(item, kBlessingPot);
}

// ---- The monster table: family 120 only by depth, without 109/1.

constexpr game::Monster kRemoved[] = {{109, 1}, {120, 1}, {120, 2}, {120, 3}};
constexpr std::uint8_t kJaguarWeight = 15;
constexpr MonsterPopRow kJaguarRows[] = {
    {.typeId = 292, .firstFloor = 9, .lastFloor = 19, .weight = kJaguarWeight},
    {.typeId = 293, .firstFloor = 20, .lastFloor = 39, .weight = kJaguarWeight},
    {.typeId = 294, .firstFloor = 40, .lastFloor = hack::kLastFloorOfAll, .weight = kJaguarWeight},
};

}  // namespace
}  // namespace sudden_death

VeyraHackSuddenDeath::Mask VeyraHackSuddenDeath::ObjConvertVeyra(ObjView obj, ObjExtView, GameAddress) {
    using namespace sudden_death;
    Mask mask = 0;
    if (hack::IsFloorStart() || (obj[kCounter] != 0 && KilledSinceLastTick())) {
        obj.Set(kCounter, static_cast<std::uint16_t>(deathCounterValue));
        obj.Set(CharaRecord::kDeathTable, game::ObjRecordAddress(game::ObjTable::kHeroRecord).Value());
        mask = WriteBack::kCharaBlock;
    }
    const std::uint16_t lengthened = obj[kLengthened];
    if (lengthened != 0 && lengthened != obj[kMarking]) {
        const std::uint16_t length = ValueOnFloor(kLengths, game::TheGameSnapshot().currentFloor);
        for (const auto field : {kLengthened, kMarking, kHeldWith}) obj.Set(field, length);
        mask = WriteBack::kCharaBlock;
    }
    const std::uint16_t marking = obj[kMarking];
    if (marking != 0 && obj[kLengthened] != marking && marking == obj[kHeldWith]) {
        obj.Set(kLengthened, marking);
        mask = WriteBack::kCharaBlock;
    }
    heroMarkActive = marking != 0 ? 1 : 0;
    if (heroMarkActive != 0) {
        heroMarkX = obj[CharaRecord::kX];
        heroMarkY = obj[CharaRecord::kY];
    }
    return mask;
}

VeyraHackSuddenDeath::Mask VeyraHackSuddenDeath::ObjConvertMonster(ObjView obj, ObjExtView, GameAddress) {
    using namespace sudden_death;
    Mask mask = 0;
    const std::uint16_t family = obj[CharaRecord::kSpecies];
    if (family == kJaguarFamily && obj[CharaRecord::kLevel] != kJaguarLevel) {
        obj.Set(CharaRecord::kLevel, kJaguarLevel);
        mask = WriteBack::kMainFields;
    }
    if (family == kJaguarFamily && game::IsCharaChanged(obj)) {
        game::ApplyMonsterToChara(obj, kRoutineSource, kBorrowedRoutine);
        obj.Set(CharaRecord::kLevel, kJaguarLevel);
        game::SetCharaByte482To44(obj);
        mask = WriteBack::kMainFields;
    }
    if (family >= kFirstTargetFamily && family <= kLastTargetFamily && heroMarkActive != 0 &&
        obj[kTargetWord] == CellWord(heroMarkX, heroMarkY)) {
        obj.Set(kTargetWord, CellWord(obj[CharaRecord::kX], obj[CharaRecord::kY]));
        mask |= WriteBack::kTargetCell;
    }
    return mask;
}

VeyraHackSuddenDeath::Mask VeyraHackSuddenDeath::ObjConvertItem(ObjView obj, ObjExtView, GameAddress) {
    using namespace sudden_death;
    if (!game::IsNewOrChangedItem(obj, game::KindStamp::kFirst)) return 0;
    ScrollRule(obj);
    StoneRule(obj);
    PotRule(obj);
    return WriteBack::kWholeRecord;
}

void VeyraHackSuddenDeath::SetMonsterPopControlData() {
    using namespace sudden_death;
    SetMonsterPopDataDefault(monsterPop);
    for (const game::Monster& key : kRemoved) monsterPop.Remove(key);
    AppendMonsterRows(monsterPop, kJaguarRows);
}

int VeyraHackSuddenDeath::AddHaveItem() { return AddIdentifiedItem(sudden_death::kPurificationScroll); }

}  // namespace hacks
