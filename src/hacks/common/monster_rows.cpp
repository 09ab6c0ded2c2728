/*
 * Runs lists of tokens that edit a monster's record. Header tokens open rows and test the monster
 * against the visit; the tokens after them are edits with their own conditions. ApplyEntry keeps
 * the state of the current row, Step makes the row's draw or passes the token to Edit, and the
 * write-back bits are joined into one mask for the caller. Status, experience, staff values and
 * announcements go through the caller's RowFamily. The first-visit functions take the variant byte
 * out of the record before running the entry.
 */
#include "hacks/common/monster_rows.h"

#include <algorithm>
#include <cstddef>
#include <cstdint>
#include <vector>

#include "game/records/chara_record.h"
#include "game/records/chara_records.h"
#include "game/records/data_array.h"
#include "game/records/inventory.h"
#include "game/records/seals.h"
#include "game/util/random.h"
#include "hack/veyra_hack.h"

namespace hacks::monster_rows {

namespace {

using game::CharaChangeMode;
using game::WriteBackMask;

// Replaces the variant byte once it is used; 99 is neither plain (0), special (1) nor within the
// tier range, so later reads take it for none of them.
constexpr std::uint8_t kVariantByteDone = 99;
constexpr std::uint8_t kSpecialVariant = 1;
constexpr std::uint8_t kFirstTierByte = 11;
constexpr std::uint8_t kLastTierByte = 49;
constexpr int kHeldSlots = 5;

// Chance 0 fails and a chance at or above the range passes, both without using the generator. In
// between, chance 30 in a range of 100 passes on results 0 to 29.
bool Drawn(const Token& token, const Visit& visit) {
    const std::uint16_t chance = token.chance[visit.column];
    if (chance == 0) return false;
    return chance >= token.chanceRange || game::GetRandomBelow(token.chanceRange) < chance;
}

// Byte 1 is special outright and byte 0 leaves it to the token's chance. Other values, such as a
// tier byte, are not special and draw nothing.
bool IsSpecial(const Token& special, const Visit& visit) {
    if (visit.variantByte == kSpecialVariant) return true;
    return visit.variantByte == 0 && Drawn(special, visit);
}

bool HoldingMatches(Holding holding, game::ConstObjView r) {
    if (holding == Holding::kAny) return true;
    // A zero address means nothing is held, so kNothing matches a zero address and the other
    // remaining value a non-zero one.
    return game::GetCharaHeldItemAddress(r).IsZero() == (holding == Holding::kNothing);
}

// Level, floor, word and held item first; a special row draws only when they match.
bool Matches(const Token& header, game::ConstObjView r, const Visit& visit) {
    // Floor 0 gets each species' deepest band.
    const std::uint16_t tested = header.bandOnFloorNumber ? visit.floorNumber : visit.currentFloor;
    // Floor 0 is tested as 0xFFFF, so only a band whose upper end is 0xFFFF can match it.
    const std::uint16_t floor = tested == 0 ? 0xFFFF : tested;
    if (visit.level < header.levelLo || visit.level > header.levelHi) return false;
    if (floor < header.floorLo || floor > header.floorHi) return false;
    if (visit.floorTurns < header.turnLo) return false;
    if (header.wordTest && r[header.word] != header.v[0]) return false;
    if (!HoldingMatches(header.holding, r)) return false;
    // Such a row needs variant byte 1 and a successful draw as well; its specialRow flag is then
    // not consulted.
    if (header.chosenDraw) return visit.variantByte == kSpecialVariant && Drawn(header, visit);
    return !header.specialRow || IsSpecial(header, visit);
}

// Variant byte, held item, the row's draw, then the edit's own draw: a test
// that fails draws nothing.
bool Allows(const Token& edit, game::ConstObjView r, const Visit& visit, std::uint16_t rowDraw) {
    if (edit.plainOnly && visit.variantByte != 0) return false;
    if (!HoldingMatches(edit.holding, r)) return false;
    // Both ends are included: drawnLo 2 with drawnHi 4 admits the row draws 2, 3 and 4. A drawnHi
    // of kNoDraw means that the edit does not depend on the row's draw.
    if (edit.drawnHi != kNoDraw && (rowDraw < edit.drawnLo || rowDraw > edit.drawnHi)) return false;
    return Drawn(edit, visit);
}

std::int64_t Scaled(std::uint16_t value, std::uint16_t percent) {
    // Widened before multiplying so that large values cannot overflow; the division drops the
    // fraction, so 25 at 150 percent gives 37.
    return static_cast<std::int64_t>(value) * percent / 100;
}

void ScaleHp(game::ObjView r, std::uint16_t percent) {
    const std::uint16_t maxHp = r[CharaRecord::kMaxHp];
    // Current HP follows only when it is full; a hurt monster keeps its HP. The comparison needs
    // the old maximum, so it comes before the maximum is written.
    if (r[CharaRecord::kHp] == maxHp) r.Set(CharaRecord::kHp, Scaled(maxHp, percent));
    r.Set(CharaRecord::kMaxHp, Scaled(maxHp, percent));
}

// A held item's number: v[1] as signed, plus r(v[2]) when v[2] is not 0.
std::int32_t HeldNumber(const Token& t) {
    const std::uint32_t added = t.v[2] == 0 ? 0 : game::GetRandomBelow(t.v[2]);
    // With v[1] 0xFFFF, read as -1, and v[2] 3, the result is -1, 0 or 1.
    return static_cast<std::int16_t>(t.v[1]) + static_cast<std::int32_t>(added);
}

WriteBackMask Edit(const Token& t, game::ObjView r, game::ObjExtView ext, const Visit& visit, RowFamily& family) {
    // Converted for every token but used only by the apply cases; elsewhere the same slot holds
    // other data, such as an attack value or a held item's number.
    const auto mode = static_cast<CharaChangeMode>(t.v[1]);
    switch (t.op) {
    case Op::kStatus:
    case Op::kStatus2: {
        // v[2] is passed over here because it carries the second attack value, which only kStatus2
        // uses.
        const game::CharaStatusValues values{.maxHp = t.v[0], .attack = t.v[1], .defence = t.v[3],
                                             .speed = t.v[4], .exp = family.Experience(t.exp)};
        if (t.op == Op::kStatus) {
            family.SetStatus(r, values);
        } else {
            family.SetStatusWithAttack2(r, values, t.v[2]);
        }
        return 0;
    }
    case Op::kTier: game::AppendCharaNameText(r, t.text, true); return 0;
    case Op::kName: game::SetCharaName(r, t.text); return 0;
    case Op::kColour: r.Set(kColourByte, visit.column == kEasyColumn ? t.v[1] : t.v[0]); return 0;
    case Op::kWord: r.Set(t.word, t.v[0]); return 0;
    case Op::kByte: r.Set(t.byte, t.v[0]); return 0;
    case Op::kSetBits: r.Set(t.byte, r[t.byte] | t.v[0]); return 0;
    case Op::kClearBits: r.Set(t.byte, r[t.byte] & ~t.v[0]); return 0;
    case Op::kApply: game::ApplyMonsterToCharaAndDropItem(r, t.v[0], mode); return 0;
    case Op::kApplyPlain: game::ApplyMonsterToChara(r, t.v[0], mode); return 0;
    case Op::kRoutine: game::SetCharaRoutineByIndex(r, t.v[0]); return 0;
    case Op::kSpeed: game::SetCharaSpeed(r, static_cast<std::int16_t>(t.v[0])); return 0;
    case Op::kPakorepu: game::SetCharaMovePakorepu(r); return 0;
    case Op::kHold:
        game::SetCharaHeldItemKindMain(t.v[0], static_cast<std::uint8_t>(t.v[3]), HeldNumber(t), r);
        return 0;
    case Op::kSlot: game::SetCharaHeldItemKind(t.v[1], static_cast<std::uint8_t>(t.v[2]), 0, t.v[0], r); return 0;
    case Op::kEquip: {
        // The item keeps no more seals than its slots.
        const std::size_t count =
            t.v[3] == 0 ? 0 : std::min<std::size_t>(t.v[4] == 0 ? 1 : t.v[4], game::kSealSlotCount);
        // v[3] is the seal and v[4] how many copies: v[3] 0 gives an empty list, v[4] 0 gives one
        // copy, and v[4] 3 gives three, up to kSealSlotCount.
        const Data::Array<std::uint8_t> seals(std::vector<std::uint8_t>(count, static_cast<std::uint8_t>(t.v[3])));
        game::SetCharaMainHeldEquip(t.v[0], static_cast<std::uint8_t>(t.v[1]), 0, t.v[2], seals, r);
        return 0;
    }
    case Op::kHoldMarked:
        game::SetCharaMainHeldItem(t.v[0], static_cast<std::uint8_t>(t.v[3]), static_cast<std::int16_t>(t.v[1]), r);
        return 0;
    case Op::kHoldStaff: {
        // A pick function takes precedence over v[0]. The bits in v[2] separately decide whether
        // the flags and the charges come from the family or from the token.
        const std::uint16_t kind = t.pick != nullptr ? t.pick() : t.v[0];
        const std::uint8_t flags =
            (t.v[2] & kStaffFlags) != 0 ? family.StaffFlags() : static_cast<std::uint8_t>(t.v[3]);
        const std::int32_t number = (t.v[2] & kStaffCharges) != 0 ? family.StaffCharges() : t.v[1];
        game::SetCharaHeldItemKindMain(kind, flags, number, r);
        return 0;
    }
    case Op::kTrapItems:
        for (int slot = 1; slot <= kHeldSlots; ++slot) {
            // The kind is picked anew for each of the slots 1 to 5.
            game::SetCharaHeldItemKind(hack::PickRandomTrapItemKind(), 0, 0, slot, r);
        }
        return 0;
    case Op::kState: return game::ChangeCharaStateByType(t.v[0], r, ext);
    case Op::kPair: return game::SetCharaPair148On(r);
    case Op::kScaleHp: ScaleHp(r, t.v[0]); return 0;
    case Op::kScaleDefence: r.Set(CharaRecord::kDefence, Scaled(r[CharaRecord::kDefence], t.v[0])); return 0;
    case Op::kScaleAttacks:
        r.Set(CharaRecord::kStrength, Scaled(r[CharaRecord::kStrength], t.v[0]));
        r.Set(CharaRecord::kMaxStrength, Scaled(r[CharaRecord::kMaxStrength], t.v[0]));
        return 0;
    case Op::kFloorHp:
        // Tested before the maximum is overwritten, since full health can only be recognised
        // against the old value.
        if (r[CharaRecord::kHp] == r[CharaRecord::kMaxHp]) r.Set(CharaRecord::kHp, visit.currentFloor);
        r.Set(CharaRecord::kMaxHp, visit.currentFloor);
        r.Set(CharaRecord::kStrength, 0);
        r.Set(CharaRecord::kMaxStrength, 0);
        return 0;
    case Op::kFloorStrength:
        r.Set(CharaRecord::kDefence, visit.currentFloor);
        r.Set(CharaRecord::kStrength, visit.currentFloor);
        r.Set(CharaRecord::kMaxStrength, visit.currentFloor);
        return 0;
    case Op::kFloorHpFifth: {
        constexpr int kAttackShare = 5;
        if (r[CharaRecord::kHp] == r[CharaRecord::kMaxHp]) r.Set(CharaRecord::kHp, visit.currentFloor);
        r.Set(CharaRecord::kMaxHp, visit.currentFloor);
        // Whole division: floor 23 gives 4, and floors below 5 give 0.
        r.Set(CharaRecord::kStrength, visit.currentFloor / kAttackShare);
        r.Set(CharaRecord::kMaxStrength, visit.currentFloor / kAttackShare);
        return 0;
    }
    case Op::kAddAttacks:
        r.Set(CharaRecord::kStrength, r[CharaRecord::kStrength] + t.v[0]);
        r.Set(CharaRecord::kMaxStrength, r[CharaRecord::kMaxStrength] + t.v[0]);
        return 0;
    case Op::kApplyPicked: game::ApplyMonsterToCharaAndDropItem(r, t.pick(), mode); return 0;
    case Op::kHoldPicked: {
        // Computed before the pick so that the order of random draws is fixed; inside the call,
        // C++ would leave the order of the arguments open.
        const std::int32_t number = HeldNumber(t);
        game::SetCharaHeldItemKindMain(t.pick(), static_cast<std::uint8_t>(t.v[3]), number, r);
        return 0;
    }
    case Op::kFlag99: return game::SetCharaFlag99ByType(t.v[0], r, ext);
    // v[0] is the low half and v[1] the high half of the flags: 1 and 2 make 0x20001.
    case Op::kEnhance: game::EnhanceCharaByFlags(r, t.v[0] | static_cast<std::uint32_t>(t.v[1]) << 16); return 0;
    case Op::kExtByte0:
        // Without an extension address there is no extension record to edit, so nothing is set and
        // no write-back is requested.
        if (r[CharaRecord::kExtAddress] == 0) return 0;
        ext.Set(game::ObjExtRecord::kByte0, t.v[0]);
        return game::WriteBack::kExtByte0 | game::WriteBack::kExtBytes;
    case Op::kAnnounce:
        if (game::IsCharaChanged(r)) family.Announce(t.text);
        return 0;
    default: return 0;
    }
}

// One edit, or the draw, of a row that applies.
WriteBackMask Step(const Token& t, game::ObjView r, game::ObjExtView ext, const Visit& visit, RowFamily& family,
                   std::uint16_t& rowDraw) {
    if (t.op == Op::kDraw) {
        // The draw token passes the same tests as an edit. If they fail, the row's earlier draw is
        // discarded as well; with v[0] 100 a success stores 0 to 99.
        rowDraw = Allows(t, r, visit, rowDraw) ? static_cast<std::uint16_t>(game::GetRandomBelow(t.v[0])) : kNoDraw;
        return 0;
    }
    return Allows(t, r, visit, rowDraw) ? Edit(t, r, ext, visit, family) : 0;
}

// `ifMatched` joins the mask once a header matched.
WriteBackMask ApplyEntry(std::span<const Token> entry, game::ObjView record, game::ObjExtView ext,
                         const Visit& visit, RowFamily& family, WriteBackMask ifMatched = 0) {
    WriteBackMask mask = 0;
    // This lasts for the whole entry, whereas the three below start afresh at each header. Until a
    // header matches, active is false and edits are ignored.
    bool rowTaken = false;
    bool active = false;
    bool skipping = false;
    std::uint16_t rowDraw = kNoDraw;
    for (const Token& t : entry) {
        switch (t.op) {
        case Op::kRow:
            // kRow rows exclude one another: after one has matched, later ones are not even
            // tested, so their headers draw nothing.
            active = !rowTaken && Matches(t, record, visit);
            rowTaken |= active;
            if (active) mask |= ifMatched;
            skipping = false;
            rowDraw = kNoDraw;
            continue;
        case Op::kEvery:
            // Tested whatever matched before, and rowTaken is left alone, so a later kRow can
            // still be taken.
            active = Matches(t, record, visit);
            if (active) mask |= ifMatched;
            skipping = false;
            rowDraw = kNoDraw;
            continue;
        case Op::kSpecial:
            // Evaluated only in an active row because IsSpecial may draw. A monster that is not
            // special skips the tokens up to kElse or the next header.
            if (active) skipping = !IsSpecial(t, visit);
            continue;
        case Op::kElse:
            // Flips in inactive rows too, without effect there: edits also need active, and the
            // next header clears the flag.
            skipping = !skipping;
            continue;
        case Op::kStop:
            // Ends the whole entry and not just the row, so later kEvery rows are not reached
            // either.
            if (active && !skipping) return mask;
            continue;
        default:
            if (active && !skipping) mask |= Step(t, record, ext, visit, family, rowDraw);
        }
    }
    return mask;
}

// The variant byte's first visit with the entry `entryOf` gives for the rule level.
template <typename EntryOf>
WriteBackMask FirstVisitWithVariantByte(game::ObjView record, game::ObjExtView ext, const Visit& where,
                                        RowFamily& family, EntryOf entryOf) {
    // A record whose name is already marked is left as it is, which keeps the edits from being
    // applied again.
    if (!game::IsCharaNameUnmarked(record)) return 0;
    Visit visit = where;
    // Must precede the overwrite below, because RuleLevel reads the same byte: 23 gives level 2
    // now, but 99 would give the record's own level.
    visit.level = RuleLevel(record);
    visit.variantByte = record[CharaRecord::kTierByte498];
    // Written before the edits run; they judge by the copy in visit, and a token that sets this
    // byte keeps its value.
    record.Set(CharaRecord::kTierByte498, kVariantByteDone);
    const WriteBackMask mask = ApplyEntry(entryOf(visit.level), record, ext, visit, family);
    // Runs even when no row matched, and its own write-back bits join those of the edits.
    return mask | game::AppendCharaNameText(record, "", true);
}

}  // namespace

// The default ignores any further values; a family that chooses among them has to override this.
std::uint16_t RowFamily::Experience(const Exp& exp) { return exp.values[0]; }
void RowFamily::Announce(std::string_view) {}
std::uint8_t RowFamily::StaffFlags() { return 0; }
std::int32_t RowFamily::StaffCharges() { return 0; }

void PlainStatus::SetStatus(game::ObjView record, const game::CharaStatusValues& values) {
    game::SetCharaStatus(record, values);
}
void PlainStatus::SetStatusWithAttack2(game::ObjView record, const game::CharaStatusValues& values,
                                       std::uint16_t attack2) {
    // The second attack value is written only when SetCharaStatus answers true.
    if (game::SetCharaStatus(record, values)) record.Set(CharaRecord::kAttack2, attack2);
}
void MarkedStatus::SetStatus(game::ObjView record, const game::CharaStatusValues& values) {
    game::SetCharaStatusMarked(record, values);
}
void MarkedStatus::SetStatusWithAttack2(game::ObjView record, const game::CharaStatusValues& values,
                                        std::uint16_t attack2) {
    game::SetCharaStatusWithAttack2Marked(record, values, attack2);
}

WriteBackMask ApplyRows(const RowTable& table, game::ObjView record, game::ObjExtView ext, const Visit& visit,
                        RowFamily& family) {
    // The species is read before any edit, so a row that turns the monster into another one still
    // finishes the entry it began.
    return ApplyRowsOf(table, record[CharaRecord::kSpecies], record, ext, visit, family);
}

WriteBackMask ApplyRowsOf(const RowTable& table, std::uint16_t species, game::ObjView record, game::ObjExtView ext,
                          const Visit& visit, RowFamily& family) {
    // The species only selects the entry; the row conditions are still tested against the record
    // itself.
    return ApplyEntry(table.EntryOf(species), record, ext, visit, family);
}

WriteBackMask ApplyRowsOf(const MonsterIdRowTable& table, std::uint32_t id, game::ObjView record,
                          game::ObjExtView ext, const Visit& visit, RowFamily& family, WriteBackMask ifMatched) {
    return ApplyEntry(table.EntryOf(id), record, ext, visit, family, ifMatched);
}

WriteBackMask ApplyEdits(std::span<const Token> edits, game::ObjView record, game::ObjExtView ext,
                         const Visit& visit, RowFamily& family) {
    WriteBackMask mask = 0;
    // One draw spans the whole list, since there are no rows to reset it. Header, kElse and kStop
    // tokens do not steer anything here; Edit's default case ignores them.
    std::uint16_t rowDraw = kNoDraw;
    for (const Token& t : edits) mask |= Step(t, record, ext, visit, family, rowDraw);
    return mask;
}

WriteBackMask RunFirstVisit(const RowTable& table, game::ObjView record, game::ObjExtView ext,
                            std::uint16_t currentFloor, ChanceColumn column, RowFamily& family) {
    const std::uint16_t species = record[CharaRecord::kSpecies];
    // The entry depends on the species alone, so the level handed to the callback is unused; the
    // headers' level bands still test it.
    return FirstVisitWithVariantByte(record, ext, {.currentFloor = currentFloor, .column = column}, family,
                                     [&](std::uint16_t) { return table.EntryOf(species); });
}

WriteBackMask RunFirstVisit(const MonsterIdRowTable& table, game::ObjView record, game::ObjExtView ext,
                            const Visit& where, RowFamily& family) {
    const std::uint16_t species = record[CharaRecord::kSpecies];
    return FirstVisitWithVariantByte(record, ext, where, family, [&](std::uint16_t level) {
        // The id is built from the rule level, so a tier byte of 23 looks up the family's level 2
        // whatever the record's level field says.
        return table.EntryOf(game::MonsterIdOfFamilyLevel(species, level));
    });
}

std::uint16_t RuleLevel(game::ConstObjView record) {
    const std::uint8_t tierByte = record[CharaRecord::kTierByte498];
    // The tens digit is the level: 11 to 19 give 1 and 40 to 49 give 4. Bytes outside 11 to 49,
    // such as 0, 1 or 99, fall back to the record's level.
    if (tierByte >= kFirstTierByte && tierByte <= kLastTierByte) return tierByte / 10;
    return record[CharaRecord::kLevel];
}

}  // namespace hacks::monster_rows
