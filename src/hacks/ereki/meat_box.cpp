// MeatBox: used Ereki boxes wither into weeds; companions take the hero's
// values; enemies die from a scratch and some carry their own box.

#include "hacks/ereki/meat_box.h"

#include <algorithm>
#include <cstdint>

#include "game/memory/game_memory.h"
#include "game/records/chara_record.h"
#include "game/records/chara_records.h"
#include "game/records/data_array.h"
#include "game/records/ereki_box.h"
#include "game/records/inventory.h"
#include "game/records/item_data.h"
#include "game/records/item_edits.h"
#include "game/records/item_kind.h"
#include "game/records/item_record.h"
#include "game/records/monster.h"
#include "game/records/obj_table.h"
#include "game/records/write_back.h"
#include "game/snapshot/game_snapshot.h"
#include "game/util/random.h"
#include "hack/floor_queries.h"

namespace hacks {

namespace meat_box_rules {
namespace {

using game::CharaRecord;
using game::ItemRecord;
using game::ObjView;
using game::WriteBack;
using game::WriteBackMask;

// Edits one item or monster record per call and returns a mask of what to write back, 0 when
// nothing changed. A companion's progress is kept in its own record: a joining one is set pending
// on a new turn, and the first pass that finds it tied gives it its values and ends the wait. On
// new turns a tied companion is also healed and fed. Enemies are tested for a fatal scratch on
// each pass, but their box is drawn once, guarded by the mark byte that companions use for a
// one-time step of their own.
constexpr std::uint16_t kWeedKind = 178;

// Companions: byte +5 tells a joining one from one tied to the hero.
constexpr game::ObjField<std::uint8_t> kSideByte{5};
constexpr std::uint8_t kJoining = 2;
constexpr std::uint8_t kTied = 3;
// +422 holds this from the join until the tied companion takes its values.
constexpr game::ObjField<std::uint16_t> kJoinCounter = CharaRecord::StatusCounterAt(422);
constexpr std::uint16_t kJoinPending = 0xFFFF;
constexpr std::uint16_t kJoinTaken = 0;
constexpr game::ObjField<std::uint16_t> kJoinTurns = CharaRecord::StatusCounterAt(416);
constexpr std::uint16_t kJoinTurnCount = 5;
constexpr std::int16_t kHeroValuesSpeed = 2;
constexpr std::int16_t kJoinedSpeed = 3;
constexpr std::uint16_t kJoinedStrength = 99;
constexpr std::uint16_t kHungryBelow = 50;
constexpr std::uint16_t kFedFullness = 100;
constexpr game::ObjField<std::uint8_t> kMark = CharaRecord::kTierByte498;
constexpr std::uint8_t kMarked = 1;

// Enemies: killed when down by at most this much, and spared species.
constexpr std::uint16_t kFatalScratch = 2;
// A level of 0 in a row matches every level, so {88, 3} spares species 88 at level 3 alone, while
// 89 and 97 are spared at all levels.
struct SparedEnemy {
    std::uint16_t species;
    std::uint16_t level;  // kAnyLevel: every level
};
constexpr std::uint16_t kAnyLevel = 0;
constexpr SparedEnemy kSparedEnemies[] = {{88, 3}, {89, kAnyLevel}, {97, kAnyLevel}};

struct DeathWord {
    game::ObjField<std::uint16_t> field;
    std::uint16_t value;
};
constexpr DeathWord kDeathWords[] = {
    {CharaRecord::kHp, 0},
    {CharaRecord::StatusCounterAt(404), 4101},
    {CharaRecord::StatusCounterAt(436), 16},
    {CharaRecord::StatusCounterAt(400), 16},
};

// Half of the enemies whose counter +442 runs get their box.
constexpr game::ObjField<std::uint16_t> kBoxCounter = CharaRecord::StatusCounterAt(442);
constexpr std::uint32_t kBoxOdds = 128;
constexpr std::uint8_t kBoxFlags = ItemRecord::kFlagIdentified;
constexpr std::int32_t kBoxNumber = 0;
constexpr std::uint32_t kBoxExperience = 0;

bool IsSpared(game::ConstObjView r) {
    const std::uint16_t species = r[CharaRecord::kSpecies];
    const std::uint16_t level = r[CharaRecord::kLevel];
    return std::ranges::any_of(kSparedEnemies, [&](const SparedEnemy& spared) {
        return spared.species == species && (spared.level == kAnyLevel || spared.level == level);
    });
}

// The hero's HP and maximum HP.
void TakeHeroHp(ObjView r) {
    const game::HeroValues& hero = game::TheGameSnapshot().hero;
    r.Set(CharaRecord::kHp, hero.hp);
    r.Set(CharaRecord::kMaxHp, hero.maxHp);
}

// Called on a new turn only. The pending value doubles as the guard of the first branch: once it
// is set, a joining companion is not armed again and its turn counter is not reset to 5.
WriteBackMask ApplyNewTurnOrders(ObjView r) {
    const std::uint8_t side = r[kSideByte];
    if (side == kJoining && r[kJoinCounter] != kJoinPending) {
        r.Set(kJoinCounter, kJoinPending);
        r.Set(kJoinTurns, kJoinTurnCount);
        return WriteBack::kMainFields;
    }
    const game::HeroValues& hero = game::TheGameSnapshot().hero;
    // The maximum HP serves as the sign that the values are out of date. TakeHeroHp makes the two
    // equal, so this runs again only after they differ; a change of the hero's strength alone does
    // not trigger it.
    if (side == kTied && r[CharaRecord::kMaxHp] != hero.maxHp) {
        game::SetCharaSpeed(r, kHeroValuesSpeed);
        r.Set(CharaRecord::kStrength, hero.strength);
        r.Set(CharaRecord::kMaxStrength, hero.maxStrength);
        TakeHeroHp(r);
        return WriteBack::kMainFields;
    }
    return 0;
}

// The 16-bit +384 of the record the companion is bound to, straight into the
// game, when that is a record of the table.
void ClearBoundGauge(game::ConstObjView r) {
    const game::GameAddress bound{r[CharaRecord::kBoundObject]};
    // The write below goes to a raw address outside the record being converted, so a zero address
    // or one that is no table record has to be dropped first.
    if (bound.IsZero() || !game::ObjRecordIndexAt(bound)) return;
    // If the bound record is an Ereki box with a nonzero maximum gauge, this makes the two gauges
    // differ, which is the test by which ObjConvertItem turns a box into a weed.
    game::WriteGameValueWhereDiffers(bound + ItemRecord::kGauge, 0);
}

// Upkeep of one turn: one HP back up to the maximum, and fullness refilled to 100 once it is below
// 50, so 49 becomes 100 and 50 stays. The mark limits the clearing of the bound gauge to once per
// companion.
WriteBackMask CareForTied(ObjView r) {
    WriteBackMask mask = 0;
    const std::uint16_t hp = r[CharaRecord::kHp];
    if (hp < r[CharaRecord::kMaxHp]) {
        r.Set(CharaRecord::kHp, hp + 1);
        mask |= WriteBack::kMainFields;
    }
    if (r[CharaRecord::kFullness] < kHungryBelow) {
        r.Set(CharaRecord::kFullness, kFedFullness);
        mask |= WriteBack::kMainFields;
    }
    if (r[kMark] == 0) {
        r.Set(kMark, kMarked);
        ClearBoundGauge(r);
        mask |= WriteBack::kMainFields;
    }
    return mask;
}

WriteBackMask ConvertCompanion(ObjView r) {
    const bool newTurn = hack::TurnCounterChanged();
    WriteBackMask mask = newTurn ? ApplyNewTurnOrders(r) : 0;
    const bool tied = r[kSideByte] == kTied;
    // Runs after the new-turn orders on purpose: if those have just set speed 2 and the hero's
    // strength, the values here, speed 3 and strength 99, replace them. They then last until the
    // hero's maximum HP differs from the companion's.
    if (r[kJoinCounter] == kJoinPending) {
        // Still joining, so the pending value stays in the record and a later pass takes this up.
        if (!tied) return mask;
        r.Set(kJoinCounter, kJoinTaken);
        game::SetCharaSpeed(r, kJoinedSpeed);
        r.Set(CharaRecord::kStrength, kJoinedStrength);
        r.Set(CharaRecord::kMaxStrength, kJoinedStrength);
        TakeHeroHp(r);
        mask |= WriteBack::kMainFields;
    }
    if (tied && newTurn) mask |= CareForTied(r);
    return mask;
}

WriteBackMask ConvertEnemy(ObjView r) {
    WriteBackMask mask = 0;
    // Signed and wider than the 16-bit fields, so a maximum HP of 1 gives a limit of -1 below
    // instead of wrapping round to a large number.
    const std::int32_t hp = r[CharaRecord::kHp];
    const std::int32_t maxHp = r[CharaRecord::kMaxHp];
    // With a maximum of 20, an HP of 18 or 19 is fatal, while 20 is unhurt and 17 or less fights
    // on. An enemy that loses more than 2 HP in one blow thus escapes the rule.
    if (hp != maxHp && hp >= maxHp - kFatalScratch) {
        for (const DeathWord& word : kDeathWords) r.Set(word.field, word.value);
        mask |= WriteBack::kMainFields;
    }
    if (r[kMark] == 0 && r[kBoxCounter] != 0) {
        if (game::ByteDrawBelow(kBoxOdds)) {
            const std::int16_t box =
                game::ErekiBoxKindOfFamilyLevel(game::Monster(r[CharaRecord::kSpecies], r[CharaRecord::kLevel]));
            // A result of 0 or less means there is no box to give; the held item then stays as it
            // is.
            if (box > 0) {
                game::SetCharaMainHeldEquipEx(static_cast<std::uint16_t>(box), kBoxFlags, kBoxNumber,
                                              game::ItemData::kKeep, Data::Array<std::uint8_t>{},
                                              game::ItemData::kKeep, kBoxExperience, r);
            }
        }
        // Set whether or not a box was given. Without it an enemy that lost the draw would draw
        // again on every pass and sooner or later win.
        r.Set(kMark, kMarked);
        mask |= WriteBack::kMainFields;
    }
    return mask;
}

}  // namespace
}  // namespace meat_box_rules

VeyraHackMeatBox::Mask VeyraHackMeatBox::ObjConvertItem(ObjView obj, ObjExtView, GameAddress) {
    using game::ItemRecord;
    // A gauge equal to its maximum counts as unused; any difference at all makes the box wither.
    if (!game::IsErekiBox(obj) || obj[ItemRecord::kGauge] == obj[ItemRecord::kGaugeMax]) return 0;
    return game::ChangeItemKind(obj, meat_box_rules::kWeedKind) ? game::WriteBack::kWholeRecord : 0;
}

VeyraHackMeatBox::Mask VeyraHackMeatBox::ObjConvertMonster(ObjView obj, ObjExtView, GameAddress) {
    // Tested first, so a record passing this check gets the companion rules and never reaches the
    // enemy rules, whatever the second check would say of it.
    if (game::IsSpecies17To71(obj)) return meat_box_rules::ConvertCompanion(obj);
    if (game::IsEnemyMonsterKind(obj) && !meat_box_rules::IsSpared(obj)) return meat_box_rules::ConvertEnemy(obj);
    return 0;
}

}  // namespace hacks
