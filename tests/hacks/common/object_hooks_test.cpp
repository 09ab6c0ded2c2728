/*
 * Runs object hooks for one pass at a time against a synthetic game and checks what they leave in
 * its memory. A test sets up records through `game`, chooses a hack class with Select, calls Run
 * with UpdateObjects, and then reads fields back at raw byte offsets or asks RecordWrites whether
 * the pass wrote the record at all. The small hack classes forward a single conversion callback to
 * one shared function, while Group2020Hack is a complete hack under test. Records have to be in
 * place before Run, and tests that depend on a new turn must call NextTurn before it.
 */
#include "hacks/common/object_hooks.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <optional>
#include <set>
#include <string>
#include <vector>

#include "game/util/random.h"
#include "game/data/game_data_resource.h"
#include "game/records/chara_record.h"
#include "game/records/chara_records.h"
#include "game/records/item_definition.h"
#include "game/records/item_record.h"
#include "game/records/item_texts.h"
#include "game/records/obj_record.h"
#include "game/records/obj_table.h"
#include "game/records/trap_record.h"
#include "hacks/common/share_weapon_shield2020.h"
#include "hack/veyra_hack.h"
#include "support/hack_pass.h"
#include "support/synthetic_resource.h"

using namespace game;

namespace {

using Bytes = std::vector<std::uint8_t>;
using Mask = hack::VeyraHack::Mask;

// Hacks whose hooks are the shared bodies, as the hack classes name them.
class PlayTimeHack : public hack::VeyraHack {
public:
    // The mask from the shared function is returned unchanged, so the test sees the write-back
    // that function asked for and nothing added by the wrapper.
    Mask ObjConvertVeyra(ObjView obj, ObjExtView, GameAddress) override { return hacks::KillHeroAfterPlayTimeLimit(obj); }
};
class StartLevelHack : public hack::VeyraHack {
public:
    Mask ObjConvertVeyra(ObjView obj, ObjExtView, GameAddress) override { return hacks::RaiseHeroToLevel5OnFloor1(obj); }
};
class SealCapacityHack : public hack::VeyraHack {
public:
    Mask ObjConvertItem(ObjView obj, ObjExtView, GameAddress) override { return hacks::RaiseNewWeaponSealCapacity(obj); }
};
class ShowTrapHack : public hack::VeyraHack {
public:
    Mask ObjConvertTrap(ObjView obj, ObjExtView ext, GameAddress) override { return hacks::ShowPlainTrap(obj, ext); }
};
class FloorStateHack : public hack::VeyraHack {
public:
    // Unlike the other wrappers, this one also passes on the record's game address, which the
    // shared function takes as its second argument.
    Mask ObjConvertFloorState(ObjView obj, GameAddress at) override {
        return hacks::MoveFloorStateOffMapOnFloor99(obj, at);
    }
};
using Group2020Hack = hacks::VeyraHackShareWeaponShield2020;

class ObjectHooks : public sim::HackPassTest {
protected:
    ObjectHooks() : HackPassTest(2, 3) {}

    // Enters the floor and ticks once, so that the turn count of the next
    // pass is unchanged unless the test moves it on.
    void Enter(std::uint8_t type, std::uint16_t floor, int floorIndex = -1) {
        game.EnterDungeon(type, floor, floorIndex);
        SetTurns(turns_);
        Tick();
    }
    // The count goes up before it is set, so the next Run sees a turn count that differs from the
    // one Enter or the previous call left behind: 10 becomes 11 on the first use.
    void NextTurn() { SetTurns(++turns_); }

    // Shared by Enter and NextTurn, so that entering another floor does not change the count by
    // itself.
    std::uint16_t turns_ = 10;
};

using Ranges = std::vector<std::pair<std::uint32_t, std::size_t>>;

TEST_F(ObjectHooks, PlayTimeKillsTheHeroOnlyAboveTheLimit) {
    // The limit itself is still allowed. Both sides of the boundary are run, so a comparison with
    // >= in the hook would fail the first round.
    for (const std::uint32_t playTime : {hacks::kPlayTimeLimit, hacks::kPlayTimeLimit + 1}) {
        // The mark starts at 0 in both rounds, so a 1 read back at +444 has to come from this
        // pass.
        game.Hero().Set(CharaRecord::kDeadMark, 0);
        game.SetWorkArea(GameWorkArea::kPlayTime, playTime);
        Select<PlayTimeHack>();
        Run(&hack::VeyraHack::UpdateObjects);
        const bool killed = playTime > hacks::kPlayTimeLimit;
        EXPECT_EQ(Mem().U16(game.Record(ObjTable::kHeroRecord) + 444), killed ? 1 : 0) << playTime;
        // At the limit the hero's record must not be written at all; writing back the same values
        // would fail here too.
        EXPECT_EQ(RecordWrites(ObjTable::kHeroRecord).empty(), !killed) << playTime;
    }
}

TEST_F(ObjectHooks, HeroStartsAtLevel5OnlyOnFloor1BelowLevel5) {
    struct Case {
        std::uint16_t floor;
        std::uint16_t level;
        bool raised;
    };
    // The two raised cases are the level just below 5 and the lowest level. The others each break
    // one condition: floor 2 with a level that would qualify, and floor 1 with level 5 already
    // reached.
    const Case cases[] = {{1, 4, true}, {1, 1, true}, {2, 4, false}, {1, 5, false}};
    for (const Case& c : cases) {
        Enter(2, c.floor);
        // HP 7, maximum 9 and experience 3 all differ from the raised values 35, 35 and 100, so
        // each of the checks below can tell a changed field from an untouched one.
        game.Hero().Level(c.level).Hp(7).Set(CharaRecord::kMaxHp, 9).Set(CharaRecord::kExperience, 3);
        Select<StartLevelHack>();
        Run(&hack::VeyraHack::UpdateObjects);
        const GameAddress hero = game.Record(ObjTable::kHeroRecord);
        const std::string at = "floor " + std::to_string(c.floor) + " level " + std::to_string(c.level);
        EXPECT_EQ(Mem().U16(hero + 354), c.raised ? 5 : c.level) << at;
        EXPECT_EQ(Mem().U16(hero + 358), c.raised ? 35 : 7) << at;
        EXPECT_EQ(Mem().U16(hero + 362), c.raised ? 35 : 9) << at;
        EXPECT_EQ(Mem().U32(hero + 128), c.raised ? 100u : 3u) << at;
        EXPECT_EQ(RecordWrites(ObjTable::kHeroRecord).empty(), !c.raised) << at;
    }
}

// The synthetic resource with the kind's pristine seal capacity replaced.
class PlantedSealCapacity {
public:
    // Remembers the installed resource, patches one byte in a private copy of the synthetic bytes,
    // and installs a resource made from that copy. The byte sits at kExtra + 1 within the kind's
    // entry, and at() throws if the offset lies outside the data. Items have to be processed while
    // this object is alive for the planted capacity to count.
    PlantedSealCapacity(std::uint16_t kind, std::uint8_t capacity)
        : previous_(TheGameDataResource()), bytes_(sim::SyntheticResource()) {
        const ItemDefinition definition(kind, DataSource::kPristine);
        bytes_.at(static_cast<std::size_t>(definition.entryOffset) + ItemDataTable::kExtra + 1) = capacity;
        resource_ = std::move(GameDataResource::View(bytes_).resource);
        SetGameDataResource(&*resource_);
    }
    // The old pointer is put back before the members are destroyed, so the global never points at
    // a resource that is already gone, even when a failed assertion leaves the test early.
    ~PlantedSealCapacity() { SetGameDataResource(previous_); }

private:
    const GameDataResource* previous_;
    // Declared before resource_ and therefore destroyed after it, which keeps the bytes alive for
    // as long as the resource made from them.
    std::vector<std::uint8_t> bytes_;
    std::optional<GameDataResource> resource_;
};

TEST_F(ObjectHooks, SealHookGivesByte14WeaponsFifteenOrSixteenSeals) {
    constexpr std::uint16_t kWeapon = 12;
    // With 14 planted, the two accepted results are the capacity plus 1 and plus 2.
    const PlantedSealCapacity planted(kWeapon, 14);
    std::set<int> seen;
    // Fixed seeds make the random choice repeatable, and 24 of them give both outcomes a chance to
    // appear. A change in how many random numbers the hook draws may shift which seed gives which
    // result.
    for (std::uint32_t seed = 1; seed <= 24; ++seed) {
        SeedRandom(seed);
        // The record is reset for each seed. Both stamps go back to 0 because a weapon stamped
        // with its own kind is skipped, and the starting capacity 3 cannot be mistaken for 15 or
        // 16.
        game.Item(kRecord).Kind(kWeapon).At(4, 4).Set(ItemRecord::kKindStamp, 0).Set(ItemRecord::kKindStampCopy, 0).Set(ItemRecord::kSealCapacity, 3).Set(ItemRecord::kFlags, 0);
        Select<SealCapacityHack>();
        Run(&hack::VeyraHack::UpdateObjects);
        const int seals = Mem().U16(game.Record(kRecord) + 350);
        EXPECT_TRUE(seals == 15 || seals == 16) << "seed " << seed << ": " << seals;
        EXPECT_EQ(Mem().U8(game.Record(kRecord) + 97) & 0x01, 1);
        seen.insert(seals);
    }
    // The range check inside the loop would also pass if the hook gave 15 every time; the set
    // shows that both values occur.
    EXPECT_EQ(seen, (std::set<int>{15, 16}));
}

TEST_F(ObjectHooks, SealHookLeavesOtherItemsAndStampedWeaponsAlone) {
    struct Case {
        std::uint16_t kind;
        std::uint16_t stamp;
    };
    // Kind 200 is unstamped but is not a weapon the hook handles; kind 12 is the weapon from the
    // previous test, now with stamps equal to its kind. Each case therefore stops the hook for a
    // different reason.
    for (const Case& c : {Case{200, 0}, Case{12, 12}}) {
        game.Item(kRecord).Kind(c.kind).At(4, 4).Set(ItemRecord::kSealCapacity, 3).Set(ItemRecord::kKindStamp, c.stamp)
            .Set(ItemRecord::kKindStampCopy, c.stamp).Set(ItemRecord::kFlags, 0);
        const ObjRecordBuffer before = ReadRecord(kRecord);
        Select<SealCapacityHack>();
        Run(&hack::VeyraHack::UpdateObjects);
        const ObjRecordBuffer after = ReadRecord(kRecord);
        // Only the flag byte at +97 and the capacity at +350 are compared. The pass may change
        // other bytes of the record without failing this test.
        EXPECT_EQ(Bytes(after.begin() + 97, after.begin() + 98), Bytes(before.begin() + 97, before.begin() + 98));
        EXPECT_EQ(Mem().U16(game.Record(kRecord) + 350), 3) << c.kind;
    }
}

TEST_F(ObjectHooks, Group2020WeaponsGetTheirSealsAndLosePlus3) {
    struct Case {
        std::uint16_t floorIndex;
        std::uint16_t kind;
        std::int32_t number;
        std::int32_t numberAfter;
        // On floor index 2 either v or v + 1 is accepted, where v is kind % 8: kind 3 may end with
        // 3 or 4. On floor index 1 the result is fixed. Kind 3 gets 4 and kind 50 gets 2 + 1 = 3,
        // but kind 6 gets 8, not the 7 that v + 1 would give.
        int seals;  // -1: v or v + 1
    };
    // Synthetic pristine capacity: kind % 8.
    const Case cases[] = {
        {2, 3, 3, 2, -1},
        {2, 3, 4, 4, -1},
        {1, 3, 3, 2, 4},
        {1, 6, 0, 0, 8},
        {1, 50, 3, 2, 50 % 8 + 1},
    };
    for (const Case& c : cases) {
        // The same number serves as floor and floor index, so the expected seal rule follows from
        // this one value.
        Enter(2, c.floorIndex, c.floorIndex);
        game.Item(kRecord).Kind(c.kind).At(4, 4).Number(c.number).Set(ItemRecord::kKindStamp, 0)
            .Set(ItemRecord::kKindStampCopy, 0).Set(ItemRecord::kSealCapacity, 0)
            .Set(ItemRecord::kFlags, 0);
        Select<Group2020Hack>();
        Run(&hack::VeyraHack::UpdateObjects);
        const GameAddress item = game.Record(kRecord);
        const std::string at = "kind " + std::to_string(c.kind) + " +" + std::to_string(c.number);
        // The number is stored as 32 raw bits and read unsigned, so it is cast back to a signed
        // value before the comparison. Only a +3 goes down to +2; +4 and 0 stay as they are.
        EXPECT_EQ(static_cast<std::int32_t>(Mem().U32(item + 140)), c.numberAfter) << at;
        const int v = c.kind % 8;
        const int seals = Mem().U16(item + 350);
        if (c.seals < 0) {
            EXPECT_TRUE(seals == v || seals == v + 1) << at << ": " << seals;
        } else {
            EXPECT_EQ(seals, c.seals) << at;
        }
        EXPECT_EQ(Mem().U8(item + 97) & 0x01, 1) << at;
    }
}

TEST_F(ObjectHooks, Group2020PotsTakeTheirNumbers) {
    struct Case {
        std::uint16_t kind;
        std::int32_t number;
    };
    for (const Case& c : {Case{390, 2}, Case{401, 2}, Case{394, 1}, Case{395, 5}}) {
        // Every pot starts with number 5. Kinds 390 and 401 must drop to 2 and 394 to 1, while 395
        // still has 5 afterwards.
        game.Item(kRecord).Kind(c.kind).At(4, 4).Number(5).Set(ItemRecord::kKindStamp, 0).Set(ItemRecord::kKindStampCopy, 0);
        Select<Group2020Hack>();
        Run(&hack::VeyraHack::UpdateObjects);
        EXPECT_EQ(Mem().U32(game.Record(kRecord) + 140), static_cast<std::uint32_t>(c.number)) << c.kind;
    }
}

TEST_F(ObjectHooks, Group2020DescriptionsAreWrittenOnceOnAChangedTurn) {
    constexpr std::uint16_t kKind = 22;
    // The item already carries its own kind as stamp, so it does not count as new. Otherwise the
    // first pass could write the record for that reason, and the check for no writes would fail.
    game.Item(kRecord).Kind(kKind).At(4, 4).Set(ItemRecord::kKindStamp, kKind).Set(ItemRecord::kKindStampCopy, kKind)
        .Set(ItemRecord::kFlags2, 0x20);
    Select<Group2020Hack>();
    Run(&hack::VeyraHack::UpdateObjects);
    EXPECT_TRUE(RecordWrites(kRecord).empty()) << "no new turn";

    NextTurn();
    Run(&hack::VeyraHack::UpdateObjects);
    EXPECT_FALSE(RecordWrites(kRecord).empty());
    ObjRecordBuffer record = ReadRecord(kRecord);
    // SetItemTexts serves as a comparison here: it returns false when the record already holds the
    // given texts, which shows that the pass wrote exactly this description.
    EXPECT_FALSE(SetItemTexts(ObjView(record), game.Record(kRecord), {.name = {}, .second = {}, .third = "2マス分、攻撃がつらぬける。"}));
    EXPECT_EQ(Mem().U16(game.Record(kRecord) + 450) & 0x20, 0);

    // The turn changes again, so the turn check cannot be what prevents a write this time; the
    // pass has to notice that the text is already there.
    NextTurn();
    Run(&hack::VeyraHack::UpdateObjects);
    EXPECT_TRUE(RecordWrites(kRecord).empty()) << "already holds its description";
}

TEST_F(ObjectHooks, Group2020Kind567SellsFor1000) {
    game.Item(kRecord).Kind(567).At(4, 4).Set(ItemRecord::kKindStamp, 567).Set(ItemRecord::kKindStampCopy, 567)
        .Set(ItemRecord::kSellPrice, 5);
    Select<Group2020Hack>();
    // The price is set only on a changed turn, so the count has to move before the first pass. The
    // second new turn shows that a price of 1000 is not written again.
    NextTurn();
    Run(&hack::VeyraHack::UpdateObjects);
    EXPECT_EQ(Mem().U32(game.Record(kRecord) + 132), 1000u);
    NextTurn();
    Run(&hack::VeyraHack::UpdateObjects);
    EXPECT_TRUE(RecordWrites(kRecord).empty());
}

TEST_F(ObjectHooks, MonsterHookMarksEachMonsterOnce) {
    const GameAddress monster = game.Monster(kRecord, 40).Level(3).Hp(20).At(5, 6).Address();
    const GameAddress name = monster + CharaRecord::kName.Offset();
    struct Case {
        const char* label;
        Bytes field;  // the 30-byte field, then the byte behind it
        bool marked;
    };
    // Thirty letters fill the field without a terminator, and the '+' at index 30 is the first
    // byte beyond it. A search for the mark that runs past the field would find it and wrongly
    // skip this monster.
    Bytes full(30, 'A');
    full.push_back('+');
    const Case cases[] = {
        {"plain", {'A', 'B', 0}, true},
        {"marked", {'A', 'B', '+', 0}, false},
        {"'+' behind the field", full, true},
    };
    for (const Case& c : cases) {
        // Clears the field and the byte behind it, because SetBytes replaces only as many bytes as
        // the case lists and the same monster is used for all cases.
        Mem().Fill(name, 31, 0);
        Mem().SetBytes(name, c.field);
        Select<Group2020Hack>();
        Run(&hack::VeyraHack::UpdateObjects);
        ObjRecordBuffer record = ReadRecord(kRecord);
        const std::string after = CharaName(ObjView(record));
        if (c.marked) {
            EXPECT_FALSE(after.empty()) << c.label;
            EXPECT_EQ(after.back(), kChangeMark) << c.label;
            EXPECT_FALSE(RecordWrites(kRecord).empty()) << c.label;
        } else {
            EXPECT_TRUE(RecordWrites(kRecord).empty()) << c.label;
        }
    }
}

TEST_F(ObjectHooks, PlainTrapsBecomeShown) {
    struct Case {
        const char* label;
        std::uint16_t kind;
        // Both bits of 0x18 together keep a trap hidden; 0x08 alone does not.
        std::uint8_t placeBits;
        std::uint16_t stamp;
        bool shown;
    };
    const Case cases[] = {
        {"new plain trap", 5, 0, 0, true},
        {"one of the two bits", 5, 0x08, 0, true},
        {"both bits", 5, 0x18, 0, false},
        {"stamped", 5, 0, 5, false},
        {"kind 9", 9, 0, 0, false},
        {"kind 40", 40, 0, 0, false},
    };
    for (const Case& c : cases) {
        const GameAddress trap = game.Trap(kRecord, c.kind).At(7, 7).WithExtRecord().Address();
        // These raw writes come after the builder, so they decide the state the hook sees. The
        // place bits share byte +96 with kShown. As the 0x18 case expects kShown to be clear
        // afterwards, kShown must be neither of those two bits.
        Mem().SetU8(trap + 96, c.placeBits);
        Mem().SetU8(trap + 2, 0);
        Mem().SetU16(trap + 492, c.stamp);
        Select<ShowTrapHack>();
        Run(&hack::VeyraHack::UpdateObjects);
        EXPECT_EQ(Mem().U8(trap + 2), c.shown ? 1 : 0) << c.label;
        EXPECT_EQ((Mem().U8(trap + 96) & TrapRecord::kShown) != 0, c.shown) << c.label;
    }
}

TEST_F(ObjectHooks, FloorStateLeavesTheMapOnFloor99Only) {
    for (const std::uint16_t floor : {98, 99}) {
        Enter(23, floor);
        const GameAddress state = game.FloorState(kRecord).At(3, 5).WithExtRecord().Address();
        game.ChainPositionNodes(3, 5, {{state, 6}});
        Select<FloorStateHack>();
        Run(&hack::VeyraHack::UpdateObjects);

        // The two bytes at +34 are the position given by At(3, 5). Floor 98 must leave them alone,
        // and floor 99 must set both to 0.
        const Bytes expected = floor == 99 ? Bytes{0, 0} : Bytes{3, 5};
        EXPECT_EQ(Mem().Bytes(state + 34, 2), expected) << floor;
    }
}

}  // namespace
