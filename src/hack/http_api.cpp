/*
 * Empty default handlers, so an override is needed only for the request methods a hack answers.
 */
#include "hack/http_api.h"

namespace hack {

void HttpApi::Get(const httplib::Request&, httplib::Response&) {}

void HttpApi::Post(const httplib::Request&, httplib::Response&) {}

}  // namespace hack
