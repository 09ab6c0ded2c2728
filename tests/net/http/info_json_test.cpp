/*
 * Compares the whole body of /api/info with golden text for a game that is filled in record by
 * record. Hero, Seed and Inventory write the simulated game's memory, then Ask sends the request
 * while the test thread ticks and runs the job that answers it. The golden text is cut around the
 * value of randomNumber, so one head and one tail serve several seeds. Both tests share the tail,
 * so a new value in Hero changes what each of them expects.
 */
#include "net/http/info_json.h"

#include <cstdint>
#include <initializer_list>
#include <string>
#include <string_view>

#include <gtest/gtest.h>

#include "game/records/chara_record.h"
#include "game/records/fixed_records.h"
#include "game/records/item_record.h"
#include "game/records/obj_table.h"
#include "net/http/local_http_fixture.h"

namespace {

using game::CharaRecord;
using game::GameWorkArea;
using game::ItemRecord;

class InfoJson : public nettest::LocalHttpTest {
protected:
    // The item's own name text (Shift-JIS), as the game shows it.
    void Name(std::uint32_t index, std::string_view text) {
        const game::GameAddress item = game.Record(index);
        std::string bytes(text);
        // The text is stored with its terminating zero, and the item's name address is then
        // pointed at this buffer inside the same record.
        bytes.push_back('\0');
        Mem().SetBytes(item + ItemRecord::kOwnNameText.Offset(),
                       {reinterpret_cast<const std::uint8_t*>(bytes.data()), bytes.size()});
        game.Item(index).Set(ItemRecord::kNameTextAddress, (item + ItemRecord::kOwnNameText.Offset()).Value());
    }

    void Hero() {
        game.EnterDungeon(2, 5, 6);
        // In the document the maximum comes first: 50 of 80 HP reads "hp":[80,50], and the
        // fullness reads [120,100,500] with the thousandths last.
        game.Hero()
            .Set(CharaRecord::kHp, 50)
            .Set(CharaRecord::kMaxHp, 80)
            .Set(CharaRecord::kStrength, 8)
            .Set(CharaRecord::kMaxStrength, 10)
            .Set(CharaRecord::kFullness, 100)
            .Set(CharaRecord::kFullnessThousandths, 500)
            .Set(CharaRecord::kMaxFullness, 120)
            .Set(CharaRecord::kLevel, 7)
            .Set(CharaRecord::kGitan, 1234)
            .Set(CharaRecord::kExperience, 56789);
        game.SetWorkArea(GameWorkArea::kPlayTime, 360000);
        game.SetWorkArea(GameWorkArea::kTotalTurns, 4321);
        game.SetWorkArea(GameWorkArea::kFloorTurns, 12);
        game.SetWorkArea(GameWorkArea::kKilledCount, 33);
        game.SetWorkArea(GameWorkArea::kSkillPower, 300);
        game.SetWorkArea(GameWorkArea::kSkillPowerByte, 2);
    }

    void Seed(std::uint16_t seed) {
        // RunJob copies this word into the snapshot's randomNumber before the job runs, and the
        // document shows it plus one.
        Mem().Set(game.Record(game::ObjTable::kDungeonStateRecord) + game::DungeonStateRecord::kWord502, seed);
    }

    void Inventory() {
        // A pot of 4 holding two items, in slots 0 and 1.
        game.Item(300).Kind(387).Number(2).Contents({game.Record(301), game.Record(302)}).InInventory(0);
        game.Item(301).Kind(160).Set(ItemRecord::kFlags, 0x01);
        // The golden text shows another name for this item than the one written here, unlike the
        // scroll below, which keeps its own.
        Name(301, "薬草");
        game.Item(302).Kind(190).Set(ItemRecord::kFlags, 0x01);
        Name(302, "白紙の巻物");
        game.Item(303).Kind(388).Number(3).InInventory(1);
        // Flag 0x01 shows as isIdentify and 0x40 as isBlessing, so 0x41 sets both. The number and
        // the seal capacity become "num":[3,5].
        game.Item(304).Kind(1).Number(3).Seals({1, 2}).Set(ItemRecord::kSealCapacity, 5)
            .Set(ItemRecord::kFlags, 0x41).InInventory(2);
        Name(304, "ドラゴンキラー");
        // 0x0D is 0x01 + 0x04 + 0x08: identified, and both isCoated and isCurse are true.
        game.Item(305).Kind(2).Number(-1).Set(ItemRecord::kSealCapacity, 3).Set(ItemRecord::kFlags, 0x0D)
            .InInventory(3);
        Name(305, "木の剣");
        game.Item(306).Kind(156).Set(ItemRecord::kFlags, 0x01).InInventory(4);
        Name(306, "雑草");
        // For this kind the seal numbers 1 and 2 appear under "circuit" with other signs than the
        // weapon's "seal" list. Flag 0x10 shows as isMerged, and the experience 0xFFFFFFFF reads
        // as the signed -1 at the end of "ereki".
        game.Item(307).Kind(413).Seals({1, 2}).Set(ItemRecord::kFlags, 0x11).Set(ItemRecord::kGauge, 30)
            .Set(ItemRecord::kGaugeMax, 100).Set(ItemRecord::kExperience, 0xFFFFFFFF).InInventory(5);
        Name(307, "エレキ箱");
        // Not identified, so num shows the auxiliary value 0xFFFE as the signed -2. The same staff
        // with flag 0x01 below shows its number 4 instead.
        game.Item(308).Kind(351).Number(4).Set(ItemRecord::kAuxValue, 0xFFFE).InInventory(6);
        // Slot 7 stays empty, and the items array has no entry for the gap.
        game.Item(309).Kind(351).Number(4).Set(ItemRecord::kAuxValue, 0xFFFE).Set(ItemRecord::kFlags, 0x01)
            .InInventory(8);
        Name(309, "ふきとばしの杖");
    }
};

// UTF-8 text of a u8 literal.
std::string Utf8(std::u8string_view text) { return std::string(text.begin(), text.end()); }

// The keys stand in alphabetical order with no spaces between them, and the comparison is by
// bytes, so a change of order or spacing fails too. The names are UTF-8 here although the records
// hold Shift-JIS.
const std::string kGoldenHead = Utf8(
    u8R"({"dungeon":{"name":"鍛錬の押入"},"floor":[5,6,6],"items":[)"
    u8R"({"isBlessing":false,"isCoated":false,"isCurse":false,"isIdentify":false,"isMerged":false,"name":"","num":[4,0],"pot":[)"
    u8R"({"isBlessing":false,"isCoated":false,"isCurse":false,"isIdentify":true,"isMerged":false,"name":"赤い草","num":[0,0],"type":6},)"
    u8R"({"isBlessing":false,"isCoated":false,"isCurse":false,"isIdentify":true,"isMerged":false,"name":"白紙の巻物","num":[0,0],"type":7}],"type":10},)"
    u8R"({"isBlessing":false,"isCoated":false,"isCurse":false,"isIdentify":false,"isMerged":false,"name":"細い壺","num":[3,0],"type":10},)"
    u8R"({"isBlessing":true,"isCoated":false,"isCurse":false,"isIdentify":true,"isMerged":false,"name":"ドラゴンキラー","num":[3,5],"seal":["堀","必"],"type":0},)"
    u8R"({"isBlessing":false,"isCoated":true,"isCurse":true,"isIdentify":true,"isMerged":false,"name":"木の剣","num":[-1,3],"seal":[],"type":0},)"
    u8R"({"isBlessing":false,"isCoated":false,"isCurse":false,"isIdentify":true,"isMerged":false,"name":"雑草","num":[0,0],"type":6},)"
    u8R"({"circuit":["竜","目"],"ereki":[100,30,-1],"isBlessing":false,"isCoated":false,"isCurse":false,"isIdentify":true,"isMerged":true,"name":"エレキ箱","num":[0,0],"type":11},)"
    u8R"({"isBlessing":false,"isCoated":false,"isCurse":false,"isIdentify":false,"isMerged":false,"name":"","num":[-2,0],"type":9},)"
    u8R"({"isBlessing":false,"isCoated":false,"isCurse":false,"isIdentify":true,"isMerged":false,"name":"ふきとばしの杖","num":[4,0],"type":9}],)"
    u8R"("killedCount":33,"randomNumber":)");
const std::string kGoldenTail = Utf8(
    u8R"(,"time":360000,"turnAll":4321,"turnFloor":12,"veyra":{"experience":56789,"gitan":1234,"hp":[80,50],)"
    u8R"("level":7,"power":[10,8],"satiation":[120,100,500],"skillPower":[300,2]}})");

TEST_F(InfoJson, TheDocumentOfHeroAndInventoryByteForByte) {
    Hero();
    Inventory();
    // Both ends of the 16-bit seed: 65535 must read 65536 and not wrap to 0.
    for (const auto& [seed, shown] : {std::pair{0, "1"}, {65535, "65536"}}) {
        Seed(static_cast<std::uint16_t>(seed));
        const nettest::HttpReply reply = Ask({"GET", "/api/info"});
        EXPECT_EQ(reply.status, 200);
        EXPECT_EQ(reply.contentType, "application/json; charset=utf-8");
        EXPECT_EQ(reply.body, kGoldenHead + shown + kGoldenTail) << seed;
    }
}

TEST_F(InfoJson, AnEmptyInventoryGivesItemsNull) {
    Hero();
    Seed(9);
    const nettest::HttpReply reply = Ask({"GET", "/api/info"});
    // Without items the key stays and holds null, not an empty array. The seed 9 reads as 10.
    EXPECT_EQ(reply.body, Utf8(u8R"({"dungeon":{"name":"鍛錬の押入"},"floor":[5,6,6],"items":null,)"
                               u8R"("killedCount":33,"randomNumber":10)") + kGoldenTail);
}

}  // namespace
