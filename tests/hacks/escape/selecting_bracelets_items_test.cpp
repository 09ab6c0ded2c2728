// SelectingBracelets' custom items against the simulated game, through the
// real selection, the hack's registrations, the driver and the per-object
// pass: the explosion bracelet's countdown and warp, the burning bracelet's
// and the pass-by scroll's bytes, and the bracelet guard.

#include <gtest/gtest.h>

#include <cstdint>
#include <map>
#include <stdexcept>
#include <string>
#include <string_view>
#include <vector>

#include "game/memory/game_address.h"
#include "game/records/chara_record.h"
#include "game/records/item_record.h"
#include "hack/veyra_hack.h"
#include "hacks/escape/selecting_bracelets.h"
#include "hacks/escape/selecting_bracelets_items.h"
#include "items/original_item.h"
#include "selecting_bracelets_fixture.h"
#include "support/hack_pass.h"

namespace sim {
namespace {

using Hack = hacks::VeyraHackSelectingBracelets;
using Bakufuu = Hack::OriginalItemRingBakufuu_takatobi_l;
using Kamihitoe = Hack::OriginalItemRingKamihitoe2_l;
using Scroll = Hack::OriginalItemScrollYarisugoshi_l;
using RingGuard = Hack::OriginalItemRingRing_l;
using Bytes = std::vector<std::uint8_t>;

// The kinds by which registrations are looked up and bracelets put on the hero; they must match
// the kinds the hack registers, or Registered() throws.
constexpr std::uint16_t kBakufuuKind = 126;
constexpr std::uint16_t kKamihitoeKind = 119;
constexpr std::uint16_t kScrollKind = 213;
constexpr std::uint16_t kGuardKind = 122;
// Not looked up as a registration here: it is worn, alone or beside 119, to change the byte at
// 0xCE976 from 0x02 to 0x0E.
constexpr std::uint16_t kBlastGuardKind = 112;

// Each site has two expected states, the item's bytes and the game's. Both are compared over the
// whole run, so their lengths must equal the counts passed to Data(): 11 at 0x7874 and 0x2B4E3, 5
// at 0x2DA31.
const Bytes kWarpOn7874{0x1F, 0x80, 0x01, 0x00, 0x01, 0x06, 0x06, 0x06, 0x06, 0x06, 0x06};
const Bytes kGame7874{0x1A, 0x80, 0x01, 0x33, 0x00, 0x56, 0x65, 0x10, 0x01, 0x00, 0x69};
const Bytes kWarpOn2DA31{0x1F, 0xB8, 0x01, 0x00, 0x01};
const Bytes kGame2DA31{0x28, 0xB8, 0x01, 0x00, 0x01};
const Bytes kBurnOn2B4E3{0x1F, 0x80, 0x01, 0x00, 0x01, 0x06, 0x06, 0x06, 0x06, 0x06, 0x06};
const Bytes kGame2B4E3{0x1A, 0x80, 0x01, 0x33, 0x00, 0x56, 0x2F, 0x10, 0x01, 0x00, 0x36};

// A text's bytes and its NUL.
Bytes WithNul(std::string_view text) {
    // The NUL is part of the comparison, so a count passed to Data() for a text is its encoded
    // length plus one.
    Bytes bytes(text.begin(), text.end());
    bytes.push_back(0);
    return bytes;
}

class SelectingBraceletsItemsTest : public SelectingBraceletsTest {
protected:
    // The hack's registration of the class for `kind`, on every floor.
    template <typename Item>
    Item& Registered(std::uint16_t kind) {
        for (const hack::OriginalItemEntry& entry : Hack().OriginalItems()) {
            // A registration limited to some floors is passed over, even when its kind fits.
            if (entry.itemKind != kind || entry.firstFloor != 1 || entry.lastFloor != hack::kToLastFloor) continue;
            // Another class registered for the same kind fails the cast and the search goes on.
            if (auto* item = dynamic_cast<Item*>(entry.item.get())) return *item;
        }
        // A reference leaves no null to hand back, so a missing registration ends the test here.
        throw std::logic_error("no registration of the class for the kind");
    }
    // Leaves the bracelet worn at turn 10, so NewTurn(11) is one turn on. The countdown is set
    // after the tick, which makes it hold whatever that tick did to the field.
    Bakufuu& WornBakufuu(std::int32_t countdown) {
        Play(5, 10);
        Bakufuu& ring = Registered<Bakufuu>(kBakufuuKind);
        WearKinds(game, {kBakufuuKind});
        DriverTick();
        ring.countdown = countdown;
        return ring;
    }

    Bytes Data(std::uint32_t offset, std::uint32_t count = 1) { return Mem().Bytes(Block() + offset, count); }
    // Overwrites a site with bytes that are not expected there, so that a later match proves a
    // fresh write and not a leftover.
    void Spoil(std::uint32_t offset, const Bytes& bytes) { Mem().SetBytes(Block() + offset, bytes); }
    std::uint8_t HeroU8(std::uint16_t offset) { return Mem().U8(HeroAt(offset)); }
    // The warp statuses as the explosion sets them: bit 0x08 of +102, +404, +405, +430.
    struct Warp {
        bool flag;
        std::uint8_t byte404;
        std::uint8_t byte405;
        std::uint16_t counter;
        // Lets one EXPECT_EQ compare all four statuses. A braced Warp inside the macro needs its
        // own parentheses, as the preprocessor would split it at the commas.
        bool operator==(const Warp&) const = default;
    };
    // Looks only at bit 0x08 of +102; a test about the other bits has to read the byte itself.
    Warp HeroWarp() { return {(HeroU8(102) & 0x08) != 0, HeroU8(404), HeroU8(405), HeroU16(430)}; }
    // Replaces the whole byte at +102, so the hero's other bits there are cleared as well.
    void SetHeroWarp(const Warp& warp) {
        SetHeroU8(102, warp.flag ? 0x08 : 0);
        SetHeroU8(404, warp.byte404);
        SetHeroU8(405, warp.byte405);
        SetHeroU16(430, warp.counter);
    }
};

// ---- The explosion bracelet.

TEST_F(SelectingBraceletsItemsTest, ExplosionCountsThreeTurnsDownAndWarpsInTheTickItReachesZero) {
    Bakufuu& ring = WornBakufuu(3);
    SetHeroWarp({false, 0, 0, 0});
    for (const std::int32_t left : {2, 1}) {
        // From turn 10 with a count of 3: turn 11 leaves 2, turn 12 leaves 1.
        NewTurn(static_cast<std::uint16_t>(13 - left));
        EXPECT_EQ(ring.countdown, left);
        EXPECT_EQ(Data(0x7874, 11), kGame7874);
        EXPECT_EQ(Data(0x2DA31, 5), kGame2DA31);
        EXPECT_EQ(Data(0x789D), Bytes{0x04});
        EXPECT_EQ(Data(0x78A3), Bytes{0x04});
        EXPECT_EQ(HeroWarp(), (Warp{false, 0, 0, 0}));
    }
    NewTurn(13);
    EXPECT_EQ(ring.countdown, 0);
    EXPECT_EQ(Data(0x7874, 11), kWarpOn7874);
    EXPECT_EQ(Data(0x2DA31, 5), kWarpOn2DA31);
    // These two single bytes hold 0x04 while the count runs and go back to their pristine values
    // in the tick that switches the warp on, the reverse of the two longer sites.
    EXPECT_EQ(Data(0x789D), Pristine(0x789D, 1));
    EXPECT_EQ(Data(0x78A3), Pristine(0x78A3, 1));
    EXPECT_EQ(HeroWarp(), (Warp{true, 1, 1, 0xFFFF}));
}

TEST_F(SelectingBraceletsItemsTest, ExplosionKeepsOtherHeroBitsAndAHigher405) {
    WornBakufuu(1);
    // The flag is merged in, 0x41 | 0x08 = 0x49. +404 is overwritten, 7 becoming 1, while +405 is
    // only ever raised to 1, so the 2 stays.
    SetHeroU8(102, 0x41);
    SetHeroU8(404, 7);
    SetHeroU8(405, 2);
    NewTurn(11);
    EXPECT_EQ(HeroU8(102), 0x49);
    EXPECT_EQ(HeroU8(404), 1);
    EXPECT_EQ(HeroU8(405), 2);
    EXPECT_EQ(HeroU16(430), 0xFFFF);
}

TEST_F(SelectingBraceletsItemsTest, AJumpOfFiveTurnsStopsTheCountAtZero) {
    Bakufuu& ring = WornBakufuu(3);
    // Turn 10 to 15 would take 3 down to -2; the count is held at 0 and the warp still starts.
    NewTurn(15);
    EXPECT_EQ(ring.countdown, 0);
    EXPECT_EQ(Data(0x7874, 11), kWarpOn7874);
}

TEST_F(SelectingBraceletsItemsTest, RearmedOnceTheWarpHasEndedAndDrawnAtTheNextTurn) {
    Bakufuu& ring = WornBakufuu(1);
    NewTurn(11);
    ASSERT_EQ(HeroWarp(), (Warp{true, 1, 1, 0xFFFF}));
    // While +405 is 1 the warp goes on.
    NewTurn(12);
    EXPECT_EQ(ring.countdown, 0);
    EXPECT_EQ(HeroU16(430), 0xFFFF);
    // The game lowered +405: the pass re-arms and clears +430 after the
    // tick's bytes were written.
    SetHeroU8(405, 0);
    NewTurn(13);
    // Only the marker is set in this tick; the new count waits for a draw at the next turn change.
    EXPECT_EQ(ring.countdown, Bakufuu::kToRearm);
    EXPECT_EQ(HeroU16(430), 0);
    EXPECT_EQ(Data(0x7874, 11), kWarpOn7874);
    // 3 + 14 % 13 drawn, one turn counted at once; the game's bytes back.
    NewTurn(14, {14, 14, 14, 14});
    EXPECT_EQ(ring.countdown, 3);
    EXPECT_EQ(Data(0x7874, 11), kGame7874);
    EXPECT_EQ(Data(0x2DA31, 5), kGame2DA31);
    EXPECT_EQ(Data(0x789D), Bytes{0x04});
    EXPECT_EQ(Data(0x78A3), Bytes{0x04});
    EXPECT_EQ(HeroU16(430), 0);
    // A +430 the game cleared itself: no second re-arm.
    ring.countdown = 0;
    // The same statuses as when the pass re-armed above, except that +430 is already 0: a lowered
    // +405 alone is not enough.
    SetHeroWarp({true, 1, 0, 0});
    NewTurn(15);
    EXPECT_EQ(ring.countdown, 0);
}

TEST_F(SelectingBraceletsItemsTest, NotWornTheGameBytesComeBackAndTheCountStays) {
    Bakufuu& ring = WornBakufuu(4);
    NewTurn(11);
    ASSERT_EQ(ring.countdown, 3);
    WearKinds(game, {});
    Spoil(0x7874, kWarpOn7874);
    Spoil(0x2DA31, kWarpOn2DA31);
    Spoil(0x789D, {0x55});
    Spoil(0x78A3, {0x55});
    DriverTick();  // taken off
    // Two turns after the last count, yet the 3 must stay, as turns pass uncounted while the
    // bracelet is off.
    NewTurn(13);
    EXPECT_EQ(ring.countdown, 3);
    EXPECT_EQ(Data(0x7874, 11), kGame7874);
    EXPECT_EQ(Data(0x2DA31, 5), kGame2DA31);
    EXPECT_EQ(Data(0x789D), Bytes{0x04});
    EXPECT_EQ(Data(0x78A3), Bytes{0x04});
    // At zero but not worn: no warp either.
    ring.countdown = 0;
    SetHeroWarp({false, 0, 0, 0});
    NewTurn(14);
    EXPECT_EQ(Data(0x7874, 11), kGame7874);
    EXPECT_EQ(HeroWarp(), (Warp{false, 0, 0, 0}));
}

TEST_F(SelectingBraceletsItemsTest, WithoutATurnChangeNothingMoves) {
    // With 1 left, a single turn counted by mistake would start the warp and show up in every
    // check below.
    Bakufuu& ring = WornBakufuu(1);
    // Drops the writes made by the setup, so that the log holds those of the next tick alone.
    game.ClearWriteLog();
    const std::vector<Write> writes = DriverTick();
    EXPECT_EQ(ring.countdown, 1);
    EXPECT_TRUE(RecordWrites(game::ObjTable::kHeroRecord).empty());
    // Other writes to the block are allowed; the check rejects those that start at 0x7874.
    for (const auto& [offset, bytes] : BlockWrites()) EXPECT_NE(offset, 0x7874u);
}

// ---- The burning bracelet.

TEST_F(SelectingBraceletsItemsTest, BurningBraceletFloorStartBytesAndMessage) {
    Play(5, 10);
    // Called for its throw: the returned item is not needed, but the test stops if the
    // registration is missing.
    Registered<Kamihitoe>(kKamihitoeKind);
    StartFloor(6);
    EXPECT_EQ(Data(0xCE976), Bytes{0x02});
    // The last byte is the bracelet's own kind, and the same seven bytes are expected at both
    // sites.
    const Bytes kindTest{0x15, 0x11, 0xB0, 0x02, 0x01, 0x00, 119};
    EXPECT_EQ(Data(0xCE984, 7), kindTest);
    EXPECT_EQ(Data(0xCE98F, 7), kindTest);
    EXPECT_EQ(Data(0xCE9A5), Bytes{127});
    // 37 is 17 full-width characters at two bytes each, the space, the exclamation mark and the
    // NUL. The literal must therefore be compiled to a two-byte encoding.
    EXPECT_EQ(Data(0xCE9CC, 37), WithNul("紙一重の腕輪が やけてしまった!　　　"));
}

TEST_F(SelectingBraceletsItemsTest, BurningBraceletFollowsWhatIsWornOnEachTurnChange) {
    struct Case {
        std::vector<std::uint16_t> worn;
        Bytes site2B4E3;
        std::uint8_t reaction;
    };
    // The two sites are independent: 0x2B4E3 follows 119 and 0xCE976 follows 112. The last case
    // wears both to show that neither hides the other.
    const Case cases[] = {
        {{}, kGame2B4E3, 0x02},
        {{kKamihitoeKind}, kBurnOn2B4E3, 0x02},
        {{kBlastGuardKind}, kGame2B4E3, 0x0E},
        {{kBlastGuardKind, kKamihitoeKind}, kBurnOn2B4E3, 0x0E},
    };
    Play(5, 10);
    Registered<Kamihitoe>(kKamihitoeKind);
    DriverTick();  // the floor's start for the hack
    std::uint16_t turn = 10;
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::PrintToString(c.worn));
        WearKinds(game, c.worn);
        // Spoiled anew for each case, since neighbouring cases can expect the same bytes and a
        // missed write would go unseen.
        Spoil(0x2B4E3, Bytes(11, 0x55));
        Spoil(0xCE976, {0x55});
        DriverTick();
        EXPECT_EQ(Data(0xCE976), Bytes{0x55}) << "only on a turn change";
        NewTurn(++turn);
        EXPECT_EQ(Data(0x2B4E3, 11), c.site2B4E3);
        EXPECT_EQ(Data(0xCE976), Bytes{c.reaction});
    }
}

// ---- The pass-by scroll.

TEST_F(SelectingBraceletsItemsTest, ScrollBytesAtFloorStartAndADrawnChanceEachTurn) {
    Play(5, 10);
    Registered<Scroll>(kScrollKind);
    StartFloor(6);
    EXPECT_EQ(Data(0x76D7F), Bytes{0x3A});
    EXPECT_EQ(Data(0x76D88), Bytes{0x4B});
    EXPECT_EQ(Data(0x76DA3), Bytes{0x3B});
    // 0x32 is 50, the value in place at floor start, before a turn change has drawn one.
    EXPECT_EQ(Data(0x76DA7), Bytes{0x32});
    EXPECT_EQ(Data(0x76DD7, 26), WithNul("魔物 を壺に閉じ込めた！　"));

    struct Case {
        int draw;
        std::uint8_t chance;
    };
    std::uint16_t turn = 1;
    for (const Case c : {Case{0, 1}, Case{99, 100}, Case{150, 51}}) {
        SCOPED_TRACE(c.draw);
        // Eight equal draws, so it does not matter which of them the scroll takes. The chance is 1
        // + draw % 100, which gives 1 to 100: 0 gives 1, 99 gives 100 and 150 gives 51.
        NewTurn(++turn, std::vector<int>(8, c.draw));
        EXPECT_EQ(Data(0x76DA7), Bytes{c.chance});
    }
    // A draw of 7 would give 8 if it were used; the 51 of the last turn must stay.
    DriverTick({7, 7, 7, 7});
    EXPECT_EQ(Data(0x76DA7), Bytes{51}) << "only on a turn change";
}

// ---- Definitions.

TEST_F(SelectingBraceletsItemsTest, DefinitionsHoldTheirPricesTextsAndFields) {
    using items::TextId;
    using items::ItemValue;
    Play(5, 10);
    const Bakufuu& bakufuu = Registered<Bakufuu>(kBakufuuKind);
    EXPECT_EQ(bakufuu.values.at(ItemValue::kBuyPrice), 3000);
    EXPECT_EQ(bakufuu.values.at(ItemValue::kSellPrice), 1500);
    EXPECT_EQ(bakufuu.texts.at(TextId::kName), "爆風高飛びの腕輪");
    EXPECT_EQ(bakufuu.texts.at(TextId::kReading), "ばくふうたかとび");
    EXPECT_EQ(bakufuu.texts.at(TextId::kDescription), "たまに爆発してワープする");
    EXPECT_EQ(bakufuu.recordFields.at(448), 1);

    const Kamihitoe& kamihitoe = Registered<Kamihitoe>(kKamihitoeKind);
    EXPECT_EQ(kamihitoe.values.at(ItemValue::kBuyPrice), 15000);
    EXPECT_EQ(kamihitoe.values.at(ItemValue::kSellPrice), 7500);
    EXPECT_EQ(kamihitoe.texts.at(TextId::kName), "紙一重の腕輪");
    EXPECT_EQ(kamihitoe.texts.at(TextId::kReading), "かみひとえのうでわ");
    EXPECT_EQ(kamihitoe.texts.at(TextId::kDescription), "攻撃をかわしやすくなる\n炎系ダメージを受けると燃える");

    const Scroll& scroll = Registered<Scroll>(kScrollKind);
    // Whole maps are compared for the scroll, so an added field, price or text fails too, unlike
    // the lookups by key for the bracelets above.
    EXPECT_EQ(scroll.recordFields, (std::map<std::int32_t, std::uint16_t>{
                                       {448, 11}, {450, 0}, {458, 3944}, {462, 4070}, {346, 0}}));
    EXPECT_EQ(scroll.values, (std::map<std::int32_t, std::int32_t>{{128, 1000}, {132, 500}}));
    EXPECT_EQ(scroll.texts, (std::map<std::int32_t, std::string>{
                                {236, "やりすごしの巻物"},
                                {260, "やりすごしのまきもの"},
                                {284, "部屋内のモンスターが\nやりすごし状態になる。"},
                                {8196, "壺過"},
                                {8198, "壺過　"},
                                {8200, "やりすご"},
                                {8202, "やりすごし"},
                            }));
}

// ---- The bracelet guard.

TEST_F(SelectingBraceletsItemsTest, BraceletGuardLeavesOutItselfAndTheAlchemistsBracelet) {
    Play(5, 10);
    RingGuard& guard = Registered<RingGuard>(kGuardKind);
    for (const std::uint16_t kind : {121, 122, 123, 124, 126}) {
        // 121 and 124 border the two exceptions and show that they end there; 126 is the kind
        // placed in the inventory below.
        EXPECT_EQ(guard.IsIgnoredRing(kind), kind == 122 || kind == 123) << kind;
    }
    // Worn, it protects a bracelet of 126 in the inventory but not one of 123.
    WearKinds(game, {kGuardKind});
    game.Item(410).Kind(123).InInventory(2);
    game.Item(411).Kind(126).InInventory(3);
    DriverTick();
    DriverTick();
    // Only bit 0x08 of the flags is compared. Both items go through the same two ticks, so the
    // difference comes from their kinds.
    EXPECT_EQ(ItemValue(game::ItemRecord::kFlags, 410) & 0x08, 0);
    EXPECT_EQ(ItemValue(game::ItemRecord::kFlags, 411) & 0x08, 0x08);
}

}  // namespace
}  // namespace sim
