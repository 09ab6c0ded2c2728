/*
 * Runs special synthesis on a pot holding a spear and a sword, and shows that the rows come from
 * the hack held in the hack context. The same call is made with no hack, with a hack whose table
 * is still empty and with a filled table; just the last one changes the pot.
 */
#include "hack/special_synthesis.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdint>
#include <memory>
#include <utility>
#include <vector>

#include "game/snapshot/game_snapshot.h"
#include "game/records/item_kind.h"
#include "game/records/item_record.h"
#include "game/records/obj_record_io.h"
#include "game/records/seals.h"
#include "hack/hack_context.h"
#include "hack/veyra_hack.h"
#include "support/attached_game.h"

namespace {

// A hack whose one row adds seal 5 to a spear followed by a sword in a pot.
class RowHack : public hack::VeyraHack {
public:
    void InitTokushuGouseiTable() override {
        game::TokushuGouseiRow row;
        row.flags = game::TokushuGouseiRow::kInPots;
        row.material = 6;
        row.weaponSeals = {5, 0, 0};
        tokushuGouseiRows_ = {row};
    }
};

using SpecialSynthesisTest = sim::AttachedGameTest;

TEST_F(SpecialSynthesisTest, TheSelectedHacksTablesApply) {
    const auto spear = game.Item(310).Kind(5).Set(game::ItemRecord::kSealCapacity, 2).Address();
    const auto sword = game.Item(311).Kind(6).Address();
    const auto pot = game.Item(300).Kind(game::ItemKind::kSynthesisPot).Contents({spear, sword}).Address();
    game::ObjRecordBuffer buffer{};
    game::ReadObjRecord(pot, buffer);

    auto owned = std::make_unique<RowHack>();
    // Ownership moves into the context below, so this reference is what still reaches the hack. It
    // is valid until the context's hack is replaced or reset.
    RowHack& selected = *owned;
    hack::ApplySpecialSynthesis(game::ObjView(buffer), pot);  // none selected
    EXPECT_TRUE(hack::VeyraHack().TokushuGouseiRows().empty());
    hack::TheHackContext().hack = std::move(owned);
    hack::ApplySpecialSynthesis(game::ObjView(buffer), pot);  // not initialised yet
    // The pot still counts both items, so the buffer read before the calls still matches it and
    // can serve the third call.
    EXPECT_EQ(game.Mem().U16(pot + 470), 2);

    selected.InitTokushuGouseiTable();
    hack::ApplySpecialSynthesis(game::ObjView(buffer), pot);
    // The sword is used up as material: the count drops from 2 to 1, and the spear, read afresh
    // from game memory, now has seal 5.
    EXPECT_EQ(game.Mem().U16(pot + 470), 1);
    game::ObjRecordBuffer base{};
    game::ReadObjRecord(spear, base);
    EXPECT_TRUE(game::HasSeal(game::ConstObjView(base), 5));
    hack::TheHackContext().hack = nullptr;
}

}  // namespace
