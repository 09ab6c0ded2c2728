/*
 * Marks traps and monsters with a flag bit, holds status counters on for some families and changes
 * the statistics of three monster types. The per-object hooks alter a record and return the
 * write-back mask it needs, or 0 when it is already as wanted, so repeated passes settle. The Cds1
 * hooks patch map, attack and status data, and the pop hooks edit the tables of what may appear.
 * Depth comes from the shared game snapshot: dragon names go by currentFloor, statistics and
 * attack values by floorIndex, both against the same limit.
 */
#include "hacks/state/fudou.h"

#include <algorithm>
#include <cstdint>
#include <span>
#include <string_view>

#include "game/data/dungeon_edits.h"
#include "game/data/dungeon_types.h"
#include "game/memory/patch_writers.h"
#include "game/patches/chr_patches.h"
#include "game/patches/patch_family.h"
#include "game/patches/script_operand_patches.h"
#include "game/patches/seal_effect_patches.h"
#include "game/records/chara_record.h"
#include "game/records/chara_records.h"
#include "game/records/monster.h"
#include "game/records/monster_status.h"
#include "game/records/trap_record.h"
#include "game/records/write_back.h"
#include "game/snapshot/game_snapshot.h"
#include "hack/floor_queries.h"
#include "hacks/common/draw_chance.h"
#include "hacks/common/pop_data_bodies.h"

namespace hacks {

namespace fudou_rows {
namespace {

using game::CharaRecord;
using item_pop_rows::Remove;

inline constexpr std::uint8_t kTrapMark = 0x08;
inline constexpr std::uint8_t kMonsterMark = 0x20;

inline constexpr std::uint16_t kCounterFamily = 111;
inline constexpr DrawChance kAngerChance = Per256(128);
inline constexpr std::uint16_t kPinnedFamily = 116;
inline constexpr std::uint16_t kDragonFamily = 119;
inline constexpr std::uint16_t kNamedLevel = 2;
inline constexpr std::uint16_t kTopLevel = 3;
// Tested with >=, so 78 still counts as shallow and 79 is the first deep value.
inline constexpr std::uint16_t kDeepFloor = 79;
inline constexpr game::FixedCharaName kNamedLevelName{"シンロン"};
inline constexpr game::FixedCharaName kTopLevelName{"黒龍"};
inline constexpr std::uint8_t kTopLevelColour = 160;

inline constexpr std::uint8_t kSeal = 74;

// Section 4: word 2 is 0; section 3 (not in type 18): words 7 and 8.
using game::ZeroColumn;
// A row of 17 words in which those not named here carry the keep marker, so filling the section
// leaves them as they were.
inline constexpr auto kSection4Row = game::KeptRowWith<17>({ZeroColumn(2)});
inline constexpr auto kSection3Row = game::KeptRowWith<17>({ZeroColumn(7), ZeroColumn(8)});
inline constexpr std::uint8_t kNoSection3Type = game::kDungeonSaruki;

// Statistics by the floor number: below kDeepFloor, then from it on.
struct Statistics {
    // The tables fill these by position: {55, 20, 5, 4, 62} means 55 HP, attack 20, defence 5,
    // speed 4 and 62 experience. Reordering the fields would silently shift the values.
    std::uint16_t maxHp, attack, defence, speed, exp;
};
// Type 290 goes from 80 HP and 120 experience to 150 HP and 1500 experience, which are the shallow
// values of type 291. Type 289 has equal halves, so depth makes no difference to it.
struct StatisticsRow {
    int type;
    Statistics shallow, deep;
};
inline constexpr StatisticsRow kStatistics[] = {
    {289, {55, 20, 5, 4, 62}, {55, 20, 5, 4, 62}},
    {290, {80, 35, 10, 4, 120}, {150, 40, 14, 4, 1500}},
    {291, {150, 40, 14, 4, 1500}, {150, 30, 16, 4, 4000}},
};
// Type 222 takes the damage reaction of type 200.
inline constexpr int kReactionTarget = 222;
inline constexpr int kReactionSource = 200;

// CHR bytes at 0x39061, 0x39073, 0x3907B: the first kept.
struct ChrValues {
    int second, third;
};
inline constexpr ChrValues kShallowChr{20, 30};
inline constexpr ChrValues kDeepChr{30, 50};

inline constexpr game::Monster kLeavingFamily{76, 0};
// Dungeon type 16: a monster leaves, rows come in.
struct PopReplacement {
    // The span below owns nothing; it points into the constexpr row arrays, which live as long as
    // the program. A temporary array would leave it dangling.
    game::Monster removed;
    std::span<const MonsterPopRow> added;
};
// Names four fields; the others of MonsterPopRow keep their defaults.
constexpr MonsterPopRow Row(std::uint16_t typeId, std::uint16_t first, std::uint16_t last, std::uint8_t weight) {
    return {.typeId = typeId, .firstFloor = first, .lastFloor = last, .weight = weight};
}
inline constexpr MonsterPopRow kFor111[] = {Row(267, 56, 60, 10)};
// Type 290 gets two rows so that floors 82 and 83 are left out; kFor119 leaves the same gap for
// type 291.
inline constexpr MonsterPopRow kFor122[] = {Row(300, 17, 19, 10), Row(290, 79, 81, 6), Row(290, 84, 99, 6)};
inline constexpr MonsterPopRow kFor119[] = {Row(291, 79, 81, 2), Row(291, 84, 99, 2)};
inline constexpr PopReplacement kReplacements[] = {
    {{111, 3}, kFor111},
    {{122, 3}, kFor122},
    {{119, 3}, kFor119},
};
inline constexpr std::uint8_t kReplacementType = game::kDungeonUraHakuja;

inline constexpr ItemPopRow kItemPopEdits[] = {
    Remove(kAllItemTables, 69), Remove(kAllItemTables, 81), Remove(kAllItemTables, 105),
    Remove(kAllItemTables, 103), Remove(kAllItemTables, 176), Remove(kAllItemTables, 306),
};

// Only the exact held value counts. A counter that is merely running down is treated as not held
// and may be overwritten.
bool Holds(game::ObjView obj, game::ObjField<std::uint16_t> counter) { return obj[counter] == game::kCounterHeld; }

// Compares just the bytes of the wanted text and ignores what follows it in the field. The field
// must be at least as long as the text, as std::equal doesn't check the end of its second range.
// The cast matters for these non-ASCII names: where char is signed, their bytes are negative and
// would not equal the unsigned ones.
bool NameStartsWith(game::ObjView obj, const game::FixedCharaName& name) {
    const std::string_view text = name.Text();
    const auto field = obj[CharaRecord::kName];
    return std::equal(text.begin(), text.end(), field.begin(),
                      [](char a, std::uint8_t b) { return static_cast<std::uint8_t>(a) == b; });
}

// Levels other than 3 have byte 497 held at 0 on any floor, and level 2 also takes its name from
// floor 79 on. Level 3 is left alone on shallower floors. The name check keeps the text from being
// written again on later turns.
bool ChangeDragon(game::ObjView obj) {
    const std::uint16_t level = obj[CharaRecord::kLevel];
    const bool deep = game::TheGameSnapshot().currentFloor >= kDeepFloor;
    bool changed = false;
    if (level != kTopLevel) {
        changed = obj.Set(CharaRecord::kByte497, std::uint8_t{0});
        if (level == kNamedLevel && deep && !NameStartsWith(obj, kNamedLevelName)) {
            game::WriteCharaNameText(obj, kNamedLevelName);
            changed = true;
        }
    } else if (deep && !NameStartsWith(obj, kTopLevelName)) {
        game::WriteCharaNameText(obj, kTopLevelName);
        // Written together with the name, so the name also tells that the colour has been set.
        obj.Set(CharaRecord::kByte497, kTopLevelColour);
        changed = true;
    }
    return changed;
}

}  // namespace
}  // namespace fudou_rows

namespace fudou = fudou_rows;

VeyraHackFudou::Mask VeyraHackFudou::ObjConvertTrap(ObjView obj, ObjExtView, GameAddress) {
    using game::TrapRecord;
    const std::uint8_t state = obj[TrapRecord::kPlaceState];
    if ((state & fudou::kTrapMark) != 0) return 0;
    // The bit is added to the state and the others survive: 0x01 becomes 0x09. The test above then
    // ends the next pass early.
    obj.Set(TrapRecord::kPlaceState, static_cast<std::uint8_t>(state | fudou::kTrapMark));
    return game::WriteBack::kTrapObject;
}

VeyraHackFudou::Mask VeyraHackFudou::ObjConvertMonster(ObjView obj, ObjExtView, GameAddress) {
    using game::CharaRecord;
    // Limits all the work below, the random draw included, to passes where the turn counter has
    // moved.
    if (!hack::TurnCounterChanged()) return 0;
    bool changed = false;
    switch (obj[CharaRecord::kSpecies]) {
    case fudou::kCounterFamily:
        // Draws only while neither counter is held. Without this test a later turn could draw the
        // other one, and the monster would end up with both.
        if (!fudou::Holds(obj, CharaRecord::kAngerCounter) && !fudou::Holds(obj, CharaRecord::kSealedCounter)) {
            const bool anger = ChanceHits(fudou::kAngerChance);
            changed = obj.Set(anger ? CharaRecord::kAngerCounter : CharaRecord::kSealedCounter, game::kCounterHeld);
        }
        // The write stands before || on purpose: with changed in front, a fresh anger or sealed
        // counter would skip it.
        changed = obj.Set(CharaRecord::kNoFlyCounter, game::kCounterHeld) || changed;
        break;
    case fudou::kPinnedFamily:
        // The change of the anger counter is the trigger: the pinned counter is written along with
        // it, and a monster whose anger is already held is left alone.
        if (obj.Set(CharaRecord::kAngerCounter, game::kCounterHeld)) {
            obj.Set(CharaRecord::kPinnedCounter, game::kCounterHeld);
            changed = true;
        }
        break;
    case fudou::kDragonFamily: changed = fudou::ChangeDragon(obj); break;
    default: break;
    }
    // Reached by all families, also those without a case above. Only the one bit is added, as the
    // rest of the byte belongs to other uses.
    const std::uint8_t move = obj[CharaRecord::kMove2];
    if ((move & fudou::kMonsterMark) == 0) {
        obj.Set(CharaRecord::kMove2, static_cast<std::uint8_t>(move | fudou::kMonsterMark));
        changed = true;
    }
    return changed ? game::WriteBack::kMainFields : 0;
}

void VeyraHackFudou::Cds1Veyra() {
    game::ApplySealPatches(fudou::kSeal, 1);
    game::PatchScriptA8D9(game::Switch::kOn);
}

void VeyraHackFudou::Cds1Map() {
    game::FillSection4Rows(fudou::kSection4Row);
    if (game::TheGameSnapshot().dungeonType != fudou::kNoSection3Type) game::FillSection3Rows(fudou::kSection3Row);
}

// One status object serves all types in turn. Each use starts with a load of the pristine data, so
// neither an earlier type's values nor an earlier edit carries over, and what isn't set here goes
// back in as it was loaded.
void VeyraHackFudou::Cds1MonsterStatus() {
    using game::MonsterStatusAll;
    MonsterStatusAll status;
    const game::Monster reactionTarget(fudou::kReactionTarget);
    status.Load(reactionTarget, game::DataSource::kPristine);
    // Replaces one routine in the data just loaded for type 222, so it must stand between the load
    // and the change.
    status.CopyRoutine4From(game::Monster(fudou::kReactionSource));
    ChangeMonsterStatusAll(reactionTarget, status);
    const bool deep = game::TheGameSnapshot().floorIndex >= fudou::kDeepFloor;
    for (const fudou::StatisticsRow& row : fudou::kStatistics) {
        const game::Monster key(row.type);
        const fudou::Statistics& s = deep ? row.deep : row.shallow;
        status.Load(key, game::DataSource::kPristine);
        status.SetStatus(s.maxHp, s.attack, s.defence, s.speed, s.exp);
        ChangeMonsterStatusAll(key, status);
    }
}

void VeyraHackFudou::Cds1MonsterAttack() {
    const bool deep = game::TheGameSnapshot().floorIndex >= fudou::kDeepFloor;
    const fudou::ChrValues& v = deep ? fudou::kDeepChr : fudou::kShallowChr;
    // At depth 80, for example, the second and third bytes become 30 and 50; at depth 10 they
    // become 20 and 30.
    game::PatchChr39061(game::KeepValue, v.second, v.third);
}

void VeyraHackFudou::SetMonsterPopControlData() {
    SetMonsterPopDataDefault(monsterPop);
    // Follows the default filling, since it takes rows out of it. This removal holds for all
    // dungeon types, while the replacements below need the one type tested next.
    monsterPop.Remove(fudou::kLeavingFamily);
    if (game::TheGameSnapshot().dungeonType != fudou::kReplacementType) return;
    // Each step takes one monster out and then adds its rows: {122, 3} goes, type 300 comes on
    // floors 17 to 19 and type 290 on 79 to 81 and 84 to 99.
    for (const fudou::PopReplacement& step : fudou::kReplacements) {
        monsterPop.Remove(step.removed);
        AppendMonsterRows(monsterPop, step.added);
    }
}

void VeyraHackFudou::SetItemPopControlData() { SetItemPopDataEdited(itemPop, fudou::kItemPopEdits); }

}  // namespace hacks
