#pragma once

// MoneyNoTora selected as the menu selects it on a deep block of type 16:
// floor starts and new turns through the driver with scripted random draws,
// and the hero's gitan at hand.
//
//   class MoneyHero : public sim::MoneyNoToraTest {};
//   Play(20);
//   SetGitan(600000);
//   NewTurn(11);
//   EXPECT_EQ(Gitan(), 500000u);

#include <cstdint>

#include "game/records/chara_record.h"
#include "game/records/obj_table.h"
#include "hacks/reproduce/ura_hakuja_hack_fixture.h"
#include "hacks/shop/money_no_tora.h"

namespace sim {

class MoneyNoToraTest : public UraHakujaHackTest<hacks::VeyraHackMoneyNoTora> {
protected:
    using Money = hacks::VeyraHackMoneyNoTora;

    auto HeroGitanAt() { return game.Record(game::ObjTable::kHeroRecord) + game::CharaRecord::kGitan; }
    std::uint32_t Gitan() { return Mem().Get(HeroGitanAt()); }
    void SetGitan(std::uint32_t gitan) { Mem().Set(HeroGitanAt(), gitan); }
    // An item carried in inventory row 0, which the snapshot takes the
    // template of new item records from.
    void CarryTemplateItem(std::uint32_t index = 320) {
        ClearRecord(index);
        game.Item(index).Kind(1).InInventory(0);
    }
};

}  // namespace sim
