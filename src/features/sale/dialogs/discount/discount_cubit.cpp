/*
 * Holds the editing of order discounts: edits to selection, type, input and reason go straight
 * into new states, while confirming, removing and campaign codes write through the repository.
 * With a package price, a change of selection or text also has the price spread over the lines
 * again. The writing operations pass through runAndReload, which makes the changes, reads the
 * order again and emits order and outcome. What an operation needs is copied out of the state
 * before its first suspension, so later edits don't reach it, and the cubit may be gone by the
 * time it ends.
 */
#include "features/sale/dialogs/discount/discount_cubit.h"

#include "data/models/orders/order_request_model.h"
#include "data/repository/order_repository.h"
#include "l10n/formatting.h"

#include <QSet>

// The uids are copied out of the order before it is moved into m_initialOrder. This rests on the
// members' declaration order in the class, where m_initialOrder comes after them.
DiscountCubit::DiscountCubit(Order order, OrderRepository &orders,
    std::optional<QString> preselectedItemUid, QList<DeviceReason> reasons, QString tenantUid,
    QObject *parent)
    : Cubit(DiscountState { .availableReasons = std::move(reasons) }, parent)
    , m_orders(orders)
    , m_orderUid(order.orderUid)
    , m_storeUid(order.storeUid)
    , m_tenantUid(std::move(tenantUid))
    , m_initialOrder(std::move(order))
    , m_preselectedItemUid(std::move(preselectedItemUid))
{
    onInit();
}

// Starts from m_initialOrder, so a second call would put back the order as the dialog received it,
// over one read again since. A preselected uid that no line carries leaves the selection empty.
void DiscountCubit::onInit()
{
    DiscountState::Change change { .order = std::optional<Order>(m_initialOrder),
        .selectedItems = QList<QString> {},
        .type = DiscountType::percentage };
    if (m_preselectedItemUid) {
        for (const OrderItem &item : m_initialOrder.items) {
            if (item.orderItemUid != *m_preselectedItemUid)
                continue;
            change.selectedItems = QList<QString> { item.orderItemUid };
            // A discounted line with no percentage was discounted by amount, so the dialog starts
            // on that type: a total discount of 250 with percentage 0 selects amount. A line
            // without a discount stays on percentage.
            if (item.totalDiscountAmount != 0 && item.itemDiscountPercentage < 1)
                change.type = DiscountType::amount;
        }
    }
    emitState(state().copyWith(std::move(change)));
}

// Gives the discount per unit for each selected line, by line uid. The result is empty for the
// other discount types, for blank or unreadable input and for lines that can't share a price;
// readers then take 0 for a line.
QHash<QString, qint64> DiscountCubit::spreadFor(
    const QList<QString> &selection, std::optional<QString> packagePrice) const
{
    if (state().type != DiscountType::packagePrice || !state().order)
        return {};
    // The passed text wins over the state's, for a caller whose new input isn't emitted yet.
    const auto price = discountInputHundredths(packagePrice.value_or(state().discountInput));
    if (!price)
        return {};
    // Lines are gathered in the order's sequence, not in the sequence they were ticked. The
    // rounding in spreadPackagePrice depends on position, so the same selection gives the same
    // split.
    QList<OrderItem> lines;
    for (const OrderItem &item : state().order->items) {
        if (selection.contains(item.orderItemUid))
            lines << item;
    }
    return spreadPackagePrice(*price, lines).value_or(QHash<QString, qint64> {});
}

void DiscountCubit::onItemSelectionToggled(const OrderItem &line)
{
    QList<QString> selection = state().selectedItems;
    // removeOne reports whether the uid was there, so one call both tests and unticks; only a
    // missing uid is added.
    if (!selection.removeOne(line.orderItemUid))
        selection << line.orderItemUid;
    // Computed before the emit because the selection is moved away there. Selection and spread go
    // out in one state, so a listener doesn't see new lines with old shares.
    auto spread = spreadFor(selection);
    emitState(state().copyWith(
        { .selectedItems = std::move(selection), .packagePriceItemDiscounts = std::move(spread) }));
}

void DiscountCubit::onItemAllSelectionToggled()
{
    QList<QString> selection;
    // When everything is selected the list stays empty, which clears the selection. A partial
    // selection is completed, not inverted.
    if (!state().isAllSelected()) {
        for (const OrderItem &item : state().selectableOrderItems())
            selection << item.orderItemUid;
    }
    auto spread = spreadFor(selection);
    emitState(state().copyWith(
        { .selectedItems = std::move(selection), .packagePriceItemDiscounts = std::move(spread) }));
}

void DiscountCubit::onDiscountInputChanged(const QString &text)
{
    DiscountState::Change change { .discountInput = text };
    // The state still holds the previous text here, so the new one is handed to spreadFor.
    if (state().type == DiscountType::packagePrice && !text.isEmpty())
        change.packagePriceItemDiscounts = spreadFor(state().selectedItems, text);
    emitState(state().copyWith(std::move(change)));
}

// The input is cleared with the type because the same digits mean something else: 10 is ten
// percent, an amount per unit or the price of the whole package.
void DiscountCubit::onDiscountTypeChanged(DiscountType type)
{
    emitState(state().copyWith({ .type = type,
        .discountInput = QString(),
        .packagePriceItemDiscounts = QHash<QString, qint64> {} }));
}

void DiscountCubit::onDiscountReasonChanged(std::optional<QString> code)
{
    // The wrapper tells "set to no reason" from "leave the reason as it is": an empty code inside
    // it clears the choice.
    emitState(state().copyWith({ .reasonCode = Wrapped<QString> { std::move(code) } }));
}

void DiscountCubit::onDiscountReferenceChanged(const QString &text)
{
    // Trimming makes a reference of spaces only an empty one, which missingReasonReference counts
    // as missing.
    emitState(state().copyWith({ .reasonReference = Wrapped<QString> { text.trimmed() } }));
}

namespace {

// The changes' failure, if any, and the order read again after them.
struct DiscountReloaded {
    std::optional<QString> failure = {};
    std::optional<Order> order = {};
};

} // namespace

// Names one operation state in the change. Since copyWith sets unnamed operation states to idle,
// starting one operation also clears the outcome of the others. A field that matches none of the
// first three comparisons lands in the campaign code removal.
DiscountState::Change DiscountCubit::withOperation(Field field, AsyncState<> value) const
{
    DiscountState::Change change;
    if (field == &DiscountState::orderDiscountUpdateState)
        change.orderDiscountUpdateState = std::move(value);
    else if (field == &DiscountState::orderDiscountRemoveState)
        change.orderDiscountRemoveState = std::move(value);
    else if (field == &DiscountState::orderCampaignCodeActivationState)
        change.orderCampaignCodeActivationState = std::move(value);
    else
        change.orderCampaignCodeRemoveState = std::move(value);
    return change;
}

QCoro::Task<> DiscountCubit::runAndReload(Field field, std::function<QCoro::Task<>()> changes)
{
    // The order is read again whether or not the changes went through: a
    // failure part way leaves some of them made. The order shows before
    // the outcome, and the changes' failure comes before the read's.
    auto changeAndReload = [changes = std::move(changes), orders = &m_orders,
                               where = address()]() -> QCoro::Task<DiscountReloaded> {
        DiscountReloaded answer;
        try {
            co_await changes();
        } catch (...) {
            // The failure is kept as text and the read follows outside the handler, since co_await
            // is not allowed inside a catch block.
            answer.failure = exceptionMessage(std::current_exception());
        }
        try {
            answer.order
                = co_await orders->getOrder(where.orderUid, where.storeUid, where.tenantUid);
        } catch (...) {
            // A failed read is reported only if the changes went through; otherwise their failure
            // stays the one shown.
            if (!answer.failure)
                answer.failure = exceptionMessage(std::current_exception());
        }
        co_return answer;
    };
    co_await run<AsyncState<>>(
        [this, field](const DiscountState &now, AsyncState<> value) {
            return now.copyWith(withOperation(field, std::move(value)));
        },
        std::move(changeAndReload),
        [this, field](DiscountState &next, DiscountReloaded &answer) {
            if (answer.order) {
                // This emit names no operation state, so the new order goes out with all four
                // idle. The next state is then built from state() again, or it would bring back
                // the order from before the read.
                emitState(state().copyWith({ .order = answer.order }));
                next = state().copyWith(withOperation(field, AsyncState<>::complete()));
            }
            // Comes last so that a failure replaces the completion set above: when one of three
            // writes failed but the read worked, the new order is shown together with the failure.
            if (answer.failure)
                next = next.copyWith(withOperation(field, AsyncState<>::failed(*answer.failure)));
        });
}

// Turns the shown input into the request for one line. A package price is written as an amount,
// its share per unit; a percentage goes out in hundredths, so 10 % is 1000.
DiscountCubit::LineDiscountWrite DiscountCubit::lineDiscountWrite(const OrderItem &line) const
{
    const DiscountState &now = state();
    const DiscountTypeENUM kind = now.type == DiscountType::percentage
        ? DiscountTypeENUM::percentage
        : DiscountTypeENUM::amount;
    const qint64 value = now.valueFor(line);
    const std::optional<OrderDiscount> existing
        = now.order ? now.order->getOrderItemDiscount(line.orderItemUid) : std::nullopt;
    LineDiscountWrite write;
    // Only a manual discount or a price reduction is overwritten, and it becomes manual by that. A
    // discount of another origin, such as a campaign, is left alone and a new one is created.
    if (existing
        && (existing->origin == DiscountOriginENUM::manual
            || existing->origin == DiscountOriginENUM::priceReduction)) {
        OrderDiscountUpdate update;
        update.type = kind;
        update.amount = value;
        update.origin = DiscountOriginENUM::manual;
        update.orderItemUid = line.orderItemUid;
        update.discountReasonCode = now.reasonCode.value;
        // A reference typed for an earlier reason is not sent along when the reason now chosen
        // needs none.
        update.discountReference
            = now.requireReasonReference() ? now.reasonReference.value : QString();
        write.existingDiscountUid = existing->orderDiscountUid;
        write.update = std::move(update);
        return write;
    }
    OrderDiscountCreate create;
    create.type = kind;
    create.amount = value;
    create.origin = DiscountOriginENUM::manual;
    create.orderItemUid = line.orderItemUid;
    create.discountReasonCode = now.reasonCode.value;
    create.discountReference = now.reasonReference.value;
    write.create = std::move(create);
    return write;
}

// Writes one line after the other. The first failure throws out of the loop: the lines before it
// stay written, those after it are not tried. Being static with its arguments by value, it doesn't
// touch the cubit, but the repository must outlive it.
QCoro::Task<> DiscountCubit::writeLineDiscounts(
    OrderRepository *orders, OrderAddress where, QList<LineDiscountWrite> writes)
{
    for (const LineDiscountWrite &write : writes) {
        if (write.existingDiscountUid) {
            co_await orders->updateOrderDiscount(write.update, *write.existingDiscountUid,
                where.orderUid, where.storeUid, where.tenantUid);
        } else {
            co_await orders->addDiscountToOrder(
                write.create, where.orderUid, where.storeUid, where.tenantUid);
        }
    }
}

QCoro::Task<> DiscountCubit::onSubmitted()
{
    if (m_confirming)
        co_return;
    // Set before the first suspension, so a second press while this one runs returns at once.
    m_confirming = true;
    const auto alive = lifeGuard();
    // The lines and their values as shown when Confirm was pressed.
    QList<LineDiscountWrite> writes;
    // With no line selected the list is empty, and the operation only reads the order again.
    for (const OrderItem &line : state().selectedOrderItems())
        writes << lineDiscountWrite(line);
    // A plain lambda, not a coroutine: it hands copies to writeLineDiscounts, whose own frame
    // keeps them across its suspensions.
    auto write = [orders = &m_orders, where = address(), writes] {
        return writeLineDiscounts(orders, where, writes);
    };
    co_await runAndReload(&DiscountState::orderDiscountUpdateState, std::move(write));
    // The cubit may have been destroyed during the wait; its member is touched only if it still
    // lives.
    if (alive)
        m_confirming = false;
}

QCoro::Task<> DiscountCubit::onDiscountDeleted()
{
    if (m_removing)
        co_return;
    m_removing = true;
    const auto alive = lifeGuard();
    // One discount may cover several selected lines: each is deleted once.
    QList<QString> discounts;
    if (state().order) {
        for (const QString &uid : state().selectedItems) {
            const auto discount = state().order->getOrderItemDiscount(uid);
            // Lines without a discount are passed over. Two lines under the same discount give one
            // uid, so the second delete of a discount already gone doesn't happen.
            if (discount && !discounts.contains(discount->orderDiscountUid))
                discounts << discount->orderDiscountUid;
        }
    }
    auto remove = [orders = &m_orders, where = address(), discounts]() -> QCoro::Task<> {
        for (const QString &uid : discounts)
            co_await orders->deleteOrderDiscount(
                uid, where.orderUid, where.storeUid, where.tenantUid);
    };
    co_await runAndReload(&DiscountState::orderDiscountRemoveState, std::move(remove));
    if (alive)
        m_removing = false;
}

// Sends only the trimmed code and the campaign origin. No line, type or value is set here, unlike
// in lineDiscountWrite.
QCoro::Task<> DiscountCubit::onCampaignCodeDiscountActivated(QString code)
{
    OrderDiscountCreate create;
    create.discountCode = code.trimmed();
    create.origin = DiscountOriginENUM::campaign;
    auto activate = [orders = &m_orders, where = address(), create]() -> QCoro::Task<> {
        co_await orders->addDiscountToOrder(
            create, where.orderUid, where.storeUid, where.tenantUid);
    };
    co_await runAndReload(&DiscountState::orderCampaignCodeActivationState, std::move(activate));
}

// The uid is taken by value because the coroutine can outlast the caller's string.
QCoro::Task<> DiscountCubit::onCampaignCodeDiscountRemoved(QString orderDiscountUid)
{
    auto remove = [orders = &m_orders, where = address(), orderDiscountUid]() -> QCoro::Task<> {
        co_await orders->deleteOrderDiscount(
            orderDiscountUid, where.orderUid, where.storeUid, where.tenantUid);
    };
    co_await runAndReload(&DiscountState::orderCampaignCodeRemoveState, std::move(remove));
}
