// KaneNoMouja's monsters: the shopkeepers' statuses, the gitan frogs by
// floor band, their sleep values and the monster table.

#include <algorithm>
#include <cstdint>
#include <iterator>

#include "game/data/dungeon_data.h"
#include "game/records/chara_record.h"
#include "game/records/chara_records.h"
#include "game/records/inventory.h"
#include "game/records/item_kind.h"
#include "game/records/monster.h"
#include "game/records/write_back.h"
#include "game/snapshot/game_snapshot.h"
#include "hack/floor_queries.h"
#include "hack/monster_status_rows.h"
#include "hacks/common/floor_bands.h"
#include "hacks/common/keeper_rows.h"
#include "hacks/common/monster_rows.h"
#include "hacks/common/pop_data_bodies.h"
#include "hacks/shop/kane_no_mouja.h"

namespace hacks::kane {
namespace {

using game::CharaRecord;
using game::WriteBack;

constexpr std::uint16_t kShopkeeper = 73;
constexpr std::uint16_t kFrog = 76;

// A shopkeeper is matched here by species and level, so the three rows cover levels 1 to 3. The
// five numbers go together into SetCharaStatusMarked.
constexpr SpeciesStatusRow kKeeperRows[] = {
    {kShopkeeper, 1, {500, 200, 50, 6, 0}},
    {kShopkeeper, 2, {700, 300, 70, 6, 0}},
    {kShopkeeper, 3, {900, 400, 90, 6, 0}},
};

}  // namespace
}  // namespace hacks::kane

// ---- The frog's first visit by the current floor's band; floor 0 takes the
// deepest band.

namespace hacks::monster_rows::kane_frog_table {

constexpr std::uint16_t kByte482Value = 44;
constexpr ObjField<std::uint8_t> kByte102 = CharaRecord::kFlagByte102;

// The tokens after a Row() belong to it until the next Row(). The gitan pile therefore goes with
// floors 51-60, and the kByte102 value 12 with floors 71-80. The bands join without gaps: a frog
// on floor 35 becomes ガマゴン+ with status 8, 40, 99, 2, 68. When splitting a band, keep the
// neighbours touching.
constexpr auto kTokens = Steps(
    Species(kane::kFrog),
    Row().F(1, 10), S(4, 5, 99, 1, 4), Named({"子ガマラ+"}), Colour(164), B(kByte482, kByte482Value),
    Row().F(11, 20), S(6, 20, 99, 2, 36), Named({"ガマラ+"}), Colour(112), B(kByte482, kByte482Value),
    Row().F(21, 30), S(7, 35, 99, 2, 57), Named({"ガマグッチ+"}), Colour(112), B(kByte482, kByte482Value),
    Row().F(31, 40), S(8, 40, 99, 2, 68), Named({"ガマゴン+"}), Colour(112), B(kByte482, kByte482Value),
    Row().F(41, 50), S(10, 50, 99, 4, 180), Named({"ガマドーン+"}), Colour(161), B(kByte482, kByte482Value),
    Row().F(51, 60), S(15, 60, 99, 5, 800), Named({"ガマラージ+"}), Colour(122), B(kByte482, kByte482Value),
    HoldFlagged(game::ItemKind::kGitanPile, 1),
    Row().F(61, 70), S(20, 70, 99, 6, 1800), Named({"ガマライド+"}), Colour(141), B(kByte482, kByte482Value),
    Row().F(71, 80), S(25, 80, 99, 6, 5000), Named({"爆発ガマラ+"}), Colour(112), B(kByte482, kByte482Value),
    B(kByte102, 12),
    Row().F(81, 90), S(20, 45, 99, 6, 25000), Named({"黄金ガマラ+"}), Colour(173), B(kByte482, kByte482Value),
    SetBits(kByte343, 0x40), SetBits(kByte103, 0x01), ApStar(268, 3), ApStar(hack::kMamulType, 10), ApStar(173, 4),
    Row().From(91), S(350, 80, 0, 2, 30000), Named({"ガマラ神+"}), Colour(160), B(kByte482, kByte482Value),
    SetBits(kByte343, 0x08 | 0x20), ApStar(268, 2), ApStar(268, 3), ApStar(hack::kMamulType, 10), ApStar(173, 4));

constexpr RowTable kTable{kTokens};

}  // namespace hacks::monster_rows::kane_frog_table

namespace hacks::kane {
namespace {

// ---- The frog on every pass, and on new turns.

constexpr game::FloorRange kAngerClearedFloors{1, 80};
// ObjConvertMonster also compares the counter with this value first, so a frog that already has it
// causes no write-back on later passes.
constexpr std::uint16_t kAngerCleared = 0xFFFF;
// A frog that has stolen (+504 set) loses the flag and runs at these speeds.
constexpr FloorBand kStolenSpeeds[] = {
    {{41, 50}, 4}, {{51, 60}, 5}, {{61, 80}, 6}, {{91, 9999}, 2},
};
// On a new turn the item a frog holds becomes this one (flags 1, number 0).
constexpr FloorBand kHeldReplacements[] = {
    {{61, 70}, game::ItemKind::kGitanPile}, {{71, 80}, 596},
};
constexpr std::uint8_t kReplacedFlags = 1;
// On a new turn a frog that has stolen here takes routine word 3 of monster 200.
constexpr game::FloorRange kStolenRoutineFloors{81, 90};
constexpr int kStolenRoutineMonster = hack::kMamulType;

// Each step that uses this mask clears the byte at +504 and also changes the speed or the
// routines, so both regions have to be written back together.
constexpr game::WriteBackMask kStolenFlagBits = WriteBack::kPairBytes | WriteBack::kMainFields;

// ---- Floor start: the sleep and wake bytes of the frog types by the floor number.

constexpr int kFrogTypes[] = {171, 172, 173};
constexpr std::uint8_t kSleepByte3 = 255;
struct SleepWakeBand {
    game::FloorRange floors;
    std::uint8_t sleep1;
    std::uint8_t sleep2;
};
// Floors outside these two bands, such as 1-80, take kSleepWakeOtherwise instead.
constexpr SleepWakeBand kSleepWakeBands[] = {{{81, 90}, 0, 255}, {{91, 9999}, 255, 255}};
// The empty floor range is not tested: this entry is picked when the search through the bands
// finds nothing.
constexpr SleepWakeBand kSleepWakeOtherwise{{}, 64, 192};

// ---- The monster table.

constexpr game::Monster kRemovedMonsters[] = {{91, 1}, {kFrog, 1}, {kFrog, 2}, {kFrog, 3}};
// Each row is type, first floor, last floor and weight. Every ten-floor band has exactly one frog
// type, for example type 172 with weight 21 on floors 21-30. The name and status of the band then
// come from kane_frog_table, so the same type can appear as different frogs.
constexpr MonsterPopRow kFrogPopRows[] = {
    {171, 1, 10, 16},  {171, 11, 20, 21}, {171, 61, 70, 32}, {171, 91, 99, 64}, {172, 21, 30, 21},
    {172, 51, 60, 32}, {172, 71, 80, 32}, {173, 31, 40, 21}, {173, 41, 50, 32}, {173, 81, 90, 32},
};

}  // namespace
}  // namespace hacks::kane

namespace hacks {

// Runs in three stages: the status and name given while the name is unmarked, the frog fixes made
// on every pass, and the frog changes made on a new turn. The returned mask collects the regions
// of the record that were changed; a change left out of it would not be reported to the caller.
VeyraHackKaneNoMouja::Mask VeyraHackKaneNoMouja::ObjConvertMonster(ObjView obj, ObjExtView ext, GameAddress) {
    const game::GameSnapshot& snapshot = game::TheGameSnapshot();
    const std::uint16_t floor = snapshot.currentFloor;
    const std::uint16_t species = obj[game::CharaRecord::kSpecies];
    Mask mask = 0;
    if (game::IsCharaNameUnmarked(obj)) {
        if (species == kane::kShopkeeper) {
            if (const SpeciesStatusRow* row = FindSpeciesStatusRow(kane::kKeeperRows, obj)) {
                game::SetCharaStatusMarked(obj, row->status);
            }
            mask = game::WriteBack::kMainFields;
        } else if (species == kane::kFrog) {
            monster_rows::MarkedStatus family;
            const monster_rows::Visit visit{.currentFloor = floor, .floorNumber = snapshot.floorIndex};
            mask = game::WriteBack::kMainFields |
                   monster_rows::ApplyRows(monster_rows::kane_frog_table::kTable, obj, ext, visit, family);
        }
    }
    // Shopkeepers and other species stop here with whatever the first stage put in the mask.
    if (species != kane::kFrog) return mask;

    if (kane::kAngerClearedFloors.Holds(floor) && obj[game::CharaRecord::kAngerCounter] != kane::kAngerCleared) {
        obj.Set(game::CharaRecord::kAngerCounter, kane::kAngerCleared);
        mask |= game::WriteBack::kMainFields;
    }
    // Zero means that no speed band holds the floor. That is the case on floors 81-90, where the
    // byte at +504 must stay set until the new-turn step further down tests it. A band added here
    // for those floors would clear the byte first and disable that step.
    const std::uint16_t stolenSpeed = ValueOnFloor(kane::kStolenSpeeds, floor, 0);
    if (obj[game::CharaRecord::kPairByte504] != 0 && stolenSpeed != 0) {
        obj.Set(game::CharaRecord::kPairByte504, 0);
        game::SetCharaSpeed(obj, static_cast<std::int16_t>(stolenSpeed));
        mask |= kane::kStolenFlagBits;
    }
    // Everything above repeats on each pass; the item and routine changes below wait for a new
    // turn.
    if (!hack::TurnCounterChanged()) return mask;
    const std::uint16_t replacement = ValueOnFloor(kane::kHeldReplacements, floor, 0);
    // A frog with empty hands gets nothing. On floor 65 a held item becomes a gitan pile, on floor
    // 75 an item of kind 596, and on floor 85 the replacement is 0 and the item stays.
    if (replacement != 0 && !game::GetCharaHeldItemAddress(obj).IsZero()) {
        game::SetCharaHeldItemKindMain(replacement, kane::kReplacedFlags, 0, obj);
        mask |= game::WriteBack::kMainFields;
    }
    // The byte can still be set here on floors 81-90 because kStolenSpeeds has no band for them.
    // Clearing it makes the routine change happen once per theft and not on every later turn.
    if (obj[game::CharaRecord::kPairByte504] != 0 && kane::kStolenRoutineFloors.Holds(floor)) {
        obj.Set(game::CharaRecord::kPairByte504, 0);
        game::ApplyMonsterToChara(obj, kane::kStolenRoutineMonster, game::CharaChangeMode::kRoutines468To472);
        mask |= kane::kStolenFlagBits;
    }
    return mask;
}

// Gives all three frog types the same bytes. It reads floorIndex, while the bands in
// ObjConvertMonster are tested against currentFloor.
void VeyraHackKaneNoMouja::Cds1MonsterStatus() {
    const std::uint16_t floor = game::TheGameSnapshot().floorIndex;
    using kane::SleepWakeBand;
    // Floor 85 finds the first band and gives 0 and 255; floor 95 gives 255 and 255; floor 40
    // finds none and gives 64 and 192.
    const auto band =
        std::ranges::find_if(kane::kSleepWakeBands, [&](const SleepWakeBand& b) { return b.floors.Holds(floor); });
    // The search result is compared with the end before it is dereferenced. Both choices are
    // namespace constants, so the reference stays valid.
    const SleepWakeBand& bytes = band != std::end(kane::kSleepWakeBands) ? *band : kane::kSleepWakeOtherwise;
    for (const int type : kane::kFrogTypes) {
        monsterStatus.ChangeSleepWake(type, bytes.sleep1, bytes.sleep2, kane::kSleepByte3);
    }
}

// The order matters: the default rows must be loaded before anything can be removed from them, and
// the new frog rows come last.
void VeyraHackKaneNoMouja::SetMonsterPopControlData() {
    SetMonsterPopDataDefault(monsterPop);
    // Taking out the default rows of the three frog levels leaves kFrogPopRows in sole charge of
    // where frogs appear. Removing after the append would take the new rows out as well.
    for (const game::Monster& monster : kane::kRemovedMonsters) monsterPop.Remove(monster);
    // The appended rows mark the table dirty.
    AppendMonsterRows(monsterPop, kane::kFrogPopRows);
}

}  // namespace hacks
