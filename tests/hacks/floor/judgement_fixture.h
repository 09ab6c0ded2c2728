#pragma once

// Judgement selected as the menu selects it on a deep block of type 16, with
// its misdeed count, the hero's inventory and the floor's monsters at hand.
//
//   SetCount(5);
//   hacks::VeyraHackJudgement& hack = Play(10);
//   Charms({310, 311});
//   Judge(11, {kRestoreRoutine});
//   EXPECT_EQ(Count(), 6);

#include <cstdint>
#include <initializer_list>
#include <string>
#include <vector>

#include "game/records/chara_record.h"
#include "game/records/fixed_records.h"
#include "game/records/item_record.h"
#include "game/records/monster.h"
#include "game/snapshot/snapshot_reader.h"
#include "hacks/floor/judgement.h"
#include "hacks/reproduce/ura_hakuja_hack_fixture.h"

namespace sim {

class JudgementTest : public UraHakujaHackTest<hacks::VeyraHackJudgement> {
protected:
    using Judgement = hacks::VeyraHackJudgement;

    // The floor start's routine draw that restores the game's routine.
    static constexpr int kRestoreRoutine = 200;
    static constexpr std::uint16_t kCharmCategory = 14;
    static constexpr std::uint16_t kGitan = 566;

    std::uint8_t Count() { return Mem().U8(game::kHigiFlags.address); }
    void SetCount(std::uint8_t count) { Mem().SetU8(game::kHigiFlags.address, count); }
    static std::string InfoText() { return InfoWindowText(); }

    // The next floor's start, the routine restored unless the draws say otherwise.
    std::vector<Write> Judge(std::uint16_t floor, const std::vector<int>& draws = {kRestoreRoutine}) {
        return StartFloor(floor, draws);
    }

    // An item of the kind (and category) in inventory row `row`, at record `index`.
    ItemBuilder Carried(std::uint32_t index, std::uint32_t row, std::uint16_t kind, std::uint16_t category = 0) {
        ClearRecord(index);
        return game.Item(index)
            .Kind(kind)
            .PlaceState(game::ItemRecord::kPlaceState16)
            .Set(game::ItemRecord::kCategory, category)
            .Set(game::ItemRecord::kKindStamp, kind)
            .Set(game::ItemRecord::kKindStampCopy, kind)
            .InInventory(row);
    }
    // No item listed in the inventory.
    void ClearInventory() {
        const game::GameAddress inventory = game.Record(game::ObjTable::kHeroInventoryRecord);
        for (std::uint32_t row = 0; row < game::HeroInventoryRecord::kItems.kCount; ++row) {
            Mem().Set(inventory + game::HeroInventoryRecord::kItems[row], std::uint32_t{0});
        }
    }
    // Charms at the records, in inventory rows from 0.
    void Charms(std::initializer_list<std::uint32_t> indexes) {
        std::uint32_t row = 0;
        for (const std::uint32_t index : indexes) {
            Carried(index, row, static_cast<std::uint16_t>(607 + row), kCharmCategory);
            ++row;
        }
    }
    std::uint16_t KindAt(std::uint32_t index) { return ItemValue(game::ItemRecord::kKind, index); }

    // A monster of the type (monster id) at kRecord, unmarked.
    CharaBuilder Special(std::uint32_t monsterId, std::uint16_t level = 0) {
        const game::Monster monster(static_cast<int>(monsterId));
        return PlaceMonster(monster.kind, level != 0 ? level : monster.level);
    }
    std::vector<std::uint8_t> NameField(std::uint32_t index = kRecord) {
        return Mem().Bytes(game.Record(index) + game::CharaRecord::kName.Offset(), game::CharaRecord::kName.kCount);
    }
    template <game::GameScalar T>
    T MonsterValue(game::ObjField<T> field, std::uint32_t index = kRecord) {
        return Mem().Get(game.Record(index) + field);
    }
    // The hero just defeated a monster of the family.
    void HeroDefeated(std::uint16_t family) { SetHeroU16(game::CharaRecord::kWord398.Offset(), family << 8); }
};

}  // namespace sim
