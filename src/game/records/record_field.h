#pragma once

// Fields of the game's records as descriptors: each carries its offset, its
// width and its signedness, so a read takes the field's width and a store
// saturates to it. A field that does not fit in its record does not compile;
// an element of a field array is checked when it is picked (GameValueOutOfRange).
//
//   ObjRecordBuffer buffer;               // one record, read from the game
//   ObjView chara(buffer);
//   chara.Set(CharaRecord::kHp, chara[CharaRecord::kHp] + 50);   // saturates at 0xFFFF
//   if (chara[LowByte(CharaRecord::kLevel)] < 5) ...             // deliberately the low byte
//   chara.Set(CharaRecord::kStatusCounters[k], 0);               // k checked against 25
//
// The same descriptors name the field in the game: `record + CharaRecord::kHp`
// is the typed game address of that field (see game_memory.h).

#include <array>
#include <cstddef>
#include <cstdint>
#include <span>
#include <stdexcept>
#include <string>
#include <type_traits>

#include "game/memory/game_address.h"
#include "game/util/bytes.h"

namespace game {

// Record layouts: the size of the buffer the fields lie in.
struct ObjLayout {
    static constexpr std::uint32_t kSize = 512;
};
struct ObjExtLayout {
    static constexpr std::uint32_t kSize = 212;
};

// A value read from the game that no field can take, such as an index past
// a field array: bad game data, which stops the hack whose hook met it.
class GameValueOutOfRange : public std::out_of_range {
public:
    using std::out_of_range::out_of_range;
};

// Throws GameValueOutOfRange for index i of a field array of n elements.
[[noreturn]] void ThrowFieldArrayIndex(std::size_t i, std::size_t n);

template <typename Layout, GameScalar T, std::size_t N>
class FieldArray;

// One value of type T at a fixed offset of a record of `Layout`.
template <typename Layout, GameScalar T>
class Field {
public:
    using Value = T;

    consteval Field(std::uint32_t offset) : offset_(offset) {
        if (offset + sizeof(T) > Layout::kSize) throw std::out_of_range("field outside its record");
    }

    constexpr std::uint32_t Offset() const { return offset_; }

private:
    template <typename, GameScalar, std::size_t>
    friend class FieldArray;
    template <typename L, GameScalar U>
    friend constexpr Field<L, std::uint8_t> LowByte(Field<L, U> field);

    struct Checked {};
    // Offsets already known to fit.
    constexpr Field(Checked, std::uint32_t offset) : offset_(offset) {}

    std::uint32_t offset_;
};

// The low byte of a wider field (the game's fields are little-endian): for
// the places where the game or a rule reads only that byte.
template <typename Layout, GameScalar T>
constexpr Field<Layout, std::uint8_t> LowByte(Field<Layout, T> field) {
    static_assert(sizeof(T) > 1, "already one byte wide");
    return Field<Layout, std::uint8_t>(typename Field<Layout, std::uint8_t>::Checked{}, field.Offset());
}

// N values of type T side by side from a fixed offset (status counters, pot
// contents, held items).
template <typename Layout, GameScalar T, std::size_t N>
class FieldArray {
public:
    static constexpr std::size_t kCount = N;

    consteval FieldArray(std::uint32_t offset) : offset_(offset) {
        if (offset + sizeof(T) * N > Layout::kSize) throw std::out_of_range("field array outside its record");
    }

    constexpr std::uint32_t Offset() const { return offset_; }
    // Element i; GameValueOutOfRange when i is not below N.
    constexpr Field<Layout, T> operator[](std::size_t i) const {
        if (i >= N) ThrowFieldArrayIndex(i, N);
        return Field<Layout, T>(typename Field<Layout, T>::Checked{}, offset_ + static_cast<std::uint32_t>(sizeof(T) * i));
    }

private:
    std::uint32_t offset_;
};

// N bytes from a fixed offset, taken as they are (names, flag groups, bit sets).
template <typename Layout, std::size_t N>
class ByteField {
public:
    static constexpr std::size_t kCount = N;

    consteval ByteField(std::uint32_t offset) : offset_(offset) {
        if (offset + N > Layout::kSize) throw std::out_of_range("byte field outside its record");
    }

    constexpr std::uint32_t Offset() const { return offset_; }

private:
    std::uint32_t offset_;
};

// The typed game address of a field of the record at `record`.
template <typename Layout, GameScalar T>
constexpr GameValueAt<T> operator+(GameAddress record, Field<Layout, T> field) {
    return GameValueAt<T>(record + field.Offset());
}
template <typename Layout, GameScalar T, std::size_t N>
constexpr GameBytesAt<sizeof(T) * N> operator+(GameAddress record, FieldArray<Layout, T, N> fields) {
    return GameBytesAt<sizeof(T) * N>(record + fields.Offset());
}
template <typename Layout, std::size_t N>
constexpr GameBytesAt<N> operator+(GameAddress record, ByteField<Layout, N> field) {
    return GameBytesAt<N>(record + field.Offset());
}

// A record buffer seen through its fields. Holds only a pointer: views are
// made freely over buffers owned elsewhere (one record, or a whole table).
// Byte is `std::uint8_t` for a view that stores, `const std::uint8_t` for one
// that only reads.
template <typename Layout, typename Byte>
class RecordView {
public:
    static constexpr std::size_t kSize = Layout::kSize;
    using Buffer = std::array<std::remove_const_t<Byte>, kSize>;

    // `bytes` holds at least kSize bytes.
    explicit RecordView(Byte* bytes) : bytes_(bytes) {}
    RecordView(std::span<Byte, kSize> bytes) : bytes_(bytes.data()) {}
    RecordView(std::conditional_t<std::is_const_v<Byte>, const Buffer, Buffer>& buffer) : bytes_(buffer.data()) {}
    // A storing view reads too.
    operator RecordView<Layout, const std::remove_const_t<Byte>>() const
        requires(!std::is_const_v<Byte>)
    {
        return RecordView<Layout, const std::remove_const_t<Byte>>(bytes_);
    }

    template <GameScalar T>
    T operator[](Field<Layout, T> field) const {
        return LoadLE<T>(bytes_ + field.Offset());
    }
    template <std::size_t N>
    std::span<Byte, N> operator[](ByteField<Layout, N> field) const {
        return std::span<Byte, N>(bytes_ + field.Offset(), N);
    }

    // Stores the value saturated to the field's width; true when the field's
    // bytes changed.
    template <GameScalar T>
    bool Set(Field<Layout, T> field, std::int64_t value) const
        requires(!std::is_const_v<Byte>)
    {
        const T before = (*this)[field];
        StoreSaturatedLE<T>(bytes_ + field.Offset(), value);
        return (*this)[field] != before;
    }

    Byte* data() const { return bytes_; }
    std::span<Byte, kSize> Bytes() const { return std::span<Byte, kSize>(bytes_, kSize); }

private:
    Byte* bytes_;
};

// Stores `least` when the field holds less; true when it changed.
template <typename Layout, typename Byte, GameScalar T>
bool RaiseField(RecordView<Layout, Byte> view, Field<Layout, T> field, std::type_identity_t<T> least) {
    return view[field] < least && view.Set(field, least);
}

// An object record (512 bytes) and its extension record (212 bytes).
using ObjRecordBuffer = std::array<std::uint8_t, ObjLayout::kSize>;
using ObjExtBuffer = std::array<std::uint8_t, ObjExtLayout::kSize>;
using ObjView = RecordView<ObjLayout, std::uint8_t>;
using ConstObjView = RecordView<ObjLayout, const std::uint8_t>;
using ObjExtView = RecordView<ObjExtLayout, std::uint8_t>;
using ConstObjExtView = RecordView<ObjExtLayout, const std::uint8_t>;

template <GameScalar T>
using ObjField = Field<ObjLayout, T>;
template <GameScalar T, std::size_t N>
using ObjFieldArray = FieldArray<ObjLayout, T, N>;
template <std::size_t N>
using ObjBytes = ByteField<ObjLayout, N>;
template <GameScalar T>
using ExtField = Field<ObjExtLayout, T>;
template <std::size_t N>
using ExtBytes = ByteField<ObjExtLayout, N>;

}  // namespace game
