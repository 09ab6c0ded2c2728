#pragma once

// A steady clock in seconds for benchmarks that time part of an iteration
// themselves. Its source includes <chrono>, kept out of the sources compiled
// to code page 932.

namespace sim {

double WallSeconds();

}  // namespace sim
