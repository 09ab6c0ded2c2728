// ChaoticMP+'s special synthesis: its seal rows as the hack holds them, and
// carried out by a synthesis monster through the per-object pass.

#include <gtest/gtest.h>

#include <array>
#include <bit>
#include <cstdint>
#include <ostream>
#include <vector>

#include "chaotic_mp_fixture.h"
#include "game/records/chara_record.h"
#include "game/records/item_kind.h"
#include "game/records/item_record.h"
#include "game/records/obj_record.h"
#include "game/records/tokushu_gousei.h"

namespace {

using game::GameAddress;
using game::ItemRecord;
using game::ObjRecord;
using game::TokushuGouseiRow;
using RowBytes = std::array<std::uint8_t, sizeof(TokushuGouseiRow)>;

constexpr std::uint16_t kSynthesisMonster = 123;
constexpr std::uint16_t kWeapon = 2;
constexpr std::uint16_t kShield = 50;
constexpr std::uint8_t kOwnSeal = 7;

// A base's seal capacity and seals, or the material: freed or still held.
struct State {
    std::uint16_t capacity;
    std::vector<std::uint8_t> seals;
    bool operator==(const State&) const = default;
};
std::ostream& operator<<(std::ostream& out, const State& s) {
    out << "capacity " << s.capacity << ", seals {";
    for (const std::uint8_t id : s.seals) out << int{id} << " ";
    return out << "}";
}

class ChaoticMpSynthesis : public sim::ChaoticMpTest {
protected:
    static constexpr std::uint32_t kFirstItem = 310;
    static constexpr std::uint16_t kCapacity = 4;

    // After the floor start, on a later turn of the floor.
    ChaoticMpSynthesis() {
        Play();
        StartFloor(5);
        SetTurns(10);
        Tick();
    }

    // Seen by the item rules already, with one seal and room for more.
    GameAddress Put(std::uint32_t index, std::uint16_t kind) {
        ClearRecord(index);
        auto item = game.Item(index).Kind(kind).Seals({kOwnSeal});
        item.Set(ItemRecord::kCategory, game::ItemCategoryOfKind(kind)).Set(ItemRecord::kSealCapacity, kCapacity);
        item.Set(ItemRecord::kKindStamp, kind).Set(ItemRecord::kKindStampCopy, kind);
        item.Set(ItemRecord::kKindStamp2, kind).Set(ItemRecord::kKindStamp2Copy, kind);
        return item.Address();
    }
    // A synthesis monster (handled by the monster rules already) holding
    // the base, then the material.
    std::array<GameAddress, 2> Hold(std::uint16_t base, std::uint16_t material) {
        const std::array<GameAddress, 2> items{Put(kFirstItem, base), Put(kFirstItem + 1, material)};
        PlaceMonster(kSynthesisMonster, 1, 20, 20, "ケルナ+").Holding(items);
        return items;
    }
    State StateAt(GameAddress at) {
        const std::vector<std::uint8_t> ids = Mem().Bytes(at + ItemRecord::kSealIds.Offset(), 16);
        return {Mem().U16(at + ItemRecord::kSealCapacity.Offset()),
                {ids.begin(), ids.begin() + Mem().U8(at + ItemRecord::kSealCount.Offset())}};
    }
    bool Freed(GameAddress at) { return Mem().U16(at + ObjRecord::kTypeWord.Offset()) == 0xFFFF; }
};

TEST_F(ChaoticMpSynthesis, TheNineSealRows) {
    constexpr std::uint32_t kMonsters = 1;
    constexpr std::uint32_t kMonstersExtraSlot = 5;
    const TokushuGouseiRow expected[] = {
        {kMonsters, 569, {45, 0, 0}, {84, 0, 0}, 0},
        {kMonsters, 100, {35, 35, 35}, {84, 84, 84}, 0},
        {kMonsters, 367, {39, 39, 0}, {83, 83, 0}, 0},
        {kMonsters, 175, {46, 0, 0}, {89, 0, 0}, 0},
        {kMonsters, 109, {44, 0, 0}, {0, 0, 0}, 0},
        {kMonsters, 222, {2, 0, 0}, {0, 0, 0}, 0},
        {kMonsters, 182, {34, 0, 0}, {0, 0, 0}, 0},
        {kMonstersExtraSlot, 401, {153, 0, 0}, {153, 0, 0}, 0},
        {kMonstersExtraSlot, 111, {153, 0, 0}, {153, 0, 0}, 0},
    };
    const game::TokushuGouseiRows& rows = Current().TokushuGouseiRows();
    ASSERT_EQ(rows.size(), std::size(expected));
    for (std::size_t k = 0; k < std::size(expected); ++k) {
        EXPECT_EQ(std::bit_cast<RowBytes>(rows[static_cast<std::uint32_t>(k)]), std::bit_cast<RowBytes>(expected[k]))
            << "row " << k;
    }
    EXPECT_TRUE(Current().TokushuGouseiEntries().empty());
}

// A material after a weapon or shield: its seals added, or a slot more; a
// row without shield seals leaves a shield and its material alone.
TEST_F(ChaoticMpSynthesis, SynthesisMonsterMergesTheMaterial) {
    struct Case {
        std::uint16_t base;
        std::uint16_t material;
        State after;  // the base's; the material is freed unless the base is unchanged
    };
    const State unchanged{kCapacity, {kOwnSeal}};
    const Case cases[] = {
        {kWeapon, 569, {kCapacity, {kOwnSeal, 45}}},
        {kShield, 100, {kCapacity, {kOwnSeal, 84, 84, 84}}},
        {kWeapon, 222, {kCapacity, {kOwnSeal, 2}}},
        {kWeapon, 401, {kCapacity + 1, {kOwnSeal}}},
        {kShield, 111, {kCapacity + 1, {kOwnSeal}}},
        {kShield, 222, unchanged},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << c.base << " with " << c.material);
        const std::array<GameAddress, 2> items = Hold(c.base, c.material);
        Pass();
        EXPECT_EQ(StateAt(items[0]), c.after);
        EXPECT_EQ(Freed(items[1]), !(c.after == unchanged));
    }
}

}  // namespace
