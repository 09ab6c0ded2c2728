/*
 * Sends one request to the local server and waits for the answer, which it copies out of
 * cpp-httplib's types into an HttpReply.
 */
#include "net/http/http_test_client.h"

#include <httplib.h>

#include <string>

namespace nettest {

HttpReply SendHttp(std::uint16_t port, const HttpAsk& ask) {
    httplib::Client client("127.0.0.1", port);
    client.set_url_encode(false);
    client.set_connection_timeout(5);
    client.set_read_timeout(20);
    httplib::Headers headers(ask.headers.begin(), ask.headers.end());
    std::string bodyType = "application/json";
    // Post takes the body type as its own argument, so it leaves the header list here; kept in
    // both, it could go out twice.
    if (const auto given = headers.find("Content-Type"); given != headers.end()) {
        bodyType = given->second;
        headers.erase(given);
    }
    // Any method but POST goes out as GET, without the body.
    httplib::Result result = ask.method == "POST" ? client.Post(ask.path.c_str(), headers, ask.body, bodyType)
                                                  : client.Get(ask.path.c_str(), headers);
    HttpReply reply;
    if (!result) return reply;
    reply.status = result->status;
    reply.body = result->body;
    reply.contentType = result->get_header_value("Content-Type");
    for (const auto& [name, value] : result->headers) {
        if (name.rfind("Access-Control-", 0) == 0) ++reply.corsHeaders;
    }
    return reply;
}

}  // namespace nettest
