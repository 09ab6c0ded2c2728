/*
 * Rethrows the exception being handled to read its text; with none being handled, std::terminate
 * runs.
 */
#include "game/util/exception_text.h"

#include <exception>

namespace game {

std::string CurrentExceptionText() {
    try {
        throw;
    } catch (const std::exception& error) {
        return error.what();
    } catch (...) {
        return kUnknownErrorText;
    }
}

}  // namespace game
