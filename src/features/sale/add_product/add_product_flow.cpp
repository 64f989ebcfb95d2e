/*
 * Takes a product found on the sale screen and turns it into one or more order lines, asking the
 * cashier whatever the product's rules call for on the way. The main coroutine runs its questions
 * in a fixed order, because later steps read what earlier ones settled: the sign of the quantity,
 * the variant, the reference and the warehouse. A refused or closed dialog usually ends the flow
 * with nothing added. Every dialog suspends the coroutine, so the widget and the sale are held as
 * guarded pointers and tested again before the work goes on. Finished lines are handed to the sale
 * without waiting for them to be posted. The search after a mistyped number feeds its result into
 * the same flow.
 */
#include "features/sale/add_product/add_product_flow.h"

#include "data/repository/stock_repository.h"
#include "data/support/flows/start_flow.h"
#include "features/sale/add_product/order_item_reference_dialog.h"
#include "features/sale/add_product/product_notice_dialogs.h"
#include "features/sale/add_product/sale_flow_repositories.h"
#include "features/sale/add_product/sale_serialnumbers.h"
#include "features/sale/dialogs/giftcard/giftcard_product_input_dialog.h"
#include "features/sale/sale_cubit/sale_cubit.h"
#include "features/sale/sale_links.h"
#include "features/shared/device_context.h"
#include "features/shared/pin_confirmation/confirm_password_dialog.h"
#include "features/shared/warehouses/select_warehouse_with_access_dialog.h"
#include "foundation/clock.h"
#include "l10n/formatting.h"
#include "l10n/localizations.h"
#include "ui/banner/global_banner.h"
#include "ui/dialogs/global_confirm_dialog.h"

#include <QLoggingCategory>

#include <cstdlib>

namespace {

const QString kReferenceKey = QStringLiteral("ORDERITEM_REFERENCE");

// A QPointer turns null once its object is destroyed, which can happen while a dialog is open or a
// request is running. Test this after a co_await and before touching the sale or opening the next
// dialog.
bool alive(const QPointer<QWidget> &context, const QPointer<SaleCubit> &sale)
{
    return context && sale;
}

// A missing and an empty reference both give an empty list, so the line carries no reference
// property rather than a blank one.
QList<OrderProductLineProperty> referenceProperties(const std::optional<QString> &reference)
{
    if (!reference || reference->isEmpty())
        return {};
    OrderProductLineProperty property;
    property.key = kReferenceKey;
    property.value = *reference;
    return { property };
}

// The stock of the product in the default warehouse of this store; none,
// with the failure in the banner, when it cannot be read.
QCoro::Task<std::optional<Stock>> stockInDefaultWarehouse(QString productUid)
{
    StockRepository *stock = saleFlowRepositories().stock;
    if (!stock)
        co_return std::nullopt;
    // Kept as a local of the coroutine, so its uids stay valid while the read is suspended.
    const Store store = shared_device::store();
    try {
        co_return co_await stock->getStockForProductInWarehouse(
            productUid, store.storeUid, shared_device::tenantUid(), store.defaultWarehouseUid);
    } catch (...) {
        // The failure ends here: the caller sees only an empty result and cannot tell an error
        // from a missing repository.
        GlobalBanner::showErrorBanner(exceptionMessage(std::current_exception()));
    }
    co_return std::nullopt;
}

// True means "no need to ask about stock", which also covers a switched-off warning, a product
// that is not a stock product, and a return or zero quantity. Stock that could not be read counts
// as not in stock, so the cashier is led to the warehouse choice instead of being stopped. The
// stock figure is in hundredths of a unit: 299 / 100 gives 2, enough for a quantity of 2 but not
// for 3.
QCoro::Task<bool> confirmStockOfProduct(StoreProduct product, int quantity)
{
    if (!shared_device::info().tenant.appSettings.showOutOfStockWarning
        || product.productType != ProductTypeENUM::stock || quantity <= 0)
        co_return true;
    const std::optional<Stock> stock = co_await stockInDefaultWarehouse(product.productUid);
    // Only whole units in stock count.
    co_return stock && stock->quantityStock / 100 >= quantity;
}

// As built by default it means delivered now with no warehouse named. That is a valid result,
// unlike an empty optional around it, which tells the caller to stop.
struct StockAndWarehouse {
    bool reserve = false;
    std::optional<QString> warehouseUid = {};
};

// Asks for a warehouse only when something stands in the way of plain delivery: too little stock,
// a device set to stop at delivery, or a product that may not be delivered yet. Otherwise it
// returns the defaults without a dialog. An empty result means the flow cannot go on, whether the
// dialog was closed, the widget is gone or a repository is missing. The sale is not tested here,
// so the caller has to do it.
QCoro::Task<std::optional<StockAndWarehouse>> resolveStockAndWarehouse(
    QPointer<QWidget> context, StoreProduct product, int quantity)
{
    const bool inStock = co_await confirmStockOfProduct(product, quantity);
    if (!context)
        co_return std::nullopt;
    const DeviceInfo info = shared_device::info();
    const bool stopAtDelivery = product.isDeliverable() && info.saleStopAtDelivery();
    const bool notDeliverable = add_product::deliveryNotAllowed(product, Clock::currentDateTime());
    if (inStock && !stopAtDelivery && !notDeliverable)
        co_return StockAndWarehouse {};
    const SaleFlowRepositories &r = saleFlowRepositories();
    if (!r.warehouses || !r.stock)
        co_return std::nullopt;
    const bool isReturn = quantity < 0;
    SelectWarehouseWithAccessDialogArgs args;
    // A delivery ban blocks only goods going out; for a return the choice stays open.
    args.deliverNowDisabled = !isReturn && notDeliverable;
    // The order of the tests matters: a return asks for the return role even when the product may
    // not be delivered, and only then does a ban turn deliver into reserve.
    args.accessRole = isReturn ? WarehouseAccessRoleENUM::return_
        : notDeliverable       ? WarehouseAccessRoleENUM::reserve
                               : WarehouseAccessRoleENUM::deliver;
    args.isNow = !notDeliverable;
    args.isReturn = isReturn;
    args.productType = product.productType;
    args.productUid = product.productUid;
    args.storeUid = info.store.storeUid;
    args.subtitleText = add_product::subtitleText(inStock, notDeliverable, product);
    const auto chosen = co_await SelectWarehouseWithAccessDialog::open(
        context, { *r.warehouses, *r.stock }, args);
    if (!chosen)
        co_return std::nullopt;
    // Goods not handed over now are reserved, so the dialog's flag is inverted.
    co_return StockAndWarehouse { !chosen->isNow, chosen->warehouse.warehouseUid };
}

// One serial number per unit; a unit whose dialog was closed gets no line,
// the next is asked all the same. The lines go out as each number is
// given, so the next dialog opens while earlier lines are being posted.
QCoro::Task<> addPerUnit(QPointer<QWidget> context, QPointer<SaleCubit> sale, StoreProduct product,
    int sign, int units, std::optional<QString> reference, std::optional<QString> warehouseUid,
    bool requestPurchaseOrder)
{
    // A local copy that grows with each number entered. The lines are posted without waiting, so
    // the sale's own state may not yet hold the number given for the previous unit, and relying on
    // it could let the same number be entered twice.
    QList<QString> excluded = sale->state().serialnumbersOnOrder();
    for (int unit = 0; unit < units; ++unit) {
        const auto entered = co_await onOpenProductSerialnumberInputDialog(context, sale,
            { .requiredOnReceive = product.serialNoRequired == SerialNoRequiredENUM::onReceive,
                .productName = product.name,
                .productUid = product.productUid,
                .quantity = sign,
                .unavailableSerialnumbers = excluded,
                .warehouseUid = warehouseUid });
        if (!alive(context, sale))
            co_return;
        if (!entered)
            continue;
        // A reference of spaces only becomes empty here and so gives no property.
        const std::optional<QString> trimmed
            = reference ? std::optional<QString>(reference->trimmed()) : std::nullopt;
        // Each line carries the sign as its quantity: 3 units sold give up to three lines of 1,
        // and 2 units returned up to two lines of -1.
        startFlow(sale,
            sale->onProductAdded(product, referenceProperties(trimmed), sign, std::nullopt,
                requestPurchaseOrder, entered->reserveStock.value_or(false), entered->serialnumber,
                warehouseUid));
        // An empty number can be accepted for several units, so it is never put on the excluded
        // list.
        if (!entered->serialnumber.isEmpty())
            excluded.append(entered->serialnumber);
    }
}

// The card's number (empty for a new own card) and, for PayEx, its CVC
// (empty when none) go on the line; the sale keeps the CVC out of every
// text it makes.
QCoro::Task<> addGiftcardToOrder(QPointer<QWidget> context, QPointer<SaleCubit> sale, bool isReturn,
    StoreProduct product, std::optional<QString> reference)
{
    GiftcardRepository *giftcards = saleFlowRepositories().giftcards;
    if (!alive(context, sale) || !giftcards)
        co_return;
    const auto sold
        = co_await GiftcardProductInputDialog::open(context, *giftcards, isReturn, product);
    if (!sold || !alive(context, sale))
        co_return;
    QList<OrderProductLineProperty> properties;
    const bool payex = product.isPayexGiftcard();
    properties.append(OrderProductLineProperty {
        payex ? QStringLiteral("PAYEX_GIFTCARD_NUMBER") : QStringLiteral("VEXAGIFTCARD_NUMBER"),
        sold->cardNumber });
    if (payex)
        properties.append(OrderProductLineProperty {
            QStringLiteral("PAYEX_GIFTCARD_CVC"), sold->cvc.value_or(QString()) });
    properties.append(
        referenceProperties(reference ? std::optional(reference->trimmed()) : std::nullopt));
    // A return goes out without a price of its own; a sale uses the amount entered in the dialog.
    const std::optional<qint64> price
        = sold->isReturn ? std::nullopt : std::optional<qint64>(sold->amount);
    // The dialog's own answer decides between return and sale, not the flag it was opened with.
    // The quantity is 1 or -1 whatever was asked: a request for 3 cards adds one.
    startFlow(sale, sale->onProductAdded(product, properties, sold->isReturn ? -1 : 1, price));
}

} // namespace

// With a start date, the sale opens at that very moment: a date of 10:00 blocks at 9:59 and allows
// at 10:00. A start date that is missing or invalid blocks the sale.
bool add_product::saleNotAllowed(const StoreProduct &product, const QDateTime &now)
{
    if (product.allowSale == AllowSaleENUM::no)
        return true;
    if (product.allowSale == AllowSaleENUM::notBeforeDate)
        return !product.allowSaleDate.isValid() || product.allowSaleDate > now;
    return false;
}

// Follows the same date rule as the sale check, but the result does not end the flow: it leads to
// a reserved line instead of a delivered one.
bool add_product::deliveryNotAllowed(const StoreProduct &product, const QDateTime &now)
{
    if (product.allowDelivery == AllowDeliveryENUM::no)
        return true;
    if (product.allowDelivery == AllowDeliveryENUM::notBeforeDate)
        return !product.allowDeliveryDate.isValid() || product.allowDeliveryDate > now;
    return false;
}

// The delivery ban is explained before a lack of stock when both apply. The date is named only
// when there is a valid one. No text is given when the product is in stock and deliverable, as
// when the dialog opens only because the device stops at delivery.
std::optional<QString> add_product::subtitleText(
    bool inStock, bool deliveryNotAllowed, const StoreProduct &product)
{
    if (deliveryNotAllowed) {
        if (product.allowDelivery == AllowDeliveryENUM::notBeforeDate
            && product.allowDeliveryDate.isValid())
            return t().productAllowDeliveryDateDialogContent(formatDate(product.allowDeliveryDate));
        return t().productAllowDeliveryDialogContent();
    }
    if (inStock)
        return std::nullopt;
    return t().saleProductNotInStockInDefaultWarehouseSubtitle();
}

// The arguments are taken by value because they must outlive the suspensions, and because product
// and quantity are overwritten on the way. A negative quantity means a return throughout.
QCoro::Task<> onAddProductToOrder(QPointer<QWidget> context, QPointer<SaleCubit> sale,
    std::optional<StoreProductSearch> filter, StoreProduct product, int quantity)
{
    if (!alive(context, sale))
        co_return;
    // 1. The PIN before the order is made.
    if (!sale->state().hasOpenOrder()) {
        const bool confirmed = co_await onConfirmPassword(context, quantity < 0);
        if (!confirmed || !alive(context, sale))
            co_return;
    }
    // 2. Not for sale: told, not asked.
    if (add_product::saleNotAllowed(product, Clock::currentDateTime())) {
        startFlow(context, ProductAllowSaleNoticeDialog::open(context, product));
        co_return;
    }
    // 3, 4. The age limit and the staff note, each acknowledged.
    if (product.customerAgeRestriction > 0) {
        // Closing the notice without an answer counts as a refusal.
        const auto confirmed = co_await ProductAgeRestrictionNoticeDialog::open(context, product);
        if (!confirmed.value_or(false) || !alive(context, sale))
            co_return;
    }
    if (!product.internalInfo.isEmpty()) {
        const auto confirmed = co_await ProductInternalInfoNoticeDialog::open(context, product);
        if (!confirmed.value_or(false) || !alive(context, sale))
            co_return;
    }
    // 5. A configurable product with nothing to choose.
    if (product.isConfigurable() && !product.hasVariants()) {
        co_await ProductNoVariantsNoticeDialog::open(context, product);
        co_return;
    }
    // 6. The reference, asked of the product as found.
    std::optional<QString> reference;
    if (product.hasOrderItemReferenceRequirement()) {
        reference = co_await OrderItemReferenceDialog::open(
            context, product.requirements.orderItemReference, product.name);
        if (!reference || !alive(context, sale))
            co_return;
    }
    // 7. Return or sale, in return mode only: Return takes back one unit;
    // Sale, or no answer, keeps the quantity asked.
    if (sale->state().returnMode) {
        GlobalConfirmDialogOptions options;
        options.extraOption = GlobalConfirmDialogExtraOption::returnOrSell;
        options.onExtraOptionPressed = [] {};
        options.popOnExtraOptionPressed = true;
        const auto answer = co_await GlobalConfirmDialog::open(
            context, GlobalConfirmDialogType::returnOrSell, options);
        // An empty answer is not equal to false, so it passes this test and the sale goes on; only
        // an explicit false ends the flow.
        if (!alive(context, sale) || answer == false)
            co_return;
        // From here the negative sign steers the rest: a gift card opens as a return, the stock
        // check is skipped and the warehouse is asked for with the return role.
        if (answer == true)
            quantity = -1;
    }
    // 8. A gift card has a road of its own.
    if (product.isGiftcard()) {
        // Placed after the return question, so the sign is settled, and before the delivery and
        // stock steps, which gift cards do not pass through.
        co_await addGiftcardToOrder(context, sale, quantity < 0, product, reference);
        co_return;
    }
    // 9. A package's contents.
    if (product.isPackageProduct()) {
        const bool added = co_await openSalePackageSlots(context, product);
        if (!added || !alive(context, sale))
            co_return;
    }
    // 10. The variant replaces the product from here on.
    if (product.isConfigurable()) {
        const auto variant = co_await openSaleVariantSearch(context, product, filter);
        if (!variant || !alive(context, sale))
            co_return;
        // The steps below read the reference rule, delivery, stock and serial number settings from
        // the variant, so this must come before them.
        product = variant->product;
    }
    // 11. The reference, asked again of the variant when it was not asked
    // yet; a variant without the rule drops a reference given for the parent.
    if (product.hasOrderItemReferenceRequirement()) {
        // The first question stops only on a closed dialog, so an empty text gets this far and is
        // asked for once more. A second empty text is accepted, and the line then has no
        // reference.
        if (!reference || reference->isEmpty()) {
            reference = co_await OrderItemReferenceDialog::open(
                context, product.requirements.orderItemReference, product.name);
            if (!reference || !alive(context, sale))
                co_return;
        }
    } else {
        reference.reset();
    }
    // 12. To be ordered later, when the order already has such lines.
    bool requestPurchaseOrder = false;
    if (sale->state().hasItemsWithRequestPurchaseOrder()) {
        GlobalConfirmDialogOptions options;
        options.bodyText = t().saleMarkProductToBeOrderedLaterDialogPrompt();
        const auto answer
            = co_await GlobalConfirmDialog::open(context, GlobalConfirmDialogType::yesNo, options);
        if (!alive(context, sale))
            co_return;
        requestPurchaseOrder = answer.value_or(false);
    }
    // 13, 14. Delivery, stock and warehouse.
    const bool notDeliverable = add_product::deliveryNotAllowed(product, Clock::currentDateTime());
    // Stays at its defaults when the product is to be ordered later: no warehouse is asked for,
    // and only a delivery ban can then mark the single line as reserved.
    StockAndWarehouse where;
    if (!requestPurchaseOrder) {
        const auto resolved = co_await resolveStockAndWarehouse(context, product, quantity);
        if (!resolved || !alive(context, sale))
            co_return;
        where = *resolved;
    }
    // 15. A serial number per unit, unless the goods are reserved.
    const bool serialOnSale = product.serialNoRequired == SerialNoRequiredENUM::onSale
        || product.serialNoRequired == SerialNoRequiredENUM::onReceive;
    // A product numbered only at sale is not asked for its number when it comes back: a quantity
    // of -1 then goes on as one plain line.
    const bool serialOnReturn = product.serialNoRequired == SerialNoRequiredENUM::onReceive;
    if (!where.reserve && ((quantity > 0 && serialOnSale) || (quantity < 0 && serialOnReturn))) {
        // The quantity is split into sign and count: 3 becomes 1 and 3, -1 becomes -1 and 1.
        co_await addPerUnit(context, sale, product, quantity > 0 ? 1 : -1, std::abs(quantity),
            reference, where.warehouseUid, requestPurchaseOrder);
        co_return;
    }
    // 16. One line.
    startFlow(sale,
        sale->onProductAdded(product, referenceProperties(reference), quantity, std::nullopt,
            requestPurchaseOrder, notDeliverable || where.reserve, std::nullopt,
            where.warehouseUid));
}

QCoro::Task<std::optional<ChosenStoreProduct>> onOpenProductSearchDialog(
    QPointer<QWidget> context, QString initialSearch)
{
    if (!context)
        co_return std::nullopt;
    co_return co_await openSaleProductSearch(context, std::move(initialSearch));
}

QCoro::Task<bool> onOpenMistypedEanNumberEnteredConfirmSearchForProductInsteadDialog(
    QPointer<QWidget> context, QString text, QString fieldLabel)
{
    if (!context)
        co_return false;
    GlobalConfirmDialogOptions options;
    options.bodyText
        = t().saleMistypedEanSearchProductInsteadDialogPromptText(fieldLabel.toLower(), text);
    const auto answer
        = co_await GlobalConfirmDialog::open(context, GlobalConfirmDialogType::yesNo, options);
    co_return answer.value_or(false);
}

// True means a product was chosen and its adding has begun, not that a line exists; the cashier
// can still stop at a later question. False covers a "no", a closed dialog and a vanished widget
// or sale.
QCoro::Task<bool> onMistypedEanNumberEntered(
    QPointer<QWidget> context, QPointer<SaleCubit> sale, QString fieldLabel, QString text)
{
    // The text and the label are in the opposite order from this function's own parameters. Both
    // are strings, so the compiler does not notice a swap.
    const bool search = co_await onOpenMistypedEanNumberEnteredConfirmSearchForProductInsteadDialog(
        context, text, fieldLabel);
    if (!search || !alive(context, sale))
        co_return false;
    const auto chosen = co_await onOpenProductSearchDialog(context, text);
    if (!chosen || !alive(context, sale))
        co_return false;
    // Started without waiting, so the caller gets its answer before the questions of the add flow
    // are done.
    startFlow(context, onAddProductToOrder(context, sale, chosen->filter, chosen->product, 1));
    co_return true;
}
