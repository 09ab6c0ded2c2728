// The wire form of items and attacks, and the checks on a received item:
// pure byte work, apart from the game.

#include <algorithm>
#include <string_view>

#include "game/util/sjis_text.h"
#include "game/records/item_data.h"
#include "game/records/item_kind.h"
#include "game/records/item_record.h"
#include "game/records/seals.h"

namespace game {

namespace {

// The item as a peer sends it.
struct ItemWire {
    // Offsets are spelled out because the form is packed: the one-byte flags push the 32-bit
    // number to offset 3, so a plain struct laid over the buffer would not match.
    static constexpr std::uint32_t kSize = ItemData::kWireSize;
    static constexpr Field<ItemWire, std::uint16_t> kKind{0};
    static constexpr Field<ItemWire, std::uint8_t> kFlags{2};
    static constexpr Field<ItemWire, std::int32_t> kNumber{3};
    static constexpr Field<ItemWire, std::uint16_t> kSealCapacity{7};
    static constexpr Field<ItemWire, std::uint16_t> kDurability{9};
    static constexpr Field<ItemWire, std::uint16_t> kAuxValue{11};
    static constexpr ByteField<ItemWire, ItemData::kSealCount> kSeals{13};
    static constexpr ByteField<ItemWire, 8> kGivenName{29};
    static constexpr Field<ItemWire, std::uint8_t> kReserved{37};
    static constexpr Field<ItemWire, std::uint16_t> kRandomId{38};
};
struct AttackWire {
    static constexpr std::uint32_t kSize = AttackItemData::kWireSize;
    static constexpr Field<AttackWire, std::uint16_t> kSenderLevel{ItemData::kWireSize};
    static constexpr Field<AttackWire, std::uint16_t> kSenderFloor{ItemData::kWireSize + 2};
};
// The last field starts at 38 and takes two bytes, ending at 40. A field added or widened without
// adjusting kWireSize stops the build here.
static_assert(ItemWire::kRandomId.Offset() + 2 == ItemData::kWireSize);

// The flag bits an item record keeps in +97.
constexpr std::uint8_t kReceivedFlags = ItemRecord::kFlagIdentified | ItemRecord::kFlagCursed |
                                        ItemRecord::kFlagCorrosionProof | ItemRecord::kFlagSealEffects |
                                        ItemRecord::kFlagBlessed;

}  // namespace

// The view points into givenName, so it holds only while the item lives and the name is unchanged.
// A name using all eight bytes has no zero; find then answers the end and the length is 8.
std::string_view ItemData::GivenNameText() const {
    const auto end = std::ranges::find(givenName, 0);
    return {reinterpret_cast<const char*>(givenName.data()), static_cast<std::size_t>(end - givenName.begin())};
}

std::size_t ItemData::Encode(std::uint8_t* out) const {
    const RecordView<ItemWire, std::uint8_t> wire(out);
    wire.Set(ItemWire::kKind, kind);
    wire.Set(ItemWire::kFlags, flags);
    wire.Set(ItemWire::kNumber, number);
    wire.Set(ItemWire::kSealCapacity, sealCapacity);
    wire.Set(ItemWire::kDurability, word404);
    wire.Set(ItemWire::kAuxValue, word406);
    std::ranges::copy(seals, wire[ItemWire::kSeals].begin());
    std::ranges::copy(givenName, wire[ItemWire::kGivenName].begin());
    wire.Set(ItemWire::kReserved, reserved);
    wire.Set(ItemWire::kRandomId, randomId);
    return kWireSize;
}

// Takes the bytes as they come, without judging them; CheckReceived does that afterwards. Look
// kind, +364..+371, experience and gauges are not in the form and keep what the item held, hence
// the zeroed item.
std::size_t ItemData::Decode(const std::uint8_t* in) {
    const RecordView<ItemWire, const std::uint8_t> wire(in);
    kind = wire[ItemWire::kKind];
    flags = wire[ItemWire::kFlags];
    number = wire[ItemWire::kNumber];
    sealCapacity = wire[ItemWire::kSealCapacity];
    word404 = wire[ItemWire::kDurability];
    word406 = wire[ItemWire::kAuxValue];
    std::ranges::copy(wire[ItemWire::kSeals], seals.begin());
    std::ranges::copy(wire[ItemWire::kGivenName], givenName.begin());
    reserved = wire[ItemWire::kReserved];
    randomId = wire[ItemWire::kRandomId];
    return kWireSize;
}

bool ItemData::CheckReceived() {
    // Tested before anything is changed, so a refused item keeps its received values.
    if (!HasItemDefinition(kind)) return false;
    flags &= kReceivedFlags;
    sealCapacity = std::min<std::uint16_t>(sealCapacity, kSealSlotCount);
    std::array<std::uint8_t, kSealCount> kept{};
    std::size_t count = 0;
    // Closes the gaps while filtering: 5, 200, 7, 0, 9 becomes 5, 7 and then zeros. The 200 is no
    // seal id, and the 9 lies behind the end mark. At most one id is kept per id read, so count
    // stays within the array.
    for (const std::uint8_t id : seals) {
        if (id == 0) break;
        if (IsSealId(id)) kept[count++] = id;
    }
    seals = kept;
    const std::string_view name = GivenNameText();
    // Zeroes everything from the cut to the end, which also clears bytes left behind the name's
    // first zero. The cut length is worked out before the fill overwrites the bytes that name
    // views.
    std::fill(givenName.begin() + static_cast<std::ptrdiff_t>(SjisCutLength(name, givenName.size())),
              givenName.end(), 0);
    return true;
}

// The item fills bytes 0-39 and the level and floor go to 40 and 42 of the same buffer, so out
// must hold 44 bytes, not the item's 40.
std::size_t AttackItemData::Encode(std::uint8_t* out) const {
    item.Encode(out);
    const RecordView<AttackWire, std::uint8_t> wire(out);
    wire.Set(AttackWire::kSenderLevel, senderLevel);
    wire.Set(AttackWire::kSenderFloor, senderFloor);
    return kWireSize;
}

std::size_t AttackItemData::Decode(const std::uint8_t* in) {
    item.Decode(in);
    const RecordView<AttackWire, const std::uint8_t> wire(in);
    senderLevel = wire[AttackWire::kSenderLevel];
    senderFloor = wire[AttackWire::kSenderFloor];
    return kWireSize;
}

}  // namespace game
