#include "game/records/character_name_pool.h"

#include <set>
#include <string_view>

#include "game/util/program_wide.h"
#include "game/util/random.h"
#include "game/data/game_data_resource.h"
#include "game/records/monster_index_table.h"
#include "game/records/monster_names.h"
#include "game/records/monster_status.h"

namespace game {

namespace {

constexpr std::string_view kHeroine = "ケルナ";

// The heroine, then the game's other characters, shop people among them,
// and the first monster families.
constexpr std::string_view kLeadingNames[] = {
    kHeroine, "コッパ", "ミナモ", "ジンパチ", "キハチ", "ヘイジ", "店主", "店長", "大店長", "番犬", "盗賊番",
    "ガマラ", "ガマグッチ", "ガマゴン", "ガマドーン", "タウロス", "ミノタウロス", "メガタウロス", "ギガタウロス",
};
// Characters of their own, after the monster window's names.
constexpr std::string_view kCharacterNames[] = {"コヴラ"};
// The pool's end: the heroine again and the names that follow her.
constexpr std::string_view kTrailingNames[] = {kHeroine, "にせケルナ", "炎を吐く盗賊番", "ファントムマムル"};

struct NamePoolCache {
    bool built = false;
    std::uint64_t generation = 0;
    std::vector<std::string> names;
};

// Collects names in order, each once; a name kept for the end is not taken
// before it.
class PoolBuilder {
public:
    PoolBuilder() {
        for (const std::string_view name : kTrailingNames) {
            if (name != kHeroine) reserved_.emplace(name);
        }
    }

    void Add(std::string_view name) {
        if (reserved_.contains(name)) return;
        AddOnce(name);
    }
    // The end of the pool: the heroine stands here a second time.
    void AddTrailing() {
        names_.emplace_back(kHeroine);
        for (const std::string_view name : kTrailingNames) {
            if (name != kHeroine) AddOnce(name);
        }
    }
    std::vector<std::string> Take() { return std::move(names_); }

private:
    void AddOnce(std::string_view name) {
        if (name.empty() || name.size() > kMostCharacterNameBytes) return;
        if (!seen_.emplace(name).second) return;
        names_.emplace_back(name);
    }

    std::set<std::string, std::less<>> reserved_;
    std::set<std::string, std::less<>> seen_;
    std::vector<std::string> names_;
};

std::vector<std::string> BuildPool() {
    PoolBuilder pool;
    for (const std::string_view name : kLeadingNames) pool.Add(name);
    for (const std::string_view name : MonsterNameList()) pool.Add(name);
    for (const std::string_view name : kCharacterNames) pool.Add(name);
    if (TheGameDataResource() != nullptr) {
        for (const MonsterIndexEntry& entry : MonsterIndexTable()) {
            const MonsterStatusAll status(Monster(entry.family, entry.level), DataSource::kPristine);
            if (status.kind != 0) pool.Add(status.RawName());
        }
    }
    pool.AddTrailing();
    return pool.Take();
}

}  // namespace

const std::vector<std::string>& CharacterNamePool() {
    NamePoolCache& cache = ProgramWide<NamePoolCache>();
    if (!cache.built || cache.generation != GameDataResourceGeneration()) {
        cache.names = BuildPool();
        cache.generation = GameDataResourceGeneration();
        cache.built = true;
    }
    return cache.names;
}

std::string RandomCharacterName() {
    const std::vector<std::string>& pool = CharacterNamePool();
    return pool[GetRandomBelow(static_cast<std::uint32_t>(pool.size()))];
}

}  // namespace game
