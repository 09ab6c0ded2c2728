#pragma once

// A small HTTP client for the maker's web service: one request per call,
// each on its own connection, with a connect and a read time-out, the answer
// kept up to kMaxAnswerBytes. HTTPS only where the build's library speaks it
// (the Linux build); elsewhere such a request fails with kHttpNoServer.

#include <cstddef>
#include <cstdint>
#include <string>

namespace net {

enum class HttpScheme { kHttp, kHttps };
enum class HttpVerb { kGet, kPost };
enum class HttpAnswer { kRead, kIgnore };

inline constexpr std::size_t kMaxAnswerBytes = 64 * 1024;
inline constexpr int kConnectTimeoutSeconds = 5;
inline constexpr int kReadTimeoutSeconds = 10;

// Request results.
inline constexpr int kHttpOk = 0;
inline constexpr int kHttpNoServer = -2;     // no server set, or no connection
inline constexpr int kHttpSendFailed = -4;   // sending or reading failed, or timed out

class HttpClient {
public:
    explicit HttpClient(std::string agent);

    // A port of 0 is the scheme's own (80, 443).
    void SetServer(const std::string& server, std::uint16_t port, HttpScheme scheme);
    void SetTimeouts(int connectSeconds, int readSeconds);
    // A post carries the body as "application/x-www-form-urlencoded". The
    // answer (when read) replaces the last one, also on failure (then what
    // came before the failure).
    int Request(const std::string& path, const std::string& body, HttpVerb verb, HttpAnswer answer);
    int Post(const std::string& path, const std::string& body, HttpAnswer answer);
    // The last answer; zero bytes in it read as spaces.
    std::string GetResponseText() const;
    // The HTTP status of the last request's answer; 0 when none came.
    int Status() const { return status_; }

    const std::string& Server() const { return server_; }
    std::uint16_t Port() const { return port_; }
    HttpScheme Scheme() const { return scheme_; }

private:
    std::string agent_;
    std::string response_;
    int status_ = 0;
    std::string server_;
    std::uint16_t port_ = 0;
    HttpScheme scheme_ = HttpScheme::kHttp;
    int connectSeconds_ = kConnectTimeoutSeconds;
    int readSeconds_ = kReadTimeoutSeconds;
};

// Form encoding: 0-9, A-Z, a-z, "-", "." and "_" stay, a space becomes "+",
// every other byte "%" and two upper-case hex digits.
std::string UrlEncode(const std::string& text);

}  // namespace net
