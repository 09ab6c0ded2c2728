#pragma once

// Memory layout shared by the stand-in game programs and the tests that drive them.

#include <cstdint>

namespace standin {

// The game's root pointer lives at this fixed address.
constexpr std::uint32_t kRootPointerAddress = 0xB3D4C4;

// Region holding the root pointer and the stand-in's control words.
constexpr std::uint32_t kControlRegion = 0x00B30000;
constexpr std::uint32_t kControlRegionSize = 0x10000;
constexpr std::uint32_t kReadyAddress = kControlRegion + 0x100;       // u32, kReadyValue once running
constexpr std::uint32_t kQuitAddress = kControlRegion + 0x104;        // u32, non-zero asks it to exit
constexpr std::uint32_t kWorkerCountAddress = kControlRegion + 0x108; // u32, worker threads started
constexpr std::uint32_t kCounterBase = kControlRegion + 0x200;        // u32 per worker, always counting
// Linux only: a thread that counts too and, given a number of ms, sleeps that
// long uninterruptibly (it waits for a vfork child), so that it cannot be stopped.
constexpr std::uint32_t kSleeperTidAddress = kControlRegion + 0x300;     // u32, its thread id
constexpr std::uint32_t kSleeperCounterAddress = kControlRegion + 0x304; // u32, counting
constexpr std::uint32_t kSleepRequestAddress = kControlRegion + 0x308;   // u32 ms; taken and cleared
constexpr std::uint32_t kReadyValue = 0x59444552;                     // "REDY"

// The root object and its object table (512 records of 512 bytes at root + 0x28054).
constexpr std::uint32_t kRootAddress = 0x01000000;
constexpr std::uint32_t kRootRegionSize = 0x70000;
constexpr std::uint32_t kObjTableOffset = 0x28054;

constexpr int kWorkerThreads = 4;
// Exits by itself after this long; the Windows stand-in instead ends with the
// process that started it, when it sees one.
constexpr std::uint32_t kLifetimeMs = 60000;

}  // namespace standin
