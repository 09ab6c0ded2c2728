#pragma once

// The charms: circuit-category items that give the hero a status for as
// long as the hero carries one of their kind (in the inventory or inside a
// carried pot). A charm's effect is up to two status fields of the hero's
// record (a u16 counter held at 0xFFFF, or a bit held set) and one work
// effect word held at 0xFFFF; nothing is undone when the charm is dropped.
// Charms without an effect carry their definition only: the hacks that
// register them make what their descriptions promise. The trap-sight charm
// reveals the floor's plain active traps instead.
//
//   hack.AddOriginalItem(std::make_unique<items::OriginalItemOmamoriFumin>(), 610, 1, hack::kToLastFloor);

#include <array>
#include <cstddef>
#include <cstdint>
#include <optional>
#include <string_view>

#include "game/records/hero_status.h"
#include "items/original_item.h"

namespace items {

// The rows of the charm table, in table order.
enum class CharmRow : std::uint8_t {
    k2000,
    kBakufuuyoke,
    kDengekiyoke,
    kDokutaisei,
    kFaito,
    kFumin,
    kHaraherazu,
    kHaraheri,
    kHarai,
    kHichu,
    kHikuchiu,
    kHonooyoke,
    kIkari,
    kIyashi,
    kKabenuke,
    kKaraburi,
    kKonranyoke,
    kMahouyoke,
    kMikawashi,
    kMikiri,
    kShiawase,
    kSuichu,
    kTodo,
    kToushi,
    kTouzoku,
    kWanamie,
    kYokukiki,
};
inline constexpr std::size_t kCharmRowCount = static_cast<std::size_t>(CharmRow::kYokukiki) + 1;

// What a charm holds on the hero while carried.
struct CharmEffect {
    std::array<std::optional<game::StatusDesignator>, 2> heroFields;
    // Byte index (even, 0-22) of the work effect word.
    std::optional<std::uint8_t> workEffectWord;
};

struct CharmDefinition {
    CharmRow row;
    std::string_view name;
    std::string_view reading;
    std::string_view description;
    CharmEffect effect;
};

const CharmDefinition& CharmDefinitionOf(CharmRow row);

// The intermediate base of the charms.
class OriginalItemOmamori : public OriginalItem {
public:
    // The definition every charm shares: the circuit-category fields and
    // the charm prices.
    void SetCommonInfo();
    // The base floor start, then the kind's circuit row gets its charm word.
    int WriteItemData(std::uint16_t kind) override;
    // On the hero's record while an item of the kind is carried: the
    // effect's fields set (kCharaBlock when one changed) and its work effect
    // word written into the game when it is not 0xFFFF.
    game::WriteBackMask ObjConvert(std::uint16_t kind, game::ObjView record, game::ObjExtView ext,
                                   game::GameAddress address) override;
    hack::ObjHookReach HookReach() const override { return hack::ObjHookReach::kHeroOnly; }

    // Set by the row; empty when the charm holds nothing.
    CharmEffect effect;

protected:
    // SetCommonInfo, then the row's texts and effect.
    void SetCharmInfo(CharmRow row);
};

template <CharmRow Row>
class OriginalItemOmamoriDefined : public OriginalItemOmamori {
public:
    void SetItemInfo() override { SetCharmInfo(Row); }
};

using OriginalItemOmamori2000 = OriginalItemOmamoriDefined<CharmRow::k2000>;
using OriginalItemOmamoriBakufuuyoke = OriginalItemOmamoriDefined<CharmRow::kBakufuuyoke>;
using OriginalItemOmamoriDengekiyoke = OriginalItemOmamoriDefined<CharmRow::kDengekiyoke>;
using OriginalItemOmamoriDokutaisei = OriginalItemOmamoriDefined<CharmRow::kDokutaisei>;
using OriginalItemOmamoriFaito = OriginalItemOmamoriDefined<CharmRow::kFaito>;
using OriginalItemOmamoriFumin = OriginalItemOmamoriDefined<CharmRow::kFumin>;
using OriginalItemOmamoriHaraherazu = OriginalItemOmamoriDefined<CharmRow::kHaraherazu>;
using OriginalItemOmamoriHaraheri = OriginalItemOmamoriDefined<CharmRow::kHaraheri>;
using OriginalItemOmamoriHarai = OriginalItemOmamoriDefined<CharmRow::kHarai>;
using OriginalItemOmamoriHichu = OriginalItemOmamoriDefined<CharmRow::kHichu>;
using OriginalItemOmamoriHikuchiu = OriginalItemOmamoriDefined<CharmRow::kHikuchiu>;
using OriginalItemOmamoriHonooyoke = OriginalItemOmamoriDefined<CharmRow::kHonooyoke>;
using OriginalItemOmamoriIkari = OriginalItemOmamoriDefined<CharmRow::kIkari>;
using OriginalItemOmamoriIyashi = OriginalItemOmamoriDefined<CharmRow::kIyashi>;
using OriginalItemOmamoriKabenuke = OriginalItemOmamoriDefined<CharmRow::kKabenuke>;
using OriginalItemOmamoriKaraburi = OriginalItemOmamoriDefined<CharmRow::kKaraburi>;
using OriginalItemOmamoriKonranyoke = OriginalItemOmamoriDefined<CharmRow::kKonranyoke>;
using OriginalItemOmamoriMahouyoke = OriginalItemOmamoriDefined<CharmRow::kMahouyoke>;
using OriginalItemOmamoriMikawashi = OriginalItemOmamoriDefined<CharmRow::kMikawashi>;
using OriginalItemOmamoriMikiri = OriginalItemOmamoriDefined<CharmRow::kMikiri>;
using OriginalItemOmamoriShiawase = OriginalItemOmamoriDefined<CharmRow::kShiawase>;
using OriginalItemOmamoriSuichu = OriginalItemOmamoriDefined<CharmRow::kSuichu>;
using OriginalItemOmamoriTodo = OriginalItemOmamoriDefined<CharmRow::kTodo>;
using OriginalItemOmamoriToushi = OriginalItemOmamoriDefined<CharmRow::kToushi>;
using OriginalItemOmamoriTouzoku = OriginalItemOmamoriDefined<CharmRow::kTouzoku>;
using OriginalItemOmamoriYokukiki = OriginalItemOmamoriDefined<CharmRow::kYokukiki>;

// The trap-sight charm: the hero's record notes in heldFlag whether an item
// of the kind is carried; while it is, every plain active trap of the floor
// not yet seen is marked seen (SetObjectShownFlags). Traps already marked
// stay marked when the charm is dropped.
class OriginalItemOmamoriWanamie : public OriginalItemOmamoriDefined<CharmRow::kWanamie> {
public:
    game::WriteBackMask ObjConvert(std::uint16_t kind, game::ObjView record, game::ObjExtView ext,
                                   game::GameAddress address) override;
    hack::ObjHookReach HookReach() const override { return hack::ObjHookReach::kEveryRecord; }
};

}  // namespace items
