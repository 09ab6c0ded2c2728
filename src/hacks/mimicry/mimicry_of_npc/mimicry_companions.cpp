#include "hacks/mimicry/mimicry_of_npc/mimicry_companions.h"

#include <algorithm>
#include <array>
#include <cstddef>
#include <cstdint>
#include <span>

#include "game/memory/game_memory.h"
#include "game/records/chara_record.h"
#include "game/records/chara_records.h"
#include "game/records/companion_levels.h"
#include "game/records/data_array.h"
#include "game/records/hero_status.h"
#include "game/records/inventory.h"
#include "game/records/item_data.h"
#include "game/records/item_edits.h"
#include "game/records/item_fields.h"
#include "game/records/item_kind.h"
#include "game/records/item_number.h"
#include "game/records/item_record.h"
#include "game/records/monster_index_table.h"
#include "game/records/seals.h"
#include "game/records/write_back.h"
#include "game/util/listed.h"
#include "game/util/random.h"
#include "hack/floor_queries.h"
#include "hack/monster_status_control.h"
#include "hacks/common/draw_chance.h"
#include "hacks/common/kind_rows.h"
#include "hacks/common/strengthen_rows.h"

namespace hacks::companions {

namespace {

using game::CharaRecord;
using game::GameAddress;
using game::ItemRecord;
using game::ObjView;
using game::WriteBack;

constexpr auto kHeroLevel = game::LowByte(CharaRecord::kLevel);
// HP, maximum HP, strength, maximum strength, fullness and its maximum, as
// the heal writes them.
constexpr game::ObjBytes<16> kHeroValues{358};
constexpr std::uint16_t kHealFullness = 15;
// The heal weapon's marker: the low byte of its number when last seen.
constexpr game::ObjField<std::uint8_t> kNumberMarker = ItemRecord::kHeldMark;
constexpr auto kNumberByte = game::LowByte(ItemRecord::kNumber);
// The number byte once +0 fell to -1.
constexpr std::uint8_t kFellFromZero = 0xFF;

constexpr std::uint32_t kAxeMonsterId = 182;
constexpr std::uint16_t kAxeKind = 11;
constexpr std::uint16_t kAxeSealCapacity = 1;
constexpr std::uint16_t kMorningStarKind = 25;
constexpr std::uint16_t kHealWeaponSealCapacity = 1;
constexpr std::uint16_t kGitanPileKind = 566;

// Where a new item must lie for a rule.
enum class Where : std::uint8_t {
    kAnywhere,
    kOnFloorAtFloorStart,  // place state 16 while the floor starts
};
// A weapon made to ask for heals: the heal seal in a capacity of one, +0,
// its number marker 0.
enum class Sealing : std::uint8_t { kNone, kHealSeal };
enum class InEasy : std::uint8_t { kToo, kLeftOut };

constexpr std::uint16_t kKeepKind = 0;

// A rule for items not seen in their kind: the kinds it takes, where they
// lie, its draw, the kind they become and what follows.
struct NewItemRule {
    std::array<KindRun, 2> kinds;
    std::uint16_t into = kKeepKind;
    KindFinish finish = KindFinish::kKept;
    DrawnNumber number{};
    Sealing sealing = Sealing::kNone;
    Where where = Where::kAnywhere;
    DrawChance chance = kSure;
    InEasy easy = InEasy::kToo;

    constexpr bool Takes(std::uint16_t kind) const {
        return kind != 0 && std::ranges::any_of(kinds, [kind](const KindRun& run) {
                   return run.first <= kind && kind <= run.last;
               });
    }
};

// A starting item: the plain form (kind, flags, number) or starting equipment.
enum class Form : std::uint8_t { kPlain, kEquip };
struct StartingItem {
    std::uint16_t kind;
    std::uint8_t flags;
    std::int32_t number;
    Form form = Form::kPlain;
    std::uint16_t sealCapacity = 0;
    // 0: none.
    std::uint8_t seal = 0;
};

struct CompanionRow {
    std::uint16_t (*maxHpAt)(int level);
    // The look and first routine, and the second routine, come from these.
    int lookMonster;
    int secondRoutineMonster;
    // ORed into the hero's +343.
    std::uint8_t heroBits;
    // Extra HP regeneration and fullness per mille per turn; 0: none.
    int regenRate;
    int fullnessPerMille;
    std::uint16_t favouriteBracelet;
    std::uint16_t startingShield;
    std::uint16_t shieldBaseStrength;
    // The seal of the axe a ミノタウロス holds; 0: the game's axe.
    std::uint8_t axeSeal;
    // The seal of the weapon whose falling +N asks for a heal (AsksForHeals); 0: none.
    std::uint8_t healSeal;
    // Blessed while the floor starts, seen or not.
    std::span<const std::uint16_t> floorStartBlessed;
    // In order, each on the kind the ones before it left.
    std::span<const NewItemRule> newItemRules;
    // By difficulty.
    std::array<std::span<const StartingItem>, 3> startingItems;
    void (*dropRules)(hack::MonsterStatusControl&);
};

constexpr std::uint8_t kKnownCursed = ItemRecord::kFlagIdentified | ItemRecord::kFlagCursed;
constexpr std::uint8_t kKnownBlessed = ItemRecord::kFlagIdentified | ItemRecord::kFlagBlessed;
constexpr std::uint8_t kKnownProof = ItemRecord::kFlagIdentified | ItemRecord::kFlagCorrosionProof;
constexpr std::uint8_t kEasyShieldSeal = 60;
constexpr std::uint16_t kEasyShieldSealCapacity = 2;

constexpr StartingItem Shield(std::uint16_t kind) { return {kind, kKnownCursed, 0, Form::kEquip}; }
constexpr StartingItem EasyShield(std::uint16_t kind) {
    return {kind, kKnownCursed, 0, Form::kEquip, kEasyShieldSealCapacity, kEasyShieldSeal};
}

constexpr NewItemRule kMinamoRules[] = {
    {.kinds = {{{84, 85}, {97, 97}}}, .into = 97},
    {.kinds = {{{172, 172}}}, .into = 159, .chance = Per256(85), .easy = InEasy::kLeftOut},
};
constexpr NewItemRule kZinpachiRules[] = {
    {.kinds = {{{84, 85}, {88, 88}}}, .into = 88},
    {.kinds = {{{163, 163}, {172, 172}}}, .into = 172, .finish = KindFinish::kBlessed},
};
constexpr NewItemRule kKihachiRules[] = {
    {.kinds = {{{84, 85}, {98, 98}}}, .into = 98},
    {.kinds = {{{147, 147}}}, .into = 149},
    {.kinds = {{{164, 165}}}, .into = 164, .finish = KindFinish::kBlessed},
    {.kinds = {{{1, 1}}}, .into = kMorningStarKind, .finish = KindFinish::kPlain, .sealing = Sealing::kHealSeal,
     .where = Where::kOnFloorAtFloorStart},
};
constexpr NewItemRule kHeiziRules[] = {
    {.kinds = {{{128, 145}}}, .into = kGitanPileKind, .number = {127, 989}, .where = Where::kOnFloorAtFloorStart,
     .chance = Per256(128)},
    {.kinds = {{{84, 85}, {95, 95}}}, .into = 95},
    {.kinds = {{{kGitanPileKind, kGitanPileKind}}}, .finish = KindFinish::kBlessed},
};

constexpr std::uint16_t kKihachiBooks[] = {292, 279};

constexpr StartingItem kMinamoItems[] = {Shield(55)};
constexpr StartingItem kMinamoEasyItems[] = {EasyShield(55)};
constexpr StartingItem kZinpachiItems[] = {Shield(56)};
constexpr StartingItem kZinpachiEasyItems[] = {EasyShield(56)};
constexpr StartingItem kKihachiItems[] = {Shield(48), {292, kKnownBlessed, 0}, {279, kKnownBlessed, 0}};
constexpr StartingItem kKihachiEasyItems[] = {EasyShield(48), {292, kKnownBlessed, 0}, {279, kKnownBlessed, 0}};
constexpr StartingItem kHeiziItems[] = {Shield(48), {388, kKnownProof, 3}};
constexpr StartingItem kHeiziEasyItems[] = {EasyShield(48), {388, kKnownProof, 5}};
constexpr StartingItem kHeiziHardItems[] = {Shield(48), {388, ItemRecord::kFlagIdentified, 1}};

// In the order of MimicryCharacter; the starting items in that of MimicryDifficulty.
constexpr std::array<CompanionRow, 4> kCompanionRows{{
    {.maxHpAt = game::MimicryMaxHpMinamo, .lookMonster = 4, .secondRoutineMonster = 4, .heroBits = 0x00,
     .regenRate = 0, .fullnessPerMille = 0, .favouriteBracelet = 97, .startingShield = 55, .shieldBaseStrength = 6,
     .axeSeal = 0, .healSeal = 0, .floorStartBlessed = {}, .newItemRules = kMinamoRules,
     .startingItems = {kMinamoItems, kMinamoEasyItems, kMinamoItems}, .dropRules = hack::ChangeDropItemsOfMinamo},
    {.maxHpAt = game::MimicryMaxHpZinpachi, .lookMonster = 6, .secondRoutineMonster = 6, .heroBits = 0x00,
     .regenRate = 0, .fullnessPerMille = 0, .favouriteBracelet = 88, .startingShield = 56, .shieldBaseStrength = 11,
     .axeSeal = 0, .healSeal = 0, .floorStartBlessed = {}, .newItemRules = kZinpachiRules,
     .startingItems = {kZinpachiItems, kZinpachiEasyItems, kZinpachiItems},
     .dropRules = hack::ChangeDropItemsOfMinamo},
    {.maxHpAt = game::MimicryMaxHpKihachi, .lookMonster = 8, .secondRoutineMonster = 8, .heroBits = 0x01,
     .regenRate = 1, .fullnessPerMille = 33, .favouriteBracelet = 98, .startingShield = 48, .shieldBaseStrength = 8,
     .axeSeal = 10, .healSeal = 10, .floorStartBlessed = kKihachiBooks, .newItemRules = kKihachiRules,
     .startingItems = {kKihachiItems, kKihachiEasyItems, kKihachiItems}, .dropRules = hack::ChangeDropItemsOfKihachi},
    {.maxHpAt = game::MimicryMaxHpHeizi, .lookMonster = 9, .secondRoutineMonster = 98, .heroBits = 0x05,
     .regenRate = 0, .fullnessPerMille = 0, .favouriteBracelet = 95, .startingShield = 48, .shieldBaseStrength = 9,
     .axeSeal = 30, .healSeal = 0, .floorStartBlessed = {}, .newItemRules = kHeiziRules,
     .startingItems = {kHeiziItems, kHeiziEasyItems, kHeiziHardItems}, .dropRules = hack::ChangeDropItemsOfKihachi},
}};
static_assert([] {
    for (std::size_t k = 0; k < kCompanionRows.size(); ++k) {
        if ((kCompanionRows[k].healSeal != 0) != AsksForHeals(static_cast<MimicryCharacter>(k))) return false;
    }
    return true;
}());
const CompanionRow& RowOf(MimicryCharacter who) { return kCompanionRows[static_cast<std::size_t>(who)]; }

// The sealed axe's seal list of each row, built once.
const Data::Array<std::uint8_t>& AxeSealsOf(MimicryCharacter who) {
    static const std::array<Data::Array<std::uint8_t>, kCompanionRows.size()> lists = [] {
        std::array<Data::Array<std::uint8_t>, kCompanionRows.size()> built;
        for (std::size_t k = 0; k < built.size(); ++k) {
            if (kCompanionRows[k].axeSeal != 0) built[k] = {kCompanionRows[k].axeSeal};
        }
        return built;
    }();
    return lists[static_cast<std::size_t>(who)];
}

// The heal the sealed weapon asked for: 15 fullness for full HP and
// strength, written into the game at once.
void Heal(ObjView hero, GameAddress heroAddress) {
    const std::uint16_t fullness = hero[CharaRecord::kFullness];
    if (fullness < kHealFullness) return;
    const std::span<std::uint8_t, kHeroValues.kCount> values = hero[kHeroValues];
    std::array<std::uint8_t, kHeroValues.kCount> held{};
    std::ranges::copy(values, held.begin());
    hero.Set(CharaRecord::kFullness, fullness - kHealFullness);
    hero.Set(CharaRecord::kHp, hero[CharaRecord::kMaxHp]);
    hero.Set(CharaRecord::kStrength, hero[CharaRecord::kMaxStrength]);
    game::WriteDifferingRuns(heroAddress + kHeroValues.Offset(), held, values);
}

bool LiesOnFloorAtFloorStart(game::ConstObjView item) {
    return item[ItemRecord::kPlaceState] == ItemRecord::kPlaceState16 && hack::IsFloorStart();
}

// The rule on an item: its kinds, the place and the draw are tested in that
// order; then the kind change, the flags, the number and the seal.
bool ApplyNewItemRule(const NewItemRule& rule, const CompanionRow& row, MimicryDifficulty difficulty, ObjView item) {
    if (rule.easy == InEasy::kLeftOut && difficulty == MimicryDifficulty::kEasy) return false;
    if (!rule.Takes(item[ItemRecord::kKind])) return false;
    if (rule.where == Where::kOnFloorAtFloorStart && !LiesOnFloorAtFloorStart(item)) return false;
    if (!ChanceHits(rule.chance)) return false;
    if (rule.into != kKeepKind && !game::ChangeItemKind(item, rule.into)) return false;
    ApplyKindFinish(item, rule.finish);
    SetDrawnNumber(item, rule.number);
    if (rule.sealing == Sealing::kHealSeal) {
        game::SetSealCapacity(item, kHealWeaponSealCapacity);
        game::AddSealIfRoom(item, row.healSeal);
        game::RebuildSealBits(item);
        game::SetItemNumber(item, 0);
        item.Set(kNumberMarker, 0);
    }
    return true;
}

// The weapon holding the heal seal first: its +N going down while carried,
// or from +0 to -1, asks for a heal. True when the marker moved.
bool WatchHealWeapon(const CompanionRow& row, CompanionState& state, ObjView item) {
    if (!game::IsWeaponKind(item[ItemRecord::kKind]) || item[ItemRecord::kSealIds][0] != row.healSeal) return false;
    const std::uint8_t number = item[kNumberByte];
    const std::uint8_t marker = item[kNumberMarker];
    if (number == marker) return false;
    const bool carried = item[ItemRecord::kPlaceState] == ItemRecord::kPlaceState0;
    if ((carried && marker > number) || (marker == 0 && number == kFellFromZero)) state.healRequested = true;
    item.Set(kNumberMarker, number);
    return true;
}

}  // namespace

Mask CompanionHeroHook(MimicryCharacter who, CompanionState* state, VeyraHackMimicryOfNpc& hack, ObjView hero,
                       game::ObjExtView ext, GameAddress heroAddress) {
    const CompanionRow& row = RowOf(who);
    if (state != nullptr && state->healRequested) {
        Heal(hero, heroAddress);
        state->healRequested = false;
        return 0;
    }
    Mask mask = 0;
    if (hack::TurnCounterChanged()) {
        if (row.regenRate != 0 &&
            (game::RegenHp(hero, game::RegenMode::kWhenFed, row.regenRate) |
             game::ChangeManpukuOverTurns(hero, game::ManpukuMode::kUnlessHeld, row.fullnessPerMille)) != 0) {
            mask |= WriteBack::kMainFields;
        }
        // A level off the curve (0, above 99) has no maximum: HP stays.
        if (const std::uint16_t maxHp = row.maxHpAt(hero[kHeroLevel]); maxHp != 0) {
            bool hpChanged = hero.Set(CharaRecord::kMaxHp, maxHp);
            if (hero[CharaRecord::kHp] > maxHp) hpChanged |= hero.Set(CharaRecord::kHp, maxHp);
            // The pass writes HP and its maximum with the character's block.
            if (hpChanged) mask |= WriteBack::kCharaBlock;
        }
        game::ApplyMonsterToChara(hero, row.lookMonster, game::CharaChangeMode::kLookRoutine474From14);
        game::ApplyMonsterToChara(hero, row.secondRoutineMonster, game::CharaChangeMode::kRoutine476From16);
        hero.Set(CharaRecord::kMove2, hero[CharaRecord::kMove2] | row.heroBits);
        mask |= WriteBack::kLookAndRoutines;
    }
    return mask | hack.ObjConvertVeyraMimicry(hero, ext, heroAddress);
}

Mask CompanionItemHook(MimicryCharacter who, MimicryDifficulty difficulty, CompanionState* state,
                       VeyraHackMimicryOfNpc& hack, ObjView item, game::ObjExtView ext, GameAddress itemAddress) {
    const CompanionRow& row = RowOf(who);
    Mask mask = 0;
    if (item[ItemRecord::kKind] == row.favouriteBracelet && game::RefreshRingDurability(item)) {
        mask |= WriteBack::kWholeRecord;
    }
    if (game::IsListed(row.floorStartBlessed, item[ItemRecord::kKind]) && hack::IsFloorStart() &&
        game::SetBlessCurseState(item, game::BlessCurse::kBlessed)) {
        mask |= WriteBack::kWholeRecord;
    }
    if (state != nullptr && WatchHealWeapon(row, *state, item)) mask |= WriteBack::kWholeRecord;
    if (game::IsNewOrChangedItem(item, game::KindStamp::kFirst)) {
        for (const NewItemRule& rule : row.newItemRules) {
            if (ApplyNewItemRule(rule, row, difficulty, item)) mask |= WriteBack::kWholeRecord;
        }
    } else if (item[ItemRecord::kKind] == row.startingShield &&
               game::SetItemBaseStrength(item, row.shieldBaseStrength)) {
        mask |= WriteBack::kWholeRecord;
    }
    if ((mask & WriteBack::kWholeRecord) != 0) return mask;
    return mask | hack.ObjConvertItemMimicry(item, ext, itemAddress);
}

Mask CompanionMonsterHook(MimicryCharacter who, VeyraHackMimicryOfNpc& hack, ObjView monster, game::ObjExtView ext,
                          GameAddress monsterAddress) {
    const CompanionRow& row = RowOf(who);
    Mask mask = 0;
    if (row.axeSeal != 0 && game::IsCharaChanged(monster) &&
        game::MonsterIdOfFamilyLevel(monster[CharaRecord::kSpecies], monster[CharaRecord::kLevel]) == kAxeMonsterId &&
        !game::GetCharaHeldItemAddress(monster).IsZero()) {
        game::SetCharaMainHeldEquip(kAxeKind, 0, 0, kAxeSealCapacity, AxeSealsOf(who), monster);
        mask |= WriteBack::kWholeRecord;
    }
    return mask | hack.ObjConvertMonsterMimicry(monster, ext, monsterAddress);
}

int AddCompanionStartingItems(MimicryCharacter who, MimicryDifficulty difficulty) {
    for (const StartingItem& start : RowOf(who).startingItems[static_cast<std::size_t>(difficulty)]) {
        game::ItemData item = game::ItemData::Plain(start.kind, start.flags, start.number);
        if (start.form == Form::kEquip) {
            Data::Array<std::uint8_t> seals;
            if (start.seal != 0) seals = {start.seal};
            item = game::ItemData{};
            item.SetEquip(start.kind, start.flags, start.number, start.sealCapacity, seals);
        }
        game::AddItemToInventory(item);
    }
    return 1;
}

void SetCompanionDropRules(MimicryCharacter who, hack::MonsterStatusControl& statuses) {
    RowOf(who).dropRules(statuses);
}

}  // namespace hacks::companions
