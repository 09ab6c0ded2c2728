#pragma once

// ErekiDrop's family selected as the menu selects it on a deep block of
// dungeon type 15, with a 怪盗ペリカン holding items: the per-object pass and
// floor starts through the driver, scripted random draws.
//
//   class MyTest : public sim::ErekiDropTest<hacks::VeyraHackErekiSynthesis> {};
//   Play();
//   const auto held = Held({Box(310, 445), Known(311, 129)});
//   Pelican(held);
//   Pass();
//   EXPECT_EQ(HeldKinds(), (std::vector<std::uint16_t>{609, 445}));

#include <array>
#include <cstddef>
#include <cstdint>
#include <initializer_list>
#include <utility>
#include <vector>

#include "game/memory/game_address.h"
#include "game/records/chara_record.h"
#include "game/records/ereki_box.h"
#include "game/records/item_kind.h"
#include "game/records/item_record.h"
#include "game/records/obj_record.h"
#include "game/records/obj_table.h"
#include "game/snapshot/game_snapshot.h"
#include "hacks/reproduce/ura_hakuja_hack_fixture.h"

namespace sim {

template <typename HackClass>
class ErekiDropTest : public HakujaHackTest<HackClass> {
protected:
    using Write = std::pair<std::uint32_t, std::vector<std::uint8_t>>;
    static constexpr std::uint16_t kPelican = 123;

    // An item the pass has stamped before, lying on the floor, with its category.
    ItemBuilder Known(std::uint32_t index, std::uint16_t kind) {
        return this->PlaceKnownItem(kind, 0, index).Set(game::ItemRecord::kCategory, game::ItemCategoryOfKind(kind));
    }
    // A known box of the level, with the seals.
    ItemBuilder Box(std::uint32_t index, std::uint16_t kind, std::uint16_t level = 1,
                    std::initializer_list<std::uint8_t> seals = {}) {
        return Known(index, kind)
            .Seals(seals)
            .Set(game::ItemRecord::kSealCapacity, 8)
            .Set(game::ItemRecord::kExperience, game::ErekiExperienceOfLevel(level));
    }
    static std::vector<game::GameAddress> Held(std::initializer_list<ItemBuilder> items) {
        std::vector<game::GameAddress> at;
        for (const ItemBuilder& item : items) at.push_back(item.Address());
        return at;
    }
    // A 怪盗ペリカン (record 300) holding the items in order.
    CharaBuilder Pelican(const std::vector<game::GameAddress>& held) {
        return this->PlaceMonster(kPelican, 1).Holding(held);
    }
    // The held items' addresses as the game holds them, up to the first zero.
    std::vector<game::GameAddress> HeldAddresses() {
        std::vector<game::GameAddress> at;
        for (std::size_t slot = 0; slot < game::CharaRecord::kHeldItems.kCount; ++slot) {
            const game::GameAddress item(this->Mem().Get(this->Item() + game::CharaRecord::kHeldItems[slot]));
            if (item.IsZero()) break;
            at.push_back(item);
        }
        return at;
    }
    // Their kinds.
    std::vector<std::uint16_t> HeldKinds() {
        std::vector<std::uint16_t> kinds;
        for (const game::GameAddress at : HeldAddresses()) {
            kinds.push_back(this->Mem().Get(at + game::ItemRecord::kKind));
        }
        return kinds;
    }
    // The writes that land in the object table (the pass keeps counters of its own outside).
    std::vector<Write> TableWrites(const std::vector<Write>& writes) {
        const std::uint32_t first = this->game.Record(0).Value();
        const std::uint32_t end = first + game::ObjTable::kRecordCount * game::ObjLayout::kSize;
        std::vector<Write> inTable;
        for (const Write& w : writes) {
            if (w.first + w.second.size() > first && w.first < end) inTable.push_back(w);
        }
        return inTable;
    }
    // The pass in a run whose snapshot takes a blank item record as the template of new items.
    std::vector<Write> PassMakingItems(const std::vector<int>& draws) {
        return this->RunDrawing(draws, [&] {
            auto& itemTemplate = game::TheGameSnapshot().itemRecordTemplate;
            itemTemplate.fill(0);
            itemTemplate[0] = game::ObjType::kItem;
            this->Current().UpdateObjects();
        });
    }
    // The record at the address as the game holds it.
    std::vector<std::uint8_t> BytesAt(game::GameAddress at) { return this->Mem().Bytes(at, game::ObjLayout::kSize); }
};

}  // namespace sim
