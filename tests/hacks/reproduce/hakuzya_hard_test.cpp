// HakuzyaHard and UrahakuEasy: each plays one of the two dungeon types with
// the other's item rows.

#include <gtest/gtest.h>

#include <cstdint>
#include <vector>

#include "game/data/dungeon_types.h"
#include "hack/item_pop_control.h"
#include "hack/pop_control.h"
#include "hack/veyra_hack.h"
#include "hacks/reproduce/hakuzya_hard.h"
#include "hacks/reproduce/urahaku_easy.h"
#include "ura_hakuja_hack_fixture.h"

namespace {

// Collects the tables a control holds, walking the pop types from 0 upward. A pop type whose
// GetTable is null is skipped, so an index in the result is not a pop type; two results match when
// the remaining tables are equal in the same order.
std::vector<hack::PopTable> TablesOf(const hack::ItemPopControl& control) {
    std::vector<hack::PopTable> tables;
    for (int popType = 0; popType < hack::ItemPopControl::kPopTypeCount; ++popType) {
        if (const hack::PopTable* table = control.GetTable(popType)) tables.push_back(*table);
    }
    return tables;
}

// Loads the defaults into a control of its own, so the expected rows never come from the hack's
// itemPop.
std::vector<hack::PopTable> DefaultTablesOf(std::uint8_t type) {
    hack::ItemPopControl control;
    control.LoadDefault(type);
    return TablesOf(control);
}

// The played type's header over the other type's rows, whatever the
// control held before.
template <typename HackClass, std::uint8_t kPlayed, std::uint8_t kRows>
class OtherTypesItemRows : public sim::HakujaHackTest<HackClass, kPlayed> {
protected:
    void ExpectOtherTypesRows() {
        HackClass& hack = this->Play();
        // A non-zero mode beforehand, so the zero expected below can only come from the call.
        hack.itemPop.mode = 3;
        this->Run(&hack::VeyraHack::SetItemPopControlData);
        EXPECT_EQ(hack.itemPop.dungeonType, kPlayed);
        EXPECT_EQ(hack.itemPop.mode, 0u);
        EXPECT_TRUE(hack.itemPop.enabled);
        EXPECT_FALSE(hack.itemPop.IsEmpty());
        EXPECT_EQ(TablesOf(hack.itemPop), DefaultTablesOf(kRows));
        // Guards the check above: if both types had the same default rows, it would pass whichever
        // were loaded.
        EXPECT_NE(TablesOf(hack.itemPop), DefaultTablesOf(kPlayed));
    }
};

class HakuzyaHard
    : public OtherTypesItemRows<hacks::VeyraHackHakuzyaHard, game::kDungeonHakuja, game::kDungeonUraHakuja> {};
class UrahakuEasy
    : public OtherTypesItemRows<hacks::VeyraHackUrahakuEasy, game::kDungeonUraHakuja, game::kDungeonHakuja> {};

TEST_F(HakuzyaHard, Type16ItemRowsUnderTheType15Header) { ExpectOtherTypesRows(); }

TEST_F(UrahakuEasy, Type15ItemRowsUnderTheType16Header) { ExpectOtherTypesRows(); }

}  // namespace
