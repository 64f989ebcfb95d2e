#pragma once
// Seam to the developer request log: the log hook hands it every request (a
// copy, taken before any token is added) and every answer. Until the log is
// installed nothing is recorded.

#include "api/http/request_data.h"

#include <memory>

class RequestLog {
public:
    virtual ~RequestLog() = default;
    virtual void addRequest(const RequestData &request) = 0;
    virtual void addResponse(const ResponseData &response) = 0;

    static RequestLog &instance();
    // nullptr restores the log that records nothing.
    static void setInstance(std::unique_ptr<RequestLog> log);
};
