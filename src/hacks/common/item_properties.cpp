/*
 * Brings an item record to the values a row asks for and reports whether it must be written back.
 * ApplyKindProperties selects the rows by kind, and ApplyProperties runs one setter per part that
 * is set, joining their results into one mask.
 */
#include "hacks/common/item_properties.h"

#include "game/records/item_record.h"
#include "game/records/seals.h"

namespace hacks::item_properties {

namespace {

game::WriteBackMask Changed(bool changed) { return changed ? game::WriteBack::kWholeRecord : 0; }

bool PutFirstSeal(game::ObjView item, std::uint8_t id) {
    const auto slots = item[game::ItemRecord::kSealIds];
    // An id already in the first slot leaves the seals untouched and reports no change.
    if (slots[0] == id) return false;
    slots[0] = id;
    game::NormaliseSeals(item);
    return true;
}

}  // namespace

game::WriteBackMask ApplyProperties(game::ObjView item, game::GameAddress address, const Properties& properties) {
    const Properties& p = properties;
    game::WriteBackMask mask = 0;
    if (p.strength != kKeepStrength) {
        mask |= Changed(game::SetItemBaseStrength(item, static_cast<std::uint16_t>(p.strength)));
    }
    // One non-empty text is enough to make the call, which receives all three.
    if (!p.texts.name.empty() || !p.texts.second.empty() || !p.texts.third.empty()) {
        mask |= Changed(game::SetItemTexts(item, address, p.texts));
    }
    if (p.bit20 == Bit20::kSet) mask |= Changed(game::SetItemBit20Of450(item));
    if (p.bit20 == Bit20::kClear) mask |= Changed(game::ClearItemBit20Of450(item));
    // Either price alone triggers the call; the other goes along as kKeepPrice.
    if (p.buy != game::kKeepPrice || p.sell != game::kKeepPrice) {
        mask |= Changed(game::SetItemPrices(item, p.buy, p.sell, game::kKeepPrice));
    }
    if (p.firstSeal != kNoFirstSeal) mask |= Changed(PutFirstSeal(item, p.firstSeal));
    if (p.sealCapacity != kKeepSealCapacity) mask |= Changed(game::SetSealCapacity(item, p.sealCapacity));
    if (p.bit04 == Bit04::kClear) mask |= Changed(game::ClearItemBit04Of450(item));
    if (p.ownSeal != kNoOwnSeal) mask |= Changed(game::SetOwnSeal(item, p.ownSeal));
    return mask;
}

game::WriteBackMask ApplyKindProperties(game::ObjView item, game::GameAddress address,
                                        std::span<const KindProperties> rows) {
    const std::uint16_t kind = item[game::ItemRecord::kKind];
    game::WriteBackMask mask = 0;
    for (const KindProperties& row : rows) {
        // There is no early exit: rows of the same kind all apply in order, so a later row has the
        // last word on a part both set.
        if (row.kind == kind) mask |= ApplyProperties(item, address, row.properties);
    }
    return mask;
}

}  // namespace hacks::item_properties
