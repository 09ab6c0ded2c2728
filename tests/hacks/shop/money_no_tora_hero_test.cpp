// MoneyNoTora's hero: gitan is the hero's life, 30,000 to start with and at
// most 500,000, and effect word 8 set once; through the real driver.

#include <gtest/gtest.h>

#include <cstdint>

#include "game/memory/game_address.h"
#include "game/records/chara_record.h"
#include "game/records/item_record.h"
#include "game/records/obj_table.h"
#include "money_no_tora_fixture.h"

namespace {

using game::CharaRecord;
using game::ItemRecord;

// Puts the hero into chosen states and reads back what one new turn or driver tick makes of his
// gitan, death mark and effect word 8. Each test selects a floor with Play, writes the turn total
// and gitan, and only then runs the turn, since the outcome depends on the values it finds. A
// revival bracelet in the inventory shows whether a death is final.
class MoneyHero : public sim::MoneyNoToraTest {
protected:
    static constexpr std::uint32_t kRevivalRecord = 310;

    std::uint16_t DeadMark() { return HeroU16(CharaRecord::kDeadMark.Offset()); }
    game::GameAddress EffectWord8() { return game.ObjTable() + game::GameWorkArea::kEffectWords.Offset() + 8; }
    // A revival bracelet (kind 108) carried in the first inventory row.
    void CarryRevivalBracelet() {
        ClearRecord(kRevivalRecord);
        game.Item(kRevivalRecord).Kind(108).InInventory(0);
    }
    std::uint16_t RevivalKind() { return ItemValue(ItemRecord::kKind, kRevivalRecord); }
};

TEST_F(MoneyHero, ANewAdventureStartsWith30000AndLaterNoGitanKillsForGood) {
    Play(5);
    CarryRevivalBracelet();
    SetTotalTurns(1);
    SetGitan(0);
    NewTurn(11);
    EXPECT_EQ(Gitan(), 30000u);
    EXPECT_EQ(DeadMark(), 0) << "the gitan comes before the check";
    EXPECT_EQ(RevivalKind(), 108);

    SetTotalTurns(2);
    // The same zero at total turn 2 gets no starting sum, so the hero is marked dead, and the
    // bracelet turning from kind 108 into 100 shows that it cannot save him.
    SetGitan(0);
    NewTurn(12);
    EXPECT_EQ(Gitan(), 0u);
    EXPECT_EQ(DeadMark(), 1);
    EXPECT_EQ(RevivalKind(), 100) << "revival no longer works";
}

TEST_F(MoneyHero, GitanAbove500000IsCutAndLessIsLeftAlone) {
    struct Case {
        std::uint32_t gitan;
        std::uint32_t after;
    };
    const Case cases[] = {{600000, 500000}, {500001, 500000}, {500000, 500000}, {1, 1}};
    Play(5);
    SetTotalTurns(40);
    std::uint16_t turns = 11;
    for (const Case& c : cases) {
        SCOPED_TRACE(c.gitan);
        SetGitan(c.gitan);
        NewTurn(turns++);
        EXPECT_EQ(Gitan(), c.after);
        EXPECT_EQ(DeadMark(), 0);
        // The record may be written only when the sum changes: 600000 and 500001 cause a write,
        // 500000 and 1 none.
        EXPECT_EQ(RecordWritten(game::ObjTable::kHeroRecord), c.gitan != c.after);
    }
}

TEST_F(MoneyHero, EffectWord8Becomes300OnlyFromUnset) {
    Play(5);
    SetGitan(1000);
    SetTotalTurns(40);
    Mem().SetU16(EffectWord8(), 0xFFFF);
    DriverTick();
    EXPECT_EQ(Mem().U16(EffectWord8()), 300);

    Mem().SetU16(EffectWord8(), 7);
    DriverTick();
    EXPECT_EQ(Mem().U16(EffectWord8()), 7);
    // Reading 7 back would not reveal a rewrite of 7, so the writes are searched for a range
    // covering the word's address.
    for (const auto& [address, bytes] : Writes()) {
        EXPECT_FALSE(address <= EffectWord8().Value() && EffectWord8().Value() < address + bytes.size());
    }
}

}  // namespace
