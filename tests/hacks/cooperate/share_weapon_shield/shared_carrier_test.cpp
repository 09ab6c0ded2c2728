// The ShareWeaponShield2020 weapon side's shield carrier (kind 72) through
// the real selection and driver: it takes the partner's shield as the hack's
// own rule for kind 72 leaves it (bit 0x20 of +450 clear), and it is written
// and logged only when the partner's shield changes.

#include <gtest/gtest.h>

#include <algorithm>
#include <cstddef>
#include <cstdint>
#include <deque>
#include <string>
#include <vector>

#include "game/records/item_data.h"
#include "game/records/item_fields.h"
#include "game/records/item_record.h"
#include "game/records/obj_record.h"
#include "game/records/obj_table.h"
#include "hack/hack_context.h"
#include "hack/network_records_fixture.h"
#include "hack/veyra_hack.h"
#include "hack/veyra_hack_network_data.h"
#include "hacks/cooperate/share_weapon_shield/share_weapon_shield2020_weapon.h"
#include "items/network_items.h"
#include "support/carrier_record.h"
#include "support/hack_pass.h"

namespace {

using game::ItemRecord;

constexpr std::uint8_t kUraHakuja = 16;
constexpr std::uint16_t kShieldCarrier = 72;
constexpr std::uint32_t kCarrierRecord = 320;
constexpr char kUpdated[] = "装備情報を更新しました";

class SharedCarrier : public sim::HackPassTest {
protected:
    SharedCarrier() : HackPassTest(kUraHakuja, 5) {
        hack::HackContext& context = hack::TheHackContext();
        savedAsker_ = context.askYesNo;
        context.askYesNo = [](const std::string&, const std::string&) { return true; };
        context.makeNetworkItem = items::MakeNetworkItem;
        Select<hacks::VeyraHackShareWeaponShield2020Weapon>();
        carrier_ = game.Item(kCarrierRecord).Kind(kShieldCarrier).InInventory(2).Address();
    }
    ~SharedCarrier() override { hack::TheHackContext().askYesNo = savedAsker_; }

    // The partner's shield arrives in a frame.
    void Receive(const game::ItemData& shield) {
        Current().NetworkReceive(sim::Wire(hack::VeyraHackNetwork::ShareWSData::kTypeId, sim::Body(shield)), 0, 0);
    }
    // One driver tick at the floor turn counter, in an adventure under way;
    // the writes into the carrier.
    std::vector<Write> TickAt(std::uint16_t turns) {
        SetTurns(turns);
        game.SetWorkArea(game::GameWorkArea::kTotalTurns, 100 + turns);
        std::vector<Write> writes = DriverTick();
        const std::uint32_t first = carrier_.Value();
        std::erase_if(writes, [&](const Write& w) {
            return w.first + w.second.size() <= first || w.first >= first + game::ObjLayout::kSize;
        });
        return writes;
    }
    std::ptrdiff_t Updates() {
        const std::deque<std::string> messages = Current().networkData.Messages();
        return std::ranges::count(messages, std::string(kUpdated));
    }
    game::ObjRecordBuffer CarrierBytes() {
        game::ObjRecordBuffer record{};
        const std::vector<std::uint8_t> bytes = Mem().Bytes(carrier_, record.size());
        std::ranges::copy(bytes, record.begin());
        return record;
    }

    game::GameAddress carrier_;

private:
    hack::YesNoAsker savedAsker_;
};

TEST_F(SharedCarrier, TakesThePartnersShieldOnceAndKeepsItWhileTheShieldStaysTheSame) {
    // The default shield first; the carrier is then no longer new.
    EXPECT_FALSE(TickAt(11).empty());
    EXPECT_EQ(Updates(), 1);
    EXPECT_TRUE(TickAt(11).empty());
    EXPECT_EQ(Updates(), 1);

    game::ItemData shield = hack::VeyraHackNetwork::PlainEquipment(50);
    shield.number = 3;
    shield.flags = ItemRecord::kFlagIdentified | ItemRecord::kFlagCursed | ItemRecord::kFlagSealEffects;
    shield.sealCapacity = 4;
    shield.seals = {53, 60};
    Receive(shield);
    game::ObjRecordBuffer want = sim::AsCarrierOf(CarrierBytes(), shield);
    game::ClearItemBit20Of450(game::ObjView(want));
    EXPECT_FALSE(TickAt(12).empty());
    EXPECT_EQ(CarrierBytes(), want);
    EXPECT_EQ(Updates(), 2);

    // The same frame again, new turns and a tick within a turn: nothing.
    Receive(shield);
    for (const std::uint16_t turns : {13, 13, 14, 15}) {
        SCOPED_TRACE(turns);
        EXPECT_TRUE(TickAt(turns).empty());
    }
    EXPECT_EQ(CarrierBytes(), want);
    EXPECT_EQ(Updates(), 2);

    // +3 to +4: written and logged once.
    shield.number = 4;
    Receive(shield);
    game::ObjView(want).Set(ItemRecord::kNumber, 4);
    EXPECT_FALSE(TickAt(16).empty());
    EXPECT_TRUE(TickAt(17).empty());
    EXPECT_EQ(CarrierBytes(), want);
    EXPECT_EQ(Updates(), 3);
}

}  // namespace
