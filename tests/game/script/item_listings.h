#pragma once

// Listing pieces that several ITEM routines hold.

#include <string>

// The level-up block: 102 bytes, its last test skipping back to its fourth command.
inline const std::string kItemLevelUpListing =
    "1A B0 01 33 00 56 62 10 00 "
    "15 11 B0 01 00 00 41 56 00 FF "
    "1F B0 02 00 00 "
    "1A 90 01 33 00 56 60 10 01 B0 02 "
    "1A B0 03 33 00 56 64 10 01 90 01 "
    "15 10 B0 03 00 01 41 22 00 FF "
    "1A B0 0A 34 90 01 0C 0E 00 "
    "15 11 B0 0A 01 01 8E 41 0E 00 FF "
    "1A 88 00 33 00 56 6F 10 01 90 01 "
    "20 B0 02 00 01 "
    "15 15 B0 02 B0 01 40 B5 FF FF ";
