// The lines of the open order: adding product, add-on and insurance lines,
// reading add-ons and products, changing a line's quantity, price, note,
// serial number and place, marking lines, and deleting them.

#include "features/sale/sale_cubit/sale_cubit.h"

#include "data/repository/order_repository.h"
#include "data/repository/product_repository.h"
#include "device/device_manager.h"
#include "features/sale/sale_cubit/sale_errors.h"
#include "foundation/secret_masking.h"
#include "l10n/formatting.h"
#include "l10n/localizations.h"

#include <QRegularExpression>

#include <algorithm>
#include <stdexcept>

namespace {

using AddState = AsyncState<ProductAddResultData, ProductAddResultError>;

// Builds an update that names the quantity and the serial number and leaves the other fields of
// the update as they start. The quantity is in hundredths of a piece, so 300 stands for three.
OrderItemUpdate quantityUpdate(qint64 quantity, std::optional<QString> serial)
{
    OrderItemUpdate update;
    update.quantityOrdered = quantity;
    update.serialnumber = std::move(serial);
    return update;
}

// The last line of the product in the answer: the one just added.
std::optional<OrderItem> lastItemOfProduct(const Order &order, const QString &productUid)
{
    // Walks from the back, because the same product can stand on several lines. With lines A, B, A
    // the second A is returned, not the first.
    for (auto it = order.items.crbegin(); it != order.items.crend(); ++it) {
        if (it->productUid == productUid)
            return *it;
    }
    return std::nullopt;
}

// The last line of the product in `now` that `before` did not hold: a line
// the backend stored although its answer was lost.
std::optional<OrderItem> lineAddedSince(
    const Order &before, const Order &now, const QString &productUid)
{
    for (auto it = now.items.crbegin(); it != now.items.crend(); ++it) {
        // Lines are told apart by their uid, not by product: if `before` held one line of the
        // product and `now` holds two, the one with the unknown uid is returned. A line that was
        // already there is never taken for the new one.
        const bool known = std::any_of(before.items.cbegin(), before.items.cend(),
            [&it](const OrderItem &each) { return each.orderItemUid == it->orderItemUid; });
        if (it->productUid == productUid && !known)
            return *it;
    }
    return std::nullopt;
}

// The order with the line just added and the completed add, with the
// customer details the line asks for.
SaleStateChange lineAdded(const SaleState &state, const Order &order, const OrderItem &added,
    const std::optional<StoreProduct> &product, const std::optional<OrderItemAddon> &addon,
    bool completesInit)
{
    // Product and add-on are both optional, as a line comes from one or the other: addProduct
    // passes a product, addLineToOpenOrder an add-on.
    ProductAddResultData result;
    result.product = product;
    result.addon = addon;
    result.orderItem = added;
    // The missing details are worked out on a copy of the state that already holds the new order.
    // The current state still has the order without the added line, and the change is not emitted
    // until the caller does so.
    const SaleState next = state.copyWith({ .order = AsyncData<Order>::complete(order) });
    result.missingCustomerInfo = next.getMissingCustomerInfo({ added });
    SaleStateChange change { .order = AsyncData<Order>::complete(order),
        .productAddState = AddState::complete(result) };
    // Insurance lines pass false here and so leave the init state as it is, while product and
    // add-on lines complete it.
    if (completesInit)
        change.initState = AsyncState<>::complete();
    return change;
}

// The values of the properties whose key names a secret (a gift card's CVC):
// they must not reach a message, a log or the state's text.
QStringList secretValues(const QList<OrderProductLineProperty> &properties)
{
    QStringList secrets;
    for (const auto &property : properties) {
        if (isSecretName(property.key) && !property.value.isEmpty())
            secrets << property.value;
    }
    return secrets;
}

// The discount a price reduction of the line changes: the line's own one
// (set by hand or an earlier reduction) when it has one beside a campaign's,
// so that a second reduction replaces the first instead of adding to it;
// else the discount the sale shows on the line.
std::optional<OrderDiscount> reducibleDiscountOf(const SaleState &state, const OrderItem &item)
{
    // Without an open order the pointer is null and the loop below runs over an empty list.
    const Order *order = state.openOrder();
    for (const auto &discount : order ? order->discounts : QList<OrderDiscount> {}) {
        const bool own = discount.origin == DiscountOriginENUM::manual
            || discount.origin == DiscountOriginENUM::priceReduction;
        // A line with a campaign's discount and a manual one yields the manual one here, whichever
        // of them the sale shows on the line.
        if (own && discount.orderItemUids.contains(item.orderItemUid))
            return discount;
    }
    // What this fallback returns may be a campaign's discount, so sendPriceChange checks the
    // origin again before it changes or deletes it.
    for (const auto &line : state.getOrderLines()) {
        if (line.orderItem.orderItemUid == item.orderItemUid)
            return line.discount;
    }
    return std::nullopt;
}

} // namespace

// Splits a typed or scanned "quantity*code" into its parts: "3*ABC" gives ABC with quantity 3, and
// "2*3*X" gives "3*X" with quantity 2, as the digits stop at the first star. Input without that
// form comes back whole, with no quantity.
ProductSearchInput ProductSearchInput::parse(const QString &input)
{
    static const QRegularExpression prefix(QStringLiteral("^(\\d+)\\*(.+)$"));
    const auto match = prefix.match(input);
    if (match.hasMatch()) {
        bool ok = false;
        const int quantity = match.captured(1).toInt(&ok);
        // A zero quantity or one too large for an int is not taken as a quantity. "0*ABC" is then
        // searched for as it stands, star included.
        if (ok && quantity >= 1)
            return { match.captured(2), quantity };
    }
    return { input, std::nullopt };
}

// Adding lines ------------------------------------------------------------------------------

QCoro::Task<> SaleCubit::onProductAdded(StoreProduct product,
    QList<OrderProductLineProperty> properties, int quantity, std::optional<qint64> itemPrice,
    bool requestPurchaseOrder, bool reserveStock, std::optional<QString> serialnumber,
    std::optional<QString> warehouseUid)
{
    // Collected before the add is queued, so that the masking covers both steps of addProduct:
    // creating the order and adding the line.
    const QStringList secrets = secretValues(properties);
    OrderItemCreate create;
    create.productUid = product.productUid;
    create.itemPrice = itemPrice;
    // The field stays unset for a product without properties, instead of carrying an empty list.
    if (!properties.isEmpty())
        create.properties = properties;
    // Order lines count in hundredths, so 3 pieces become 300. The widening to qint64 comes before
    // the multiplication, which would otherwise be done in int and could overflow.
    create.quantityOrdered = qint64(quantity) * 100;
    create.serialnumber = serialnumber;
    create.warehouseUid = warehouseUid;
    // A purchase order request wins over a stock reservation when both are asked for.
    create.reservationType = requestPurchaseOrder ? SalesReservationTypeENUM::requestPurchaseorder
        : reserveStock                            ? SalesReservationTypeENUM::warehouse
                                                  : SalesReservationTypeENUM::none;
    co_await queued(
        [this, product, create, secrets] { return addProduct(product, create, secrets); });
}

QCoro::Task<> SaleCubit::addProduct(
    StoreProduct product, OrderItemCreate create, QStringList secrets)
{
    // This check runs inside the queued operation, not when the product is scanned, so it sees
    // what the operations before it did to the order.
    if (!state().hasOpenOrder()) {
        // Adds queue behind each other, so a second scan finds the order the
        // first one created here.
        SaleOperationReport report;
        report.failed = [](const QString &message) {
            return SaleStateChange { .order = AsyncData<Order>::failed(message) };
        };
        report.secrets = secrets;
        // The add stops here when the order could not be created. The failure is then shown on the
        // order itself and the product add state is not touched.
        if (!co_await step([this] { return createOrderForLine(); }, std::move(report)))
            co_return;
    }
    // The product and the serial number travel with the failure, so that whoever shows it knows
    // which add it belongs to. addLine fills in the message.
    ProductAddResultError failure;
    failure.product = product;
    failure.serialnumber = create.serialnumber;
    // The open order is read from the state again, because createOrderForLine has just put it
    // there when there was none before.
    co_await addLine(*state().openOrder(), create, product, std::nullopt, secrets, true, failure);
}

// Creates the order and emits it. addProduct relies on that emit, since the step tells it only
// whether the creation succeeded, not which order came out.
QCoro::Task<> SaleCubit::createOrderForLine()
{
    // The guard is taken before the first wait and tested after it. The cubit may be gone when the
    // answer arrives, and neither its state nor its members may be touched then.
    const auto alive = lifeGuard();
    Order order = co_await internalCreateOrder();
    if (alive)
        emitChange({ .order = AsyncData<Order>::complete(order) });
}

// Adds a line for an add-on, tied to another line by the link when one is given. Unlike a product,
// an add-on does not open an order: addLineToOpenOrder does nothing when there is none.
QCoro::Task<> SaleCubit::onProductAddonAdded(OrderItemAddon addon,
    std::optional<OrderItemLink> link, int quantity, bool reserveStock,
    std::optional<QString> serialnumber)
{
    OrderItemCreate create;
    create.productUid = addon.productUid;
    create.orderItemLink = link;
    create.quantityOrdered = qint64(quantity) * 100;
    create.serialnumber = serialnumber;
    create.reservationType
        = reserveStock ? SalesReservationTypeENUM::warehouse : SalesReservationTypeENUM::none;
    ProductAddResultError failure;
    failure.serialnumber = serialnumber;
    co_await queued([this, create, addon, failure] {
        return addLineToOpenOrder(create, addon, true, failure);
    });
}

// The insurance becomes an order line of its own that points at the insured line through its link.
// moveLine later finds it by that link to keep the two together.
QCoro::Task<> SaleCubit::onProductInsuranceAdded(
    OrderItemAddon insurance, QString insuredOrderItemUid, int quantity)
{
    OrderItemCreate create;
    create.productUid = insurance.productUid;
    create.orderItemLink
        = OrderItemLink { OrderLinkTypeRequestENUM::insurance, insuredOrderItemUid };
    create.quantityOrdered = qint64(quantity) * 100;
    co_await queued([this, create, insurance] {
        // No secrets and no serial number are involved, so the failure starts out blank, and false
        // keeps the init state out of the change.
        return addLineToOpenOrder(create, insurance, false, ProductAddResultError {});
    });
}

QCoro::Task<> SaleCubit::addLineToOpenOrder(OrderItemCreate create,
    std::optional<OrderItemAddon> addon, bool completesInit, ProductAddResultError failure)
{
    // Tested when the operation's turn comes. If the order was closed while the add waited in the
    // queue, the add is dropped without a message.
    if (!state().hasOpenOrder())
        co_return;
    co_await addLine(*state().openOrder(), create, std::nullopt, addon, {}, completesInit, failure);
}

// Common end of the product, add-on and insurance paths. It prepares what the sale shows at the
// start, on a failure and when the answer is lost, then lets createLine do the call as one step.
// The order is taken by value, as it serves as the "before" picture once the call is over.
QCoro::Task<> SaleCubit::addLine(Order order, OrderItemCreate create,
    std::optional<StoreProduct> product, std::optional<OrderItemAddon> addon, QStringList secrets,
    bool completesInit, ProductAddResultError failure)
{
    SaleOperationReport report;
    report.started = SaleStateChange { .productAddState = AddState::inProgress() };
    // A failed add puts the order back as complete and unchanged, so that the sale stays usable
    // and the error shows on the add alone.
    report.failed = [order, failure](const QString &message) {
        ProductAddResultError error = failure;
        error.message = message;
        return SaleStateChange { .order = AsyncData<Order>::complete(order),
            .productAddState = AddState::failed(error) };
    };
    report.secrets = std::move(secrets);
    // The backend may have stored the line although its answer was lost:
    // the sale shows what the backend holds, and a line that arrived is the
    // scan done, so that the cashier does not scan it again into a second
    // line.
    report.withoutAnswer
        = [order, productUid = create.productUid, product, addon, completesInit](
              const SaleState &now, SaleStateChange failed, SaleStateChange reread) {
              // When the order could not be read again either, nothing is known about the line and
              // the plain failure stands.
              if (!reread.order || !reread.order->data)
                  return failed;
              // Copied out before `reread` is moved from on the next line.
              const Order held = *reread.order->data;
              SaleStateChange change = std::move(reread);
              // The add counts as failed until the line is found below. The order read from the
              // backend is shown in both cases.
              change.productAddState = std::move(failed.productAddState);
              if (auto added = lineAddedSince(order, held, productUid)) {
                  // Only the add state and the init state are taken from the completed add, so
                  // that whatever else the new reading brought stays in the change.
                  const SaleStateChange done
                      = lineAdded(now, held, *added, product, addon, completesInit);
                  change.productAddState = done.productAddState;
                  change.initState = done.initState;
              }
              return change;
          };
    co_await step(
        [this, order, create, product, addon, completesInit] {
            return createLine(order, create, product, addon, completesInit);
        },
        std::move(report));
}

QCoro::Task<> SaleCubit::createLine(Order order, OrderItemCreate create,
    std::optional<StoreProduct> product, std::optional<OrderItemAddon> addon, bool completesInit)
{
    const auto alive = lifeGuard();
    Order answer
        = co_await m_orders.createOrderItem(create, order.orderUid, order.storeUid, tenantUid());
    if (!alive)
        co_return;
    // The answer is the whole order, not the new line, so the line is looked up by product. The
    // last match is used, as the product may have been on the order before.
    const auto added = lastItemOfProduct(answer, create.productUid);
    // An answer without the line must not count as a completed add. Throwing lets the step in
    // addLine handle it like a failed call.
    if (!added)
        throw std::runtime_error("the answer holds no line of the product added");
    emitChange(lineAdded(state(), answer, *added, product, addon, completesInit));
}

// Reading add-ons and products ----------------------------------------------------------------

QCoro::Task<QList<OrderItemAddon>> SaleCubit::onFetchAddons(QString orderItemUid)
{
    if (!state().hasOpenOrder())
        co_return QList<OrderItemAddon> {};
    const Order order = *state().openOrder();
    // A step reports only success or failure, so the list is handed over through a shared pointer
    // that both coroutines hold.
    auto addons = std::make_shared<QList<OrderItemAddon>>();
    // None on a failure, which the status shows.
    if (!co_await step(
            [this, order, orderItemUid, addons] { return readAddons(order, orderItemUid, addons); },
            statusOf(&SaleStateChange::orderItemAddonsFetchState)))
        co_return QList<OrderItemAddon> {};
    co_return *addons;
}

// The list is filled before the guard is tested, which is sound because it belongs to the shared
// pointer and not to the cubit. Only the emit needs the cubit alive.
QCoro::Task<> SaleCubit::readAddons(
    Order order, QString orderItemUid, std::shared_ptr<QList<OrderItemAddon>> into)
{
    const auto alive = lifeGuard();
    *into = co_await m_orders.listOrderItemAddOns(
        orderItemUid, order.orderUid, order.storeUid, tenantUid());
    if (alive)
        emitChange({ .orderItemAddonsFetchState = AsyncState<>::complete() });
}

// Looks up one add-on among those the backend lists for the line and link type. It runs outside a
// step, so no fetch status is emitted and a failed call reaches the caller as an exception. No
// match and no open order both give an empty result.
QCoro::Task<std::optional<OrderItemAddon>> SaleCubit::onFetchAddonByProductUid(
    ProductLinkTypeENUM linkType, QString orderItemUid, QString productUid)
{
    if (!state().hasOpenOrder())
        co_return std::nullopt;
    const Order order = *state().openOrder();
    const auto addons = co_await m_orders.listOrderItemAddOns(
        orderItemUid, order.orderUid, order.storeUid, tenantUid(), linkType);
    for (const auto &addon : addons) {
        if (addon.productUid == productUid)
            co_return addon;
    }
    co_return std::nullopt;
}

// A plain read for this store and tenant that leaves the sale's state alone. As above, a failure
// goes to the caller as an exception.
QCoro::Task<StoreProduct> SaleCubit::onFetchProductByUid(QString productUid)
{
    co_return co_await m_products.getProductForStore(productUid, myStoreUid(), tenantUid());
}

// Changing lines --------------------------------------------------------------------------------

QCoro::Task<> SaleCubit::updateLine(OrderItem item, OrderItemUpdate update)
{
    SaleOperationReport report = statusOf(&SaleStateChange::orderItemUpdateState);
    // A quantity or price stored without its answer would leave the sale
    // showing a total the customer is not charged.
    report.withoutAnswer = [](const SaleState &, SaleStateChange failed, SaleStateChange reread) {
        // The update still counts as failed, even if the backend did store it. Only the order and
        // its deliveries are replaced by what was read again, so the totals agree with the
        // backend.
        if (reread.order) {
            failed.order = std::move(reread.order);
            failed.deliveries = std::move(reread.deliveries);
        }
        return failed;
    };
    co_await step([this, item, update] { return sendLineUpdate(item, update); }, std::move(report));
}

// Sends the update and shows the order from the answer. The completed state carries the line as
// the caller passed it in, so its values are those from before the change.
QCoro::Task<> SaleCubit::sendLineUpdate(OrderItem item, OrderItemUpdate update)
{
    const auto alive = lifeGuard();
    const Order order = requireOpenOrder();
    Order answer = co_await m_orders.updateOrderItem(
        update, item.orderItemUid, order.orderUid, order.storeUid, tenantUid());
    if (alive)
        emitChange({ .order = AsyncData<Order>::complete(answer),
            .orderItemUpdateState = AsyncState<OrderLineUpdateResultData>::complete(
                OrderLineUpdateResultData { .orderItem = item }) });
}

// The quantity is already in hundredths here, unlike the piece count that the methods adding lines
// take. The serial number goes out with it, so a caller changing only the quantity passes the
// line's present one.
QCoro::Task<> SaleCubit::onOrderItemQuantityChanged(
    OrderItem item, qint64 quantity, std::optional<QString> serialnumber)
{
    const OrderItemUpdate update = quantityUpdate(quantity, std::move(serialnumber));
    co_await queued([this, item, update] { return updateLine(item, update); });
}

// Adds one piece: 100 becomes 200, and a return line of -100 goes straight to 100.
QCoro::Task<> SaleCubit::onOrderItemQuantityIncreased(OrderItem item)
{
    // A line never passes through zero by a step.
    const qint64 next = item.quantityOrdered == -100 ? 100 : item.quantityOrdered + 100;
    co_await onOrderItemQuantityChanged(item, next, item.serialnumber);
}

// The mirror of the increase: 300 becomes 200, and 100 goes to -100 instead of 0. Taking a line
// off the order is done by deleting it, not by stepping down.
QCoro::Task<> SaleCubit::onOrderItemQuantityDecreased(OrderItem item)
{
    const qint64 next = item.quantityOrdered == 100 ? -100 : item.quantityOrdered - 100;
    co_await onOrderItemQuantityChanged(item, next, item.serialnumber);
}

QCoro::Task<> SaleCubit::onOrderItemNoteUpdated(QString note, OrderItem item)
{
    OrderItemUpdate update;
    update.note = note;
    co_await queued([this, item, update] { return updateLine(item, update); });
}

// Deleting a note is an update with an empty note, sent through the same queue as a changed one.
QCoro::Task<> SaleCubit::onOrderItemNoteDeleted(OrderItem item)
{
    co_await onOrderItemNoteUpdated(QString(), std::move(item));
}

QCoro::Task<> SaleCubit::onOrderItemSerialNumberChanged(OrderItem item,
    std::optional<SalesReservationTypeENUM> reservationType, QString serialnumber,
    std::optional<QString> warehouseUid)
{
    OrderItemUpdate update;
    // The quantity is the one of the item passed in, fixed before the update waits its turn. The
    // caller should therefore hand over the line as it currently stands.
    update.quantityOrdered = item.quantityOrdered;
    update.serialnumber = serialnumber;
    update.warehouseUid = warehouseUid;
    update.reservationType = reservationType;
    co_await queued([this, item, update] { return updateLine(item, update); });
}

// The change takes up to two backend calls, one for the discount and one for the line. Both run in
// a single queued operation, so no other queued change gets between them.
QCoro::Task<> SaleCubit::onOrderItemPriceChanged(OrderItem item, qint64 price,
    std::optional<QString> discountReasonCode, std::optional<QString> discountReference,
    std::optional<qint64> itemCostPrice, std::optional<QString> productName)
{
    co_await queued(
        [this, item, price, discountReasonCode, discountReference, itemCostPrice, productName] {
            return sendPriceChange(
                item, price, discountReasonCode, discountReference, itemCostPrice, productName);
        },
        statusOf(&SaleStateChange::orderItemUpdateState));
}

QCoro::Task<> SaleCubit::sendPriceChange(OrderItem item, qint64 price,
    std::optional<QString> discountReasonCode, std::optional<QString> discountReference,
    std::optional<qint64> itemCostPrice, std::optional<QString> productName)
{
    const auto alive = lifeGuard();
    const Order order = requireOpenOrder();
    const QString tenant = tenantUid();
    const bool hasDiscountReasons = !currentDeviceInfo().availableReasons.discountReasons.isEmpty();
    // A lower price is booked as a discount only when the device has discount reasons and the line
    // has an original price to measure from. Otherwise the new price is written to the line
    // itself.
    const bool reduction
        = hasDiscountReasons && item.originalItemPrice != 0 && price < item.originalItemPrice;
    const std::optional<OrderDiscount> discount = reducibleDiscountOf(state(), item);
    if (reduction) {
        // A discount of another origin, such as a campaign's, is not overwritten. The reduction is
        // then added beside it as a discount of its own.
        const bool ownDiscount = discount
            && (discount->origin == DiscountOriginENUM::manual
                || discount->origin == DiscountOriginENUM::priceReduction);
        if (ownDiscount) {
            OrderDiscountUpdate change;
            change.type = DiscountTypeENUM::amount;
            // The amount is always measured from the original price. With an original of 1000, a
            // reduction to 800 stores 200, and a later one to 700 changes that same discount to
            // 300.
            change.amount = item.originalItemPrice - price;
            change.origin = DiscountOriginENUM::priceReduction;
            change.orderItemUid = item.orderItemUid;
            change.discountReasonCode = discountReasonCode;
            change.discountReference = discountReference;
            co_await m_orders.updateOrderDiscount(
                change, discount->orderDiscountUid, order.orderUid, order.storeUid, tenant);
        } else {
            OrderDiscountCreate create;
            create.type = DiscountTypeENUM::amount;
            create.amount = item.originalItemPrice - price;
            create.origin = DiscountOriginENUM::priceReduction;
            create.orderItemUid = item.orderItemUid;
            create.discountReasonCode = discountReasonCode;
            create.discountReference = discountReference;
            co_await m_orders.addDiscountToOrder(create, order.orderUid, order.storeUid, tenant);
        }
    } else if (discount && discount->origin == DiscountOriginENUM::priceReduction) {
        // The price is no longer a reduction, so the discount an earlier one left must go, or it
        // would still be taken off the new price. A manual discount stays.
        co_await m_orders.deleteOrderDiscount(
            discount->orderDiscountUid, order.orderUid, order.storeUid, tenant);
    }
    OrderItemUpdate update;
    // For a reduction the line keeps its full price, because the discount already carries the
    // difference: 1000 with 200 off. Writing 800 here as well would take the 200 off twice.
    // Without a reduction, a price of 1100 is stored as 1100.
    update.itemPrice = reduction ? item.originalItemPrice : price;
    update.itemCostPrice = itemCostPrice;
    update.productName = productName;
    Order answer = co_await m_orders.updateOrderItem(
        update, item.orderItemUid, order.orderUid, order.storeUid, tenant);
    if (alive)
        emitChange({ .order = AsyncData<Order>::complete(answer),
            .orderItemUpdateState = AsyncState<OrderLineUpdateResultData>::complete(
                OrderLineUpdateResultData { .orderItem = item }) });
}

QCoro::Task<> SaleCubit::onOrderItemSortOrderChanged(OrderItem item, qint64 sortOrder)
{
    co_await queued([this, item, sortOrder] { return moveLine(item, sortOrder); });
}

// Moves a line and, if it is insured, the insurance line with it. The new order of lines is
// emitted before the backend is asked, and sendSortOrder then makes the change last.
QCoro::Task<> SaleCubit::moveLine(OrderItem item, qint64 sortOrder)
{
    if (!state().hasOpenOrder())
        co_return;
    // Kept as it was before the move: the failure handler below takes the old lines from it.
    const Order before = *state().openOrder();
    std::optional<OrderItem> insurance;
    for (const auto &line : state().getOrderLines()) {
        const auto &links = line.orderItem.orderLinks;
        const bool insuresMoved
            = std::any_of(links.begin(), links.end(), [&item](const OrderLinkType &l) {
                  return l.type == OrderLinkTypeResponseENUM::insurance
                      && l.orderItemUid == item.orderItemUid;
              });
        if (insuresMoved) {
            insurance = line.orderItem;
            break;
        }
    }
    QList<OrderItem> moved;
    for (const auto &each : before.items) {
        if (each.orderItemUid == item.orderItemUid)
            moved.append(each.copyWith(sortOrder));
        else if (insurance && each.orderItemUid == insurance->orderItemUid)
            moved.append(each.copyWith(sortOrder - 1));
        else
            moved.append(each);
    }
    // A stable sort leaves lines with equal places in the sequence they had.
    std::stable_sort(moved.begin(), moved.end(),
        [](const OrderItem &a, const OrderItem &b) { return a.sortOrder < b.sortOrder; });
    // The new line order shows at once; the backend confirms it after.
    emitChange({ .order = AsyncData<Order>::complete(before.copyWith(moved)) });
    SaleOperationReport report = statusOf(&SaleStateChange::orderItemUpdateState);
    // The lines go back to the order they had.
    report.failed = [this, before](const QString &message) {
        // Only the lines are put back. The rest comes from the order now in the state, so other
        // changes made to it in the meantime survive.
        const Order current = state().openOrder() ? *state().openOrder() : before;
        return SaleStateChange { .order
            = AsyncData<Order>::complete(current.copyWith(before.items)),
            .orderItemUpdateState = AsyncState<OrderLineUpdateResultData>::failed(message) };
    };
    co_await step([this, before, item, insurance,
                      sortOrder] { return sendSortOrder(before, item, insurance, sortOrder); },
        std::move(report));
}

QCoro::Task<> SaleCubit::sendSortOrder(
    Order before, OrderItem item, std::optional<OrderItem> insurance, qint64 sortOrder)
{
    const auto alive = lifeGuard();
    const QString tenant = tenantUid();
    OrderItemUpdate update;
    update.sortOrder = sortOrder;
    Order answer = co_await m_orders.updateOrderItem(
        update, item.orderItemUid, before.orderUid, before.storeUid, tenant);
    // The second answer replaces the first, so that the order emitted below already includes both
    // moves.
    if (insurance) {
        OrderItemUpdate below;
        below.sortOrder = sortOrder - 1;
        answer = co_await m_orders.updateOrderItem(
            below, insurance->orderItemUid, before.orderUid, before.storeUid, tenant);
    }
    if (alive)
        emitChange({ .order = AsyncData<Order>::complete(answer),
            .orderItemUpdateState = AsyncState<OrderLineUpdateResultData>::complete() });
}

// Toggles the line in the selection. It works on a copy of the list and emits that, with no
// backend call and no place in the queue.
void SaleCubit::onOrderItemSelected(const OrderLine &line)
{
    QList<QString> selected = state().selectedOrderItemUids;
    const QString uid = line.uniqueId();
    if (selected.contains(uid))
        selected.removeAll(uid);
    else
        selected.append(uid);
    emitChange({ .selectedOrderItemUids = selected });
}

void SaleCubit::onUnselectAllOrderItems()
{
    // The empty list is given outright, since a field left out of a change leaves that part of the
    // state alone.
    emitChange({ .selectedOrderItemUids = QList<QString> {} });
}

// Deleting lines --------------------------------------------------------------------------------

QCoro::Task<> SaleCubit::onOrderItemDeleted(OrderItem item)
{
    co_await queued([this, item] { return deleteLine(item); });
}

// By hand: the line deleted before its emptied delivery shows with a failure.
QCoro::Task<> SaleCubit::deleteLine(OrderItem item)
{
    const auto alive = lifeGuard();
    emitChange({ .orderItemRemoveState = AsyncState<>::inProgress() });
    const bool onDelivery = !item.deliveryUid.isEmpty();
    // Asked before the deletion, while the state still holds the line on its delivery.
    const bool lastOnDelivery = onDelivery && state().isOnlyItemOnDelivery(item);
    // The message is kept for after the try block, because C++ does not allow co_await inside a
    // catch handler and the recovery has to read the order again.
    std::optional<QString> failure;
    try {
        const Order order = requireOpenOrder();
        // The line goes first and its emptied delivery after it: when the
        // line cannot be deleted nothing has changed, and when the delivery
        // cannot, only an empty delivery remains.
        Order answer = co_await m_orders.deleteOrderItem(
            item.orderItemUid, order.orderUid, order.storeUid, tenantUid());
        if (lastOnDelivery)
            co_await internalDeleteDelivery(item.deliveryUid);
        SaleStateChange change;
        if (onDelivery) {
            // Deliveries are read again only if the line was on one. Otherwise the field stays
            // unset and the deliveries shown remain.
            auto deliveries = co_await internalGetDeliveries(order.orderUid, order.storeUid);
            change.deliveries
                = AsyncData<QList<OrderDeliveryWithDetails>>::complete(std::move(deliveries));
        }
        if (!alive)
            co_return;
        // The selection is read after the calls, so lines marked while they ran stay marked. Just
        // the deleted line is taken out.
        QList<QString> selected = state().selectedOrderItemUids;
        selected.removeAll(item.orderItemUid);
        change.order = AsyncData<Order>::complete(answer);
        change.orderItemRemoveState = AsyncState<>::complete();
        change.selectedOrderItemUids = selected;
        emitChange(std::move(change));
    } catch (...) {
        failure = exceptionMessage(std::current_exception());
    }
    if (!failure || !alive)
        co_return;
    // Whatever part was done, the state shows what the backend now holds.
    SaleStateChange change = co_await freshOrderAfterFailure();
    if (!alive)
        co_return;
    // The order read again and the failed status go out in one change, so the error never shows
    // beside outdated lines.
    change.orderItemRemoveState = AsyncState<>::failed(*failure);
    emitChange(std::move(change));
}

QCoro::Task<> SaleCubit::onDeleteSelectedOrderItems()
{
    co_await queued([this] { return deleteSelectedLines(); });
}

// Runs as one queued operation and calls deleteLine directly, as it already holds its turn in the
// queue.
QCoro::Task<> SaleCubit::deleteSelectedLines()
{
    const auto alive = lifeGuard();
    // The list is taken once at the start, because deleteLine changes the selection as it goes.
    const auto items = state().selectedDeletableOrderItems();
    for (const auto &item : items) {
        // The lines go one after another. deleteLine catches a failed deletion and turns it into
        // state, so the remaining lines still get their turn.
        co_await deleteLine(item);
        if (!alive)
            co_return;
    }
}
