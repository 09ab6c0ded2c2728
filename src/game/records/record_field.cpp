/*
 * Builds and throws the error for a refused index, such as "field array index 25 of 25".
 */
#include "game/records/record_field.h"

namespace game {

void ThrowFieldArrayIndex(std::size_t i, std::size_t n) {
    throw GameValueOutOfRange("field array index " + std::to_string(i) + " of " + std::to_string(n));
}

}  // namespace game
