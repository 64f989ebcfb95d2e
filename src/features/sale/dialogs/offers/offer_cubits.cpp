/*
 * Keeps the state for turning an order into an offer and for turning an offer back into an order.
 * CreateOfferCubit starts from an order, read here or handed in, whose customer e-mail fills in
 * the recipient; edits then go through emitChange. Submitting takes a snapshot of the state,
 * updates the order and, if asked, sends the e-mail. The accepted offer and m_sentExpiration
 * together tell a later submit whether the update can be skipped.
 */
#include "features/sale/dialogs/offers/offer_cubits.h"

#include "data/models/orders/order_request_model.h"
#include "data/repository/order_repository.h"
#include "data/support/dates/date_utils.h"
#include "data/support/flows/start_flow.h"
#include "l10n/formatting.h"
#include "l10n/localizations.h"

QDateTime defaultOfferExpiration(const QDateTime &now, int days)
{
    // Days are counted from the local calendar day, so the conversion comes first: 23:30 UTC is
    // already the next day at UTC+2.
    return daysInFuture(now.toLocalTime(), days);
}

namespace {

// The order's step of the offer's state: the operation's one-shot outcome
// goes back to idle, and the order's customer e-mail becomes the recipient.
CreateOfferState offerStateWithOrder(CreateOfferState next, AsyncData<Order> order)
{
    next.createOfferState = {};
    // The e-mail has to be read before the order is moved from below. An order without one leaves
    // the recipient as it was.
    if (order.data && !order.data->customerAddress.email.isEmpty())
        next.recipientEmail = order.data->customerAddress.email;
    next.order = std::move(order);
    return next;
}

} // namespace

CreateOfferCubit::CreateOfferCubit(QDateTime offerExpirationDate, OrderRepository &orders,
    OfferOrderAddress address, std::optional<Order> read, QObject *parent)
    : Cubit(CreateOfferState { .offerExpirationDate = std::move(offerExpirationDate) }, parent)
    , m_orders(orders)
    , m_address(std::move(address))
{
    // An order handed in is in the state before the constructor returns, so nobody can be
    // listening yet; a listener has to look at the current state once by itself.
    if (read)
        takeOrder(AsyncData<Order>::complete(std::move(*read)));
    else
        startFlow(this, init());
}

void CreateOfferCubit::takeOrder(AsyncData<Order> order)
{
    emitState(offerStateWithOrder(state(), std::move(order)));
}

void CreateOfferCubit::emitChange(std::function<void(CreateOfferState &)> change)
{
    CreateOfferState next = state();
    // The operation is a one-shot signal: any other change sets it back.
    next.createOfferState = {};
    // Runs after the reset, so a change may set the operation's state itself, as the submit steps
    // do.
    change(next);
    emitState(std::move(next));
}

QCoro::Task<> CreateOfferCubit::init()
{
    // Captures the repository's pointer and a copy of the address instead of this.
    auto read = [orders = &m_orders, at = m_address] {
        return orders->getOrder(at.orderUid, at.storeUid, at.tenantUid);
    };
    co_await run<AsyncData<Order>>(
        [](const CreateOfferState &now, AsyncData<Order> order) {
            return offerStateWithOrder(now, std::move(order));
        },
        std::move(read));
}

void CreateOfferCubit::onExpirationDateChanged(QDate date)
{
    // Noon stands for the day because it lies well away from clock changes around midnight. At
    // UTC+2 the end of 10 May becomes 21:59:59 UTC.
    const QDateTime end = *endOfDateUtc(QDateTime(date, QTime(12, 0), Qt::LocalTime));
    emitChange([end](CreateOfferState &s) { s.offerExpirationDate = end; });
}

void CreateOfferCubit::onToggleSendOfferToRecipient()
{
    emitChange([](CreateOfferState &s) { s.sendOfferToRecipient = !s.sendOfferToRecipient; });
}

void CreateOfferCubit::onRecipientEmailChanged(QString text)
{
    emitChange([&text](CreateOfferState &s) { s.recipientEmail = std::move(text); });
}

// By hand: the offer made before its e-mail failed is kept; a retry only sends the e-mail.
QCoro::Task<std::optional<Order>> CreateOfferCubit::onCreateOfferSubmitted()
{
    // The state cannot serve as this guard: an edit made during the run sets createOfferState back
    // to idle, while m_running stays true.
    if (m_running)
        co_return std::nullopt;
    const auto alive = lifeGuard();
    m_running = true;
    emitChange([](CreateOfferState &s) { s.createOfferState = AsyncState<QString>::inProgress(); });
    // The awaits below work from this copy, so edits made meanwhile change neither what is sent
    // nor the message.
    const CreateOfferState asked = state();
    const QString date = formatDate(asked.offerExpirationDate);
    std::optional<Order> offer = asked.offer;
    std::exception_ptr failure;
    try {
        // An offer made for 10 May whose e-mail failed is not updated again on a retry, but it is
        // once the date has been changed to 12 May.
        if (!offer || m_sentExpiration != asked.offerExpirationDate) {
            OrderCreate change;
            change.type = OrderTypeENUM::offer;
            change.validUntil = asked.offerExpirationDate;
            Order made = co_await m_orders.updateOrder(
                change, m_address.orderUid, m_address.storeUid, m_address.tenantUid);
            if (!alive)
                co_return std::nullopt;
            offer = made;
            m_sentExpiration = asked.offerExpirationDate;
            // The sale takes the offer now, whatever becomes of the e-mail.
            emitChange([&made](CreateOfferState &s) {
                s.offer = made;
                // emitChange has just reset this; without setting it again, listeners would see
                // the operation end before the e-mail is sent.
                s.createOfferState = AsyncState<QString>::inProgress();
            });
        }
        QString message = t().theOfferWasCreatedWithExpirationDate(date);
        if (asked.sendOfferToRecipient) {
            const QString email = asked.recipientEmail.trimmed();
            co_await m_orders.sendOrderReceipt(email, m_address.orderUid,
                OrderEmailTypeENUM::receipt, m_address.storeUid, m_address.tenantUid);
            if (!alive)
                co_return std::nullopt;
            message = t().theOfferWasCreatedWithExpirationDateAndSentToEmail(date, email);
        }
        // Cleared before the state goes out, so a listener that reacts to the outcome finds the
        // cubit ready. What follows uses locals only, which matters if a listener closes the
        // owner.
        m_running = false;
        emitChange([&message](CreateOfferState &s) {
            s.createOfferState = AsyncState<QString>::complete(message);
        });
        co_return offer;
    } catch (...) {
        failure = std::current_exception();
    }
    // When the cubit has gone away there is no state left to report to, and the failure is
    // dropped.
    if (failure && alive) {
        m_running = false;
        const QString message = exceptionMessage(failure);
        emitChange([&message](CreateOfferState &s) {
            s.createOfferState = AsyncState<QString>::failed(message);
        });
    }
    co_return std::nullopt;
}

ChangeOfferToOrderCubit::ChangeOfferToOrderCubit(
    OrderRepository &orders, OfferOrderAddress address, QObject *parent)
    : Cubit(AsyncData<Order> {}, parent)
    , m_orders(orders)
    , m_address(std::move(address))
{
}

QCoro::Task<> ChangeOfferToOrderCubit::onChangeOfferToOrder()
{
    // The state is a sufficient guard here, as nothing but this operation changes it. After an
    // error the call can be made again.
    if (state().isInProgress())
        co_return;
    auto change = [orders = &m_orders, at = m_address] {
        OrderCreate change;
        change.type = OrderTypeENUM::order;
        return orders->updateOrder(change, at.orderUid, at.storeUid, at.tenantUid);
    };
    // The whole state is the one operation's outcome.
    co_await run<AsyncData<Order>>(
        [](const AsyncData<Order> &, AsyncData<Order> changed) { return changed; },
        std::move(change));
}
