// The status rows' one applier: each entry's pristine record, the edits its
// bands hold on this floor, and the store under its keys.

#include "hacks/common/monster_status_edits.h"

#include <algorithm>
#include <array>
#include <cstddef>
#include <cstdint>
#include <span>
#include <string>
#include <utility>

#include "game/memory/patch_writers.h"
#include "game/records/item_definition.h"
#include "game/records/monster.h"
#include "game/records/monster_status.h"
#include "hack/floor_queries.h"
#include "hack/monster_status_rows.h"
#include "hack/pop_control.h"

namespace hacks::monster_status_edits {

namespace {

using game::Monster;
using game::MonsterStatusAll;

// Handed as the limit to SetAttack2, AddValue and MultiplyValue; it is the largest number a signed
// 16-bit word holds.
constexpr std::uint16_t kValueCap = 0x7FFF;
// Levels entries stop here even when they name a higher last level: Levels(91, 90, 120) stores
// levels 90 to 99.
constexpr std::uint16_t kLastLevel = 99;
constexpr std::uint16_t kStatusEditTopSpeed = 8;

using CopyRoutines = void (MonsterStatusAll::*)(const Monster&);
// By Words.
constexpr std::array<CopyRoutines, 12> kCopies{
    &MonsterStatusAll::CopyRoutine2From,      &MonsterStatusAll::CopyRoutine4From,
    &MonsterStatusAll::CopyRoutine8From,      &MonsterStatusAll::CopyRoutine10From,
    &MonsterStatusAll::CopyRoutine12From,     &MonsterStatusAll::CopyRoutine14From,
    &MonsterStatusAll::CopyRoutine16From,     &MonsterStatusAll::CopyRoutines2To12From,
    &MonsterStatusAll::CopyRoutines8To12From, &MonsterStatusAll::CopyRoutine16To14From,
    &MonsterStatusAll::CopyRoutine0From,      &MonsterStatusAll::CopyRoutine14To16From,
};
// Every word and byte of the record, by offset.
constexpr game::FieldArray<game::MonsterStatusLayout, std::uint16_t, game::MonsterStatusLayout::kSize / 2>
    kRecordWords{0};
constexpr game::FieldArray<game::MonsterStatusLayout, std::uint8_t, game::MonsterStatusLayout::kSize> kRecordBytes{
    0};

// What an entry's edits are applied in: the hack and the run's cases.
struct StatusEditRun {
    hack::VeyraHack& hack;
    StatusCases cases;
};

// Carries out one edit on the status in hand and stores nothing; bands and cases have been decided
// by ApplyBody before the call.
void ApplyEdit(const StatusEditRun& run, MonsterStatusAll& status, const Edit& edit) {
    const auto& v = edit.v;
    const game::MonsterStatusView record = status.Status();
    switch (edit.op) {
        case Op::kStatus: status.SetStatus(v[0], v[1], v[2], v[3], v[4]); break;
        case Op::kStatus2: status.SetStatusWithAttack2(v[0], v[1], v[2], v[3], v[4], v[5]); break;
        case Op::kAttack2: status.SetAttack2(v[0], kValueCap); break;
        case Op::kDrop: status.SetDropItem(v[0], static_cast<std::uint8_t>(v[1])); break;
        case Op::kDropItem: record.Set(Rec::kDropItem, v[0]); break;
        // The edit carries a byte offset while kRecordWords counts in words, hence the halving:
        // offset 46 becomes word 23. An odd offset would land on the word that starts one byte
        // earlier.
        case Op::kWord: record.Set(kRecordWords[edit.sub / 2u], v[0]); break;
        case Op::kByte: record.Set(kRecordBytes[edit.sub], static_cast<std::uint8_t>(v[0])); break;
        case Op::kClearBits: status.ClearRecordFlags(kRecordBytes[edit.sub], static_cast<std::uint8_t>(v[0])); break;
        // The Words value is the index into kCopies, so the enum and the table must keep the same
        // order: k2To12 is 7 and picks CopyRoutines2To12From. A value past the table throws in
        // at().
        case Op::kCopy: (status.*kCopies.at(edit.sub))(Monster(v[0])); break;
        case Op::kLook: status.CopyLookFromWithOffset(Monster(v[0]), v[1]); break;
        case Op::kLevelCount:
            status.Header().Set(game::MonsterStatusHeader::kLevelCount, static_cast<std::uint8_t>(v[0]));
            // The level count belongs to the family header and not to the record, so the header
            // needs its own changed mark.
            status.headerChanged = 1;
            break;
        case Op::kGitanWords: hack::SetWordPair(status, hack::kGitanWords); break;
        case Op::kAdd: status.AddValue(kRecordWords[edit.sub / 2u], v[0], kValueCap); break;
        case Op::kScale: status.MultiplyValue(kRecordWords[edit.sub / 2u], edit.factor, kValueCap); break;
        // Loads another level's pristine record over the work in hand, so edits made before it,
        // those of everyEntryFirst included, do not survive. It relies on status.kind being the
        // family of the entry.
        case Op::kFromLevel: status.Load(Monster(status.kind, v[0]), game::DataSource::kPristine); break;
        case Op::kBytes:
            // The count comes from PutBytes, one byte to a slot of v; with six slots, v.at()
            // throws on a longer count.
            for (std::size_t at = 0; at < static_cast<std::size_t>(edit.args[0]); ++at) {
                record.Set(kRecordBytes[edit.sub + at], static_cast<std::uint8_t>(v.at(at)));
            }
            break;
        case Op::kSpeed: status.SetSpeed(v[0], kStatusEditTopSpeed); break;
        case Op::kName: status.SetName(std::string(edit.text), v[0]); break;
        // The call receives the edit but not the status, so it works from the edit's own arguments
        // and text.
        case Op::kCall: edit.call(edit); break;
        case Op::kBattleValues:
            status.CopyBattleValuesFrom(MonsterStatusAll(Monster(v[0], v[1]), game::DataSource::kPristine));
            break;
        case Op::kDropFromItems: {
            const hack::PopTable* table = std::as_const(run.hack.itemPop).GetTable(edit.sub);
            // The draw is made when the edit is applied: a Targets range draws anew for each id,
            // while a Built range draws once and shares the item among its ids.
            record.Set(Rec::kDropItem, table == nullptr ? 0 : hack::PopControlBase::PickIdForFloor(*table));
            break;
        }
        // These change no record. They are listed instead of using a default so that the switch
        // names every Op and a compiler can warn about a new one.
        case Op::kTargets:
        case Op::kBuilt:
        case Op::kLevels:
        case Op::kIn:
        case Op::kElse:
        case Op::kAlways:
        case Op::kCases: break;
    }
}

// The edits of an entry's body that its bands hold on this floor number.
void ApplyBody(const StatusEditRun& run, MonsterStatusAll& status, std::span<const Edit> body) {
    // The band and the case filter are tracked apart, and an edit needs both. All three start so
    // that edits ahead of any band or Cases apply on every floor.
    bool active = true;
    bool matched = false;
    bool held = true;
    for (const Edit& edit : body) {
        if (edit.op == Op::kCases) {
            // AllCases is compared by value because a run without cases has bits 0, which share no
            // bit even with 0xFFFF.
            held = edit.v[0] == AllCases().v[0] || (edit.v[0] & run.cases.bits) != 0;
        } else if (edit.op == Op::kIn) {
            active = hack::IsFloorNumberInRange(edit.v[0], edit.v[1]);
            // Remembers an earlier hit for Else. With In(1, 10), In(20, 30), Else() on floor 5,
            // the second In turns active off, but matched stays true and Else does not hold.
            matched = matched || active;
        } else if (edit.op == Op::kElse) {
            active = !matched;
        } else if (edit.op == Op::kAlways) {
            active = true;
            // Starts a new group, so a later Else looks at the In bands after this point. The case
            // filter is left as it was.
            matched = false;
        } else if (active && held) {
            ApplyEdit(run, status, edit);
        }
    }
}

// Handles one entry in three ways: Levels and Targets load and edit a record per key, Built edits
// one record and stores it under all its ids. Both bodies go through separate ApplyBody calls, so
// a band or Cases left open in `first` does not reach `body`.
void RunEntry(const StatusEditRun& run, MonsterStatusAll& work, const Edit& entry, std::span<const Edit> first,
              std::span<const Edit> body) {
    hack::VeyraHack& hack = run.hack;
    const auto& v = entry.v;
    if (entry.op == Op::kLevels) {
        for (std::uint16_t level = v[1]; level <= std::min(v[2], kLastLevel); ++level) {
            // The work status is reused from pass to pass; without a fresh load, a level would
            // inherit the edits of the one before.
            work.Load(Monster(v[0], level), game::DataSource::kPristine);
            ApplyBody(run, work, first);
            ApplyBody(run, work, body);
            hack.ChangeMonsterStatusAll(Monster(v[0], level), work);
        }
        return;
    }
    if (entry.op == Op::kBuilt) {
        // Done once ahead of the id loop, which then stores this same result under each id.
        work.Load(Monster(v[2]), game::DataSource::kPristine);
        ApplyBody(run, work, first);
        ApplyBody(run, work, body);
    }
    for (std::uint16_t id = v[0]; id <= v[1]; ++id) {
        if (entry.op == Op::kTargets) {
            work.Load(Monster(id), game::DataSource::kPristine);
            ApplyBody(run, work, first);
            ApplyBody(run, work, body);
        }
        hack.ChangeMonsterStatusAll(Monster(id), work);
    }
}

}  // namespace

namespace detail {

// Reads an edit packed by GameBytes: args[0] is the offset, args[1] the count, and each slot of v
// holds one byte.
void WriteBytesAt(const Edit& edit) {
    Data::Array<std::uint8_t> bytes(static_cast<std::uint32_t>(edit.args[1]));
    for (std::uint32_t at = 0; at < bytes.size(); ++at) bytes[at] = static_cast<std::uint8_t>(edit.v.at(at));
    game::WriteGameByteList(game::DataOffsets{game::DataOffset{static_cast<std::uint32_t>(edit.args[0])}}, bytes);
}

void WriteItemText(const Edit& edit) { game::SetItemDataText(edit.args[0], edit.args[1], edit.text); }

}  // namespace detail

void RunStatusEdits(hack::VeyraHack& hack, std::span<const Edit> edits, std::span<const Edit> everyEntryFirst,
                    StatusCases cases) {
    const StatusEditRun run{hack, cases};
    // One status serves all entries in turn; nothing carries over because RunEntry loads a
    // pristine record before it edits.
    MonsterStatusAll work;
    std::size_t at = 0;
    while (at < edits.size()) {
        std::size_t end = at + 1;
        while (end < edits.size() && !IsEntry(edits[end].op)) ++end;
        // Edits ahead of the first entry have no key to be stored under and are passed over.
        if (IsEntry(edits[at].op)) {
            // The body lies between this entry and the next: with entries at 0 and 4 it is the
            // three edits from index 1.
            RunEntry(run, work, edits[at], everyEntryFirst, edits.subspan(at + 1, end - at - 1));
        }
        at = end;
    }
}

std::span<const Edit> TargetBodyOf(std::span<const Edit> edits, std::uint16_t id) {
    for (std::size_t at = 0; at < edits.size(); ++at) {
        const Edit& entry = edits[at];
        // Built and Levels entries are passed over, even where they would store the same id.
        if (entry.op != Op::kTargets || id < entry.v[0] || id > entry.v[1]) continue;
        std::size_t end = at + 1;
        while (end < edits.size() && !IsEntry(edits[end].op)) ++end;
        return edits.subspan(at + 1, end - at - 1);
    }
    return {};
}

void ApplyStatusBody(hack::VeyraHack& hack, game::MonsterStatusAll& status, std::span<const Edit> body) {
    // Empty cases mean bits 0, so edits behind a Cases other than AllCases are left out here.
    ApplyBody(StatusEditRun{hack, {}}, status, body);
}

}  // namespace hacks::monster_status_edits
