// Copies of the tool playing the sharing hacks together over 127.0.0.1, each
// in dungeon type 16 with the real class selected: the ShareWeaponShield2020
// pair (each side's carrier takes the partner's equipment, weapons sent
// through the send pot are refused, a status shared), and the four roles of
// ShareItem4 in a ring.

#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <cstdint>
#include <deque>
#include <memory>
#include <mutex>
#include <optional>
#include <string>
#include <vector>

#include "game/memory/game_memory.h"
#include "game/records/chara_record.h"
#include "game/records/fixed_records.h"
#include "game/records/item_data.h"
#include "game/records/item_fields.h"
#include "game/records/item_record.h"
#include "game/records/obj_record.h"
#include "game/records/obj_table.h"
#include "hack/hack_context.h"
#include "hack/hack_factory.h"
#include "hack/veyra_hack.h"
#include "hacks/cooperate/share_item/share_item4_scroll.h"
#include "hacks/cooperate/share_item/share_item4_shield.h"
#include "hacks/cooperate/share_item/share_item4_staff.h"
#include "hacks/cooperate/share_item/share_item4_weapon.h"
#include "hacks/cooperate/share_weapon_shield/share_weapon_shield2020_shield.h"
#include "hacks/cooperate/share_weapon_shield/share_weapon_shield2020_weapon.h"
#include "platform/child_process.h"
#include "support/carrier_record.h"
#include "support/coop_copies.h"
#include "support/coop_test_hack.h"

namespace {

using game::ItemRecord;

constexpr std::uint8_t kUraHakuja = 16;
constexpr std::uint16_t kFloor = 5;
constexpr std::uint16_t kSendPot = 411;
constexpr std::uint32_t kPotRecord = 300;
constexpr std::uint32_t kSentRecord = 311;
constexpr std::uint32_t kCarrierRecord = 320;
constexpr std::uint32_t kWornRecord = 410;

// A piece of equipment as a copy wears it.
struct Equipment {
    std::uint16_t kind;
    std::int32_t number;
    std::uint8_t flags;
    std::uint8_t sealCapacity;
    std::array<std::uint8_t, 2> seals;
};
// The weapon side's weapon and the shield side's shield.
constexpr std::uint8_t kSealedBlessed =
    ItemRecord::kFlagIdentified | ItemRecord::kFlagBlessed | ItemRecord::kFlagSealEffects;
constexpr std::uint8_t kSealedCursed =
    ItemRecord::kFlagIdentified | ItemRecord::kFlagCursed | ItemRecord::kFlagSealEffects;
constexpr Equipment kWeapon{5, 4, kSealedBlessed, 6, {3, 7}};
constexpr Equipment kShield{50, 3, kSealedCursed, 4, {53, 60}};
constexpr std::uint16_t kWeaponCarrier = 15;
constexpr std::uint16_t kShieldCarrier = 72;
// The weapon the weapon side puts into its send pot.
constexpr std::uint16_t kSentWeapon = 6;
// The shared status counter +416 as the weapon side's hero gets it, and as
// the partner's takes it (twice the turns).
constexpr std::size_t kInvincibleCounter = 8;
constexpr std::uint16_t kInvincibleTurns = 3;

class SharingCopies : public sim::CoopCopyTest {
protected:
    // These hacks play networked whatever the co-op option says.
    SharingCopies() : CoopCopyTest(kUraHakuja, kFloor) { hack::TheHackContext().OptionShareItem = 0; }

    // The equipment worn in its slot (0 weapon, 1 shield), listed in the
    // inventory, and seen by the pass before (its kind stamped): the hack's
    // rules for new items leave it alone.
    void Wear(const Equipment& equipment, std::uint32_t slot) {
        const game::GameAddress worn = game.Item(kWornRecord)
                                           .Kind(equipment.kind)
                                           .Number(equipment.number)
                                           .Set(game::ObjRecord::kFlags, equipment.flags)
                                           .Set(ItemRecord::kSealCapacity, equipment.sealCapacity)
                                           .Seals({equipment.seals[0], equipment.seals[1]})
                                           .InInventory(1)
                                           .Address();
        game::ObjRecordBuffer record = RecordAt(worn);
        game::StampItemKind(game::ObjView(record), game::KindStamp::kFirst);
        game.Mem().SetBytes(worn.Value(), record);
        const game::GameAddress inventory = game.Record(game::ObjTable::kHeroInventoryRecord);
        game.Mem().Set(inventory + game::HeroInventoryRecord::kEquipment[slot], worn.Value());
    }
    game::GameAddress Carrier(std::uint16_t kind) {
        return game.Item(kCarrierRecord).Kind(kind).InInventory(2).Address();
    }

    // The bytes of a carrier that come from the partner's equipment: the
    // flags and seal bits, the plus value, the definition values of its kind
    // (+348, +444, +448, +450), the seal capacity, slots and count.
    struct Bytes {
        std::size_t first;
        std::size_t count;
    };
    static constexpr Bytes kTakenOver[] = {{97, 17}, {140, 4}, {348, 4}, {412, 16}, {444, 1}, {446, 1}, {448, 4}};
    static std::vector<std::uint8_t> TakenOver(const game::ObjRecordBuffer& record) {
        std::vector<std::uint8_t> bytes;
        for (const Bytes& run : kTakenOver) {
            bytes.insert(bytes.end(), record.begin() + run.first, record.begin() + run.first + run.count);
        }
        return bytes;
    }
    std::vector<std::uint8_t> TakenOverAt(game::GameAddress carrier) { return TakenOver(RecordAt(carrier)); }

    // The carrier that has taken over the partner's equipment.
    static game::ObjRecordBuffer Carrying(const game::ObjRecordBuffer& carrier, const Equipment& partner) {
        game::ItemData item;
        item.kind = partner.kind;
        item.number = partner.number;
        item.flags = partner.flags;
        item.sealCapacity = partner.sealCapacity;
        std::ranges::copy(partner.seals, item.seals.begin());
        return sim::AsCarrierOf(carrier, item);
    }

    std::uint16_t HeroCounter(std::size_t counter) {
        return game.Mem().Get(game.Record(game::ObjTable::kHeroRecord) + game::CharaRecord::kStatusCounters[counter]);
    }
    // Whether the network log held a line ending in `tail` at this tick.
    bool LoggedEnding(const std::string& tail) {
        std::lock_guard lock(hack::TheHackContext().hackLock);
        const std::deque<std::string> messages = Current().networkData.Messages();
        return std::ranges::any_of(messages, [&](const std::string& line) { return line.ends_with(tail); });
    }
};

// The weapon side serves: it wears the weapon, carries the shield carrier,
// sends a weapon through the send pot and its hero becomes invincible.
TEST_F(SharingCopies, The2020PairSharesItsEquipmentAndAStateAndRefusesWeaponsFromTheSendPot) {
    Select(hack::MakeFactory<hacks::VeyraHackShareWeaponShield2020Weapon>());
    Wear(kWeapon, 0);
    const game::GameAddress carrier = Carrier(kShieldCarrier);
    const game::ObjRecordBuffer before = RecordAt(carrier);
    const game::GameAddress sent = game.Item(kSentRecord).Kind(kSentWeapon).Address();
    game.Item(kPotRecord).Kind(kSendPot).Number(3).Contents({sent}).InInventory(0);
    game.Hero().Set(game::CharaRecord::kStatusCounters[kInvincibleCounter], kInvincibleTurns);

    ASSERT_TRUE(StartServer());
    std::vector<std::unique_ptr<platform::ChildProcess>> copies;
    copies.push_back(StartCopy("DISABLED_ShieldSide", 1));
    ASSERT_NE(copies.back(), nullptr);
    EXPECT_EQ(TickUntilEnded(copies), std::vector<int>{0}) << option.Text();

    // Kind 72 has a description of the group's own: the carrier keeps bit
    // 0x20 of +450 clear, as the hack's rule for the kind leaves it.
    game::ObjRecordBuffer shield = Carrying(before, kShield);
    game::ClearItemBit20Of450(game::ObjView(shield));
    const std::vector<std::uint8_t> want = TakenOver(shield);
    EXPECT_TRUE(TickUntil([&] { return TakenOverAt(carrier) == want; }));
    EXPECT_EQ(TakenOverAt(carrier), want);
    EXPECT_TRUE(IsFreed(sent));
}

// The shield side: its weapon carrier takes the partner's weapon, the weapon
// from the partner's send pot is thrown away, the partner's status reaches
// its hero; then its own shield has gone out.
TEST_F(SharingCopies, DISABLED_ShieldSide) {
    const std::optional<int> port = sim::CopyArgument(sim::kCopyPortArgument);
    ASSERT_TRUE(port.has_value());
    Select(hack::MakeFactory<hacks::VeyraHackShareWeaponShield2020Shield>());
    Wear(kShield, 1);
    const game::GameAddress carrier = Carrier(kWeaponCarrier);
    const std::vector<std::uint8_t> want = TakenOver(Carrying(RecordAt(carrier), kWeapon));
    ASSERT_TRUE(StartClient(*port));

    bool refused = false;
    EXPECT_TRUE(TickUntil([&] {
        refused = refused || LoggedEnding(" は受け取れません");
        return refused && TakenOverAt(carrier) == want && HeroCounter(kInvincibleCounter) == 2 * kInvincibleTurns;
    }));
    EXPECT_TRUE(refused);
    EXPECT_EQ(TakenOverAt(carrier), want);
    EXPECT_EQ(HeroCounter(kInvincibleCounter), 2 * kInvincibleTurns);
    EXPECT_FALSE(InventoryItem(kSentWeapon).has_value());
    EXPECT_TRUE(TickUntilSent(Current().networkData.shareWSData));
}

// The ring: the server and three clients, one role each, each sending its
// own kind.
constexpr std::int32_t kRingClients = 3;
const std::array<hack::HackFactory, kRingClients + 1> kRingRoles{
    hack::MakeFactory<hacks::VeyraHackShareItem4Weapon>(), hack::MakeFactory<hacks::VeyraHackShareItem4Shield>(),
    hack::MakeFactory<hacks::VeyraHackShareItem4Scroll>(), hack::MakeFactory<hacks::VeyraHackShareItem4Staff>()};
constexpr std::array<std::uint16_t, kRingClients + 1> kRingKinds{20, 60, 200, 360};
// An item the server keeps in its pot: its place state carries bit 0x40.
constexpr std::uint16_t kKeptKind = 21;

TEST_F(SharingCopies, TheFourShareItem4RolesPassEachItemToTheNextPlayerOnly) {
    Select(kRingRoles[0]);
    const game::GameAddress kept =
        game.Item(kSentRecord + 1).Kind(kKeptKind).Set(ItemRecord::kPlaceState, 0x40).Address();
    const game::GameAddress sent = game.Item(kSentRecord).Kind(kRingKinds[0]).Address();
    const game::GameAddress pot =
        game.Item(kPotRecord).Kind(kSendPot).Number(3).Contents({kept, sent}).InInventory(0).Address();
    ASSERT_TRUE(StartServer());
    std::vector<std::unique_ptr<platform::ChildProcess>> copies = StartClientsInTurn("DISABLED_RingRole", kRingClients);
    ASSERT_EQ(copies.size(), std::size_t{kRingClients});
    EXPECT_EQ(PlayRingServer(copies, kRingKinds[kRingClients]), std::vector<int>(kRingClients, 0)) << option.Text();
    EXPECT_TRUE(IsFreed(sent));
    EXPECT_FALSE(IsFreed(kept));
    EXPECT_EQ(game::ConstObjView(RecordAt(pot))[ItemRecord::kPotContents[0]], kept.Value());
    ExpectOnlyReceived(kRingKinds, kRingClients);
}

// Client k of the ring: sends its kind, gets its predecessor's only, and
// ends when the server has stopped.
TEST_F(SharingCopies, DISABLED_RingRole) {
    const std::optional<int> port = sim::CopyArgument(sim::kCopyPortArgument);
    const std::optional<int> copy = sim::CopyArgument(sim::kCopyNumberArgument);
    ASSERT_TRUE(port.has_value() && copy.has_value());
    const auto role = static_cast<std::size_t>(*copy);
    Select(kRingRoles[role]);
    const game::GameAddress sent = game.Item(kSentRecord).Kind(kRingKinds[role]).Address();
    game.Item(kPotRecord).Kind(kSendPot).Number(3).Contents({sent}).InInventory(0);
    ASSERT_TRUE(StartClient(*port));

    EXPECT_TRUE(PlayRingClient(kRingKinds[role - 1], sent));
    ExpectOnlyReceived(kRingKinds, role - 1);
}

}  // namespace
