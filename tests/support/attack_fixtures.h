#pragma once

// Attacks through the attack pot against the simulated game. The attack is
// a rice ball that costs the hero 10 of its fullness 100 and draws nothing.
//
// AttackPassTest: one attack arrives from the server and the hack selected
// as the player selects it checks it in the real driver tick:
//
//   class Check : public sim::AttackPassTest {};
//   Select<hacks::VeyraHackAttackItem>();
//   StartFloor({10, 3});                       // level 10 on floor 3
//   const auto writes = Attack({10, 1});       // from level 10 on floor 1
//   EXPECT_EQ(Messages(), ...);
//
// AttackCopyTest: copies of the tool over 127.0.0.1 (sim::CoopCopyTest),
// each hero at level 10; the thrower puts the rice ball into its attack pot:
//
//   TEST_F(Copies, Server) { EXPECT_EQ(Serve(factory, "DISABLED_Client", 2, 1), std::vector<int>(2, 0)); }
//   TEST_F(Copies, DISABLED_Client) { PlayCopy(factory, 1, {2}); }   // copy 1 throws, copy 2 is hit
//
// Headers only: the executables that use them link the net layer.

#include <gtest/gtest.h>

#include <algorithm>
#include <cstddef>
#include <cstdint>
#include <deque>
#include <initializer_list>
#include <memory>
#include <mutex>
#include <optional>
#include <string>
#include <vector>

#include "game/records/chara_record.h"
#include "game/records/fixed_records.h"
#include "game/records/item_data.h"
#include "game/records/item_record.h"
#include "game/records/obj_table.h"
#include "hack/hack_context.h"
#include "hack/hack_factory.h"
#include "hack/network_records_fixture.h"
#include "hack/veyra_hack.h"
#include "hack/veyra_hack_network_data.h"
#include "platform/child_process.h"
#include "platform/clock.h"
#include "settings/veyra_network_option.h"
#include "support/coop_copies.h"
#include "support/custom_dungeon.h"
#include "support/hack_pass.h"
#include "support/hero_inventory.h"
#include "support/synthetic_itemdata.h"
#include "support/synthetic_resource.h"

namespace sim {

inline constexpr std::uint16_t kThrownKind = 148;
inline constexpr std::uint16_t kFullFullness = 100;
inline constexpr std::uint16_t kFullnessPerHit = 10;
inline constexpr char kHitMessage[] = "満腹度が 10 さがった";

// The attack check's first message for the rice ball.
inline std::string AttackedMessage() { return SyntheticItemName(kThrownKind) + " で攻撃された"; }

inline std::uint16_t Fullness(Game& game) { return HeroField(game, game::CharaRecord::kFullness); }

// A hero's level and current floor.
struct Side {
    std::uint16_t level;
    std::uint16_t floor;
};

class AttackPassTest : public HackPassTest {
public:
    // The floor number is the current floor.
    static constexpr int kSameFloor = -1;

protected:
    // The hacks' network question answered yes; the co-op option off.
    explicit AttackPassTest(std::uint8_t type) : HackPassTest(type, 5), dungeon_(game, DeepDungeonSpec(type)) {
        hack::HackContext& context = hack::TheHackContext();
        savedAsker_ = context.askYesNo;
        context.askYesNo = [](const std::string&, const std::string&) { return true; };
        context.OptionShareItem = 0;
    }
    ~AttackPassTest() override { hack::TheHackContext().askYesNo = savedAsker_; }

    // An adventure under way on the receiver's floor of a deep dungeon of the
    // type (the floor number `floorNumber` when given), the hero at its level
    // with full fullness; the floor started at turn 10.
    void StartFloor(Side receiver, int floorNumber = kSameFloor) {
        dungeon_.Enter(receiver.floor);
        if (floorNumber != kSameFloor) {
            Mem().Set(game.Record(game::ObjTable::kDungeonStateRecord) + game::DungeonStateRecord::kFloorIndex,
                      floorNumber);
        }
        game.Hero().Level(receiver.level).Set(game::CharaRecord::kFullness, kFullFullness);
        game.SetWorkArea(game::GameWorkArea::kTotalTurns, 100);
        turns_ = 10;
        SetTurns(turns_);
        DriverTick();
    }
    // A new adventure: nothing given yet, floor 1 started, then a new turn
    // in the driver. The kinds of the inventory's items, in row order.
    std::vector<std::uint16_t> StartAdventure() {
        hack::TheHackContext().startingItemCounter = 0;
        StartFloor({10, 1});
        SetTurns(++turns_);
        DriverTick();
        std::vector<std::uint16_t> kinds;
        for (std::size_t row = 0; row < game::HeroInventoryRecord::kItems.kCount; ++row) {
            const game::GameAddress item = InventoryItemAt(game, row);
            if (!item.IsZero()) kinds.push_back(Mem().Get(item + game::ItemRecord::kKind));
        }
        return kinds;
    }
    // The rice ball from the sender arrives from the server, the message
    // list is emptied, and the driver ticks at a new turn with `draws`:
    // that tick's writes.
    std::vector<Write> Attack(Side sender, const std::vector<int>& draws = {}) {
        game::AttackItemData attack;
        attack.item.kind = kThrownKind;
        attack.item.randomId = ++randomId_;
        attack.senderLevel = sender.level;
        attack.senderFloor = sender.floor;
        std::vector<std::uint8_t> body(game::AttackItemData::kWireSize);
        attack.Encode(body.data());
        Current().NetworkReceive(Wire(hack::VeyraHackNetwork::AttackData::kTypeId, body), 0, -1);
        Current().networkData.Clear();
        SetTurns(++turns_);
        return DriverTick(draws);
    }
    std::deque<std::string> Messages() { return Current().networkData.Messages(); }

private:
    CustomDungeon dungeon_;
    std::uint16_t randomId_ = 0;
    std::uint16_t turns_ = 10;
    hack::YesNoAsker savedAsker_;
};

class AttackCopyTest : public CoopCopyTest {
protected:
    explicit AttackCopyTest(std::uint8_t dungeonType) : CoopCopyTest(dungeonType, 5) {
        // The hacks play networked whatever the co-op option says.
        hack::TheHackContext().OptionShareItem = 0;
        game.Hero().Level(10).Set(game::CharaRecord::kFullness, kFullFullness);
    }

    // The server: the hack selected as the player selects it, `clients`
    // copies running the suite's `test` one after the other (copy k in slot
    // k - 1); ticks until its hero is hit once and the attack has left for
    // the client in `slot`, stops, and ticks until the clients end: their
    // exit codes.
    std::vector<int> Serve(const hack::HackFactory& factory, const std::string& test, int clients,
                           std::int32_t slot) {
        Select(factory);
        if (!StartServer()) return {};
        std::vector<std::unique_ptr<platform::ChildProcess>> copies = StartClientsInTurn(test, clients);
        if (copies.size() != static_cast<std::size_t>(clients)) return {};
        EXPECT_TRUE(TickUntil([&] { return HitOnce(); }));
        EXPECT_TRUE(TickUntil([&] {
            std::lock_guard lock(hack::TheHackContext().hackLock);
            return Current().networkData.attackData.SendQueueOf(slot).empty();
        }));
        platform::SleepMs(200);
        option.StopServer();
        std::vector<int> codes = TickUntilEnded(copies);
        EXPECT_TRUE(HitOnce());
        return codes;
    }
    // A client copy: the hack selected; copy `thrower` throws the rice ball,
    // the copies `hit` are hit once, the others never. Ends once the server
    // has stopped and a few ticks more have run.
    void PlayCopy(const hack::HackFactory& factory, int thrower, std::initializer_list<int> hit) {
        const std::optional<int> port = CopyArgument(kCopyPortArgument);
        const std::optional<int> copy = CopyArgument(kCopyNumberArgument);
        ASSERT_TRUE(port.has_value() && copy.has_value());
        Select(factory);
        const bool throws = *copy == thrower;
        if (throws) PutIntoAttackPot();
        ASSERT_TRUE(StartClient(*port));
        const bool struck = std::ranges::find(hit, *copy) != hit.end();
        EXPECT_TRUE(TickUntil([&] { return (!throws || Thrown()) && (!struck || HitOnce()) && ServerStopped(); }));
        for (int k = 0; k < 5; ++k) HackTick();
        EXPECT_TRUE(struck ? HitOnce() : Untouched());
    }

private:
    static constexpr std::uint32_t kPotRecord = 300;
    static constexpr std::uint32_t kThrownRecord = 311;
    static constexpr std::uint16_t kAttackPotKind = 410;

    void PutIntoAttackPot() {
        thrown_ = game.Item(kThrownRecord).Kind(kThrownKind).Address();
        game.Item(kPotRecord).Kind(kAttackPotKind).Number(3).Contents({thrown_}).InInventory(0);
    }
    // The rice ball has left the pot and gone out.
    bool Thrown() { return IsFreed(thrown_) && LoggedTimes("攻撃しました") > 0; }
    // Hit once (the message and the fullness), or never.
    bool HitOnce() { return HitsLogged() == 1 && Fullness(game) == kFullFullness - kFullnessPerHit; }
    bool Untouched() { return HitsLogged() == 0 && Fullness(game) == kFullFullness; }
    bool ServerStopped() { return option.State() == settings::NetworkState::kIdle; }
    std::ptrdiff_t HitsLogged() { return LoggedTimes(AttackedMessage()); }
    std::ptrdiff_t LoggedTimes(const std::string& line) {
        std::lock_guard lock(hack::TheHackContext().hackLock);
        const std::deque<std::string> messages = Current().networkData.Messages();
        return std::ranges::count(messages, line);
    }

    game::GameAddress thrown_;
};

}  // namespace sim
