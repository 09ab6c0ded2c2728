/*
 * Checks three sources of names: a list read by index, a family named by its level, and states
 * named by their code. Strings are compared byte for byte, so the literals here must be compiled
 * as Shift-JIS.
 */
#include "game/records/monster_names.h"

#include <gtest/gtest.h>

#include <string>

#include "game/records/chara_state.h"

using namespace game;

namespace {

TEST(MonsterNames, TheListWrapsAroundItsLength) {
    EXPECT_EQ(MonsterNameList().size(), 146u);
    EXPECT_EQ(MonsterNameAt(0), "ガマラ");
    // Index 145 is the last, so 146 comes back to entry 0.
    EXPECT_EQ(MonsterNameAt(146), "ガマラ");
    EXPECT_EQ(MonsterNameAt(145), "サンダーランス");
    EXPECT_EQ(MonsterNameAt(131), "怪盗ペリカン２世");
    // Shift-JIS bytes, as the game holds them.
    EXPECT_EQ(MonsterNameAt(0), std::string("\x83\x4B\x83\x7D\x83\x89"));
}

TEST(MonsterNames, Family91IsNamedByItsLevel) {
    struct Case {
        int level;
        const char* name;
    };
    // Some levels have a name of their own, such as 20. The others get their number, with no clamp
    // at 0, -4 or 100.
    for (const Case c : {Case{1, "ンドゥバ"}, Case{20, "ンドゥバはたち"}, Case{99, "ンドゥバはくじゅ"},
                         Case{21, "ンドゥバ21才"}, Case{0, "ンドゥバ0才"}, Case{-4, "ンドゥバ-4才"},
                         Case{100, "ンドゥバ100才"}}) {
        EXPECT_EQ(NdobaNameOfLevel(c.level), c.name) << c.level;
    }
}

TEST(MonsterNames, StatesAreNamedByTheirCode) {
    struct Case {
        std::uint16_t code;
        const char* name;
    };
    for (const Case c : {Case{400, "封印"}, Case{444, "呪い"}, Case{8193, "倍速"}, Case{8195, "3倍速"},
                         Case{418, ""}, Case{401, ""}, Case{446, ""}, Case{0, ""}, Case{8196, ""}}) {
        EXPECT_EQ((CharaState{c.code, 5}.Name()), c.name) << c.code;
    }
}

}  // namespace
