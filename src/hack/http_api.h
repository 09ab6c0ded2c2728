#pragma once

// A hack's own answer of the local HTTP route "/api/hackData". The server
// calls it on the GUI thread inside a tick, with the game frozen and the
// requesting connection waiting; what it writes into the response is sent.
// A handler that throws is answered 400 with the body "{}".

namespace httplib {
struct Request;
struct Response;
}  // namespace httplib

namespace hack {

class HttpApi {
public:
    virtual ~HttpApi() = default;
    virtual void Get(const httplib::Request& request, httplib::Response& response);
    virtual void Post(const httplib::Request& request, httplib::Response& response);
};

}  // namespace hack
