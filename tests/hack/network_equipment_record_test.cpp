#include <gtest/gtest.h>

#include <cstdint>
#include <deque>
#include <string>
#include <vector>

#include "game/snapshot/game_snapshot.h"
#include "game/data/game_data_block.h"
#include "game/records/item_data.h"
#include "game/records/item_definition.h"
#include "game/records/item_record.h"
#include "game/records/seals.h"
#include "hack/network_records_fixture.h"
#include "hack/veyra_hack_network_data.h"
#include "support/carrier_record.h"

using namespace hack::VeyraHackNetwork;
using game::ItemData;
using game::ItemRecord;
using sim::Body;
using sim::Wire;

namespace {

using Bytes = std::vector<std::uint8_t>;

constexpr std::uint16_t kWeaponCarrier = 15;
constexpr std::uint16_t kShieldCarrier = 72;

ItemData Weapon(std::uint16_t kind, std::int32_t plus, std::uint16_t randomId) {
    ItemData item = PlainEquipment(kind);
    item.number = plus;
    item.randomId = randomId;
    return item;
}

class SharedEquipment : public sim::NetworkRecordsGame {
protected:
    SharedEquipment() {
        data.Reset(1);
        ShareWSData& ws = data.shareWSData;
        ws.enabled = true;
        ws.weaponItemId = kWeaponCarrier;
        ws.shieldItemId = kShieldCarrier;
        ws.defaultWeapon = [this](std::uint32_t) { return defaultWeapon; };
        ws.defaultShield = [](std::uint32_t) { return PlainEquipment(kPlainShieldKind); };
        AtTurn(3, 6, 5);
    }
    void Equip(game::GameAddress weapon, game::GameAddress shield) {
        game::TheGameSnapshot().equippedItems[0] = weapon;
        game::TheGameSnapshot().equippedItems[1] = shield;
    }
    // The kinds and numbers sent to the server since the last call.
    std::vector<std::pair<std::uint16_t, std::int32_t>> TakeSent() {
        std::vector<std::pair<std::uint16_t, std::int32_t>> sent;
        for (const ItemData& item : data.shareWSData.sendQueues[-1]) sent.emplace_back(item.kind, item.number);
        data.shareWSData.sendQueues[-1].clear();
        return sent;
    }
    void NextTurn() {
        ++turn;
        AtTurn(3, turn, turn - 1);
        PassHero();
    }
    std::uint16_t turn = 6;
    ItemData defaultWeapon = PlainEquipment(kPlainWeaponKind);
};

using Sent = std::vector<std::pair<std::uint16_t, std::int32_t>>;

TEST_F(SharedEquipment, TheEquippedItemsAreSentWhenTheyChange) {
    const game::GameAddress weapon = game.Item(310).Kind(5).Number(3).Address();
    Equip(weapon, {});
    NextTurn();
    // Nothing equipped: the plain shield.
    EXPECT_EQ(TakeSent(), (Sent{{5, 3}, {kPlainShieldKind, 0}}));

    // Unchanged, and a new random id each read: nothing.
    NextTurn();
    EXPECT_TRUE(TakeSent().empty());

    // Only the given name and the random id differ from the last sent: nothing.
    data.shareWSData.ownWeapon.givenName = {'a', 'b'};
    data.shareWSData.ownWeapon.randomId ^= 0x5555;
    data.shareWSData.ownWeapon.reserved = 9;
    NextTurn();
    EXPECT_TRUE(TakeSent().empty());

    // +3 to +4: sent at the next new turn, not between turns.
    game.Item(310).Number(4);
    AtTurn(3, turn, turn);
    PassHero();
    EXPECT_TRUE(TakeSent().empty());
    NextTurn();
    EXPECT_EQ(TakeSent(), (Sent{{5, 4}}));

    // A carrier equipped never goes back; taking it off sends the plain weapon.
    Equip(game.Item(311).Kind(kWeaponCarrier).Number(7).Address(), game.Item(312).Kind(kShieldCarrier).Address());
    NextTurn();
    EXPECT_TRUE(TakeSent().empty());
    Equip({}, {});
    NextTurn();
    EXPECT_EQ(TakeSent(), (Sent{{kPlainWeaponKind, 0}}));

    // A reset forgets what was sent: both go again.
    data.Reset(1);
    NextTurn();
    EXPECT_EQ(TakeSent(), (Sent{{kPlainWeaponKind, 0}, {kPlainShieldKind, 0}}));
}

TEST_F(SharedEquipment, TheNewestWeaponAndShieldWin) {
    data.Receive(Wire(10, Body(Weapon(5, 1, 1))), -1);
    data.Receive(Wire(10, Body(Weapon(7, 2, 2))), -1);
    data.Receive(Wire(10, Body(Weapon(50, 3, 3))), -1);
    // Dropped: a kind without a definition, a short body.
    data.Receive(Wire(10, Body(Weapon(43, 4, 4))), -1);
    data.Receive(Wire(10, Bytes(39, 1)), -1);
    EXPECT_EQ(data.shareWSData.received.size(), 3u);
    NextTurn();
    EXPECT_EQ(data.shareWSData.partnerWeapon.kind, 7);
    EXPECT_EQ(data.shareWSData.partnerShield.kind, 50);
    EXPECT_TRUE(data.shareWSData.received.empty());
    EXPECT_TRUE(data.Messages().empty());
}

using sim::AsCarrierOf;

TEST_F(SharedEquipment, TheCarrierCopiesTheDefaultThenThePartnersItem) {
    const game::GameAddress address = game.Item(330).Kind(kWeaponCarrier).Number(0).Address();
    game::ObjRecordBuffer carrier = Record(address);
    game.ClearWriteLog();

    EXPECT_EQ(Pass(carrier, address), game::WriteBack::kWholeRecord);
    const game::ObjRecordBuffer asDefault = carrier;
    EXPECT_EQ(carrier, AsCarrierOf(Record(address), PlainEquipment(kPlainWeaponKind)));
    EXPECT_EQ(game::ConstObjView(carrier)[ItemRecord::kKind], kWeaponCarrier);
    // Unchanged: nothing more.
    EXPECT_EQ(Pass(carrier, address), 0u);
    EXPECT_EQ(data.Messages(), (std::deque<std::string>{"装備情報を更新しました"}));

    // A partner's +4 with a durability seal; the carrier is written through
    // the mask only, once.
    ItemData partner = Weapon(5, 4, 9);
    partner.flags = 0x11;
    partner.sealCapacity = 5;
    partner.seals = {1, 3};
    data.Receive(Wire(10, Body(partner)), -1);
    NextTurn();
    EXPECT_EQ(Pass(carrier, address), game::WriteBack::kWholeRecord);
    game::ObjRecordBuffer expected = AsCarrierOf(asDefault, partner);
    const std::uint16_t durability = game::ConstObjView(carrier)[ItemRecord::kDurability];
    EXPECT_GE(durability, 60);
    EXPECT_LE(durability, 100);
    game::ObjView(expected).Set(ItemRecord::kDurability, durability);
    EXPECT_EQ(carrier, expected);
    EXPECT_EQ(Pass(carrier, address), 0u);
    EXPECT_EQ(carrier, expected);
    EXPECT_EQ(data.Messages().size(), 2u);
    EXPECT_TRUE(Writes().empty());

    // The shield carrier copies the shield, not the weapon.
    const game::GameAddress shieldAddress = game.Item(331).Kind(kShieldCarrier).Address();
    game::ObjRecordBuffer shield = Record(shieldAddress);
    EXPECT_EQ(Pass(shield, shieldAddress), game::WriteBack::kWholeRecord);
    EXPECT_EQ(shield, AsCarrierOf(Record(shieldAddress), PlainEquipment(kPlainShieldKind)));
}

// A default without a definition leaves the carrier as it is, silently.
TEST_F(SharedEquipment, AKindWithoutDefinitionLeavesTheCarrier) {
    defaultWeapon = Weapon(43, 2, 0xFFFF);
    const game::GameAddress address = game.Item(330).Kind(kWeaponCarrier).Number(1).Seals({5}).Address();
    game::ObjRecordBuffer carrier = Record(address);
    EXPECT_EQ(Pass(carrier, address), 0u);
    EXPECT_EQ(carrier, Record(address));
    EXPECT_TRUE(data.Messages().empty());
}

}  // namespace
