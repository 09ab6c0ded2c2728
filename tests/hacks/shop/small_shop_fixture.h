#pragma once

// Barter, TorazuniIkeruka and FloorIsShop selected as the menu selects them
// on a deep block of type 15, with the record images their hooks should
// leave and the floor start's rows at hand.
//
//   class BarterItems : public sim::SmallShopTest<hacks::VeyraHackBarter> {};
//   Play();
//   PlaceKnownItem(146).PlaceState(80);
//   game::ObjRecordBuffer wanted = ReadRecord();
//   Put(wanted, ItemRecord::kPlaceState, 16);
//   Pass();
//   EXPECT_EQ(ReadRecord(), wanted);

#include <algorithm>
#include <cstdint>
#include <string>
#include <vector>

#include "game/data/dungeon_block_format.h"
#include "game/records/chara_record.h"
#include "game/records/chara_records.h"
#include "game/records/obj_record.h"
#include "hacks/reproduce/ura_hakuja_hack_fixture.h"
#include "support/section_rows.h"
#include "support/synthetic_resource.h"

namespace sim {

template <typename Hack>
class SmallShopTest : public HakujaHackTest<Hack> {
protected:
    using Words = std::vector<std::uint16_t>;
    using Record = game::ObjRecordBuffer;
    // Every word of the rows and count words before a floor start.
    static constexpr std::uint16_t kOld = 7;

    // The hack on `floor` of a type-15 block whose rows of sections 1, 3,
    // 4 and 5 and eight count words hold kOld.
    Hack& PlayOnRows(std::uint16_t floor) {
        DungeonBlockSpec spec = DeepDungeonSpec(15);
        spec.itemWeightRows = {Words(15, kOld)};
        spec.section3Rows = {Words(17, kOld)};
        spec.section4Rows = {Words(17, kOld)};
        spec.section5Rows = {Words(13, kOld)};
        Hack& hack = this->template SelectIn<Hack>(spec, floor);
        this->SetCountWords(Words(8, kOld));
        return hack;
    }
    // Row 0 of a section (all rows are alike).
    Words Section1Row() { return SectionRows(this->Mem(), game::kItemWeightSection, 0, 15)[0]; }
    Words Section4Row() { return SectionRows(this->Mem(), game::kSection4, 2, 17)[0]; }
    Words Section5Row() { return SectionRows(this->Mem(), game::kSection5, 4, 13)[0]; }

    // A field of a wanted image.
    template <game::GameScalar T>
    static void Put(Record& record, game::ObjField<T> field, std::int64_t value) {
        game::ObjView(record).Set(field, value);
    }
    // The image of a monster that PlaceMonster made (at full HP, speeds 2)
    // once it took a status: marked, HP raised with its maximum.
    static Record WithStatus(Record record, const game::CharaStatusValues& status) {
        using game::CharaRecord;
        const game::ObjView view(record);
        const std::string name = game::CharaName(view) + "+";
        std::copy(name.begin(), name.end(), record.begin() + CharaRecord::kName.Offset());
        for (std::size_t k = 0; k < 3; ++k) view.Set(CharaRecord::kSpeeds[k], status.speed);
        view.Set(CharaRecord::kStrength, status.attack);
        view.Set(CharaRecord::kMaxStrength, status.attack);
        view.Set(CharaRecord::kDefence, status.defence);
        view.Set(CharaRecord::kExperienceGiven, status.exp);
        view.Set(CharaRecord::kHp, status.maxHp);
        view.Set(CharaRecord::kMaxHp, status.maxHp);
        return record;
    }
    // A monster as PlaceMonster makes it, with an extension record whose
    // word 28 is 0; its image.
    Record PlaceMonsterWithExt(std::uint16_t species, std::uint16_t level, const std::string& name) {
        this->PlaceMonster(species, level, 20, 20, name).WithExtRecord();
        this->Mem().Set(this->game.ExtRecord(this->kRecord) + game::ObjExtRecord::kWord28, 0);
        return this->ReadRecord();
    }
    // Word 28 of the record's extension record: the pass sets it from the
    // speed for a monster whose hook answered the main-fields bit.
    std::uint16_t ExtWord28() {
        return this->Mem().Get(this->game.ExtRecord(this->kRecord) + game::ObjExtRecord::kWord28);
    }
};

}  // namespace sim
