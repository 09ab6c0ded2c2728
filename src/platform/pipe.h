#pragma once

#include <memory>
#include <optional>
#include <string>
#include <string_view>

namespace platform {

// Server end of a local, per-user message pipe: one message per connection.
class PipeServer {
public:
    virtual ~PipeServer() = default;
    // Waits for the next message (at most 256 bytes, up to its first NUL).
    // A connection that sends no byte is no message and is passed over.
    // Nothing once Stop has been called, or on failure.
    virtual std::optional<std::string> Receive() = 0;
    // Ends a waiting or later Receive; callable from any thread.
    virtual void Stop() = 0;
};

// Null when the pipe cannot be created (for example, it is served already).
std::unique_ptr<PipeServer> CreatePipeServer(const std::string& name);

// Sends `bytes` in one write; failures are ignored (no server, busy).
void SendPipeMessage(const std::string& name, std::string_view bytes);

}  // namespace platform
