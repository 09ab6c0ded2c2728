#include "hacks/limit/chikara_koso_power/chikara_koso_power.h"

#include <cstdint>
#include <iterator>

#include "hacks/common/floor_start_bodies.h"
#include "hacks/limit/chikara_koso_power/chikara_koso_rows.h"

namespace hacks {

namespace chikara_koso_rows {

constexpr std::uint16_t kStrengthBracelet = 96;  // ちからの腕輪

constexpr RatedDrop kMinotaurDrop[] = {{182, 11, 84}};  // ミノタウロス, ミノタウロスの斧

// In this order.
constexpr ItemPopRow kStrengthSeedEdits[] = {
    ToStrengthSeed(170),  // 超不幸の種
    ToStrengthSeed(178),  // 雑草
    ToStrengthSeed(179),  // キグニ族の種
    ToStrengthSeed(181),  // 火炎草
    ToStrengthSeed(182),  // 物忘れの草
    ToStrengthSeed(210),  // 壺われずの巻物
    ToStrengthSeed(221),  // ワナけしの巻物
    ToStrengthSeed(217),  // 水びたしの巻物
    ToStrengthSeed(222),  // 必中の巻物
    ToStrengthSeed(223),  // 困った巻物
    ToStrengthSeed(224),  // 火種の巻物
    ToStrengthSeed(107),  // ドレインよけの腕輪
    ToStrengthSeed(98),   // いやしの腕輪
    ToStrengthSeed(90),   // 混乱よけの腕輪
    ToStrengthSeed(92),   // ハラヘリの腕輪
    ToStrengthSeed(85),   // 痛恨の腕輪
    ToStrengthSeed(95),   // 百発百中の腕輪
    Change(165, kLifeGrass),  // 胃縮小の種
};
static_assert(std::size(kStrengthSeedEdits) == 18);

}  // namespace chikara_koso_rows

int AddStrengthBracelet() { return AddIdentifiedItem(chikara_koso_rows::kStrengthBracelet); }

void SetMinotaurDrop(hack::MonsterStatusControl& statuses) { ChangeDrops(statuses, chikara_koso_rows::kMinotaurDrop); }

void SetStrengthSeedItemPop(hack::ItemPopControl& items) {
    SetItemPopDataEdited(items, chikara_koso_rows::kStrengthSeedEdits);
}

}  // namespace hacks
