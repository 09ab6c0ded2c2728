// SkillFlashingHard: its learning rows by floor, the hero's caps and lasting
// counters, the item and monster hooks and the floor-start patches and
// statuses.

#include <algorithm>
#include <cstdint>
#include <iterator>

#include "game/data/dungeon_edits.h"
#include "game/data/trap_data.h"
#include "game/memory/patch_writers.h"
#include "game/patches/chr_patches.h"
#include "game/patches/main_module_patches.h"
#include "game/records/chara_record.h"
#include "game/records/chara_records.h"
#include "game/records/data_array.h"
#include "game/records/fixed_records.h"
#include "game/records/hero_status.h"
#include "game/records/item_fields.h"
#include "game/records/item_kind.h"
#include "game/records/item_number.h"
#include "game/records/item_record.h"
#include "game/records/item_texts.h"
#include "game/records/monster.h"
#include "game/records/monster_index_table.h"
#include "game/records/monster_status.h"
#include "game/records/obj_table.h"
#include "game/records/write_back.h"
#include "game/snapshot/game_snapshot.h"
#include "hack/floor_queries.h"
#include "hacks/common/item_kind_rules.h"
#include "hacks/common/monster_rows.h"
#include "hacks/common/monster_status_edits.h"
#include "hacks/common/registration_bodies.h"
#include "hacks/skill/skill_flashing.h"
#include "hacks/skill/skill_flashing_hard_rows.h"
#include "items/original_item_ring_effects.h"
#include "items/original_item_scroll.h"
#include "items/original_item_tsubo.h"

namespace hacks {

namespace skill_flashing_hard_hooks {
namespace {

namespace rows = skill_flashing_hard_rows;
using game::CharaRecord;
using game::ItemRecord;
using game::WriteBack;
using game::WriteBackMask;

// Reads the snapshot's currentFloor. VisitOf passes this value and floorIndex on as two separate
// fields, so one must not be swapped for the other.
bool OnDeepFloor() { return rows::kDeepFloors.Holds(game::TheGameSnapshot().currentFloor); }

template <std::size_t N>
bool Listed(const std::uint16_t (&kinds)[N], std::uint16_t kind) {
    return std::ranges::find(kinds, kind) != std::end(kinds);
}

// --- Hero.

WriteBackMask HoldForGood(game::ObjView hero, game::ObjField<std::uint16_t> counter) {
    // A counter at 0 is not running and must not be started here. One already at kLasting is left
    // alone, so no write-back is asked for it. Another value, say 7, is raised or lowered to
    // kLasting.
    const std::uint16_t value = hero[counter];
    if (value == 0 || value == rows::kLasting) return 0;
    hero.Set(counter, rows::kLasting);
    return WriteBack::kCharaBlock;
}

// Byte +405 held high and the running counters held for good.
WriteBackMask LastingStatuses(game::ObjView hero) {
    WriteBackMask mask = 0;
    const std::uint8_t byte405 = hero[rows::kByte405];
    // Both ends of the range are inclusive, and a value outside it is left as it is.
    if (byte405 >= rows::kByte405Low && byte405 <= rows::kByte405High) {
        hero.Set(rows::kByte405, rows::kByte405Held);
        mask |= WriteBack::kCharaBlock;
    }
    // The slow counter is held only while the second speed entry equals kSlowSpeed; the listed
    // counters are held whatever the speed.
    if (hero[CharaRecord::kSpeeds[1]] == rows::kSlowSpeed) mask |= HoldForGood(hero, rows::kSlowCounter);
    for (const game::ObjField<std::uint16_t> counter : rows::kLastingCounters) mask |= HoldForGood(hero, counter);
    return mask;
}

// --- Items.

namespace kr = kind_rules;
// clang-format off
constexpr kr::KindRule kFreshKindRules[] = {
    {{6}, {{kr::If(kr::Origin::kNotKnown), kr::To(3)}}},
    {{10, 12, 28}, {{kr::If(kr::Origin::kFresh), kr::To(1)}}},
    {{50}, {{kr::If(kr::Origin::kNotKnown), kr::To(46)}}},
    {{53, 61}, {{kr::IfThenDraw(kr::Origin::kShopOrKnown, 256, 50), kr::To(72)},
                {kr::If(kr::Origin::kShopOrKnown), kr::Do(kr::kNothing)},
                {kr::If(kr::Origin::kAny), kr::To(46)}}},
};
// clang-format on
constexpr kr::IndexedKindRules kFreshKinds{kFreshKindRules};

void SetFreshItem(game::ObjView item) {
    kr::ApplyKindRules(item, {&kFreshKinds});
    // Read after the kind rules, since they can replace the kind. A fresh kind 10 that became kind
    // 1 has to be sized as kind 1; a kind read earlier would pick the wrong branch.
    const std::uint16_t kind = item[ItemRecord::kKind];
    if (game::IsWeaponOrShieldKind(kind)) {
        // The qualified name matters: this class hides the base function of the same name, and
        // only its own version adds the extra capacities and base strengths.
        VeyraHackSkillFlashingHard::AdjustWeaponShield(item, VeyraHackSkillFlashing::WeaponShieldPass::kFresh);
    } else if (kind == rows::kBracelet) {
        item.Set(ItemRecord::kDurability, rows::kBraceletDurability);
    } else if (game::IsStaffKind(kind)) {
        VeyraHackSkillFlashing::SetStaffCharges(item);
    } else if (game::IsTsuboKind(kind)) {
        game::SetItemNumber(item, Listed(rows::kSmallPots, kind) ? rows::kSmallPotNumber : rows::kPotNumber);
    }
}

WriteBackMask TurnItemRules(game::ObjView item, game::GameAddress address) {
    const std::uint16_t kind = item[ItemRecord::kKind];
    bool changed = false;
    if (kind == rows::kTwoHandedShield) {
        // The results are gathered with |=, which runs each edit even after an earlier one has
        // reported a change; a short-circuiting || would skip the later ones.
        changed |= game::SetItemTexts(item, address, {"", "", rows::kTwoHandedShieldText});
        changed |= game::ClearItemBit20Of450(item);
    }
    if (game::IsWeaponOrShieldKind(kind)) {
        // Adjusted as a fresh item at every turn too.
        changed |=
            VeyraHackSkillFlashingHard::AdjustWeaponShield(item, VeyraHackSkillFlashing::WeaponShieldPass::kFresh);
        changed |= game::LowerWeaponNumber(item, rows::kNumberCap);
        changed |= game::LowerShieldNumber(item, rows::kNumberCap);
    }
    // An upper limit only: a durability at or below the value is kept, so wear is not undone here,
    // unlike the bracelet rule of the plain SkillFlashing hack.
    if (kind == rows::kBracelet && item[ItemRecord::kDurability] > rows::kBraceletDurability) {
        item.Set(ItemRecord::kDurability, rows::kBraceletDurability);
        changed = true;
    }
    // Write-back of the record is requested as soon as one step reported a change, and not at all
    // when none did.
    return changed ? WriteBack::kWholeRecord : 0;
}

// --- Custom items.

void SetNoroiPrices(items::OriginalItem& item) {
    // Handed over as the last field of the noroi ring's registration row, to replace the item's
    // two prices.
    item.values[items::ItemValue::kBuyPrice] = rows::kNoroiBuyPrice;
    item.values[items::ItemValue::kSellPrice] = rows::kNoroiSellPrice;
}
// Rows that stop after the number take the defaults of ItemRegistrationRow. The noroi ring spells
// out the fields between because its price function comes last.
constexpr ItemRegistrationRow kItems[] = {
    {MakeItem<items::OriginalItemRingOnigiri>, 112},
    {MakeItem<items::OriginalItemRingLevelkotei>, 114},
    {MakeItem<items::OriginalItemRingNoroi>, 111, 1, hack::kToLastFloor, SetNoroiPrices},
    {MakeItem<items::OriginalItemRingMezamashi>, 113},
    {MakeItem<items::OriginalItemScrollKuchinashi>, 218},
    {MakeItem<items::OriginalItemScrollTekikasoku>, 213},
    {MakeItem<items::OriginalItemTsuboNormal>, 403},
};

// --- Monsters.

monster_rows::Visit VisitOf(game::ConstObjView monster) {
    const game::GameSnapshot& snapshot = game::TheGameSnapshot();
    return {.level = monster[CharaRecord::kLevel], .currentFloor = snapshot.currentFloor,
            .floorNumber = snapshot.floorIndex};
}

// --- Statuses.

// The staff kinds of the first staff family's levels 1, 2 and the rest.
const Data::Array<int> kLevel1Staffs{357, 360};
const Data::Array<int> kLevel2Staffs{360, 373};
// Kind 360 stands in all three lists; they differ in the other kind, which is 357, 373 or 361.
const Data::Array<int> kRestStaffs{361, 360};

// The status rows' bodies by monster type.
using TypeBodies = monster_status_edits::TargetBodyIndex<game::kMonsterIndexCount + 1>;
// Both indexes are built at compile time from the row lists. The first answers StoredFirst, the
// second supplies the edits applied in the loop of Cds1MonsterStatus.
constexpr TypeBodies kStoredFirstBodies{rows::status::kStoredFirst};
constexpr TypeBodies kListedOwnBodies{rows::status::kListedOwn};

// On the deep current floors the listed step leaves the types of the
// first rows as those rows stored them. Type 311 has no such row: its own
// listed edits store it on every floor.
bool StoredFirst(std::uint16_t type) { return !kStoredFirstBodies.Of(type).empty(); }

}  // namespace
}  // namespace skill_flashing_hard_hooks

namespace hooks = skill_flashing_hard_hooks;
namespace rows = skill_flashing_hard_rows;

// Mode and rows come from one reading of the floor, so they cannot disagree. The old rows have to
// go first: after a move between deep and other floors they would still teach the techniques of
// the floors left behind.
void VeyraHackSkillFlashingHard::BuildHigiTable() {
    hardFlashTable.Clear();
    const bool deep = hooks::OnDeepFloor();
    hardFlashTableMode = deep ? rows::kDeepFloorsMode : rows::kOtherFloorsMode;
    hardFlashTable.AddRows(deep ? rows::kDeepFloorsRows : rows::kOtherFloorsRows);
}

bool VeyraHackSkillFlashingHard::AdjustWeaponShield(game::ObjView item, WeaponShieldPass pass) {
    // The base adjustment goes first, so for a fresh item of a kind listed in both capacity tables
    // the value set below is the one that stays.
    bool changed = VeyraHackSkillFlashing::AdjustWeaponShield(item, pass);
    const std::uint16_t kind = item[game::ItemRecord::kKind];
    if (pass == WeaponShieldPass::kFresh) {
        for (const rows::KindValue& row : rows::kFreshCapacities) {
            // There is no break, so if a kind had two rows the later one would decide.
            if (row.kind == kind) changed |= game::SetSealCapacity(item, row.value);
        }
    }
    // Outside the fresh test, so a base strength that has drifted is set again on a turn pass as
    // well.
    for (const rows::KindValue& row : rows::kBaseStrengths) {
        if (row.kind == kind) changed |= game::SetItemBaseStrength(item, row.value);
    }
    return changed;
}

int VeyraHackSkillFlashingHard::Init() {
    RegisterItems(*this, hooks::kItems);
    // The deep-floor bounds are the same ones OnDeepFloor tests, so changing them moves these
    // traps together with the learning rows, the gitan cap and the lasting statuses.
    RegisterBearAndSealTraps(*this, rows::kBearTrapValue, rows::kLastBearTrapFloor, rows::kDeepFloors.first,
                             rows::kDeepFloors.last, rows::kSealTrapParameter);
    return 0;
}

VeyraHackSkillFlashingHard::Mask VeyraHackSkillFlashingHard::ObjConvertVeyra(ObjView obj, ObjExtView,
                                                                            GameAddress) {
    using game::CharaRecord;
    using game::WriteBack;
    ClearMessagesAtAdventureStart();
    // The caps stand before the exit for an empty monster record, so they are applied on every
    // pass and their mask is returned even when there is nothing to learn.
    Mask mask = game::CapHeroMaxStrength(obj, rows::kStrengthCap);
    mask |= game::CapHeroMaxHp(obj, rows::kHpCap);
    // Ends as soon as a level cannot go down.
    mask |= game::LevelDownWhileAbove(obj, rows::kLevelCap);
    // The test also passes at exactly the cap; the result of Set then decides whether a write-back
    // is requested.
    if (obj[CharaRecord::kExperience] >= rows::kExperienceCap && obj.Set(CharaRecord::kExperience,
                                                                         rows::kExperienceCap)) {
        mask |= WriteBack::kCharaBlock;
    }
    // Read once and used for the caps as well as the table choice, so both follow the same floor
    // within a pass.
    const bool deep = hooks::OnDeepFloor();
    if (deep) {
        mask |= game::CapU32At132(obj, rows::kGitanCap);
        mask |= hooks::LastingStatuses(obj);
    }
    if (obj[CharaRecord::kWord398] == 0) return mask;
    // The stored mode starts at 0, which matches neither wanted mode, so the first recorded
    // monster causes a build. After that a rebuild happens only when the wanted mode differs, as
    // on the way from floor 65 to 66, where it goes from 1 to 2.
    if (hardFlashTableMode != (deep ? rows::kDeepFloorsMode : rows::kOtherFloorsMode)) BuildHigiTable();
    // The inherited step is given this class's table, so the base's flashTable stays out of use
    // here. Its mask is joined to that of the caps, which would otherwise not be written back.
    return mask | FlashRecordedMonster(obj, hardFlashTable);
}

VeyraHackSkillFlashingHard::Mask VeyraHackSkillFlashingHard::ObjConvertItem(ObjView obj, ObjExtView,
                                                                           GameAddress objAddress) {
    Mask mask = 0;
    if (game::IsNewOrChangedItem(obj, game::KindStamp::kFirst)) {
        hooks::SetFreshItem(obj);
        mask = game::WriteBack::kWholeRecord;
    }
    if (!hack::TurnCounterChanged()) return mask;
    mask |= hooks::TurnItemRules(obj, objAddress);
    // The kind is read from the record again here, because SetFreshItem may have replaced it
    // earlier in this call.
    if (game::IsWeaponOrShieldKind(obj[game::ItemRecord::kKind]) &&
        StripUnequippedSeals(obj, objAddress, rows::kStrippedSeals)) {
        mask |= game::WriteBack::kWholeRecord;
    }
    return mask;
}

VeyraHackSkillFlashingHard::Mask VeyraHackSkillFlashingHard::ObjConvertMonster(ObjView obj, ObjExtView ext,
                                                                              GameAddress) {
    namespace table = monster_rows::skill_flashing_hard_table;
    using game::CharaRecord;
    const std::uint32_t type = game::MonsterIdOfFamilyLevel(obj[CharaRecord::kSpecies], obj[CharaRecord::kLevel]);
    const monster_rows::Visit visit = hooks::VisitOf(obj);
    monster_rows::PlainStatus family;
    Mask mask = 0;
    // The rows of kTable depend on the name being unmarked, while the turn table further down is
    // applied at each change of the turn counter, marked or not.
    if (game::IsCharaNameUnmarked(obj)) {
        mask |= monster_rows::ApplyRowsOf(table::kTable, type, obj, ext, visit, family);
        mask |= game::AppendCharaNameText(obj, "", true);
    }
    // Its routine words are main fields: written back only when the row matched.
    if (hack::TurnCounterChanged()) {
        mask |= monster_rows::ApplyRowsOf(table::kTurnTable, type, obj, ext, visit, family,
                                          game::WriteBack::kMainFields);
    }
    return mask;
}

void VeyraHackSkillFlashingHard::Cds1Veyra() {
    game::PatchGameSeqC72D4(rows::kGameSeqC72D4);
    game::PatchChr2BBC1(rows::kChr2BBC1);
}

void VeyraHackSkillFlashingHard::Cds1Higi() {
    for (const game::HigiFieldValue& cost : rows::kCosts) game::SetHigiField(cost);
}

void VeyraHackSkillFlashingHard::Cds1Trap() { SetTrapsField10To100(rows::kTrapKinds); }

void VeyraHackSkillFlashingHard::Cds1Map() {
    // The base sets the section 4 word on its own floors; this override would drop that patch
    // without the call.
    VeyraHackSkillFlashing::Cds1Map();
    const std::uint16_t floor = game::TheGameSnapshot().currentFloor;
    std::array<std::uint16_t, game::DungeonStateRecord::kWords350.kCount> words;
    // Each word starts as "keep", so the write below leaves alone whatever the two floor tests do
    // not set. Without the fill the array would hold indeterminate values.
    words.fill(rows::kKeep);
    if (rows::kFirstFloors.Holds(floor)) words[rows::kStateWord354] = rows::kFirstFloorsWord354;
    if (rows::kDeepFloors.Holds(floor)) words[rows::kStateWord358] = rows::kDeepFloorsWord358;
    game::WriteGameShorts(game::ObjRecordAddress(game::ObjTable::kDungeonStateRecord) +
                              game::DungeonStateRecord::kWords350.Offset(),
                          words);
    // Not tied to a floor range, unlike the two words above.
    game::FillSectionRows(game::kSection3, game::RowCountIndex::kSection3, rows::kMapRowWidth, rows::kSection3Row);
}

void VeyraHackSkillFlashingHard::Cds1MonsterStatus() {
    namespace status = rows::status;
    // Has to run before the loop. On other than deep floors a type listed in both places is stored
    // again by the loop, whose result then stands; in the reverse order these rows would win there
    // too.
    monster_status_edits::RunStatusEdits(*this, status::kStoredFirst);
    const bool deepNumber = hack::IsFloorNumberInRange(rows::kDeepFloors.first, rows::kDeepFloors.last);
    // Written on both outcomes, so the byte goes back to its other value once the floor number is
    // outside the deep range.
    game::WriteGameByteList(game::DataOffsets{rows::kChrStatusByte},
                            {deepNumber ? rows::kDeepChrStatusByte : rows::kChrStatusByteOtherwise});
    game::PatchChr3AB95(rows::kChr3AB95);
    game::PatchChr3AB99(rows::kChr3AB99);

    const bool deep = hooks::OnDeepFloor();
    game::MonsterStatusAll& work = listedStatus_;
    for (const status::TypeRange& range : status::kListedTypes) {
        // Both ends are inclusive. A last type of 65535 must not be listed: the 16-bit counter
        // would wrap to 0 and the loop would never end.
        for (std::uint16_t type = range.first; type <= range.last; ++type) {
            if (deep && hooks::StoredFirst(type)) continue;
            const game::Monster key(static_cast<int>(type));
            // The same work object serves every type, so it is refilled from the pristine data
            // each time; otherwise the edits of one type would carry over into the next.
            work.Load(key, game::DataSource::kPristine);
            monster_status_edits::ApplyStatusBody(*this, work, hooks::kListedOwnBodies.Of(type));
            // Comes after the type's own edits and therefore works on their result; swapping the
            // two could change the stored status.
            monster_status_edits::ApplyStatusBody(*this, work, status::kListedByFloor);
            ChangeMonsterStatusAll(key, work);
        }
    }
}

void VeyraHackSkillFlashingHard::Cds3MonsterAttack() {
    game::PatchChr27525Random(hooks::kLevel1Staffs, hooks::kLevel2Staffs, hooks::kRestStaffs);
}

}  // namespace hacks
