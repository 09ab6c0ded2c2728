// SkillMaster, SkillMasterEasy, SkillMasterDaraku, SkillComplete and SkillCompleteEasy through the driver and the
// per-object pass: the book rule, the floor-start MAIN value, the techniques at the start of an adventure and
// SkillMasterDaraku's losses by floors and levels.

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdint>
#include <string>
#include <vector>

#include "game/data/higi.h"
#include "game/records/item_record.h"
#include "game/snapshot/snapshot_reader.h"
#include "hack/hack_in_dungeon.h"
#include "hacks/reproduce/ura_hakuja_hack_fixture.h"
#include "hacks/skill/skill_complete.h"
#include "hacks/skill/skill_master.h"
#include "support/game_higi.h"
#include "support/synthetic_resource.h"

namespace {

using game::ItemRecord;
using hacks::VeyraHackSkillComplete;
using hacks::VeyraHackSkillCompleteEasy;
using hacks::VeyraHackSkillMaster;
using hacks::VeyraHackSkillMasterDaraku;
using hacks::VeyraHackSkillMasterEasy;
using Bytes = std::vector<std::uint8_t>;
using Ids = std::vector<std::uint16_t>;

// Drives five skill hacks through simulated turns and item passes, then compares the held
// techniques, item records and script bytes with worked cases. A test picks a hack with one of
// these values through PlayAs, prepares the game with Hold, SetHeroLevel or PlaceItem, and runs
// NextTurn, ArriveOn or Pass with a scripted list of draws. Techniques and HigiWrites then read
// the outcome back from game memory. PlayAs comes first, because it selects the hack and sets the
// turn counter that NextTurn counts on from.
enum class Class : std::uint8_t { kMaster, kEasy, kDaraku, kComplete, kCompleteEasy };

// Techniques 256 up to `last`.
Ids IdsUpTo(std::uint16_t last) {
    Ids ids;
    // The bound is inclusive: 265 gives ten ids, 267 gives twelve.
    for (std::uint16_t id = game::kFirstFlaggedHigi; id <= last; ++id) ids.push_back(id);
    return ids;
}
// Works on its own copy of `ids` and keeps the order, so the result stays ascending and can be
// compared directly with Techniques(). An id in `lost` that is not in `ids` has no effect.
Ids Without(Ids ids, const Ids& lost) {
    std::erase_if(ids, [&](std::uint16_t id) { return std::ranges::find(lost, id) != lost.end(); });
    return ids;
}

class SkillMasterTest : public sim::HakujaHackTest<VeyraHackSkillMaster> {
protected:
    // Past total turns 1 and 2, at which a hack may replace the whole technique set, so what Hold
    // puts in place survives in the tests that are not about an adventure's start.
    static constexpr std::uint32_t kLaterTotalTurns = 50;

    // The class selected on `floor` of its dungeon, the floor turn counter at `turns`, well into an adventure.
    void PlayAs(Class c, std::uint16_t floor = 5, std::uint16_t turns = 10) {
        SetTotalTurns(kLaterTotalTurns);
        // Keeps the fixture's counter equal to the game's, so the next NextTurn is turn `turns` +
        // 1.
        turns_ = turns;
        // The two SkillComplete classes belong to another dungeon than the three SkillMaster
        // classes, so the dungeon block must match the class before it is selected.
        const bool complete = c == Class::kComplete || c == Class::kCompleteEasy;
        const sim::DungeonBlockSpec spec = sim::DeepDungeonSpec(complete ? game::kDungeonChouhi : game::kDungeonHakuja);
        // SelectIn takes the hack as a template argument, so the runtime value has to be mapped to
        // a type here. A new Class value needs its own case, or nothing is selected for it.
        switch (c) {
        case Class::kMaster: SelectIn<VeyraHackSkillMaster>(spec, floor, turns); break;
        case Class::kEasy: SelectIn<VeyraHackSkillMasterEasy>(spec, floor, turns); break;
        case Class::kDaraku: SelectIn<VeyraHackSkillMasterDaraku>(spec, floor, turns); break;
        case Class::kComplete: SelectIn<VeyraHackSkillComplete>(spec, floor, turns); break;
        case Class::kCompleteEasy: SelectIn<VeyraHackSkillCompleteEasy>(spec, floor, turns); break;
        }
    }
    // Counts up before it runs: after PlayAs with its default of 10 the first call is turn 11.
    std::vector<Write> NextTurn(const std::vector<int>& draws = {}) { return NewTurn(++turns_, draws); }
    // A floor start on `floor`, then its first turn at hero level `level`.
    std::vector<Write> ArriveOn(std::uint16_t floor, std::uint16_t level, const std::vector<int>& draws = {}) {
        // The level is set between the floor start and turn 1, so that one turn sees both the new
        // floor and the gained levels.
        StartFloor(floor);
        SetHeroLevel(level);
        turns_ = 1;
        return NewTurn(turns_, draws);
    }

    void Hold(const Ids& ids) {
        // Starts from an empty set, so the call replaces what was held instead of adding to it.
        game::HigiFlags flags{};
        for (const std::uint16_t id : ids) game::ChangeHigiFlag(flags, id, game::HigiFlagOp::kSet);
        sim::SetGameHigiFlags(Mem(), flags);
    }
    Ids Techniques() {
        // A local copy, since ChangeHigiFlag takes the flags by reference even when it only tests
        // a bit.
        game::HigiFlags flags = sim::GameHigiFlags(Mem());
        Ids ids;
        for (std::uint16_t id = game::kFirstFlaggedHigi; id <= game::kLastFlaggedHigi; ++id) {
            if (game::ChangeHigiFlag(flags, id, game::HigiFlagOp::kTest)) ids.push_back(id);
        }
        return ids;
    }
    // The logged writes into the twelve bytes.
    std::vector<Write> HigiWrites() {
        const std::uint32_t from = game::kHigiFlags.address.Value();
        std::vector<Write> writes = Writes();
        // Drops a write that ends at or before the first flag byte or starts at or after the end
        // of the set. A write that overlaps the set only partly is kept, so a stray wide write
        // shows up in the comparison.
        std::erase_if(writes, [&](const Write& w) {
            return w.first + w.second.size() <= from || w.first >= from + sizeof(game::HigiFlags);
        });
        return writes;
    }
    // The one write of the bytes that hold the lost techniques' bits, from the first to the last, as the game
    // holds them; none when nothing was lost.
    std::vector<Write> LossWrites(const Ids& lost) {
        if (lost.empty()) return {};
        // Both start at the opposite end, 12 being one past the last byte index, so the first id
        // sets both bounds.
        std::uint16_t first = 12;
        std::uint16_t last = 0;
        for (const std::uint16_t id : lost) {
            // The result of HigiBitOf is dereferenced unchecked: each id in `lost` must be a
            // technique with a flag bit.
            first = std::min(first, game::HigiBitOf(id)->byteIndex);
            last = std::max(last, game::HigiBitOf(id)->byteIndex);
        }
        // Reads the flags as they are now, so this must be called after the turn that takes the
        // techniques. It pins down where the write lies and how long it is; whether the right bits
        // went is checked through Techniques().
        const game::HigiFlags held = sim::GameHigiFlags(Mem());
        return {{game::kHigiFlags.address.Value() + first, Bytes(held.begin() + first, held.begin() + last + 1)}};
    }
    void SetHeroLevel(std::uint16_t level) { game.Hero().Level(level); }

private:
    std::uint16_t turns_ = 10;
};

TEST_F(SkillMasterTest, SkillCompleteRunsOnlyInItsOwnDungeonAndTypeOne) {
    struct Case {
        Class c;
        std::vector<std::uint8_t> played;
    };
    const std::vector<std::uint8_t> master{1, 15, 16, 17, 18, 19, 20, 23, 27, 28, 29, 30, 31};
    const Case cases[] = {{Class::kMaster, master}, {Class::kEasy, master}, {Class::kDaraku, master},
                          {Class::kComplete, {1, 22}}, {Class::kCompleteEasy, {1, 22}}};
    for (const Case& c : cases) {
        PlayAs(c.c);
        std::vector<std::uint8_t> played;
        // Goes past the highest expected type, 31, so a hack that also ran in a higher type would
        // fail the comparison.
        for (std::uint8_t type = 0; type < 40; ++type) {
            Run([&] {
                game::TheGameSnapshot().dungeonType = type;
                if (hack::HackRunsInDungeon()) played.push_back(type);
            });
        }
        // The whole list is compared, so a type played wrongly fails just as a missing one does.
        EXPECT_EQ(played, c.played) << Current().GetHackName();
    }
}

// A new item through the pass: the draws it is given, the kind it ends as and the draws it leaves.
struct BookCase {
    const char* what;
    Class c;
    std::uint16_t kind;
    std::vector<int> draws;
    std::uint16_t becomes;
    // Equals the size of `draws` when the item is ruled out before any draw is made.
    std::size_t drawsLeft;
};

TEST_F(SkillMasterTest, SixtyNewItemsInTwoHundredFiftySixBecomeBooks) {
    // The first draw converts the item when it is below 60 modulo 256: 315 counts as 59. The
    // second picks the scroll 194 at 5 and a book at 6. The third is the book's index from 256,
    // stepping over 287: 30 would still be 286, but 31 gives 288 and 76 gives 333.
    const BookCase cases[] = {
        {"a weapon, book draw 0", Class::kMaster, 3, {59, 6, 0}, 256, 0},
        {"a weapon, book draw 31 skips 287", Class::kMaster, 3, {59, 255, 31}, 288, 0},
        {"a shield, the last book", Class::kMaster, 45, {0, 6, 76}, 333, 0},
        {"the scroll instead", Class::kMaster, 3, {59, 5}, 194, 0},
        {"draw 60 keeps the item", Class::kMaster, 3, {60, 0, 0}, 3, 2},
        {"a staff", Class::kMaster, 360, {315, 6, 1}, 257, 0},
        {"a gitan pile", Class::kMaster, 566, {0, 0, 0}, 566, 3},
        {"an Ereki box", Class::kMaster, 450, {0, 0, 0}, 450, 3},
        {"a technique book", Class::kMaster, 279, {0, 0, 0}, 279, 3},
        {"a special weapon", Class::kMaster, 9, {0, 0, 0}, 9, 3},
        {"Easy converts nothing", Class::kEasy, 3, {0, 0, 0}, 3, 3},
        {"Daraku converts nothing", Class::kDaraku, 3, {0, 0, 0}, 3, 3},
    };
    for (const BookCase& c : cases) {
        SCOPED_TRACE(c.what);
        PlayAs(c.c);
        PlaceItem(c.kind, 1);
        Pass(c.draws);
        EXPECT_EQ(ItemValue(ItemRecord::kKind), c.becomes);
        // Checked beside the kind because an excluded item must not use up a draw either.
        EXPECT_EQ(drawsLeft, c.drawsLeft);
    }
}

TEST_F(SkillMasterTest, AKnownItemIsLeftAsTheGameHoldsIt) {
    PlayAs(Class::kMaster);
    PlaceKnownItem(3, 1);
    const game::ObjRecordBuffer before = ReadRecord();
    // For a new weapon of kind 3 these draws would convert it: 0 is below 60, and a second 0 picks
    // the scroll.
    Pass({0, 0, 0});
    EXPECT_EQ(drawsLeft, 3u);
    EXPECT_EQ(ReadRecord(), before);
    // Writing the same bytes back would pass the comparison above, so the absence of a write is
    // checked as well.
    EXPECT_FALSE(RecordWritten());
}

TEST_F(SkillMasterTest, TheConvertedRecordIsWrittenWithItsNewStamp) {
    PlayAs(Class::kMaster);
    PlaceItem(3, 1);
    Pass({0, 6, 0});
    EXPECT_EQ(ItemValue(ItemRecord::kKind), 256);
    // The stamp and its copy must both move from the placed kind 3 to the new kind 256 along with
    // the kind itself.
    EXPECT_EQ(ItemValue(ItemRecord::kKindStamp), 256);
    EXPECT_EQ(ItemValue(ItemRecord::kKindStampCopy), 256);
    EXPECT_TRUE(RecordWritten());
}

TEST_F(SkillMasterTest, TheThreeSkillMasterClassesSetTheMainValueAtEachFloorStart) {
    const Bytes pristine = Pristine(0xAEBC, 5);
    for (const Class c : {Class::kMaster, Class::kEasy, Class::kDaraku, Class::kComplete}) {
        PlayAs(c);
        // Undoes what the previous class in the loop wrote. Without it SkillComplete, which must
        // leave these bytes alone, would be compared with SkillMaster's leftovers. It has to come
        // before StartFloor, which does the write under test.
        Mem().SetBytes(Block() + 0xAEBC, pristine);
        StartFloor(6);
        const Bytes expected = c == Class::kComplete ? pristine : Bytes{0x1F, 0xB0, 0x04, 0x00, 12};
        EXPECT_EQ(Mem().Bytes(Block() + 0xAEBC, 5), expected) << Current().GetHackName();
    }
}

// Floor 1 at total turns 1, 2 and 3: no technique, every technique, or the game's own set.
TEST_F(SkillMasterTest, TechniquesAtTheStartOfAnAdventure) {
    // A set that is neither empty nor full, so that "left alone" can be told from "cleared" and
    // "filled".
    const Ids some{260, 300, 333};
    const Ids all = IdsUpTo(game::kLastFlaggedHigi);
    struct Case {
        Class c;
        Ids turn1, turn2;
    };
    const Case cases[] = {
        {Class::kMaster, {}, some},  {Class::kEasy, all, all},     {Class::kDaraku, all, all},
        {Class::kComplete, all, all}, {Class::kCompleteEasy, all, all},
    };
    for (const Case& c : cases) {
        for (const std::uint32_t total : {1u, 2u, 3u}) {
            PlayAs(c.c, 1);
            // Level 1 on floor 1 gives SkillMasterDaraku no floor and no level to charge for, so
            // its losses stay out of the result.
            SetHeroLevel(1);
            SCOPED_TRACE(Current().GetHackName() + " at total turn " + std::to_string(total));
            Hold(some);
            // Must follow PlayAs, which sets the total to 50.
            SetTotalTurns(total);
            NextTurn();
            // At total turn 3 each class must leave the held set as it is, so the table has no
            // column for it.
            EXPECT_EQ(Techniques(), total == 1 ? c.turn1 : total == 2 ? c.turn2 : some);
        }
    }
}

// SkillMasterDaraku at hero level `levelBefore` (counted on a first turn), holding `held`; then the level
// becomes `levelAfter`, on a new floor or on the same one, and the turn draws `draws`.
enum class Move : std::uint8_t { kSameFloor, kNextFloor };
// The number to lose is the levels gained plus one for a new floor, but at least ten techniques
// stay: twelve held with five to lose gives two. A fall in level counts as no gain.
struct LossCase {
    const char* what;
    Ids held;
    std::uint16_t levelBefore, levelAfter;
    Move move;
    std::vector<int> draws;
    Ids lost;
    std::size_t drawsLeft;
};

TEST_F(SkillMasterTest, DarakuLosesATechniquePerNewFloorAndPerLevelGained) {
    const Ids all = IdsUpTo(game::kLastFlaggedHigi);
    const Ids ten = IdsUpTo(265);
    const Ids twelve = IdsUpTo(267);
    // A draw stands for 256 plus the draw modulo 77, so 40 is 296, 76 is 332 and 77 is 256 again;
    // 333 is out of reach. No id is skipped here, unlike in the book draw. When only twelve are
    // held, 20 means 276, which is missing, so the next draw 81 is used and gives 260.
    const LossCase cases[] = {
        {"level 5 to 8 in one turn", all, 5, 8, Move::kSameFloor, {0, 1, 2}, {256, 257, 258}, 0},
        {"arriving on the next floor", all, 1, 1, Move::kNextFloor, {40}, {296}, 0},
        {"a new floor and two levels", all, 3, 5, Move::kNextFloor, {0, 40, 76}, {256, 296, 332}, 0},
        {"a drawn technique not held is drawn again", twelve, 1, 1, Move::kNextFloor, {20, 77 + 4}, {260}, 0},
        {"ten are kept", ten, 1, 1, Move::kNextFloor, {0}, {}, 1},
        {"twelve with five to lose lose two", twelve, 1, 6, Move::kSameFloor, {0, 1, 2}, {256, 257}, 1},
        {"333 is never drawn", Ids{256, 257, 258, 259, 260, 261, 262, 263, 264, 265, 333}, 1, 2, Move::kSameFloor,
         {77}, {256}, 0},
        {"no new level and the same floor", all, 4, 4, Move::kSameFloor, {0}, {}, 1},
        {"a lower level", all, 6, 4, Move::kSameFloor, {0}, {}, 1},
    };
    for (const LossCase& c : cases) {
        SCOPED_TRACE(c.what);
        PlayAs(Class::kDaraku, 2);
        SetHeroLevel(c.levelBefore);
        // This turn makes the hack count `levelBefore`. Hold follows it, so whatever the turn did
        // to the techniques is overwritten and only the next turn is measured.
        NextTurn();
        Hold(c.held);
        if (c.move == Move::kNextFloor) {
            ArriveOn(3, c.levelAfter, c.draws);
        } else {
            SetHeroLevel(c.levelAfter);
            NextTurn(c.draws);
        }
        EXPECT_EQ(Techniques(), Without(c.held, c.lost));
        EXPECT_EQ(drawsLeft, c.drawsLeft);
        // The loss must arrive as one write however many techniques went, and a turn without a
        // loss must not write the flags at all.
        EXPECT_EQ(HigiWrites(), LossWrites(c.lost));
    }
}

TEST_F(SkillMasterTest, DarakuCountsOnlyTheFirstTurnOfAFloorFromFloorTwoOn) {
    const Ids all = IdsUpTo(game::kLastFlaggedHigi);
    PlayAs(Class::kDaraku, 1, 1);
    SetHeroLevel(1);
    Hold(all);
    // Floor 1's first turn loses nothing.
    StartFloor(1);
    // Calls NewTurn directly because NextTurn would already be turn 2. The offered draw 0 would
    // cost technique 256 if floor 1 counted.
    NewTurn(1, {0});
    EXPECT_EQ(Techniques(), all);
    ArriveOn(2, 1, {0});
    EXPECT_EQ(Techniques(), Without(all, {256}));
    // Turn 2 of the same floor at the same level: the draw for 257 is offered but must not be
    // taken.
    NextTurn({1});
    EXPECT_EQ(Techniques(), Without(all, {256}));
}

TEST_F(SkillMasterTest, DarakuCountsLevelsFromOneAgainAfterAHeroOfLevelOne) {
    const Ids all = IdsUpTo(game::kLastFlaggedHigi);
    PlayAs(Class::kDaraku, 4);
    SetHeroLevel(8);
    NextTurn();
    Hold(all);
    // A new adventure's hero: level 1, then 3.
    SetHeroLevel(1);
    // The fall from 8 to 1 loses nothing but must lower the counted level. If it stayed at 8, the
    // rise to 3 below would not count as a gain.
    NextTurn({0});
    EXPECT_EQ(Techniques(), all);
    SetHeroLevel(3);
    // From 1 to 3 is two levels, so both draws are used.
    NextTurn({0, 1});
    EXPECT_EQ(Techniques(), Without(all, {256, 257}));
    EXPECT_EQ(Selected<VeyraHackSkillMasterDaraku>().lastLevel, 3u);
}

}  // namespace
