#pragma once
// Repositories against the demo tenant: a linked device with a signed-in
// user, every operation of the table with its sample answer, the stateful
// demo domains over them, and the process's API clients.

#include "api/api_clients.h"
#include "demo_domains.h"
#include "device/device_test_support.h"
#include "foundation/exceptions.h"

#include <QCoroTask>

#include <exception>
#include <memory>

namespace testing {

struct DemoTenant {
    LinkedDevice d;
    std::unique_ptr<ApiClients> clients;

    DemoTenant()
    {
        await(DeviceManager::instance().saveAccessToken(
            d.backend.mintAccessToken(QStringLiteral("1001"), 3600)));
        standin::registerDemoTenant(d.backend);
        clients = ApiClients::build();
    }
    CoreApi &api() const { return *clients->coreApi; }
    standin::Backend &backend() { return d.backend; }
    const standin::Request &last() const { return d.backend.requests().last(); }
    // The path as the client sends it, with the API root in front.
    QString path(const QString &tail) const { return d.backend.baseUrl().path() + tail; }

    static QString tenant() { return QString::fromLatin1(standin::kDemoTenant); }
    static QString store() { return QString::fromLatin1(standin::kDemoStore); }
};

// What a task threw, or nothing when it finished.
template <class T> std::exception_ptr failureOf(QCoro::Task<T> task)
{
    try {
        await(std::move(task));
    } catch (...) {
        return std::current_exception();
    }
    return nullptr;
}

// The thrown exception as E, or null when it is none or another type.
template <class E> const E *thrownAs(const std::exception_ptr &error)
{
    if (!error)
        return nullptr;
    try {
        std::rethrow_exception(error);
    } catch (const E &e) {
        // The exception object lives as long as `error` holds it.
        return &e;
    } catch (...) {
        return nullptr;
    }
}

} // namespace testing
