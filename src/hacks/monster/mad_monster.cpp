// MadMonster's and MadMonster2's rules. The shared slots read the class's
// column of kVariantRules; MadMonster2's own extras follow at the end.

#include "hacks/monster/mad_monster.h"

#include <algorithm>
#include <array>
#include <cstddef>
#include <cstdint>
#include <span>

#include "game/data/dungeon_edits.h"
#include "game/memory/game_address.h"
#include "game/memory/patch_writers.h"
#include "game/patches/chr_switch_patches.h"
#include "game/patches/item_module_patches.h"
#include "game/patches/main_module_patches.h"
#include "game/patches/script_operand_patches.h"
#include "game/records/chara_record.h"
#include "game/records/chara_records.h"
#include "game/records/data_array.h"
#include "game/records/hero_status.h"
#include "game/records/item_edits.h"
#include "game/records/item_fields.h"
#include "game/records/item_number.h"
#include "game/records/item_record.h"
#include "game/records/monster.h"
#include "game/records/monster_scans.h"
#include "game/records/monster_status.h"
#include "game/records/write_back.h"
#include "game/snapshot/game_snapshot.h"
#include "game/util/random.h"
#include "hack/floor_queries.h"
#include "hack/monster_status_rows.h"
#include "hacks/common/pop_data_bodies.h"
#include "hacks/monster/mad_monster2.h"

namespace hacks {

namespace mad_monster_core {
namespace {

using game::CharaRecord;
using game::ItemRecord;
using game::MonsterStatusAll;
using game::MonsterStatusRecord;
using game::WriteBack;
using mad_monster::MadVariant;

constexpr std::uint16_t K = game::kKeepRowWord;

std::uint16_t FloorNumber() { return game::TheGameSnapshot().floorIndex; }

// ---- Statuses.

// Family 73's types, stored after the enemy types.
constexpr int kShopkeeperTypes[] = {166, 167, 168};
constexpr double kAttackFactor = 2.0;
constexpr std::uint16_t kAttackCap = 0x7FFF;
// The speed (its class follows) below this floor number and from it on.
constexpr std::uint16_t kFastFloor = 50;
constexpr std::uint16_t kSpeedBelowFastFloor = 4;
constexpr std::uint16_t kSpeedFromFastFloor = 6;

// The type's pristine status under the rule, stored under its key.
void StoreMadStatus(hack::VeyraHack& hack, MonsterStatusAll& status, int type, std::uint16_t floor) {
    const game::Monster key(type);
    status.Load(key, game::DataSource::kPristine);
    if (floor < status.Status()[MonsterStatusRecord::kMaxHp]) status.Status().Set(MonsterStatusRecord::kMaxHp, floor);
    status.MultiplyAttack(kAttackFactor, kAttackCap);
    status.MultiplyAttack2(kAttackFactor, kAttackCap);
    const std::uint16_t speed = floor < kFastFloor ? kSpeedBelowFastFloor : kSpeedFromFastFloor;
    status.SetSpeed(speed, speed);
    hack::SetSleepBytes(status, hack::kAllFF);
    hack.ChangeMonsterStatusAll(key, status);
}

// ---- Pop tables.

// ンドゥバ, 火炎入道 and キグニ族 at level 1.
constexpr int kRemovedMonsterTypes[] = {209, 217, 218};
// つるはし, トンネルの杖, パコレプキンの腕輪.
constexpr ItemPopRow kRemovedItems[] = {
    item_pop_rows::Remove(kAllItemTables, 8),
    item_pop_rows::Remove(kAllItemTables, 368),
    item_pop_rows::Remove(kAllItemTables, 103),
};
// The three levels of the kangaroo family 110.
constexpr int kKangarooTypes[] = {262, 263, 264};

// ---- Floor start: settings and map.

constexpr std::uint8_t kMain1000ECompare = 10;
constexpr std::uint8_t kMain1000ECommand = 1;
constexpr std::uint16_t kFloorByte15AE = 2;
constexpr std::uint8_t kMainFF79 = 100;

// The dungeon state's eight words at +350; one holds the floor number up
// to the class's cap.
using StateWords = std::array<std::uint16_t, 8>;
constexpr StateWords kStateWords{5, 3, K, K, 0, 0, K, K};
constexpr std::size_t kCappedFloorWord = 4;

using SectionRow = std::array<std::uint16_t, 17>;
// Column 0 holds the class's value for the floor.
constexpr SectionRow kSection4Row{0, K, 0, K, K, 0, K, 0, K, 0, K, 0, 0, K, K, K, K};
constexpr std::size_t kSection4FloorColumn = 0;
constexpr SectionRow kSection3Row{K, K, K, K, 0, 0, K, 0, 0, 0, 0, 0, 0, K, K, K, K};

// Section 4's column 0 below the class's switch floor and from it on.
struct SwitchedValue {
    std::uint16_t below;
    std::uint16_t fromFloor;
    std::uint16_t from;
    std::uint16_t On(std::uint16_t floor) const { return floor < fromFloor ? below : from; }
};

// ---- Item scripts: operand bytes of the ITEM module, in write order. The
// 0xFF bytes lift a limit; the others are the pristine parameter bytes.
struct ScriptByte {
    std::uint32_t offset;
    std::uint8_t value;
};
constexpr std::uint8_t kNoLimit = 0xFF;
constexpr ScriptByte kScriptBytes[] = {
    {0x882CA, 0x55}, {0x882E0, 0x56}, {0x882E4, kNoLimit},
    {0x87610, 0x51}, {0x87623, 0x52}, {0x87627, kNoLimit},
    {0x8868F, 0x53}, {0x886C5, 0x54}, {0x886C9, kNoLimit}, {0x886D0, 0xA6}, {0x886D4, kNoLimit},
    {0x886E5, 0x58}, {0x886E9, kNoLimit},
    {0x76D7F, 0x3A}, {0x76D88, 0x4B}, {0x76DA3, 0x4C}, {0x76DA7, kNoLimit},
    {0x76E7C, 0x3A}, {0x76E92, 0xA4}, {0x76E96, kNoLimit},
    {0x79674, 0x47}, {0x7968A, 0x48}, {0x7968E, kNoLimit},
};
// MadMonster2's, before its three patch calls.
constexpr ScriptByte kSecondScriptBytes[] = {{0x7BB9F, kNoLimit}, {0x78247, kNoLimit}, {0x76CD0, kNoLimit}};
// The CHR module's 0xB002 command, as the game has it.
constexpr game::DataOffset kChrB002Command{0x2B520};
constexpr std::uint32_t kChrB002CommandBytes = 6;
constexpr int kScript2B508Operand = 15;

// Each byte alone at its offset.
void WriteScriptBytes(std::span<const ScriptByte> rows) {
    for (const ScriptByte& row : rows) {
        game::WriteGameByteList(game::DataOffsets{game::DataOffset{row.offset}}, {row.value});
    }
}

// ---- Items.

constexpr std::uint16_t kCannonball = 145;
constexpr std::int32_t kMostCannonballs = 5;
constexpr std::uint16_t kRefreshedBracelets[] = {83, 84, 85, 86, 88, 90, 92, 93, 94, 95, 96, 98, 101, 104, 107};

// ---- Monsters.

// Families 73 to 132, and the bosses.
constexpr std::uint16_t kFirstMadFamily = 73;
constexpr std::uint16_t kLastMadFamily = 132;
bool IsMadMonster(game::ConstObjView record) {
    const std::uint16_t family = record[CharaRecord::kSpecies];
    return (family >= kFirstMadFamily && family <= kLastMadFamily) || game::IsBossChara(record);
}

// New monsters from this current floor on: each listed counter goes wild
// with one chance in 64.
constexpr std::uint16_t kWildFloor = 50;
constexpr std::uint32_t kWildRange = 256;
constexpr std::uint32_t kWildChance = 4;
constexpr std::uint16_t kWild = 0xFFFF;
constexpr auto kTurnCounter = CharaRecord::StatusCounterAt(444);
using Counter = game::ObjField<std::uint16_t>;
constexpr Counter kMadWildCounters[] = {CharaRecord::kConfusionCounter, CharaRecord::kPinnedCounter, CharaRecord::kAngerCounter, CharaRecord::kInvincibleCounter};
constexpr Counter kMad2WildCounters[] = {CharaRecord::kStaggerCounter, CharaRecord::kPinnedCounter, CharaRecord::kAngerCounter, CharaRecord::kInvincibleCounter, CharaRecord::kSealedCounter, CharaRecord::kFightCounter};

// The record's own game address.
constexpr game::ObjField<std::uint32_t> kOwnAddress{208};
constexpr std::uint8_t kFlag102Bit20 = 0x20;

// While +444 lies in 1..4, +416 is held at 1.
constexpr std::uint16_t kShortTurnLast = 4;
constexpr std::uint16_t kShortTurnInvincibility = 1;

enum class Flag102 : std::uint8_t { kLeft, kSetOnEachTurn };

// A new +444: GetRandom() % range + base - bonus, where each wild counter
// of this call adds its step to the bonus.
struct TurnDraw {
    std::uint32_t range;
    std::int32_t base;
    std::int32_t bonusStep;
};

// ---- Both classes side by side.

struct VariantRules {
    std::span<const std::uint16_t> refreshedBracelets;
    std::span<const Counter> wildCounters;
    TurnDraw turnDraw;
    Flag102 flag102;
    std::uint16_t stateWordCap;
    SwitchedValue section4Value;
};
constexpr mad_monster::ByVariant<VariantRules> kVariantRules{{
    {.refreshedBracelets = {},
     .wildCounters = kMadWildCounters,
     .turnDraw = {100, 1, 0},
     .flag102 = Flag102::kSetOnEachTurn,
     .stateWordCap = 25,
     .section4Value = {31, kFastFloor, 15}},
    {.refreshedBracelets = kRefreshedBracelets,
     .wildCounters = kMad2WildCounters,
     .turnDraw = {71, 30, 10},
     .flag102 = Flag102::kLeft,
     .stateWordCap = 30,
     .section4Value = {31, kFastFloor, 31}},
}};
const VariantRules& RulesOf(MadVariant variant) { return kVariantRules[mad_monster::Column(variant)]; }

// Step 1: the wild counters of a new monster; answers the bonus.
std::int32_t MakeWild(game::ObjView record, const VariantRules& rules) {
    std::int32_t bonus = 0;
    for (const Counter counter : rules.wildCounters) {
        if (game::GetRandomBelow(kWildRange) >= kWildChance) continue;
        record.Set(counter, kWild);
        bonus += rules.turnDraw.bonusStep;
    }
    return bonus;
}

// Step 2: on a new turn.
game::WriteBackMask TurnChange(game::ObjView record, game::GameAddress address, const VariantRules& rules,
                              std::int32_t bonus) {
    game::WriteBackMask mask = 0;
    if (rules.flag102 == Flag102::kSetOnEachTurn && (record[CharaRecord::kFlagByte102] & kFlag102Bit20) == 0) {
        record.Set(CharaRecord::kFlagByte102, record[CharaRecord::kFlagByte102] | kFlag102Bit20);
        mask = WriteBack::kMainFields;
    }
    if (record[kTurnCounter] == 0 && record[CharaRecord::kHp] != 0) {
        const TurnDraw& draw = rules.turnDraw;
        // Negative values are stored as their two's complement.
        record.Set(kTurnCounter, static_cast<std::int32_t>(game::GetRandomBelow(draw.range)) + draw.base - bonus);
        record.Set(kOwnAddress, address.Value());
        mask |= WriteBack::kMainFields;
    }
    if (record[kOwnAddress] != address.Value()) {
        record.Set(kOwnAddress, address.Value());
        mask |= WriteBack::kMainFields;
    }
    const std::uint16_t counter402 = record[CharaRecord::kParalysisCounter];
    if (counter402 != 0 && counter402 != kWild) {
        record.Set(CharaRecord::kParalysisCounter, kWild);
        mask |= WriteBack::kMainFields;
    }
    return mask;
}

}  // namespace
}  // namespace mad_monster_core

VeyraHackMadMonster::Mask VeyraHackMadMonster::ObjConvertItem(ObjView obj, ObjExtView, GameAddress) {
    using namespace mad_monster_core;
    Mask mask = 0;
    const std::uint16_t kind = obj[ItemRecord::kKind];
    if (kind == kCannonball && game::GetItemNumber(obj) > kMostCannonballs) {
        game::SetItemNumber(obj, kMostCannonballs);
        mask = WriteBack::kWholeRecord;
    }
    const std::span<const std::uint16_t> bracelets = RulesOf(Variant()).refreshedBracelets;
    if (std::ranges::find(bracelets, kind) != bracelets.end() && game::RefreshRingDurability(obj)) {
        mask |= WriteBack::kWholeRecord;
    }
    return mask;
}

VeyraHackMadMonster::Mask VeyraHackMadMonster::ObjConvertMonster(ObjView obj, ObjExtView, GameAddress objAddress) {
    using namespace mad_monster_core;
    const VariantRules& rules = RulesOf(Variant());
    const bool mad = IsMadMonster(obj);
    Mask mask = 0;
    std::int32_t bonus = 0;
    if (mad && game::IsCharaChanged(obj) && game::TheGameSnapshot().currentFloor >= kWildFloor) {
        bonus = MakeWild(obj, rules);
        mask = WriteBack::kMainFields;
    }
    if (mad && hack::TurnCounterChanged()) mask |= TurnChange(obj, objAddress, rules, bonus);
    const std::uint16_t turns = obj[kTurnCounter];
    if (turns >= 1 && turns <= kShortTurnLast && obj[CharaRecord::kInvincibleCounter] > kShortTurnInvincibility) {
        obj.Set(CharaRecord::kInvincibleCounter, kShortTurnInvincibility);
        return WriteBack::kMainFields;
    }
    return mask;
}

void VeyraHackMadMonster::Cds1Item() { mad_monster_core::WriteScriptBytes(mad_monster_core::kScriptBytes); }

void VeyraHackMadMonster::Cds1Map() {
    using namespace mad_monster_core;
    const VariantRules& rules = RulesOf(Variant());
    const std::uint16_t floor = FloorNumber();
    StateWords words = kStateWords;
    words[kCappedFloorWord] = std::min(floor, rules.stateWordCap);
    game::WriteDungeonStateWords350(words);
    SectionRow section4 = kSection4Row;
    section4[kSection4FloorColumn] = rules.section4Value.On(floor);
    game::FillSection4Rows(section4);
    Cds1MapSection3();
}

void VeyraHackMadMonster::Cds1MapSection3() { game::FillSection3Rows(mad_monster_core::kSection3Row); }

void VeyraHackMadMonster::Cds1MonsterSetting() {
    using namespace mad_monster_core;
    game::SetFloorByte15BC(0);
    game::PatchMain1000E(kMain1000ECompare, kMain1000ECommand);
}

void VeyraHackMadMonster::Cds1MonsterStatus() {
    using namespace mad_monster_core;
    const std::uint16_t floor = FloorNumber();
    MonsterStatusAll status;
    const Data::Array<int> enemies = game::GetEnemyMonsterIds();
    for (const int type : enemies) StoreMadStatus(*this, status, type, floor);
    for (const int type : kShopkeeperTypes) StoreMadStatus(*this, status, type, floor);
}

void VeyraHackMadMonster::SetMonsterPopControlData() {
    using namespace mad_monster_core;
    SetMonsterPopDataDefault(monsterPop);
    for (const int type : kRemovedMonsterTypes) monsterPop.Remove(game::Monster(type));
}

void VeyraHackMadMonster::SetItemPopControlData() { SetItemPopDataEdited(itemPop, mad_monster_core::kRemovedItems); }

// ---- MadMonster2's own.

namespace mad_monster_core {
namespace {

// 弱化の壺, identified, room for two: 必中の剣 and バトルカウンター inside,
// and its own name over the eight bytes at +364.
constexpr std::uint16_t kWeakeningPot = 393;
constexpr std::int32_t kPotRoom = 2;
constexpr std::uint16_t kPotContents[] = {10, 51};
constexpr game::FieldText<ItemRecord::kItemDataBytes.kCount> kPotName{"弱者の壺"};

void PreparePot(game::GameAddress pot) {
    for (const std::uint16_t kind : kPotContents) {
        game::AddNewItemIntoTsuboAt(kind, ItemRecord::kFlagIdentified, 0, pot);
    }
    game::WriteFieldText(pot + ItemRecord::kItemDataBytes, kPotName);
}

}  // namespace
}  // namespace mad_monster_core

void VeyraHackMadMonster2::Cds1Item() {
    using namespace mad_monster_core;
    VeyraHackMadMonster::Cds1Item();
    WriteScriptBytes(kSecondScriptBytes);
    game::PatchItem78230(game::KeepValue, game::KeepValue, kNoLimit);
    game::RestoreDataBytes(kChrB002Command, kChrB002CommandBytes);
    game::PatchScript2B508(kScript2B508Operand);
}

void VeyraHackMadMonster2::Cds1MonsterSetting() {
    using namespace mad_monster_core;
    VeyraHackMadMonster::Cds1MonsterSetting();
    for (const int type : kKangarooTypes) monsterPop.Remove(game::Monster(type));
    game::SetFloorByte15AE(kFloorByte15AE);
    game::PatchMainFF79(kMainFF79);
}

int VeyraHackMadMonster2::AddHaveItem() {
    using namespace mad_monster_core;
    game::AddNewItemAndNotify(kWeakeningPot, ItemRecord::kFlagIdentified, kPotRoom, PreparePot);
    return 1;
}

}  // namespace hacks
