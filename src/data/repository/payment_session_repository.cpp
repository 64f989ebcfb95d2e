/*
 * Holds the data of one payment as a single snapshot, m_data, which replace() swaps as a whole and
 * announces to listeners. loadData() runs the reads in a fixed order, because later steps look at
 * what earlier ones put into the snapshot. Order and receipt reads draw rising tickets, so an
 * answer older than the one already applied changes nothing. The session may be destroyed while a
 * coroutine waits, so code that uses members after a co_await first checks a QPointer to it.
 */
#include "data/repository/payment_session_repository.h"

#include "data/models/device/device_info_model.h"
#include "data/repository/customer_repository.h"
#include "data/repository/handle_exception.h"
#include "data/repository/order_repository.h"
#include "data/repository/receipt_repository.h"
#include "device/device_manager.h"

#include <QPointer>

#include <algorithm>
#include <stdexcept>

namespace {

// Empty while the device has no info. It is asked for again with each request, so it follows the
// device rather than the moment the session began.
QString tenant()
{
    const DeviceManager &device = DeviceManager::instance();
    return device.hasDeviceInfo() ? device.tenantUid() : QString();
}

// Receipts are read and made in the device's own store.
QString deviceStoreUid()
{
    const DeviceManager &device = DeviceManager::instance();
    return device.hasDeviceInfo() ? DeviceInfo::fromZaduCore(device.deviceInfo()).storeUid()
                                  : QString();
}

// The unnamed namespace hides this type from other files, so callers there can catch it only
// through a base such as std::runtime_error.
class SettlementRemovalRefused : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

// Only complete counts as settled; in any other state the payment lines are still judged one by
// one.
bool isSettledState(OrderSettleStateENUM state)
{
    return state == OrderSettleStateENUM::complete;
}

} // namespace

// Nothing is read here: the snapshot starts from the options alone until loadData() or restore()
// fills it. The three repositories are kept as references and must outlive the session.
PaymentSessionRepository::PaymentSessionRepository(OrderRepository &orders,
    ReceiptRepository &receipts, CustomerRepository &customers, PaymentDialogOptions options,
    QString orderUid, QString storeUid, QObject *parent)
    : QObject(parent)
    , m_orders(orders)
    , m_receipts(receipts)
    , m_customers(customers)
    , m_orderUid(std::move(orderUid))
    , m_storeUid(std::move(storeUid))
    , m_data(std::move(options))
{
}

PaymentSessionRepository::~PaymentSessionRepository() = default;

// The reference points into m_data, which the next replace() overwrites, so take a copy if the
// order is needed after a co_await.
const Order &PaymentSessionRepository::order() const
{
    if (!m_data.order())
        throw std::logic_error("the payment session has no order loaded");
    return *m_data.order();
}

void PaymentSessionRepository::replace(PaymentData next)
{
    m_data = std::move(next);
    if (m_disposed)
        return;
    // Listeners hear of it after the step that published it has gone on.
    const QPointer<PaymentSessionRepository> self(this);
    // The lambda carries its own copy, so two quick replacements give two signals, each with the
    // data of its own step. m_disposed is tested again on delivery, because dispose() may run
    // between the queuing and the event loop's turn.
    QMetaObject::invokeMethod(
        this,
        [self, data = m_data] {
            if (self && !self->m_disposed)
                Q_EMIT self->paymentDataPublished(data);
        },
        Qt::QueuedConnection);
}

// Customer and contact go into the same snapshot as their order, and are dropped with it when the
// ticket is too old.
void PaymentSessionRepository::applyOrder(quint64 ticket, Order order,
    std::optional<Customer> customer, std::optional<CustomerContact> contact)
{
    // If reads 1 and 2 are under way and 2 answers first, m_orderReadApplied becomes 2; answer 1
    // then fails this test and is ignored.
    if (ticket < m_orderReadApplied)
        return;
    m_orderReadApplied = ticket;
    replace(m_data.copyWith({ .customer = std::move(customer),
        .customerContact = std::move(contact),
        .order = std::move(order) }));
}

// A failing step ends the load with its exception, while the snapshots of the steps before it stay
// in place; only the loyalty balance swallows its failure. If the session goes away midway, the
// result is an empty PaymentData.
QCoro::Task<PaymentData> PaymentSessionRepository::loadData()
{
    const QPointer<PaymentSessionRepository> self(this);
    co_await getOrderStatus();
    if (!self)
        co_return PaymentData();
    // Must come before the payment methods and the customer: without an order the methods are an
    // empty list and order() throws.
    co_await getOrder();
    if (!self)
        co_return PaymentData();
    co_await getOrderPaymentMethods();
    if (!self)
        co_return PaymentData();
    if (order().hasCustomer()) {
        co_await getCustomer();
        if (!self)
            co_return PaymentData();
        if (order().hasCustomerContact()) {
            co_await getCustomerContact();
            if (!self)
                co_return PaymentData();
        }
    }
    if (m_data.hasLoyaltyPointsProgram()) {
        co_await getLoyaltyBalanceForCustomerForOrder();
        if (!self)
            co_return PaymentData();
    }
    const auto &options = m_data.options();
    if (!options.orderReceipt) {
        // Cleared first, so a second load does not keep a settlement that has ended since. With
        // several running, the loop leaves the last one, while the receipt branch below takes the
        // first.
        m_settlementInProgress.reset();
        for (const Settlement &each : order().settlements) {
            if (each.state == SettlementStateENUM::inProgress)
                m_settlementInProgress = each;
        }
        // A receipt made by an earlier attempt of this dialog is reused.
        if (!m_data.orderReceipt() && m_data.isOrderItemsPayment()) {
            co_await createOrderReceipt();
            if (!self)
                co_return PaymentData();
        }
    } else {
        const ReceiptResponse receipt = *options.orderReceipt;
        m_settlementInProgress.reset();
        const auto running = std::find_if(receipt.settlements.cbegin(), receipt.settlements.cend(),
            [](const Settlement &s) { return s.state == SettlementStateENUM::inProgress; });
        if (running != receipt.settlements.cend())
            m_settlementInProgress = *running;
        // The given receipt counts as a read started and applied at once: after two reads both
        // counters become 3, so an answer still under way with ticket 2 is dropped.
        ++m_receiptReadsStarted;
        m_receiptReadApplied = m_receiptReadsStarted;
        replace(m_data.copyWith({ .orderReceipt = receipt }));
    }
    // A copy: co_return of a member would move it out of the session.
    co_return PaymentData(m_data);
}

QCoro::Task<OrderStatus> PaymentSessionRepository::getOrderStatus()
{
    const QPointer<PaymentSessionRepository> self(this);
    OrderStatus status = co_await m_orders.getOrderStatus(m_orderUid, m_storeUid, tenant());
    if (self)
        replace(m_data.copyWith({ .orderStatus = status }));
    co_return status;
}

QCoro::Task<Order> PaymentSessionRepository::getOrder()
{
    const QPointer<PaymentSessionRepository> self(this);
    // Drawn before the request leaves, because tickets rank answers by when they were asked for,
    // not by when they arrive.
    const quint64 ticket = ++m_orderReadsStarted;
    Order order = co_await m_orders.getOrder(m_orderUid, m_storeUid, tenant());
    if (!self)
        co_return order;
    applyOrder(ticket, std::move(order));
    // The order held, not the one just read: if this answer came too late, the caller still gets
    // the newer order.
    co_return *m_data.order();
}

QCoro::Task<ReceiptResponse> PaymentSessionRepository::getOrderReceipt()
{
    // This only refreshes: the uid to ask for comes from the receipt already held.
    if (!m_data.orderReceipt())
        throw std::logic_error("the payment session holds no receipt");
    const QPointer<PaymentSessionRepository> self(this);
    const quint64 ticket = ++m_receiptReadsStarted;
    ReceiptResponse receipt = co_await m_receipts.getReceipt(
        m_data.orderReceipt()->orderReceiptUid, deviceStoreUid(), tenant());
    if (!self)
        co_return receipt;
    // With ticket 4 here and 5 already applied, this answer is dropped and the caller gets the
    // receipt held.
    if (ticket >= m_receiptReadApplied) {
        m_receiptReadApplied = ticket;
        replace(m_data.copyWith({ .orderReceipt = std::move(receipt) }));
    }
    co_return *m_data.orderReceipt();
}

QCoro::Task<OrderPaymentMethodListResponse> PaymentSessionRepository::getOrderPaymentMethods()
{
    if (!m_data.order()) {
        // An empty list is stored, not an unset field, so listeners see that there is nothing to
        // offer and the next line has a value to return.
        replace(m_data.copyWith({ .paymentMethods = OrderPaymentMethodListResponse {} }));
        co_return *m_data.paymentMethods();
    }
    const QPointer<PaymentSessionRepository> self(this);
    OrderPaymentMethodListResponse offered
        = co_await m_orders.getAvailablePaymentMethodsForOrder(m_orderUid, m_storeUid, tenant());
    if (!self)
        co_return offered;
    OrderPaymentMethodListResponse kept;
    // The filter runs after the answer is in, so it judges by the snapshot of that moment. Methods
    // it rejects reach neither the listeners nor the caller.
    for (const OrderPaymentMethod &method : std::as_const(offered.items)) {
        if (m_data.passesPaymentMethodFilter(method))
            kept.items << method;
    }
    replace(m_data.copyWith({ .paymentMethods = kept }));
    co_return kept;
}

// Goes by the customer of the order held, so it throws while no order is loaded.
QCoro::Task<Customer> PaymentSessionRepository::getCustomer()
{
    const QPointer<PaymentSessionRepository> self(this);
    Customer customer = co_await m_customers.getCustomer(order().customerUid, tenant());
    if (self)
        replace(m_data.copyWith({ .customer = customer }));
    co_return customer;
}

QCoro::Task<CustomerContact> PaymentSessionRepository::getCustomerContact()
{
    const QPointer<PaymentSessionRepository> self(this);
    // A reference into the snapshot, read only to build the request; after the co_await a
    // replace() may have changed what it refers to.
    const Order &held = order();
    CustomerContact contact = co_await m_customers.getCustomerContact(
        held.customerContact.customerContactUid, held.customerUid, tenant());
    if (self)
        replace(m_data.copyWith({ .customerContact = contact }));
    co_return contact;
}

QCoro::Task<qint64> PaymentSessionRepository::getLoyaltyBalanceForCustomerForOrder()
{
    // Without a programme nothing is published. With one, an empty tenant or a failed read still
    // publishes a balance of 0.
    if (!m_data.hasLoyaltyPointsProgram())
        co_return 0;
    const QPointer<PaymentSessionRepository> self(this);
    qint64 balance = 0;
    try {
        const QString tenantUid = tenant();
        if (!tenantUid.isEmpty())
            balance = co_await m_orders.getLoyaltyProgramMemberBalanceForCustomerForOrder(
                m_orderUid, tenantUid);
    } catch (...) {
        // The balance is a hint on the screen; the payment goes on without it.
        balance = 0;
    }
    if (self)
        replace(m_data.copyWith({ .loyaltyPointsBalanceOnOrder = balance }));
    co_return balance;
}

// Sets only the flag in the snapshot; the settlement found by loadData(), m_settlementInProgress,
// is left alone.
void PaymentSessionRepository::setSettlementInProgress(bool value)
{
    replace(m_data.copyWith({ .isSettlementInProgress = value }));
}

QCoro::Task<> PaymentSessionRepository::deleteOrderReceipt()
{
    if (!m_data.orderReceipt())
        co_return;
    // Copied, so the uids do not depend on a snapshot that may change meanwhile. The store is the
    // receipt's own, not the one deviceStoreUid() gives.
    const ReceiptResponse receipt = *m_data.orderReceipt();
    co_await m_receipts.deleteReceipt(receipt.orderReceiptUid, receipt.storeUid, tenant());
}

// Needs options().orderItems to be set, as it is dereferenced unchecked; loadData() calls this
// only when isOrderItemsPayment() holds.
QCoro::Task<> PaymentSessionRepository::createOrderReceipt()
{
    const QPointer<PaymentSessionRepository> self(this);
    ReceiptCreateRequest request;
    for (const OrderItem &item : *m_data.options().orderItems)
        request.orderItemUids << item.orderItemUid;
    const QString storeUid = deviceStoreUid();
    const QString tenantUid = tenant();
    std::optional<ReceiptResponse> made;
    // C++ allows no co_await inside a catch handler, so the failure is kept here and the search
    // for a receipt runs after the handler has ended.
    std::exception_ptr failure;
    try {
        made = co_await m_receipts.createReceiptOnOrder(request, storeUid, tenantUid);
    } catch (...) {
        failure = std::current_exception();
    }
    if (!self)
        co_return;
    if (failure) {
        // The receipt may exist although its answer was lost (and the
        // transport may have sent the request again, which the backend then
        // refuses): take over an unsettled receipt of this order for exactly
        // these lines rather than making a second one.
        const QString orderNumber = order().orderNumber;
        ReceiptListResponse found;
        try {
            found = co_await m_receipts.searchForReceiptsInAllStoresOnTenant(
                { .orderNumber = orderNumber }, tenantUid);
        } catch (...) {
            // The caller gets the first failure, not that of the search, which was only an attempt
            // to recover from it.
            std::rethrow_exception(failure);
        }
        if (!self)
            co_return;
        // Sorting makes the comparison ignore order but not number: lines b, a match a, b, while
        // a, a, b do not.
        QList<QString> wanted = request.orderItemUids;
        std::sort(wanted.begin(), wanted.end());
        // There is no early exit, so if several receipts match, the last in the answer is taken.
        for (const ReceiptResponse &receipt : std::as_const(found.items)) {
            QList<QString> lines;
            for (const OrderItem &item : receipt.items)
                lines << item.orderItemUid;
            std::sort(lines.begin(), lines.end());
            if (receipt.orderUid == m_orderUid && lines == wanted
                && receipt.settleState != ReceiptStateENUM::complete)
                made = receipt;
        }
        if (!made)
            std::rethrow_exception(failure);
    }
    ++m_receiptReadsStarted;
    m_receiptReadApplied = m_receiptReadsStarted;
    // Also set for a receipt taken over after a lost answer, which then counts as this session's
    // own.
    m_madeOrderReceipt = true;
    replace(m_data.copyWith({ .orderReceipt = *made }));
}

QCoro::Task<> PaymentSessionRepository::deleteOrderSettlement(Settlement settlement)
{
    const QPointer<PaymentSessionRepository> self(this);
    // Copied once, so the choice between the receipt's path and the order's path holds for the
    // whole removal, whatever the snapshot does during the waits.
    const std::optional<ReceiptResponse> receipt = m_data.orderReceipt();
    // Judge the line on a fresh read: it may have been captured, or the
    // order settled, since the ticket showed it.
    std::optional<Settlement> current;
    if (receipt) {
        // This read also updates the snapshot, so even a refused removal leaves listeners with the
        // present state.
        const ReceiptResponse fresh = co_await getOrderReceipt();
        if (!self)
            co_return;
        if (fresh.settleState == ReceiptStateENUM::complete)
            throw SettlementRemovalRefused("the receipt is settled");
        for (const Settlement &each : fresh.settlements) {
            if (each.settlementUid == settlement.settlementUid)
                current = each;
        }
    } else {
        const Order fresh = co_await getOrder();
        if (!self)
            co_return;
        if (isSettledState(fresh.settleState))
            throw SettlementRemovalRefused("the order is settled");
        for (const Settlement &each : fresh.settlements) {
            if (each.settlementUid == settlement.settlementUid)
                current = each;
        }
    }
    if (!current)
        co_return; // gone already
    if (!current->canDeleteSettlement())
        throw SettlementRemovalRefused("this payment line cannot be removed");
    if (receipt) {
        co_await m_receipts.deleteSettlementOnReceipt(
            receipt->orderReceiptUid, current->settlementUid, m_storeUid, tenant());
    } else {
        co_await m_orders.deleteOrderSettlement(
            m_orderUid, current->settlementUid, m_storeUid, tenant());
    }
    if (!self)
        co_return;
    // These reads draw tickets higher than those sent before the removal, so an older answer that
    // still shows the line cannot replace theirs.
    co_await getOrder();
    if (!self)
        co_return;
    if (receipt)
        co_await getOrderReceipt();
}

QCoro::Task<> PaymentSessionRepository::updateOrderCustomer(Customer customer)
{
    const QPointer<PaymentSessionRepository> self(this);
    std::optional<OrderAddressCreate> invoiceAddress;
    int invoiceAddresses = 0;
    for (const CustomerAddress &address : std::as_const(customer.addresses)) {
        if (address.type != CustomerAddressTypeENUM::invoiceAddress)
            continue;
        ++invoiceAddresses;
        if (!address.email.isEmpty()
            && (!address.firstname.isEmpty() || !address.companyName.isEmpty()))
            invoiceAddress = address.toOrderAddressCreate();
    }
    // A stored invoice address is used only if it is the only one and has an email plus a first
    // name or company name. Two complete ones, or a single one without email, both lead to an
    // address built from the customer.
    if (invoiceAddresses != 1 || !invoiceAddress)
        invoiceAddress = OrderAddressCreate::fromCustomer(customer);
    OrderCreate update;
    update.customerUid = customer.customerUid;
    update.customerAddress = customer.toOrderAddressCreate();
    update.invoiceAddress = invoiceAddress;
    // Updates share the tickets of the reads: a read sent before this one may carry the old
    // customer, and is dropped once this answer is applied.
    const quint64 ticket = ++m_orderReadsStarted;
    Order order = co_await m_orders.updateOrder(update, m_orderUid, m_storeUid, tenant());
    if (!self)
        co_return;
    applyOrder(ticket, std::move(order), customer);
}

QCoro::Task<> PaymentSessionRepository::refreshOrderCustomer()
{
    const QPointer<PaymentSessionRepository> self(this);
    // The customer is read anew first, so the addresses written to the order are the current ones,
    // not those in the snapshot.
    Customer customer = co_await getCustomer();
    if (!self)
        co_return;
    co_await updateOrderCustomer(std::move(customer));
}

QCoro::Task<> PaymentSessionRepository::updateOrderCustomerContact(CustomerContact contact)
{
    const QPointer<PaymentSessionRepository> self(this);
    OrderCreate update;
    update.customerContactUid = contact.customerContactUid;
    const quint64 ticket = ++m_orderReadsStarted;
    Order order = co_await m_orders.updateOrder(update, m_orderUid, m_storeUid, tenant());
    if (!self)
        co_return;
    // Looked up by the uid in the update's answer, as the snapshot still holds the order from
    // before it.
    Customer customer = co_await m_customers.getCustomer(order.customerUid, tenant());
    if (!self)
        co_return;
    applyOrder(ticket, std::move(order), std::move(customer), std::move(contact));
}

void PaymentSessionRepository::dispose()
{
    // Nothing sets this back, and signals already queued are dropped on delivery.
    m_disposed = true;
}
