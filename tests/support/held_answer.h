#pragma once
// An answer the stand-in keeps back until the test lets it go: for a test
// that acts while a request is under way, or that makes answers arrive in
// an order of its choosing, without depending on how fast the machine is.
//
//     HeldAnswer search(backend, "POST", u"/v2/tenants/{tenant}/orders/search"_qs);
//     ... start what sends the request ...
//     QVERIFY(search.waitUntilHeld());
//     ... act while it is under way ...
//     search.release();

#include "standin_backend.h"
#include "wait_until.h"

#include <QByteArray>
#include <QString>

namespace testing {

class HeldAnswer {
public:
    // Holds the answers to the requests matching method and path pattern
    // (the stand-in's route syntax); with times > 0 only to that many, and
    // with `after` only once that many have passed untouched. The override
    // may carry more (a status, passThrough) than being held.
    HeldAnswer(standin::Backend &backend, const QByteArray &method, const QString &pathPattern,
        standin::Override override = {})
        : m_backend(backend)
        , m_name(method + ' ' + pathPattern.toUtf8())
    {
        override.held = true;
        override.heldAs = m_name;
        m_backend.setOverride(method, pathPattern, std::move(override));
    }
    HeldAnswer(const HeldAnswer &) = delete;
    HeldAnswer &operator=(const HeldAnswer &) = delete;

    // The answers of this kind the stand-in holds now.
    qsizetype held() const { return m_backend.heldCount(m_name); }
    // Waits until the stand-in holds at least `count` answers of this kind.
    bool waitUntilHeld(qsizetype count = 1) const
    {
        return waitUntil([this, count] { return held() >= count; });
    }
    // Sends the answers of this kind held so far; later ones are held too.
    void release() { m_backend.releaseHeld(m_name); }
    // Sends them and lets every later one through unheld.
    void releaseAll()
    {
        m_backend.stopHolding(m_name);
        m_backend.releaseHeld(m_name);
    }

private:
    standin::Backend &m_backend;
    QByteArray m_name;
};

} // namespace testing
