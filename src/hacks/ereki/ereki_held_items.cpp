/*
 * Reads a synthesis monster's held items into buffers, then changes boxes and circuits there while
 * mirroring each write to the game. ErekiHeldItems keeps address, kind, read flag and record by
 * position, and its buffers must match the game, because a write sends only the differences from
 * them. Kinds are tracked apart from records, so whoever writes a record of another kind also
 * calls SetKind, as ExtractCircuitBehindBox does. The evolution functions work on a bare box
 * buffer and leave writing it back to the caller.
 */
#include "hacks/ereki/ereki_held_items.h"

#include <algorithm>

#include "game/memory/game_memory.h"
#include "game/records/ereki_box.h"
#include "game/records/chara_record.h"
#include "game/records/item_edits.h"
#include "game/records/item_fields.h"
#include "game/records/item_record.h"
#include "game/records/obj_record.h"
#include "game/records/obj_table.h"
#include "game/records/obj_table_copy.h"

namespace hacks {

namespace {

constexpr std::uint16_t kFirstHeldBox = 414;
constexpr std::uint16_t kLastHeldBox = 561;
// The circuit a box without seals gives.
constexpr std::uint16_t kEmptyBoxCircuit = 629;
// Seal id s is the circuit kind kCircuitOfSeal0 + s.
constexpr std::uint16_t kCircuitOfSeal0 = 606;
constexpr std::uint8_t kSealSlots = 16;
// 洞窟マムル evolves into しろがねマムル, not the next level of its own line.
constexpr std::uint16_t kCaveMamul = 447;
constexpr std::uint16_t kSilverMamul = 448;

bool IsHeldBox(std::uint16_t kind) { return kind >= kFirstHeldBox && kind <= kLastHeldBox; }

}  // namespace

ErekiHeldItems::ErekiHeldItems(game::ObjView monster, game::GameAddress monsterAddress)
    : monster_(monster), monsterAddress_(monsterAddress) {
    for (int k = 0; k < kSlots; ++k) {
        const game::GameAddress at(monster[game::CharaRecord::kHeldItems[static_cast<std::size_t>(k)]]);
        // The first zero address ends the list, so an item behind a gap is not seen.
        if (at.IsZero()) break;
        at_[k] = at;
        count_ = k + 1;
        // A failed read still counts as a position, so the ones after it keep their indexes.
        read_[k] = game::ReadTableRecord(at, game::ObjView(records_[k]));
        if (read_[k]) kinds_[k] = game::ConstObjView(records_[k])[game::ItemRecord::kKind];
    }
}

std::uint16_t ErekiHeldItems::Kind(int position) const {
    return position >= 0 && position < count_ ? kinds_[position] : 0;
}

void ErekiHeldItems::SetKind(int position, std::uint16_t kind) {
    if (position >= 0 && position < count_) kinds_[position] = kind;
}

bool ErekiHeldItems::Holds(int position) const { return position >= 0 && position < count_ && read_[position]; }

game::ConstObjView ErekiHeldItems::Record(int position) const { return game::ConstObjView(records_[position]); }

void ErekiHeldItems::Write(int position, game::ConstObjView record) {
    if (!Holds(position)) return;
    game::ObjRecordBuffer& held = records_[position];
    if (record.data() == held.data()) return;
    game::ObjRecordBuffer wanted;
    std::copy_n(record.data(), wanted.size(), wanted.begin());
    // The old buffer is the baseline of the comparison, so it may be replaced only after this
    // call.
    game::WriteDifferingRuns(at_[position], held, wanted);
    held = wanted;
}

void ErekiHeldItems::Release(int position, game::ConstObjView freed) {
    if (!Holds(position)) return;
    game::ObjRecordBuffer marked;
    std::copy_n(freed.data(), marked.size(), marked.begin());
    game::ObjView(marked).Set(game::ObjRecord::kTypeWord, game::kFreeObjMarker);
    // Has to run before read_ is cleared, since Write ignores a position that Holds rejects.
    Write(position, game::ConstObjView(marked));
    read_[position] = false;
    kinds_[position] = 0;
    const auto slot = game::CharaRecord::kHeldItems[static_cast<std::size_t>(position)];
    monster_.Set(slot, 0);
    game::WriteGameValue(monsterAddress_ + slot, 0);
}

// Walking the positions upward lets one box pass several arrows: box, arrow, arrow becomes
// circuit, box, arrow at position 1 and circuit, circuit, box at position 2. Position 0 has no box
// before it and gives false, because Kind(-1) is 0.
bool ExtractCircuitBehindBox(ErekiHeldItems& held, int position, std::span<const std::uint16_t> arrows) {
    const int boxAt = position - 1;
    if (!IsHeldBox(held.Kind(boxAt)) || std::ranges::find(arrows, held.Kind(position)) == arrows.end() ||
        !held.Holds(boxAt) || !held.Holds(position)) {
        return false;
    }
    game::ObjRecordBuffer box;
    game::ObjRecordBuffer circuit;
    // Both records are edited as copies, because each is written over the other's place and Write
    // replaces the held buffer.
    std::copy_n(held.Record(boxAt).data(), box.size(), box.begin());
    std::copy_n(held.Record(position).data(), circuit.size(), circuit.begin());
    game::ObjView boxView(box);
    std::uint16_t circuitKind = kEmptyBoxCircuit;
    const std::uint8_t count = std::min(boxView[game::ItemRecord::kSealCount], kSealSlots);
    if (count > 0) {
        const auto seals = boxView[game::ItemRecord::kSealIds];
        // With three seals, the last of id 5, the circuit is 606 + 5 = 611 and the box keeps two.
        circuitKind = static_cast<std::uint16_t>(kCircuitOfSeal0 + seals[count - 1]);
        seals[count - 1] = 0;
        boxView.Set(game::ItemRecord::kSealCount, count - 1);
        game::RebuildSealBitsAndSort(boxView);
    }
    game::ObjView circuitView(circuit);
    game::ChangeItemKind(circuitView, circuitKind);
    game::StampItemKind(boxView, game::KindStamp::kFirst);
    game::StampItemKind(circuitView, game::KindStamp::kFirst);
    const std::uint16_t boxKind = held.Kind(boxAt);
    held.Write(position, boxView);
    held.Write(boxAt, circuitView);
    // Write leaves the kinds alone, so they are swapped here for the next position to find the
    // box.
    held.SetKind(boxAt, circuitKind);
    held.SetKind(position, boxKind);
    return true;
}

namespace {

// The kind itself where the box line gives none.
std::uint16_t KindOrSelf(std::int16_t stepped, std::uint16_t kind) {
    return stepped > 0 ? static_cast<std::uint16_t>(stepped) : kind;
}

}  // namespace

std::uint16_t ErekiEvolvedKind(std::uint16_t kind) {
    return kind == kCaveMamul ? kSilverMamul : KindOrSelf(game::ErekiBoxKindLevelUp(kind), kind);
}

std::uint16_t ErekiDevolvedKind(std::uint16_t kind) {
    return kind == kSilverMamul ? kCaveMamul : KindOrSelf(game::ErekiBoxKindLevelDown(kind), kind);
}

bool ChangeBoxKindKeepingSeals(game::ObjView box, std::uint16_t kind) {
    const std::uint8_t count = box[game::ItemRecord::kSealCount];
    // Count and seal bytes are saved first and put back after the kind change, so they survive
    // whatever ChangeItemKind does to them; the bits are rebuilt last, from the restored seals.
    std::array<std::uint8_t, kSealSlots> seals{};
    std::ranges::copy(box[game::ItemRecord::kSealIds], seals.begin());
    if (!game::ChangeItemKind(box, kind)) return false;
    box.Set(game::ItemRecord::kSealCount, count);
    std::ranges::copy(seals, box[game::ItemRecord::kSealIds].begin());
    game::RebuildSealBitsAndSort(box);
    return true;
}

bool EvolveErekiBox(game::ObjView box) {
    const std::uint16_t kind = box[game::ItemRecord::kKind];
    const std::uint16_t next = ErekiEvolvedKind(kind);
    // An equal kind is how ErekiEvolvedKind reports that there is no next step.
    return next != kind && ChangeBoxKindKeepingSeals(box, next);
}

}  // namespace hacks
