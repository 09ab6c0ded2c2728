#pragma once

// The custom pots: pot kinds whose definition comes from one table over
// the fields every pot shares. Most add a per-object hook that acts on the
// pot's record or on its contents: it fills the pot, turns, repairs or
// duplicates what lies in it. Contents are followed only when their address
// is a record of the object table, at most ten per pot; a content is
// written back only when the hook changed it.
//
//   auto pot = std::make_unique<items::OriginalItemTsuboTakara>();
//   pot->contentFunction = [](unsigned char* content) { ...; return changed; };
//   hack.AddOriginalItem(std::move(pot), 390, 1, hack::kToLastFloor);

#include <algorithm>
#include <array>
#include <cstddef>
#include <cstdint>
#include <functional>
#include <string_view>

#include "game/records/record_field.h"
#include "game/records/obj_record_io.h"
#include "game/records/obj_table_copy.h"
#include "items/original_item.h"

namespace items {

// The rows of the pot table, in table order.
enum class TsuboRow : std::uint8_t {
    kAhokusai,
    kAttack,
    kBunretsu,
    kFuusen,
    kGaibara,
    kKairo,
    kHanjuuryokuBig,
    kKaimono,
    kKajiya,
    kKayaku,
    kKyouka,
    kNormal,
    kOharai,
    kOnigiri,
    kTakara,
    kOmikuji,
    kReizouko,
    kSend,
    kSend2,
    kShiji,
    kTojikome,
    kUppun,
    kWarenai,
    kYataba,
};
inline constexpr std::size_t kTsuboRowCount = static_cast<std::size_t>(TsuboRow::kYataba) + 1;

// One pot's definition. A row whose `base` is another row takes that row's
// definition first and lays its own over it; an empty description keeps
// the base's. `flagBits` are ORed into +97 of every item of the kind.
struct TsuboDefinition {
    TsuboRow row;
    TsuboRow base;
    std::uint16_t look;
    std::uint16_t routine;
    std::uint16_t word460;
    std::uint16_t priceStep;
    std::int32_t buyPrice;
    std::int32_t sellPrice;
    std::uint8_t flagBits;
    std::string_view name;
    std::string_view reading;
    std::string_view description;
};

// The definitions in TsuboRow order.
const std::array<TsuboDefinition, kTsuboRowCount>& TsuboDefinitions();
const TsuboDefinition& TsuboDefinitionOf(TsuboRow row);

// The shopping bag's price list: ascending by price, then kind.
struct KaimonoPrice {
    std::int32_t price;
    std::uint16_t kind;
    std::uint16_t reserved;
};
inline constexpr std::size_t kKaimonoPriceCount = 182;
const std::array<KaimonoPrice, kKaimonoPriceCount>& KaimonoPriceTable();

// The entries a gitan pile of `amount` may become: [first, last). `first`
// is the first entry priced at least amount / 2 (0 when none is), `last`
// the first priced above 1.3 times the amount (the table's end when none is).
struct KaimonoRange {
    std::size_t first;
    std::size_t last;
};
KaimonoRange KaimonoRangeOf(std::uint32_t amount);

// The own-record test of every pot hook: a live item of the registered kind.
bool IsOwnTsubo(std::uint16_t kind, game::ConstObjView record);

// Calls fn(content, address) for each content of the pot (at most ten, as
// many as its count byte says) whose address is a record of the object
// table and could be read.
template <typename Fn>
void VisitTsuboContents(game::ConstObjView pot, Fn&& fn) {
    const auto countByte = game::LowByte(game::ItemRecord::kPotCount);
    game::ObjRecordBuffer buffer;
    for (std::size_t i = 0; i < game::ItemRecord::kPotContents.kCount && i < pot[countByte]; ++i) {
        const game::GameAddress address(pot[game::ItemRecord::kPotContents[i]]);
        if (address.IsZero() || !game::ReadTableRecord(address, buffer)) continue;
        fn(game::ObjView(buffer), address);
    }
}

// VisitTsuboContents with fn changing the content and answering whether the
// change stands; a content is written back whole only then, and only when
// its bytes changed.
template <typename Fn>
void ChangeTsuboContents(game::ConstObjView pot, Fn&& fn) {
    game::ObjRecordBuffer before;
    VisitTsuboContents(pot, [&fn, &before](game::ObjView content, game::GameAddress address) {
        std::copy_n(content.data(), before.size(), before.begin());
        if (fn(content) && !std::equal(before.begin(), before.end(), content.data())) {
            game::WriteObjRecord(address, content);
        }
    });
}

// The intermediate base of the pots.
class OriginalItemTsubo : public OriginalItem {
protected:
    // The row's definition, after its base row's.
    void SetTsuboInfo(TsuboRow row);
    // One definition alone (its row and base are not looked at): for a pot
    // defined outside the table.
    void SetTsuboInfo(const TsuboDefinition& pot);
};

// A pot whose definition is its row's.
template <TsuboRow Row, class Base = OriginalItemTsubo>
class OriginalItemTsuboOf : public Base {
public:
    void SetItemInfo() override { this->SetTsuboInfo(Row); }
};

using OriginalItemTsuboAhokusai = OriginalItemTsuboOf<TsuboRow::kAhokusai>;
using OriginalItemTsuboFuusen = OriginalItemTsuboOf<TsuboRow::kFuusen>;
using OriginalItemTsuboNormal = OriginalItemTsuboOf<TsuboRow::kNormal>;
using OriginalItemTsuboSend2 = OriginalItemTsuboOf<TsuboRow::kSend2>;
using OriginalItemTsuboShiji = OriginalItemTsuboOf<TsuboRow::kShiji>;
using OriginalItemTsuboTojikome = OriginalItemTsuboOf<TsuboRow::kTojikome>;
using OriginalItemTsuboWarenai = OriginalItemTsuboOf<TsuboRow::kWarenai>;

// The pots of cooperative play: definitions only; what is put into them is
// the network layer's.
class OriginalItemTsuboSend : public OriginalItemTsuboOf<TsuboRow::kSend> {};
class OriginalItemTsuboAttack : public OriginalItemTsuboOf<TsuboRow::kAttack> {};

// On a new turn, an odd count of fewer than ten contents and free capacity:
// a byte-for-byte copy of the newest content in a free record, added as
// the next content.
class OriginalItemTsuboBunretsu : public OriginalItemTsuboOf<TsuboRow::kBunretsu> {
public:
    game::WriteBackMask ObjConvert(std::uint16_t kind, game::ObjView record, game::ObjExtView ext,
                                   game::GameAddress address) override;
};

// Fills its free capacity, up to ten contents, with new items of the kind
// contentFunction answers (called with null), each freshly rolled; stops at
// the first kind that cannot be added. Nothing without a function.
class OriginalItemTsuboGaibara : public OriginalItemTsuboOf<TsuboRow::kGaibara> {
public:
    hack::ObjHookReach HookReach() const override { return hack::ObjHookReach::kNone; }
    game::WriteBackMask ObjConvert(std::uint16_t kind, game::ObjView record, game::ObjExtView ext,
                                   game::GameAddress address) override;

    std::function<int(unsigned char*)> contentFunction;
};
using OriginalItemTsuboKairo = OriginalItemTsuboOf<TsuboRow::kKairo, OriginalItemTsuboGaibara>;

// Calls contentFunction with each content's 512 bytes; a content is written
// back when the function answers non-zero and changed it.
class OriginalItemTsuboTakara : public OriginalItemTsuboOf<TsuboRow::kTakara> {
public:
    game::WriteBackMask ObjConvert(std::uint16_t kind, game::ObjView record, game::ObjExtView ext,
                                   game::GameAddress address) override;

    std::function<int(unsigned char*)> contentFunction;
};
using OriginalItemTsuboOmikuji = OriginalItemTsuboOf<TsuboRow::kOmikuji, OriginalItemTsuboTakara>;
using OriginalItemTsuboReizouko = OriginalItemTsuboOf<TsuboRow::kReizouko, OriginalItemTsuboTakara>;

// Keeps +97 bit 0x08 set, and turns the pot into gitan once it is moved
// from where it lay at the floor start.
class OriginalItemTsuboHanjuuryokuBig : public OriginalItemTsuboOf<TsuboRow::kHanjuuryokuBig> {
public:
    game::WriteBackMask ObjConvert(std::uint16_t kind, game::ObjView record, game::ObjExtView ext,
                                   game::GameAddress address) override;
};

// A gitan pile put in becomes a random item of the price list near its amount.
class OriginalItemTsuboKaimono : public OriginalItemTsuboOf<TsuboRow::kKaimono> {
public:
    game::WriteBackMask ObjConvert(std::uint16_t kind, game::ObjView record, game::ObjExtView ext,
                                   game::GameAddress address) override;
};

// Weapons and shields put in (kinds 1 to 76) lose their number and seals,
// then a blessing or else a curse per tick, and are identified.
class OriginalItemTsuboKajiya : public OriginalItemTsuboOf<TsuboRow::kKajiya> {
public:
    game::WriteBackMask ObjConvert(std::uint16_t kind, game::ObjView record, game::ObjExtView ext,
                                   game::GameAddress address) override;
};

// Fills its free capacity, up to ten contents, with identified stacks of 50
// cannonballs, shown as the pot is.
class OriginalItemTsuboKayaku : public OriginalItemTsuboOf<TsuboRow::kKayaku> {
public:
    hack::ObjHookReach HookReach() const override { return hack::ObjHookReach::kNone; }
    game::WriteBackMask ObjConvert(std::uint16_t kind, game::ObjView record, game::ObjExtView ext,
                                   game::GameAddress address) override;
};

// On the first tick of a floor the weapons, shields and staffs in it gain 1.
class OriginalItemTsuboKyouka : public OriginalItemTsuboOf<TsuboRow::kKyouka> {
public:
    game::WriteBackMask ObjConvert(std::uint16_t kind, game::ObjView record, game::ObjExtView ext,
                                   game::GameAddress address) override;
};

// Lifts the curse of what is put in (its flag byte only).
class OriginalItemTsuboOharai : public OriginalItemTsuboOf<TsuboRow::kOharai> {
public:
    game::WriteBackMask ObjConvert(std::uint16_t kind, game::ObjView record, game::ObjExtView ext,
                                   game::GameAddress address) override;
};

// What is put in becomes a random one of the three rice balls.
class OriginalItemTsuboOnigiri : public OriginalItemTsuboOf<TsuboRow::kOnigiri> {
public:
    game::WriteBackMask ObjConvert(std::uint16_t kind, game::ObjView record, game::ObjExtView ext,
                                   game::GameAddress address) override;
};

// Fills its free capacity, up to ten contents, with identified landmines.
class OriginalItemTsuboUppun : public OriginalItemTsuboOf<TsuboRow::kUppun> {
public:
    hack::ObjHookReach HookReach() const override { return hack::ObjHookReach::kNone; }
    game::WriteBackMask ObjConvert(std::uint16_t kind, game::ObjView record, game::ObjExtView ext,
                                   game::GameAddress address) override;
};

// What is put in becomes wooden arrows: one, or one per 20 gitan of a pile
// (1 to 99). Arrows already are left alone.
class OriginalItemTsuboYataba : public OriginalItemTsuboOf<TsuboRow::kYataba> {
public:
    game::WriteBackMask ObjConvert(std::uint16_t kind, game::ObjView record, game::ObjExtView ext,
                                   game::GameAddress address) override;
};

}  // namespace items
