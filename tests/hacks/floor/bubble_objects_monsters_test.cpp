// BubbleBurst's monster hook: species 76-132 scaled from their pristine
// status by the monsters state, the bubble gamara of the deep floors, the
// bubble slime's name, the mark on every monster, and the routines of a
// gamara holding an item.

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdint>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "bubble_objects_fixture.h"
#include "game/records/chara_record.h"
#include "game/records/chara_records.h"
#include "game/records/monster.h"
#include "game/records/monster_index_table.h"
#include "game/records/monster_status.h"
#include "game/data/game_data_resource.h"
#include "support/status_in_game.h"
#include "support/synthetic_chrdata.h"

namespace sim {
namespace {

using game::CharaRecord;
using Rec = game::MonsterStatusRecord;
using Bubble = hacks::VeyraHackBubbleBurst;

// Checks what BubbleBurst does to monsters on a new turn. A test sets the economy and floor,
// places a monster in game memory, runs the turn and compares status, name and routine words with
// values worked out from the pristine status or by applying the same monster changes to a copy. A
// trailing plus in the name is the mark of a monster already handled, so a case that expects
// scaling must place a fresh, unmarked one. The cap is a double because the expected values stay
// fractional until they are capped.
constexpr double kCap = 0x7FFF;

// Doubles keep factors such as 1.5 and 0.5 exact until Capped cuts the result to what a record can
// hold.
struct Values {
    double hp, attack, attack2, defence, exp, speed;
};
// Limits first and then cuts to a whole word: 7 times 1.5 is 10.5 and is expected as 10, while
// 50000 becomes 32767. Speed has its own ceiling of 8.
Values Capped(Values v) {
    const auto cap = [](double x) { return static_cast<double>(static_cast<std::uint16_t>(std::min(x, kCap))); };
    return {cap(v.hp), cap(v.attack), cap(v.attack2), cap(v.defence), cap(v.exp), std::min(v.speed, 8.0)};
}

class BubbleMonstersTest : public BubbleObjectsTest<Bubble> {
protected:
    static game::MonsterIndexEntry EntryOf(std::uint32_t type) { return *game::MonsterIndexEntryOf(type); }
    // The default name carries no plus, so the hook takes the monster for a new one; pass a name
    // with the mark to test the opposite.
    CharaBuilder PlaceType(std::uint32_t type, const std::string& name = "ケルナ") {
        const game::MonsterIndexEntry entry = EntryOf(type);
        return PlaceMonster(entry.family, entry.level, 20, 20, name);
    }
    static Values OfStatus(const game::MonsterStatusAll& s) {
        return {double(s.Status()[Rec::kMaxHp]),  double(s.Status()[Rec::kAttack]), double(s.Status()[Rec::kAttack2]),
                double(s.Status()[Rec::kDefence]), double(s.Status()[Rec::kExp]),    double(s.GetSpeed())};
    }
    template <game::GameScalar T>
    double Chara(game::ObjField<T> field) {
        return static_cast<double>(Mem().Get(game.Record(kRecord) + field));
    }
    // Current HP is compared with the same value as max HP: a rescaled monster is expected at full
    // health.
    void ExpectValues(const Values& v) {
        EXPECT_EQ(Chara(CharaRecord::kMaxHp), v.hp);
        EXPECT_EQ(Chara(CharaRecord::kHp), v.hp);
        EXPECT_EQ(Chara(CharaRecord::kStrength), v.attack);
        EXPECT_EQ(Chara(CharaRecord::kAttack2), v.attack2);
        EXPECT_EQ(Chara(CharaRecord::kDefence), v.defence);
        EXPECT_EQ(Chara(CharaRecord::kExperienceGiven), v.exp);
        EXPECT_EQ(Chara(CharaRecord::kSpeeds[0]), v.speed);
    }
    std::string Name() { return game::CharaName(game::ConstObjView(ReadRecord())); }
    std::vector<std::uint8_t> Routines() {
        const auto& words = CharaRecord::kRoutineWords;
        return Mem().Bytes(game.Record(kRecord) + words.Offset(), 2 * words.kCount);
    }
    // The routine words after the changes, applied to the record as placed.
    struct Change {
        int type;
        game::CharaChangeMode mode;
    };
    // Works on a local copy and leaves the game's record alone. Call it after placing the monster
    // and before the turn, as it starts from the record's present state; changes run in the given
    // order, so a later one can overwrite an earlier one.
    std::vector<std::uint8_t> RoutinesAfter(std::initializer_list<Change> changes) {
        game::ObjRecordBuffer record = ReadRecord();
        Run([&] {
            for (const Change& c : changes) game::ApplyMonsterToChara(game::ObjView(record), c.type, c.mode);
        });
        const std::size_t at = CharaRecord::kRoutineWords.Offset();
        return {record.begin() + at, record.begin() + at + 2 * CharaRecord::kRoutineWords.kCount};
    }
};

// A plain enemy of the scaled species.
constexpr std::uint16_t kSpecies = 80;
constexpr std::uint16_t kLevel = 1;

TEST_F(BubbleMonstersTest, EachMonstersStateScalesThePristineStatus) {
    struct Case {
        std::int32_t state;
        Values (*expect)(Values);
    };
    // State 1 turns an attack of 7 into 14 and a defence of 7 into 10. Two states also set fixed
    // numbers: experience is 10 at state 5, and at state 6 HP, both attacks and experience are 1
    // while defence stays.
    const Case cases[] = {
        {0, [](Values v) { return Values{v.hp, v.attack * 3, v.attack2 * 3, v.defence * 3, v.exp * 10, v.speed + 2}; }},
        {1,
         [](Values v) { return Values{v.hp, v.attack * 2, v.attack2 * 2, v.defence * 1.5, v.exp * 3, v.speed + 1}; }},
        {2, [](Values v) { return Values{v.hp, v.attack * 1.5, v.attack2 * 1.5, v.defence, v.exp * 1.5, v.speed}; }},
        {3, [](Values v) { return v; }},
        {4, [](Values v) { return Values{v.hp, v.attack, v.attack2, v.defence * 0.5, v.exp * 0.5, v.speed}; }},
        {5, [](Values v) { return Values{v.hp * 0.5, v.attack * 0.5, v.attack2 * 0.5, v.defence * 0.5, 10, v.speed}; }},
        {6, [](Values v) { return Values{1, 1, 1, v.defence, 1, v.speed}; }},
        // Outside the scale: unchanged.
        {9, [](Values v) { return v; }},
    };
    const Values pristine = OfStatus(PristineStatus(game::Monster(kSpecies, kLevel)));
    // A zero would stay zero under every factor and hide a wrong one.
    ASSERT_GT(pristine.attack, 0);
    ASSERT_GT(pristine.exp, 0);
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << "state " << c.state);
        Economy({3, 3, 3, c.state, 3});
        // Placed anew for each state, since the plus left by the previous turn would keep the
        // monster from being scaled.
        PlaceMonster(kSpecies, kLevel);
        NextTurn();
        ExpectValues(Capped(c.expect(pristine)));
        EXPECT_EQ(Name(), "ケルナ+");
    }
}

// The program's resource with one status record's word changed, while it lives.
class PristineWordPatch {
public:
    PristineWordPatch(std::uint16_t family, game::StatusWord word, std::uint16_t value)
        : previous_(game::TheGameDataResource()), bytes_(previous_->Bytes().begin(), previous_->Bytes().end()) {
        // Patches the family's first status record only; other levels keep their values.
        const std::uint32_t at = SyntheticStatusEntryOf(family).records.at(0) + word.Offset();
        // Low byte first: 5000 is 0x1388, stored as 0x88 and then 0x13.
        bytes_[at] = static_cast<std::uint8_t>(value);
        bytes_[at + 1] = static_cast<std::uint8_t>(value >> 8);
        // Built over bytes_ after the edit. That member is declared before resource_, so it is
        // destroyed after it.
        resource_ = std::move(game::GameDataResource::View(bytes_).resource);
        game::SetGameDataResource(&*resource_);
    }
    // Puts the earlier resource back before the members go, so the global pointer never refers to
    // a destroyed one.
    ~PristineWordPatch() { game::SetGameDataResource(previous_); }
    // A copy would restore the previous resource a second time, at the end of its own life.
    PristineWordPatch(const PristineWordPatch&) = delete;
    PristineWordPatch& operator=(const PristineWordPatch&) = delete;

private:
    const game::GameDataResource* previous_;
    std::vector<std::uint8_t> bytes_;
    std::optional<game::GameDataResource> resource_;
};

TEST_F(BubbleMonstersTest, ScaledValuesStopAt7FFF) {
    Economy({3, 3, 3, 0, 3});
    // Experience grows tenfold at Bubble, so 5000 would become 50000, which still fits 16 bits;
    // only the cap can bring it to 32767.
    const PristineWordPatch strong(kSpecies, Rec::kExp, 5000);
    // Confirms that the patch reached the status lookup before anything is concluded from the
    // result.
    ASSERT_EQ(PristineStatus(game::Monster(kSpecies, kLevel)).Status()[Rec::kExp], 5000);
    PlaceMonster(kSpecies, kLevel);
    NextTurn();
    EXPECT_EQ(Chara(CharaRecord::kExperienceGiven), kCap);
}

TEST_F(BubbleMonstersTest, MarkedMonstersAreNeverRescaled) {
    Economy({3, 3, 3, 0, 3});
    PlaceMonster(kSpecies, kLevel, 20, 20, "ケルナ+");
    const game::ObjRecordBuffer before = ReadRecord();
    NextTurn();
    NextTurn();
    const game::ObjRecordBuffer after = ReadRecord();
    // Compares the raw ranges +156 to +185 and +340 to +395, so a change to any byte in them is
    // caught, named field or not.
    EXPECT_EQ(std::vector<std::uint8_t>(after.begin() + 156, after.begin() + 186),
              std::vector<std::uint8_t>(before.begin() + 156, before.begin() + 186));
    EXPECT_EQ(std::vector<std::uint8_t>(after.begin() + 340, after.begin() + 396),
              std::vector<std::uint8_t>(before.begin() + 340, before.begin() + 396));

    // Nor does a marked gamara become one.
    Economy({3, 3, 3, 3, 3}, 86);
    PlaceType(173, "ガマラ+");
    NextTurn();
    EXPECT_EQ(Name(), "ガマラ+");
    EXPECT_EQ(Chara(CharaRecord::kByte497), 0);
}

// Other species and the slime are marked, not scaled; the slime is named.
TEST_F(BubbleMonstersTest, EveryMonsterIsMarkedAndTheSlimeNamed) {
    Economy({3, 3, 3, 0, 3});
    PlaceMonster(30, 1);
    NextTurn();
    EXPECT_EQ(Name(), "ケルナ+");
    // Scaling at Bubble would have made this 21, and the experience below 90 instead of 9.
    EXPECT_EQ(Chara(CharaRecord::kStrength), 7);
    EXPECT_EQ(Chara(CharaRecord::kExperienceGiven), 9);

    PlaceType(334);
    NextTurn();
    EXPECT_EQ(Name(), "バブルスライム+");
}

TEST_F(BubbleMonstersTest, TheGamaraOfTheDeepFloors) {
    struct Case {
        std::uint16_t floor;
        States states;
        Values values;
        std::string name;
    };
    // Floor 92: two states at Bubble.
    const Case cases[] = {
        {86, {3, 3, 3, 3, 3}, {300, 120, 120, 30, 10000, 2}, "バブルガマラ1+"},
        {91, {0, 3, 3, 3, 3}, {300, 120, 120, 30, 10000, 2}, "バブルガマラ1+"},
        {92, {0, 0, 3, 3, 3}, {210, 110, 110, 30, 1000, 2}, "バブルガマラ2+"},
        {99, {3, 3, 3, 3, 3}, {50, 50, 50, 20, 1000, 2}, "バブルガマラ2+"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << "floor " << c.floor);
        Economy(c.states, c.floor);
        PlaceType(173);
        // Taken from the freshly placed record, before the turn rewrites it. The third change sets
        // a word that the range before it covers, so the order of the list matters.
        const std::vector<std::uint8_t> routines =
            RoutinesAfter({{268, game::CharaChangeMode::kRoutine466},
                           {268, game::CharaChangeMode::kRoutines468To472},
                           {173, game::CharaChangeMode::kRoutine468},
                           {200, game::CharaChangeMode::kRoutine474From14}});
        NextTurn();
        ExpectValues(c.values);
        EXPECT_EQ(Chara(CharaRecord::kSpeeds[0]), 2);
        EXPECT_EQ(Name(), c.name);
        EXPECT_EQ(Chara(CharaRecord::kByte497), 141);
        EXPECT_EQ(Routines(), routines);
    }
    // Above the deep floors type 173 is an ordinary monster.
    Economy({3, 3, 3, 3, 3}, 85);
    PlaceType(173);
    NextTurn();
    EXPECT_EQ(Name(), "ケルナ+");
    EXPECT_EQ(Chara(CharaRecord::kByte497), 0);
}

TEST_F(BubbleMonstersTest, AGamaraHoldingAnItemTakesTheRoutinesOfType200) {
    Economy({3, 3, 3, 3, 3}, 90);
    // The mark in the name keeps this gamara from being replaced on floor 90, so only the held
    // item can alter its routines.
    PlaceType(173, "ガマラ+");
    const std::vector<std::uint8_t> untouched = Routines();
    NextTurn();
    EXPECT_EQ(Routines(), untouched);

    const game::GameAddress held[] = {game.Record(310)};
    PlaceType(173, "ガマラ+").Holding(held);
    const std::vector<std::uint8_t> routines = RoutinesAfter(
        {{200, game::CharaChangeMode::kRoutine466}, {200, game::CharaChangeMode::kRoutines468To472}});
    // Were type 200's routines the same as the gamara's own, the check after the turn would prove
    // nothing.
    ASSERT_NE(routines, untouched);
    NextTurn();
    EXPECT_EQ(Routines(), routines);
}

}  // namespace
}  // namespace sim
