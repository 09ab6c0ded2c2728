// The ShinsouMPI family's monster statuses and drops at a floor start: the
// store the rules fill, and the game's status table it is written into.

#include "hacks/monster/shinsou_mpi/smpi_status_rules.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <optional>
#include <vector>

#include "game/records/monster.h"
#include "game/records/monster_status.h"
#include "game/snapshot/game_snapshot.h"
#include "hack/monster_status_control.h"
#include "support/attached_game.h"

namespace {

using game::DataSource;
using game::Monster;
using game::MonsterStatusAll;
using hacks::shinsou_mpi::ChangeShinsouMPIDrops;
using hacks::shinsou_mpi::ChangeShinsouMPIStatuses;
using hacks::shinsou_mpi::SmpiVariant;
using Rec = game::MonsterStatusRecord;
using StatusBytes = game::MonsterStatusBuffer;

constexpr SmpiVariant kVariants[] = {SmpiVariant::kNormal, SmpiVariant::kEasy, SmpiVariant::kHard,
                                     SmpiVariant::k106F};

// The enum value is the index into kNames, so the names have to stay in the enum's order; a
// variant past 106F needs a name here first.
const char* NameOf(SmpiVariant variant) {
    constexpr const char* kNames[] = {"Normal", "Easy", "Hard", "106F"};
    return kNames[static_cast<int>(variant)];
}

class SmpiStatusRules : public sim::AttachedGameTest {
protected:
    // The status rules get only the store as argument, so the floor reaches them through this
    // shared snapshot and has to be set before each call.
    static void SetFloor(std::uint16_t floor) { game::TheGameSnapshot().floorIndex = floor; }
    // Expected records start from the pristine data, not from the game's table, which WriteToGame
    // changes.
    static StatusBytes Pristine(int type) {
        return MonsterStatusAll(Monster(type), DataSource::kPristine).statusRecord;
    }
    // The offset counts bytes and the low byte comes first: 0x36 followed by 0x09 reads as 0x0936,
    // which is 2358.
    static std::uint16_t PristineWord(int type, std::size_t offset) {
        const StatusBytes bytes = Pristine(type);
        return static_cast<std::uint16_t>(bytes[offset] | bytes[offset + 1] << 8);
    }
    static void PutU16(StatusBytes& bytes, std::size_t at, std::uint16_t value) {
        bytes[at] = static_cast<std::uint8_t>(value);
        bytes[at + 1] = static_cast<std::uint8_t>(value >> 8);
    }
    // The record is passed by value, so the caller's copy keeps its old drop. The item is the word
    // at byte 48 and the rate the single byte at 45.
    static StatusBytes WithDrop(StatusBytes bytes, std::uint16_t item, std::uint8_t rate) {
        PutU16(bytes, 48, item);
        bytes[45] = rate;
        return bytes;
    }
    // The drop of a stored type as {item, rate}; nothing when not stored.
    std::optional<std::vector<int>> DropOf(const Monster& key) const {
        // Looks the key up without creating it, so asking for a missing drop does not add an entry
        // to the store.
        const auto found = store.Statuses().find(key);
        if (found == store.Statuses().end()) return std::nullopt;
        const game::ConstMonsterStatusView record = found->second.Status();
        return std::vector<int>{record[Rec::kDropItem], record[Rec::kDropRate]};
    }

    // Shared by all passes of a test's loops, which is why each pass clears it before running the
    // rules.
    hack::MonsterStatusControl store;
};

TEST_F(SmpiStatusRules, FrogsAndType268BorrowRoutinesAndType173ChangesFromFloor66) {
    // Gitan routines and a drop, type 200's word 0, type 171's own word 14 as its word 16.
    StatusBytes frog = WithDrop(Pristine(171), 566, 255);
    PutU16(frog, 0, PristineWord(200, 0));
    // Read from the pristine record, so the words already put into frog cannot affect it.
    PutU16(frog, 16, PristineWord(171, 14));
    PutU16(frog, 20, 2358);
    PutU16(frog, 22, 2360);
    // Unlike type 171, this one gets item 0 at rate 0 and keeps its own word 16.
    StatusBytes gamagon = WithDrop(Pristine(173), 0, 0);
    PutU16(gamagon, 0, PristineWord(200, 0));
    PutU16(gamagon, 20, 2358);
    PutU16(gamagon, 22, 2360);
    // Type 200's words 2, 8, 10, 12, and its word 14 as word 16.
    StatusBytes shioiyan = Pristine(268);
    for (const std::size_t word : {2, 8, 10, 12}) PutU16(shioiyan, word, PristineWord(200, word));
    PutU16(shioiyan, 16, PristineWord(200, 14));
    // If the expected records equalled the pristine ones, the comparisons below would pass even
    // with rules that change nothing.
    ASSERT_NE(frog, Pristine(171));
    ASSERT_NE(shioiyan, Pristine(268));

    // 65 and 66 are the two sides of type 173's change; 9999 and 65535 show that it has no upper
    // floor limit.
    for (const std::uint16_t floor : {0, 65, 66, 9999, 65535}) {
        SCOPED_TRACE(floor);
        SetFloor(floor);
        store.Clear();
        // A status stored before the rules is replaced by the pristine one.
        store.GetOrCreate(Monster(173)).statusRecord.fill(0xEE);
        ChangeShinsouMPIStatuses(store);
        EXPECT_EQ(store.Statuses().at(Monster(171)).statusRecord, frog);
        EXPECT_EQ(store.Statuses().at(Monster(173)).statusRecord, floor >= 66 ? gamagon : Pristine(173));
        EXPECT_EQ(store.Statuses().at(Monster(268)).statusRecord, shioiyan);
        // The sleep bytes by floor follow: 13 types more.
        EXPECT_EQ(store.Statuses().size(), 16u);
        EXPECT_EQ(store.Statuses().at(Monster(258)).statusRecord[44], 0xFF);
    }
}

TEST_F(SmpiStatusRules, DropsByVariantAndFloor) {
    // {item, rate} per variant (Normal, Easy, Hard, 106F); nullopt: not set.
    using Drop = std::optional<std::vector<int>>;
    // There is no column for Hard or 106F, because both are held to the Normal drops.
    struct Case {
        int type;
        std::uint16_t floor;
        Drop normal;
        Drop easy;
    };
    const Drop none = std::nullopt;
    // Floors come in pairs around a change: type 180 has {0, 3} on 93, {595, 255} from 94 to 9999,
    // and {0, 3} again on 10000.
    const Case cases[] = {
        {282, 46, {{0, 20}}, none},
        {282, 47, {{0, 3}}, none},
        {174, 52, {{0, 255}}, {{0, 255}}},
        {174, 53, {{0, 3}}, {{0, 25}}},
        {188, 52, {{0, 102}}, none},
        {188, 53, {{0, 3}}, none},
        {189, 1, {{0, 3}}, none},
        {274, 94, {{0, 3}}, none},
        {180, 0, {{0, 3}}, {{0, 3}}},
        {180, 93, {{0, 3}}, {{0, 3}}},
        {180, 94, {{595, 255}}, {{595, 255}}},
        {180, 9999, {{595, 255}}, {{595, 255}}},
        {180, 10000, {{0, 3}}, {{0, 3}}},
        {281, 1, {{18, 1}}, {{15, 3}}},
        {297, 50, {{162, 1}}, {{162, 3}}},
        {232, 50, {{0, 1}}, {{0, 3}}},
        {264, 50, {{377, 20}}, {{377, 20}}},
    };
    for (const SmpiVariant variant : kVariants) {
        for (const Case& c : cases) {
            SCOPED_TRACE(testing::Message() << NameOf(variant) << ": type " << c.type << " on " << c.floor);
            SetFloor(c.floor);
            store.Clear();
            ChangeShinsouMPIDrops(store, variant);
            const Drop& expected = variant == SmpiVariant::kEasy ? c.easy : c.normal;
            EXPECT_EQ(DropOf(Monster(c.type)), expected);
            if (expected) {
                const StatusBytes stored = store.Statuses().at(Monster(c.type)).statusRecord;
                // DropOf sees only two fields; comparing the whole record shows that the rest of
                // it is still pristine.
                EXPECT_EQ(stored, WithDrop(Pristine(c.type), (*expected)[0], (*expected)[1]));
            }
        }
    }
}

TEST_F(SmpiStatusRules, Type209SetsEveryLevelOfItsKind) {
    // Type 209 is used only to find the kind; the levels are then addressed as kind and level.
    const std::uint16_t kind = Monster(209).kind;
    for (const SmpiVariant variant : kVariants) {
        for (const std::uint16_t floor : {8, 9}) {
            SCOPED_TRACE(testing::Message() << NameOf(variant) << " on " << floor);
            SetFloor(floor);
            store.Clear();
            ChangeShinsouMPIDrops(store, variant);
            // Floor 8 gives 255 in each variant; on floor 9 Easy has 3 and the others 1.
            const int rate = floor == 8 ? 255 : variant == SmpiVariant::kEasy ? 3 : 1;
            for (std::uint16_t level = 1; level <= 99; ++level) {
                // An assertion that ends the test at the first wrong level, instead of reporting
                // up to 99 of them.
                ASSERT_EQ(DropOf(Monster(kind, level)), (std::vector<int>{0, rate})) << "level " << level;
            }
        }
    }
}

TEST_F(SmpiStatusRules, TheStoreGoesIntoTheGamesStatusTable) {
    for (const SmpiVariant variant : {SmpiVariant::kNormal, SmpiVariant::kEasy}) {
        for (const std::uint16_t floor : {53, 94}) {
            SCOPED_TRACE(testing::Message() << NameOf(variant) << " on " << floor);
            SetFloor(floor);
            store.Clear();
            ChangeShinsouMPIStatuses(store);
            // Both rule sets fill the same store, so one write carries the statuses and the drops
            // together.
            ChangeShinsouMPIDrops(store, variant);
            store.WriteToGame();
            for (const auto& [key, stored] : store.Statuses()) {
                SCOPED_TRACE(testing::Message() << "kind " << key.kind << " level " << key.level);
                // Read back from the game's own table, so each stored record must have arrived
                // byte for byte under its kind and level.
                EXPECT_EQ(MonsterStatusAll(key, DataSource::kGame).statusRecord, stored.statusRecord);
            }
            // What the rules changed, as the game now holds it.
            const auto dropInGame = [](int type) {
                return MonsterStatusAll(Monster(type), DataSource::kGame).Status()[Rec::kDropItem];
            };
            // Easy on floor 53 runs after Normal on 94 in the same game, so the 595 written there
            // has to be replaced by 0 again.
            EXPECT_EQ(dropInGame(180), floor == 94 ? 595 : 0);
            // This item comes from the status rules, so it also shows that the drop rules leave it
            // in place.
            EXPECT_EQ(dropInGame(171), 566);
        }
    }
}

}  // namespace
