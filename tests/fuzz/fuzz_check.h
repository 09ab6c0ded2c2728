#pragma once

#include <cstdlib>

// A property every input must keep: the fuzzer reports the input that breaks it.
inline void FuzzCheck(bool holds) {
    if (!holds) std::abort();
}
