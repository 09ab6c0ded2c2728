/*
 * Collects the addresses of items held in pots into a map shared through the hack context, and
 * answers whether an address is listed for a pot kind. Queries see the state of the last refill,
 * so the refill has to come first in a tick. Pots of one kind share a list, so a match does not
 * tell which pot holds the item.
 */
#include "hack/tsubo_contents.h"

#include <algorithm>
#include <vector>

#include "game/records/item_kind.h"
#include "game/records/item_record.h"
#include "game/records/obj_table.h"
#include "game/records/obj_table_copy.h"
#include "hack/hack_context.h"

namespace hack {

namespace {

constexpr std::uint16_t kFirstPot = 387;
constexpr std::uint16_t kLastPot = 412;

void FillTsuboContentsMap(const game::ObjTableCopy& table) {
    auto& map = TheHackContext().potContents;
    // Lists keep their storage from tick to tick.
    for (std::uint16_t kind = kFirstPot; kind <= kLastPot; ++kind) map[kind].clear();
    table.ForEach([&map](game::ConstObjView record) {
        using game::ItemRecord;
        if (record[game::ObjRecord::kType] != game::ObjType::kItem || !game::IsTsubo(record)) return;
        // The cap keeps the index inside the record's content slots even when the stored count is
        // larger.
        const std::size_t count =
            std::min<std::size_t>(record[ItemRecord::kPotCount], ItemRecord::kPotContents.kCount);
        std::vector<std::uint32_t>& list = map[record[game::ObjRecord::kKind]];
        for (std::size_t k = 0; k < count; ++k) {
            const std::uint32_t content = record[ItemRecord::kPotContents[k]];
            if (content == 0) break;
            list.push_back(content);
        }
    });
}

}  // namespace

void RebuildTsuboContentsMap() {
    game::ObjTableCopy table;
    table.Read();
    FillTsuboContentsMap(table);
}

void RebuildTsuboContentsMap(const game::ObjTableCopy& table) {
    if (table.IsCurrent()) {
        FillTsuboContentsMap(table);
        return;
    }
    RebuildTsuboContentsMap();
}

bool IsTsuboContentOf(std::uint16_t potKind, game::GameAddress address) {
    const auto& map = TheHackContext().potContents;
    // A lookup with find adds no list for an unknown kind, as the [] of the refill would.
    const auto found = map.find(potKind);
    if (found == map.end()) return false;
    return std::find(found->second.begin(), found->second.end(), address.Value()) != found->second.end();
}

}  // namespace hack
