#pragma once

// TaoshiteUbae or TaoshiteUbae2 selected as the menu selects it on a deep
// block of type 15 or 16 (type 16's tables taken without draws), its floor
// already started by the driver, so that a test's objects meet the hooks on
// the next ticks.
//
//   class ItemsTest : public TaoshiteUbaeTest<15> {};
//   PlayOn(Variant::kUbae2, 30);
//   PlaceItem(12).Seals({40, 40, 40, 40});
//   NextTurn();

#include <cstdint>
#include <string>
#include <vector>

#include "game/records/chara_record.h"
#include "game/records/chara_records.h"
#include "game/records/inventory.h"
#include "game/records/item_record.h"
#include "game/records/obj_record.h"
#include "hacks/item/taoshite_ubae.h"
#include "hacks/item/taoshite_ubae2.h"
#include "hacks/reproduce/ura_hakuja_hack_fixture.h"

namespace sim {

template <std::uint8_t kType>
class TaoshiteUbaeTest : public HakujaHackTest<hacks::VeyraHackTaoshiteUbae, kType> {
protected:
    using Ubae = hacks::VeyraHackTaoshiteUbae;
    using Ubae2 = hacks::VeyraHackTaoshiteUbae2;
    enum class Variant { kUbae, kUbae2 };

    // The hack selected on `floor`, whose start the driver has run, then
    // ticked once at turn `turns`.
    hack::VeyraHack& PlayOn(Variant variant, std::uint16_t floor, std::uint16_t turns = 10) {
        turn_ = turns;
        hack::VeyraHack& hack = SelectVariant(variant, floor, turns);
        this->StartFloor(floor);
        this->SetTurns(turns);
        this->DriverTick();
        return hack;
    }
    // The hack selected on `floor`, nothing run yet. An item of the
    // inventory's last row is the template of the item records made.
    hack::VeyraHack& SelectVariant(Variant variant, std::uint16_t floor, std::uint16_t turns = 10) {
        this->game.Item(kTemplateItem).Kind(kTemplateKind).InInventory(kTemplateRow);
        if (variant == Variant::kUbae) return this->template SelectIn<Ubae>(TaoshiteBlock(), floor, turns);
        return this->template SelectIn<Ubae2>(TaoshiteBlock(), floor, turns);
    }
    // A new turn through the driver.
    auto NextTurn(const std::vector<int>& draws = {}) { return this->NewTurn(++turn_, draws); }

    // A monster the game has just made: its species and level at creation
    // are not remembered yet, so the hooks take it as changed.
    CharaBuilder PlaceNewMonster(std::uint16_t species, std::uint16_t level, std::uint16_t experience = 9) {
        using game::CharaRecord;
        return this->PlaceMonster(species, level)
            .Set(CharaRecord::kSpeciesAtCreation, 0)
            .Set(CharaRecord::kLevelAtCreation, 0)
            .Set(CharaRecord::kExperienceGiven, experience);
    }
    // The monster placed holds a plain item of `kind` in record 301.
    void GiveHeldItem(std::uint16_t kind, std::int32_t number = 0) {
        this->game.Item(kHeld).Kind(kind).Number(number);
        const game::GameAddress held[] = {this->game.Record(kHeld)};
        this->game.Monster(HackPassTest::kRecord, this->Chara(game::ObjRecord::kSpecies)).Holding(held);
    }
    // The monster's current held item as the game holds it; kind 0 when none.
    game::ObjRecordBuffer HeldRecord() {
        const game::ObjRecordBuffer monster = this->ReadRecord();
        const game::GameAddress at = game::GetCharaHeldItemAddress(game::ConstObjView(monster));
        game::ObjRecordBuffer item{};
        if (at.IsZero()) return item;
        const std::vector<std::uint8_t> bytes = this->Mem().Bytes(at, item.size());
        std::copy(bytes.begin(), bytes.end(), item.begin());
        return item;
    }
    template <game::GameScalar T>
    T Held(game::ObjField<T> field) {
        return game::ConstObjView(HeldRecord())[field];
    }
    template <game::GameScalar T>
    T Chara(game::ObjField<T> field) {
        return this->Mem().Get(this->game.Record(HackPassTest::kRecord) + field);
    }
    std::string Name() { return game::CharaName(game::ConstObjView(this->ReadRecord())); }

    static constexpr std::uint32_t kHeld = 301;
    static constexpr std::uint32_t kTemplateItem = 450;
    static constexpr std::uint32_t kTemplateRow = 9;
    static constexpr std::uint16_t kTemplateKind = 150;

    // The block the hack plays; a test's fixture may add rows to it.
    virtual DungeonBlockSpec TaoshiteBlock() const {
        return kType == game::kDungeonUraHakuja ? NightmareMPTablesUndrawnBlock() : DeepDungeonSpec(kType);
    }

private:
    DungeonBlockSpec PlayBlock() const override { return TaoshiteBlock(); }

    std::uint16_t turn_ = 10;
};

}  // namespace sim
