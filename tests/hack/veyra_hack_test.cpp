/*
 * Pins down what a bare hack does when nothing is overridden, then how registrations, stored
 * monster statuses and on-screen texts behave. Small logging subclasses append to one shared event
 * list, so the order of calls and deletions can be compared as plain text. Tests that need a
 * running game use the simulated one and check that its list of writes stays empty. The others
 * work on plain objects, but many go through the game snapshot and the hack context, which outlive
 * a single hack, so each test sets the values it depends on before asking.
 */
#include "hack/veyra_hack.h"

#include <gtest/gtest.h>

#include <array>
#include <cstddef>
#include <deque>
#include <memory>
#include <new>
#include <set>
#include <string>
#include <utility>
#include <vector>

#include "game/snapshot/game_snapshot.h"
#include "game/util/random.h"
#include "game/records/monster.h"
#include "game/records/monster_status.h"
#include "game/records/record_field.h"
#include "hack/hack_context.h"
#include "support/attached_game.h"

using namespace hack;

namespace {

// What the registered objects saw, in order.
using EventLog = std::vector<std::string>;

// Each entry carries itemKind as it stood at the moment of the call. The log therefore shows not
// only the order of the calls but also whether the registration had already assigned the kind.
class LoggedItem : public OriginalItemBase {
public:
    explicit LoggedItem(EventLog& log) : log_(log) {}
    ~LoggedItem() override { log_.push_back("~item"); }
    void SetItemInfo() override { log_.push_back("info " + std::to_string(itemKind)); }

protected:
    void ClearState() override { log_.push_back("clear " + std::to_string(itemKind)); }

private:
    // Held by reference and written from the destructor, so the log must outlive the item. The
    // tests declare the log before the hack that comes to own the item.
    EventLog& log_;
};

class LoggedTrap : public OriginalTrap {
public:
    explicit LoggedTrap(EventLog& log) : log_(log) {}
    ~LoggedTrap() override { log_.push_back("~trap"); }
    // Looks at the fields before touching them: one leftover in the colour, the record fields or
    // the texts is enough to log "info stale". The name is written only afterwards, or it would
    // itself count as a leftover.
    void SetTrapInfo() override {
        log_.push_back(colour == kNoColour && recordFields.empty() && texts.empty() ? "info reset" : "info stale");
        texts[TrapTextId::kName] = "罠";
    }

private:
    EventLog& log_;
};

// Uninit logs how many items and traps are still registered when it runs, which makes visible
// whether Stop deletes them before or after calling it.
class LoggedHack : public VeyraHack {
public:
    explicit LoggedHack(EventLog& log) : log_(log) {}
    int Uninit() override {
        log_.push_back("uninit with " + std::to_string(OriginalItems().size() + OriginalTraps().size()));
        return 0;
    }

private:
    EventLog& log_;
};

// A trap whose definition holds leftovers until the registration resets it.
std::unique_ptr<LoggedTrap> StaleTrap(EventLog& log) {
    auto trap = std::make_unique<LoggedTrap>(log);
    // One leftover goes into each of the three places that SetTrapInfo inspects, so a reset that
    // misses one of them shows up in the log.
    trap->colour = 7;
    trap->recordFields[344] = 1;
    trap->texts[1] = "old";
    return trap;
}

using BaseHack = sim::AttachedGameTest;

TEST_F(BaseHack, OverridingNothingChangesNothingAndAsksForSwitches7And8) {
    VeyraHack hack;
    game::ObjRecordBuffer obj{};
    game::ObjExtBuffer ext{};
    // The two buffers get different non-zero patterns, so clearing a field or copying one record
    // into the other changes bytes that the comparison after Stop can see.
    obj.fill(0x5A);
    ext.fill(0xA5);
    const game::ObjRecordBuffer objBefore = obj;
    const game::ObjExtBuffer extBefore = ext;
    const game::ObjView o(obj);
    const game::ObjExtView e(ext);
    const game::GameAddress at{0x1000};

    EXPECT_EQ(hack.Init(), 0);
    EXPECT_EQ(hack.NetworkInit(), 0);
    hack.InitTokushuGouseiTable();
    // The masks are joined with a bitwise or, so one bit from one converter is enough to make the
    // result differ from 0.
    const game::WriteBackMask masks = hack.ObjConvertAll(o, e, at) | hack.ObjConvertVeyra(o, e, at) |
                                      hack.ObjConvertItem(o, e, at) | hack.ObjConvertTrap(o, e, at) |
                                      hack.ObjConvertMonster(o, e, at) | hack.ObjConvertDungeonState(o, at) |
                                      hack.ObjConvertHaveItem(o, at) | hack.ObjConvertFloorState(o, at) |
                                      hack.ObjConvertType79(o, at) | hack.ObjConvertItemTagged8(o, e, at);
    EXPECT_EQ(masks, 0u);
    hack.SetMonsterPopControlData();
    hack.SetTrapPopControlData();
    hack.SetItemPopControlData();
    hack.SetMonsterHousePopData();
    hack.OnFloorStart();
    // The series hold member pointers, so a hook added to a series is run here without a change to
    // this test.
    for (HackHook hook : kCds1Series) (hack.*hook)();
    hack.NetworkOnFloorStart();
    hack.OnTick();
    for (HackHook hook : kCds2Series) (hack.*hook)();
    hack.NetworkOnTick();
    hack.OnNewTurn();
    for (HackHook hook : kCds3Series) (hack.*hook)();
    hack.NetworkOnNewTurn();
    hack.ChangeHigi();
    hack.ChangeShikibetsu();
    EXPECT_EQ(hack.AddHaveItem(), -1);
    EXPECT_EQ(hack.NetworkAddHaveItem(), 1);
    HackMenuCommand command{HackMenuStep::kQuestion, MenuHandle::kNone, 0};
    EXPECT_EQ(hack.SubWindowMenu(command), 0);
    hack.Stop();

    // Checked after Stop, so the calls above, from Init onwards, are all covered by this one
    // expectation.
    EXPECT_TRUE(Writes().empty());
    EXPECT_EQ(obj, objBefore);
    EXPECT_EQ(ext, extBefore);
    EXPECT_TRUE(hack.TokushuGouseiRows().empty());
    EXPECT_TRUE(hack.TokushuGouseiEntries().empty());
    EXPECT_TRUE(hack.monsterStatus.Statuses().empty());

    std::set<int> switches;
    // Collecting the numbers in a set makes a failure print which switches are on, where separate
    // checks would only report single answers.
    for (int n = 0; n <= 14; ++n) {
        if (hack.UseSwitch(static_cast<HackSwitch>(n))) switches.insert(n);
    }
    EXPECT_EQ(switches, (std::set<int>{7, 8}));
    // The driver runs every hack in dungeon type 1; the base asks for no other.
    for (int type = 0; type <= 255; ++type) EXPECT_FALSE(hack.CanPlayDungeon(static_cast<std::uint8_t>(type)));
    EXPECT_EQ(hack.CheckStatusFlags(), 7);
    EXPECT_EQ(hack.GetRandomSeed(), -1);
    EXPECT_EQ(hack.GetTsuboGouseiMode(), -1);
    EXPECT_EQ(hack.GetSubWindowSize(), SubWindowSize{});
}

// A new hack starts from its own initialisers, whatever the storage held.
TEST(VeyraHack, StartsFromItsOwnValuesOnDirtyStorage) {
    alignas(VeyraHack) std::byte storage[sizeof(VeyraHack)];
    for (std::byte& b : storage) b = std::byte{0xCD};
    // Without parentheses or braces this is default initialisation, so a member lacking an
    // initialiser keeps the 0xCD bytes. Writing VeyraHack() could zero the object first and hide
    // such a member.
    VeyraHack* hack = new (storage) VeyraHack;
    EXPECT_EQ(hack->apiHandler, nullptr);
    EXPECT_EQ(hack->equippedKinds, (std::array<std::int32_t, 4>{-1, -1, -1, -1}));
    EXPECT_EQ(hack->previousEquippedKinds, hack->equippedKinds);
    EXPECT_EQ(hack->menuIndex, 0);
    EXPECT_EQ(hack->monsterPop.dungeonType, 0u);
    EXPECT_EQ(hack->itemPop.dungeonType, 0u);
    EXPECT_TRUE(hack->OriginalItems().empty());
    EXPECT_TRUE(hack->monsterStatus.Statuses().empty());
    // The callback accepts whatever item it is offered, so the false result cannot come from a
    // refusal; there is nothing waiting to be placed.
    EXPECT_FALSE(hack->addItemSystem.PlaceOldest([](const game::ItemData&) { return true; }));
    for (VeyraHackNetwork::NetworkDataBase* record : hack->networkData.Records()) {
        EXPECT_FALSE(record->enabled);
        EXPECT_EQ(record->peerCount, 0);
    }
    EXPECT_EQ(hack->networkData.maximum, 10);
    // The attack record points at its sibling inside the same object, so the address is compared
    // and not the contents.
    EXPECT_EQ(hack->networkData.attackData.sendItemData, &hack->networkData.sendItemData);
    // An object built by placement new needs its destructor called by hand; the byte array going
    // out of scope would not run it.
    hack->~VeyraHack();
}

TEST(VeyraHack, NetworkInfoIsTheHackIdWhileSharingIsOn) {
    struct Case {
        bool share;
        NetworkInfo what;
        std::int32_t expected;
    };
    // With menu index 37 and dungeon type 2 the expected id 8229 equals 2 * 4096 + 37. The last
    // row asks for a value outside the two questions above and gets 0 even while sharing is on.
    const Case cases[] = {
        {true, NetworkInfo::kHackId, 8229},
        {false, NetworkInfo::kHackId, 0},
        {true, NetworkInfo::kPeerCount, 1},
        {false, NetworkInfo::kPeerCount, 0},
        {true, static_cast<NetworkInfo>(3), 0},
    };
    VeyraHack hack;
    hack.menuIndex = 37;
    game::TheGameSnapshot().dungeonType = 2;
    for (const Case& c : cases) {
        TheHackContext().OptionShareItem = c.share;
        EXPECT_EQ(hack.GetNetworkInfo(c.what), c.expected) << c.share << " " << static_cast<int>(c.what);
        EXPECT_EQ(hack.GetSubWindow2Size(), c.share ? (SubWindowSize{30, 10}) : SubWindowSize{});
    }
}

TEST(VeyraHack, NetworkAnswersOfTheBaseAndOfTheOrdinaryHacks) {
    VeyraHack base;
    VeyraHackNormalHackBase normal;
    EXPECT_EQ(base.Network_GetSendItemId(), 0);
    EXPECT_FALSE(base.Network_IsShareIdentified());
    EXPECT_EQ(normal.Network_GetSendItemId(), 411);
    EXPECT_TRUE(normal.Network_IsShareIdentified());
    // The casts give both pointers one type; a braced list of two different pointer types has no
    // common element type for the loop to deduce.
    for (const VeyraHack* hack : {static_cast<const VeyraHack*>(&base), static_cast<const VeyraHack*>(&normal)}) {
        EXPECT_EQ(hack->Network_GetSendItemMode(), 0);
        EXPECT_EQ(hack->Network_GetAttackItemMode(), 0);
        EXPECT_EQ(hack->Network_GetAttackItemId(), 0);
        EXPECT_EQ(hack->Network_GetShareWsWeaponItemId(), 0);
        EXPECT_EQ(hack->Network_GetShareWsShieldItemId(), 0);
        EXPECT_EQ(hack->Network_GetShareStateIds().size(), 0u);
        EXPECT_FALSE(hack->Network_IsSendFloor() || hack->Network_IsShareExp() || hack->Network_IsShareNedayashi());
        // The first pair of parentheses fetches the predicate and the second calls it. Kind 411 is
        // the one the ordinary hacks send, and even that is not marked for removal.
        EXPECT_FALSE(hack->Network_IsRemoveItem()(411));
        game::ObjRecordBuffer item{};
        hack->Network_AddHaveItemChange()(game::ObjView(item));
        hack->Network_AttackCheck()(game::AttackItemData{});
        EXPECT_EQ(item, game::ObjRecordBuffer{});
    }
}

TEST(VeyraHack, RegistrationsResetAndInitInOrderAndStopDeletesThemBeforeUninit) {
    EventLog log;
    // The hack lives on the heap so that the test can delete it midway and read the log
    // afterwards.
    auto hack = std::make_unique<LoggedHack>(log);
    hack->AddOriginalItem(std::make_unique<LoggedItem>(log), 210, 1, 9999,
                          [&log](LoggedItem& item) { log.push_back("init " + std::to_string(item.itemKind)); });
    hack->AddOriginalItem(std::make_unique<LoggedItem>(log), 211, 3, 5);
    // A null object is dropped without a log entry. Of the five registrations here, two items and
    // one trap remain.
    hack->AddOriginalItem(std::unique_ptr<LoggedItem>(), 212, 1, 9999);
    hack->AddOriginalTrap(StaleTrap(log), 22, 1, 9999);
    hack->AddOriginalTrap(nullptr, 23, 1, 9999);
    // The state is cleared while the kind is still 0, then the kind is assigned, then SetItemInfo
    // runs, and the optional callback comes last, so it can override what SetItemInfo chose.
    EXPECT_EQ(log, (EventLog{"clear 0", "info 210", "init 210", "clear 0", "info 211", "info reset"}));

    ASSERT_EQ(hack->OriginalItems().size(), 2u);
    EXPECT_EQ(hack->OriginalItems()[1].itemKind, 211);
    EXPECT_EQ(hack->OriginalItems()[1].firstFloor, 3);
    EXPECT_EQ(hack->OriginalItems()[1].lastFloor, 5);
    ASSERT_EQ(hack->OriginalTraps().size(), 1u);
    // This refers to a trap the hack owns, so it must not be used after Stop below.
    const OriginalTrap& trap = *hack->OriginalTraps()[0].trap;
    EXPECT_EQ(trap.colour, OriginalTrap::kNoColour);
    EXPECT_TRUE(trap.recordFields.empty());
    // SetTrapInfo writes only the name, so the text at index 1 can be empty only because the
    // registration cleared "old".
    EXPECT_EQ(trap.Text(1), "");
    EXPECT_EQ(hack->OriginalTrapName(22), "罠");

    log.clear();
    hack->Stop();
    // Items go before traps, and both lists are empty by the time Uninit runs, so an override of
    // it cannot rely on registered objects.
    EXPECT_EQ(log, (EventLog{"~item", "~item", "~trap", "uninit with 0"}));

    // Deleting the hack deletes what is still registered.
    hack->AddOriginalTrap(StaleTrap(log), 22, 1, 9999);
    // Drops the entry that the registration just made, leaving only what the deletion logs.
    log.clear();
    hack.reset();
    EXPECT_EQ(log, (EventLog{"~trap"}));
}

// The second status of a kind and level replaces the first, whatever the
// key's extra field; the argument is left as it was.
TEST_F(BaseHack, ChangeMonsterStatusAllKeepsTheLastStatusOfAKindAndLevel) {
    VeyraHack hack;
    const game::Monster key(57, 3);
    game::MonsterStatusAll first(key, game::DataSource::kPristine);
    game::MonsterStatusAll second = first;
    first.statusRecord[34] = 0x11;
    second.statusRecord[34] = 0x22;
    second.name = "second";
    // The expected values are copied beforehand, because comparing with the argument itself would
    // miss a call that alters it.
    const game::MonsterStatusAll secondBefore = second;

    hack.ChangeMonsterStatusAll(key, first);
    // The 9 differs from the first key's extra field, yet the lookup by the original key finds
    // this status. Level 4 below makes a separate entry, hence two in total.
    hack.ChangeMonsterStatusAll(game::Monster(57, 3, 9), second);
    hack.ChangeMonsterStatusAll(game::Monster(57, 4), first);

    const auto& stored = hack.monsterStatus.Statuses();
    ASSERT_EQ(stored.size(), 2u);
    EXPECT_EQ(stored.at(key).statusRecord, secondBefore.statusRecord);
    EXPECT_EQ(stored.at(key).name, "second");
    EXPECT_EQ(stored.at(game::Monster(57, 4)).statusRecord[34], 0x11);
    EXPECT_EQ(second.statusRecord, secondBefore.statusRecord);
    EXPECT_TRUE(Writes().empty());
}

// The shared status routines work on the hack's own store and the snapshot.
TEST_F(BaseHack, StatusRoutinesWorkOnTheHacksOwnStore) {
    VeyraHack hack;
    game::TheGameSnapshot().floorIndex = 25;
    // Both functions are static and take no argument, so the floor has to reach them through the
    // snapshot set above.
    EXPECT_EQ(VeyraHack::GetFloorStep10(), 10);
    EXPECT_EQ(VeyraHack::GetFloorStep20(), 20);
    hack.ChangeInfernoMonsters();
    EXPECT_FALSE(hack.monsterStatus.Statuses().empty());
    EXPECT_TRUE(Writes().empty());
}

TEST(PickRandomTrapItemKind, DrawsEachOfTheTwentyNineKindsAndNoOther) {
    const std::set<std::uint16_t> kinds{570, 571, 572, 573, 574, 576, 577, 582, 583, 584, 585, 586, 587, 589, 591,
                                        592, 593, 594, 595, 596, 597, 598, 599, 600, 601, 602, 603, 604, 605};
    // A fixed seed makes the 3000 draws repeatable, so a kind that is missing from the result is
    // not bad luck in one run.
    game::SeedRandom(14);
    std::set<std::uint16_t> seen;
    for (int i = 0; i < 3000; ++i) {
        const std::uint16_t kind = PickRandomTrapItemKind();
        ASSERT_TRUE(kinds.contains(kind)) << kind;
        seen.insert(kind);
    }
    EXPECT_EQ(seen, kinds);
}

TEST(InfoTextLines, ShowsTheNonEmptyLinesAndPushDropsTheOldest) {
    InfoTextLines text;
    text.lines[0] = "a";
    text.lines[2] = "b";
    text.Show();
    EXPECT_EQ(TheHackContext().infoText, "a\nb\n");

    // Push refreshes the shown text itself, with no call to Show. Ten lines fit: the first ten
    // pushes drive out "a" and "b", and the eleventh drops "1".
    for (int i = 1; i <= 11; ++i) text.Push(std::to_string(i));
    EXPECT_EQ(TheHackContext().infoText, "2\n3\n4\n5\n6\n7\n8\n9\n10\n11\n");
    EXPECT_EQ(text.lines[0], "2");
}

TEST(SubWindowMessageControl, TextIsTheHeaderAndTheNonEmptyMessages) {
    struct Case {
        std::string header;
        std::deque<std::string> messages;
        std::string expected;
    };
    // Empty messages are skipped, and when the header is empty too a fixed placeholder takes the
    // place of the text.
    const Case cases[] = {
        {"", {}, "VeyraHack-SubWindow"},
        {"", {"", ""}, "VeyraHack-SubWindow"},
        {"Head", {}, "Head\n"},
        {"Head", {"a", "", "b"}, "Head\na\nb\n"},
    };
    for (const Case& c : cases) {
        VeyraHackSubWindowMessageControl control;
        control.header = c.header;
        control.messages = c.messages;
        control.UpdateText();
        EXPECT_EQ(TheHackContext().infoText, c.expected) << c.header << " " << c.messages.size();
    }
}

TEST(NetworkData, ResetEmptiesTheLogIntoTheNetworkTextAndEveryRecord) {
    VeyraHackNetwork::NetworkData data;
    data.messages = {"old"};
    data.sendItemData.enabled = true;
    data.sendItemData.received.push_back(game::ItemData{});
    // Keys may be negative. Reset must remove the queues themselves and not merely their contents,
    // since the map is expected to be empty.
    data.sendItemData.sendQueues[-1].push_back(game::ItemData{});
    data.sendMessageData.sendQueues[0].push_back("hello");
    // Set so that the test can tell the two texts apart: the network log writes networkText and
    // must leave infoText alone.
    TheHackContext().infoText = "info";

    data.Reset(3);
    EXPECT_TRUE(data.messages.empty());
    EXPECT_EQ(TheHackContext().networkText, "VeyraHack-SubWindow");
    EXPECT_EQ(TheHackContext().infoText, "info");
    EXPECT_TRUE(data.sendItemData.received.empty());
    EXPECT_TRUE(data.sendItemData.sendQueues.empty());
    EXPECT_TRUE(data.sendMessageData.sendQueues.empty());
    // Reset empties the record but keeps its enabled flag, so sharing that was switched on before
    // the reset stays on.
    EXPECT_TRUE(data.sendItemData.enabled);
    for (VeyraHackNetwork::NetworkDataBase* record : data.Records()) EXPECT_EQ(record->peerCount, 3);
}

}  // namespace
