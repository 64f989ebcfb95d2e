#pragma once

#include "api/http/request_log.h"

#include <QList>

// Installs itself as the request log for its lifetime and keeps what it is handed.
class RecordingRequestLog final : public RequestLog {
public:
    static RecordingRequestLog *install()
    {
        auto log = std::make_unique<RecordingRequestLog>();
        auto *raw = log.get();
        RequestLog::setInstance(std::move(log));
        return raw;
    }
    static void uninstall() { RequestLog::setInstance(nullptr); }

    void addRequest(const RequestData &request) override { requests.append(request); }
    void addResponse(const ResponseData &response) override { responses.append(response); }

    QList<RequestData> requests;
    QList<ResponseData> responses;
};
