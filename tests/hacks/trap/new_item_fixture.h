#pragma once

// A trap hack of dungeon type 15 whose item hook turns new items into other
// kinds: an item placed at the floor start or later on a floor the driver
// has noted, the hook's answer for it, and the record the pass should leave
// in the game, byte for byte.
//
//   class WanashiTest : public sim::NewItemTest<hacks::VeyraHackWanashi> {};
//   PutItem(191, {.place = ItemRecord::kPlaceState80});
//   const auto wanted = Expected({11}, [](game::ObjView item) { game::ChangeItemKind(item, 567); });
//   EXPECT_EQ(HookMask({11}), 1u);
//   Pass({11});
//   EXPECT_EQ(ReadRecord(), wanted);

#include <cstdint>
#include <functional>
#include <optional>
#include <vector>

#include "game/records/item_edits.h"
#include "game/records/item_fields.h"
#include "game/records/item_record.h"
#include "game/records/record_field.h"
#include "game/records/write_back.h"
#include "game/util/random.h"
#include "hacks/reproduce/ura_hakuja_hack_fixture.h"

namespace sim {

enum class Origin : std::uint8_t { kNew, kKnown };
// Turn 1 of the floor, turn 10 of a floor the driver noted before, or turn 10 of a floor it has not noted yet.
enum class Moment : std::uint8_t { kFloorStart, kLater, kNewFloorLater };

struct PlacedItem {
    std::uint8_t flags = 0;
    std::uint8_t place = game::ItemRecord::kPlaceState16;
    Origin origin = Origin::kNew;
    Moment moment = Moment::kFloorStart;
    std::int32_t number = 0;
};

// After the new kind: the number and state drawn again, as for a new item.
enum class Reroll : std::uint8_t { kNo, kYes };

// An item as the pass finds it, what it is given to draw, and what it becomes: a kind (0: its own, with no
// kind change), rerolled or not, then a blessing or curse when one is named.
struct NewItemCase {
    const char* what;
    std::uint16_t kind;
    PlacedItem placed;
    std::vector<int> draws;
    std::uint16_t becomes;
    Reroll reroll = Reroll::kNo;
    std::optional<game::BlessCurse> state{};
};

template <typename HackClass>
class NewItemTest : public HakujaHackTest<HackClass> {
protected:
    using Base = HakujaHackTest<HackClass>;
    using Edit = std::function<void(game::ObjView)>;

    // The hack on floor 5 at the moment, the driver's tick behind it (then floor 6 reached at turn 10 for
    // kNewFloorLater), then the item at the test record.
    void PutItem(std::uint16_t kind, const PlacedItem& placed = {}) {
        this->Play(5, placed.moment == Moment::kFloorStart ? 1 : 10);
        this->DriverTick();
        if (placed.moment == Moment::kNewFloorLater) {
            this->Dungeon().Enter(6);
            this->SetTurns(10);
        }
        ItemBuilder item = placed.origin == Origin::kNew ? this->PlaceItem(kind, placed.number)
                                                         : this->PlaceKnownItem(kind, placed.number);
        item.Set(game::ItemRecord::kFlags, placed.flags).PlaceState(placed.place);
        before_ = this->ReadRecord();
    }

    // The hook's answer for the item as placed, drawing `draws` first; nothing is written.
    game::WriteBackMask HookMask(const std::vector<int>& draws = {}) {
        return this->HookAnswer(&hack::VeyraHack::ObjConvertItem, before_, draws);
    }

    // The placed record after `edit`, run once the hook's `draws` are taken, and the pass's kind stamp.
    game::ObjRecordBuffer Expected(const std::vector<int>& draws, const Edit& edit = {}) {
        game::ObjRecordBuffer record = before_;
        this->Run([&] {
            game::SeedRandom(1);
            game::ScriptRandom(draws);
            for (std::size_t k = 0; k < draws.size(); ++k) game::GetRandom();
            const game::ObjView item(record);
            if (edit) edit(item);
            if (game::IsNewOrChangedItem(item, game::KindStamp::kFirst)) {
                game::StampItemKind(item, game::KindStamp::kFirst);
            }
        });
        return record;
    }

    const game::ObjRecordBuffer& Before() const { return before_; }

    // The case through the hook (mask 1 for a new item, else 0) and through the pass, byte for byte; every
    // given draw is taken, and a known item is not written.
    void ExpectNewItem(const NewItemCase& c) {
        SCOPED_TRACE(c.what);
        PutItem(c.kind, c.placed);
        const bool fresh = c.placed.origin == Origin::kNew;
        EXPECT_EQ(HookMask(c.draws), fresh ? game::WriteBack::kWholeRecord : 0u);
        const game::ObjRecordBuffer wanted = Expected(c.draws, [&](game::ObjView item) {
            if (c.becomes != 0 && game::ChangeItemKind(item, c.becomes) && c.reroll == Reroll::kYes) {
                game::RerollItemState(item);
            }
            if (c.state) game::SetBlessCurseState(item, *c.state);
        });
        this->Pass(c.draws);
        EXPECT_EQ(this->drawsLeft, 0u);
        EXPECT_EQ(this->ItemValue(game::ItemRecord::kKind), c.becomes != 0 ? c.becomes : c.kind);
        EXPECT_EQ(this->ReadRecord(), wanted);
        if (!fresh) {
            EXPECT_FALSE(this->RecordWritten());
        }
    }

private:
    game::ObjRecordBuffer before_{};
};

}  // namespace sim
