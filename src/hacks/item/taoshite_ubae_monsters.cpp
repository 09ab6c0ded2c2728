// TaoshiteUbae and TaoshiteUbae2: drops, carried items and monster statuses.

#include <array>
#include <cstdint>
#include <span>

#include "game/data/game_data_block.h"
#include "game/records/chara_record.h"
#include "game/records/chara_records.h"
#include "game/records/inventory.h"
#include "game/records/monster.h"
#include "game/records/monster_status.h"
#include "game/records/obj_record.h"
#include "game/records/write_back.h"
#include "game/snapshot/game_snapshot.h"
#include "game/util/random.h"
#include "hack/floor_queries.h"
#include "hack/pop_control.h"
#include "hacks/common/monster_status_edits.h"
#include "hacks/item/taoshite_ubae.h"
#include "hacks/item/taoshite_ubae2.h"
#include "hacks/item/taoshite_ubae_rows.h"

namespace hacks {

namespace taoshite_monsters {

using game::CharaRecord;
using game::WriteBack;
using taoshite_rows::Op;
using taoshite_rows::Step;

// Both mamul kinds move as the plain mamul does.
namespace edits = monster_status_edits;
constexpr edits::Edit kMamulEdits[] = {
    edits::Target(203), edits::Copy(edits::Words::k0, 200),
    edits::Target(204), edits::Copy(edits::Words::k0, 200),
};

// The shopkeeper is also the first species of the status range below, so ConvertMonster loads and
// applies a status for it, but leaves its max HP undoubled on deep floors.
constexpr std::uint16_t kShopkeeper = 73;
constexpr std::uint16_t kFirstStatusSpecies = 73;
constexpr std::uint16_t kLastStatusSpecies = 132;
constexpr std::uint16_t kDoubledHpFrom = 50;
constexpr double kHpFactor = 2.0;
// Holds down the doubled max HP and the boosted attacks. Values that a rule sets outright go by
// kStoredCap instead, the most 16 bits can hold.
constexpr std::uint16_t kValueCap = 999;
constexpr std::uint16_t kStoredCap = 0xFFFF;
constexpr std::uint16_t kSpeedCap = 8;
constexpr std::uint8_t kExtBit = 0x10;
// Family 89 at levels 1 and 2: their flag bit is set once.
constexpr std::array<int, 2> kMarkedMamulTypes{203, 204};

// What a rule's tests see of the monster.
struct TaoshiteVisit {
    // The tested values are copied before the first step, so a step that rewrites the record does
    // not change which later steps run. Only the draw slots change along the way.
    std::uint16_t level = 0;
    std::uint16_t currentFloor = 0;
    std::uint8_t dungeonType = 0;
    std::uint16_t experience = 0;
    // Held items may change.
    bool mayGive = false;
    std::array<std::uint16_t, taoshite_rows::kDrawSlots> drawn{};
};

// Every test must pass, and ranges include both ends: a step made with L(2) runs at level 2 alone.
bool StepHolds(const Step& step, const TaoshiteVisit& visit) {
    if (visit.level < step.levelLo || visit.level > step.levelHi) return false;
    if (visit.currentFloor < step.floorFrom) return false;
    if (step.dungeonType != 0 && visit.dungeonType != step.dungeonType) return false;
    if (step.experience != taoshite_rows::kAnyExperience && visit.experience != step.experience) return false;
    if (!step.drawTested) return true;
    const std::uint16_t drawn = visit.drawn[step.drawSlot];
    // An upper bound of 0xFFFF equals the empty mark, so the range check alone would let an empty
    // slot through an open-ended test.
    return drawn != taoshite_rows::kUndrawn && drawn >= step.drawnLo && drawn <= step.drawnHi;
}

// The entry of the species: the steps after its header; empty for none.
std::span<const Step> EntryOf(std::span<const Step> table, std::uint16_t species) {
    // The first header that names the species wins; a later one for it is never reached. With
    // headers at 0 and 4, a match at 0 gives steps 1 to 3. A header directly followed by another
    // gives an empty span, which the caller treats like no entry.
    for (std::size_t at = 0; at < table.size(); ++at) {
        const Step& header = table[at];
        if (header.op != Op::kSpecies ||
            (header.v[0] != species && header.v[1] != species && header.v[2] != species)) {
            continue;
        }
        std::size_t end = at + 1;
        while (end < table.size() && table[end].op != Op::kSpecies) ++end;
        return table.subspan(at + 1, end - at - 1);
    }
    return {};
}

// Steps hold signed 32-bit values so that an item number can be -1. The step builders take their
// other values in 16 bits or fewer, so narrowing those loses nothing.
std::uint16_t U16(std::int32_t value) { return static_cast<std::uint16_t>(value); }

// The weapon table belongs to the hack's rules, while the shield table is shared by both hacks.
std::uint16_t DrawnKind(const taoshite_rows::TaoshiteRules& rules, std::int32_t table) {
    const auto which = static_cast<taoshite_rows::Table>(table);
    return U16(game::ChooseWeightedValue(which == taoshite_rows::Table::kWeapons ? rules.weapons
                                                                                 : taoshite_rows::kShields));
}

// The species' rule on the record and the loaded status; the mask bits its
// steps add.
game::WriteBackMask ApplySpeciesRule(const taoshite_rows::TaoshiteRules& rules, game::ObjView obj, game::ObjExtView ext,
                                     game::MonsterStatusAll& status) {
    const std::span<const Step> entry = EntryOf(rules.species, obj[CharaRecord::kSpecies]);
    if (entry.empty()) return 0;
    const game::GameSnapshot& s = game::TheGameSnapshot();
    TaoshiteVisit visit{.level = obj[CharaRecord::kLevel],
                        .currentFloor = s.currentFloor,
                        .dungeonType = s.dungeonType,
                        .experience = obj[CharaRecord::kExperienceGiven],
                        .mayGive = obj[CharaRecord::kSpecies] == kShopkeeper ||
                                   !game::GetCharaHeldItemAddress(obj).IsZero()};
    // Zeroed slots would read as a draw of 0, and IfDrawn(0, 0, 19) would then hold without a
    // draw.
    visit.drawn.fill(taoshite_rows::kUndrawn);
    game::WriteBackMask mask = 0;
    for (const Step& step : entry) {
        if (!StepHolds(step, visit)) continue;
        const auto& v = step.v;
        switch (step.op) {
        case Op::kSpecies: break;
        // The slot number indexes the array unchecked, so it must stay below kDrawSlots. With
        // Draw(0, 70) and Draw(1, 45).IfDrawn(0, 25, 69), a first draw of 10 leaves slot 1 empty,
        // and steps testing slot 1 are skipped.
        case Op::kDraw: visit.drawn[U16(v[0])] = U16(game::GetRandomBelow(U16(v[1]))); break;
        case Op::kGive:
            if (visit.mayGive) {
                // A range of 0 means a fixed number and makes no draw. Base 3 with range 4 gives 3
                // to 6.
                const std::int32_t drawn = v[3] != 0 ? static_cast<std::int32_t>(game::GetRandomBelow(U16(v[3]))) : 0;
                const std::int32_t number = v[2] + drawn;
                game::SetCharaHeldItemKindMain(U16(v[0]), static_cast<std::uint8_t>(v[1]), number, obj);
            }
            break;
        case Op::kEquip:
            if (visit.mayGive) VeyraHackTaoshiteUbae2::SetHeldEquipment(U16(v[0]), obj);
            break;
        case Op::kGiveFromTable:
            if (visit.mayGive) {
                game::SetCharaHeldItemKindMain(DrawnKind(rules, v[0]), static_cast<std::uint8_t>(v[1]), v[2], obj);
            }
            break;
        case Op::kEquipFromTable:
            if (visit.mayGive) VeyraHackTaoshiteUbae2::SetHeldEquipment(DrawnKind(rules, v[0]), obj);
            break;
        // Attack, Speed and Status steps change only the caller's status object. It reaches the
        // record when ConvertMonster applies it, which happens only for bosses and species 73 to
        // 132.
        case Op::kAttack: status.SetAttack(U16(v[0]), kStoredCap); break;
        case Op::kSpeed: status.SetSpeed(U16(v[0]), kSpeedCap); break;
        case Op::kStatus:
            status.SetMaxHp(U16(v[0]), kStoredCap);
            status.SetAttack(U16(v[1]), kStoredCap);
            status.SetDefence(U16(v[2]), kStoredCap);
            break;
        // The builders of the record steps leave the mask at 0, so a row has to name its
        // write-back bits through Adds.
        case Op::kWord: obj.Set(step.word, U16(v[0])); break;
        case Op::kByte: obj.Set(step.byte, static_cast<std::uint8_t>(v[0])); break;
        case Op::kSetBits: obj.Set(step.byte, obj[step.byte] | static_cast<std::uint8_t>(v[0])); break;
        case Op::kClearBits: obj.Set(step.byte, obj[step.byte] & ~static_cast<std::uint8_t>(v[0])); break;
        case Op::kExtSetBits:
            // The extension's mask bits are added inside this test, so a record without an
            // extension does not ask for one to be written back.
            if (obj[CharaRecord::kExtAddress] != 0) {
                ext.Set(game::ObjExtRecord::kByte0, ext[game::ObjExtRecord::kByte0] | static_cast<std::uint8_t>(v[0]));
                mask |= WriteBack::kExtBytes | WriteBack::kExtByte0;
            }
            break;
        case Op::kBecome:
            game::SetCharaName(obj, step.text);
            obj.Set(CharaRecord::kSpecies, U16(v[0]));
            obj.Set(CharaRecord::kLevel, U16(v[1]));
            // Leaves before the common mask line below, so the step's own bits are joined here.
            return mask | step.mask;
        }
        mask |= step.mask;
    }
    return mask;
}

void ApplyDeepFloorBoost(const taoshite_rows::TaoshiteRules& rules, std::uint16_t species, std::uint16_t level,
                         game::MonsterStatusAll& status) {
    const std::uint16_t floor = game::TheGameSnapshot().currentFloor;
    std::uint16_t amount = 0;
    // The last band that passes wins, so bands must be listed by rising floor. With bands of 10
    // from floor 50 and 20 from floor 70, floor 60 gives 10 and floor 75 gives 20.
    for (const taoshite_rows::BoostBand& band : rules.boostBands) {
        if (floor >= band.fromFloor) amount = band.amount;
    }
    if (amount == 0) return;
    for (const taoshite_rows::BoostRow& row : rules.boosted) {
        if (row.species != species || level < row.levelLo || level > row.levelHi) continue;
        status.AddAttack(amount, kValueCap);
        status.AddAttack2(amount, kValueCap);
        // Stopping at the first matching row keeps overlapping rows from raising the attacks
        // twice.
        return;
    }
}

}  // namespace taoshite_monsters

void VeyraHackTaoshiteUbae::FillMonsterStatuses(const taoshite_rows::TaoshiteRules& rules) {
    namespace rows = taoshite_rows;
    monster_status_edits::RunStatusEdits(*this, taoshite_monsters::kMamulEdits);
    // The hack's own edits run after the shared ones, so they work on data the mamul edits have
    // already changed.
    monster_status_edits::RunStatusEdits(*this, rules.statusEdits);
    const rows::GeneralRate& general = rules.generalRate;
    const std::uint8_t generalRate = hack::IsFloorNumberInRange(general.lowerFromFloor, hack::kLastFloorOfAll)
                                         ? general.lowered
                                         : general.rate;
    for (const rows::DropRow& row : rules.dropRows) {
        const rows::DropCell& cell = rules.drops == rows::DropColumn::kUbae ? row.ubae : row.ubae2;
        // Both marks must be handled before the rate is narrowed to 8 bits: kNoDrop would turn
        // into 255 and kGeneralRate into 0. A skipped cell leaves the drops of its types as they
        // are.
        if (cell.rate == rows::kNoDrop) continue;
        const std::uint8_t rate = cell.rate == rows::kGeneralRate ? generalRate : static_cast<std::uint8_t>(cell.rate);
        for (int type = row.firstType; type <= row.lastType; ++type) {
            monsterStatus.ChangeDropItem(type, cell.item, rate);
        }
    }
}

void VeyraHackTaoshiteUbae::Cds1MonsterStatus() { FillMonsterStatuses(taoshite_rows::kUbae); }

void VeyraHackTaoshiteUbae2::Cds1MonsterStatus() { FillMonsterStatuses(taoshite_rows::kUbae2); }

VeyraHackTaoshiteUbae::Mask VeyraHackTaoshiteUbae::ConvertMonster(const taoshite_rows::TaoshiteRules& rules,
                                                                  ObjView obj, ObjExtView ext) {
    namespace tm = taoshite_monsters;
    using game::CharaRecord;
    Mask mask = 0;
    // Draws and held items are settled only for a changed record. Without this test each call
    // would roll them again.
    if (game::IsCharaChanged(obj)) {
        // Species and level are kept from before the rule, because a Become step rewrites both.
        // The HP exemption and the boost below therefore go by what the monster was, not by what
        // it turned into.
        const std::uint16_t species = obj[CharaRecord::kSpecies];
        const std::uint16_t level = obj[CharaRecord::kLevel];
        const bool statused =
            (species >= tm::kFirstStatusSpecies && species <= tm::kLastStatusSpecies) || game::IsBossChara(obj);
        game::MonsterStatusAll status;
        // Starting from the kPristine data instead of the record's present values keeps the
        // doubling and the boost from piling up when a monster is converted again.
        if (statused) status.Load(game::MonsterOfChara(obj), game::DataSource::kPristine);
        mask |= tm::ApplySpeciesRule(rules, obj, ext, status);
        if (statused) {
            // This follows the species rule, so a max HP set by a Status step is doubled too: 600
            // becomes 1200 and is held at 999.
            if (game::TheGameSnapshot().currentFloor >= tm::kDoubledHpFrom && species != tm::kShopkeeper) {
                status.MultiplyMaxHp(tm::kHpFactor, tm::kValueCap);
            }
            tm::ApplyDeepFloorBoost(rules, species, level, status);
            // Has to come last, since the rule, the doubling and the boost have all worked on the
            // local status until now.
            game::ApplyMonsterStatusToChara(obj, status);
            mask |= game::WriteBack::kMainFields;
        }
    }
    // Stands outside the changed test, so it is tried on every call; the mask grows only when the
    // flag was newly set.
    for (const int type : tm::kMarkedMamulTypes) {
        if (game::MarkCharaFlagOnce(obj, game::Monster(type))) mask |= game::WriteBack::kWholeRecord;
    }
    return mask;
}

VeyraHackTaoshiteUbae::Mask VeyraHackTaoshiteUbae::ObjConvertMonster(ObjView obj, ObjExtView ext, GameAddress) {
    return ConvertMonster(taoshite_rows::kUbae, obj, ext);
}

// TaoshiteUbae2 derives from TaoshiteUbae, so without this override its monsters would follow the
// kUbae rules.
VeyraHackTaoshiteUbae2::Mask VeyraHackTaoshiteUbae2::ObjConvertMonster(ObjView obj, ObjExtView ext, GameAddress) {
    return ConvertMonster(taoshite_rows::kUbae2, obj, ext);
}

// Equip steps of both hacks' rules come here. The number is drawn first, then the curse, then the
// blessing, so one item cannot be both cursed and blessed.
void VeyraHackTaoshiteUbae2::SetHeldEquipment(std::uint16_t kind, ObjView chara) {
    constexpr std::uint16_t kBokutou = 29;
    constexpr std::uint16_t kWoodenShield = 47;
    constexpr std::uint32_t kForgedRange = 4;
    constexpr std::int32_t kForgedBase = 4;
    // Each pair is a weight and then a value: 77 in 100 give +0 and 23 give +1.
    constexpr std::array<game::WeightedValue, 2> kPlusWeights{{{77, 0}, {23, 1}}};
    constexpr std::uint32_t kCurseRange = 100;
    constexpr std::uint32_t kCursedBelow = 10;
    constexpr std::uint32_t kBlessRange = 90;
    constexpr std::uint32_t kBlessedBelow = 10;
    std::int32_t number = kind == kBokutou || kind == kWoodenShield
                              ? kForgedBase + static_cast<std::int32_t>(game::GetRandomBelow(kForgedRange))
                              : game::ChooseWeightedValue(kPlusWeights);
    std::uint8_t flags = taoshite_rows::kPlain;
    if (game::GetRandomBelow(kCurseRange) < kCursedBelow) {
        flags = taoshite_rows::kCursed;
        // A curse discards the number drawn above, even a forged +7.
        number = taoshite_rows::kCursedNumber;
    } else if (game::GetRandomBelow(kBlessRange) < kBlessedBelow) {
        flags = taoshite_rows::kBlessed;
    }
    game::SetCharaHeldItemKindMain(kind, flags, number, chara);
}

}  // namespace hacks
