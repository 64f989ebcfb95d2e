#pragma once
// The touch sale's navigation bar: the tenant's handlings, read once, and
// the counts of the orders that wait for the staff (parked in this store,
// and per handling the orders not yet started), read in one request every
// 60 seconds and whenever the order panel says an order came or went.
//
// Refreshes may overlap (a tick while a forced refresh still waits): only
// the answer of the latest refresh started is applied, so an older answer
// arriving last cannot show stale counts. Nothing is asked while offline or
// without a signed-in user, and answers arriving after close are dropped.
//
//   auto *bar = new NavBarCubit(handlings, orders, UserManager::instance().user());
//   bar->onForceRefreshData(); // an order was parked

#include "data/models/orders/handling_model.h"
#include "data/models/orders/order_consent_model.h"
#include "data/support/async/async_data.h"
#include "data/support/cubit/cubit.h"
#include "data/support/session/vivo_dudu.h"

#include <QCoroTask>
#include <QList>

#include <functional>
#include <memory>

class HandlingRepository;
class OrderRepository;

struct NavBarState {
    AsyncData<QList<Handling>> handlingList = {};
    AsyncData<OrderCounts> ordersCounts = {};

    bool operator==(const NavBarState &) const = default;

    // 0 without counts or without the entry.
    qint64 parkedOrdersCount() const;
    qint64 getHandlingOrderCount(const QString &handlingUid) const;
};

// The periodic tick, behind a seam so that tests give the ticks themselves.
class NavBarRefreshTimer {
public:
    virtual ~NavBarRefreshTimer() = default;
    // Restarts the period.
    virtual void start(int intervalMs, std::function<void()> onTick) = 0;
    virtual void stop() = 0;
};
using NavBarRefreshTimerFactory = std::function<std::unique_ptr<NavBarRefreshTimer>()>;
// A repeating timer on the event loop.
NavBarRefreshTimerFactory qtNavBarRefreshTimers();

class NavBarCubit : public Cubit<NavBarState> {
    Q_OBJECT
public:
    static constexpr int kRefreshIntervalMs = 60'000;
    static inline const QString kParkedQueryKey = QStringLiteral("parked");

    // Starts at once: the handlings, the timer, a first refresh.
    NavBarCubit(HandlingRepository &handlings, OrderRepository &orders, VivoDudu user,
        NavBarRefreshTimerFactory timers = qtNavBarRefreshTimers(), QObject *parent = nullptr);
    ~NavBarCubit() override;

    // The timer starts its period again and the counts are read now.
    void onForceRefreshData();
    // Open, online and with a signed-in user name.
    bool canRefreshData() const;

    // "7", "99+" over 99; with the "new" form "3 new".
    enum class CountPrefix { none, new_ };
    static QString countText(qint64 count, CountPrefix prefix);

protected:
    void onClose() override;

private:
    QCoro::Task<> init();
    void resetRefreshDataTimer();
    QCoro::Task<> refreshData();

    HandlingRepository &m_handlings;
    OrderRepository &m_orders;
    VivoDudu m_user;
    std::unique_ptr<NavBarRefreshTimer> m_timer;
    NavBarRefreshTimerFactory m_timers;
    // By hand: the counts stay while refreshed, and going offline drops the answer.
    quint64 m_latestRefresh = 0;
};
