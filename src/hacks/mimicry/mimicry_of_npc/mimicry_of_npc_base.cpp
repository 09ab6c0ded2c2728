/*
 * Rewrites hero, item and monster records for the plain, Easy and Hard mimicry bases and sets up
 * their traps. Each hook method near the end hands its record to a routine, with constant tables
 * such as kPlainItems or kHardCounters saying how the difficulties differ. The routines edit the
 * record in place through its view and return a mask of the parts to write back, so every step ORs
 * its bits into those of earlier steps. The worn shield is the exception: it is written directly.
 * Progress is kept in the records themselves, in the growth markers and the mark on a monster's
 * name.
 */
#include "hacks/mimicry/mimicry_of_npc/mimicry_of_npc_base.h"

#include <algorithm>
#include <array>
#include <cstdint>
#include <optional>
#include <span>
#include <string_view>

#include "game/data/dungeon_data.h"
#include "game/memory/game_memory.h"
#include "game/records/chara_record.h"
#include "game/records/chara_records.h"
#include "game/records/hero_status.h"
#include "game/records/inventory.h"
#include "game/records/item_edits.h"
#include "game/records/item_fields.h"
#include "game/records/item_kind.h"
#include "game/records/item_number.h"
#include "game/records/item_record.h"
#include "game/records/obj_record.h"
#include "game/records/obj_table_copy.h"
#include "game/records/write_back.h"
#include "game/snapshot/game_snapshot.h"
#include "game/util/listed.h"
#include "game/util/random.h"
#include "hack/floor_queries.h"
#include "hacks/common/draw_chance.h"
#include "hacks/common/drawn_number.h"
#include "hacks/common/floor_bands.h"
#include "hacks/common/floor_start_bodies.h"
#include "hacks/common/pop_data_bodies.h"
#include "hacks/common/strengthen_rows.h"
#include "hacks/mimicry/mimicry_of_npc/mimicry_hard_rows.h"

namespace hacks {

namespace mimicry_bases {
namespace {

using game::CharaRecord;
using game::ItemRecord;
using game::ObjView;
using game::WriteBack;
using game::WriteBackMask;

// ---- The hero's growth.

// The level up to which the growth was given; 1 from an experience of 0.
constexpr game::ObjField<std::uint8_t> kGrowthMarker{499};
// Level 1 as a starting point: a hero who gains levels from here is paid for all of them. 0 is
// different and means that no growth was recorded yet.
constexpr std::uint8_t kFreshGrowthMarker = 1;
// On a shield: the hero's growth marker at its last growth.
constexpr game::ObjField<std::uint8_t> kShieldMarker{499};
constexpr auto kHeroLevel = game::LowByte(CharaRecord::kLevel);
constexpr std::uint16_t kStrengthCap = 99;

// The odd levels from `from` up to `to` - 1.
int OddLevelsBetween(int from, int to) { return to > from ? to / 2 - from / 2 : 0; }

// The worn shield +1 per level gained, once per marker. The snapshot's
// address is followed only when it is a record of the table that was read.
void GrowWornShield(int marker, int level) {
    const game::GameAddress shield =
        game::TheGameSnapshot().equippedItems[static_cast<std::size_t>(game::EquipSlot::kShield)];
    game::ObjRecordBuffer held{};
    // Without a worn shield, or when the record can't be read, the shield's growth for this rise
    // is skipped; the hero's own growth goes on.
    if (shield.IsZero() || !game::ReadTableRecord(shield, ObjView(held))) return;
    game::ObjRecordBuffer wanted = held;
    const ObjView record(wanted);
    // The shield remembers the hero marker it last grew from. If another pass still sees that
    // marker, the same levels are not added twice.
    if (record[kShieldMarker] == marker) return;
    // With the marker at 3 and the hero at level 6, a +2 shield becomes +5.
    game::SetItemNumber(record, game::GetItemNumber(record) + (level - marker));
    record.Set(kShieldMarker, marker);
    // Compares the untouched copy with the edited one, so only the bytes that differ are written
    // to the game and the rest of the shield's record is left as it is.
    game::WriteDifferingRuns(shield, held, wanted);
}

// ---- Items.

// Staffs a weapon, shield, bracelet or grass may become, drawn mod 21.
constexpr std::array<std::uint16_t, 21> kStaffKinds{352, 354, 355, 356, 357, 359, 360, 361, 362, 363, 364,
                                                    365, 366, 367, 368, 369, 370, 372, 373, 376, 377};
// Staffs a staff may become, drawn mod 3.
constexpr std::array<std::uint16_t, 3> kBetterStaffKinds{362, 367, 363};
constexpr DrawnNumber kStaffCharges{3, 3};
constexpr std::uint16_t kStaffWithSecondChance = 358;
constexpr std::uint16_t kEyeDropGrass = 159;
constexpr DrawChance kEyeDropsBlessed = Per256(32);
// Read only after the bracelet draw has failed, so on Hard these three kinds become staffs in any
// case while other bracelets depend on the draw.
constexpr std::uint16_t kBraceletsHardAlways[] = {83, 103, 107};

// By kind, after the staffs; ascending kinds.
constexpr KindChange To(std::uint16_t kind, std::uint16_t newKind, std::uint16_t drawBelow = 0) {
    return {.kind = kind, .newKind = newKind, .drawBelow = drawBelow};
}
constexpr KindChange Blessed(std::uint16_t kind, std::uint16_t newKind) {
    return {.kind = kind, .newKind = newKind, .finish = KindFinish::kBlessed};
}
// Applied last to a new item, so a staff drawn a moment earlier is looked up here too. The three
// better staffs 362, 363 and 367 have no row and keep their kind.
constexpr KindChange kKindRows[] = {
    {.kind = 104, .newKind = 402, .finish = KindFinish::kPlain, .number = {3, 4}},
    To(157, 176),
    To(158, 159, 128),
    To(163, 159),
    To(203, 191),
    To(217, 224),
    {.kind = game::ItemKind::kWetScroll, .newKind = 224, .formerKinds = {203, 217}},
    Blessed(353, 166),
    Blessed(354, 277),
    Blessed(355, 331),
    Blessed(357, 293),
    To(359, 352),
    Blessed(360, 294),
    Blessed(361, 296),
    Blessed(366, 270),
    To(369, 373),
    To(376, 365),
    To(398, 402),
};
// The Easy bodies keep the rows from kind 203 on.
constexpr std::uint16_t kFirstEasyKind = 203;
// Found at compile time: kinds 104, 157, 158 and 163 come before 203, so the index is 4 and Easy
// keeps 14 of the 18 rows.
constexpr std::size_t kFirstEasyRow = [] {
    std::size_t k = 0;
    while (kKindRows[k].kind < kFirstEasyKind) ++k;
    return k;
}();
// The order matters because Easy takes the tail of the table: a low kind placed after 203 would
// slip into the Easy rows.
static_assert(std::size(kKindRows) == 18 && std::ranges::is_sorted(kKindRows, {}, &KindChange::kind));

// With kEyeDrops a weapon turns into grass before the staff tests; with kStaff it is left for
// BecomesStaff to accept.
enum class WeaponFate : std::uint8_t { kEyeDrops, kStaff };
enum class GrassFate : std::uint8_t { kKept, kStaff };

// What one body does with a new item.
struct ItemBody {
    WeaponFate weapons;
    DrawChance bracelets;
    // Bracelets that become staffs when the draw fails.
    std::span<const std::uint16_t> braceletsAlways;
    GrassFate grass;
    DrawChance staffs;
    // A second draw for the staff kStaffWithSecondChance.
    std::optional<DrawChance> secondChance;
    std::span<const KindChange> kinds;
};

// Weapons become grass and grass is kept, so here new staffs come from shields and from the half
// of the bracelets that pass the draw.
constexpr ItemBody kPlainItems{.weapons = WeaponFate::kEyeDrops,
                               .bracelets = Per256(128),
                               .braceletsAlways = {},
                               .grass = GrassFate::kKept,
                               .staffs = Per256(87),
                               .secondChance = Per256(195),
                               .kinds = kKindRows};
// Easy sends weapons, shields and bracelets alike to the staff draw, and grass too within the
// limits set in BecomesStaff. The staff kStaffWithSecondChance gets one draw like any other staff.
constexpr ItemBody kEasyItems{.weapons = WeaponFate::kStaff,
                              .bracelets = kSure,
                              .braceletsAlways = {},
                              .grass = GrassFate::kStaff,
                              .staffs = Per256(100),
                              .secondChance = std::nullopt,
                              .kinds = std::span(kKindRows).subspan(kFirstEasyRow)};
// Differs from the plain body in the listed bracelets and in lower odds for better staffs: 64
// instead of 87 in 256, and 128 instead of 195 for the second draw.
constexpr ItemBody kHardItems{.weapons = WeaponFate::kEyeDrops,
                              .bracelets = Per256(128),
                              .braceletsAlways = kBraceletsHardAlways,
                              .grass = GrassFate::kKept,
                              .staffs = Per256(64),
                              .secondChance = Per256(128),
                              .kinds = kKindRows};

template <std::size_t N>
void ChangeIntoStaff(ObjView item, const std::array<std::uint16_t, N>& kinds) {
    // The charges are drawn only when the kind change succeeded; otherwise the item's number stays
    // untouched.
    if (game::ChangeItemKind(item, game::PickRandomElement(kinds))) SetDrawnNumber(item, kStaffCharges);
}

// Tests the groups in turn, and the first match decides. A weapon that is still a weapon under
// kEyeDrops is therefore refused here and not drawn again.
bool BecomesStaff(std::uint16_t kind, const ItemBody& body) {
    if (game::IsWeaponKind(kind)) return body.weapons == WeaponFate::kStaff;
    if (game::IsShieldKind(kind)) return true;
    // The draw comes first, so a listed bracelet uses up a random number as well; the list matters
    // only after a miss.
    if (game::IsRingKind(kind)) return ChanceHits(body.bracelets) || game::IsListed(body.braceletsAlways, kind);
    if (game::IsGrassKind(kind) && body.grass == GrassFate::kStaff) {
        // Status grass turns into a staff only at the start of a floor; other grass does so
        // whenever it is new.
        return !game::IsStatusGrass(kind) || hack::IsFloorStart();
    }
    return false;
}

bool BecomesBetterStaff(std::uint16_t kind, const ItemBody& body) {
    if (!game::IsStaffKind(kind)) return false;
    if (ChanceHits(body.staffs)) return true;
    // On the plain body kind 358 fails both draws with 169/256 × 61/256, about 16%, so it becomes
    // a better staff about 84% of the time. On Hard this is 62.5%. Kind 358 is not in kStaffKinds,
    // so a staff made by BecomesStaff never gets here with it.
    return kind == kStaffWithSecondChance && body.secondChance && ChanceHits(*body.secondChance);
}

// The kind is read again before every step, because each step may have changed it. A new shield
// can thus become a staff, then a better staff or a row's new kind, all in one pass.
WriteBackMask ConvertItem(ObjView item, const ItemBody& body) {
    WriteBackMask mask = 0;
    if (game::IsNewOrChangedItem(item, game::KindStamp::kFirst)) {
        if (body.weapons == WeaponFate::kEyeDrops && game::IsWeaponKind(item[ItemRecord::kKind]) &&
            game::ChangeItemKind(item, kEyeDropGrass)) {
            ApplyKindFinish(item, ChanceHits(kEyeDropsBlessed) ? KindFinish::kBlessed : KindFinish::kPlain);
        }
        if (BecomesStaff(item[ItemRecord::kKind], body)) ChangeIntoStaff(item, kStaffKinds);
        if (BecomesBetterStaff(item[ItemRecord::kKind], body)) ChangeIntoStaff(item, kBetterStaffKinds);
        ApplyKindChanges(item, body.kinds);
        // A new or changed item is written back whole even if no step altered its kind.
        mask = WriteBack::kWholeRecord;
    }
    // Stands outside the test for new items, so a shield that was already there is cursed as well,
    // and again if its curse is lifted. The write is requested only when the call reports true.
    if (game::IsShieldKind(item[ItemRecord::kKind]) && game::SetBlessCurseState(item, game::BlessCurse::kCursed)) {
        mask |= WriteBack::kWholeRecord;
    }
    return mask;
}

// ---- Monsters.

constexpr std::uint8_t kMove2Bit = 0x02;

// Species 109's held item becomes a technique book by its level, blessed.
constexpr std::uint16_t kBookHolderSpecies = 109;
// Indexed by level - 1: level 2 gives 294. Levels outside 1 to 3 get no book.
constexpr std::uint16_t kHeldBooksByLevel[] = {293, 294, 296};
constexpr std::uint8_t kHeldBookFlags = ItemRecord::kFlagBlessed;

WriteBackMask GiveHeldBook(ObjView monster) {
    const std::uint16_t level = monster[CharaRecord::kLevel];
    // The book replaces an item already held; a monster with empty hands is passed over. The range
    // test on the level must come before the index, since level 0 would reach in front of the
    // array.
    if (monster[CharaRecord::kSpecies] != kBookHolderSpecies || !game::IsCharaChanged(monster) ||
        game::GetCharaHeldItemAddress(monster).IsZero() || level < 1 || level > std::size(kHeldBooksByLevel)) {
        return 0;
    }
    game::SetCharaHeldItemKind(kHeldBooksByLevel[level - 1], kHeldBookFlags, 0, 0, monster);
    return WriteBack::kMainFields;
}

// The first status counter held, and the attack fixed where a row gives one (0: left alone).
struct HeldCounterRow {
    std::uint16_t species;
    std::uint16_t attack = 0;
};
// The plain body fixes the attack of species 85 at 7 and of 86 at 12; the Easy and Hard tables
// hold the counter alone.
constexpr HeldCounterRow kPlainCounters[] = {{85, 7}, {86, 12}, {113}};
constexpr HeldCounterRow kEasyCounters[] = {{85}, {86}, {113}};
constexpr HeldCounterRow kHardCounters[] = {{85}, {86}, {113}, {89}};

WriteBackMask HoldCounter(ObjView monster, std::span<const HeldCounterRow> rows) {
    const std::uint16_t species = monster[CharaRecord::kSpecies];
    const auto row = std::ranges::find(rows, species, &HeldCounterRow::species);
    if (row == rows.end()) return 0;
    const bool attackDue = row->attack != 0 && monster[CharaRecord::kStrength] != row->attack;
    // Nothing is written while the counter is held and the attack is right. If species 85 has a
    // strength of 9, it is due again: both strength fields go back to 7.
    if (monster[CharaRecord::kSealedCounter] == game::kCounterHeld && !attackDue) return 0;
    if (row->attack != 0) {
        monster.Set(CharaRecord::kStrength, row->attack);
        monster.Set(CharaRecord::kMaxStrength, row->attack);
    }
    monster.Set(CharaRecord::kSealedCounter, game::kCounterHeld);
    return WriteBack::kMainFields;
}

// Shopkeepers, guards and the enemy species.
WriteBackMask SetMove2Bit(ObjView monster) {
    const std::uint8_t flags = monster[CharaRecord::kMove2];
    // A monster that already has the bit returns 0, so later passes cause no further writes for
    // it.
    if (!(game::IsSpecies73To75(monster) || game::IsEnemyMonsterKind(monster)) || (flags & kMove2Bit) != 0) return 0;
    monster.Set(CharaRecord::kMove2, flags | kMove2Bit);
    return WriteBack::kMainFields;
}

// The steps every body takes before the name's mark is tested, in order.
WriteBackMask ConvertMonsterFirst(ObjView monster, std::span<const HeldCounterRow> counters) {
    // These steps run on marked monsters as well, so a counter or bit that was lost is set again
    // on a later pass.
    WriteBackMask mask = GiveHeldBook(monster);
    mask |= HoldCounter(monster, counters);
    return mask | SetMove2Bit(monster);
}

// A speed rise with its text; r(15) below 10 takes the first of a rule's two.
struct SpeedRise {
    int delta;
    std::string_view text;
};
// Together with a rule's 15 in 100, this gives the first rise to 10% of the monsters that reach
// the draw and the second to 5%.
constexpr DrawChance kFirstRise{15, 10};
constexpr int kTopSpeed = 6;
struct RageRule {
    DrawChance chance;
    std::optional<std::uint16_t> anger;
    // The text of a rule without speed rises.
    std::string_view text;
    std::optional<std::array<SpeedRise, 2>> rises;
};
// One monster in 100 gets its anger counter held; with no rises in the rule, its speed stays and
// the rule's own text is used.
constexpr RageRule kAngry{{100, 1}, game::kCounterHeld, "(怒)", std::nullopt};
constexpr RageRule kHasty{{100, 15}, std::nullopt, {}, std::array{SpeedRise{2, "(倍速)"}, SpeedRise{4, "(3倍速)"}}};
constexpr RageRule kFurious{{100, 15}, 50, {}, std::array{SpeedRise{2, "(大怒)"}, SpeedRise{4, "(大激怒)"}}};
// By the current floor.
constexpr FloorBandOf<const RageRule*> kRageFloors[] = {
    {{19, 21}, &kAngry},   {{36, 40}, &kHasty},   {{47, 52}, &kHasty},   {{61, 65}, &kFurious},
    {{71, 75}, &kFurious}, {{82, 86}, &kFurious}, {{94, 99}, &kFurious},
};
static_assert(std::size(kRageFloors) == 7);
constexpr std::uint16_t kCalmSpecies[] = {91, 92, 110};
constexpr std::uint8_t kRageColour = 141;

WriteBackMask Rage(ObjView monster) {
    // HoldCounter has already run in the same pass, so the species it holds, such as 85, 86 and
    // 113, are stopped here and never rage.
    if (game::IsListed(kCalmSpecies, monster[CharaRecord::kSpecies]) ||
        monster[CharaRecord::kSealedCounter] == game::kCounterHeld) {
        return 0;
    }
    const RageRule* rule = ValueOnFloor(kRageFloors, game::TheGameSnapshot().currentFloor, nullptr);
    // Floors between the bands, such as 22 to 35, have no rule, and no random number is drawn
    // there.
    if (rule == nullptr || !ChanceHits(rule->chance)) return 0;
    if (rule->anger) monster.Set(CharaRecord::kAngerCounter, *rule->anger);
    std::string_view text = rule->text;
    if (rule->rises) {
        const SpeedRise& rise = (*rule->rises)[ChanceHits(kFirstRise) ? 0 : 1];
        game::AddCharaSpeed(monster, rise.delta, kTopSpeed);
        // The text follows the rise that was drawn, so the name shows which of the two speeds the
        // monster got.
        text = rise.text;
    }
    monster.Set(CharaRecord::kByte497, kRageColour);
    return game::AppendCharaNameText(monster, text, game::kRestoreDefaultStatus);
}

// Appends a second time whether or not Rage did anything. Callers come here only for names still
// unmarked, so a monster that missed its draw is marked too and doesn't draw again on every pass.
WriteBackMask RageAndMark(ObjView monster) {
    const WriteBackMask mask = Rage(monster);
    return mask | game::AppendCharaNameText(monster, "", game::kRestoreDefaultStatus);
}

// Easy: ドドロ takes パ王's routines at level 2.
constexpr std::uint16_t kTamedSpecies = 102;
constexpr std::uint16_t kTamedLevel = 4;
constexpr int kTamingMonster = 259;
constexpr std::uint16_t kTamedNewLevel = 2;
constexpr game::CharaChangeMode kRoutineModes[] = {game::CharaChangeMode::kRoutine466,
                                                   game::CharaChangeMode::kRoutines468To472,
                                                   game::CharaChangeMode::kRoutine476From16};

// Copies only the routine groups listed in kRoutineModes from the given monster, one call for each
// mode.
void TakeRoutines(ObjView monster, int monsterId) {
    for (const game::CharaChangeMode mode : kRoutineModes) game::ApplyMonsterToChara(monster, monsterId, mode);
}

// Hard: species 122 by level renamed, with くねくねハニー's routines.
constexpr std::uint16_t kRenamedSpecies = 122;
using game::FixedCharaName;
constexpr FixedCharaName kRenamedByLevel[] = {FixedCharaName("うしわかハニー+"), FixedCharaName("クロウハニー+"),
                                              FixedCharaName("ヨシツネハニー+")};
constexpr int kRenamedRoutines = 174;

void Rename(ObjView monster) {
    const std::uint16_t level = monster[CharaRecord::kLevel];
    // Levels 1 to 3 pick the name by level - 1, and all three take the routines of the same
    // monster. Any other level keeps both name and routines.
    if (monster[CharaRecord::kSpecies] != kRenamedSpecies || level < 1 || level > std::size(kRenamedByLevel)) return;
    game::WriteCharaNameText(monster, kRenamedByLevel[level - 1]);
    TakeRoutines(monster, kRenamedRoutines);
}

// ---- Traps.

// Every kind 4 to 39 except 9, 22, 24, 33 and 34, in the order written.
constexpr std::uint16_t kMimicryTrapKinds[] = {6,  7,  30, 31, 39, 16, 36, 28, 29, 25, 26, 27, 17, 5,  32, 18,
                                                 37, 19, 20, 11, 12, 13, 14, 15, 21, 4,  8,  23, 38, 10, 35};
static_assert(std::size(kMimicryTrapKinds) == 31);
constexpr TrapPopRow kTrapsRemoved[] = {{.edit = TrapPopEdit::kRemove, .kind = 33},
                                        {.edit = TrapPopEdit::kRemove, .kind = 34}};
constexpr TrapRow kEasyTraps[] = {CountedTrapRow(34, 1, 99, 10)};

WriteBackMask GrowHero(ObjView hero) {
    // Growth is looked at only when the turn counter has moved; other passes leave the hero alone.
    if (!hack::TurnCounterChanged()) return 0;
    WriteBackMask mask = 0;
    // No experience means a fresh start, so a marker left from before is reset to 1 ahead of the
    // read below.
    if (hero[CharaRecord::kExperience] == 0) {
        hero.Set(kGrowthMarker, kFreshGrowthMarker);
        mask = WriteBack::kCharaBlock;
    }
    const int marker = hero[kGrowthMarker];
    const int level = hero[kHeroLevel];
    // A marker of 0 has no known starting level, so no growth is paid; the step at the end only
    // records the current level.
    if (marker != 0) {
        // From marker 3 to level 6 the hero gains 2 strength and the worn shield gains 3.
        const int rise = OddLevelsBetween(marker, level);
        hero.Set(CharaRecord::kStrength, hero[CharaRecord::kStrength] + rise);
        hero.Set(CharaRecord::kMaxStrength, hero[CharaRecord::kMaxStrength] + rise);
        mask |= game::CapStatMaximum(hero, CharaRecord::kStrength.Offset(), CharaRecord::kMaxStrength.Offset(),
                                     kStrengthCap);
        if (level > marker) GrowWornShield(marker, level);
        mask |= WriteBack::kCharaBlock;
    }
    // The marker only moves up. A hero who drops from level 8 to 6 keeps marker 8 and earns
    // nothing until level 9, so regained levels aren't paid twice.
    if (level > marker) {
        hero.Set(kGrowthMarker, level);
        mask |= WriteBack::kCharaBlock;
    }
    return mask;
}

WriteBackMask ConvertMonsterPlain(ObjView monster) {
    const WriteBackMask mask = ConvertMonsterFirst(monster, kPlainCounters);
    // Only the rage draw depends on the mark; the bits from the first steps are returned either
    // way.
    if (!game::IsCharaNameUnmarked(monster) || !game::IsEnemyMonsterKind(monster)) return mask;
    return mask | RageAndMark(monster);
}

WriteBackMask ConvertMonsterEasy(ObjView monster) {
    WriteBackMask mask = ConvertMonsterFirst(monster, kEasyCounters);
    // The change lowers the level to 2, so this test no longer matches afterwards and the routines
    // aren't taken again. Easy has no rage step.
    if (game::IsCharaChanged(monster) && monster[CharaRecord::kSpecies] == kTamedSpecies &&
        monster[CharaRecord::kLevel] == kTamedLevel) {
        TakeRoutines(monster, kTamingMonster);
        monster.Set(CharaRecord::kLevel, kTamedNewLevel);
        game::SetCharaByte482To44(monster);
        mask |= WriteBack::kMainFields;
    }
    return mask;
}

WriteBackMask ConvertMonsterHard(ObjView monster) {
    const WriteBackMask mask = ConvertMonsterFirst(monster, kHardCounters);
    if (!game::IsCharaNameUnmarked(monster)) return mask;
    // The row is applied before renaming and rage, so both work on the values it leaves behind.
    ApplyMonsterRow(monster, kHardStatusTable);
    // The shopkeepers and guards end with their row.
    if (game::IsSpecies73To75(monster)) return mask | WriteBack::kMainFields;
    Rename(monster);
    if (!game::IsEnemyMonsterKind(monster)) return mask;
    return mask | RageAndMark(monster);
}

}  // namespace
}  // namespace mimicry_bases

hack::VeyraHack::Mask VeyraHackMimicryOfNpc::ObjConvertVeyraMimicry(ObjView obj, ObjExtView, GameAddress) {
    return mimicry_bases::GrowHero(obj);
}

hack::VeyraHack::Mask VeyraHackMimicryOfNpc::ObjConvertItemMimicry(ObjView obj, ObjExtView, GameAddress) {
    return mimicry_bases::ConvertItem(obj, mimicry_bases::kPlainItems);
}

hack::VeyraHack::Mask VeyraHackMimicryOfNpc::ObjConvertMonsterMimicry(ObjView obj, ObjExtView, GameAddress) {
    return mimicry_bases::ConvertMonsterPlain(obj);
}

// Allows the 31 listed kinds; the pop data below also removes kinds 33 and 34, which are absent
// from that list.
void VeyraHackMimicryOfNpc::Cds1Trap() { SetTrapsField10To100(mimicry_bases::kMimicryTrapKinds); }

void VeyraHackMimicryOfNpc::SetTrapPopControlData() { SetTrapPopData(trapPop, mimicry_bases::kTrapsRemoved); }

hack::VeyraHack::Mask VeyraHackMimicryOfNpcEasy::ObjConvertItemMimicry(ObjView obj, ObjExtView, GameAddress) {
    return mimicry_bases::ConvertItem(obj, mimicry_bases::kEasyItems);
}

hack::VeyraHack::Mask VeyraHackMimicryOfNpcEasy::ObjConvertMonsterMimicry(ObjView obj, ObjExtView, GameAddress) {
    return mimicry_bases::ConvertMonsterEasy(obj);
}

// Goes straight to the normal hack's trap setup, so the plain base's list of 31 kinds is not used
// on Easy.
void VeyraHackMimicryOfNpcEasy::Cds1Trap() { hack::VeyraHackNormalHackBase::Cds1Trap(); }

// Starts from reset pop data and adds one row for kind 34, a kind the plain setup removes.
void VeyraHackMimicryOfNpcEasy::SetTrapPopControlData() {
    ResetAndEnable(trapPop);
    AppendTrapRows(trapPop, mimicry_bases::kEasyTraps);
}

hack::VeyraHack::Mask VeyraHackMimicryOfNpcHard::ObjConvertItemMimicry(ObjView obj, ObjExtView, GameAddress) {
    return mimicry_bases::ConvertItem(obj, mimicry_bases::kHardItems);
}

hack::VeyraHack::Mask VeyraHackMimicryOfNpcHard::ObjConvertMonsterMimicry(ObjView obj, ObjExtView, GameAddress) {
    return mimicry_bases::ConvertMonsterHard(obj);
}

}  // namespace hacks
