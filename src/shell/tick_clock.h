#pragma once

#include <cstdint>

namespace shell {

// The loop's time: monotonic milliseconds and sleeping.
class TickClock {
public:
    virtual ~TickClock() = default;
    virtual std::uint64_t NowMs() = 0;
    virtual void SleepMs(std::uint32_t ms) = 0;
};

// The system's monotonic clock.
class SystemTickClock final : public TickClock {
public:
    std::uint64_t NowMs() override;
    void SleepMs(std::uint32_t ms) override;
};

}  // namespace shell
