// ZibunHojo's floor start in the simulated game, through the driver: category weights, section rows, item data,
// monster drops, the CHR byte and its staff pop numbers.

#include <gtest/gtest.h>

#include <cstdint>
#include <map>
#include <string>
#include <vector>

#include "game/data/dungeon_block_format.h"
#include "game/records/item_definition.h"
#include "game/records/item_kind.h"
#include "game/records/monster.h"
#include "game/records/monster_status.h"
#include "support/dungeon_block_builder.h"
#include "support/section_rows.h"
#include "support/synthetic_resource.h"
#include "support/status_in_game.h"
#include "zibun_hojo_fixture.h"

namespace {

using Words = std::vector<std::uint16_t>;
using Bytes = std::vector<std::uint8_t>;
using Rec = game::MonsterStatusRecord;

// Runs the floor start of the selected hack on floor 11 and checks what it leaves in the dungeon
// block, the monster statuses and the item pop tables. Each test first plants known values in the
// block or builds a block of its own, then calls StartOn(11), then reads the results back. The
// order matters: expected values taken from the block must be copied before StartOn, because the
// floor start edits the block in place. Rows and ItemDataAt locate the section rows and item
// fields for both sides of that comparison.
class ZibunHojoFloorTest : public sim::ZibunHojoTest {
protected:
    std::vector<Words> Rows(game::DungeonSection section, int countIndex, int words) {
        return sim::SectionRows(Mem(), section, countIndex, words);
    }
    // The table holds one 16-bit offset per kind, and each offset counts from its own slot, not
    // from the table start. For kind 129 the slot lies 258 bytes into the table; if it held 1000,
    // field 22 would be at table start + 258 + 1000 + 22 = 1280.
    game::GameAddress ItemDataAt(int kind, std::uint32_t field) {
        const game::GameAddress slot =
            Block() + game::ItemDataTable::kStart.Value() + 2u * static_cast<std::uint32_t>(kind);
        return slot + Mem().U16(slot) + field;
    }
};

TEST_F(ZibunHojoFloorTest, StaffWeightsSectionRowsAndItemData) {
    constexpr int kArrowsAndGrasses[] = {129, 130, 131, 134, 173, 174, 175};
    constexpr int kOthers[] = {132, 133, 176};
    // The planted 0x2222 differs from the expected 0x0FEE, so an edit that never ran can't pass.
    // The byte at 24 lies just after the word at 22 and shows that the write is no wider than 16
    // bits.
    for (const int kind : kArrowsAndGrasses) Mem().SetU16(ItemDataAt(kind, 22), 0x2222);
    for (const int kind : kArrowsAndGrasses) Mem().SetU8(ItemDataAt(kind, 24), 0x43);
    for (const int kind : kOthers) Mem().SetU16(ItemDataAt(kind, 22), 0x2222);
    const std::vector<Words> section4Before = Rows(game::kSection4, 2, 17);
    // With no rows the expected list would be empty too and the comparison below would hold
    // without testing a thing.
    ASSERT_FALSE(section4Before.empty());
    StartOn(11);

    // The whole weight of 100 sits in column 9, the index of the list that the pop number test
    // fills with staffs.
    for (const Words& row : Rows(game::kItemWeightSection, 0, 15)) {
        EXPECT_EQ(row, (Words{0, 0, 0, 0, 0, 0, 0, 0, 0, 100, 0, 0, 0, 0, 0}));
    }
    for (const Words& row : Rows(game::kSection5, 4, 13)) {
        EXPECT_EQ(row, (Words{0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 100, 0, 0}));
    }
    std::vector<Words> section4Want = section4Before;
    // Word 0 alone changes; the other 16 words of each row must come back as they were.
    for (Words& row : section4Want) row[0] = 8;
    EXPECT_EQ(Rows(game::kSection4, 2, 17), section4Want);
    for (const int kind : kArrowsAndGrasses) {
        EXPECT_EQ(Mem().U16(ItemDataAt(kind, 22)), 0x0FEE) << kind;
        EXPECT_EQ(Mem().U8(ItemDataAt(kind, 24)), 0x43) << kind;
    }
    // Kinds 132 and 133 lie between edited kinds and 176 follows the last one, so an edit by a
    // plain range 129-176 would fail here.
    for (const int kind : kOthers) EXPECT_EQ(Mem().U16(ItemDataAt(kind, 22)), 0x2222) << kind;
}

TEST_F(ZibunHojoFloorTest, MonstersDropStaffsAndTheChrCommandIsBlanked) {
    // A nonzero byte is planted so that the 0x00 read afterwards proves a write.
    Mem().SetU8(Block() + 0x37090, 0x1A);
    StartOn(11);
    EXPECT_EQ(Data(0x37090, 1), Bytes{0x00});
    struct Drop {
        std::uint16_t item;
        std::uint8_t rate;
    };
    // Item 0 with rate 0 means the type has its drop taken away; the other rows name a staff, such
    // as 377 at rate 20 for type 264.
    const std::map<int, Drop> drops{
        {181, {0, 0}},   {182, {0, 0}},   {183, {0, 0}},   {286, {0, 0}},   {287, {0, 0}},   {288, {0, 0}},
        {295, {0, 0}},   {296, {0, 0}},   {297, {0, 0}},   {259, {0, 0}},   {260, {0, 0}},   {261, {0, 0}},
        {203, {0, 0}},   {204, {0, 0}},   {264, {377, 20}}, {210, {362, 20}}, {211, {362, 20}}, {212, {362, 20}},
        {213, {362, 20}}, {246, {372, 20}}, {247, {372, 20}}, {248, {372, 20}}, {249, {371, 20}},
        {250, {371, 20}}, {251, {371, 20}}, {265, {356, 20}}, {266, {356, 20}}, {267, {356, 20}},
        {282, {367, 20}}, {289, {352, 20}}, {290, {352, 20}}, {291, {352, 20}},
    };
    for (const auto& [type, drop] : drops) {
        SCOPED_TRACE("type " + std::to_string(type));
        const game::MonsterStatusBuffer record = InGame(game::Monster(type));
        const game::ConstMonsterStatusView status(record);
        EXPECT_EQ(status[Rec::kDropItem], drop.item);
        EXPECT_EQ(status[Rec::kDropRate], drop.rate);
    }
    // A type outside the rows keeps the game's drop.
    EXPECT_EQ(InGame(game::Monster(262)), sim::PristineStatus(game::Monster(262)).statusRecord);
}

TEST_F(ZibunHojoFloorTest, StaffPopNumbersByFloorAndShopTables) {
    // The staff lists of the floor, the normal shop and the staff shop hold every staff 352-377.
    sim::DungeonBlockSpec spec = sim::DeepDungeonSpec(15);
    sim::OneItemListPerPopType(spec, 1, 1);
    std::vector<sim::PopEntrySpec> staffs;
    // Pop number 7 appears nowhere in the wanted numbers, so an entry still at 7 was not edited.
    for (std::uint16_t kind = 352; kind <= 377; ++kind) staffs.push_back({7, kind});
    spec.items.lists[9] = staffs;
    spec.shops.lists[0] = staffs;
    spec.shops.lists[10] = staffs;
    // The fixture's constructor has already selected the hack on a default block; selecting again
    // puts this block in place before the floor start reads it.
    SelectIn<hacks::VeyraHackZibunHojo>(spec, 11);
    StartOn(11);
    const hack::ItemPopControl& items = Hack().itemPop;
    for (const bool forced : items.forceEmpty) EXPECT_TRUE(forced);
    struct Want {
        int floorPop;  // 0: removed
        int shopPop;
    };
    const std::map<std::uint16_t, Want> wants{
        {359, {5, 1}}, {352, {5, 1}}, {373, {5, 1}}, {356, {5, 1}}, {372, {3, 3}}, {363, {3, 3}}, {376, {3, 3}},
        {362, {3, 3}}, {355, {3, 3}}, {367, {1, 5}}, {377, {1, 5}}, {358, {1, 0}}, {354, {0, 2}}, {371, {0, 2}},
        {353, {3, 3}}, {357, {0, 0}}, {360, {0, 0}}, {361, {0, 0}}, {364, {0, 0}}, {365, {0, 0}}, {366, {0, 0}},
        {368, {0, 0}}, {369, {0, 0}}, {370, {0, 0}}, {374, {0, 0}},
    };
    // Counts the tables that hold each kind, since the loop below can't notice a staff that is
    // missing.
    std::map<std::uint16_t, int> seen;
    for (const int group : {102, 103}) {
        for (const int popType : game::ExpandItemPopTypes(group)) {
            const hack::PopTable* table = items.GetTable(popType);
            if (table == nullptr) continue;
            for (const hack::PopData& entry : *table) {
                const auto want = wants.find(entry.id);
                if (want == wants.end()) {
                    // Staffs outside the edits keep the dungeon's pop number.
                    if (entry.id >= 352 && entry.id <= 377) {
                        EXPECT_EQ(entry.popNumber, 7) << entry.id;
                    }
                    continue;
                }
                SCOPED_TRACE("kind " + std::to_string(entry.id) + " pop type " + std::to_string(popType));
                const int pop = group == 102 ? want->second.floorPop : want->second.shopPop;
                // A wanted 0 means the entry must be gone, so meeting it here at all is a failure.
                EXPECT_NE(pop, 0) << "removed";
                EXPECT_EQ(entry.popNumber, pop);
                ++seen[entry.id];
            }
        }
    }
    // Kept kinds: on the floor list, and in both shops but for 358.
    for (const auto& [kind, want] : wants) {
        // One floor list plus two shop lists: 359 is expected 3 times, 358 once, 354 twice and 357
        // never. For a removed kind seen[kind] creates a 0, which matches.
        const int lists = (want.floorPop != 0 ? 1 : 0) + (want.shopPop != 0 ? 2 : 0);
        EXPECT_EQ(seen[kind], lists) << kind;
    }
}

}  // namespace
