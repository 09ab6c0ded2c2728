#pragma once

// The custom weapons: weapon kinds (and one shield) whose definition comes
// from one table: strength, seal capacity, class code, definition words,
// built-in seal, flags, prices and texts. Twenty-one keep chosen seals in
// their slots on every tick (the row's seal rule); four have hooks of their
// own: the golden claw, the healing branch, the sage's stone and the spear
// that holds the hero's water bit.
//
//   hack.AddOriginalItem(std::make_unique<items::OriginalItemWeaponGod_fire>(), 12, 1, hack::kToLastFloor);

#include <array>
#include <cstddef>
#include <cstdint>
#include <optional>
#include <string_view>

#include "game/records/item_definition.h"
#include "items/original_item.h"

namespace items {

// The rows of the weapon table, in table order.
enum class WeaponRow : std::uint8_t {
    kChain_head,
    kDokubari,
    kDorebasu3,
    kDorebasu,
    kFire2,
    kFire,
    kFriend,
    kGekkounoken,
    kGiga_head,
    kGin2,
    kGin,
    kGod_fire,
    kHaguremetal,
    kHaja2,
    kHaja,
    kHitotsume3,
    kHuumatou,
    kIce2,
    kIce,
    kIronHammer,
    kJoubutsu3,
    kKaenNyudo,
    kKaensou,
    kKaifukueda,
    kKenjanoishi,
    kKigniking_ono,
    kKiseki,
    kMadoromi,
    kMajin_kanaduchi,
    kMamuru,
    kMarine3,
    kMasen_kamaitachi,
    kMegataurosu,
    kMeitou_hitotsume,
    kMijinha,
    kMikaduki3,
    kMinminken,
    kMiyaburi,
    kNemuri,
    kNigiriminarai,
    kNormalAmanokagura,
    kNormalHoshinomikoshi,
    kOriharukonbou,
    kOtogiri,
    kOtotospear2,
    kOtotospear,
    kOugonNoTsume,
    kSeidou,
    kSeinaru,
    kSenjinou,
    kSenpu_kamaitachi,
    kShugouseki,
    kSoranoyaiba,
    kTakuminokiduchi,
    kTaurosu,
    kTetsuNoTsume,
    kUmihebinoken,
    kYakusou,
    kYoukouyari,
    kYuushaNoKen,
    kZanku,
};
inline constexpr std::size_t kWeaponRowCount = static_cast<std::size_t>(WeaponRow::kZanku) + 1;

// A column left unset in a row.
inline constexpr std::nullopt_t kUnset = std::nullopt;

// A definition word (+354 or +356): the word of a game weapon or shield
// kind, or a literal; `argument` is what ItemRecordWord354Of and
// ItemRecordWord356Of take for it.
struct DefinitionWord {
    std::uint16_t argument = 0;
    friend constexpr bool operator==(const DefinitionWord&, const DefinitionWord&) = default;
};
constexpr DefinitionWord WordOfKind(std::uint16_t kind) { return {kind}; }
constexpr DefinitionWord LiteralWord(std::uint16_t value) {
    return {static_cast<std::uint16_t>(game::kRecordWordLiteral + value)};
}

// The seals a weapon's hook keeps on every live item of its kind, every tick.
struct SealSlot {
    std::uint8_t slot = 0;
    std::uint8_t seal = 0;
};
struct SealRule {
    enum class Kind : std::uint8_t {
        kNone,
        // `seal` in the first `count` slots.
        kFirstSlots,
        // `seal` in as many first slots as the weapon's seal capacity.
        kCapacitySlots,
        // Each listed slot holds its seal, in list order.
        kSlots,
    };
    Kind kind = Kind::kNone;
    std::uint8_t seal = 0;
    std::uint8_t count = 0;
    std::array<SealSlot, 3> slots{};
};
constexpr SealRule FirstSlots(std::uint8_t count, std::uint8_t seal) {
    return {SealRule::Kind::kFirstSlots, seal, count, {}};
}
constexpr SealRule CapacitySlots(std::uint8_t seal) { return {SealRule::Kind::kCapacitySlots, seal, 0, {}}; }
template <std::size_t N>
constexpr SealRule Slots(const SealSlot (&slots)[N]) {
    static_assert(N >= 1 && N <= 3);
    SealRule rule{SealRule::Kind::kSlots, 0, static_cast<std::uint8_t>(N), {}};
    for (std::size_t i = 0; i < N; ++i) rule.slots[i] = slots[i];
    return rule;
}

// Definition keys a row sets beyond the common set.
enum class WeaponExtra : std::uint8_t {
    kNone = 0,
    // keepSealCapacity: the records keep their own capacity.
    kKeepSealCapacity = 1,
    // The name also as the kind's name in the game's item table.
    kTableName = 2,
    // +452 and +464.
    kIceWords = 4,
    // Without the look and the words +458 and +462.
    kNoLookWords = 8,
};
constexpr WeaponExtra operator|(WeaponExtra a, WeaponExtra b) {
    return static_cast<WeaponExtra>(static_cast<std::uint8_t>(a) | static_cast<std::uint8_t>(b));
}
constexpr bool Has(WeaponExtra set, WeaponExtra extra) {
    return (static_cast<std::uint8_t>(set) & static_cast<std::uint8_t>(extra)) != 0;
}

// The +346 of the weapons.
inline constexpr std::uint16_t kWeaponPriceStep = 5;

// One weapon's definition. An unset column sets no key; the seal capacity
// is also the record's +350.
struct WeaponDefinition {
    WeaponRow row{};
    std::optional<std::uint8_t> sealCapacity;
    std::optional<std::uint16_t> weaponClass;  // +352
    DefinitionWord word354;
    std::optional<DefinitionWord> word356;
    std::optional<std::uint16_t> word358;
    std::optional<std::uint16_t> ownSeal;       // +444
    std::optional<std::uint16_t> baseStrength;  // +348
    std::optional<std::uint16_t> flags;         // +450
    std::int32_t buyPrice = 0;
    std::int32_t sellPrice = 0;
    std::uint16_t priceStep = 0;  // +346
    WeaponExtra extras = WeaponExtra::kNone;
    SealRule sealRule;
    std::string_view name;
    std::string_view reading;
    std::string_view description;
};

// The definitions in WeaponRow order.
const std::array<WeaponDefinition, kWeaponRowCount>& WeaponDefinitions();
const WeaponDefinition& WeaponDefinitionOf(WeaponRow row);

// Fills an item's definition from a weapon definition (its row is not
// read): the one applier of the table, also for definitions of hacks.
void ApplyWeaponDefinition(OriginalItem& item, const WeaponDefinition& weapon);

// The intermediate base of the weapons.
class OriginalItemWeapon : public OriginalItem {
protected:
    // The row's definition: its keys (definition words resolved from the
    // pristine block), prices and texts.
    void SetWeaponInfo(WeaponRow row);
    // The row's seal rule on a live item record of `kind`; answers
    // kWholeRecord when a slot changed.
    game::WriteBackMask KeepSealsOfRow(WeaponRow row, std::uint16_t kind, game::ObjView record) const;
};

// A weapon that carries only its definition.
template <WeaponRow Row>
class OriginalItemWeaponDefined : public OriginalItemWeapon {
public:
    void SetItemInfo() override { SetWeaponInfo(Row); }
};

// A weapon whose hook keeps its row's seals.
template <WeaponRow Row>
class OriginalItemWeaponSealed : public OriginalItemWeaponDefined<Row> {
public:
    hack::ObjHookReach HookReach() const override { return hack::ObjHookReach::kNone; }
    game::WriteBackMask ObjConvert(std::uint16_t kind, game::ObjView record, game::ObjExtView,
                                   game::GameAddress) override {
        return this->KeepSealsOfRow(Row, kind, record);
    }
};

// The five attribute weapons: capacity 11, strength 25, the class code,
// words and seal of a base kind, flags 32, prices 30000 and 15000.
class OriginalItemWeapon_Zokusei3 : public OriginalItemWeapon {
public:
    void SetCommonInfo(std::uint16_t baseKind, std::uint16_t seal);

protected:
    // SetCommonInfo with the row's base kind and seal, then its texts.
    void SetZokusei3Info(WeaponRow row);
};
// The common part of a base kind and seal, as a definition without texts.
constexpr WeaponDefinition Zokusei3Definition(std::uint16_t baseKind, std::uint16_t seal) {
    WeaponDefinition definition;
    definition.sealCapacity = 11;
    definition.weaponClass = 3;
    definition.word354 = WordOfKind(baseKind);
    definition.word356 = WordOfKind(baseKind);
    definition.word358 = 0;
    definition.ownSeal = seal;
    definition.baseStrength = 25;
    definition.flags = 32;
    definition.buyPrice = 30000;
    definition.sellPrice = 15000;
    definition.priceStep = kWeaponPriceStep;
    return definition;
}

template <WeaponRow Row>
class OriginalItemWeaponZokusei3Of : public OriginalItemWeapon_Zokusei3 {
public:
    hack::ObjHookReach HookReach() const override { return hack::ObjHookReach::kNone; }
    void SetItemInfo() override { SetZokusei3Info(Row); }
    game::WriteBackMask ObjConvert(std::uint16_t kind, game::ObjView record, game::ObjExtView,
                                   game::GameAddress) override {
        return KeepSealsOfRow(Row, kind, record);
    }
};

using OriginalItemWeaponChain_head = OriginalItemWeaponDefined<WeaponRow::kChain_head>;
using OriginalItemWeaponDokubari = OriginalItemWeaponDefined<WeaponRow::kDokubari>;
using OriginalItemWeaponFire2 = OriginalItemWeaponDefined<WeaponRow::kFire2>;
using OriginalItemWeaponFire = OriginalItemWeaponDefined<WeaponRow::kFire>;
using OriginalItemWeaponGiga_head = OriginalItemWeaponDefined<WeaponRow::kGiga_head>;
using OriginalItemWeaponGin2 = OriginalItemWeaponDefined<WeaponRow::kGin2>;
using OriginalItemWeaponGin = OriginalItemWeaponDefined<WeaponRow::kGin>;
using OriginalItemWeaponHaja2 = OriginalItemWeaponDefined<WeaponRow::kHaja2>;
using OriginalItemWeaponHuumatou = OriginalItemWeaponDefined<WeaponRow::kHuumatou>;
using OriginalItemWeaponIce = OriginalItemWeaponDefined<WeaponRow::kIce>;
using OriginalItemWeaponIronHammer = OriginalItemWeaponDefined<WeaponRow::kIronHammer>;
using OriginalItemWeaponKigniking_ono = OriginalItemWeaponDefined<WeaponRow::kKigniking_ono>;
using OriginalItemWeaponMamuru = OriginalItemWeaponDefined<WeaponRow::kMamuru>;
using OriginalItemWeaponMasen_kamaitachi = OriginalItemWeaponDefined<WeaponRow::kMasen_kamaitachi>;
using OriginalItemWeaponMegataurosu = OriginalItemWeaponDefined<WeaponRow::kMegataurosu>;
using OriginalItemWeaponMijinha = OriginalItemWeaponDefined<WeaponRow::kMijinha>;
using OriginalItemWeaponMinminken = OriginalItemWeaponDefined<WeaponRow::kMinminken>;
using OriginalItemWeaponMiyaburi = OriginalItemWeaponDefined<WeaponRow::kMiyaburi>;
using OriginalItemWeaponNemuri = OriginalItemWeaponDefined<WeaponRow::kNemuri>;
using OriginalItemWeaponNigiriminarai = OriginalItemWeaponDefined<WeaponRow::kNigiriminarai>;
using OriginalItemWeaponNormalAmanokagura = OriginalItemWeaponDefined<WeaponRow::kNormalAmanokagura>;
using OriginalItemWeaponNormalHoshinomikoshi = OriginalItemWeaponDefined<WeaponRow::kNormalHoshinomikoshi>;
using OriginalItemWeaponOriharukonbou = OriginalItemWeaponDefined<WeaponRow::kOriharukonbou>;
using OriginalItemWeaponOtogiri = OriginalItemWeaponDefined<WeaponRow::kOtogiri>;
using OriginalItemWeaponSeidou = OriginalItemWeaponDefined<WeaponRow::kSeidou>;
using OriginalItemWeaponSeinaru = OriginalItemWeaponDefined<WeaponRow::kSeinaru>;
using OriginalItemWeaponSenjinou = OriginalItemWeaponDefined<WeaponRow::kSenjinou>;
using OriginalItemWeaponShugouseki = OriginalItemWeaponDefined<WeaponRow::kShugouseki>;
using OriginalItemWeaponSoranoyaiba = OriginalItemWeaponDefined<WeaponRow::kSoranoyaiba>;
using OriginalItemWeaponTakuminokiduchi = OriginalItemWeaponDefined<WeaponRow::kTakuminokiduchi>;
using OriginalItemWeaponTaurosu = OriginalItemWeaponDefined<WeaponRow::kTaurosu>;
using OriginalItemWeaponTetsuNoTsume = OriginalItemWeaponDefined<WeaponRow::kTetsuNoTsume>;
using OriginalItemWeaponYakusou = OriginalItemWeaponDefined<WeaponRow::kYakusou>;
using OriginalItemWeaponYoukouyari = OriginalItemWeaponDefined<WeaponRow::kYoukouyari>;
using OriginalItemWeaponYuushaNoKen = OriginalItemWeaponDefined<WeaponRow::kYuushaNoKen>;

using OriginalItemWeaponDorebasu = OriginalItemWeaponSealed<WeaponRow::kDorebasu>;
using OriginalItemWeaponGekkounoken = OriginalItemWeaponSealed<WeaponRow::kGekkounoken>;
using OriginalItemWeaponGod_fire = OriginalItemWeaponSealed<WeaponRow::kGod_fire>;
using OriginalItemWeaponHaguremetal = OriginalItemWeaponSealed<WeaponRow::kHaguremetal>;
using OriginalItemWeaponHaja = OriginalItemWeaponSealed<WeaponRow::kHaja>;
using OriginalItemWeaponIce2 = OriginalItemWeaponSealed<WeaponRow::kIce2>;
using OriginalItemWeaponKaenNyudo = OriginalItemWeaponSealed<WeaponRow::kKaenNyudo>;
using OriginalItemWeaponKaensou = OriginalItemWeaponSealed<WeaponRow::kKaensou>;
using OriginalItemWeaponKiseki = OriginalItemWeaponSealed<WeaponRow::kKiseki>;
using OriginalItemWeaponMadoromi = OriginalItemWeaponSealed<WeaponRow::kMadoromi>;
using OriginalItemWeaponMajin_kanaduchi = OriginalItemWeaponSealed<WeaponRow::kMajin_kanaduchi>;
using OriginalItemWeaponMeitou_hitotsume = OriginalItemWeaponSealed<WeaponRow::kMeitou_hitotsume>;
using OriginalItemWeaponOtotospear = OriginalItemWeaponSealed<WeaponRow::kOtotospear>;
using OriginalItemWeaponSenpu_kamaitachi = OriginalItemWeaponSealed<WeaponRow::kSenpu_kamaitachi>;
using OriginalItemWeaponUmihebinoken = OriginalItemWeaponSealed<WeaponRow::kUmihebinoken>;
using OriginalItemWeaponZanku = OriginalItemWeaponSealed<WeaponRow::kZanku>;

using OriginalItemWeaponDorebasu3 = OriginalItemWeaponZokusei3Of<WeaponRow::kDorebasu3>;
using OriginalItemWeaponHitotsume3 = OriginalItemWeaponZokusei3Of<WeaponRow::kHitotsume3>;
using OriginalItemWeaponJoubutsu3 = OriginalItemWeaponZokusei3Of<WeaponRow::kJoubutsu3>;
using OriginalItemWeaponMarine3 = OriginalItemWeaponZokusei3Of<WeaponRow::kMarine3>;
using OriginalItemWeaponMikaduki3 = OriginalItemWeaponZokusei3Of<WeaponRow::kMikaduki3>;

// The weapon that carries the cooperative partner's weapon: class code and
// words of kind 5, prices and texts; no seal capacity of its own, and the
// records keep theirs.
class OriginalItemWeaponFriend : public OriginalItemWeaponDefined<WeaponRow::kFriend> {};

// Always cursed (a blessing is turned into the curse); while worn, the two
// MAIN operands of PatchMain1000E hold 20 and 5 instead of 40 and 10.
class OriginalItemWeaponOugonNoTsume : public OriginalItemWeaponDefined<WeaponRow::kOugonNoTsume> {
public:
    hack::ObjHookReach HookReach() const override { return hack::ObjHookReach::kNone; }
    game::WriteBackMask ObjConvert(std::uint16_t kind, game::ObjView record, game::ObjExtView ext,
                                   game::GameAddress address) override;
    void OnTick(std::uint16_t kind) override;
};

// The two weapons the player uses from the item menu: at floor start the
// game's bite command becomes a use command running the weapon's routine.
class OriginalItemWeaponKenjanoishi : public OriginalItemWeaponDefined<WeaponRow::kKenjanoishi> {
public:
    int WriteItemData(std::uint16_t kind) override;
};

// Also always identified and never above +6.
class OriginalItemWeaponKaifukueda : public OriginalItemWeaponDefined<WeaponRow::kKaifukueda> {
public:
    hack::ObjHookReach HookReach() const override { return hack::ObjHookReach::kNone; }
    int WriteItemData(std::uint16_t kind) override;
    game::WriteBackMask ObjConvert(std::uint16_t kind, game::ObjView record, game::ObjExtView ext,
                                   game::GameAddress address) override;
};

// Holds bit 0x01 of the hero's +343 while worn, and keeps seals 19 and 50
// in the first two slots of its items.
class OriginalItemWeaponOtotospear2 : public OriginalItemWeaponDefined<WeaponRow::kOtotospear2> {
public:
    hack::ObjHookReach HookReach() const override { return hack::ObjHookReach::kHeroOnly; }
    game::WriteBackMask ObjConvert(std::uint16_t kind, game::ObjView record, game::ObjExtView ext,
                                   game::GameAddress address) override;
};

}  // namespace items
