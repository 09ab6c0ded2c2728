#include "items/item_names.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "game/snapshot/game_snapshot.h"
#include "game/records/item_texts.h"
#include "hack/hack_context.h"
#include "hack/veyra_hack.h"
#include "items/original_item.h"
#include "support/attached_game.h"

using namespace items;

namespace {

class DungeonSevenHack : public hack::VeyraHack {
public:
    bool CanPlayDungeon(std::uint8_t dungeonType) const override { return dungeonType == 7; }
};

class ItemNames : public sim::AttachedGameTest {
protected:
    ItemNames() {
        game::TheGameSnapshot().dungeonType = 7;
        hack::TheHackContext().hack = std::make_unique<DungeonSevenHack>();
    }
    ~ItemNames() override { hack::TheHackContext().hack = nullptr; }

    void Add(std::uint16_t kind, std::string name) {
        hack::TheHackContext().hack->AddOriginalItem(std::make_unique<OriginalItem>(), kind, 1, 9999,
                                                     [&name](OriginalItem& item) { item.texts[TextId::kName] = name; });
    }
};

TEST_F(ItemNames, ACustomItemTakesTheKindsName) {
    const std::string club = game::ItemNameOfKind(1);
    ASSERT_EQ(club, "こんぼう");
    EXPECT_EQ(ItemNameWithCustomOf(1), club);

    // Its empty name falls back to the game's; floors play no part; the first
    // named entry of the kind wins.
    Add(1, "");
    EXPECT_EQ(ItemNameWithCustomOf(1), club);
    Add(1, "魔剣");
    Add(1, "聖剣");
    EXPECT_EQ(ItemNameWithCustomOf(1), "魔剣");
    EXPECT_EQ(ItemFullNameOf(1, 3, game::kNoPotSize, 0x40), "魔剣+3 祝");

    // Not in a dungeon type the hack plays, nor without a hack.
    game::TheGameSnapshot().dungeonType = 8;
    EXPECT_EQ(ItemNameWithCustomOf(1), club);
    hack::TheHackContext().hack = nullptr;
    game::TheGameSnapshot().dungeonType = 7;
    EXPECT_EQ(ItemNameWithCustomOf(1), club);
}

TEST_F(ItemNames, FindItemKindByNameTakesTheSmallerKind) {
    EXPECT_EQ(FindItemKindByName("こんぼう"), 1);
    EXPECT_EQ(FindItemKindByName("どこにもない名前"), 0);
    EXPECT_EQ(FindItemKindByName(""), 0);
    Add(12, "双子");
    Add(7, "双子");
    EXPECT_EQ(FindItemKindByName("双子"), 7);
    // A custom item named as a game kind comes before it only when its kind is smaller.
    Add(40, "こんぼう");
    EXPECT_EQ(FindItemKindByName("こんぼう"), 1);
    Add(1, "改こんぼう");
    EXPECT_EQ(FindItemKindByName("こんぼう"), 40);
}

TEST_F(ItemNames, AKindWithoutNameHasNoFullName) {
    EXPECT_EQ(ItemFullNameOf(43, 3, game::kNoPotSize, 0x04), "");
    EXPECT_EQ(ItemFullNameOf(640, 3, game::kNoPotSize, 0x04), "");
}

}  // namespace
