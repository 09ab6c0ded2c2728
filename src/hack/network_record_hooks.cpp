// The record set's per-tick hooks: each enabled record's own, called on its
// own type, in set order.

#include "game/records/obj_classify.h"
#include "hack/veyra_hack_network_data.h"

namespace hack::VeyraHackNetwork {

namespace {

enum class ObjHook : std::uint8_t { kVeyra, kHaveItem, kItem };

// A template, because ForEachRecord hands over each record as its own type and the hook is looked
// up on that type.
template <typename Record>
game::WriteBackMask RunObjHook(Record& data, ObjHook hook, game::ObjView record, game::GameAddress address) {
    switch (hook) {
    case ObjHook::kVeyra:
        return data.ObjConvertVeyra(record, address);
    case ObjHook::kHaveItem:
        return data.ObjConvertHaveItem(record, address);
    case ObjHook::kItem:
        return data.ObjConvertItem(record, address);
    }
    return 0;
}

}  // namespace

// Picks one hook from the kind of game record, then runs it on each enabled record. The first
// matching test wins; a record that is neither hero, carried item nor item object is left alone.
game::WriteBackMask NetworkData::ObjConvert(game::ObjView record, game::GameAddress address) {
    ObjHook hook = ObjHook::kVeyra;
    if (game::IsHeroRecord(record)) {
        hook = ObjHook::kVeyra;
    } else if (game::IsHaveItemRecord(record)) {
        hook = ObjHook::kHaveItem;
    } else if (game::IsItemObject(record)) {
        hook = ObjHook::kItem;
    } else {
        return 0;
    }
    game::WriteBackMask mask = 0;
    ForEachRecord([&](auto& data) {
        // The masks are joined with OR, so a write-back that one record asks for is not lost when
        // a later one returns 0.
        if (data.enabled) mask |= RunObjHook(data, hook, record, address);
    });
    return mask;
}

// Unlike ObjConvert, this and the two calls below do not test enabled, so disabled records are
// called too.
void NetworkData::OnFloorStart() {
    ForEachRecord([](auto& data) { data.OnFloorStart(); });
}

void NetworkData::OnTick() {
    ForEachRecord([](auto& data) { data.OnTick(); });
}

void NetworkData::OnNewTurn() {
    ForEachRecord([](auto& data) { data.OnNewTurn(); });
}

}  // namespace hack::VeyraHackNetwork
