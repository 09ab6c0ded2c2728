// The SuiminwanaShine pair: floor start, the wooden mallet, the hero's growth
// and refill, and the new-item rules of dungeon types 15 and 16.

#include "hacks/trap/suiminwana_shine.h"

#include <algorithm>
#include <cstddef>
#include <cstdint>

#include "game/data/dungeon_types.h"
#include "game/memory/game_memory.h"
#include "game/records/chara_record.h"
#include "game/records/experience_table.h"
#include "game/records/hero_status.h"
#include "game/records/item_data.h"
#include "game/records/item_edits.h"
#include "game/records/item_fields.h"
#include "game/records/item_kind.h"
#include "game/records/item_number.h"
#include "game/records/item_record.h"
#include "game/records/obj_record.h"
#include "game/records/obj_record_io.h"
#include "game/records/obj_table.h"
#include "game/records/record_field.h"
#include "game/records/seals.h"
#include "game/records/write_back.h"
#include "game/snapshot/game_snapshot.h"
#include "game/util/random.h"
#include "hack/floor_queries.h"
#include "hacks/common/draw_chance.h"
#include "hacks/common/drawn_number.h"
#include "hacks/common/floor_bands.h"
#include "hacks/common/floor_start_bodies.h"
#include "hacks/trap/suiminwana_shine_rows.h"

namespace hacks {

namespace suiminwana_shine {
namespace {

namespace rows = suiminwana_shine_rows;
using game::CharaRecord;
using game::ItemRecord;
using game::ObjView;
using game::WriteBack;
using game::WriteBackMask;

std::uint8_t DungeonType() { return game::TheGameSnapshot().dungeonType; }

// ---- The hero.

// The levels above `from` up to `to` that give the bonus.
int BonusLevelsBetween(int from, int to, rows::GrowthStep growth) {
    // A level that stayed or fell gives 0, never a negative count, so no bonus is taken back.
    if (to <= from) return 0;
    // Integer division counts the multiples of the step above `from`: with a step of 5, going from
    // 4 to 11 gives 11/5 - 4/5 = 2, for levels 5 and 10.
    int count = to / growth.step - from / growth.step;
    // kBonusLevel adds one when it is crossed, unless it is a multiple of the step and the
    // division has counted it already.
    if (from < rows::kBonusLevel && rows::kBonusLevel <= to && rows::kBonusLevel % growth.step != 0) ++count;
    return count;
}

// A level-up the mallet asked for, while a weapon is worn.
WriteBackMask LevelUpByMallet(ObjView hero) {
    // The 0 also tells ObjConvertVeyra that the request was not used, so it stays pending until a
    // weapon is worn or ConvertMallet clears it.
    if (game::EquippedWeaponKind() == 0) return 0;
    const int level = hero[CharaRecord::kLevel];
    if (level < game::kHighestLevel) {
        const int gain = ValueOnFloor(rows::kLevelUpHp, static_cast<std::uint16_t>(level));
        hero.Set(CharaRecord::kLevel, level + 1);
        // The old level is the index, so a rise from 7 to 8 reads entry 7. The test against
        // kHighestLevel must come first to bound it.
        hero.Set(CharaRecord::kExperience, game::kExperienceTable[static_cast<std::size_t>(level)]);
        hero.Set(CharaRecord::kHp, hero[CharaRecord::kHp] + gain);
        hero.Set(CharaRecord::kMaxHp, hero[CharaRecord::kMaxHp] + gain);
        // The cap comes after both HP fields have grown, so a gain near the limit cannot carry the
        // maximum past kHpCap.
        game::CapHeroMaxHp(hero, rows::kHpCap);
    }
    // Returned at the highest level too, where nothing was raised: a nonzero mask uses up the
    // request.
    return WriteBack::kCharaBlock;
}

// The worn weapon's bonus for the levels above `from` up to `to`, once per
// `from`. The snapshot's address is followed only when it is a record of the
// table that could be read.
void GrowWornWeapon(int from, int to) {
    const game::GameAddress weapon =
        game::TheGameSnapshot().equippedItems[static_cast<std::size_t>(game::EquipSlot::kWeapon)];
    if (weapon.IsZero() || !game::ObjRecordIndexAt(weapon)) return;
    game::ObjRecordBuffer held;
    if (!game::ReadObjRecord(weapon, ObjView(held))) return;
    // The edits go to a copy, so that WriteDifferingRuns can compare it with the bytes read and
    // write just what changed.
    game::ObjRecordBuffer wanted = held;
    const ObjView record(wanted);
    // The weapon carries its own mark because it is written here directly, while the hero's mark
    // reaches the game through the returned mask. If the same `from` comes round again, the weapon
    // gets no second bonus.
    if (record[rows::kWeaponGrowthMark] == from) return;
    game::AddItemNumber(record, BonusLevelsBetween(from, to, rows::kWeaponGrowth));
    record.Set(rows::kWeaponGrowthMark, from);
    game::WriteDifferingRuns(weapon, held, wanted);
}

WriteBackMask GiveGrowthBonuses(ObjView hero) {
    WriteBackMask mask = 0;
    // Zero experience is taken as a fresh start and sets the growth mark back to
    // kFreshGrowthLevel; Set reports whether that altered the record.
    if (hero[CharaRecord::kExperience] == 0 && hero.Set(rows::kHeroGrowthLevel, rows::kFreshGrowthLevel)) {
        mask |= WriteBack::kCharaBlock;
    }
    // The highest level already paid for. It rises with the hero but does not follow a fall: with
    // 10 here, dropping to level 8 and climbing back to 10 gives nothing twice. A 0 means no
    // growth is tracked.
    const int given = hero[rows::kHeroGrowthLevel];
    if (given == 0) return mask;
    // A level byte beyond the game's range counts as its highest level.
    const int level = std::min<int>(hero[CharaRecord::kLevel], game::kHighestLevel);
    const int strength = BonusLevelsBetween(given, level, rows::kStrengthGrowth);
    if (strength > 0) {
        hero.Set(CharaRecord::kStrength, hero[CharaRecord::kStrength] + strength);
        hero.Set(CharaRecord::kMaxStrength, hero[CharaRecord::kMaxStrength] + strength);
        mask |= WriteBack::kCharaBlock;
    }
    // Runs on each pass that gets this far, not just after a gain, so strength raised by other
    // means is capped too.
    mask |= game::CapHeroMaxStrength(hero, rows::kStrengthCap);
    if (level <= given) return mask;
    // The weapon must be handled before the mark moves to the new level, since `given` is the
    // start of its span as well.
    GrowWornWeapon(given, level);
    hero.Set(rows::kHeroGrowthLevel, level);
    return mask | WriteBack::kCharaBlock;
}

WriteBackMask AsMainFields(WriteBackMask changed) { return changed != 0 ? WriteBack::kMainFields : 0; }

// ---- The wooden mallet.

WriteBackMask ConvertSealedMallet(ObjView mallet, const rows::ConvertedMalletSeals* seals) {
    // When the kind does not change, no seal is touched and nothing is reported.
    if (!game::ChangeItemKind(mallet, rows::kConvertedMallet)) return 0;
    // Without a mode's own seals the capacity stays as ChangeItemKind left it, and just the common
    // conversion seals are added.
    if (seals != nullptr) {
        game::SetSealCapacity(mallet, seals->capacity);
        if (seals->ownSeal != 0) game::AddSeal(mallet, seals->ownSeal);
    }
    for (const std::uint8_t seal : rows::kConversionSeals) game::AddSeal(mallet, seal);
    // The bits are rebuilt once, after the last seal has been added, so they cover the whole set.
    game::RebuildSealBits(mallet);
    // ConvertShineItem tests this same stamp right after ConvertMallet. Without stamping, the
    // converted mallet would look like a changed item and be redrawn by ConvertNewItem.
    game::StampItemKind(mallet, game::KindStamp::kFirst);
    return WriteBack::kWholeRecord;
}

bool HasConversionSeal(game::ConstObjView mallet) {
    game::SealCounts counts{};
    game::CountSealsById(mallet, counts);
    return counts[rows::kMalletConversionSeal] != 0;
}

int MalletThreshold(std::uint8_t type) {
    const std::uint16_t level = game::TheGameSnapshot().hero.level;
    // Two dungeon types reach this, as ObjConvertItem checks them first, so the second table
    // serves kDungeonUraHakuja. The level comes from the snapshot, not from a hero record edited
    // in this pass.
    return type == game::kDungeonHakuja ? ValueOnFloor(rows::kMalletThresholds15, level)
                                        : ValueOnFloor(rows::kMalletThresholds16, level);
}

WriteBackMask CurseMallet(ObjView mallet) {
    WriteBackMask mask = 0;
    // Both setters run each time; the mask is set only if one of them reports a change, so a
    // mallet already in this state causes no write.
    if (game::SetBlessCurseState(mallet, game::BlessCurse::kCursed)) mask |= WriteBack::kWholeRecord;
    if (game::SetItemPrices(mallet, 0, 0, game::kKeepPrice)) mask |= WriteBack::kWholeRecord;
    return mask;
}

// ---- New items.

// What the rules see of a new item before they change it.
struct SeenItem {
    // Taken once, before a rule can change the record. start80 and fresh exclude each other, and
    // both are false for an item that is outside the floor-start case but has a stamp copy.
    bool start80;
    bool fresh;
};
// Marks put off the draw from a list until the kind row and ConvertArms are done, so either of
// them can ask for it.
struct ShineMarks {
    bool bracelet = false;
    bool grass = false;
    bool scroll = false;
};

void Mark(ShineMarks& marks, rows::ShineAct act) {
    if (act == rows::ShineAct::kBraceletMark) marks.bracelet = true;
    if (act == rows::ShineAct::kGrassMark) marks.grass = true;
    if (act == rows::ShineAct::kScrollMark) marks.scroll = true;
}

bool ColumnHolds(rows::ShineColumn column, std::uint8_t type) {
    switch (column) {
        case rows::ShineColumn::kBoth: return true;
        case rows::ShineColumn::kHakuja: return type == game::kDungeonHakuja;
        case rows::ShineColumn::kUraHakuja: return type == game::kDungeonUraHakuja;
    }
    return false;
}

bool GuardHolds(const rows::ShineItemRow& row, game::ConstObjView item, const SeenItem& seen, std::int32_t mode) {
    using G = rows::ShineGuard;
    switch (row.guard) {
        case G::kAlways: return true;
        case G::kFresh: return seen.fresh;
        case G::kStart80: return seen.start80;
        case G::kNoStampCopy: return item[ItemRecord::kKindStampCopy] == 0;
        case G::kUnlessDeepStart80:
            // Fails just for start80 items at or below the given depth: with a guardValue of 10,
            // such an item passes on floor 9 and fails on floor 10. Other items pass on every
            // floor.
            return !(seen.start80 && game::TheGameSnapshot().currentFloor >= row.guardValue);
        case G::kDungeonMode: return mode == row.guardValue;
        case G::kNumberNotOne: return game::GetItemNumber(item) != 1;
        case G::kFormerKind: return item[ItemRecord::kAuxValue] == row.guardValue;
    }
    return false;
}

void ApplyBranch(const rows::ShineBranch& branch, ObjView item, ShineMarks& marks) {
    switch (branch.act) {
        case rows::ShineAct::kNothing: break;
        case rows::ShineAct::kKind: game::ChangeItemKind(item, branch.kind); break;
        case rows::ShineAct::kBraceletMark:
        case rows::ShineAct::kGrassMark:
        case rows::ShineAct::kScrollMark: Mark(marks, branch.act); break;
        case rows::ShineAct::kCurseOrBless:
            game::SetBlessCurseState(item, game::GetRandomBelow(256) >= rows::kUpperHalf ? game::BlessCurse::kCursed
                                                                                        : game::BlessCurse::kBlessed);
            break;
    }
    // Applies to every act, kNothing included, and comes after the kind change so that the number
    // lands on the final kind.
    SetDrawnNumber(item, branch.number);
}

void ApplyKindRow(ObjView item, const SeenItem& seen, std::int32_t mode, std::uint8_t type, ShineMarks& marks) {
    const std::uint16_t kind = item[ItemRecord::kKind];
    for (const rows::ShineItemRow& row : rows::kShineItemRows) {
        if (row.kind != kind || !ColumnHolds(row.column, type) || !GuardHolds(row, item, seen, mode)) continue;
        // The first row that fits decides. A missed chance takes that row's miss branch and does
        // not fall through to later rows for the same kind.
        ApplyBranch(ChanceHits(row.chance) ? row.hit : row.miss, item, marks);
        return;
    }
}

void ConvertArms(ObjView item, ShineMarks& marks) {
    const std::uint32_t r = game::GetRandomBelow(rows::kArmsDraw);
    if (r < rows::kArmsStaffDraws) {
        game::ChangeItemKind(item, game::PickRandomElement(rows::kArmsStaffs));
        SetDrawnNumber(item, rows::kArmsStaffCharges);
        return;
    }
    // The draws left after the staffs index the table: with 3 staff draws, r = 5 picks entry 2.
    // kArmsDraw must therefore not exceed kArmsStaffDraws plus the table's length.
    const rows::ArmsOutcome& outcome = rows::kArmsOutcomes[r - rows::kArmsStaffDraws];
    game::ChangeItemKind(item, outcome.kind);
    Mark(marks, outcome.mark);
}

DrawnNumber PotNumberOf(std::uint16_t kind) {
    for (const rows::PotNumberRow& row : rows::kPotNumbers) {
        if (row.kind == kind) return row.number;
    }
    return rows::kOtherPotNumber;
}

// Kind 569 rebuilt at times, its sprites then moved when it has an extension record.
WriteBackMask RebuildFloorStone(ObjView item, game::ObjExtView ext) {
    if (item[ItemRecord::kKind] != rows::kFloorStone || !game::ByteDrawBelow(rows::kStoneRebuildOdds)) return 0;
    // The kind stays the same; the call is made for the rebuilding that goes with setting a kind.
    game::ChangeItemKind(item, rows::kFloorStone);
    // A zero address means there is no extension record, so `ext` must not be used for the sprite.
    if (item[ItemRecord::kExtAddress] == 0) return 0;
    const bool high = game::GetRandomBelow(256) >= rows::kUpperHalf;
    return game::SetObjExtSpriteAt(ext, high ? rows::kStoneSpriteHigh : rows::kStoneSpriteLow);
}

WriteBackMask ConvertNewItem(ObjView item, game::ObjExtView ext, std::int32_t mode, std::uint8_t type) {
    const bool start80 = item[ItemRecord::kPlaceState] == ItemRecord::kPlaceState80 && hack::IsFloorStart();
    const SeenItem seen{.start80 = start80, .fresh = !start80 && item[ItemRecord::kKindStampCopy] == 0};
    ShineMarks marks;
    ApplyKindRow(item, seen, mode, type, marks);
    // The kind is read again here, so a weapon or shield that the kind row has just produced is
    // redrawn as well.
    if (game::IsWeaponOrShieldKind(item[ItemRecord::kKind])) ConvertArms(item, marks);
    // The bracelet mark counts only while the item is still a ring; the grass and scroll marks
    // below replace whatever kind is there.
    if (marks.bracelet && game::IsRingKind(item[ItemRecord::kKind])) {
        game::ChangeItemKind(item, game::PickRandomElement(rows::kShineBracelets));
    }
    if (marks.grass) game::ChangeItemKind(item, game::PickRandomElement(rows::kShineGrasses));
    if (marks.scroll) game::ChangeItemKind(item, game::PickRandomElement(rows::kShineScrolls));
    // Read after the last list draw, because the pot numbers and the book rule depend on the final
    // kind.
    const std::uint16_t kind = item[ItemRecord::kKind];
    if (game::IsTsuboKind(kind)) SetDrawnNumber(item, PotNumberOf(kind));
    // The random draw stands last, so it is made only for items that pass the other tests.
    if (hack::TurnCounterChanged() && game::IsToutekiKind(kind) && game::IsItemNumber2To15(item) &&
        game::ByteDrawBelow(rows::kBookOdds)) {
        game::ChangeItemKind(item, static_cast<std::uint16_t>(VeyraHackReadjustment::RandomHigiBookKind(item)));
    }
    return WriteBack::kWholeRecord | RebuildFloorStone(item, ext);
}

}  // namespace
}  // namespace suiminwana_shine

namespace ss = suiminwana_shine;
namespace ss_rows = suiminwana_shine_rows;

void VeyraHackSuiminwanaShine::SetShineMode(const ShineModes& modes) {
    const std::uint8_t type = ss::DungeonType();
    // In other dungeon types neither line applies and dungeonMode keeps its value.
    if (type == game::kDungeonUraHakuja) dungeonMode = modes.uraHakuja;
    if (type == game::kDungeonHakuja) dungeonMode = modes.hakuja;
}

VeyraHackSuiminwanaShine::ShineRules VeyraHackSuiminwanaShine::RulesOfMode() const {
    const auto isOneOf = [&](const ShineModes& modes) {
        return dungeonMode == modes.uraHakuja || dungeonMode == modes.hakuja;
    };
    // Either of a pair's two values is accepted whatever the dungeon type. This pair is tested
    // first and would win if the two shared a value.
    if (isOneOf(VeyraHackSuiminwanaShine::kModes)) return ShineRules::kSuiminwanaShine;
    if (isOneOf(VeyraHackTrapCrasher::kModes)) return ShineRules::kTrapCrasher;
    return ShineRules::kNeither;
}

int VeyraHackSuiminwanaShine::AddHaveItem() {
    game::ItemData mallet = game::ItemData::Plain(ss_rows::kMallet, game::ItemRecord::kFlagIdentified, 0);
    // ConvertMallet runs the counter only on a mallet with exactly this capacity, so the two must
    // stay in step.
    mallet.sealCapacity = ss_rows::kMalletSealCapacity;
    mallet.word404 = ss_rows::kMalletCounterFull;
    mallet.word406 = game::ItemData::kKeep;
    mallet.randomId = 0;
    game::AddItemToInventory(mallet);
    return 1;
}

void VeyraHackSuiminwanaShine::Cds1Trap() {
    SetTrapPopControlData();
    SetTrapsField10(ss_rows::kTrapValues);
}

void VeyraHackSuiminwanaShine::Cds1MonsterStatus() {
    VeyraHackReadjustment::Cds1MonsterStatus();
    SetNoDropRate3Types181To183And286To288(monsterStatus);
}

VeyraHackSuiminwanaShine::Mask VeyraHackSuiminwanaShine::ObjConvertVeyra(ObjView obj, ObjExtView, GameAddress) {
    using game::CharaRecord;
    Mask mask = 0;
    // The default replaces only the unset value, so a counter already in use is not reset on later
    // passes.
    if (obj[CharaRecord::kFightCounter] == ss_rows::kCounterUnset) {
        obj.Set(CharaRecord::kFightCounter, ss_rows::kFightDefault);
        mask |= game::WriteBack::kCharaBlock;
    }
    const std::uint8_t flags = obj[CharaRecord::kFlagByte101];
    if (RulesOfMode() == ShineRules::kSuiminwanaShine && (flags & ss_rows::kShineBit101) == 0) {
        obj.Set(CharaRecord::kFlagByte101, flags | ss_rows::kShineBit101);
        mask |= game::WriteBack::kCharaBlock;
    }
    mask |= ss::AsMainFields(game::RegenHp(obj, game::RegenMode::kWhenFed, ss_rows::kRegenRate));
    mask |= ss::AsMainFields(
        game::ChangeManpukuOverTurns(obj, game::ManpukuMode::kUnlessHeld, ss_rows::kFullnessPerMille));
    if (levelUpPending != 0) {
        // One level per request, also when the mallet is gone before an item pass clears it.
        const Mask levelUp = ss::LevelUpByMallet(obj);
        // Cleared only when the request was used; with no weapon worn the mask is 0 and the hero
        // is tried again on the next pass.
        if (levelUp != 0) levelUpPending = 0;
        mask |= levelUp;
    }
    // Runs after the mallet's level-up, so a level gained in this pass earns its strength and
    // weapon bonus at once.
    return mask | ss::GiveGrowthBonuses(obj);
}

VeyraHackSuiminwanaShine::Mask VeyraHackSuiminwanaShine::ObjConvertItem(ObjView obj, ObjExtView ext,
                                                                         GameAddress objAddress) {
    const std::uint8_t type = ss::DungeonType();
    Mask mask = 0;
    if (type == game::kDungeonHakuja || type == game::kDungeonUraHakuja) mask = ConvertShineItem(obj, ext, objAddress);
    // The Readjustment rules run in every dungeon type, and in these two they see the item as the
    // Shine rules left it.
    return mask | ObjConvertItemReadjust(obj, ext, objAddress);
}

VeyraHackSuiminwanaShine::Mask VeyraHackSuiminwanaShine::ConvertShineItem(ObjView obj, ObjExtView ext,
                                                                           GameAddress objAddress) {
    Mask mask = ConvertMallet(obj, objAddress);
    if (game::IsNewOrChangedItem(obj, game::KindStamp::kFirst)) {
        mask |= ss::ConvertNewItem(obj, ext, dungeonMode, ss::DungeonType());
    }
    // Tested last, on the current kind, so a mallet that a new-item rule has just made is cursed
    // in the same pass and one converted to another kind is left out.
    if (obj[game::ItemRecord::kKind] == ss_rows::kMallet) mask |= ss::CurseMallet(obj);
    return mask;
}

VeyraHackSuiminwanaShine::Mask VeyraHackSuiminwanaShine::ConvertMallet(ObjView obj, GameAddress objAddress) {
    using game::ItemRecord;
    Mask mask = 0;
    // A worn mallet is left as it is, even with the seal; it converts on a pass after it is taken
    // off.
    if (obj[ItemRecord::kKind] == ss_rows::kMallet && !game::IsEquippedWeaponOrShield(objAddress) &&
        ss::HasConversionSeal(obj)) {
        const ss_rows::ConvertedMalletSeals* seals = nullptr;
        switch (RulesOfMode()) {
            case ShineRules::kSuiminwanaShine: seals = &ss_rows::kSuiminwanaConversion; break;
            case ShineRules::kTrapCrasher: seals = &ss_rows::kTrapCrasherConversion; break;
            case ShineRules::kNeither: break;
        }
        mask |= ss::ConvertSealedMallet(obj, seals);
    }
    if (obj[ItemRecord::kKind] != ss_rows::kMallet || game::GetSealCapacity(obj) != ss_rows::kMalletSealCapacity) {
        return mask;
    }
    // The counter runs down from full. If full were 100 and the threshold 30, the trigger would be
    // 70: 71 does nothing, while 70 refills the counter and asks for a level.
    const int trigger = ss_rows::kMalletCounterFull - ss::MalletThreshold(ss::DungeonType());
    const int counter = obj[ItemRecord::kDurability];
    // A refilled counter is above the trigger again, so the next pass over the mallet drops a
    // request the hero has not used. The hero's pass has to come in between.
    if (levelUpPending != 0 && counter > trigger) levelUpPending = 0;
    if (counter <= trigger) {
        obj.Set(ItemRecord::kDurability, ss_rows::kMalletCounterFull);
        // A flag, not a count: a second trigger before the hero's pass still gives one level.
        levelUpPending = 1;
        mask |= game::WriteBack::kWholeRecord;
    }
    return mask | ApplyLevelSeals(obj);
}

// Adds no seals here; the 0 leaves the mask of ConvertMallet unchanged.
VeyraHackSuiminwanaShine::Mask VeyraHackSuiminwanaShine::ApplyLevelSeals(ObjView) { return 0; }

}  // namespace hacks
