/*
 * Forces a seal id into chosen slots of an item record: both operations check the range and the
 * record first, change only slots that differ, and finish through Normalise.
 */
#include "items/seal_slots.h"

#include <algorithm>

#include "game/records/item_record.h"
#include "game/records/obj_classify.h"
#include "game/records/seals.h"

namespace items {
namespace {

bool IsLiveOfKind(std::uint16_t kind, game::ConstObjView record) {
    return record[game::ItemRecord::kKind] == kind && game::IsItemObject(record);
}

// Changing slots directly leaves the rest of the seal data behind, so every change must end here.
game::WriteBackMask Normalise(game::ObjView record) {
    game::NormaliseSeals(record);
    return game::WriteBack::kWholeRecord;
}

}  // namespace

game::WriteBackMask ForceSealInFirstSlots(std::uint16_t kind, game::ObjView record, std::uint8_t id, int n) {
    if (n <= 0 || !IsLiveOfKind(kind, record)) return 0;
    const int count = std::min<int>(n, game::kSealSlotCount);
    const auto slots = record[game::ItemRecord::kSealIds];
    bool changed = false;
    for (int i = 0; i < count; ++i) {
        if (slots[i] == id) continue;
        // The old id is passed on before the next line overwrites it; ForceSealInSlot has no such
        // step.
        game::AddSeal(record, slots[i]);
        slots[i] = id;
        changed = true;
    }
    return changed ? Normalise(record) : 0;
}

game::WriteBackMask ForceSealInSlot(std::uint16_t kind, game::ObjView record, std::uint8_t id, int index) {
    if (index < 0 || index >= game::kSealSlotCount || !IsLiveOfKind(kind, record)) return 0;
    const auto slots = record[game::ItemRecord::kSealIds];
    if (slots[index] == id) return 0;
    slots[index] = id;
    return Normalise(record);
}

}  // namespace items
