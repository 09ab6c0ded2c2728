#pragma once

// A synthesis monster on the floor holding a weapon or shield and a
// material, for the tests of a hack's seal rows, on top of a hack's fixture:
//
//   class MySynthesis : public sim::SynthesisMonsterTest<sim::ChaoticMpTest> {};
//   const SynthesisCase cases[] = {{kWeapon, 569, {kCapacity, {kOwnSeal, 45}}}};
//   ExpectSynthesis(cases);
//
// Headers only: the executables that use it link the hack layer.

#include <gtest/gtest.h>

#include <array>
#include <cstdint>
#include <ostream>
#include <span>
#include <vector>

#include "game/memory/game_address.h"
#include "game/records/item_kind.h"
#include "game/records/item_record.h"
#include "game/records/obj_record.h"

namespace sim {

// A base's seal capacity and seals.
struct SealState {
    std::uint16_t capacity;
    std::vector<std::uint8_t> seals;
    bool operator==(const SealState&) const = default;
};
inline std::ostream& operator<<(std::ostream& out, const SealState& s) {
    out << "capacity " << s.capacity << ", seals {";
    for (const std::uint8_t id : s.seals) out << int{id} << " ";
    return out << "}";
}

template <typename Fixture>
class SynthesisMonsterTest : public Fixture {
protected:
    static constexpr std::uint16_t kSynthesisMonster = 123;
    static constexpr std::uint32_t kFirstItem = 310;
    static constexpr std::uint16_t kCapacity = 4;
    static constexpr std::uint8_t kOwnSeal = 7;
    static constexpr std::uint16_t kWeapon = 2;
    static constexpr std::uint16_t kShield = 50;

    // A base synthesized with a material by the monster in one pass.
    struct SynthesisCase {
        std::uint16_t base;
        std::uint16_t material;
        SealState after;  // the base's; the material is freed unless the base is unchanged
    };
    static SealState Unchanged() { return {kCapacity, {kOwnSeal}}; }
    void ExpectSynthesis(std::span<const SynthesisCase> cases) {
        for (const SynthesisCase& c : cases) {
            SCOPED_TRACE(testing::Message() << c.base << " with " << c.material);
            const std::array<game::GameAddress, 2> items = Hold(c.base, c.material);
            this->Pass();
            EXPECT_EQ(StateAt(items[0]), c.after);
            EXPECT_EQ(Freed(items[1]), !(c.after == Unchanged()));
        }
    }

    // Seen by the item rules already, with one seal and room for more.
    game::GameAddress Put(std::uint32_t index, std::uint16_t kind) {
        using game::ItemRecord;
        this->ClearRecord(index);
        auto item = this->game.Item(index).Kind(kind).Seals({kOwnSeal});
        item.Set(ItemRecord::kCategory, game::ItemCategoryOfKind(kind)).Set(ItemRecord::kSealCapacity, kCapacity);
        item.Set(ItemRecord::kKindStamp, kind).Set(ItemRecord::kKindStampCopy, kind);
        item.Set(ItemRecord::kKindStamp2, kind).Set(ItemRecord::kKindStamp2Copy, kind);
        return item.Address();
    }
    // A synthesis monster (handled by the monster rules already) holding
    // the base, then the material.
    std::array<game::GameAddress, 2> Hold(std::uint16_t base, std::uint16_t material) {
        const std::array<game::GameAddress, 2> items{Put(kFirstItem, base), Put(kFirstItem + 1, material)};
        this->PlaceMonster(kSynthesisMonster, 1, 20, 20, "ケルナ+").Holding(items);
        return items;
    }
    // The base, then the material, listed in a synthesis pot (seen by the
    // item rules already) at record `pot`, lying on the floor.
    std::array<game::GameAddress, 2> InPot(std::uint16_t base, std::uint16_t material, std::uint32_t pot) {
        using game::ItemRecord;
        const std::array<game::GameAddress, 2> items{Put(kFirstItem, base), Put(kFirstItem + 1, material)};
        this->ClearRecord(pot);
        this->game.Item(pot)
            .Kind(game::ItemKind::kSynthesisPot)
            .At(4, 4)
            .PlaceState(ItemRecord::kPlaceState16)
            .Contents({items[0], items[1]})
            .Set(ItemRecord::kKindStamp, game::ItemKind::kSynthesisPot)
            .Set(ItemRecord::kKindStampCopy, game::ItemKind::kSynthesisPot);
        return items;
    }
    SealState StateAt(game::GameAddress at) {
        using game::ItemRecord;
        const std::vector<std::uint8_t> ids = this->Mem().Bytes(at + ItemRecord::kSealIds.Offset(), 16);
        return {this->Mem().U16(at + ItemRecord::kSealCapacity.Offset()),
                {ids.begin(), ids.begin() + this->Mem().U8(at + ItemRecord::kSealCount.Offset())}};
    }
    // The material: freed, or still held.
    bool Freed(game::GameAddress at) {
        return this->Mem().U16(at + game::ObjRecord::kTypeWord.Offset()) == 0xFFFF;
    }
};

}  // namespace sim
