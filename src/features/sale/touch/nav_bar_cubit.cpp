/*
 * Loads the tenant's handlings once and then publishes fresh order counts beside them in
 * NavBarState. init() stores the list, arms the timer and awaits the first refreshData(); timer
 * ticks and onForceRefreshData() end in refreshData() as well. The list has to be in the state
 * before a refresh, because each handling's uid becomes a query key, and NavBarState later finds
 * the count under that same key. A refresh that fails still publishes, as failed counts.
 */
#include "features/sale/touch/nav_bar_cubit.h"

#include "data/models/orders/order_search_model.h"
#include "data/repository/handling_repository.h"
#include "data/repository/order_repository.h"
#include "data/support/flows/start_flow.h"
#include "data/support/session/user_manager.h"
#include "device/device_manager.h"
#include "device/network_manager.h"
#include "l10n/formatting.h"
#include "l10n/localizations.h"

#include <QTimer>

#include <algorithm>

#include <stdexcept>

namespace {

// Scans the answers and returns the first one with this key, so a key the answer leaves out reads
// the same as a count of 0.
qint64 countOf(const AsyncData<OrderCounts> &counts, const QString &key)
{
    if (!counts.data)
        return 0;
    for (const OrderCount &each : counts.data->results) {
        if (each.queryKey == key)
            return each.count;
    }
    return 0;
}

class QtNavBarRefreshTimer final : public NavBarRefreshTimer {
public:
    void start(int intervalMs, std::function<void()> onTick) override
    {
        // Drops the callback of an earlier start(); without this a restarted timer would run the
        // old and the new callback on every tick.
        m_timer.disconnect();
        QObject::connect(&m_timer, &QTimer::timeout, &m_timer, std::move(onTick));
        m_timer.start(intervalMs);
    }
    void stop() override { m_timer.stop(); }

private:
    QTimer m_timer;
};

} // namespace

qint64 NavBarState::parkedOrdersCount() const
{
    return countOf(ordersCounts, NavBarCubit::kParkedQueryKey);
}

qint64 NavBarState::getHandlingOrderCount(const QString &handlingUid) const
{
    return countOf(ordersCounts, handlingUid);
}

NavBarRefreshTimerFactory qtNavBarRefreshTimers()
{
    return [] { return std::make_unique<QtNavBarRefreshTimer>(); };
}

NavBarCubit::NavBarCubit(HandlingRepository &handlings, OrderRepository &orders, VivoDudu user,
    NavBarRefreshTimerFactory timers, QObject *parent)
    : Cubit(NavBarState {}, parent)
    , m_handlings(handlings)
    , m_orders(orders)
    , m_user(std::move(user))
    , m_timers(std::move(timers))
{
    startFlow(this, init());
}

NavBarCubit::~NavBarCubit() = default;

QString NavBarCubit::countText(qint64 count, CountPrefix prefix)
{
    const QString digits = count > 99 ? QStringLiteral("99+") : QString::number(count);
    // The number is capped before it is narrowed to int, so a huge count cannot overflow: 250
    // passes 100 with "99+", while 3 passes 3 with "3".
    if (prefix == CountPrefix::new_)
        return t().newCount(int(std::min<qint64>(count, 100)), digits);
    return digits;
}

bool NavBarCubit::canRefreshData() const
{
    if (isClosed())
        return false;
    auto &network = NetworkManager::instance();
    // A network manager that is not initialized yet counts as offline.
    if (!network.isInitialized() || !network.currentState().hasInternetConnection)
        return false;
    return !UserManager::instance().user().username.isEmpty();
}

void NavBarCubit::onForceRefreshData()
{
    if (isClosed())
        return;
    resetRefreshDataTimer();
    startFlow(this, refreshData());
}

void NavBarCubit::onClose()
{
    // There is no timer until init() has its handlings, so closing earlier has nothing to stop.
    if (m_timer)
        m_timer->stop();
}

QCoro::Task<> NavBarCubit::init()
{
    // Taken before the first wait, so that the code after it can tell whether the cubit still
    // lives before it touches a member.
    const auto alive = lifeGuard();
    HandlingRepository *repository = &m_handlings;
    const QString tenantUid = m_user.tenantUid;
    auto list = co_await AsyncData<QList<Handling>>::guard(
        [repository, tenantUid]() -> QCoro::Task<QList<Handling>> {
            const HandlingListResponse answer = co_await repository->listHandlings(tenantUid);
            co_return answer.items;
        });
    if (!alive)
        co_return;
    // Published before refreshData(), which reads the handlings from the state. The whole state is
    // replaced, so the counts are carried over by hand.
    emitState({ .handlingList = std::move(list), .ordersCounts = state().ordersCounts });
    resetRefreshDataTimer();
    co_await refreshData();
}

void NavBarCubit::resetRefreshDataTimer()
{
    // An empty factory means no periodic ticks; forced refreshes still work.
    if (!m_timers)
        return;
    if (m_timer)
        m_timer->stop();
    else
        m_timer = m_timers();
    const QPointer<NavBarCubit> self(this);
    m_timer->start(kRefreshIntervalMs, [self] {
        if (self)
            startFlow(self, self->refreshData());
    });
}

// By hand: the counts stay while refreshed, and going offline drops the answer.
QCoro::Task<> NavBarCubit::refreshData()
{
    if (!canRefreshData())
        co_return;
    // Numbered before the wait: if refresh 4 is still waiting when 5 starts, 4 finds the counter
    // at 5 and drops its answer, even when 5 fails later.
    const quint64 mine = ++m_latestRefresh;
    const auto alive = lifeGuard();
    const QString storeUid = DeviceManager::instance().storeUid();
    std::optional<OrderCounts> answer;
    // Kept as text and published after the try, so a failure passes the same checks as an answer.
    QString failure;
    try {
        // Thrown inside the try, so missing handlings end as failed counts instead of leaving the
        // flow.
        if (!state().handlingList.data)
            throw std::runtime_error("the handlings are not loaded");
        OrderCountsRequest request;
        OrderTenantSearch parked;
        parked.storeUids = QList<QString> { storeUid };
        parked.orderStates = QList<OrderOrderStateENUM> { OrderOrderStateENUM::parked };
        // Parked orders are matched by storeUids, the waiting ones below by deliverFromStoreUids.
        request.queries << OrderCountRequest { kParkedQueryKey, parked };
        for (const Handling &handling : *state().handlingList.data) {
            OrderTenantSearch waiting;
            waiting.orderTypes = QList<OrderTypeENUM> { OrderTypeENUM::order };
            waiting.orderHandlingStates
                = QList<HandlingStateENUM> { HandlingStateENUM::notStarted };
            waiting.orderHandlingUids = QList<QString> { handling.handlingUid };
            waiting.deliverFromStoreUids = QList<QString> { storeUid };
            request.queries << OrderCountRequest { handling.handlingUid, waiting };
        }
        answer = co_await m_orders.getCountsOfOrders(std::move(request), m_user.tenantUid);
    } catch (...) {
        failure = exceptionMessage(std::current_exception());
    }
    // Closed, offline or signed out meanwhile, or a newer refresh started.
    if (!alive || !canRefreshData() || mine != m_latestRefresh)
        co_return;
    // Copied after the wait, so the handlings kept are the current ones.
    NavBarState next = state();
    next.ordersCounts = answer ? AsyncData<OrderCounts>::complete(std::move(*answer))
                               : AsyncData<OrderCounts>::failed(failure);
    emitState(std::move(next));
}
