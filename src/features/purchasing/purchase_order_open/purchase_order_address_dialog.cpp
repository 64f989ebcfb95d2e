/*
 * Lets the user pick or type the delivery address of an open purchase order, pick its invoice
 * address, and send both as one update. The cubit copies what it needs from the order, loads the
 * store's addresses, preselects those that equal the order's own, and turns each edit into a new
 * state. The dialog listens to that state: render() rebuilds or merely refreshes the body, and a
 * finished update goes to the open order's cubit before the dialog closes with true. The dialog
 * must be built with a loaded order, which open() checks before it starts the fetch.
 */
#include "features/purchasing/purchase_order_open/purchase_order_address_dialog.h"

#include "api/api_helper.h"
#include "data/models/purchasing/purchase_order_request_model.h"
#include "data/repository/purchase_repository.h"
#include "data/repository/store_repository.h"
#include "data/support/flows/start_flow.h"
#include "features/purchasing/create_purchase_order/create_purchase_order_dialog.h"
#include "features/purchasing/purchase_order_open/purchase_order_open_cubit.h"
#include "l10n/localizations.h"
#include "ui/banner/global_banner.h"
#include "ui/keys/callback_shortcuts.h"
#include "ui/overlay/global_loading_overlay_widget.h"
#include "ui/status/global_status_widgets.h"
#include "ui/widgets/global_button.h"
#include "ui/widgets/global_working_indicator_widget.h"

#include <QPointer>
#include <QVBoxLayout>

#include <exception>

namespace {

// The match is made on four text fields, compared exactly, not on a uid. With duplicates the first
// in the list wins; nullopt means that the order's invoice address is not among the loaded ones,
// which is also the result before the first fetch.
std::optional<StoreAddress> storedInvoiceMatch(const PurchaseOrderAddressDialogState &s)
{
    const PurchaseOrderInvoiceAddress &c = s.currentInvoiceAddress;
    for (const StoreAddress &a : s.invoiceAddresses)
        if (a.companyName == c.companyName && a.address == c.address && a.city == c.city
            && a.postalCode == c.postalCode)
            return a;
    return std::nullopt;
}

std::optional<StoreAddress> storedDeliveryMatch(const PurchaseOrderAddressDialogState &s)
{
    for (const StoreAddress &a : s.deliveryAddresses)
        if (s.currentDeliveryInfo.matchesStoreAddress(a))
            return a;
    return std::nullopt;
}

// No address gives an empty uid, so hasChanges() can compare "none chosen" with "none stored" as
// two equal strings.
QString uidOf(const std::optional<StoreAddress> &address)
{
    return address ? address->storeAddressUid : QString();
}

// The result is empty only when both strings are.
QString orEmpty(const QString &value, const QString &fallback)
{
    return value.isEmpty() ? fallback : value;
}

} // namespace

// The order's code wins: order "NL" and store "BE" give "NL", an empty order code gives "BE". If
// both are empty the result is empty too.
QString PurchaseOrderAddressDialogState::manualFallbackCountryCode() const
{
    return currentDeliveryCountryCode.isEmpty() ? storeCountryCode : currentDeliveryCountryCode;
}

// Compares by uid with the stored addresses found afresh on each call, not with a remembered first
// selection. The submit button and the guards before sending all ask this one method, so they
// agree.
bool PurchaseOrderAddressDialogState::hasChanges() const
{
    const bool invoiceChanged
        = uidOf(selectedInvoiceAddress.value) != uidOf(storedInvoiceMatch(*this));
    const bool deliveryChanged
        = uidOf(selectedDeliveryAddress.value) != uidOf(storedDeliveryMatch(*this));
    // With a stored address chosen the uids alone decide. The typed fields must stay out of it: an
    // order without a code that matches a stored address with "NL", in a store with "BE", has "NL"
    // as its manual code from the start and would count as changed before the user did anything.
    if (selectedDeliveryAddress.value)
        return invoiceChanged || deliveryChanged;
    // An order without a code of its own takes the store's for typed fields:
    // that alone is no change.
    const bool countryChanged = manualDeliveryCountryCode != currentDeliveryCountryCode
        && !(currentDeliveryCountryCode.isEmpty() && manualDeliveryCountryCode == storeCountryCode);
    return invoiceChanged || deliveryChanged || manualDeliveryInfo != currentDeliveryInfo
        || countryChanged;
}

PurchaseOrderAddressDialogCubit::PurchaseOrderAddressDialogCubit(const PurchaseOrder &order,
    StoreRepository &stores, PurchaseRepository &purchases, QString tenantUid, QObject *parent)
    : Cubit(
        [&order] {
            PurchaseOrderAddressDialogState s;
            s.purchaseOrderUid = order.purchaseOrderUid;
            s.storeUid = order.storeUid;
            s.supplierUid = order.supplierUid;
            s.currentDeliveryInfo = { order.deliveryName, order.deliveryAddress, order.deliveryCity,
                order.deliveryPostalCode };
            s.currentInvoiceAddress = order.invoiceAddress;
            s.currentDeliveryCountryCode = order.deliveryCountryCode;
            // The typed values start equal to the order's, so hasChanges() is false until
            // something is edited.
            s.manualDeliveryInfo = s.currentDeliveryInfo;
            s.manualDeliveryCountryCode = order.deliveryCountryCode;
            return s;
        }(),
        parent)
    , m_stores(stores)
    , m_purchases(purchases)
    , m_tenantUid(std::move(tenantUid))
{
}

QCoro::Task<> PurchaseOrderAddressDialogCubit::onInit()
{
    co_await onFetchAddresses();
}

namespace {

// The store's addresses and its country, for the typed address.
struct PurchaseOrderStoreAddresses {
    StoreAddressListResponse list;
    QString countryCode = {};
};

} // namespace

QCoro::Task<> PurchaseOrderAddressDialogCubit::onFetchAddresses()
{
    // A second call during a running fetch ends here, so a repeated retry sends no second request.
    if (state().fetchAddressesState.isInProgress())
        co_return;
    // The address list is required: its failure leaves this lambda and becomes the error of the
    // fetch. The store details are optional, so their failure is caught and the country code stays
    // empty.
    auto read = [stores = &m_stores, storeUid = state().storeUid,
                    tenant = m_tenantUid]() -> QCoro::Task<PurchaseOrderStoreAddresses> {
        PurchaseOrderStoreAddresses found { co_await stores->listStoreAddresses(storeUid, tenant) };
        try {
            found.countryCode = (co_await stores->getStoreDetails(storeUid, tenant)).countryCode;
        } catch (...) {
            // Without the store the typed address keeps the order's code.
        }
        co_return found;
    };
    const bool done = co_await run<AsyncState<>>(
        [](const PurchaseOrderAddressDialogState &now, AsyncState<> fetching) {
            PurchaseOrderAddressDialogState next = now;
            // A new fetch also drops the outcome of an earlier update, so an old error or result
            // does not stay in the state.
            if (fetching.isInProgress())
                next.updateAddressesState = {};
            next.fetchAddressesState = std::move(fetching);
            return next;
        },
        std::move(read),
        [](PurchaseOrderAddressDialogState &next, PurchaseOrderStoreAddresses &found) {
            // Both lists are emptied first because a later fetch would otherwise append the same
            // addresses again. Addresses of other types go into neither list.
            next.invoiceAddresses.clear();
            next.deliveryAddresses.clear();
            for (const StoreAddress &a : found.list.items) {
                if (a.type == StoreAddressTypeENUM::purchaseInvoiceAddress)
                    next.invoiceAddresses << a;
                else if (a.type == StoreAddressTypeENUM::deliveryAddress)
                    next.deliveryAddresses << a;
            }
            next.storeCountryCode = found.countryCode;
        });
    // Runs after the lists are in the state, since the preselection searches them. The flag keeps
    // a later fetch from overwriting what the user has chosen or typed by then.
    if (done && !m_initialised)
        initialiseSelections();
}

void PurchaseOrderAddressDialogCubit::initialiseSelections()
{
    m_initialised = true;
    PurchaseOrderAddressDialogState s = state();
    const auto delivery = storedDeliveryMatch(s);
    s.selectedDeliveryAddress = Wrapped<StoreAddress> { delivery };
    // A matching stored address lends its own country code if it has one; otherwise the order's
    // code stays, even when that is empty.
    s.manualDeliveryCountryCode = delivery && !delivery->countryCode.isEmpty()
        ? delivery->countryCode
        : s.currentDeliveryCountryCode;
    s.selectedInvoiceAddress = Wrapped<StoreAddress> { storedInvoiceMatch(s) };
    s.manualDeliveryInfo = s.currentDeliveryInfo;
    emitState(s);
}

// Choosing an address also refills the typed fields and their country code from it, so both parts
// of the state change in one emit. An address without a code takes the fallback: order "" and
// store "NL" give "NL".
void PurchaseOrderAddressDialogCubit::onDeliveryAddressChanged(std::optional<StoreAddress> address)
{
    PurchaseOrderAddressDialogState s = state();
    s.selectedDeliveryAddress = Wrapped<StoreAddress> { address };
    s.manualDeliveryInfo = PurchaseOrderDeliveryInfo::fromStoreAddress(address);
    s.manualDeliveryCountryCode = address && !address->countryCode.isEmpty()
        ? address->countryCode
        : s.manualFallbackCountryCode();
    emitState(s);
}

void PurchaseOrderAddressDialogCubit::onInvoiceAddressChanged(std::optional<StoreAddress> address)
{
    PurchaseOrderAddressDialogState s = state();
    s.selectedInvoiceAddress = Wrapped<StoreAddress> { address };
    emitState(s);
}

// Typing ends the choice of a stored address, as the text may no longer match it. The country code
// is reset as well, so the code of the address chosen before does not stick to the typed one.
void PurchaseOrderAddressDialogCubit::onManualDeliveryInfoChanged(PurchaseOrderDeliveryInfo info)
{
    PurchaseOrderAddressDialogState s = state();
    s.manualDeliveryInfo = std::move(info);
    s.selectedDeliveryAddress = Wrapped<StoreAddress> {};
    s.manualDeliveryCountryCode = s.manualFallbackCountryCode();
    emitState(s);
}

QCoro::Task<> PurchaseOrderAddressDialogCubit::onSubmit()
{
    // The second condition stops a double submit while the first update is still running.
    if (!state().hasChanges() || state().updateAddressesState.isInProgress())
        co_return;
    // A copy, not a reference into the cubit: picked and manual below refer to it, and later edits
    // must not reach an update already being built.
    const PurchaseOrderAddressDialogState s = state();
    const auto &picked = s.selectedDeliveryAddress.value;
    const PurchaseOrderDeliveryInfo &manual = s.manualDeliveryInfo;
    PurchaseOrderUpdate update;
    // A blank field of the chosen address is filled from the typed fields. For the country code, a
    // chosen address with "" in a store with "NL", for an order without a code, sends "NL", as
    // onDeliveryAddressChanged() put that into manualDeliveryCountryCode.
    update.deliveryName = picked ? orEmpty(picked->companyName, manual.name) : manual.name;
    update.deliveryAddress = picked ? orEmpty(picked->address, manual.address) : manual.address;
    update.deliveryCity = picked ? orEmpty(picked->city, manual.city) : manual.city;
    update.deliveryPostalCode
        = picked ? orEmpty(picked->postalCode, manual.postalCode) : manual.postalCode;
    update.deliveryCountryCode = picked ? orEmpty(picked->countryCode, s.manualDeliveryCountryCode)
                                        : s.manualDeliveryCountryCode;
    update.supplierUid = s.supplierUid;
    // A null pointer stands for no chosen invoice address, the "Same as delivery address" case.
    const PurchaseOrderInvoiceAddress invoice = PurchaseOrderInvoiceAddress::fromStoreAddress(
        s.selectedInvoiceAddress.value ? &*s.selectedInvoiceAddress.value : nullptr);
    update.invoiceAddress
        = PurchaseOrderUpdateInvoiceAddress::fromPurchaseOrderInvoiceAddress(&invoice);
    // Captures copies of the update and the uids, so the request does not depend on the locals of
    // this coroutine.
    auto send = [purchases = &m_purchases, orderUid = s.purchaseOrderUid, update,
                    storeUid = s.storeUid, tenant = m_tenantUid] {
        return purchases->updatePurchaseOrder(orderUid, update, storeUid, tenant);
    };
    // Progress, error and the returned order all land in updateAddressesState, which the dialog's
    // listener watches.
    co_await run(&PurchaseOrderAddressDialogState::updateAddressesState, std::move(send));
}

// Dereferences the order's data without a check, so it must be loaded. The cubit is a child of the
// dialog and goes with it.
PurchaseOrderAddressDialog::PurchaseOrderAddressDialog(
    PurchaseOrderOpenCubit *open, QWidget *parent)
    : GlobalDialog({ .title = t().addresses() }, parent)
    , m_cubit(new PurchaseOrderAddressDialogCubit(*open->state().purchaseOrder.data,
          open->repositories().stores, open->repositories().purchases, open->tenantUid(), this))
{
    setObjectName(QStringLiteral("purchaseOrderAddressDialog"));
    auto *body = new QWidget;
    m_body = new QVBoxLayout(body);
    m_body->setContentsMargins(0, 0, 0, 0);
    m_body->setSpacing(16);
    setContent(new GlobalFormShortcuts(body, { .onSubmit = [this] { submit(); } }));
    QPointer<PurchaseOrderOpenCubit> openCubit(open);
    m_cubit->listen(this, [this, openCubit](const auto &before, const auto &now) {
        render();
        // Edits and fetches emit states too; without this test each keystroke would touch the
        // overlay and could repeat a banner.
        if (before.updateAddressesState == now.updateAddressesState)
            return;
        auto &overlay = GlobalLoadingOverlayWidget::of(this);
        if (now.updateAddressesState.isInProgress())
            overlay.show();
        else
            overlay.hide();
        if (now.updateAddressesState.isError()) {
            GlobalBanner::showErrorBanner(
                now.updateAddressesState.error.value_or(t().somethingWentWrong()));
        } else if (now.updateAddressesState.isComplete() && now.updateAddressesState.data) {
            // The open order's cubit may be gone by now. The update was still saved, so the banner
            // and the close follow either way.
            if (openCubit)
                startFlow(
                    openCubit, openCubit->onRefreshPurchaseOrder(*now.updateAddressesState.data));
            GlobalBanner::showSuccessBanner(t().addressWasUpdated());
            closeWith(true);
        }
    });
    render();
}

// Runs on each state change but rebuilds the body only when the fetch status changes or, once
// loaded, another delivery address is chosen, whose details the fields must then show. Other
// changes, such as further typing, keep the widgets and update the button, so the field in use is
// not replaced. The built status is empty at first, which makes the first call build.
void PurchaseOrderAddressDialog::render()
{
    const PurchaseOrderAddressDialogState &s = m_cubit->state();
    const AsyncStatus status = s.fetchAddressesState.status;
    const QString deliveryUid = uidOf(s.selectedDeliveryAddress.value);
    if (m_builtStatus == status
        && (status != AsyncStatus::complete || m_builtDeliveryUid == deliveryUid)) {
        if (m_submit)
            m_submit->setEnabled(s.hasChanges());
        return;
    }
    m_builtStatus = status;
    m_builtDeliveryUid = deliveryUid;
    // The old button is about to be deleted, and the error and waiting branches create no new one.
    m_submit = nullptr;
    while (QLayoutItem *entry = m_body->takeAt(0)) {
        if (QWidget *w = entry->widget()) {
            // This can run inside a callback of the very widget being removed, so its deletion
            // waits for the event loop; hiding it keeps it from showing beside the new content
            // until then.
            w->hide();
            w->deleteLater();
        }
        delete entry;
    }
    if (status == AsyncStatus::error) {
        QPointer<PurchaseOrderAddressDialogCubit> cubit(m_cubit);
        m_body->addWidget(GlobalErrorWidget::retry(
            [cubit] {
                if (cubit)
                    startFlow(cubit, cubit->onFetchAddresses());
            },
            t().somethingWentWrong(), { .subtitle = s.fetchAddressesState.error }));
        return;
    }
    if (status != AsyncStatus::complete) {
        auto *waiting = new QWidget;
        waiting->setMinimumHeight(200);
        auto *center = new QVBoxLayout(waiting);
        center->addWidget(new GlobalWorkingIndicatorWidget(32), 0, Qt::AlignCenter);
        m_body->addWidget(waiting);
        return;
    }
    QPointer<PurchaseOrderAddressDialogCubit> cubit(m_cubit);
    PurchaseOrderAddressSelectionArgs args;
    args.deliveryAddresses = s.deliveryAddresses;
    args.invoiceAddresses = s.invoiceAddresses;
    args.selectedDeliveryAddress = s.selectedDeliveryAddress.value;
    args.selectedInvoiceAddress = s.selectedInvoiceAddress.value;
    args.name = s.manualDeliveryInfo.name;
    args.address = s.manualDeliveryInfo.address;
    args.postalCode = s.manualDeliveryInfo.postalCode;
    args.city = s.manualDeliveryInfo.city;
    args.onStoreAddressChanged = [cubit](const std::optional<StoreAddress> &address) {
        if (cubit)
            cubit->onDeliveryAddressChanged(address);
    };
    args.onInvoiceAddressChanged = [cubit](const std::optional<StoreAddress> &address) {
        if (cubit)
            cubit->onInvoiceAddressChanged(address);
    };
    // The callback passes the postal code before the city, the struct takes the city first. All
    // four are strings, so a mix-up would compile unnoticed.
    args.onDeliveryInfoChanged
        = [cubit](QString name, QString address, QString postalCode, QString city) {
              if (cubit)
                  cubit->onManualDeliveryInfoChanged({ name, address, city, postalCode });
          };
    m_body->addWidget(purchaseOrderAddressSelectionWidget(std::move(args)));
    auto *submit = GlobalButtonPrimary::submit([this] { this->submit(); }, { .expandWidth = true });
    submit->setObjectName(QStringLiteral("purchaseOrderAddressSubmit"));
    submit->setEnabled(s.hasChanges());
    m_submit = submit;
    m_body->addWidget(submit);
}

// The form shortcut arrives here even when the button is disabled or absent, hence the check.
void PurchaseOrderAddressDialog::submit()
{
    if (m_cubit->state().hasChanges())
        startFlow(m_cubit, m_cubit->onSubmit());
}

QCoro::Task<> PurchaseOrderAddressDialog::open(QWidget *context, PurchaseOrderOpenCubit *open)
{
    if (!open || !open->state().purchaseOrder.data)
        co_return;
    auto *dialog = new PurchaseOrderAddressDialog(open, context);
    // Started without waiting, so the dialog shows its working indicator while the addresses load.
    startFlow(dialog->cubit(), dialog->cubit()->onInit());
    co_await GlobalDialog::awaitResult<bool>(dialog);
}
