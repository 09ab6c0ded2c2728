// The tree's nodes with their rewards, the rebuild, the enemy pick and the
// state block written into the game.

#include <array>
#include <cstddef>
#include <cstdint>
#include <functional>
#include <initializer_list>
#include <mutex>
#include <string>
#include <utility>
#include <vector>

#include "game/memory/game_memory.h"
#include "game/records/item_record.h"
#include "game/util/random.h"
#include "hacks/reproduce/tree.h"

namespace hacks {

namespace {

// Up to N entries, written as a braced list.
template <typename T, std::size_t N>
class TreeRowList {
public:
    constexpr TreeRowList() = default;
    // Copies the braced entries into the first slots and counts them in size_. More than N entries
    // would index past the array; in the constexpr table below that is not a constant expression,
    // so an overlong row fails to compile.
    constexpr TreeRowList(std::initializer_list<T> list) {
        for (const T& entry : list) entries_[size_++] = entry;
    }
    constexpr const T* begin() const { return entries_.data(); }
    // Stops at size_ rather than at N, so unused default slots are not visited: node 11 lists two
    // items in its three slots and a loop sees two.
    constexpr const T* end() const { return entries_.data() + size_; }
    constexpr bool empty() const { return size_ == 0; }

private:
    // The braces give unused slots default values, so the whole list can be part of a constant.
    std::array<T, N> entries_{};
    std::size_t size_ = 0;
};

// `count` items of the kind, each queued on its own.
struct TreeItemGrant {
    std::uint16_t kind = 0;
    // The table fills this from the kTree constants below, each of which includes the identified
    // flag.
    std::uint8_t flags = 0;
    std::int16_t value = 0;
    // How many separate entries GrantTreeReward queues, not a stack size: the 5 in node 34's
    // second item means five calls to Add.
    std::uint8_t count = 1;
};

// One change to a hero value. `code` is an index into kTreeBonusRows of the setup code, where 0 is
// strength, 1 HP, 2 manpuku, 3 gitan and 4 experience. ApplyTreeBonus ignores a code outside that
// table, so a new code needs a row there first.
struct TreeBonusGrant {
    std::int32_t code = 0;
    std::int32_t value = 0;
};

constexpr std::uint8_t kTreeIdentified = game::ItemRecord::kFlagIdentified;
// Repeats the identified flag because a grant's flags are handed to Add as they stand; the blessed
// bit alone would leave the other one unset.
constexpr std::uint8_t kTreeBlessed = game::ItemRecord::kFlagIdentified | game::ItemRecord::kFlagBlessed;
// The star of the labels.
constexpr std::uint8_t kTreeStarred = game::ItemRecord::kFlagIdentified | game::ItemRecord::kFlagCorrosionProof;
// A description that is the title's text.
constexpr const char8_t* kTreeAsTitle = nullptr;

// One node as the table writes it. The rows are positional, so the order of these fields is part
// of the table's format: swapping two of the integers here would still compile and would change
// the nodes without notice.
struct TreeNodeRow {
    // Key of the node in treeApi.nodes, and the number from which its place in the state block is
    // worked out, so renumbering a node changes which saved bit stands for it. Other code asks for
    // some nodes by number: 37 to 40 for the seals, 135 to 138 and 146 for the monster table.
    std::int32_t id = 0;
    std::int32_t group = 0;
    std::int32_t cost = 0;
    // Alternatives of one node id each; none: a root.
    TreeRowList<std::int32_t, 3> alternatives;
    // Must not be null, because TreeText builds a std::string from it without a check.
    const char8_t* title = nullptr;
    // Null means that the title serves as the description too. initTree makes that choice before
    // TreeText sees the pointer.
    const char8_t* description = nullptr;
    // 1 lets AcquireRandomEnemyNode draw the node, 0 keeps it out. Nodes 135 to 138 are in group 9
    // like the drawn ones, yet have 0.
    std::uint8_t enemyPick = 0;
    // The reward, queued in this order.
    TreeRowList<TreeItemGrant, 3> items;
    // Node 6 uses both places: {1, 50} raises the maximum HP and the HP, {2, 50} the manpuku
    // maximum.
    TreeRowList<TreeBonusGrant, 2> bonuses;
};

// id, group, cost, prerequisites, title, description, enemy pick, items {kind, flags, value, count},
// bonuses {code, value}.
constexpr TreeNodeRow kTreeNodeRows[] = {
    {1, 0, 1, {}, u8"ちから+", u8"ケルナのちから+2", 0, {}, {{0, 2}}},
    {2, 0, 2, {1}, u8"鉄扇", u8"鉄扇+2", 0, {{37, kTreeIdentified, 2, 1}}, {}},
    {3, 0, 2, {1}, u8"どうたぬき", u8"どうたぬき+1", 0, {{5, kTreeIdentified, 1, 1}}, {}},
    {4, 0, 3, {2, 3}, u8"ギタン", u8"ケルナの所持ギタン+50000", 0, {}, {{3, 50000}}},
    {5, 0, 3, {2, 3}, u8"回復の剣", kTreeAsTitle, 0, {{30, kTreeIdentified, 0, 1}}, {}},
    {6, 0, 4, {4}, u8"体力_満腹度+", u8"ケルナのHP+50、最大満腹度+50", 0, {}, {{1, 50}, {2, 50}}},
    {7, 0, 4, {5}, u8"鍛えた木刀", u8"鍛えた木刀+10", 0, {{29, kTreeIdentified, 10, 1}}, {}},
    {8, 0, 5, {6, 7}, u8"からぶりの杖", u8"からぶりの杖[10]", 0, {{369, kTreeIdentified, 10, 1}}, {}},
    {9, 0, 5, {6, 7}, u8"復活の草", kTreeAsTitle, 0, {{162, kTreeIdentified, 0, 1}}, {}},
    {10, 0, 5, {6, 7}, u8"ちから+", u8"ケルナのちから+5", 0, {}, {{0, 5}}},
    {11, 0, 10, {8, 9, 10}, u8"剛剣マンジカブラ", u8"剛剣マンジカブラ+10<br>合成の壺[2]", 0, {{6, kTreeIdentified, 10, 1}, {397, kTreeIdentified, 2, 1}}, {}},
    {12, 0, 1, {}, u8"保存の壺", u8"保存の壺[4]", 0, {{388, kTreeIdentified, 4, 1}}, {}},
    {13, 0, 2, {12}, u8"よくきき草", kTreeAsTitle, 0, {{180, kTreeIdentified, 0, 1}}, {}},
    {14, 0, 2, {12}, u8"毒消し草", kTreeAsTitle, 0, {{171, kTreeIdentified, 0, 1}}, {}},
    {15, 0, 3, {13, 14}, u8"強化の壺", u8"強化の壺[4]", 0, {{390, kTreeIdentified, 4, 1}}, {}},
    {16, 0, 3, {13, 14}, u8"転写の巻物", u8"転写の巻物(祝福)", 0, {{225, kTreeBlessed, 0, 1}}, {}},
    {17, 0, 4, {15}, u8"体力+", u8"ケルナのHP+100", 0, {}, {{1, 100}}},
    {18, 0, 4, {16}, u8"転写の巻物", u8"転写の巻物(祝福)*2", 0, {{225, kTreeBlessed, 0, 2}}, {}},
    {19, 0, 5, {17, 18}, u8"身がわりの杖", u8"身がわりの杖[7]", 0, {{369, kTreeIdentified, 7, 1}}, {}},
    {20, 0, 5, {17, 18}, u8"ヤリ", kTreeAsTitle, 0, {{22, kTreeIdentified, 0, 1}}, {}},
    {21, 0, 5, {17, 18}, u8"ちから+", u8"ケルナのちから+5", 0, {}, {{0, 5}}},
    {22, 0, 10, {19, 20, 21}, u8"妖刀かまいたち", u8"妖刀かまいたち<br>合成の壺[2]", 0, {{12, kTreeIdentified, 0, 1}, {397, kTreeIdentified, 2, 1}}, {}},
    {23, 0, 1, {}, u8"経験値+", u8"ケルナの経験値+500", 0, {}, {{4, 500}}},
    {24, 0, 2, {23}, u8"鉄甲の盾", u8"鉄甲の盾+2", 0, {{48, kTreeIdentified, 2, 1}}, {}},
    {25, 0, 2, {23}, u8"うろこの盾", u8"うろこの盾+1", 0, {{66, kTreeIdentified, 1, 1}}, {}},
    {26, 0, 3, {24, 25}, u8"天使の種", u8"天使の種(祝福)*2", 0, {{167, kTreeBlessed, 0, 2}}, {}},
    {27, 0, 3, {24, 25}, u8"薬草_弟切草_命の草", u8"薬草*1<br>弟切草*2<br>命の草*2", 0, {{157, kTreeIdentified, 0, 1}, {158, kTreeIdentified, 0, 2}, {163, kTreeIdentified, 0, 2}}, {}},
    {28, 0, 4, {26}, u8"鍛えた木の盾", u8"鍛えた木の盾+5", 0, {{47, kTreeIdentified, 5, 1}}, {}},
    {29, 0, 4, {27}, u8"ドラゴンシールド", u8"ドラゴンシールド+2", 0, {{49, kTreeIdentified, 2, 1}}, {}},
    {30, 0, 5, {28, 29}, u8"封印の杖", u8"封印の杖[10]", 0, {{360, kTreeIdentified, 10, 1}}, {}},
    {31, 0, 5, {28, 29}, u8"聖域の巻物", u8"聖域の巻物*2", 0, {{214, kTreeIdentified, 0, 2}}, {}},
    {32, 0, 5, {28, 29}, u8"やまびこの盾", kTreeAsTitle, 0, {{53, kTreeIdentified, 0, 1}}, {}},
    {33, 0, 10, {30, 31, 32}, u8"風魔の盾", u8"風魔の盾+2<br>合成の壺[2]", 0, {{50, kTreeIdentified, 2, 1}, {397, kTreeIdentified, 2, 1}}, {}},
    {34, 2, 1, {}, u8"変化の壺", u8"変化の壺[5]", 0, {{396, kTreeIdentified, 5, 1}, {129, kTreeIdentified, 1, 5}}, {}},
    {35, 2, 2, {34}, u8"識別の壺", u8"識別の壺[5]", 0, {{391, kTreeIdentified, 5, 1}}, {}},
    {36, 2, 2, {34}, u8"おはらいの巻物", u8"おはらいの巻物(祝福)", 0, {{202, kTreeBlessed, 0, 1}}, {}},
    {37, 2, 3, {35, 36}, u8"ド印効果", u8"常にド印効果(武器)", 0, {}, {}},
    {38, 2, 3, {35, 36}, u8"目印効果", u8"常に目印効果(武器)", 0, {}, {}},
    {39, 2, 4, {37}, u8"仏印効果", u8"常に仏印効果(武器)", 0, {}, {}},
    {40, 2, 4, {38}, u8"竜印効果", u8"常に竜印効果(武器)", 0, {}, {}},
    {41, 2, 5, {39, 40}, u8"店出現率上昇", u8"店出現率+9%", 0, {}, {}},
    {42, 2, 5, {39, 40}, u8"店出現率上昇", u8"店出現率+9%", 0, {}, {}},
    {43, 2, 5, {39, 40}, u8"店出現率上昇", u8"店出現率+9%", 0, {}, {}},
    {44, 2, 10, {41, 42, 43}, u8"アイテム配置数+", u8"アイテムの初期配置数+2", 0, {}, {}},
    {45, 2, 1, {}, u8"しあわせの腕輪", kTreeAsTitle, 0, {{88, kTreeIdentified, 0, 1}}, {}},
    {46, 2, 2, {45}, u8"ちからの腕輪", u8"ちからの腕輪★*2", 0, {{96, kTreeStarred, 0, 2}}, {}},
    {47, 2, 2, {45}, u8"ねがいの腕輪", kTreeAsTitle, 0, {{109, kTreeIdentified, 0, 1}}, {}},
    {48, 2, 3, {46, 47}, u8"合成の壺", u8"合成の壺[4]", 0, {{397, kTreeIdentified, 4, 1}}, {}},
    {49, 2, 3, {46, 47}, u8"混乱の巻物", kTreeAsTitle, 0, {{199, kTreeIdentified, 0, 1}}, {}},
    {50, 2, 4, {48}, u8"あかりの巻物", kTreeAsTitle, 0, {{192, kTreeIdentified, 0, 1}}, {}},
    {51, 2, 4, {49}, u8"大部屋の巻物", kTreeAsTitle, 0, {{197, kTreeIdentified, 0, 1}}, {}},
    {52, 2, 5, {50, 51}, u8"メッキの巻物", kTreeAsTitle, 0, {{205, kTreeIdentified, 0, 1}}, {}},
    {53, 2, 5, {50, 51}, u8"メッキの巻物", kTreeAsTitle, 0, {{205, kTreeIdentified, 0, 1}}, {}},
    {54, 2, 5, {50, 51}, u8"メッキの巻物", kTreeAsTitle, 0, {{205, kTreeIdentified, 0, 1}}, {}},
    {55, 2, 10, {52, 53, 54}, u8"パコレプキンの腕輪", kTreeAsTitle, 0, {{103, kTreeIdentified, 0, 1}}, {}},
    {56, 2, 1, {}, u8"混乱よけの腕輪", u8"混乱よけの腕輪★", 0, {{90, kTreeStarred, 0, 1}}, {}},
    {57, 2, 2, {56}, u8"呪いよけの腕輪", u8"呪いよけの腕輪★", 0, {{86, kTreeStarred, 0, 1}}, {}},
    {58, 2, 2, {56}, u8"百発百中の腕輪", u8"百発百中の腕輪★", 0, {{95, kTreeStarred, 0, 1}}, {}},
    {59, 2, 3, {57, 58}, u8"ねむらずの腕輪", u8"ねむらずの腕輪★", 0, {{101, kTreeStarred, 0, 1}}, {}},
    {60, 2, 3, {57, 58}, u8"必着の腕輪", u8"必着の腕輪★", 0, {{104, kTreeStarred, 0, 1}}, {}},
    {61, 2, 4, {59}, u8"ドレインよけの腕輪", u8"ドレインよけの腕輪★", 0, {{107, kTreeStarred, 0, 1}}, {}},
    {62, 2, 4, {60}, u8"サビよけの腕輪", u8"サビよけの腕輪★", 0, {{83, kTreeStarred, 0, 1}}, {}},
    {63, 2, 5, {61, 62}, u8"通過の腕輪", kTreeAsTitle, 0, {{81, kTreeIdentified, 0, 1}}, {}},
    {64, 2, 5, {61, 62}, u8"よくみえの腕輪", kTreeAsTitle, 0, {{106, kTreeIdentified, 0, 1}}, {}},
    {65, 2, 5, {61, 62}, u8"まもりの腕輪", u8"まもりの腕輪★", 0, {{100, kTreeStarred, 0, 1}}, {}},
    {66, 2, 10, {63, 64, 65}, u8"透視の腕輪", u8"透視の腕輪★", 0, {{89, kTreeStarred, 0, 1}}, {}},
    {89, 9, 1, {}, u8"敵体力+", u8"一部を除くすべてのモンスターのHP+5(25F以降)", 1, {}, {}},
    {90, 9, 1, {89}, u8"敵攻撃力+", u8"すべてのモンスターの攻撃力+3(25F以降)", 1, {}, {}},
    {91, 9, 2, {90}, u8"敵攻撃力+", u8"すべてのモンスターの攻撃力+4(25F以降)", 1, {}, {}},
    {92, 9, 2, {90}, u8"敵体力+", u8"一部を除くすべてのモンスターのHP+10(25F以降)", 1, {}, {}},
    {93, 9, 3, {91, 92}, u8"敵攻撃力+", u8"すべてのモンスターの攻撃力+8(25F以降)", 1, {}, {}},
    {94, 9, 3, {91, 92}, u8"敵防御力+", u8"すべてのモンスターの防御力+6(25F以降)", 1, {}, {}},
    {95, 9, 3, {93}, u8"ドラゴン強化", u8"ドラゴン属性のモンスターのHP+30、攻撃力+20、防御力+5(25F以降)", 1, {}, {}},
    {96, 9, 3, {94}, u8"爆弾強化", u8"爆弾属性のモンスターのHP+30、攻撃力+20、防御力+5(25F以降)", 1, {}, {}},
    {97, 9, 4, {95, 96}, u8"敵配置数+", u8"モンスターの初期配置数+7", 1, {}, {}},
    {98, 9, 4, {95, 96}, u8"敵出現速度+", u8"モンスターの出現間隔が短くなる", 1, {}, {}},
    {99, 9, 1, {89}, u8"敵防御力+", u8"すべてのモンスターの防御力+2(25F以降)", 1, {}, {}},
    {100, 9, 2, {99}, u8"敵体力+", u8"一部を除くすべてのモンスターのHP+10(25F以降)", 1, {}, {}},
    {101, 9, 2, {99}, u8"敵攻撃力+", u8"すべてのモンスターの攻撃力+5(25F以降)", 1, {}, {}},
    {102, 9, 3, {100, 101}, u8"敵攻撃力+", u8"すべてのモンスターの攻撃力+6(25F以降)", 1, {}, {}},
    {103, 9, 3, {100, 101}, u8"敵体力+", u8"一部を除くすべてのモンスターのHP+15(25F以降)", 1, {}, {}},
    {104, 9, 3, {102}, u8"一ツ目強化", u8"一ツ目属性のモンスターのHP+30、攻撃力+20、防御力+5(25F以降)", 1, {}, {}},
    {105, 9, 3, {103}, u8"ドレイン強化", u8"ドレイン属性のモンスターのHP+30、攻撃力+20、防御力+5(25F以降)", 1, {}, {}},
    {106, 9, 4, {104, 105}, u8"敵速度+", u8"すべてのモンスターの速度+0.5倍速(50F以降)", 1, {}, {}},
    {107, 9, 4, {104, 105}, u8"敵攻撃力+", u8"すべてのモンスターの攻撃力+20(25F以降)", 1, {}, {}},
    {108, 9, 1, {89}, u8"敵体力+", u8"一部を除くすべてのモンスターのHP+5(25F以降)", 1, {}, {}},
    {109, 9, 2, {108}, u8"敵攻撃力+", u8"すべてのモンスターの攻撃力+5(25F以降)", 1, {}, {}},
    {110, 9, 2, {108}, u8"敵防御力+", u8"すべてのモンスターの防御力+4(25F以降)", 1, {}, {}},
    {111, 9, 3, {109, 110}, u8"敵体力+", u8"一部を除くすべてのモンスターのHP+15(25F以降)", 1, {}, {}},
    {112, 9, 3, {109, 110}, u8"敵攻撃力+", u8"すべてのモンスターの攻撃力+8(25F以降)", 1, {}, {}},
    {113, 9, 3, {111}, u8"ゴースト強化", u8"ゴースト属性のモンスターのHP+30、攻撃力+20、防御力+5(25F以降)", 1, {}, {}},
    {114, 9, 3, {112}, u8"水棲強化", u8"水棲属性のモンスターのHP+30、攻撃力+20、防御力+5(25F以降)", 1, {}, {}},
    {115, 9, 4, {113, 114}, u8"敵配置数+", u8"モンスターの初期配置数+7", 1, {}, {}},
    {116, 9, 4, {113, 114}, u8"敵出現速度+", u8"モンスターの出現間隔が短くなる", 1, {}, {}},
    {117, 9, 1, {89}, u8"敵攻撃力+", u8"すべてのモンスターの攻撃力+3(25F以降)", 1, {}, {}},
    {118, 9, 2, {117}, u8"敵防御力+", u8"すべてのモンスターの防御力+4(25F以降)", 1, {}, {}},
    {119, 9, 2, {117}, u8"敵体力+", u8"一部を除くすべてのモンスターのHP+10(25F以降)", 1, {}, {}},
    {120, 9, 3, {118, 119}, u8"敵攻撃力+", u8"すべてのモンスターの攻撃力+8(25F以降)", 1, {}, {}},
    {121, 9, 3, {118, 119}, u8"敵攻撃力+", u8"すべてのモンスターの攻撃力+6(25F以降)", 1, {}, {}},
    {122, 9, 3, {120}, u8"無能強化", u8"特殊攻撃を持たないモンスターのHP+30、攻撃力+20、防御力+5(25F以降)", 1, {}, {}},
    {123, 9, 3, {121}, u8"パワー強化+", u8"パワーハウスに出現するモンスターのHP+30、攻撃力+20、防御力+5(25F以降)", 1, {}, {}},
    {124, 9, 4, {122, 123}, u8"敵速度+", u8"すべてのモンスターの速度+0.5倍速(50F以降)", 1, {}, {}},
    {125, 9, 4, {122, 123}, u8"敵攻撃力+", u8"すべてのモンスターの攻撃力+20(25F以降)", 1, {}, {}},
    {126, 9, 1, {89}, u8"敵防御力+", u8"すべてのモンスターの防御力+2(25F以降)", 1, {}, {}},
    {127, 9, 2, {126}, u8"敵体力+", u8"一部を除くすべてのモンスターのHP+10(25F以降)", 1, {}, {}},
    {128, 9, 2, {126}, u8"敵攻撃力+", u8"すべてのモンスターの攻撃力+5(25F以降)", 1, {}, {}},
    {129, 9, 3, {127, 128}, u8"敵攻撃力+", u8"すべてのモンスターの攻撃力+6(25F以降)", 1, {}, {}},
    {130, 9, 3, {127, 128}, u8"敵体力+", u8"一部を除くすべてのモンスターのHP+15(25F以降)", 1, {}, {}},
    {131, 9, 3, {129}, u8"魔法強化", u8"マジックハウスに出現するモンスターのHP+30、攻撃力+20、防御力+5(25F以降)", 1, {}, {}},
    {132, 9, 3, {130}, u8"投擲強化", u8"投げ物ハウスに出現するモンスターのHP+30、攻撃力+20、防御力+5(25F以降)", 1, {}, {}},
    {133, 9, 4, {131, 132}, u8"敵配置数+", u8"モンスターの初期配置数+7", 1, {}, {}},
    {134, 9, 4, {131, 132}, u8"敵出現速度+", u8"モンスターの出現間隔が短くなる", 1, {}, {}},
    {135, 9, 2, {89}, u8"ペリカン+", u8"怪盗ペリカン系の出現率+1", 0, {}, {}},
    {136, 9, 1, {135}, u8"ペリカン+", u8"怪盗ペリカン系の出現率+1", 0, {}, {}},
    {137, 9, 1, {135}, u8"ペリカン+", u8"怪盗ペリカン系の出現率+1", 0, {}, {}},
    {138, 9, 1, {135}, u8"ペリカン+", u8"怪盗ペリカン系の出現率+1", 0, {}, {}},
    {139, 9, 2, {136}, u8"敵攻撃力+", u8"すべてのモンスターの攻撃力+10(25F以降)", 1, {}, {}},
    {140, 9, 2, {137}, u8"敵攻撃力+", u8"すべてのモンスターの攻撃力+10(25F以降)", 1, {}, {}},
    {141, 9, 2, {138}, u8"敵攻撃力+", u8"すべてのモンスターの攻撃力+10(25F以降)", 1, {}, {}},
    {142, 9, 3, {139}, u8"敵配置数+", u8"モンスターの初期配置数+5", 1, {}, {}},
    {143, 9, 3, {140}, u8"敵配置数+", u8"モンスターの初期配置数+5", 1, {}, {}},
    {144, 9, 3, {141}, u8"敵配置数+", u8"モンスターの初期配置数+5", 1, {}, {}},
    {145, 9, 4, {142, 143}, u8"敵出現速度+", u8"モンスターの出現間隔が短くなる", 1, {}, {}},
    {146, 9, 4, {142, 143, 144}, u8"盗賊番", u8"盗賊番が出現する(50F以降)", 1, {}, {}},
    {147, 9, 4, {143, 144}, u8"敵出現速度+", u8"モンスターの出現間隔が短くなる", 1, {}, {}},
};

// Keeps the UTF-8 bytes as they are and changes only the character type. The pointer must be valid
// and end in a zero, since std::string measures the text itself.
std::string TreeText(const char8_t* text) { return std::string(reinterpret_cast<const char*>(text)); }

// Turns a row's ids into one alternative each, so {2, 3} of node 4 becomes {{2}, {3}} and not the
// single alternative {{2, 3}}, which would name both nodes together.
SkillTreeAlternatives TreeParentsOf(const TreeNodeRow& row) {
    // A root gets one empty alternative, which names no node, rather than a list without
    // alternatives.
    if (row.alternatives.empty()) return SkillTreeAlternatives(1);
    SkillTreeAlternatives parents;
    for (const std::int32_t id : row.alternatives) parents.push_back({id});
    return parents;
}

// Queues the reward of a node instead of applying it here. Items go to addItemSystem; bonuses go
// to bonusQueue, which Cds2Veyra later swaps out and applies through ApplyTreeBonus.
void GrantTreeReward(VeyraHackTree& hack, const TreeNodeRow& row) {
    for (const TreeItemGrant& grant : row.items) {
        for (std::uint8_t n = 0; n < grant.count; ++n) hack.addItemSystem.Add(grant.kind, grant.flags, grant.value);
    }
    // Many rewards are items alone, and these finish without touching the mutex.
    if (row.bonuses.empty()) return;
    // Guards the queue against Cds2Veyra, which holds the same mutex just for its swap, so neither
    // side waits while bonuses are being applied.
    const std::lock_guard lock(hack.bonusMutex);
    // Cds2Veyra walks the batch from the front, so bonuses take effect in the order of the row.
    for (const TreeBonusGrant& bonus : row.bonuses) hack.bonusQueue.push_back({.value = bonus.value, .code = bonus.code});
}

}  // namespace

// Builds the tree afresh from kTreeNodeRows. Init calls it once at the start and OnFloorStart
// again for a new adventure, so whatever has to be reset between adventures in the tree belongs
// here.
void VeyraHackTree::initTree() {
    // Held to the end of the rebuild, so OnTick, which takes the same mutex, cannot write out a
    // state block from a half-filled tree.
    const std::lock_guard lock(treeApi.storeMutex);
    treeApi.changeCounter = 1;
    // Acquired marks live in the nodes, so clearing these also forgets what the last adventure had
    // acquired.
    treeApi.nodes.clear();
    treeApi.groups.clear();
    for (const TreeNodeRow& row : kTreeNodeRows) {
        // Stays an empty function for a node without items or bonuses. Such a node works by being
        // asked for: nodes 37 to 40, for example, add to the seal counts in Cds2Veyra through
        // IsAcquired.
        std::function<void()> reward;
        // The captured row is an element of the constant table, which lives as long as the
        // program, so the reference stays valid after this loop. The captured `this` ties the
        // reward to this hack object, which has to stay where it is while the nodes exist.
        if (!row.items.empty() || !row.bonuses.empty()) reward = [this, &row] { GrantTreeReward(*this, row); };
        treeApi.AddNode(row.group, row.id, TreeParentsOf(row), TreeText(row.title),
                        TreeText(row.description == kTreeAsTitle ? row.title : row.description), row.cost,
                        row.enemyPick, std::move(reward));
    }
    // Both budgets go back to their starting values along with the nodes; a later
    // ReadBackTreeState overwrites them with the saved ones.
    treeApi.SetPoint(initialPoint);
    treeApi.SetEnemyPoint(initialEnemyPoint);
    // Comes last, when the nodes and both budgets are in place. ReadBackTreeState keeps the same
    // order after restoring them.
    treeApi.InitAvailability();
}

// Gathers the enemy nodes that can be taken now and acquires one at random. OnFloorStart calls it
// after granting enemy points on floors divisible by 5, and after the rebuild for a new adventure.
// In the table, node 89 is the one drawable node without a prerequisite.
void VeyraHackTree::AcquireRandomEnemyNode() {
    // Covers the scan and the acquisition together, so the gathered ids still hold when one is
    // used. OnFloorStart ends its own locked block before it calls this.
    const std::lock_guard lock(treeApi.storeMutex);
    std::vector<std::int32_t> offered;
    for (const auto& [id, node] : treeApi.nodes) {
        // The price may use up the budget exactly: with 4 enemy points a node of 4 is offered,
        // with 3 it is not.
        if (!node.acquired && node.available && node.enemyPick == 1 && node.point <= treeApi.enemyPoint) {
            offered.push_back(id);
        }
    }
    // Nothing to take is a normal outcome. Returning here avoids indexing an empty vector and
    // leaves the enemy points for a later call.
    if (offered.empty()) return;
    // The draw lies below the size, so three offered ids give an index of 0, 1 or 2. kEnemy names
    // the enemy budget, the one the scan compared prices with.
    treeApi.Acquire(offered[game::GetRandomBelow(static_cast<std::uint32_t>(offered.size()))], SkillBudget::kEnemy);
}

// Packs the tree into the block that ReadBackTreeState unpacks: the two budgets in bytes 0 and 1,
// then one bit for each acquired node. A change to the layout has to be made in both.
VeyraHackTree::TreeStateBlock VeyraHackTree::TreeState() const {
    // Starts at zero, since the loop only sets bits and a node that is not acquired must read back
    // as clear.
    TreeStateBlock block{};
    // One byte each, so a budget comes back unchanged from the block as long as it lies within 0
    // to 255.
    block[0] = static_cast<std::uint8_t>(treeApi.point);
    block[1] = static_cast<std::uint8_t>(treeApi.enemyPoint);
    // Nodes are visited by rising id, so the loop can stop at the first one past kLastStateId. The
    // bounds match the test in ReadBackTreeState; an id outside them has no bit and is not saved.
    for (auto it = treeApi.nodes.lower_bound(1); it != treeApi.nodes.end() && it->first <= kLastStateId; ++it) {
        if (it->second.acquired) block[StateByteOf(it->first)] |= StateBitOf(it->first);
    }
    return block;
}

// Returns whether the write succeeded. OnTick clears treeApi.changed on true alone, so after a
// failure the next tick builds and writes a new block.
bool VeyraHackTree::WriteTreeState() {
    const TreeStateBlock block = TreeState();
    // The elements are single bytes, so the element count is also the byte count that the write
    // needs.
    return game::WriteGameMemory(stateAddress, block.data(), static_cast<std::uint32_t>(block.size()));
}

}  // namespace hacks
