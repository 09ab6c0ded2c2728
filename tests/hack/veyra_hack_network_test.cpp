/*
 * Exercises the co-op side of a hack: asking the player, enabling the shared records, registering
 * the network items, handing out starting items and splitting received bytes into records.
 * NetworkInit comes first and relies on the option, the asker and the item factory in the hack
 * context, which the fixture fills in. The later tests call the functions a hack supplies for item
 * checks on their own. The last one runs the receiving and sending calls on a second thread, where
 * two locks guard the shared hack and its text.
 */
#include <gtest/gtest.h>

#include <array>
#include <cstdint>
#include <initializer_list>
#include <memory>
#include <mutex>
#include <optional>
#include <string>
#include <thread>
#include <utility>
#include <vector>

#include "game/memory/game_address.h"
#include "game/memory/game_memory.h"
#include "game/snapshot/game_snapshot.h"
#include "game/records/item_record.h"
#include "game/records/obj_record_io.h"
#include "game/records/record_field.h"
#include "hack/hack_context.h"
#include "hack/veyra_hack.h"
#include "platform/headless/headless_window_system.h"
#include "game/records/inventory.h"
#include "game/records/inventory_mirror.h"
#include "game/records/item_data.h"
#include "game/records/item_number.h"
#include "game/records/item_records_fixture.h"
#include "support/attached_game.h"

using namespace hack;
using platform::ui::MessageBoxAnswer;
using platform::ui::MessageBoxKind;

namespace {

constexpr std::int32_t kMenuIndex = 37;

// Offers no network item beyond what the base class gives, so the tests see the defaults.
class NetHack : public VeyraHackNormalHackBase {
public:
    NetHack() { menuIndex = kMenuIndex; }
    std::string GetHackName() const override { return "NetHack"; }
};

// A hack that uses every network item.
class AllItemsHack : public NetHack {
public:
    // Giving an item kind here is what turns the item on: NetworkInit then registers it and
    // enables the record that belongs to it.
    std::uint16_t Network_GetAttackItemId() const override { return 410; }
    std::uint16_t Network_GetShareWsWeaponItemId() const override { return 3; }
    std::uint16_t Network_GetShareWsShieldItemId() const override { return 47; }
};

// The co-op option, the headless window system's message box as the asker,
// and a factory that notes what it made.
class HackNetworkTest : public sim::ItemRecordsTest {
protected:
    HackNetworkTest() {
        // Room for 20 items in the inventory.
        game.Mem().Set(game::GameValueAt<std::uint8_t>(*game::ResolveDataOffset(game::DataOffset{0xCE6F3})), 20);
        HackContext& context = TheHackContext();
        context.OptionShareItem = 1;
        AskThrough(windows);
        // The factory notes the order of requests in the fixture and returns a blank item, so the
        // kind found on an item later was set by the hack. It holds a pointer to the fixture and
        // must not be called after the fixture is gone.
        context.makeNetworkItem = [this](NetworkItem which) {
            made.push_back(which);
            return std::make_unique<OriginalItemBase>();
        };
    }

    // As the windows do at start-up.
    static void AskThrough(platform::headless::HeadlessWindowSystem& system) {
        // Keeps a reference to the window system, so that object must outlive every call of the
        // asker. Any answer but yes, including none, counts as refusal.
        TheHackContext().askYesNo = [&system](const std::string& text, const std::string& caption) {
            return system.ShowMessageBox(text, caption, MessageBoxKind::kYesNo) == MessageBoxAnswer::kYes;
        };
    }

    // Lists the flags in the order of Records(), so the expected vectors in the tests depend on
    // that order.
    static std::vector<bool> Enabled(VeyraHack& hack) {
        std::vector<bool> enabled;
        for (VeyraHackNetwork::NetworkDataBase* record : hack.networkData.Records()) {
            enabled.push_back(record->enabled);
        }
        return enabled;
    }

    platform::headless::HeadlessWindowSystem windows;
    std::vector<NetworkItem> made;
};

const std::vector<bool> kNoneEnabled(9, false);

TEST_F(HackNetworkTest, YesConfiguresTheSendPotAndIdentificationSharing) {
    windows.QueueMessageBoxAnswer(MessageBoxAnswer::kYes);
    NetHack hack;
    // A leftover count, to show that NetworkInit sets it to 1 and does not keep the old value.
    hack.networkData.sendItemData.peerCount = 5;

    EXPECT_EQ(hack.NetworkInit(), 0);

    ASSERT_EQ(windows.MessageBoxes().size(), 1u);
    EXPECT_EQ(windows.MessageBoxes()[0].caption, "NetHack");
    EXPECT_EQ(windows.MessageBoxes()[0].kind, MessageBoxKind::kYesNo);
    // rfind with position 0 can match only at the start, so this tests that the text begins with
    // "Network".
    EXPECT_EQ(windows.MessageBoxes()[0].text.rfind("Network", 0), 0u);
    // Send pot and identification sharing only.
    EXPECT_EQ(Enabled(hack), (std::vector<bool>{true, false, false, true, false, false, false, false, false}));
    const VeyraHackNetwork::SendItemData& send = hack.networkData.sendItemData;
    EXPECT_EQ(send.itemId, 411);
    EXPECT_EQ(send.peerCount, 1);
    EXPECT_TRUE(send.canAddItem && send.isRemoveItem && send.addHaveItemChange);
    // The attack record points at the send record inside the same hack, so the pointer is good
    // only as long as that hack lives.
    EXPECT_EQ(hack.networkData.attackData.sendItemData, &send);
    ASSERT_EQ(hack.OriginalItems().size(), 1u);
    EXPECT_EQ(hack.OriginalItems()[0].itemKind, 411);
    // The kind is stored both in the list entry and on the item itself, and the two must agree.
    EXPECT_EQ(hack.OriginalItems()[0].item->itemKind, 411);
    EXPECT_EQ(hack.OriginalItems()[0].firstFloor, 1);
    EXPECT_EQ(hack.OriginalItems()[0].lastFloor, 9999);
    EXPECT_EQ(made, (std::vector<NetworkItem>{NetworkItem::kSendPot}));
    EXPECT_EQ(hack.GetSubWindow2Size(), (SubWindowSize{30, 10}));
}

TEST_F(HackNetworkTest, EveryNetworkItemIsRegisteredInOrder) {
    windows.QueueMessageBoxAnswer(MessageBoxAnswer::kYes);
    AllItemsHack hack;
    ASSERT_EQ(hack.NetworkInit(), 0);
    EXPECT_EQ(made, (std::vector<NetworkItem>{NetworkItem::kSendPot, NetworkItem::kAttackPot,
                                              NetworkItem::kWeaponCarrier, NetworkItem::kShieldCarrier}));
    std::vector<std::uint16_t> kinds;
    for (const OriginalItemEntry& entry : hack.OriginalItems()) kinds.push_back(entry.itemKind);
    EXPECT_EQ(kinds, (std::vector<std::uint16_t>{411, 410, 3, 47}));
    // Compared with the send pot alone, positions 1 and 4 are now on too. Both carriers share one
    // record, so four items enable four records with identification sharing among them.
    EXPECT_EQ(Enabled(hack), (std::vector<bool>{true, true, false, true, true, false, false, false, false}));
    EXPECT_EQ(hack.networkData.shareWSData.weaponItemId, 3);
    EXPECT_EQ(hack.networkData.shareWSData.shieldItemId, 47);
}

// Declining, an unanswered box and a program without asker all cancel;
// with the option off nothing is asked.
TEST_F(HackNetworkTest, AnythingButYesCancelsAndTheOptionOffAsksNothing) {
    struct Case {
        const char* name;
        bool share;
        std::optional<MessageBoxAnswer> answer;
        bool asker;
        int result;
        std::size_t boxes;
    };
    // Result 1 means cancelled and 0 means go on. With the option off the result is 0 although
    // nothing was set up, so 0 alone does not say that sharing is active.
    const Case cases[] = {
        {"no", true, MessageBoxAnswer::kNo, true, 1, 1},
        {"unscripted", true, std::nullopt, true, 1, 1},
        {"no asker", true, std::nullopt, false, 1, 0},
        {"option off", false, MessageBoxAnswer::kYes, true, 0, 0},
    };
    for (const Case& c : cases) {
        // A new window system for each case starts the box count at zero. The asker must then be
        // installed again, as the old one refers to the previous case's system.
        platform::headless::HeadlessWindowSystem system;
        made.clear();
        HackContext& context = TheHackContext();
        context.OptionShareItem = c.share ? 1 : 0;
        AskThrough(system);
        if (!c.asker) context.askYesNo = nullptr;
        if (c.answer) system.QueueMessageBoxAnswer(*c.answer);
        NetHack hack;

        EXPECT_EQ(hack.NetworkInit(), c.result) << c.name;
        EXPECT_EQ(system.MessageBoxes().size(), c.boxes) << c.name;
        EXPECT_EQ(Enabled(hack), kNoneEnabled) << c.name;
        EXPECT_TRUE(hack.OriginalItems().empty()) << c.name;
        EXPECT_TRUE(made.empty()) << c.name;
        if (!c.share) {
            EXPECT_EQ(hack.GetSubWindow2Size(), (SubWindowSize{0, 0}));
            // The answer is 1 here as well as after items were added, so it does not tell whether
            // anything was given.
            EXPECT_EQ(hack.NetworkAddHaveItem(), 1);
            EXPECT_TRUE(Writes().empty());
        }
    }
}

// One of each network item of the hack, in order: the pots with flags 3,
// the carriers with none of their own.
TEST_F(HackNetworkTest, NetworkStartingItemsGoIntoTheInventoryInOrder) {
    // Handing out the items needs neither the question nor an earlier NetworkInit, so it works
    // without an asker.
    TheHackContext().askYesNo = nullptr;
    AllItemsHack hack;
    EXPECT_EQ(hack.NetworkAddHaveItem(), 1);
    struct Item {
        std::uint16_t kind;
        std::uint8_t flags;
        std::int32_t number;
        bool operator==(const Item&) const = default;
    };
    std::vector<Item> items;
    game::ReadInventoryMirror();
    // Pot contents are left out, so the list holds just the items lying directly in the inventory.
    for (game::GameAddress at : game::ListInventoryItems(0, game::PotContents::kLeaveOut)) {
        const game::ObjRecordBuffer record = Record(at);
        const game::ConstObjView item(record);
        items.push_back({item[game::ItemRecord::kKind], record[97], game::GetItemNumber(item)});
    }
    // The carriers' flag byte is only what their identified kinds give.
    EXPECT_EQ(items, (std::vector<Item>{{411, 3, 1}, {410, 3, 1}, {3, 1, 1}, {47, 1, 1}}));

    // A full inventory takes nothing, and the answer stays 1.
    game.Mem().Set(game::GameValueAt<std::uint8_t>(*game::ResolveDataOffset(game::DataOffset{0xCE6F3})), 4);
    // The limit now equals the four items already carried, so there is no free place. The log is
    // cleared so that the writes of the first call do not count against the second.
    game.ClearWriteLog();
    EXPECT_EQ(hack.NetworkAddHaveItem(), 1);
    EXPECT_TRUE(Writes().empty());
}

TEST(HackNetworkAnswers, PlusCapOfTheOrdinaryHacksOnly) {
    struct Case {
        std::uint16_t kind;
        std::int32_t plus;
        std::int32_t capped;
    };
    const Case cases[] = {
        {1, 9, 5},    {43, 6, 5},  {2, 5, 5},  {2, -3, -3},  // weapons
        {44, 9, 5},   {79, 7, 5},  {46, 5, 5},               // shields
        {80, 9, 9},   {128, 9, 9},                           // a bracelet, a thrown item
    };
    // Both hacks are temporaries that are gone after their statement, so the functions they return
    // must work without the hack that made them.
    const VeyraHackNetwork::AddHaveItemChangeFunc normal = VeyraHackNormalHackBase{}.Network_AddHaveItemChange();
    const VeyraHackNetwork::AddHaveItemChangeFunc base = VeyraHack{}.Network_AddHaveItemChange();
    for (const Case& c : cases) {
        game::ObjRecordBuffer record{};
        const game::ObjView item(record);
        item.Set(game::ItemRecord::kKind, c.kind);
        item.Set(game::ItemRecord::kNumber, c.plus);
        // Both functions run on the same record in turn. The base one must leave the number alone,
        // or the cap would be tested with a wrong start value.
        base(item);
        EXPECT_EQ(game::GetItemNumber(item), c.plus) << c.kind;
        normal(item);
        // Weapons and shields above 5 come down to 5: 9 and 6 both give 5. Lower values stay, so
        // -3 is not raised, and other item types keep their 9.
        EXPECT_EQ(game::GetItemNumber(item), c.capped) << c.kind << " +" << c.plus;
    }
}

TEST(HackNetworkAnswers, FloorTestRefusesAnItemStampedOnThisFloor) {
    game::TheGameSnapshot().currentFloor = 7;
    const VeyraHackNetwork::CanAddItemFunc canAdd = VeyraHack{}.Network_CanAddItem();
    // The stamp is compared as a whole number: 7 + 256 = 263 shares its low byte with floor 7 but
    // is still another floor, so the item is accepted.
    for (const auto& [stamp, expected] : {std::pair{7, false}, {6, true}, {0, true}, {7 + 256, true}}) {
        game::ObjRecordBuffer record{};
        game::ObjView(record).Set(game::ItemRecord::kRememberedPosition, stamp);
        EXPECT_EQ(canAdd(game::ConstObjView(record)), expected) << stamp;
    }
}

TEST(HackNetworkAnswers, DefaultEquipmentIsAPlainIdentifiedWeaponAndShield) {
    const VeyraHack hack;
    for (const auto& [make, kind] : {std::pair{hack.Network_GetShareWsDefaultWeaponFunc(), 2},
                                     {hack.Network_GetShareWsDefaultShieldFunc(), 46}}) {
        // The argument is an arbitrary number, and none of the fields checked below takes it over.
        const game::ItemData item = make(12345);
        EXPECT_EQ(item.kind, kind);
        EXPECT_EQ(item.flags, game::ItemRecord::kFlagIdentified);
        EXPECT_EQ(item.number, 0);
        EXPECT_EQ(item.sealCapacity + item.word404 + item.word406 + item.reserved, 0);
        EXPECT_EQ(item.seals, (std::array<std::uint8_t, 16>{}));
        EXPECT_EQ(item.givenName, (std::array<std::uint8_t, 8>{}));
        EXPECT_EQ(item.randomId, 0xFFFF);
    }
}

// A record: the u16 type, the u32 little-endian length, then the body.
std::vector<std::uint8_t> WireRecord(std::uint16_t type, std::uint32_t length, std::vector<std::uint8_t> body) {
    // The length is written as given and not taken from the body, so a test can build a record
    // that claims more than it holds. WireRecord(9, 1, {7}) gives 9, 0, 1, 0, 0, 0, 7.
    std::vector<std::uint8_t> bytes{static_cast<std::uint8_t>(type), static_cast<std::uint8_t>(type >> 8),
                                    static_cast<std::uint8_t>(length), static_cast<std::uint8_t>(length >> 8),
                                    static_cast<std::uint8_t>(length >> 16), static_cast<std::uint8_t>(length >> 24)};
    for (std::uint8_t b : body) bytes.push_back(b);
    return bytes;
}

std::vector<std::uint8_t> Join(std::initializer_list<std::vector<std::uint8_t>> parts) {
    std::vector<std::uint8_t> bytes;
    for (const auto& part : parts) bytes.insert(bytes.end(), part.begin(), part.end());
    return bytes;
}

TEST(HackNetworkReceive, OnlyWholeRecordsArePassedOnInOrder) {
    const std::vector<std::uint8_t> first = WireRecord(2, 3, {1, 2, 3});
    const std::vector<std::uint8_t> second = WireRecord(9, 1, {7});
    const std::vector<std::uint8_t> empty = WireRecord(11, 0, {});
    struct Case {
        const char* name;
        std::vector<std::uint8_t> payload;
        std::vector<std::vector<std::uint8_t>> records;
    };
    // Expected records include their six header bytes. Splitting stops at the first record that
    // does not fit: the cut header has five of six bytes, and the record of length 5 has four
    // left. In the last row 0xFFFFFFFA + 6 is exactly 2^32, which is 0 in 32 bits, so a check on
    // such a sum would let it pass. The whole record behind a bad one is not reached.
    const Case cases[] = {
        {"two back to back", Join({first, second}), {first, second}},
        {"empty payload", {}, {}},
        {"empty body", Join({empty, second}), {empty, second}},
        {"cut header", Join({first, {9, 0, 1, 0, 0}}), {first}},
        {"length past the end", Join({first, WireRecord(9, 5, {1, 2, 3, 4})}), {first}},
        {"length 0xFFFFFFFF", Join({WireRecord(9, 0xFFFFFFFF, {1, 2}), second}), {}},
        {"length one short of wrapping", Join({first, WireRecord(9, 0xFFFFFFFA, {}), second}), {first}},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(VeyraHackNetwork::SplitRecords(c.payload), c.records) << c.name;
        // The hack hands the same records on; a bad tail must not be read.
        VeyraHack hack;
        hack.NetworkReceive(c.payload, 0, 0);
    }
}

// The co-op thread calls into the current hack under the hack lock and
// rewrites the network text under its own lock, while the GUI thread runs
// the records' hooks, replaces the hack and reads the text.
TEST(HackNetworkThreads, CoopCallsWhileTheGuiRunsTheHooksAndReplacesTheHack) {
    HackContext& context = TheHackContext();
    context.OptionShareItem = 1;
    context.askYesNo = [](const std::string&, const std::string&) { return true; };
    // NetworkInit asks through the context, so the option and the asker must be set before the
    // first call.
    const auto make = [] {
        auto hack = std::make_unique<NetHack>();
        hack->NetworkInit();
        return hack;
    };
    {
        std::lock_guard lock(context.hackLock);
        context.hack = make();
    }
    // Two whole records followed by two stray bytes, so each round also meets a cut header.
    const std::vector<std::uint8_t> payload = Join({WireRecord(2, 3, {1, 2, 3}), WireRecord(6, 1, {7}), {6, 0}});
    constexpr int kRounds = 300;

    int coopCalls = 0;
    std::thread coop([&] {
        std::vector<std::uint8_t> out;
        for (int i = 0; i < kRounds; ++i) {
            // The lock is taken anew in each round and not around the loop, which gives the other
            // thread a chance to replace the hack in between. The pointer must be read again under
            // the lock each time, because the old hack may be gone.
            std::lock_guard lock(context.hackLock);
            if (!context.hack) continue;
            context.hack->NetworkReceive(payload, 0, 0);
            context.hack->NetworkSend(out, 0);
            // A received message rebuilds the network window's text.
            context.hack->networkData.messages.push_back("peer " + std::to_string(i));
            // This takes the text lock while the hack lock is held, so the order is hack lock
            // first, then text lock. Code that took them the other way round could deadlock with
            // it.
            context.hack->networkData.UpdateText();
            ++coopCalls;
        }
    });
    std::size_t seen = 0;
    for (int i = 0; i < kRounds; ++i) {
        {
            std::lock_guard lock(context.hackLock);
            context.hack->NetworkOnFloorStart();
            context.hack->NetworkOnTick();
            context.hack->NetworkOnNewTurn();
            // Happens in rounds 0, 50, 100, 150, 200 and 250. The new hack is built and the old
            // one destroyed under the hack lock, so the other thread cannot be inside the old one
            // at that moment.
            if (i % 50 == 0) context.hack = make();
        }
        // The inner block has already released the hack lock, so this thread holds one lock at a
        // time and cannot break the lock order.
        std::lock_guard lock(context.networkTextLock);
        seen += context.networkText.size();
    }
    // The counter is a plain int written by the other thread, so it may be read only after the
    // join. The thread also refers to locals of this test, which must stay alive until then.
    coop.join();
    // A round that found no hack would skip the count, so the full number shows that a replacement
    // never left the context empty.
    EXPECT_EQ(coopCalls, kRounds);
    EXPECT_GT(seen, 0u);
}

}  // namespace
