/*
 * Compares six item definitions, built fresh and filled by Reset, with literal tables of fields,
 * prices and texts, then runs one of those items through the hack on a simulated game. The second
 * test depends on order: the items must lie in place before the tick that begins the next floor,
 * since the square is noted there and a later move is judged against it. The turn counter is set
 * by hand before each tick.
 */
#include "items/original_item_kairo.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <functional>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "game/records/item_number.h"
#include "game/records/item_record.h"
#include "game/records/obj_table.h"
#include "hack/veyra_hack.h"
#include "support/attached_game.h"

using namespace game;
using items::TextId;

namespace {

using Fields = std::map<std::int32_t, std::uint16_t>;
using Texts = std::map<std::int32_t, std::string>;

// Each item's definition as the game's players know it.
TEST(OriginalItemKairo, EachItemDefinesItsFieldsPricesAndTexts) {
    // Shared by three of the cases. The soil further down spells out its own map because one entry
    // differs: 474 is 14 instead of 13.
    const Fields circuit = {{474, 13}, {448, 22}, {450, 0}, {458, 4050}, {462, 4070}, {346, 0}};
    struct Case {
        std::function<std::unique_ptr<items::OriginalItem>()> make;
        Fields fields;
        std::int32_t buy;
        std::int32_t sell;
        Texts texts;
    };
    // The item type appears in no parameter, so it cannot be deduced and the calls have to name it
    // through operator(). The result is a factory, so an item is built only when the loop reaches
    // its case.
    const auto make = []<typename Item>() { return [] { return std::unique_ptr<items::OriginalItem>(new Item); }; };
    const auto three = [](const char* name, const char* reading, const char* description) {
        return Texts{{TextId::kName, name}, {TextId::kReading, reading}, {TextId::kDescription, description}};
    };
    Texts cannonBall = three("大砲の弾", "たいほうのたま", "大砲の弾");
    for (const auto& [bytes, form] : std::map<int, std::string>{{2, "弾"}, {4, "大砲"}, {6, "大砲弾"}}) {
        cannonBall[TextId::NameForm(bytes)] = form;
    }
    // The full name is four characters of two bytes each, so it fits from 8 bytes on; only 2, 4
    // and 6 need the shortened forms above.
    for (int bytes = 8; bytes <= 22; bytes += 2) cannonBall[TextId::NameForm(bytes)] = "大砲の弾";
    const Case cases[] = {
        {make.operator()<items::OriginalItemKairoHanjuuryokuSmall>(), circuit, 2000, 1000,
         three("反重力物質", "はんじゅうりょく", "持っていると重量-10")},
        {make.operator()<items::OriginalItemKairoKairo>(), circuit, 5000, 2500,
         three("カイロ", "かいろ", "凍り状態が誰が何といおうと8Tになる。")},
        {make.operator()<items::OriginalItemKairoKairo2>(), circuit, 5000, 2500,
         three("カイロ", "かいろ", "ほんのりあたたかい。")},
        {make.operator()<items::OriginalItemKyuukyokuNoTsuchi>(),
         {{474, 14}, {448, 22}, {450, 0}, {458, 4050}, {462, 4070}, {346, 0}}, 1000000, 10,
         three("究極の土", "きゅうきょくのつち", "ガイバラにわたそう。")},
        {make.operator()<items::OriginalItemOnigiriKatsuo>(), {{448, 0}, {450, 0}, {458, 3894}, {462, 4070}, {346, 0}},
         300, 150, three("かつおまき", "かつおまき", "力が\u3000１ポイント\u3000上がる。")},
        {make.operator()<items::OriginalItemToutekiTaihou>(),
         {{476, 8}, {448, 5}, {450, 0}, {452, 3531}, {454, 0}, {456, 0}, {458, 4040}, {460, 0}, {462, 4066},
          {464, 0}, {466, 0}, {468, 4078}, {348, 10}},
         100, 50, cannonBall},
    };
    for (const Case& c : cases) {
        std::unique_ptr<items::OriginalItem> item = c.make();
        item->Reset(639);
        const std::string name = item->GetName();
        // Whole maps are compared, so a surplus entry fails just as a missing or wrong one does.
        EXPECT_EQ(item->recordFields, c.fields) << name;
        EXPECT_EQ(item->values, (std::map<std::int32_t, std::int32_t>{{128, c.buy}, {132, c.sell}})) << name;
        EXPECT_EQ(item->texts, c.texts) << name;
        EXPECT_TRUE(item->recordBytes.empty() && item->recordBits.empty()) << name;
    }
}

// The anti-gravity matter lying where the game follows it remembers its
// square at the floor start, stays as it is while it lies there, and turns
// into a gitan pile of 0 once moved off it.
class AntiGravity : public sim::AttachedGameTest {
protected:
    AntiGravity() : AttachedGameTest(sim::Start::kGame) {}
};

TEST_F(AntiGravity, TheMatterTurnsIntoGitanOnceMoved) {
    constexpr std::uint16_t kKind = 612;
    hack::VeyraHack hack;
    hack.AddOriginalItem(std::make_unique<items::OriginalItemKairoHanjuuryokuSmall>(), kKind, 1, hack::kToLastFloor);
    const auto drive = [&](std::uint16_t turns) {
        game.SetWorkArea(GameWorkArea::kFloorTurns, turns);
        Tick([&] { hack.Update(); });
    };
    const auto bytes = [&] { return Mem().Bytes(game.Record(300), ObjLayout::kSize); };
    game.EnterDungeon(2, 3);
    drive(10);
    // Both items share the kind and differ in place state and square. Record 301 is the control:
    // it is moved later as well and must keep its kind.
    game.Item(300).Kind(kKind).At(3, 4).PlaceState(ItemRecord::kPlaceState16);
    game.Item(301).Kind(kKind).At(6, 4).PlaceState(ItemRecord::kPlaceState0);
    game.EnterDungeon(2, 4);
    drive(1);
    // The square is packed with y in the high byte and x in the low one: (3, 4) gives 4 * 256 + 3,
    // which is 0x0403.
    EXPECT_EQ(Mem().Get(game.Record(300) + ItemRecord::kRememberedPosition), 0x0403);
    EXPECT_EQ(Mem().Get(game.Record(301) + ItemRecord::kRememberedPosition), 0);

    const std::vector<std::uint8_t> remembered = bytes();
    drive(5);
    EXPECT_EQ(bytes(), remembered);

    game.Item(300).At(5, 4);
    game.Item(301).At(7, 4);
    drive(6);
    EXPECT_EQ(Mem().Get(game.Record(300) + ItemRecord::kKind), 566);
    EXPECT_EQ(Mem().Get(game.Record(300) + ItemRecord::kNumber), 0);
    EXPECT_EQ(Mem().Get(game.Record(300) + ItemRecord::kRememberedPosition), 0);
    EXPECT_EQ(Mem().Get(game.Record(301) + ItemRecord::kKind), kKind);
}

}  // namespace
