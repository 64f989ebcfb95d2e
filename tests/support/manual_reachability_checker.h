#pragma once
// A reachability checker for tests.

#include "device/network_manager.h"

// A checker that reports what a test sets.
class ManualReachabilityChecker final : public ReachabilityChecker {
    Q_OBJECT
public:
    explicit ManualReachabilityChecker(Status status = { true, ConnectivityResult::ethernet })
        : m_status(status)
    {
    }
    Status currentStatus() override { return m_status; }
    void set(Status status)
    {
        m_status = status;
        Q_EMIT statusChanged();
    }

private:
    Status m_status;
};
