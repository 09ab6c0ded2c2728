/*
 * Joins nested arrays into one vector; empty inner arrays add nothing to it.
 */
#include "game/records/data_array.h"

namespace game {

std::vector<int> FlattenIntArrays(const Data::Array<Data::Array<int>>& arrays) {
    std::vector<int> out;
    for (const auto& inner : arrays) out.insert(out.end(), inner.begin(), inner.end());
    return out;
}

}  // namespace game
