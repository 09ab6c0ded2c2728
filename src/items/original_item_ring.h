#pragma once

// The custom rings: bracelet kinds whose definition comes from one table
// (names, prices, description) over a common part, and whose effect, where
// the class has one, is held on the hero while a bracelet of the kind is
// worn.

#include <array>
#include <cstddef>
#include <cstdint>
#include <string_view>

#include "items/original_item.h"

namespace items {

// The rows of the ring table, in table order.
enum class RingRow : std::uint8_t {
    k2000yoke,
    kBaisoku,
    kBakuen_yoke,
    kBakufuu_yoke,
    kDengeki_yoke,
    kFaito,
    kFukou,
    kFuyuu,
    kHaramochi,
    kHicchu,
    kHonoo_yoke,
    kIkari,
    kInochi,
    kKaifuku,
    kKaifuku2,
    kKaifuku3,
    kKaifuku4,
    kKurokoge,
    kLevelkotei,
    kMahouyoke,
    kMamonoyoke,
    kMezamashi,
    kMikawashi,
    kMikiri,
    kNfuu,
    kNoroi,
    kOnigiri,
    kOnnen,
    kRenkin,
    kRing,
    kShirushi,
    kSuichu,
    kTodo,
    kToumei,
    kYayagaze,
    kYobou,
    kYokukiki,
};
inline constexpr std::size_t kRingRowCount = static_cast<std::size_t>(RingRow::kYokukiki) + 1;

// One ring's definition beyond the common part. `look` is the record's
// +448: 1 for every ring but the burnt one.
struct RingDefinition {
    RingRow row;
    std::uint16_t look;
    std::int32_t buyPrice;
    std::int32_t sellPrice;
    std::string_view name;
    std::string_view reading;
    std::string_view description;
};

// The definitions in RingRow order.
const std::array<RingDefinition, kRingRowCount>& RingDefinitions();
const RingDefinition& RingDefinitionOf(RingRow row);

// The intermediate base of the rings.
class OriginalItemRing : public OriginalItem {
protected:
    // The definition fields every ring shares (look 1, +450, routine,
    // +482, +462).
    void SetCommonInfo();
    // SetCommonInfo with the row's look, then its prices and three texts.
    void SetRingInfo(RingRow row);
    // The hold of the row's table entry (HoldHeroField or
    // HoldWorkEffectWord); 0 for a row without one.
    game::WriteBackMask HoldOfRow(RingRow row, std::uint16_t kind, game::ObjView record);
};

// The base of the four-times-speed rings; empty.
class OriginalItemRing4baisoku : public OriginalItemRing {};

// A ring that carries only its definition.
template <RingRow Row>
class OriginalItemRingDefined : public OriginalItemRing {
public:
    void SetItemInfo() override { SetRingInfo(Row); }
};

// A ring whose per-object hook is its row's hold.
template <RingRow Row>
class OriginalItemRingHolding : public OriginalItemRingDefined<Row> {
public:
    hack::ObjHookReach HookReach() const override { return hack::ObjHookReach::kHeroOnly; }
    game::WriteBackMask ObjConvert(std::uint16_t kind, game::ObjView record, game::ObjExtView,
                                   game::GameAddress) override {
        return this->HoldOfRow(Row, kind, record);
    }
};

using OriginalItemRingKurokoge = OriginalItemRingDefined<RingRow::kKurokoge>;
using OriginalItemRingNfuu = OriginalItemRingDefined<RingRow::kNfuu>;
using OriginalItemRingShirushi = OriginalItemRingDefined<RingRow::kShirushi>;
using OriginalItemRingYayagaze = OriginalItemRingDefined<RingRow::kYayagaze>;

using OriginalItemRingFaito = OriginalItemRingHolding<RingRow::kFaito>;
using OriginalItemRingIkari = OriginalItemRingHolding<RingRow::kIkari>;
using OriginalItemRingYokukiki = OriginalItemRingHolding<RingRow::kYokukiki>;
using OriginalItemRingHicchu = OriginalItemRingHolding<RingRow::kHicchu>;
using OriginalItemRingMahouyoke = OriginalItemRingHolding<RingRow::kMahouyoke>;
using OriginalItemRingSuichu = OriginalItemRingHolding<RingRow::kSuichu>;
using OriginalItemRingYobou = OriginalItemRingHolding<RingRow::kYobou>;
using OriginalItemRingMikawashi = OriginalItemRingHolding<RingRow::kMikawashi>;
using OriginalItemRingMikiri = OriginalItemRingHolding<RingRow::kMikiri>;
using OriginalItemRingHonoo_yoke = OriginalItemRingHolding<RingRow::kHonoo_yoke>;
using OriginalItemRingBakufuu_yoke = OriginalItemRingHolding<RingRow::kBakufuu_yoke>;
using OriginalItemRingDengeki_yoke = OriginalItemRingHolding<RingRow::kDengeki_yoke>;

// Holds the blast word with savedValue1 and the fire word with savedValue2.
class OriginalItemRingBakuen_yoke : public OriginalItemRingDefined<RingRow::kBakuen_yoke> {
public:
    hack::ObjHookReach HookReach() const override { return hack::ObjHookReach::kHeroOnly; }
    game::WriteBackMask ObjConvert(std::uint16_t kind, game::ObjView record, game::ObjExtView ext,
                                   game::GameAddress address) override;
};

// The dodge ring that every bracelet of its kind, wherever it lies, keeps
// at +404 = 0 and +406 = 1.
class OriginalItemRingMikawashi_hibi : public OriginalItemRingMikawashi {
public:
    game::WriteBackMask ObjConvert(std::uint16_t kind, game::ObjView record, game::ObjExtView ext,
                                   game::GameAddress address) override;
};

}  // namespace items
