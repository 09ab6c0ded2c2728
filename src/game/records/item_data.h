#pragma once

// ItemData: one concrete item, independent of where it lies: read from an
// item record, built for grants and starting equipment, and applied to a
// record buffer to turn that record into exactly this item.

#include <array>
#include <cstddef>
#include <cstdint>
#include <string_view>

#include "game/records/data_array.h"
#include "game/records/record_field.h"

namespace game {

struct ItemData {
    // Keeps the record's value (the 16-bit fields).
    static constexpr std::uint16_t kKeep = 0xFFFF;
    // Number: keeps the number the new record gets; asks for one as the game gives it.
    static constexpr std::int32_t kKeepNumber = -1;
    static constexpr std::int32_t kRandomNumber = -200;
    // Random id: the seal capacity, +404, +406 and the seals are not applied.
    static constexpr std::uint16_t kNoRandomId = 0xFFFF;
    static constexpr std::size_t kSealCount = 16;

    std::uint16_t kind = 0;
    // +97; cursed and blessed together ask for a random state.
    std::uint8_t flags = 0;
    std::int32_t number = 0;
    std::uint16_t sealCapacity = 0;
    std::uint16_t word404 = 0;
    std::uint16_t word406 = 0;
    // In slot order, ended by 0 when fewer than 16.
    std::array<std::uint8_t, kSealCount> seals{};
    // Kinds 215 and 225: the kind they take their behaviour words from; 0 = none.
    std::uint16_t lookKind = 0;
    // +364..+371.
    std::array<std::uint8_t, 8> bytes364{};
    std::uint32_t experience = 0;
    std::uint16_t gauge = 0;
    std::uint16_t secondGauge = 0;
    // The kind's player-given name, zero-padded.
    std::array<std::uint8_t, 8> givenName{};
    std::uint8_t reserved = 0;
    std::uint16_t randomId = 0;

    // The plain form: kind, flags and number; gauges and random id keep the record's.
    static ItemData Plain(std::uint16_t kind, std::uint8_t flags, std::int32_t number);

    // Kind, flags, number (a pot's total size), seal capacity, +404, +406,
    // the seals, the given name and a fresh random id. Counts read from the
    // record are bounded by its slots.
    void ReadFrom(ConstObjView record);
    // ReadFrom, then look kind, +364..+371, experience and both gauges.
    void ReadAllFrom(ConstObjView record);
    // Starting equipment: +404 and +406 kept, at most 16 seals, random id 0.
    void SetEquip(std::uint16_t kind, std::uint8_t flags, std::int32_t number, std::uint16_t sealCapacity,
                  const Data::Array<std::uint8_t>& sealList);
    // SetEquip, and both gauges and the experience of an Ereki box.
    void SetEquipEx(std::uint16_t kind, std::uint8_t flags, std::int32_t number, std::uint16_t sealCapacity,
                    const Data::Array<std::uint8_t>& sealList, std::uint16_t gaugeValue,
                    std::uint32_t experienceValue);

    // Rebuilds the record as a new item of the kind and lays the values
    // over it. False, with the record untouched, when the kind has no
    // definition (or kinds are refused).
    [[nodiscard]] bool ApplyTo(ObjView record) const;

    // The form a peer sends: kind, flags, number, seal capacity, +404, +406,
    // the seals, the given name, the spare byte and the random id,
    // little-endian and packed. Answers kWireSize.
    static constexpr std::size_t kWireSize = 40;
    std::size_t Encode(std::uint8_t* out) const;
    // Reads those fields only; the caller passes kWireSize bytes and a
    // zeroed item. Answers kWireSize.
    std::size_t Decode(const std::uint8_t* in);

    // A received item made safe for the game: flags kept to the record's own
    // bits, the seal capacity at most 16, seal ids outside 1-95 left out,
    // the given name cut on a character boundary. False when the kind is no
    // item kind (the item is to be dropped).
    [[nodiscard]] bool CheckReceived();
    // The given name up to its first zero byte.
    std::string_view GivenNameText() const;

    // Turns the record into the received item: kind, number, flags, seal
    // capacity, +404, +406 and the seals; an unidentified kind the player
    // has not named takes the item's given name. False, with the record
    // untouched, when the kind has no definition.
    [[nodiscard]] bool WriteTo(ObjView record) const;
};

// An item sent to the peer's attack pot, with the sender's level and floor.
struct AttackItemData {
    static constexpr std::size_t kWireSize = ItemData::kWireSize + 4;

    // Answer kWireSize; Decode as ItemData::Decode.
    std::size_t Encode(std::uint8_t* out) const;
    std::size_t Decode(const std::uint8_t* in);

    ItemData item;
    std::uint16_t senderLevel = 0;
    std::uint16_t senderFloor = 0;
};

}  // namespace game
