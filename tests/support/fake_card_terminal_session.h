#pragma once
// The card-terminal seam for tests: records every start and end of a
// session, and fails a start as told (settings that name no terminal, or a
// bridge that cannot connect).

#include "data/models/device/device_info_model.h"
#include "features/payment/bridge/card_terminal_session.h"
#include "features/payment/bridge/payex_config.h"

#include <QStringList>

#include <stdexcept>

class FakeCardTerminalSession final : public CardTerminalSession {
public:
    enum class Failure { none, unusableSettings, connect };

    QCoro::Task<void> sessionStarted(Till till, QString tenantUid) override
    {
        started.append(tenantUid);
        tills.append(till);
        if (failure == Failure::unusableSettings)
            throw PayExConfigException("The card-terminal port is not a port number");
        if (failure == Failure::connect)
            throw std::runtime_error("The broker cannot be reached");
        co_return;
    }
    QCoro::Task<void> sessionEnded() override
    {
        ++ended;
        co_return;
    }

    Failure failure = Failure::none;
    QStringList started;
    QList<Till> tills;
    int ended = 0;
};
