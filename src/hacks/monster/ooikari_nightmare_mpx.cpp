// OoikariNightmareMPX's item, monster and stairs hooks, its tables and statuses,
// and Easy's own values.

#include "hacks/monster/ooikari_nightmare_mpx.h"

#include <algorithm>
#include <array>
#include <cstdint>
#include <span>
#include <vector>

#include "game/floor/turn_counters.h"
#include "game/patches/main_module_patches.h"
#include "game/records/chara_record.h"
#include "game/records/data_array.h"
#include "game/records/hero_status.h"
#include "game/records/item_data.h"
#include "game/records/item_edits.h"
#include "game/records/item_fields.h"
#include "game/records/item_kind.h"
#include "game/records/item_record.h"
#include "game/records/monster.h"
#include "game/records/monster_scans.h"
#include "game/records/monster_status.h"
#include "game/snapshot/game_snapshot.h"
#include "game/util/random.h"
#include "hack/floor_queries.h"
#include "hack/monster_status_rows.h"
#include "hacks/common/floor_start_bodies.h"

namespace hacks {

namespace nightmare_mpx {
namespace {

using game::CharaRecord;
using game::ItemRecord;
using game::MonsterStatusRecord;
using game::WriteBack;

// ---- Weapons, shields and monsters on a new turn.

// Status counters cut short: +400, +402, +404, +406, +408, +410, +412,
// +414, +422, +424, +426, +428, +430, +432, +436, +440. The odd +405 that
// stands among them is left out: no counter begins there.
constexpr std::array<std::uint32_t, 16> kShortenedCounters{400, 402, 404, 406, 408, 410, 412, 414,
                                                           422, 424, 426, 428, 430, 432, 436, 440};
constexpr std::uint32_t kCutOutOf = 256;
// Each running counter has its own 40 in 256 chance per new turn, about 15.6 percent, so several
// may be cut in the same pass.
constexpr std::uint32_t kCutChance = 40;
// Also the threshold: a counter at 0 or 1 is left alone, so the cut can't start a status that
// isn't running.
constexpr std::uint16_t kCounterLeft = 1;
constexpr std::uint16_t kEnraged = 0xFFFF;

// ---- The turn counter and the stairs.

constexpr std::uint16_t kFirstJumpedTurn = 970;
// The jump takes in turns 970 to 1498. The upper bound is exclusive, so a floor already at 1499
// isn't written again.
constexpr std::uint16_t kJumpedToTurn = 1499;
constexpr std::uint16_t kFloorsPerStep = 10;
constexpr std::uint16_t kLastFloor = 99;
constexpr std::uint16_t kBackFromLastFloor = 90;
constexpr std::uint16_t kLowestTarget = 1;

// The stairs' floor: kept by a draw of 1 in d (d the floor's tens, at least
// 1), else ten floors back.
std::uint16_t StairsTarget(std::uint16_t floor) {
    // The tens decide how likely the hero is to keep the floor: floor 10 gives 1 and is kept
    // without fail, floor 20 gives 2 and is kept half the time, floor 90 gives 9 and is kept one
    // time in nine. The lower limit of 1 keeps the draw's range from being 0 on floors below 10.
    const std::uint32_t tens = std::max<std::uint32_t>(floor / kFloorsPerStep, 1);
    if (game::GetRandomBelow(tens) == 0) return floor;
    // Floor 99 is no multiple of ten; the formula below would send it to 80, so it gets its own
    // target of 90.
    if (floor == kLastFloor) return kBackFromLastFloor;
    // The integer division rounds down to the ten before a further ten is taken off: 50 gives 5 *
    // 10 - 10 = 40.
    const int back = floor / kFloorsPerStep * kFloorsPerStep - kFloorsPerStep;
    return static_cast<std::uint16_t>(std::max<int>(back, kLowestTarget));
}

// ---- Floor start.

using FloorCountWords = std::array<std::uint16_t, 8>;
constexpr FloorCountWords kFloorCountWords{10, 5, 100, 0, 125, 0, 100, 0};
constexpr FloorCountWords kEasyFloorCountWords{10, 5, 50, 50, 25, 25, 25, 25};

constexpr std::uint8_t kMain1000ETest = 1;
constexpr std::uint8_t kMain1000ECommand = 1;
constexpr std::uint8_t kMainFF79Value = 127;

// The shopkeepers first, then every enemy; each takes マムル's routines.
constexpr std::array<int, 3> kShopkeeperTypes{166, 167, 168};
constexpr int kMamulType = 200;
constexpr std::uint16_t kDoublingFloor = 50;
// Only a far upper end, so that the range check amounts to "floor number 50 or later".
constexpr std::uint16_t kToLastFloorNumber = 9999;
constexpr double kDoubled = 2.0;
// The largest positive signed 16-bit value. A value of 20000 would double to 40000 and is held at
// 32767.
constexpr std::uint16_t kValueCap = 0x7FFF;
constexpr game::StatusWord kDoubledValues[] = {MonsterStatusRecord::kMaxHp, MonsterStatusRecord::kAttack,
                                               MonsterStatusRecord::kAttack2};
constexpr std::uint16_t kEnemySpeed = 6;

enum class Values : std::uint8_t { kOwn, kDoubled };

// Builds one type's status in the caller's work record and stores it under that type. The record
// is shared between calls, so the load has to come first: it puts this type's own values in place
// of those left by the previous one.
void StoreEnemyStatus(hack::VeyraHack& hack, game::MonsterStatusAll& work, int type, Values values) {
    const game::Monster key(type);
    // Starting from the pristine data keeps the doubling from piling up: a second run on a later
    // floor again gives twice the original value, not four times.
    work.Load(key, game::DataSource::kPristine);
    work.CopyRoutinesFrom(game::Monster(kMamulType), kRoutineWords2And8To16);
    if (values == Values::kDoubled) {
        // Only maximum HP and the two attack words are doubled; whatever else was loaded keeps its
        // own value.
        for (const game::StatusWord value : kDoubledValues) work.MultiplyValue(value, kDoubled, kValueCap);
    }
    work.SetSpeed(kEnemySpeed, kEnemySpeed);
    hack::SetSleepBytes(work, hack::kAllFF);
    hack.ChangeMonsterStatusAll(key, work);
}

// Sixteen strong monsters by type id, on every floor.
constexpr std::uint16_t kPopFirstFloor = 1;
constexpr std::uint8_t kPopWeight = 5;
// A row for floors 1 to 99 at the one shared weight, so no monster in the list is favoured over
// another.
constexpr MonsterPopRow Everywhere(std::uint16_t typeId) { return {typeId, kPopFirstFloor, kLastFloor, kPopWeight}; }
constexpr MonsterPopRow kMonsterRows[] = {
    Everywhere(171), Everywhere(183), Everywhere(189), Everywhere(204), Everywhere(208), Everywhere(213),
    Everywhere(228), Everywhere(239), Everywhere(258), Everywhere(264), Everywhere(267), Everywhere(271),
    Everywhere(274), Everywhere(291), Everywhere(304), Everywhere(192),
};

// あかりの巻物.
constexpr std::uint16_t kLightScroll = 192;

// ---- Starting equipment: 剛剣マンジカブラ and 風魔の盾.

constexpr std::array<std::uint16_t, 2> kStartingKinds{6, 50};

// The seals are only viewed, not owned; the arrays behind them are constants that live as long as
// the program.
struct StartingEquipment {
    std::uint16_t kind;
    std::span<const std::uint8_t> seals;
};
// The shield's six seals fill this capacity exactly, while the sword's four leave two free. A
// longer seal list needs a larger number here.
constexpr std::uint16_t kEasySealCapacity = 6;
// 壊 必 三 サ on the sword; 弟 five times and グ on the shield.
constexpr std::uint8_t kEasySwordSeals[] = {24, 2, 4, 21};
constexpr std::uint8_t kEasyShieldSeals[] = {83, 83, 83, 83, 83, 77};
constexpr StartingEquipment kEasyEquipment[] = {{6, kEasySwordSeals}, {50, kEasyShieldSeals}};

}  // namespace
}  // namespace nightmare_mpx

VeyraHackOoikariNightmareMPX::Mask VeyraHackOoikariNightmareMPX::ObjConvertItem(ObjView obj, ObjExtView,
                                                                                GameAddress) {
    // Limits the curse to the pass in which the turn counter moved, so an item whose curse is
    // lifted during a turn stays that way until the next one.
    if (!hack::TurnCounterChanged()) return 0;
    const std::uint16_t kind = obj[ItemRecord::kKind];
    if (!game::IsWeaponKind(kind) && !game::IsShieldKind(kind)) return 0;
    // The record is written back only if the setter reports true; otherwise 0 leaves it as it is.
    return game::SetBlessCurseState(obj, game::BlessCurse::kCursed) ? game::WriteBack::kWholeRecord : 0;
}

VeyraHackOoikariNightmareMPX::Mask VeyraHackOoikariNightmareMPX::ObjConvertMonster(ObjView obj, ObjExtView,
                                                                                   GameAddress) {
    using namespace nightmare_mpx;
    if (!hack::TurnCounterChanged()) return 0;
    Mask mask = 0;
    for (const std::uint32_t offset : kShortenedCounters) {
        const auto counter = CharaRecord::StatusCounterAt(offset);
        // The draw comes second, so random numbers are used up only for counters that are still
        // running.
        if (obj[counter] > kCounterLeft && game::GetRandomBelow(kCutOutOf) < kCutChance) {
            obj.Set(counter, kCounterLeft);
            mask |= WriteBack::kMainFields;
        }
    }
    // Anger that has dropped since the last turn is put back to the 16-bit maximum. The comparison
    // spares a write when nothing has changed.
    if (obj[CharaRecord::kAngerCounter] != kEnraged) {
        obj.Set(CharaRecord::kAngerCounter, kEnraged);
        mask |= WriteBack::kMainFields;
    }
    return mask;
}

VeyraHackOoikariNightmareMPX::Mask VeyraHackOoikariNightmareMPX::ObjConvertType79(ObjView obj, GameAddress) {
    using namespace nightmare_mpx;
    const game::GameSnapshot& s = game::TheGameSnapshot();
    // Stands before the floor test on purpose of effect: the turn jump applies on every floor, the
    // stairs change only on tens and 99.
    if (s.floorTurns >= kFirstJumpedTurn && s.floorTurns < kJumpedToTurn) game::SetFloorTurnCount(kJumpedToTurn);
    const std::uint16_t floor = s.currentFloor;
    if (floor != kLastFloor && floor % kFloorsPerStep != 0) return 0;
    // The target is drawn anew on each call, as no turn check guards this method.
    const std::uint16_t target = StairsTarget(floor);
    // A target equal to the stored one needs no write, which also covers the draws that keep the
    // floor when the stairs already point to it.
    if (obj[game::ObjRecord::kKind] == target) return 0;
    obj.Set(game::ObjRecord::kKind, target);
    return WriteBack::kSkipKindSync | WriteBack::kFloorChange;
}

void VeyraHackOoikariNightmareMPX::Cds1Map() { game::WriteDungeonStateWords350(nightmare_mpx::kFloorCountWords); }

void VeyraHackOoikariNightmareMPX::Cds1MonsterSetting() {
    using namespace nightmare_mpx;
    game::PatchMain1000E(kMain1000ETest, kMain1000ECommand);
    game::PatchMainFF79(kMainFF79Value);
}

void VeyraHackOoikariNightmareMPX::Cds1MonsterStatus() {
    using namespace nightmare_mpx;
    // Decided once per call and handed to every type, so shopkeepers and enemies are doubled on
    // the same floors.
    const Values values =
        hack::IsFloorNumberInRange(kDoublingFloor, kToLastFloorNumber) ? Values::kDoubled : Values::kOwn;
    game::MonsterStatusAll work;
    for (const int type : kShopkeeperTypes) StoreEnemyStatus(*this, work, type, values);
    const Data::Array<int> enemies = game::GetEnemyMonsterIds();
    // Should a shopkeeper's id turn up here too, it is simply stored again with the same result,
    // since each store starts from the pristine data.
    for (std::uint32_t k = 0; k < enemies.size(); ++k) StoreEnemyStatus(*this, work, enemies[k], values);
}

void VeyraHackOoikariNightmareMPX::SetMonsterPopControlData() {
    // No default rows are loaded after the reset, so the sixteen rows are the whole table.
    ResetAndEnable(monsterPop);
    AppendMonsterRows(monsterPop, nightmare_mpx::kMonsterRows);
}

void VeyraHackOoikariNightmareMPX::SetItemPopControlData() {
    // The defaults must be in place first, as the removal works on rows that are already there.
    SetItemPopDataDefault(itemPop);
    itemPop.Remove(kAllItemTables, nightmare_mpx::kLightScroll);
}

int VeyraHackOoikariNightmareMPX::AddHaveItem() {
    for (const std::uint16_t kind : nightmare_mpx::kStartingKinds) AddIdentifiedItem(kind);
    return 1;
}

void VeyraHackOoikariNightmareMPXEasy::Cds1Map() {
    game::WriteDungeonStateWords350(nightmare_mpx::kEasyFloorCountWords);
}

// Replaces the base method and doesn't call it, so the sword and shield are handed out once, here
// with seals.
int VeyraHackOoikariNightmareMPXEasy::AddHaveItem() {
    using namespace nightmare_mpx;
    for (const StartingEquipment& row : kEasyEquipment) {
        // A fresh record for each row, so the sword's seals can't carry over to the shield.
        game::ItemData item;
        const Data::Array<std::uint8_t> seals(std::vector<std::uint8_t>(row.seals.begin(), row.seals.end()));
        item.SetEquip(row.kind, ItemRecord::kFlagIdentified, 0, kEasySealCapacity, seals);
        game::AddItemToInventory(item);
    }
    return 1;
}

}  // namespace hacks
