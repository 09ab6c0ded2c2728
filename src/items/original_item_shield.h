#pragma once

// The custom shields: shield kinds whose definition comes from one table
// (strength, seal capacity, own seal, the +354 word of a reference kind,
// flags, prices, texts). Ten of them keep something while they exist or are
// worn: seals in their slots, a work effect word of the hero, or 1 HP per
// turn. The partner's shield of cooperative play carries only its prices
// and texts and keeps the seal capacity its records get.
//
//   hack.AddOriginalItem(std::make_unique<items::OriginalItemShieldIce>(), 50, 1, hack::kToLastFloor);

#include <array>
#include <cstddef>
#include <cstdint>
#include <string_view>

#include "items/original_item.h"

namespace items {

// The rows of the shield table, in table order.
enum class ShieldRow : std::uint8_t {
    kBakuhatsunabari,
    kChikara,
    kFire,
    kGin2,
    kGin,
    kGomKami,
    kGomRasen,
    kGomSenshi,
    kGourainabari,
    kHanekaeshi,
    kHaramochi2,
    kHaramochi,
    kIce,
    kIrontodo,
    kIyashi,
    kKaenNyudo,
    kKillercounter,
    kMamuru,
    kMikakedaoshi,
    kMiyaburi,
    kMokkou,
    kMujirushi,
    kNemuri2,
    kNemuri,
    kOnigiri,
    kOtogiri,
    kReflector,
    kRyujin,
    kSeinaru,
    kShifuku,
    kShingan,
    kShugouseki,
    kSoukoukabura,
    kTenkuu,
    kYakusou,
    kYuushaNoTate,
};
inline constexpr std::size_t kShieldRowCount = static_cast<std::size_t>(ShieldRow::kYuushaNoTate) + 1;

// One shield's definition. `referenceKind` is the shield kind whose pristine
// +354 word the shield takes; `flags` is its +450.
struct ShieldDefinition {
    ShieldRow row;
    std::int32_t buyPrice;
    std::int32_t sellPrice;
    std::uint8_t sealCapacity;
    std::uint8_t strength;
    std::uint8_t ownSeal;
    std::uint16_t referenceKind;
    std::uint16_t flags;
    std::string_view name;
    std::string_view reading;
    std::string_view description;
};

// The definitions in ShieldRow order.
const std::array<ShieldDefinition, kShieldRowCount>& ShieldDefinitions();
const ShieldDefinition& ShieldDefinitionOf(ShieldRow row);

// The base of the table's shields.
class OriginalItemShield : public OriginalItem {
protected:
    // The row's seal capacity, record fields, prices, +346 and three texts.
    void SetShieldInfo(ShieldRow row);
    // The per-object hook of the row: seals forced into the records of the
    // kind, a work effect word held while worn, or the regeneration; 0 for a
    // row without one.
    game::WriteBackMask HookOfRow(ShieldRow row, std::uint16_t kind, game::ObjView record);
};

// A shield that carries only its definition.
template <ShieldRow Row>
class OriginalItemShieldDefined : public OriginalItemShield {
public:
    void SetItemInfo() override { SetShieldInfo(Row); }
};

// A shield whose per-object hook is its row's.
template <ShieldRow Row>
class OriginalItemShieldHooked : public OriginalItemShieldDefined<Row> {
public:
    // Each row's hook acts on its own kind's items or on the hero.
    hack::ObjHookReach HookReach() const override { return hack::ObjHookReach::kHeroOnly; }
    game::WriteBackMask ObjConvert(std::uint16_t kind, game::ObjView record, game::ObjExtView,
                                   game::GameAddress) override {
        return this->HookOfRow(Row, kind, record);
    }
};

using OriginalItemShieldChikara = OriginalItemShieldDefined<ShieldRow::kChikara>;
using OriginalItemShieldFire = OriginalItemShieldDefined<ShieldRow::kFire>;
using OriginalItemShieldGin2 = OriginalItemShieldDefined<ShieldRow::kGin2>;
using OriginalItemShieldGin = OriginalItemShieldDefined<ShieldRow::kGin>;
using OriginalItemShieldGomKami = OriginalItemShieldDefined<ShieldRow::kGomKami>;
using OriginalItemShieldGomRasen = OriginalItemShieldDefined<ShieldRow::kGomRasen>;
using OriginalItemShieldGomSenshi = OriginalItemShieldDefined<ShieldRow::kGomSenshi>;
using OriginalItemShieldHanekaeshi = OriginalItemShieldDefined<ShieldRow::kHanekaeshi>;
using OriginalItemShieldHaramochi = OriginalItemShieldDefined<ShieldRow::kHaramochi>;
using OriginalItemShieldIrontodo = OriginalItemShieldDefined<ShieldRow::kIrontodo>;
using OriginalItemShieldMamuru = OriginalItemShieldDefined<ShieldRow::kMamuru>;
using OriginalItemShieldMikakedaoshi = OriginalItemShieldDefined<ShieldRow::kMikakedaoshi>;
using OriginalItemShieldMiyaburi = OriginalItemShieldDefined<ShieldRow::kMiyaburi>;
using OriginalItemShieldMokkou = OriginalItemShieldDefined<ShieldRow::kMokkou>;
using OriginalItemShieldMujirushi = OriginalItemShieldDefined<ShieldRow::kMujirushi>;
using OriginalItemShieldNemuri = OriginalItemShieldDefined<ShieldRow::kNemuri>;
using OriginalItemShieldOnigiri = OriginalItemShieldDefined<ShieldRow::kOnigiri>;
using OriginalItemShieldOtogiri = OriginalItemShieldDefined<ShieldRow::kOtogiri>;
using OriginalItemShieldReflector = OriginalItemShieldDefined<ShieldRow::kReflector>;
using OriginalItemShieldSeinaru = OriginalItemShieldDefined<ShieldRow::kSeinaru>;
using OriginalItemShieldShifuku = OriginalItemShieldDefined<ShieldRow::kShifuku>;
using OriginalItemShieldShugouseki = OriginalItemShieldDefined<ShieldRow::kShugouseki>;
using OriginalItemShieldSoukoukabura = OriginalItemShieldDefined<ShieldRow::kSoukoukabura>;
using OriginalItemShieldTenkuu = OriginalItemShieldDefined<ShieldRow::kTenkuu>;
using OriginalItemShieldYakusou = OriginalItemShieldDefined<ShieldRow::kYakusou>;
using OriginalItemShieldYuushaNoTate = OriginalItemShieldDefined<ShieldRow::kYuushaNoTate>;

using OriginalItemShieldBakuhatsunabari = OriginalItemShieldHooked<ShieldRow::kBakuhatsunabari>;
using OriginalItemShieldHaramochi2 = OriginalItemShieldHooked<ShieldRow::kHaramochi2>;
using OriginalItemShieldKaenNyudo = OriginalItemShieldHooked<ShieldRow::kKaenNyudo>;
using OriginalItemShieldKillercounter = OriginalItemShieldHooked<ShieldRow::kKillercounter>;
using OriginalItemShieldNemuri2 = OriginalItemShieldHooked<ShieldRow::kNemuri2>;
using OriginalItemShieldShingan = OriginalItemShieldHooked<ShieldRow::kShingan>;
using OriginalItemShieldIce = OriginalItemShieldHooked<ShieldRow::kIce>;
using OriginalItemShieldGourainabari = OriginalItemShieldHooked<ShieldRow::kGourainabari>;
using OriginalItemShieldRyujin = OriginalItemShieldHooked<ShieldRow::kRyujin>;
using OriginalItemShieldIyashi = OriginalItemShieldHooked<ShieldRow::kIyashi>;

// The partner's shield in cooperative play: +354 of kind 48, prices, +346
// and texts; strength, seals and flags come from the partner, and the seal
// capacity of its records is kept.
class OriginalItemShieldFriend : public OriginalItem {
public:
    void SetItemInfo() override;
};

}  // namespace items
