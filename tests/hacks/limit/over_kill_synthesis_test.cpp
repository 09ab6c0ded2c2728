// OverKill's five synthesis rows through the per-object pass with the hack
// current: a weapon absorbs the five weapons without gaining a seal, in pots
// and with synthesis monsters; a shield never does.

#include <gtest/gtest.h>

#include <array>
#include <cstdint>
#include <ostream>

#include "game/memory/game_address.h"
#include "game/records/item_kind.h"
#include "game/records/item_record.h"
#include "hacks/limit/over_kill_easy.h"
#include "over_kill_synthesis_fixture.h"

namespace {

using game::GameAddress;
using game::ItemRecord;
using sim::SealState;

using Container = sim::SynthesisContainer;

// The base's seals and whether the material was used up.
struct Outcome {
    SealState seals;
    bool used;
    bool operator==(const Outcome&) const = default;
};
std::ostream& operator<<(std::ostream& out, const Outcome& o) {
    return out << o.seals << (o.used ? ", used" : ", kept");
}

template <typename Hack>
class OverKillSynthesisTest : public sim::OverKillSynthesisTestBase {
protected:
    // A seal the item rules leave on unworn weapons and shields.
    static constexpr std::uint8_t kBaseSeal = 40;

    void SetUp() override { PlayIn<Hack>(15, 5); }

    Outcome Synthesize(Container container, std::uint16_t base, std::uint16_t material) {
        const std::array<GameAddress, 2> items{Put(kFirstItem, base), Put(kFirstItem + 1, material)};
        game.Item(kFirstItem).Seals({kBaseSeal});
        const bool used = SynthesizeIn(container, items);
        return {StateAt(items[0]), used};
    }
};

using OverKillClasses = testing::Types<hacks::VeyraHackOverKill, hacks::VeyraHackOverKillEasy>;
TYPED_TEST_SUITE(OverKillSynthesisTest, OverKillClasses);

TYPED_TEST(OverKillSynthesisTest, AWeaponAbsorbsTheFiveWeaponsWithoutSeals) {
    using Test = OverKillSynthesisTest<TypeParam>;
    const SealState alone{Test::kCapacity, {Test::kBaseSeal}};
    struct Case {
        Container container;
        std::uint16_t base;
        std::uint16_t material;
        Outcome after;
    };
    const Case cases[] = {
        {Container::kPot, Test::kWeapon, 26, {alone, true}},      // 如意棒
        {Container::kPot, Test::kWeapon, 25, {alone, true}},      // モーニングスター
        {Container::kPot, Test::kWeapon, 22, {alone, true}},      // ヤリ
        {Container::kPot, Test::kWeapon, 20, {alone, true}},      // ぶっとびハンマー
        {Container::kMonster, Test::kWeapon, 23, {alone, true}},  // アイアンヘッドの頭
        {Container::kPot, Test::kWeapon, 24, {alone, false}},     // not a row
        {Container::kPot, Test::kShield, 26, {alone, false}},
        {Container::kMonster, Test::kShield, 22, {alone, false}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << (c.container == Container::kPot ? "pot: " : "monster: ") << c.base
                                        << " with " << c.material);
        EXPECT_EQ(this->Synthesize(c.container, c.base, c.material), c.after);
    }
}

}  // namespace
