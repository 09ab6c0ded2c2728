#pragma once

// A request to a server on 127.0.0.1, sent with cpp-httplib's client, for
// test files that do not include it (they keep the Shift-JIS charset).

#include <cstdint>
#include <string>
#include <utility>
#include <vector>

namespace nettest {

using HttpHeaders = std::vector<std::pair<std::string, std::string>>;

struct HttpAsk {
    HttpAsk(std::string method, std::string path, HttpHeaders headers = {}, std::string body = {})
        : method(std::move(method)), path(std::move(path)), headers(std::move(headers)), body(std::move(body)) {}

    std::string method;
    // Sent as it stands (no encoding).
    std::string path;
    // Replaces the client's own header of that name (Host...); a POST's
    // "Content-Type" replaces application/json, an empty one sends none.
    HttpHeaders headers;
    std::string body;
};

struct HttpReply {
    // 0 when no answer came.
    int status = 0;
    std::string body;
    std::string contentType;
    // Headers named like "Access-Control-*".
    int corsHeaders = 0;
};

HttpReply SendHttp(std::uint16_t port, const HttpAsk& ask);

}  // namespace nettest
