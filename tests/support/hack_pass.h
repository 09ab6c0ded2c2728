#pragma once

// The scaffold of tests of hacks: a hack selected as the player selects it
// (made by its factory, Init and NetworkInit, then the context's current
// hack), run one tick at a time on a floor of the simulated game; each run's
// writes alone are in the log, and each run answers them.
//
//   class MyHacks : public sim::HackPassTest {};            // dungeon type 2, floor 5, turn 10
//   Select<hacks::VeyraHackMonsterPlus>();                  // or Select(factory)
//   PlaceMonster(73, 1);                                    // record 300; game.Item(301)... for more
//   Pass({218461});                                         // the per-object pass, that draw first
//   Run(&hack::VeyraHack::Cds1Trap);                        // any step; DriverTick() for the driver's
//   EXPECT_EQ(BlockWrites(), expected);
//
// Headers only: the executables that use it link the hack layer.

#include <gtest/gtest.h>

#include <algorithm>
#include <concepts>
#include <cstdint>
#include <functional>
#include <initializer_list>
#include <mutex>
#include <stdexcept>
#include <string>
#include <typeinfo>
#include <vector>

#include "game/records/chara_record.h"
#include "game/records/fixed_records.h"
#include "game/records/item_definition.h"
#include "game/records/item_record.h"
#include "game/records/obj_record.h"
#include "game/records/obj_table.h"
#include "game/records/seals.h"
#include "game/records/write_back.h"
#include "game/snapshot/game_snapshot.h"
#include "game/util/random.h"
#include "hack/current_hack.h"
#include "hack/hack_context.h"
#include "hack/hack_factory.h"
#include "hack/veyra_hack.h"
#include "support/attached_game.h"

namespace sim {

// The information window's text as the hack last set it.
inline std::string InfoWindowText() {
    hack::HackContext& context = hack::TheHackContext();
    const std::lock_guard lock(context.infoTextLock);
    return context.infoText;
}

// The hero wears items of these kinds (item records 400 on, listed in the
// inventory), nothing else.
inline void WearKinds(Game& game, const std::vector<std::uint16_t>& kinds) {
    const game::GameAddress inventory = game.Record(game::ObjTable::kHeroInventoryRecord);
    for (std::uint32_t slot = 0; slot < game::HeroInventoryRecord::kEquipment.kCount; ++slot) {
        std::uint32_t worn = 0;
        if (slot < kinds.size()) {
            game.Item(400 + slot).Kind(kinds[slot]).InInventory(slot);
            worn = game.Record(400 + slot).Value();
        }
        game.Mem().Set(inventory + game::HeroInventoryRecord::kEquipment[slot], worn);
    }
}

class HackPassTest : public AttachedGameTest {
protected:
    using Step = void (hack::VeyraHack::*)();
    // The record the placing helpers fill.
    static constexpr std::uint32_t kRecord = 300;

    // The game in the dungeon at the floor, ticked once at turn 10; no hack
    // is selected.
    explicit HackPassTest(std::uint8_t type = 2, std::uint16_t floor = 5) : AttachedGameTest(Start::kGame) {
        OnFloor(type, floor);
    }

    // --- Selecting, as the menu does (outside a tick).
    // The new current hack; a hack that refuses its selection fails the test.
    hack::VeyraHack& Select(const hack::HackFactory& factory, std::int32_t menuIndex = 0) {
        if (!hack::MakeCurrentHack(hack::TheHackContext(), factory, menuIndex)) {
            throw std::logic_error("the hack refused its selection");
        }
        return Current();
    }
    template <std::derived_from<hack::VeyraHack> Hack>
    Hack& Select() {
        return static_cast<Hack&>(Select(hack::MakeFactory<Hack>()));
    }
    hack::VeyraHack& Current() { return *hack::TheHackContext().hack; }
    // The current hack, selected first unless it is of that very class: runs
    // of one class in a row keep its state.
    template <std::derived_from<hack::VeyraHack> Hack>
    Hack& Selected() {
        const hack::VeyraHack* current = hack::TheHackContext().hack.get();
        if (current == nullptr || typeid(*current) != typeid(Hack)) return Select<Hack>();
        return static_cast<Hack&>(Current());
    }

    // --- The floor.
    // Enters the dungeon at the floor and ticks once with the floor turn
    // counter at `turns`: a run sees a new turn only when the test moves it.
    void OnFloor(std::uint8_t type, std::uint16_t floor, std::uint16_t turns = 10) {
        game.EnterDungeon(type, floor);
        SetTurns(turns);
        Tick();
    }
    void SetTurns(std::uint16_t turns) { game.SetWorkArea(game::GameWorkArea::kFloorTurns, turns); }

    // --- Running: one tick as the main loop runs it, whose log holds the
    // run's writes alone (answered as Writes()).
    std::vector<Write> Run(const std::function<void()>& body) {
        Tick([&] {
            game.ClearWriteLog();
            body();
        });
        return Writes();
    }
    // Steps of the current hack, in order; the random engine as the test left it.
    std::vector<Write> Run(std::initializer_list<Step> steps) {
        return Run([&] {
            for (const Step step : steps) (Current().*step)();
        });
    }
    std::vector<Write> Run(Step step) { return Run({step}); }
    // The current hack's AddHaveItem in a run whose snapshot takes a blank
    // item record as the template of new items; its answer.
    int RunAddHaveItem() {
        int answer = 0;
        Run([&] { answer = AddHaveItemOnBlankTemplate(); });
        return answer;
    }
    // The same drawing as RunDrawing.
    int RunAddHaveItemDrawing(const std::vector<int>& draws) {
        int answer = 0;
        RunDrawing(draws, [&] { answer = AddHaveItemOnBlankTemplate(); });
        return answer;
    }
    // The random engine restarted from seed 1, with `draws` answered first:
    // the run is the same whatever ran before it. drawsLeft: the given draws
    // it did not take.
    std::vector<Write> RunDrawing(const std::vector<int>& draws, const std::function<void()>& body) {
        return Run([&] {
            game::SeedRandom(1);
            game::ScriptRandom(draws);
            body();
            drawsLeft = game::ScriptedDrawsLeft();
        });
    }
    std::vector<Write> RunDrawing(const std::vector<int>& draws, Step step) {
        return RunDrawing(draws, [&] { (Current().*step)(); });
    }
    // The current hack's per-object pass, and the driver's step of the
    // attached game (both drawing as RunDrawing).
    std::vector<Write> Pass(const std::vector<int>& draws = {}) {
        return RunDrawing(draws, &hack::VeyraHack::UpdateObjects);
    }
    std::vector<Write> DriverTick(const std::vector<int>& draws = {}) {
        return RunDrawing(draws, &hack::VeyraHack::Update);
    }
    // An object hook of the current hack on a copy of `record`, drawing as RunDrawing; its answer.
    using ObjectHook = hack::VeyraHack::Mask (hack::VeyraHack::*)(game::ObjView, game::ObjExtView, game::GameAddress);
    game::WriteBackMask HookAnswer(ObjectHook hook, game::ObjRecordBuffer record, const std::vector<int>& draws = {}) {
        game::ObjExtBuffer ext{};
        game::WriteBackMask mask = 0;
        RunDrawing(draws, [&] { mask = (Current().*hook)(game::ObjView(record), game::ObjExtView(ext), Item()); });
        return mask;
    }

    std::size_t drawsLeft = 0;

    // Inside a run: AddHaveItem with a blank item record as the template of new items.
    int AddHaveItemOnBlankTemplate() {
        auto& itemTemplate = game::TheGameSnapshot().itemRecordTemplate;
        itemTemplate.fill(0);
        itemTemplate[0] = game::ObjType::kItem;
        return Current().AddHaveItem();
    }

    // --- Objects at kRecord (or the given record).
    void ClearRecord(std::uint32_t index = kRecord) {
        Mem().SetBytes(game.Record(index), std::vector<std::uint8_t>(game::ObjLayout::kSize, 0));
    }
    // A monster unchanged since it was made, at full HP unless told.
    CharaBuilder PlaceMonster(std::uint16_t species, std::uint16_t level, std::uint16_t hp = 20,
                              std::uint16_t maxHp = 20, const std::string& name = "ケルナ") {
        using game::CharaRecord;
        ClearRecord();
        std::vector<std::uint8_t> field(CharaRecord::kName.kCount, 0);
        std::copy(name.begin(), name.end(), field.begin());
        Mem().SetBytes(game.Record(kRecord) + CharaRecord::kName.Offset(), field);
        CharaBuilder monster = game.Monster(kRecord, species);
        monster.Level(level)
            .Hp(hp)
            .At(5, 6)
            .Set(CharaRecord::kMaxHp, maxHp)
            .Set(CharaRecord::kStrength, 7)
            .Set(CharaRecord::kMaxStrength, 7)
            .Set(CharaRecord::kDefence, 5)
            .Set(CharaRecord::kExperienceGiven, 9)
            .Set(CharaRecord::kSpeciesAtCreation, species)
            .Set(CharaRecord::kLevelAtCreation, level);
        for (std::size_t k = 0; k < 3; ++k) monster.Set(CharaRecord::kSpeeds[k], 2);
        return monster;
    }
    // A new item (no kind stamp) lying on the floor.
    ItemBuilder PlaceItem(std::uint16_t kind, std::int32_t number = 0, std::uint8_t flags = 0) {
        using game::ItemRecord;
        ClearRecord();
        return game.Item(kRecord)
            .Kind(kind)
            .Number(number)
            .At(4, 4)
            .PlaceState(ItemRecord::kPlaceState16)
            .Set(ItemRecord::kFlags, flags)
            .Set(ItemRecord::kKindStamp, 0)
            .Set(ItemRecord::kKindStampCopy, 0);
    }
    // An item the pass has stamped before, lying on the floor.
    ItemBuilder PlaceKnownItem(std::uint16_t kind, std::int32_t number = 0, std::uint32_t index = kRecord) {
        using game::ItemRecord;
        ClearRecord(index);
        return game.Item(index)
            .Kind(kind)
            .Number(number)
            .At(4, 4)
            .PlaceState(ItemRecord::kPlaceState16)
            .Set(ItemRecord::kKindStamp, kind)
            .Set(ItemRecord::kKindStampCopy, kind);
    }
    game::GameAddress Item(std::uint32_t index = kRecord) { return game.Record(index); }
    template <game::GameScalar T>
    T ItemValue(game::ObjField<T> field, std::uint32_t index = kRecord) {
        return Mem().Get(Item(index) + field);
    }
    // Seal ids in slot order, and their count.
    void SetSeals(const std::vector<std::uint8_t>& ids, std::uint32_t index = kRecord) {
        using game::ItemRecord;
        std::vector<std::uint8_t> slots(game::kSealSlotCount, 0);
        std::copy(ids.begin(), ids.end(), slots.begin());
        Mem().SetBytes(Item(index) + ItemRecord::kSealIds.Offset(), slots);
        Mem().Set(Item(index) + ItemRecord::kSealCount, static_cast<std::int64_t>(ids.size()));
    }
    // The seal ids of the counted slots (a count above 16 as 16), in slot order.
    std::vector<std::uint8_t> HeldSeals(std::uint32_t index = kRecord) {
        using game::ItemRecord;
        std::vector<std::uint8_t> slots =
            Mem().Bytes(Item(index) + ItemRecord::kSealIds.Offset(), game::kSealSlotCount);
        slots.resize(std::min<std::size_t>(ItemValue(ItemRecord::kSealCount, index), game::kSealSlotCount));
        return slots;
    }
    // The record as the game holds it.
    game::ObjRecordBuffer ReadRecord(std::uint32_t index = kRecord) {
        game::ObjRecordBuffer buffer{};
        const std::vector<std::uint8_t> bytes = Mem().Bytes(game.Record(index), buffer.size());
        std::copy(bytes.begin(), bytes.end(), buffer.begin());
        return buffer;
    }
    // The logged writes that begin inside the record, as {offset, size}.
    std::vector<std::pair<std::uint32_t, std::size_t>> RecordWrites(std::uint32_t index = kRecord) {
        const std::uint32_t from = game.Record(index).Value();
        std::vector<std::pair<std::uint32_t, std::size_t>> ranges;
        for (const auto& [address, bytes] : Writes()) {
            if (address >= from && address < from + game::ObjLayout::kSize) {
                ranges.emplace_back(address - from, bytes.size());
            }
        }
        return ranges;
    }
    // A kind's definition as the game holds it, values only.
    game::ItemDefinition GameItemDefinition(std::uint16_t kind) {
        game::ItemDefinition definition;
        Run([&] { definition = game::ItemDefinition(kind, game::DataSource::kGame, game::DefinitionTexts::kSkip); });
        return definition;
    }
    // Whether a logged write touches the record.
    bool RecordWritten(std::uint32_t index = kRecord) {
        const std::uint32_t from = game.Record(index).Value();
        for (const auto& [address, bytes] : Writes()) {
            if (address < from + game::ObjLayout::kSize && address + bytes.size() > from) return true;
        }
        return false;
    }
};

}  // namespace sim
