/*
 * Checks the pool of character names as a list of slots rather than a set: which names stand in
 * it, in which order, and how often each comes up in random draws. The heroine holds two slots and
 * every other name one. That single duplicate ties the tests together, since it decides both the
 * number of distinct names and the odds of a draw.
 */
#include "game/records/character_name_pool.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <map>
#include <set>
#include <string>

#include "game/util/random.h"
#include "game/records/monster_names.h"
#include "support/attached_game.h"

using namespace game;

namespace {

class CharacterNamePoolTest : public sim::AttachedGameTest {
protected:
    CharacterNamePoolTest() : AttachedGameTest(sim::Start::kNoGame) {}
};

const std::string kHeroine = "ケルナ";

TEST_F(CharacterNamePoolTest, EveryNameFitsAndOnlyTheHeroineStandsTwice) {
    const std::vector<std::string>& pool = CharacterNamePool();
    std::map<std::string, int> counts;
    for (const std::string& name : pool) {
        EXPECT_GE(name.size(), 1u);
        EXPECT_LE(name.size(), kMostCharacterNameBytes) << name;
        ++counts[name];
    }
    EXPECT_EQ(pool.front(), kHeroine);
    EXPECT_EQ(counts[kHeroine], 2);
    // One name in two slots leaves one distinct name fewer than slots, so together with the count
    // above this proves every other name unique.
    EXPECT_EQ(counts.size(), pool.size() - 1);
    // The heroine's second place is right before her double.
    const auto second = std::find(pool.begin() + 1, pool.end(), kHeroine);
    ASSERT_NE(second + 1, pool.end());
    EXPECT_EQ(second[1], "にせケルナ");
}

TEST_F(CharacterNamePoolTest, HoldsTheCharactersTheMonsterListAndTheStatusTablesNames) {
    const std::vector<std::string>& pool = CharacterNamePool();
    // Slot 0 is the heroine's, so the fixed order is compared from slot 1 on.
    const std::vector<std::string> ten(pool.begin() + 1, pool.begin() + 11);
    EXPECT_EQ(ten, (std::vector<std::string>{"コッパ", "ミナモ", "ジンパチ", "キハチ", "ヘイジ", "店主", "店長",
                                             "大店長", "番犬", "盗賊番"}));
    EXPECT_EQ(std::vector<std::string>(pool.begin() + 11, pool.begin() + 15),
              (std::vector<std::string>{"ガマラ", "ガマグッチ", "ガマゴン", "ガマドーン"}));
    const std::set<std::string> names(pool.begin(), pool.end());
    for (const char* name : {"ギガタウロス", "コヴラ", "炎を吐く盗賊番", "ファントムマムル"}) {
        EXPECT_TRUE(names.contains(name)) << name;
    }
    for (const std::string_view name : MonsterNameList()) EXPECT_TRUE(names.contains(std::string(name))) << name;
    // The synthetic status table names its records F<family>-<level index>
    // and families above 172 C<family>.
    for (const char* name : {"F3-1", "F19-3", "F123-4", "C173", "C311"}) EXPECT_TRUE(names.contains(name)) << name;
}

TEST_F(CharacterNamePoolTest, TheHeroineIsDrawnAboutTwiceAsOftenAsAnyOtherName) {
    SeedRandom(20261216);
    const std::size_t size = CharacterNamePool().size();
    const int draws = static_cast<int>(size) * 200;
    std::map<std::string, int> counts;
    for (int k = 0; k < draws; ++k) ++counts[RandomCharacterName()];
    EXPECT_EQ(counts.size(), size - 1);
    // size - 2 is the number of names with a single slot. At 200 draws a slot, such a name is
    // expected about 200 times and the heroine about 400, so the ratio should lie near 2; the
    // bounds leave room for chance.
    const double single = static_cast<double>(draws - counts[kHeroine]) / static_cast<double>(size - 2);
    const double ratio = counts[kHeroine] / single;
    EXPECT_GT(ratio, 1.6);
    EXPECT_LT(ratio, 2.4);
}

}  // namespace
