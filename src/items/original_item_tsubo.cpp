/*
 * Lays the table definitions of the custom pots into the item's field, value and text maps, and
 * runs the per-object hooks that give the pots their effects. Each hook first asks IsOwnTsubo
 * whether the record is its own. Hooks that alter the pot itself, by filling it, duplicating a
 * content or changing its flags, return a mask so that the pot's record is written back. Hooks
 * that alter only contents return 0, because those changes are written to the contents' own
 * records while the pot is walked.
 */
#include "items/original_item_tsubo.h"

#include <algorithm>
#include <string>

#include "game/memory/game_memory.h"
#include "game/util/random.h"
#include "game/records/item_data.h"
#include "game/records/item_edits.h"
#include "game/records/item_fields.h"
#include "game/records/item_kind.h"
#include "game/records/item_number.h"
#include "game/records/item_record.h"
#include "game/records/obj_classify.h"
#include "game/records/obj_record_alloc.h"
#include "game/records/obj_record_io.h"
#include "game/records/obj_table_copy.h"
#include "game/records/seals.h"
#include "hack/floor_queries.h"

namespace items {

namespace {

using game::GameAddress;
using game::ItemRecord;
using game::ObjView;
using game::WriteBack;
using game::WriteBackMask;

constexpr std::int32_t OffsetOf(auto field) { return static_cast<std::int32_t>(field.Offset()); }

constexpr std::uint16_t kPotWord468 = 4073;
constexpr std::size_t kMostContents = ItemRecord::kPotContents.kCount;

constexpr std::uint16_t kWoodenArrow = 129;
constexpr std::uint16_t kCannonball = 145;
constexpr std::int32_t kCannonballStack = 50;
constexpr std::uint16_t kLandmine = 596;
// Serves as both the set to draw from and the set to leave alone, so a kind added here is at once
// a possible result and exempt from conversion.
constexpr std::uint16_t kRiceBalls[] = {147, 148, 150};
// Weapons and the shields the smith works on.
constexpr std::uint16_t kLastSmithedKind = 76;
constexpr std::uint32_t kGitanPerArrow = 20;
constexpr std::int32_t kMostArrows = 99;
// The place bit that a pot's new contents share with it.
constexpr std::uint8_t kPlaceBit40 = 0x40;

// Adds items made by `add` (which answers the new record, 0 when it added
// none) while the pot has free capacity and fewer than ten contents; stops
// at the first failed addition.
template <typename Add>
WriteBackMask FillPot(ObjView pot, Add&& add) {
    // Stays 0 unless something was added, so a pot that is already full causes no write.
    WriteBackMask mask = 0;
    // Both limits are read again on each round, so `add` must update the pot's count and remaining
    // capacity itself or the loop would not end. If each addition raises the count and lowers the
    // capacity by one, a pot with 8 contents and capacity 3 takes two more and keeps a capacity of
    // 1.
    while (game::GetItemNumber(pot) > 0 && pot[ItemRecord::kPotCount] < kMostContents) {
        // A failure after earlier successes still leaves the mask set, so the contents already
        // added are kept.
        if (add(pot).IsZero()) break;
        mask = WriteBack::kWholeRecord;
    }
    return mask;
}

// Rebuilds the content as `kind`, applies `then` to it and stamps it; false,
// with the content as it was, when the kind is refused.
template <typename Then>
bool TurnContentInto(ObjView content, std::uint16_t kind, Then&& then) {
    if (!game::ChangeItemKind(content, kind)) return false;
    // Runs after the kind change, so the callback works on the new kind and what it sets is not
    // subject to the conversion.
    then(content);
    game::StampItemKind(content, game::KindStamp::kFirst);
    return true;
}

}  // namespace

bool IsOwnTsubo(std::uint16_t kind, game::ConstObjView record) {
    return record[ItemRecord::kKind] == kind && game::IsItemObject(record);
}

// Works from the root of the base chain upwards, so later assignments replace earlier ones. A row
// without a base names itself, which ends the recursion; rows that named each other would recurse
// without end.
void OriginalItemTsubo::SetTsuboInfo(TsuboRow row) {
    const TsuboDefinition& pot = TsuboDefinitionOf(row);
    if (pot.base != pot.row) SetTsuboInfo(pot.base);
    SetTsuboInfo(pot);
}

// Most entries are assigned unconditionally, so a 0 in a derived row replaces the base's number.
// Only the flag bits and the description fall back to what the base left.
void OriginalItemTsubo::SetTsuboInfo(const TsuboDefinition& pot) {
    recordFields[OffsetOf(ItemRecord::kDefinitionWords[0])] = pot.look;
    recordFields[OffsetOf(ItemRecord::kScriptRoutine)] = pot.routine;
    recordFields[OffsetOf(ItemRecord::kDefinitionWords[6])] = pot.word460;
    recordFields[OffsetOf(ItemRecord::kDefinitionWords[10])] = kPotWord468;
    recordFields[OffsetOf(ItemRecord::kPriceStep)] = pot.priceStep;
    // Replaces the base's bits instead of merging them: a base with 0x08 under a row with 0x20
    // ends with 0x20 alone. A row with 0 keeps the base's bits and so cannot clear them.
    if (pot.flagBits != 0) recordBits[OffsetOf(ItemRecord::kFlags)] = pot.flagBits;
    values[ItemValue::kBuyPrice] = pot.buyPrice;
    values[ItemValue::kSellPrice] = pot.sellPrice;
    texts[TextId::kName] = std::string(pot.name);
    texts[TextId::kReading] = std::string(pot.reading);
    if (!pot.description.empty()) texts[TextId::kDescription] = std::string(pot.description);
}

WriteBackMask OriginalItemTsuboBunretsu::ObjConvert(std::uint16_t kind, ObjView record, game::ObjExtView,
                                                    GameAddress) {
    if (!IsOwnTsubo(kind, record) || !hack::TurnCounterChanged()) return 0;
    const std::uint16_t count = record[ItemRecord::kPotCount];
    const std::int32_t capacity = game::GetItemNumber(record);
    // The odd test is what stops the copying. One item put into an empty pot gives count 1, the
    // copy makes it 2, and the pot then rests until another item goes in. An odd count is also at
    // least 1, which keeps the index count - 1 below valid.
    if (count % 2 == 0 || count >= kMostContents || capacity < 1) return 0;
    const GameAddress newest(record[ItemRecord::kPotContents[count - 1]]);
    // The next slot must be empty, or linking the copy would overwrite an address already held
    // there.
    if (newest.IsZero() || record[ItemRecord::kPotContents[count]] != 0) return 0;
    game::ObjRecordBuffer copy;
    if (!game::ReadTableRecord(newest, copy)) return 0;
    game::ObjRecordBuffer free;
    // A record is claimed only after the source was read, and the pot is changed only after the
    // copy was written, so a failure at any step leaves the pot as it was.
    const GameAddress added = game::AllocFreeObjRecord(free);
    if (added.IsZero() || !game::WriteObjRecord(added, copy)) return 0;
    // The link, count and capacity must change together. With count 3 and capacity 2, slot index 3
    // receives the copy, the count becomes 4 and the capacity 1.
    record.Set(ItemRecord::kPotContents[count], added.Value());
    record.Set(ItemRecord::kPotCount, count + 1);
    record.Set(ItemRecord::kNumber, capacity - 1);
    return WriteBack::kWholeRecord;
}

WriteBackMask OriginalItemTsuboGaibara::ObjConvert(std::uint16_t kind, ObjView record, game::ObjExtView,
                                                   GameAddress) {
    // An empty std::function throws when called, so a pot without one stops here.
    if (!IsOwnTsubo(kind, record) || !contentFunction) return 0;
    return FillPot(record, [this](ObjView pot) {
        const int itemKind = contentFunction(nullptr);
        // Checked before narrowing to 16 bits, where 65537 would turn into kind 1. The zero
        // address returned counts as a failed addition and ends the filling.
        if (itemKind < 0 || itemKind > 0xFFFF) return GameAddress{};
        return game::AddNewItemIntoTsubo(static_cast<std::uint16_t>(itemKind), 0, game::ItemData::kRandomNumber,
                                         pot);
    });
}

WriteBackMask OriginalItemTsuboTakara::ObjConvert(std::uint16_t kind, ObjView record, game::ObjExtView,
                                                  GameAddress) {
    if (!IsOwnTsubo(kind, record) || !contentFunction) return 0;
    // The function edits a local copy of the content. Answering 0 discards those edits, even if
    // bytes were changed.
    ChangeTsuboContents(record, [this](ObjView content) { return contentFunction(content.data()) != 0; });
    return 0;
}

WriteBackMask OriginalItemTsuboHanjuuryokuBig::ObjConvert(std::uint16_t kind, ObjView record, game::ObjExtView,
                                                          GameAddress) {
    if (!IsOwnTsubo(kind, record)) return 0;
    WriteBackMask mask = 0;
    const std::uint8_t flags = record[ItemRecord::kFlags];
    // Sets the bit only where it is missing, so a pot that already has it is not written back on
    // this account. The OR keeps the other flags.
    if ((flags & ItemRecord::kFlagCorrosionProof) == 0) {
        record.Set(ItemRecord::kFlags, flags | ItemRecord::kFlagCorrosionProof);
        mask = WriteBack::kWholeRecord;
    }
    const game::FloorMoment moment = hack::IsFloorStart() ? game::FloorMoment::kFloorStart : game::FloorMoment::kLater;
    // Called whether or not the flag was just set; either change alone is enough to request the
    // write.
    if (game::TurnMovedItemIntoGitan(record, moment)) mask = WriteBack::kWholeRecord;
    return mask;
}

WriteBackMask OriginalItemTsuboKaimono::ObjConvert(std::uint16_t kind, ObjView record, game::ObjExtView,
                                                   GameAddress) {
    if (!IsOwnTsubo(kind, record)) return 0;
    ChangeTsuboContents(record, [](ObjView content) {
        if (content[ItemRecord::kKind] != game::ItemKind::kGitanPile) return false;
        const KaimonoRange range = KaimonoRangeOf(static_cast<std::uint32_t>(game::GetItemNumber(content)));
        const auto size = static_cast<std::uint32_t>(range.last - range.first);
        // The random offset is below the range's size, so the pick stays within [first, last). A
        // pile of 1000 draws from entries priced from 500 up to 1300.
        const std::size_t pick = range.first + game::GetRandomBelow(size);
        return TurnContentInto(content, KaimonoPriceTable()[pick].kind, game::RerollItemState);
    });
    return 0;
}

WriteBackMask OriginalItemTsuboKajiya::ObjConvert(std::uint16_t kind, ObjView record, game::ObjExtView,
                                                  GameAddress) {
    if (!IsOwnTsubo(kind, record)) return 0;
    ChangeTsuboContents(record, [](ObjView content) {
        const std::uint16_t contentKind = content[ItemRecord::kKind];
        if (contentKind < 1 || contentKind > kLastSmithedKind) return false;
        const std::uint8_t flags = content[ItemRecord::kFlags];
        // Tests whether any work is left. An item both blessed and cursed takes two passes: the
        // first removes the blessing and clears the rest, the second finds the curse still set and
        // removes it, and the third returns false here.
        const bool carries = game::GetItemNumber(content) != 0 || content[ItemRecord::kSealCount] != 0 ||
                             (flags & (ItemRecord::kFlagCursed | ItemRecord::kFlagBlessed)) != 0 ||
                             (flags & ItemRecord::kFlagIdentified) == 0;
        if (!carries) return false;
        game::SetItemNumber(content, 0);
        game::RemoveSealAll(content, game::kAllSeals);
        game::NormaliseSeals(content);
        game::RemoveBlessingElseCurse(content);
        game::SetIdentified(content);
        return true;
    });
    return 0;
}

WriteBackMask OriginalItemTsuboKayaku::ObjConvert(std::uint16_t kind, ObjView record, game::ObjExtView,
                                                  GameAddress) {
    if (!IsOwnTsubo(kind, record)) return 0;
    // Read once from the pot, then copied into each new stack. The added record already lies in
    // game memory, so the bit is set at its address and not through the pot's record.
    const bool shared = (record[ItemRecord::kPlaceState] & kPlaceBit40) != 0;
    return FillPot(record, [shared](ObjView pot) {
        const GameAddress added =
            game::AddNewItemIntoTsubo(kCannonball, ItemRecord::kFlagIdentified, kCannonballStack, pot);
        if (!added.IsZero() && shared) game::OrPlaceStateAt(added, kPlaceBit40);
        return added;
    });
}

WriteBackMask OriginalItemTsuboKyouka::ObjConvert(std::uint16_t kind, ObjView record, game::ObjExtView,
                                                  GameAddress) {
    // The new-floor test limits the gain to one per floor; without it the number would rise on
    // each call of the hook.
    if (!IsOwnTsubo(kind, record) || !hack::IsNewFloor()) return 0;
    ChangeTsuboContents(record, [](ObjView content) {
        const std::uint16_t contentKind = content[ItemRecord::kKind];
        if (!game::IsWeaponKind(contentKind) && !game::IsShieldKind(contentKind) && !game::IsStaffKind(contentKind)) {
            return false;
        }
        game::SetItemNumber(content, game::GetItemNumber(content) + 1);
        return true;
    });
    return 0;
}

WriteBackMask OriginalItemTsuboOharai::ObjConvert(std::uint16_t kind, ObjView record, game::ObjExtView,
                                                  GameAddress) {
    if (!IsOwnTsubo(kind, record)) return 0;
    // Visits without the write-back of ChangeTsuboContents: only the flag byte is written, and the
    // rest of the content's record in game memory stays untouched.
    VisitTsuboContents(record, [](ObjView content, GameAddress address) {
        const std::uint8_t flags = content[ItemRecord::kFlags];
        if ((flags & ItemRecord::kFlagCursed) == 0) return;
        game::WriteGameValue(address + ItemRecord::kFlags, static_cast<std::uint8_t>(flags & ~ItemRecord::kFlagCursed));
    });
    return 0;
}

WriteBackMask OriginalItemTsuboOnigiri::ObjConvert(std::uint16_t kind, ObjView record, game::ObjExtView,
                                                   GameAddress) {
    if (!IsOwnTsubo(kind, record)) return 0;
    ChangeTsuboContents(record, [](ObjView content) {
        const std::uint16_t contentKind = content[ItemRecord::kKind];
        // Without this test a finished rice ball would be drawn anew on each pass and keep
        // changing its kind.
        if (std::find(std::begin(kRiceBalls), std::end(kRiceBalls), contentKind) != std::end(kRiceBalls)) return false;
        const std::uint16_t riceBall = kRiceBalls[game::GetRandomBelow(std::size(kRiceBalls))];
        return TurnContentInto(content, riceBall, [](ObjView) {});
    });
    return 0;
}

WriteBackMask OriginalItemTsuboUppun::ObjConvert(std::uint16_t kind, ObjView record, game::ObjExtView,
                                                 GameAddress) {
    if (!IsOwnTsubo(kind, record)) return 0;
    return FillPot(record, [](ObjView pot) {
        // The pot stops on capacity, on count or on the first refused landmine, as FillPot
        // decides. Unlike the cannonballs, these are added with the number 0.
        return game::AddNewItemIntoTsubo(kLandmine, ItemRecord::kFlagIdentified, 0, pot);
    });
}

WriteBackMask OriginalItemTsuboYataba::ObjConvert(std::uint16_t kind, ObjView record, game::ObjExtView,
                                                  GameAddress) {
    if (!IsOwnTsubo(kind, record)) return 0;
    ChangeTsuboContents(record, [](ObjView content) {
        const std::uint16_t contentKind = content[ItemRecord::kKind];
        if (contentKind == kWoodenArrow) return false;
        std::int32_t arrows = 1;
        if (contentKind == game::ItemKind::kGitanPile) {
            // The amount has to be read before the conversion, because the callback below
            // overwrites the number with the arrow count.
            const std::uint32_t amount = static_cast<std::uint32_t>(game::GetItemNumber(content));
            // The division rounds down and the result is held within 1 to 99: 500 gitan give 25
            // arrows, 15 give 0 raised to 1, and 5000 give 250 cut to 99.
            arrows = static_cast<std::int32_t>(std::clamp<std::uint32_t>(amount / kGitanPerArrow, 1, kMostArrows));
        }
        return TurnContentInto(content, kWoodenArrow,
                               [arrows](ObjView arrow) { game::SetItemNumber(arrow, arrows); });
    });
    return 0;
}

}  // namespace items
