#pragma once

// PerikanFree on a deep block of dungeon type 16 (or on a floor of type 1),
// and NoSynthesis on one of type 15, selected as the menu selects them:
// GAMESEQ routine 1 as the game holds it, the monster statuses written to
// the game, and monster records as a case expects them.
//
//   Play(46);
//   const std::vector<Write> routine = Routine1Writes(7, {123, 2}, 3, {0x80, 4});
//   StartFloor(46, {0, 2});
//   EXPECT_TRUE(GameHolds(routine));

#include <cstdint>
#include <vector>

#include "game/records/chara_record.h"
#include "game/records/chara_records.h"
#include "game/records/item_record.h"
#include "game/data/game_data_resource.h"
#include "game/script/camp_routines.h"
#include "game/script/script_routines.h"
#include "hacks/synthesis/no_synthesis.h"
#include "hacks/synthesis/perikan_free.h"
#include "hacks/reproduce/ura_hakuja_hack_fixture.h"
#include "support/status_in_game.h"

namespace sim {

class PerikanFreeTest : public UraHakujaHackTest<hacks::VeyraHackPerikanFree> {
protected:
    using PerikanFree = hacks::VeyraHackPerikanFree;

    // GAMESEQ routine 1 at its pristine place, as the game holds it and as
    // the program's copy does.
    static game::ScriptRoutine Routine1() { return game::FindScriptRoutine(game::kGameSeqBank, 1); }
    std::vector<std::uint8_t> Routine1InGame() {
        return Mem().Bytes(Block() + Routine1().offset.Value(), Routine1().length);
    }
    static std::vector<std::uint8_t> PristineRoutine1() {
        return Pristine(Routine1().offset.Value(), Routine1().length);
    }
    // The writes of the routine with these arguments into the game as it is
    // now; the game left as it was.
    std::vector<Write> Routine1Writes(std::uint8_t passes, game::GameSeqPair first, std::uint8_t mode,
                                      game::GameSeqPair second) {
        const std::vector<std::uint8_t> before = Mem().Bytes(Block(), game::GameDataResource::kMasterBlockSize);
        Run([&] { game::WriteGameSeqRoutine1(passes, first, mode, second); });
        std::vector<Write> writes = BlockWrites();
        Mem().SetBytes(Block(), before);
        return writes;
    }
    // Each write's bytes as the game holds them.
    bool GameHolds(const std::vector<Write>& writes) {
        for (const auto& [offset, bytes] : writes) {
            if (Mem().Bytes(Block() + offset, static_cast<std::uint32_t>(bytes.size())) != bytes) return false;
        }
        return true;
    }
    // The game holds a routine other than its own.
    void ChangeRoutine1() {
        Run([] { game::WriteGameSeqRoutine1(1, {1, 1}, 1, {}); });
    }
    // A floor start on `floor` of dungeon type 1 through the driver.
    std::vector<Write> StartFloorOfType1(std::uint16_t floor, const std::vector<int>& draws = {}) {
        game.EnterDungeon(1, floor);
        SetTurns(0);
        Tick();
        return DriverTick(draws);
    }
};

// NoSynthesis on a deep block of dungeon type 15 (the per-object pass skips
// the floors of type 1, which has no block).
class NoSynthesisTest : public HakujaHackTest<hacks::VeyraHackNoSynthesis> {
protected:
    using NoSynthesis = hacks::VeyraHackNoSynthesis;
};

// An item record as the pass leaves it: its number set, its kind stamped.
inline game::ObjRecordBuffer WithNumberStamped(game::ObjRecordBuffer record, std::int32_t number) {
    const game::ObjView view(record);
    const std::uint16_t kind = view[game::ItemRecord::kKind];
    view.Set(game::ItemRecord::kNumber, number);
    view.Set(game::ItemRecord::kKindStamp, kind);
    view.Set(game::ItemRecord::kKindStampCopy, kind);
    return record;
}

// A monster record as a case expects it: the record before the tick and the
// changes the case names.
struct ExpectedChara {
    explicit ExpectedChara(const game::ObjRecordBuffer& before) : record(before) {}
    game::ObjView View() { return game::ObjView(record); }
    // The status set, the name marked.
    ExpectedChara& Marked(const game::CharaStatusValues& values) {
        game::SetCharaStatusMarked(View(), values);
        return *this;
    }
    ExpectedChara& Mark() {
        game::AppendCharaNameText(View(), "", false);
        return *this;
    }
    template <game::GameScalar T>
    ExpectedChara& Set(game::ObjField<T> field, std::int64_t value) {
        View().Set(field, value);
        return *this;
    }
    game::ObjRecordBuffer record;
};

}  // namespace sim
