#pragma once
// The base of every middleware of HttpClientWithMiddleware. Each phase runs
// once per middleware in list order; one that has nothing to do there does
// nothing, and answers false to interceptError.

#include "api/http/request_data.h"

#include <QCoroTask>

class MiddlewareContract {
public:
    virtual ~MiddlewareContract() = default;

    // Before sending; may add or change headers. An error thrown here ends
    // the request and reaches the caller unchanged.
    virtual QCoro::Task<> interceptRequest(RequestData &) { co_return; }
    // After the whole answer has been read.
    virtual QCoro::Task<> interceptResponse(ResponseData &) { co_return; }
    // Only for a 401 whose body code is "RequestDeviceTokenRefresh": true
    // means the request was repaired and should be sent again.
    virtual QCoro::Task<bool> interceptError(RequestData &) { co_return false; }
    // Only for a 401 whose body code is "ErrInvalidToken": the token the
    // request carried is refused (the backend has new keys, say). True means
    // the middleware obtained a fresh one and the request should be sent
    // again; a middleware that cannot renew throws or answers false.
    virtual QCoro::Task<bool> interceptTokenRefused(RequestData &) { co_return false; }
};
