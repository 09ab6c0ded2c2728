// The family's own slots as the four hacks answer them, and the statuses
// and drops a floor start stores through the real driver.

#include <gtest/gtest.h>

#include <cstdint>
#include <optional>

#include "game/records/monster.h"
#include "game/records/monster_status.h"
#include "smpi_pass.h"

namespace {

using hacks::shinsou_mpi::SmpiVariant;

class SmpiFamilySlots : public sim::SmpiPass {
protected:
    // After a floor start on `floor`: the drop {item, rate} of the stored type, {-1, -1} when not stored.
    template <typename H>
    std::pair<int, int> DropAfterFloorStart(std::uint16_t floor, int type) {
        H& hack = Select<H>();
        StartFloor(floor);
        const auto& statuses = hack.monsterStatus.Statuses();
        const auto found = statuses.find(game::Monster(type));
        if (found == statuses.end()) return {-1, -1};
        const game::ConstMonsterStatusView record = found->second.Status();
        return {record[game::MonsterStatusRecord::kDropItem], record[game::MonsterStatusRecord::kDropRate]};
    }
    // The stored status record of a type after a floor start; nothing when not stored.
    template <typename H>
    std::optional<game::MonsterStatusBuffer> StoredAfterFloorStart(std::uint16_t floor, int type) {
        H& hack = Select<H>();
        StartFloor(floor);
        const auto& statuses = hack.monsterStatus.Statuses();
        const auto found = statuses.find(game::Monster(type));
        if (found == statuses.end()) return std::nullopt;
        return found->second.statusRecord;
    }
};

TEST_F(SmpiFamilySlots, EachHackTakesItsVariant) {
    EXPECT_EQ(Select<Normal>().Variant(), SmpiVariant::kNormal);
    EXPECT_EQ(Select<Easy>().Variant(), SmpiVariant::kEasy);
    EXPECT_EQ(Select<Hard>().Variant(), SmpiVariant::kHard);
    EXPECT_EQ(Select<H106F>().Variant(), SmpiVariant::k106F);
}

TEST_F(SmpiFamilySlots, AFloorStartStoresTheStatusesAndTheVariantsDrops) {
    using Drop = std::pair<int, int>;
    // The statuses' own drop, then the drop lists by variant: Easy's 174 at
    // 0/25 and no 188; Hard and 106F take Normal's.
    EXPECT_EQ(DropAfterFloorStart<Normal>(53, 171), (Drop{566, 255}));
    EXPECT_EQ(DropAfterFloorStart<Normal>(53, 174), (Drop{0, 3}));
    EXPECT_EQ(DropAfterFloorStart<Normal>(53, 188), (Drop{0, 3}));
    EXPECT_EQ(DropAfterFloorStart<Easy>(53, 174), (Drop{0, 25}));
    EXPECT_EQ(DropAfterFloorStart<Easy>(53, 188), (Drop{-1, -1}));
    EXPECT_EQ(DropAfterFloorStart<Hard>(53, 174), (Drop{0, 3}));
    EXPECT_EQ(DropAfterFloorStart<H106F>(94, 180), (Drop{595, 255}));
}

// Types that both the sleep table and a drop list name keep both on one
// entry: the sleep bytes first, the drop (or Easy's none) over them.
TEST_F(SmpiFamilySlots, SleepBytesAndDropMeetOnOneEntry) {
    struct Expected {
        std::uint8_t sleep, drop45, wake46, wake47;
        std::optional<std::uint16_t> item;  // nothing: the pristine drop
    };
    const auto pristine = [&](int type) {
        game::MonsterStatusBuffer bytes{};
        Run([&] { bytes = game::MonsterStatusAll(game::Monster(type), game::DataSource::kPristine).statusRecord; });
        return bytes;
    };
    const auto expect = [&](int type, Expected e) {
        game::MonsterStatusBuffer bytes = pristine(type);
        bytes[44] = e.sleep;
        bytes[46] = e.wake46;
        bytes[47] = e.wake47;
        if (e.item) {
            bytes[45] = e.drop45;
            bytes[48] = static_cast<std::uint8_t>(*e.item);
            bytes[49] = static_cast<std::uint8_t>(*e.item >> 8);
        }
        return std::optional<game::MonsterStatusBuffer>(bytes);
    };
    // 282: sleep C0 80 80 up to 72; drop 0/20 up to 46, 0/3 from 47; not in Easy's list.
    EXPECT_EQ(StoredAfterFloorStart<Normal>(46, 282), expect(282, {0xC0, 20, 0x80, 0x80, 0}));
    EXPECT_EQ(StoredAfterFloorStart<Hard>(73, 282), expect(282, {0xFF, 3, 0xFF, 0xFF, 0}));
    EXPECT_EQ(StoredAfterFloorStart<Easy>(73, 282), expect(282, {0xFF, 0, 0xFF, 0xFF, std::nullopt}));
    // 174: sleep 00 FF FF and Easy's 0/25 from 53.
    EXPECT_EQ(StoredAfterFloorStart<Easy>(53, 174), expect(174, {0x00, 25, 0xFF, 0xFF, 0}));
}

}  // namespace
