#pragma once
// Seam to the developer request log: the log hook hands it every request (a
// copy, taken before any token is added) and every answer. Until the log is
// installed nothing is recorded.

#include "api/http/request_data.h"

#include <memory>

class RequestLog {
public:
    virtual ~RequestLog() = default;
    // The hook hands nothing to a log that records nothing: masking every
    // answer of a long order for a log that drops it cost a fifth of a scan.
    virtual bool isRecording() const { return true; }
    // A log that parses each body anyway masks it in that one parse and is
    // handed the body as it came (its URL and headers masked); any other is
    // handed the body masked.
    virtual bool masksBodies() const { return false; }
    virtual void addRequest(const RequestData &request) = 0;
    virtual void addResponse(const ResponseData &response) = 0;

    static RequestLog &instance();
    // nullptr restores the log that records nothing.
    static void setInstance(std::unique_ptr<RequestLog> log);
};
