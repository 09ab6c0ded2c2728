// TsuboNoDoukutsu: the hero's caps, the last floor, the floor-start patches.

#include <algorithm>
#include <array>
#include <cstdint>
#include <iterator>
#include <memory>
#include <span>

#include "game/data/dungeon_data.h"
#include "game/data/dungeon_edits.h"
#include "game/data/trap_data.h"
#include "game/memory/game_address.h"
#include "game/memory/patch_writers.h"
#include "game/patches/bracelet_patches.h"
#include "game/patches/chr_switch_patches.h"
#include "game/patches/item_text_patches.h"
#include "game/patches/main_module_patches.h"
#include "game/patches/patch_family.h"
#include "game/records/chara_record.h"
#include "game/records/chara_records.h"
#include "game/records/inventory.h"
#include "game/records/item_edits.h"
#include "game/records/item_kind.h"
#include "game/records/item_record.h"
#include "game/records/item_texts.h"
#include "game/records/monster_index_table.h"
#include "game/records/fixed_records.h"
#include "game/records/hero_status.h"
#include "game/records/item_fields.h"
#include "game/records/obj_table.h"
#include "game/records/write_back.h"
#include "game/snapshot/game_snapshot.h"
#include "hack/floor_queries.h"
#include "hack/item_rules.h"
#include "game/util/random.h"
#include "hacks/common/floor_bands.h"
#include "hacks/common/floor_start_bodies.h"
#include "hacks/common/gamara_routines.h"
#include "hacks/common/object_hooks.h"
#include "hacks/common/pop_data_bodies.h"
#include "hacks/common/registration_bodies.h"
#include "hacks/common/monster_status_edits.h"
#include "hacks/reproduce/tsubo_no_doukutsu.h"
#include "items/original_item_kairo.h"
#include "items/original_item_tsubo.h"

namespace hacks {
namespace {

using game::CharaRecord;
using game::DataOffset;
using game::DungeonStateRecord;
using game::FloorRange;
using game::ConstObjView;
using game::ObjField;
using game::ObjView;
using game::WriteBack;
using game::WriteBackMask;

// The pot that the whole dungeon turns on: Init registers its own item class for this kind, the
// hero starts with three, and it has the largest number in the item rows, 40.
constexpr std::uint16_t kTsuboPotKind = 391;
// Registered like the pot but absent from the item rows; it comes into play when
// ConvertNewTsuboItem changes another item into it.
constexpr std::uint16_t kTsuboHammerKind = 639;

// Pairs the function that makes an item object with the kind it serves. Init hands the rows to
// RegisterItems.
constexpr ItemRegistrationRow kTsuboItems[] = {
    {MakeItem<items::OriginalItemTsuboTojikome>, kTsuboPotKind},
    {MakeItem<items::OriginalItemKyuukyokuNoTsuchi>, kTsuboHammerKind},
};

// One entry is one item, so the repeated kind gives three pots.
constexpr IdentifiedItem kTsuboStartingItems[] = {{kTsuboPotKind}, {kTsuboPotKind}, {kTsuboPotKind}};

// ---- The hero.

constexpr int kTsuboHeroLevel = 1;
// Upper bound that ObjConvertVeyra puts on the HP and its maximum, so gains above 15 do not last.
constexpr std::uint16_t kTsuboHeroMaxHp = 15;
// Put back by ObjConvertVeyra on a new turn if the byte holds something else.
constexpr std::uint8_t kTsuboHeldLevelByte = 34;

// ---- The last floor.

constexpr std::uint16_t kTsuboLastButOneFloor = 98;
// Written over floor 98 by ObjConvertDungeonState, which makes the descent jump straight to it.
constexpr std::uint16_t kTsuboLastFloor = 99;

// ---- Floor start.

constexpr int kTsuboBraceletKind = 95;
constexpr int kTsuboBraceletSitesMode = 1;
constexpr int kTsuboGameSeqC72D4 = 15;
constexpr std::uint8_t kTsuboMain1000EFirst = 40;
constexpr std::uint8_t kTsuboMain1000ESecond = 1;
constexpr std::uint16_t kTsuboWornBracelet = 89;

// The ITEM script: the first five bytes as they are, the six after them no-ops.
constexpr game::FixedBytesSite kTsuboTrapScriptBytes[] = {
    {DataOffset{0x82BFB}, {0x1F, 0xB0, 0x01, 0x00, 0x05, 0x06, 0x06, 0x06, 0x06, 0x06, 0x06}},
};
// The three values go together into one SetTrapDataField call: which trap, which field of its
// data, and the new content.
constexpr std::uint16_t kTsuboTrapFieldKind = 17;
constexpr std::uint16_t kTsuboTrapFieldOffset = 10;
constexpr std::uint16_t kTsuboTrapFieldValue = 100;

// Only item table 2's category draws.
constexpr std::array<std::uint16_t, 15> kTsuboCategoryWeights{0, 0, 50};
// Names the first of 13 entries; the other twelve are zero by initialisation.
constexpr std::array<std::uint16_t, 13> kTsuboSection5Row{50};
// Blessing and curse chances of every category, as one zero run.
constexpr std::uint32_t kTsuboChanceBytes = 30;
constexpr game::FixedBytesSite kTsuboItemScriptBytes[] = {
    {DataOffset{0xB7B08}, {0x50}}, {DataOffset{0xB7B57}, {0x00}}, {DataOffset{0xB7B9E}, {0x00}},
    {DataOffset{0x843F5}, {0x0F}}, {DataOffset{0x84514}, {0x0F}},
};

// Words +354 and +356 of the dungeon state's +350 by floor number.
struct TsuboMapPair {
    // Floors on which the row applies. The rows of kTsuboMapPairs do not overlap, so their order
    // does not affect the result.
    FloorRange floors;
    std::uint16_t a;
    std::uint16_t b;
};
// Floor 20 takes 5 and 5, floor 50 takes 6 and 5, floor 95 takes 9 and 4. Floors before the first
// row use kTsuboOtherMapPair.
constexpr TsuboMapPair kTsuboMapPairs[] = {{{11, 30}, 5, 5}, {{31, 92}, 6, 5}, {{93, 99}, 9, 4}};
// TsuboMapPairOn returns this when no row fits, without looking at its range, so the {0, 0} is
// just a filler.
constexpr TsuboMapPair kTsuboOtherMapPair{{0, 0}, 5, 4};
constexpr std::uint16_t kTsuboKeep = game::kKeepRowWord;

constexpr std::array<std::uint16_t, 17> kTsuboSection3Row{200, 0, 0, 0, 10, 10, 0, 10, 0, 0, 0, 0, 0, 0, 10, 0, 0};
constexpr std::array<std::uint16_t, 17> kTsuboSection4Row{0, 3, 1, 4, 4, 0, 2, 3, 6, 4, 2, 16, 0, 0, 2, 2, 0};

// TALK script: the command takes the constant 1; a test block always runs.
constexpr game::FixedBytesSite kTsuboEquipScriptBytes[] = {{DataOffset{0xA28CB}, {0x1E, 0x00, 0x01}}};
constexpr game::NopRange kTsuboEquipScriptNops[] = {{DataOffset{0xA26AF}, 8}};

// ---- Monster statuses.

namespace tsubo_status {

using monster_status_edits::B;
using monster_status_edits::Copy;
using monster_status_edits::DropItem;
using monster_status_edits::Edit;
using monster_status_edits::IsWellFormed;
using monster_status_edits::Rec;
using monster_status_edits::Routine18;
using monster_status_edits::S;
using monster_status_edits::Target;
using monster_status_edits::W;
using monster_status_edits::Words;

// One value for the sleep byte and both wake bytes of the cave monsters. Type 174 departs from it
// with 0, 0 and 255, and type 27 leaves the three bytes alone.
constexpr std::uint16_t kCaveSleep = 192;
constexpr std::uint8_t kCaveDropRate = 3;
// Also the default for the box monsters, where type 160 alone overrides it.
constexpr std::uint16_t kPlainWord28 = 0x0040;

// The cave monsters' statuses.
constexpr Edit kTsuboStatusRows[] = {
    Target(290), S(50, 35, 10, 2, 1), Copy(Words::k2To12, 200), Copy(Words::k14, 200), Copy(Words::k16, 200),
                 W(Rec::kWord28, kPlainWord28), B(Rec::kSleep, kCaveSleep), B(Rec::kDropRate, kCaveDropRate),
                 B(Rec::kWake46, kCaveSleep), B(Rec::kWake47, kCaveSleep), DropItem(0),
    Target(291), S(70, 55, 7, 2, 1), Copy(Words::k2To12, 200), Copy(Words::k14, 200), Copy(Words::k16, 200),
                 W(Rec::kWord28, kPlainWord28), B(Rec::kSleep, kCaveSleep), B(Rec::kDropRate, kCaveDropRate),
                 B(Rec::kWake46, kCaveSleep), B(Rec::kWake47, kCaveSleep), DropItem(0),
    Target(275), S(18, 10, 3, 2, 1), Copy(Words::k2To12, 200), Copy(Words::k14, 200), Copy(Words::k16, 200),
                 W(Rec::kWord28, kPlainWord28), B(Rec::kSleep, kCaveSleep), B(Rec::kDropRate, kCaveDropRate),
                 B(Rec::kWake46, kCaveSleep), B(Rec::kWake47, kCaveSleep), DropItem(0),
    Target(276), S(84, 53, 15, 2, 1), Copy(Words::k2To12, 200), Copy(Words::k14, 200), Copy(Words::k16, 200),
                 W(Rec::kWord28, kPlainWord28), B(Rec::kSleep, kCaveSleep), B(Rec::kDropRate, kCaveDropRate),
                 B(Rec::kWake46, kCaveSleep), B(Rec::kWake47, kCaveSleep), DropItem(0), Routine18(),
    Target(174), S(25, 12, 5, 2, 1), Copy(Words::k2To12, 200), Copy(Words::k14, 200), Copy(Words::k16, 200),
                 W(Rec::kRoutine24, 2366), B(Rec::kSleep, 0), B(Rec::kDropRate, 255), B(Rec::kWake46, 0),
                 B(Rec::kWake47, 255), DropItem(216),
    Target(181), S(66, 50, 5, 2, 1), Routine18(), W(Rec::kWord28, kPlainWord28), B(Rec::kSleep, kCaveSleep),
                 B(Rec::kWake46, kCaveSleep), B(Rec::kWake47, kCaveSleep),
    Target(202), S(5, 60, 99, 2, 1), Copy(Words::k2To12, 200), Copy(Words::k14, 200), Copy(Words::k16, 200),
                 Routine18(), W(Rec::kWord28, kPlainWord28), B(Rec::kSleep, kCaveSleep),
                 B(Rec::kDropRate, kCaveDropRate), B(Rec::kWake46, kCaveSleep), B(Rec::kWake47, kCaveSleep),
                 DropItem(0),
    Target(223), S(36, 30, 5, 2, 1), Routine18(), W(Rec::kWord28, kPlainWord28), B(Rec::kSleep, kCaveSleep),
                 B(Rec::kDropRate, kCaveDropRate), B(Rec::kWake46, kCaveSleep), B(Rec::kWake47, kCaveSleep),
                 DropItem(0),
    Target(194), S(54, 40, 4, 2, 1), Routine18(), W(Rec::kWord28, 0x80C1), B(Rec::kSleep, kCaveSleep),
                 B(Rec::kWake46, kCaveSleep), B(Rec::kWake47, kCaveSleep),
    Target(280), S(80, 45, 10, 2, 1), Copy(Words::k2To12, 200), Copy(Words::k14, 200), Copy(Words::k16, 200),
                 Routine18(), W(Rec::kWord28, kPlainWord28), B(Rec::kSleep, kCaveSleep),
                 B(Rec::kDropRate, kCaveDropRate), B(Rec::kWake46, kCaveSleep), B(Rec::kWake47, kCaveSleep),
                 DropItem(0),
    Target(323), S(50, 35, 12, 2, 1), Copy(Words::k2To12, 200), Copy(Words::k14, 200), Copy(Words::k16, 200),
                 Routine18(), W(Rec::kWord28, 0x4840), B(Rec::kSleep, kCaveSleep),
                 B(Rec::kDropRate, kCaveDropRate), B(Rec::kWake46, kCaveSleep), B(Rec::kWake47, kCaveSleep),
                 DropItem(0),
    Target(27), S(66, 50, 5, 2, 0), Copy(Words::k2To12, 64), W(Rec::kWord28, kPlainWord28),
};
// Checks the list while compiling, so a badly formed list stops the build instead of reaching
// RunStatusEdits.
static_assert(IsWellFormed(kTsuboStatusRows));

// The box monsters: their status, the routine words of types 64 and 46,
// then word +28.
struct TsuboBoxStatus {
    std::uint16_t type;
    std::uint16_t maxHp, attack, defence, exp;
    // Last and with a default, so a row can leave it out.
    std::uint16_t word28 = kPlainWord28;
};
// The HP, attack and defence repeat those of the cave monsters above: type 136 has 50, 35 and 10
// like type 290, type 160 has 50, 35 and 12 like type 323. To keep such a pair equal, change both
// tables.
constexpr TsuboBoxStatus kTsuboBoxStatuses[] = {
    {136, 50, 35, 10, 0}, {137, 70, 55, 7, 1},  {121, 18, 10, 3, 0},  {122, 84, 53, 15, 0},
    {20, 25, 12, 5, 0},   {48, 5, 60, 99, 0},   {69, 36, 30, 5, 0},   {40, 54, 40, 4, 0},
    {126, 80, 45, 10, 0}, {160, 50, 35, 12, 0, 0x4040},
};
constexpr std::uint16_t kBoxMonsterSpeed = 2;
// Types 64 and 46 are not targets in either status table, and neither is 200, the source of the
// cave rows. The copies therefore do not depend on the order of the edits in these tables.
constexpr std::uint16_t kBoxRoutineSource = 64;
constexpr std::uint16_t kBoxSecondRoutineSource = 46;
// Must equal the number of edits the loop below writes for a row. Too small a number indexes past
// the array and fails to compile; too large a number leaves default edits at the end.
constexpr std::size_t kTsuboBoxEditsPerRow = 6;

// Spreads the compact rows into the flat edit list that RunStatusEdits takes, while compiling. Ten
// rows of six edits give 60 entries.
constexpr auto kTsuboBoxStatusRows = [] {
    std::array<Edit, std::size(kTsuboBoxStatuses) * kTsuboBoxEditsPerRow> edits{};
    std::size_t at = 0;
    for (const TsuboBoxStatus& row : kTsuboBoxStatuses) {
        // Opens the group for one type, as in the handwritten list; the five edits after it belong
        // to that type.
        edits[at++] = Target(row.type);
        edits[at++] = S(row.maxHp, row.attack, row.defence, kBoxMonsterSpeed, row.exp);
        edits[at++] = Copy(Words::k2To12, kBoxRoutineSource);
        edits[at++] = Copy(Words::k14, kBoxSecondRoutineSource);
        edits[at++] = Copy(Words::k16, kBoxSecondRoutineSource);
        edits[at++] = W(Rec::kWord28, row.word28);
    }
    return edits;
}();
static_assert(IsWellFormed(kTsuboBoxStatusRows));

// Every monster type of these takes Ereki level 1.
constexpr int kTsuboFirstErekiType = 15;
// Included in the range, so the loop in Cds1MonsterStatus covers 15 to 165, which is 151 types.
// The ten box monster types all lie inside it.
constexpr int kTsuboLastErekiType = 165;
constexpr std::uint8_t kTsuboErekiLevel = 1;

}  // namespace tsubo_status

// ---- Monsters: names and Ereki boxes.

struct TsuboMonsterName {
    // The id that MonsterIdOfFamilyLevel returns for a family and level, not the family number
    // kept in the monster's record.
    std::uint32_t type;
    game::FixedCharaName name;
};
// Lists the same eleven types as kTsuboMonsterPopRows. A type added there without a name here
// keeps its present name.
constexpr TsuboMonsterName kTsuboMonsterNames[] = {
    {174, {"じんめん岩+"}},   {181, {"タウロス+"}},       {194, {"パコレプキーナ+"}}, {202, {"洞窟マムル+"}},
    {223, {"とおせんりゅう+"}}, {275, {"ダギャン+"}},       {276, {"ダギャダギャン+"}}, {280, {"マスターチキン+"}},
    {290, {"ギョロつきヘビ+"}}, {291, {"ガンたれヘビ+"}}, {323, {"ギャザー+"}},
};

// The monsters that turn into a box, the box and its texts.
struct TsuboErekiBox {
    // Compared with the species field of the record. It does not identify a monster without the
    // level: kind 114 stands for box 520 at level 1 and box 521 at level 2.
    std::uint16_t kind;
    std::uint16_t level;
    // Item kind of the box. No two rows share one, so TsuboBoxOfItem can find the row again from
    // the box alone.
    std::uint16_t box;
    game::ItemTexts texts;
};
constexpr TsuboErekiBox kTsuboErekiBoxes[] = {
    {77, 1, 419, {"じんめん岩", "じんめんいわのはこ", "いわ"}},
    {80, 1, 426, {"タウロス", "たうろすのはこ", "うし"}},
    {84, 2, 439, {"パコレプキーナ", "ぱこれぷきーなのはこ", "かぼちゃ"}},
    {88, 3, 447, {"洞窟マムル", "どうくつまむるのはこ", "うどん"}},
    {98, 1, 468, {"とおせんりゅう", "とおせんりゅうのはこ", "あたま"}},
    {114, 1, 520, {"ダギャン", "だぎゃんのはこ", "むかで"}},
    {114, 2, 521, {"ダギャダギャン", "だぎゃだぎゃんのはこ", "むかで"}},
    {115, 3, 525, {"マスターチキン", "ますたーちきんのはこ", "とり"}},
    {119, 2, 535, {"ギョロつきヘビ", "ぎょろつきへびのはこ", "へび"}},
    {119, 3, 536, {"ガンたれヘビ", "がんたれへびのはこ", "へび"}},
    {131, 1, 559, {"ギャザー", "ぎゃざーのはこ", "かに"}},
};

constexpr std::uint16_t kTsuboNotBoxed = 0xFFFF;
constexpr ObjField<std::uint16_t> kTsuboWord128{128};
constexpr ObjField<std::uint16_t> kTsuboWord424{424};
constexpr ObjField<std::uint8_t> kTsuboByte399{399};

// FloorRange serves here as a plain number range. These are monster kinds, and they do not overlap
// with kTsuboBoxMonsterKinds, so a monster goes through at most one of the two waking steps in a
// call.
constexpr FloorRange kTsuboWakingKinds{76, 132};
// Values of the byte at 399, not kinds. Zero lies outside, which is why writing zero ends the
// state.
constexpr FloorRange kTsuboWakingByte399{17, 71};
constexpr FloorRange kTsuboBoxMonsterKinds{17, 71};
constexpr std::uint16_t kTsuboOff = 0xFFFF;
constexpr std::uint32_t kTsuboHalfDraw = 128;
constexpr int kTsuboSpeedStep = 2;
constexpr int kTsuboSpeedMax = 8;

// The rage of the master chicken below half HP.
constexpr std::uint32_t kTsuboRagingType = 280;
// Set for the raging monster and also used as the sign that it already rages.
constexpr std::int16_t kTsuboRageSpeed = 4;
constexpr std::uint8_t kTsuboRagePair148 = 1;
constexpr std::uint8_t kTsuboRagePair504 = 2;

// Finds the row by kind and level. The pointer leads into the constant table and stays valid; null
// means that the monster has no box of its own, which callers must test for.
const TsuboErekiBox* TsuboBoxOfMonster(std::uint16_t kind, std::uint16_t level) {
    const auto row = std::ranges::find_if(
        kTsuboErekiBoxes, [kind, level](const TsuboErekiBox& b) { return b.kind == kind && b.level == level; });
    return row != std::end(kTsuboErekiBoxes) ? &*row : nullptr;
}
// The way back from a box item to its row, with null for a box that the table does not list.
const TsuboErekiBox* TsuboBoxOfItem(std::uint16_t box) {
    const auto row = std::ranges::find_if(kTsuboErekiBoxes, [box](const TsuboErekiBox& b) { return b.box == box; });
    return row != std::end(kTsuboErekiBoxes) ? &*row : nullptr;
}

// Half the time the monster's anger ends, else it speeds up.
void CalmOrHasten(ObjView monster) {
    // The draw runs from 0 to 255, so the 128 values from 0 to 127 take this branch and the other
    // 128 the next.
    if (game::GetRandomBelow(256) < kTsuboHalfDraw) {
        monster.Set(CharaRecord::kAngerCounter, kTsuboOff);
    } else {
        // Adds 2 and passes 8 as the bound, so repeated calls do not speed the monster up without
        // end.
        game::AddCharaSpeed(monster, kTsuboSpeedStep, kTsuboSpeedMax);
    }
}

// Handles what may have happened to a monster since the last turn and returns which parts of the
// record have to be written back. ObjConvertMonster calls it when the turn counter has changed,
// before it tests for rage.
WriteBackMask ConvertTsuboMonsterOnNewTurn(ObjView monster) {
    WriteBackMask mask = 0;
    const std::uint16_t kind = monster[CharaRecord::kSpecies];
    const std::uint16_t level = monster[CharaRecord::kLevel];
    if (monster[CharaRecord::kLetPassCounter] == kTsuboNotBoxed) {
        // A monster without a row gets no box from here and simply goes on to the later steps.
        if (const TsuboErekiBox* box = TsuboBoxOfMonster(kind, level)) {
            mask |= LeaveErekiBox(monster, box->box);
        }
    }
    if (kTsuboWakingKinds.Holds(kind) && kTsuboWakingByte399.Holds(monster[kTsuboByte399])) {
        // Resetting the byte makes this a single event: on the next turn zero fails the range
        // test, so the HP is not refilled and the coin is not tossed again.
        monster.Set(kTsuboByte399, std::uint8_t{0});
        // The monster comes back with full HP, which also keeps a type 280 from counting as below
        // half in the rage test that follows.
        monster.Set(CharaRecord::kHp, monster[CharaRecord::kMaxHp]);
        CalmOrHasten(monster);
        mask |= WriteBack::kMainFields;
    }
    if (kTsuboBoxMonsterKinds.Holds(kind)) {
        // The mask grows just when Set reports true, so a word that needs no change causes no
        // write.
        if (monster.Set(kTsuboWord424, kTsuboOff)) mask |= WriteBack::kMainFields;
        if (monster[kTsuboWord128] != 0) {
            // Cleared for the same reason as the byte above: the toss happens once for each time
            // the word becomes nonzero.
            monster.Set(kTsuboWord128, std::uint16_t{0});
            CalmOrHasten(monster);
            mask |= WriteBack::kMainFields;
        }
    }
    return mask;
}

// Tells whether the monster should be put into its rage now. It answers false for one that already
// has the rage speeds, so the caller does not rewrite the record on every pass.
bool TsuboMonsterRages(ConstObjView monster) {
    const std::uint16_t kind = monster[CharaRecord::kSpecies];
    const std::uint16_t level = monster[CharaRecord::kLevel];
    if (game::MonsterIdOfFamilyLevel(kind, level) != kTsuboRagingType) return false;
    // Whole-number half, and the half itself does not count: with a maximum of 80 the rage starts
    // at 39 HP, not at 40.
    if (monster[CharaRecord::kHp] >= monster[CharaRecord::kMaxHp] / 2) return false;
    // One differing speed is enough, so a monster whose speed was changed during the rage is set
    // back to it.
    return monster[CharaRecord::kSpeeds[0]] != kTsuboRageSpeed || monster[CharaRecord::kSpeeds[1]] != kTsuboRageSpeed;
}

// ---- Items.

constexpr std::uint16_t kTsuboBlessedKind = 278;
// The floor on which ConvertNewTsuboItem may turn a new item into kind 639.
constexpr std::uint16_t kTsuboHammerFloor = 6;
constexpr int kTsuboCarriedLimit = 1;
// Base plus draw: 3 and a draw of 0 to 3 give 3 to 6. The pair below it gives 2 or 3 in the same
// way.
constexpr std::uint16_t kTsuboBraceletBase404 = 3;
constexpr std::uint32_t kTsuboBraceletDraw404 = 4;
constexpr std::uint16_t kTsuboBraceletBase406 = 2;
constexpr std::uint32_t kTsuboBraceletDraw406 = 2;
constexpr std::uint8_t kTsuboBoxLook = 19;

// Prepares an item the first time it is seen or after its kind changed. The kind is read once at
// the top, so the blessing step judges the item as it arrived, before floor 6 may change it.
WriteBackMask ConvertNewTsuboItem(ObjView item) {
    using game::ItemRecord;
    const std::uint16_t kind = item[game::ObjRecord::kKind];
    if (kind == kTsuboBlessedKind && (item[ItemRecord::kFlags] & ItemRecord::kFlagBlessed) == 0) {
        // The curse goes first. The next line reads the flags again, so the cleared bit is not
        // carried back in with the blessing.
        game::ClearRecordByteBits(item, ItemRecord::kFlags, ItemRecord::kFlagCursed);
        item.Set(ItemRecord::kFlags, static_cast<std::uint8_t>(item[ItemRecord::kFlags] | ItemRecord::kFlagBlessed));
    }
    if (game::IsRing(item)) {
        // Each ring gets its own draw, and the two fields are drawn independently of each other.
        item.Set(ItemRecord::kDurability,
                 static_cast<std::uint16_t>(kTsuboBraceletBase404 + game::GetRandomBelow(kTsuboBraceletDraw404)));
        item.Set(ItemRecord::kAuxValue,
                 static_cast<std::uint16_t>(kTsuboBraceletBase406 + game::GetRandomBelow(kTsuboBraceletDraw406)));
    }
    // Both conditions have to hold, and the floor is tested first, so the limit check is not run
    // on other floors.
    if (game::TheGameSnapshot().currentFloor == kTsuboHammerFloor &&
        hack::IsState16ItemUnderLimit(item, kTsuboCarriedLimit)) {
        game::ChangeItemKind(item, kTsuboHammerKind);
    }
    // Stands after the kind change, so an item that has just been converted ends up identified as
    // well.
    item.Set(ItemRecord::kFlags, static_cast<std::uint8_t>(item[ItemRecord::kFlags] | ItemRecord::kFlagIdentified));
    // The whole record is reported in each case, because the identified flag is written for any
    // item that gets here.
    return WriteBack::kWholeRecord;
}

// Keeps Ereki boxes in their intended form on a new turn. Other items leave at once with an empty
// mask, and a box is written back just when its look or its texts were changed.
WriteBackMask ConvertTsuboBoxOnNewTurn(ObjView item, game::GameAddress address) {
    if (!game::IsErekiBox(item)) return 0;
    WriteBackMask mask = item.Set(game::ItemRecord::kLook, kTsuboBoxLook) ? WriteBack::kWholeRecord : 0;
    // A box outside the table still gets the look above but keeps the texts it has.
    if (const TsuboErekiBox* box = TsuboBoxOfItem(item[game::ObjRecord::kKind])) {
        if (game::SetItemTexts(item, address, box->texts)) mask |= WriteBack::kWholeRecord;
    }
    return mask;
}

// ---- Tables.

constexpr MonsterPopRow kTsuboMonsterPopRows[] = {
    {290, 1, 9, 10},    {275, 1, 9, 10},    {174, 1, 99, 20},   {181, 1, 99, 10},
    {202, 1, 99, 10},   {223, 1, 99, 10},   {194, 1, 99, 10},   {280, 1, 99, 10},
    {291, 10, 30, 10},  {276, 10, 99, 10},  {323, 31, 99, 10},
};

constexpr TrapRow kTsuboTrapRows[] = {
    {4, 3, 97, 10}, {19, 3, 97, 10}, {8, 1, 99, 10}, {17, 1, 99, 10}, {23, 1, 99, 10}, {35, 1, 99, 10},
};

// {kind, pop number, first floor, last floor}; the shop takes the same rows.
constexpr ItemTableRow kTsuboItemPopRows[] = {
    {81, 6, 6, 99}, {87, 6, 1, 99}, {89, 6, 1, 9}, {106, 6, 1, 99}, {147, 7, 6, 99},
    {159, 8, 1, 99}, {176, 6, 1, 99}, {192, 8, 1, 99}, {352, 4, 1, 99}, {356, 4, 1, 99},
    {357, 3, 1, 99}, {358, 2, 1, 99}, {389, 10, 1, 99}, {391, 40, 1, 99}, {278, 2, 1, 99},
};
// Both tables point at the same array, so an edit to a row reaches table 2 and table 15 alike.
constexpr ItemTableRows kTsuboItemTables[] = {{2, kTsuboItemPopRows}, {15, kTsuboItemPopRows}};
// Tables 0 and 1 are the ones SetItemPopControlData marks as empty.
constexpr std::size_t kTsuboEmptiedItemTables = 2;

// Returns a reference to a constant, either the first row that holds the floor or the fallback, so
// there is always a pair to use.
const TsuboMapPair& TsuboMapPairOn(std::uint16_t floorNumber) {
    const auto pair = std::ranges::find_if(kTsuboMapPairs,
                                           [floorNumber](const TsuboMapPair& p) { return p.floors.Holds(floorNumber); });
    return pair != std::end(kTsuboMapPairs) ? *pair : kTsuboOtherMapPair;
}

}  // namespace

int VeyraHackTsuboNoDoukutsu::Init() {
    RegisterItems(*this, kTsuboItems);
    return 0;
}

int VeyraHackTsuboNoDoukutsu::AddHaveItem() { return AddIdentifiedItems(kTsuboStartingItems); }

// Holds the hero at level 1 and at most 15 HP. The two caps run on each call, the byte just on a
// new turn, and the mask gathers what each step reports as changed.
VeyraHackTsuboNoDoukutsu::Mask VeyraHackTsuboNoDoukutsu::ObjConvertVeyra(ObjView obj, ObjExtView, GameAddress) {
    Mask mask = game::LowerLevelTo(obj, kTsuboHeroLevel);
    mask |= game::CapStatMaximum(obj, CharaRecord::kHp.Offset(), CharaRecord::kMaxHp.Offset(), kTsuboHeroMaxHp);
    // The turn test stands first, so on an unchanged turn Set is not called at all and the byte is
    // left as it is.
    if (hack::TurnCounterChanged() && obj.Set(CharaRecord::kByte482, kTsuboHeldLevelByte)) {
        mask |= WriteBack::kBytes482;
    }
    return mask;
}

// Replaces floor 98 by floor 99. Any other floor, and any pass without a new turn, leaves the
// record alone and returns an empty mask.
VeyraHackTsuboNoDoukutsu::Mask VeyraHackTsuboNoDoukutsu::ObjConvertDungeonState(ObjView obj, GameAddress) {
    if (!hack::TurnCounterChanged() || game::TheGameSnapshot().currentFloor != kTsuboLastButOneFloor) return 0;
    obj.Set(DungeonStateRecord::kFloorIndex, kTsuboLastFloor);
    // The snapshot gets the same number as the record, so code that reads floorIndex, such as
    // Cds1Map, does not go on working with 98.
    game::TheGameSnapshot().floorIndex = kTsuboLastFloor;
    return WriteBack::kFloorChange | WriteBack::kSkipKindSync;
}

VeyraHackTsuboNoDoukutsu::Mask VeyraHackTsuboNoDoukutsu::ObjConvertItem(ObjView obj, ObjExtView,
                                                                      GameAddress objAddress) {
    Mask mask = 0;
    // Runs before the box step, so the box step sees the kind that the item ends up with. One item
    // can pass through both in the same call.
    if (game::IsNewOrChangedItem(obj, game::KindStamp::kFirst)) mask |= ConvertNewTsuboItem(obj);
    if (hack::TurnCounterChanged()) mask |= ConvertTsuboBoxOnNewTurn(obj, objAddress);
    return mask;
}

// Names the monster once, handles a new turn, then tests for rage. The rage test comes last so
// that it sees the HP and speed the new-turn step has left behind.
VeyraHackTsuboNoDoukutsu::Mask VeyraHackTsuboNoDoukutsu::ObjConvertMonster(ObjView obj, ObjExtView, GameAddress) {
    Mask mask = 0;
    if (game::IsCharaNameUnmarked(obj)) {
        // Set before the lookup, so an unmarked monster is written back even when the table has no
        // name for it.
        mask |= WriteBack::kMainFields;
        const std::uint32_t type = game::MonsterIdOfFamilyLevel(obj[CharaRecord::kSpecies], obj[CharaRecord::kLevel]);
        const auto named = std::ranges::find_if(kTsuboMonsterNames,
                                                [type](const TsuboMonsterName& n) { return n.type == type; });
        if (named != std::end(kTsuboMonsterNames)) game::SetCharaName(obj, named->name.Text());
    }
    if (hack::TurnCounterChanged()) mask |= ConvertTsuboMonsterOnNewTurn(obj);
    // Not tied to a new turn: a monster falling below half HP within a turn is caught on the next
    // call.
    if (TsuboMonsterRages(obj)) {
        game::SetCharaSpeed(obj, kTsuboRageSpeed);
        ApplyGamaraRoutines(obj);
        obj.Set(CharaRecord::kPairByte148, kTsuboRagePair148);
        obj.Set(CharaRecord::kPairByte504, kTsuboRagePair504);
        return WriteBack::kMainFields | WriteBack::kPairBytes;
    }
    return mask;
}

void VeyraHackTsuboNoDoukutsu::Cds1Veyra() {
    game::PatchBraceletSites(kTsuboBraceletKind, kTsuboBraceletSitesMode);
    game::PatchGameSeqC72D4(kTsuboGameSeqC72D4);
}

void VeyraHackTsuboNoDoukutsu::Cds1Trap() {
    game::ApplySwitch(kTsuboTrapScriptBytes, game::Switch::kOn);
    game::SetTrapDataField(kTsuboTrapFieldKind, kTsuboTrapFieldOffset, kTsuboTrapFieldValue);
}

void VeyraHackTsuboNoDoukutsu::Cds1Item() {
    game::SetSection1WeightRows(kTsuboCategoryWeights);
    game::FillSection5Rows(kTsuboSection5Row);
    // The chances are a field inside the live dungeon state record, so the target is the record's
    // address plus the field's offset, and 30 bytes are written from there.
    const game::GameAddress state = game::ObjRecordAddress(game::ObjTable::kDungeonStateRecord);
    game::WriteGameByteList(game::GameAddresses{state + DungeonStateRecord::kBlessCurseChances.Offset()},
                            Data::Array<std::uint8_t>(kTsuboChanceBytes));
    game::PatchCampBraceletSwapPrompt(1);
    game::ApplySwitch(kTsuboItemScriptBytes, game::Switch::kOn);
}

void VeyraHackTsuboNoDoukutsu::Cds1Map() {
    const TsuboMapPair& pair = TsuboMapPairOn(game::TheGameSnapshot().floorIndex);
    // The pair goes into the fifth and sixth of the eight words. The others do not depend on the
    // floor.
    game::WriteDungeonStateWords350({kTsuboKeep, kTsuboKeep, 5, 0, pair.a, pair.b, 8, 9});
    game::FillSection3Rows(kTsuboSection3Row);
    game::FillSection4Rows(kTsuboSection4Row);
}

void VeyraHackTsuboNoDoukutsu::Cds1Equip() {
    game::ApplySwitch(kTsuboEquipScriptBytes, game::Switch::kOn);
    game::ApplyFill(kTsuboEquipScriptNops, game::Switch::kOn);
    game::PatchItemEquipRefusal(1);
}

void VeyraHackTsuboNoDoukutsu::Cds1MonsterSetting() { game::PatchMain1000E(kTsuboMain1000EFirst, kTsuboMain1000ESecond); }

// Applies both status tables and then the Ereki level. The tables have no target type in common,
// so neither undoes the other's work.
void VeyraHackTsuboNoDoukutsu::Cds1MonsterStatus() {
    monster_status_edits::RunStatusEdits(*this, tsubo_status::kTsuboStatusRows);
    monster_status_edits::RunStatusEdits(*this, tsubo_status::kTsuboBoxStatusRows);
    for (int type = tsubo_status::kTsuboFirstErekiType; type <= tsubo_status::kTsuboLastErekiType; ++type) {
        monsterStatus.ChangeErekiLevel(type, tsubo_status::kTsuboErekiLevel);
    }
}

void VeyraHackTsuboNoDoukutsu::SetMonsterPopControlData() {
    // Starts from reset data and not from the defaults that the skill tree's table builds on, so
    // the rows below have to provide monsters for floors 1 to 99 themselves.
    ResetAndEnable(monsterPop);
    AppendMonsterRows(monsterPop, kTsuboMonsterPopRows);
}

void VeyraHackTsuboNoDoukutsu::SetTrapPopControlData() {
    ResetAndEnable(trapPop);
    AppendTrapRows(trapPop, kTsuboTrapRows);
}

void VeyraHackTsuboNoDoukutsu::SetItemPopControlData() {
    // The reset comes before the marks and the rows, so that these are laid on top of it. Tables 0
    // and 1 are then forced empty, and the shared rows go to tables 2 and 15.
    ResetItemPopData(itemPop);
    for (std::size_t table = 0; table < kTsuboEmptiedItemTables; ++table) itemPop.forceEmpty[table] = true;
    AppendItemTables(itemPop, kTsuboItemTables);
}

void VeyraHackTsuboNoDoukutsu::Cds3Veyra() {
    // Passes false as well as true, so taking the bracelet off reaches the patch just as putting
    // it on does. Any number above zero counts as worn.
    game::PatchChr2D290(game::CountEquippedKind(kTsuboWornBracelet, game::EquipSlots::kAll) != 0);
}

}  // namespace hacks
