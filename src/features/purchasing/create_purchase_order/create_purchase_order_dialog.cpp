/*
 * Shows the create dialog for a purchase order and passes what the user enters to the cubit. Each
 * state change runs render(), which sums up the visible parts of the state in a key and rebuilds
 * the body through form() when that key differs from the last one. A separate listener compares
 * the state before and after to drive the loading overlay, the error banners and the closing.
 * Field handlers call the cubit and do not touch other widgets, so a change comes back to the
 * screen through the state. build() creates the dialog and starts the loading; open() also waits
 * for the result.
 */
#include "features/purchasing/create_purchase_order/create_purchase_order_dialog.h"

#include "data/repository/store_repository.h"
#include "data/repository/warehouse_repository.h"
#include "data/support/flows/start_flow.h"
#include "features/purchasing/create_purchase_order/create_purchase_order_cubit.h"
#include "features/purchasing/purchase_order_open/purchase_order_open_cubit.h"
#include "features/purchasing/widgets/currency_dropdown.h"
#include "features/shared/device_context.h"
#include "l10n/localizations.h"
#include "ui/banner/global_banner.h"
#include "ui/display/rich_text_builder.h"
#include "ui/dropdowns/domain_dropdowns.h"
#include "ui/dropdowns/future_dropdowns.h"
#include "ui/fields/global_text_field_widget.h"
#include "ui/keys/callback_shortcuts.h"
#include "ui/keys/key_router.h"
#include "ui/overlay/global_loading_overlay_widget.h"
#include "ui/theme/color_theme.h"
#include "ui/widgets/choices/global_checkbox_list_tile_widget.h"
#include "ui/widgets/global_button.h"
#include "ui/widgets/global_working_indicator_widget.h"

#include <QApplication>
#include <QHBoxLayout>
#include <QPointer>
#include <QScreen>
#include <QScrollArea>
#include <QVBoxLayout>

namespace {

// Gives for example "Shop, Main Street 1, 0150 Oslo"; the postal code and the city form one part.
QString addressLabel(const StoreAddress &a)
{
    QStringList parts { a.companyName, a.address, a.postalCode + QStringLiteral(" ") + a.city };
    // An empty text equals a null QString, so an empty company name or street drops out instead of
    // leaving a stray comma.
    parts.removeAll(QString());
    return parts.join(QStringLiteral(", "));
}

// emptyText is the hint for no selection, and it tells what choosing none means: the invoice goes
// to the delivery address, or the delivery address is typed by hand.
GlobalDropDownButtonWidget<StoreAddress> *addressDropdown(const QList<StoreAddress> &addresses,
    const std::optional<StoreAddress> &selected, const QString &label, const QString &emptyText,
    std::function<void(const std::optional<StoreAddress> &)> onChanged)
{
    auto *dropdown
        = new GlobalDropDownButtonWidget<StoreAddress>({ .items = addresses,
                                                           .itemLabel = addressLabel,
                                                           .value = selected,
                                                           .onChanged = std::move(onChanged) },
            { .labelText = label, .hintText = emptyText, .variant = DropdownVariant::outlined });
    dropdown->setAccessibleName(label);
    return dropdown;
}

} // namespace

// Works from its arguments alone and reports through their callbacks, so it needs no cubit. The
// object names set here also serve render(), which finds the field that had the focus by its name
// after a rebuild.
QWidget *purchaseOrderAddressSelectionWidget(PurchaseOrderAddressSelectionArgs args)
{
    auto *box = new QWidget;
    box->setObjectName(QStringLiteral("purchaseOrderAddressSelection"));
    auto *column = new QVBoxLayout(box);
    column->setContentsMargins(0, 0, 0, 0);
    column->setSpacing(12);
    auto *invoice
        = addressDropdown(args.invoiceAddresses, args.selectedInvoiceAddress, t().invoiceAddress(),
            t().sameAsDeliveryAddressInvoiceAddressOption(), args.onInvoiceAddressChanged);
    invoice->setObjectName(QStringLiteral("invoiceAddressDropdown"));
    column->addWidget(invoice);
    auto *delivery = addressDropdown(args.deliveryAddresses, args.selectedDeliveryAddress,
        t().deliveryAddress(), t().manuallyEnterAddressOption(), args.onStoreAddressChanged);
    delivery->setObjectName(QStringLiteral("deliveryAddressDropdown"));
    column->addWidget(delivery);
    // A chosen delivery address hides the manual fields; choosing none brings them back.
    if (!args.selectedDeliveryAddress) {
        // The manual fields: each change hands the four texts on.
        auto values = std::make_shared<QStringList>(
            QStringList { args.name, args.address, args.postalCode, args.city });
        // The four handlers share one list through the shared pointer, which keeps it alive after
        // this function returns. The positions are name, address, postal code, city: typing "Oslo"
        // in the last field sets position 3, and the report carries it with the other three texts
        // as they stand.
        const auto changed
            = [values, report = args.onDeliveryInfoChanged](int at, const QString &text) {
                  (*values)[at] = text;
                  if (report)
                      report(values->at(0), values->at(1), values->at(2), values->at(3));
              };
        // Must keep the order of the texts in the shared list, because the index of a field is
        // also the position it writes to.
        const QList<QPair<QString, QString>> fields { { t().companyName(),
                                                          QStringLiteral("manualName") },
            { t().streetAddress(), QStringLiteral("manualAddress") },
            { t().postalCode(), QStringLiteral("manualPostalCode") },
            { t().postalPlace(), QStringLiteral("manualCity") } };
        for (int i = 0; i < fields.size(); ++i) {
            auto *field = new GlobalTextFieldWidget({ .initialValue = values->at(i),
                .labelText = fields.at(i).first,
                .onChanged = [changed, i](const QString &text) { changed(i, text); } });
            field->setObjectName(fields.at(i).second);
            column->addWidget(field);
        }
    }
    return box;
}

namespace {
// Room kept above and below the form, inside the window: the dialog's
// margins, title and padding.
constexpr int kWindowMargin = 180;
} // namespace

CreatePurchaseOrderDialog::CreatePurchaseOrderDialog(PurchasingRepositories repositories,
    std::optional<QList<PurchaseOrderItemCreate>> items,
    std::optional<QList<PurchaseRequestProduct>> requests, QWidget *parent)
    : GlobalDialog(
        [this] {
            // Runs before the base class and m_cubit exist, so the close handler may only be
            // stored here and not called; leave() reads m_cubit.
            GlobalDialogArgs args;
            args.title = t().createNew();
            args.width = 640;
            args.onClose = [this] { leave(); };
            return args;
        }(),
        parent)
    , m_repositories(repositories)
    , m_cubit(
          new CreatePurchaseOrderCubit(repositories, std::move(items), std::move(requests), this))
{
    setObjectName(QStringLiteral("createPurchaseOrderDialog"));
    setAccessibleName(t().createNew());
    auto *body = new QWidget;
    m_column = new QVBoxLayout(body);
    m_column->setContentsMargins(0, 0, 0, 0);
    setContent(body);
    // The keyboard submit takes the same way as the button. A press while a submit is running is
    // ignored by the cubit.
    setDialogKeys(
        shortcutsHandler(GlobalFormShortcuts::bindings({ .onSubmit = [this] { submit(); } })));
    connect(m_cubit, &CubitBase::stateChanged, this, [this] { render(); });
    // The before and after states are compared so that the overlay and the banners react to the
    // change itself and not again on each later state.
    m_cubit->listen(
        this, [this](const CreatePurchaseOrderState &before, const CreatePurchaseOrderState &now) {
            auto &overlay = GlobalLoadingOverlayWidget::of(this);
            // Stays up during the linking too, since the create state remains in progress from the
            // request until the linking has succeeded or failed.
            if (now.purchaseOrderCreateState.isInProgress()
                && !before.purchaseOrderCreateState.isInProgress())
                overlay.show();
            if (!now.purchaseOrderCreateState.isInProgress()
                && before.purchaseOrderCreateState.isInProgress())
                overlay.hide();
            if (now.purchaseOrderCreateState.isError()
                && !before.purchaseOrderCreateState.isError())
                GlobalBanner::showErrorBanner(*now.purchaseOrderCreateState.error);
            if (now.storeChangeState.isError() && !before.storeChangeState.isError())
                GlobalBanner::showErrorBanner(*now.storeChangeState.error);
            // Complete is reached after the linking, so the dialog does not close on an order
            // whose reservations are still open.
            if (now.purchaseOrderCreateState.isComplete() && now.purchaseOrderCreateState.data)
                closeWith(*now.purchaseOrderCreateState.data);
        });
    // Gives the dialog a body right away; the loading itself is started by build() after the
    // constructor.
    render();
}

// Matters after a failed linking: the order exists by then, and the caller receives it even though
// the user closed the dialog.
void CreatePurchaseOrderDialog::leave()
{
    // A created order is the answer however the dialog is left.
    if (const auto &created = m_cubit->state().createdOrder)
        closeWith(*created);
    else
        closeWithoutResult();
}

void CreatePurchaseOrderDialog::submit()
{
    startFlow(m_cubit, m_cubit->onSubmitted());
}

void CreatePurchaseOrderDialog::render()
{
    const auto &s = m_cubit->state();
    // The key holds what decides which widgets stand in the form and what they show. Store s1,
    // supplier u1, EUR, no chosen addresses and a proposal with countReservedItems off give
    // "s1|u1|EUR|-|-|p0||||". The rate text, the delivery texts and the proposal's warehouse are
    // left out, as their fields already show what was entered. A new piece of state that the form
    // displays needs its own part here, or its change will not appear.
    QString key;
    if (s.initState.isInProgress() || s.initState.isIdle())
        key = QStringLiteral("loading");
    else if (s.initState.isError())
        key = QStringLiteral("error:") + *s.initState.error;
    else
        key = QStringList { s.selectedStore ? s.selectedStore->storeUid : QString(),
            s.selectedSupplier ? s.selectedSupplier->supplierUid : QString(),
            s.selectedCurrency.value ? s.selectedCurrency.value->currencyCode : QStringLiteral("-"),
            s.selectedStoreAddress.value ? s.selectedStoreAddress.value->storeAddressUid
                                         : QStringLiteral("-"),
            s.selectedInvoiceAddress.value ? s.selectedInvoiceAddress.value->storeAddressUid
                                           : QStringLiteral("-"),
            s.hasAutoOrderProposal() ? QStringLiteral("p")
                    + (s.autoOrderProposal.value->countReservedItems ? u'1' : u'0')
                                     : QString(),
            s.supplierError.value_or(QString()), s.exchangeRateError.value_or(QString()),
            s.storeChangeState.isInProgress() ? QStringLiteral("changing") : QString(),
            s.storeChangeState.isError() ? QStringLiteral("changeFailed") : QString() }
                  .join(u'|');
    // Typing a rate normally ends here and leaves the field alone. The first keystroke after a
    // refused rate clears the error text, which changes the key, so the form is rebuilt in the
    // middle of typing; the new field then takes its text from the state and gets the focus back
    // below.
    if (key == m_builtKey)
        return;
    m_builtKey = key;
    QWidget *focusedBefore = QApplication::focusWidget();
    QString focusedName;
    // Climbs from the focused widget to the nearest named one, because the focus may sit in an
    // unnamed inner editor. A name found outside the old body does no harm: the search in the new
    // body finds nothing for it.
    for (QWidget *w = focusedBefore; w && m_shown && w != m_shown; w = w->parentWidget())
        if (!w->objectName().isEmpty()) {
            focusedName = w->objectName();
            break;
        }
    // The focused widget may die with the old body, so its name has to be taken before this point.
    // Deleting the body also takes it out of the column, and each branch below puts a new one in.
    delete m_shown;
    if (key == u"loading") {
        m_shown = new GlobalWorkingIndicatorWidget(32);
        m_column->addWidget(m_shown, 1, Qt::AlignCenter);
        return;
    }
    // Retry runs onInit() again, which goes back to in progress first. The key passes through
    // "loading", so the same error twice in a row is still drawn anew.
    if (s.initState.isError()) {
        auto *box = new QWidget;
        auto *col = new QVBoxLayout(box);
        col->addWidget(kitText(t().somethingWentWrong(), TextStyleRole::titleMedium, {}, 3));
        col->addWidget(kitText(*s.initState.error, TextStyleRole::bodyMedium, {}, 4));
        QPointer<CreatePurchaseOrderCubit> cubit(m_cubit);
        col->addWidget(new GlobalButtonPrimary({ .label = t().retry() }, [cubit] {
            if (cubit)
                startFlow(cubit, cubit->onInit());
        }));
        m_shown = box;
        m_column->addWidget(box);
        return;
    }
    // With the manual delivery address the form is taller than the window
    // leaves the dialog: it scrolls rather than pressing its fields flat.
    auto *scroll = new QScrollArea;
    scroll->setObjectName(QStringLiteral("createPurchaseOrderForm"));
    // Keeps the scroll area itself out of the tab order, so the focus moves from field to field.
    scroll->setFocusPolicy(Qt::NoFocus);
    scroll->setFrameShape(QFrame::NoFrame);
    scroll->setWidgetResizable(true);
    scroll->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    // The store's field loads its stores each time the form is built and
    // takes the focus when they come: only at the start, or where it had
    // it, or a supplier just chosen would lose it to the store.
    const bool storeFirst = !m_formShown || focusedName == u"storeDropdown";
    m_formShown = true;
    scroll->setWidget(form(storeFirst));
    // As tall as the form where the window has the room: the scroll area
    // alone would ask for less and hide the confirm button below.
    const QWidget *window = parentWidget() ? parentWidget()->window() : nullptr;
    // Without a parent the screen's available height stands in for the window's.
    const int tall = window ? window->height() : screen()->availableGeometry().height();
    const int room = std::max(0, tall - kWindowMargin);
    // A window 900 high leaves room for 720: a form of 600 is shown whole, one of 800 gets 720 and
    // scrolls. In a window lower than the margin the room is 0 rather than negative.
    scroll->setMinimumHeight(std::min(scroll->widget()->sizeHint().height(), room));
    m_shown = scroll;
    m_column->addWidget(m_shown);
    // The widget of the same name in the new body takes over the focus; if it is no longer there,
    // for instance the rate field after a change to the device's currency, nothing is focused
    // here.
    if (!focusedName.isEmpty())
        if (auto *again = m_shown->findChild<QWidget *>(focusedName)) {
            again->setFocus(Qt::OtherFocusReason);
            // For a text field the focus has to reach the inner editor for typing to go on.
            if (auto *field = qobject_cast<GlobalTextFieldWidget *>(again))
                field->editor()->setFocus(Qt::OtherFocusReason);
        }
}

// Builds a fresh set of widgets from the current state on each call. The handlers outlive this
// call, so they hold a guarded pointer to the cubit and read the state through it when they run,
// instead of keeping the reference used here.
QWidget *CreatePurchaseOrderDialog::form(bool storeFirst)
{
    const auto &s = m_cubit->state();
    QPointer<CreatePurchaseOrderCubit> cubit(m_cubit);
    auto *box = new QWidget;
    auto *column = new QVBoxLayout(box);
    column->setContentsMargins(0, 0, 0, 0);
    column->setSpacing(16);

    auto *store = new FutureStoreDropdownWidget(m_repositories.stores,
        { .autofocus = storeFirst,
            .isRequired = true,
            .selectedUid
            = s.selectedStore ? std::optional<QString>(s.selectedStore->storeUid) : std::nullopt,
            .labelText = t().selectStore(),
            .filter =
                [](const Store &x) {
                    // Offers the stores of the organization that the device's own store belongs
                    // to.
                    return x.organizationUid == shared_device::store().organizationUid;
                },
            .onChanged =
                [cubit](const std::optional<Store> &chosen) {
                    // An empty choice is ignored, since an order needs a store. The store already
                    // selected is ignored as well: onStoreChanged() would load its addresses again
                    // and clear the chosen ones and the proposal for nothing.
                    if (cubit && chosen
                        && (!cubit->state().selectedStore
                            || cubit->state().selectedStore->storeUid != chosen->storeUid))
                        startFlow(cubit, cubit->onStoreChanged(*chosen));
                },
            .tenantUser = purchasingSignedInUser() });
    store->setObjectName(QStringLiteral("storeDropdown"));
    column->addWidget(store);
    // After a failed change the dropdown above is back on the previous store; the retry asks for
    // the store that failed, which the cubit has kept.
    if (s.storeChangeState.isError()) {
        auto *retry = new GlobalButtonSecondary({ .label = t().retry() }, [cubit] {
            if (cubit)
                startFlow(cubit, cubit->onRetryStoreChange());
        });
        retry->setObjectName(QStringLiteral("retryStoreChange"));
        column->addWidget(kitText(*s.storeChangeState.error, TextStyleRole::bodySmall, {}, 3));
        column->addWidget(retry);
    }

    auto *supplier = supplierDropdown({ .suppliers = s.availableSuppliers,
        .selectedUid = s.selectedSupplier ? std::optional<QString>(s.selectedSupplier->supplierUid)
                                          : std::nullopt,
        .onChanged = [cubit](const std::optional<Supplier> &chosen) {
            // An empty choice is passed on here, unlike for the store; the submit then refuses
            // with the message below the field.
            if (cubit)
                cubit->onSupplierChanged(chosen);
        } });
    supplier->setObjectName(QStringLiteral("supplierDropdown"));
    supplier->setAccessibleName(t().supplier());
    column->addWidget(supplier);
    if (s.supplierError) {
        auto *error = kitText(*s.supplierError, TextStyleRole::bodySmall,
            SpanStyle { .color = FixedColors::destructiveRed }, 2);
        error->setObjectName(QStringLiteral("supplierError"));
        column->addWidget(error);
    }

    // The currency follows from the supplier, so the row waits for one, and for a currency list to
    // choose from.
    if (s.selectedSupplier && !s.currencies.isEmpty()) {
        auto *row = new QHBoxLayout;
        row->setSpacing(16);
        const QString supplierCode = s.selectedSupplier->currency;
        // When the supplier has no currency of its own and the device's is selected, the dropdown
        // shows its default entry instead of a code. With NOK on the device, a supplier without a
        // currency shows the default entry, while a supplier set to NOK shows NOK.
        auto *currency = currencyDropdown({ .currencies = s.currencies,
            .selectedCode = s.selectedCurrency.value
                    && !(supplierCode.isEmpty()
                        && s.selectedCurrency.value->currencyCode
                            == shared_device::info().currencyCode())
                ? std::optional<QString>(s.selectedCurrency.value->currencyCode)
                : std::nullopt,
            .emptyText = defaultCurrencyEntryText(),
            .onChanged = [cubit](const std::optional<CurrencyDetails> &chosen) {
                if (cubit)
                    cubit->onCurrencyChanged(chosen);
            } });
        row->addWidget(currency, 1);
        if (s.showCurrencyExchangeRateInput()) {
            // Filled with the text as typed and not with the parsed number, so a rebuild gives
            // back an unfinished or refused entry unchanged.
            auto *rate = new GlobalTextFieldWidget({ .initialValue = s.currencyExchangeRateText,
                .labelText = t().exchangeRate(),
                .errorText = s.exchangeRateError,
                .onChanged =
                    [cubit](const QString &text) {
                        if (cubit)
                            cubit->onCurrencyExchangeRateChanged(text);
                    },
                .isRequired = true });
            rate->setObjectName(QStringLiteral("exchangeRateField"));
            row->addWidget(rate, 1);
        } else {
            // Takes the place of the rate field, so the currency dropdown does not spread over the
            // whole row.
            row->addStretch(1);
        }
        column->addLayout(row);
    }

    // Needs a store: the proposal starts with that store's default warehouse, and the warehouse
    // dropdown lists by the store's id.
    if (s.selectedStore) {
        auto *proposal = new GlobalCheckboxListTileWidget(
            { .title = t().suggestQuantityBasedOnMaxMinStockCheckboxLabel(),
                .value = s.hasAutoOrderProposal(),
                .onChanged = [cubit](bool) {
                    if (cubit)
                        cubit->onToggleAutoOrderProposalChanged();
                } });
        proposal->setObjectName(QStringLiteral("autoOrderProposal"));
        column->addWidget(proposal);
        if (s.hasAutoOrderProposal()) {
            auto *reserved
                = new GlobalCheckboxListTileWidget({ .title = t().countReservedItemsCheckboxLabel(),
                    .value = !s.autoOrderProposal.value->countReservedItems,
                    .onChanged = [cubit](bool) {
                        if (cubit)
                            cubit->onToggleCountReservedItemsChanged();
                    } });
            reserved->setObjectName(QStringLiteral("countReservedItems"));
            column->addWidget(reserved);
            // A store without a default warehouse leaves this empty, and the dropdown then starts
            // without a selection.
            const QString warehouseUid = s.autoOrderProposal.value->warehouseUid;
            auto *warehouse = new FutureWarehouseDropdownWidget(m_repositories.warehouses,
                { .storeUid = s.selectedStore->storeUid,
                    .selectedUid
                    = warehouseUid.isEmpty() ? std::nullopt : std::optional<QString>(warehouseUid),
                    .labelText = t().selectWarehouse(),
                    .onChanged = [cubit](const std::optional<Warehouse> &w) {
                        // Clearing the dropdown is not passed on, so the proposal keeps the
                        // warehouse it had.
                        if (cubit && w)
                            cubit->onWarehouseChanged(w->warehouseUid);
                    } });
            warehouse->setObjectName(QStringLiteral("proposalWarehouse"));
            column->addWidget(warehouse);
        }
    }

    PurchaseOrderAddressSelectionArgs addresses;
    addresses.deliveryAddresses = s.deliveryAddresses();
    addresses.invoiceAddresses = s.invoiceAddresses();
    // With no value here, the selection widget adds the manual fields and fills them from the four
    // texts below.
    addresses.selectedDeliveryAddress = s.selectedStoreAddress.value;
    addresses.selectedInvoiceAddress = s.selectedInvoiceAddress.value;
    addresses.name = s.deliveryInfo.name;
    addresses.address = s.deliveryInfo.address;
    addresses.postalCode = s.deliveryInfo.postalCode;
    addresses.city = s.deliveryInfo.city;
    addresses.onStoreAddressChanged = [cubit](const std::optional<StoreAddress> &a) {
        if (cubit)
            cubit->onStoreAddressChanged(a);
    };
    addresses.onInvoiceAddressChanged = [cubit](const std::optional<StoreAddress> &a) {
        if (cubit)
            cubit->onInvoiceAddressChanged(a);
    };
    addresses.onDeliveryInfoChanged
        = [cubit](QString name, QString address, QString postal, QString city) {
              // The widget reports the postal code before the city, while the struct takes the
              // city first, so the last two swap places here. All four are texts, and the compiler
              // would not notice a mix-up.
              if (cubit)
                  cubit->onDeliveryInfoChanged({ name, address, city, postal });
          };
    column->addWidget(purchaseOrderAddressSelectionWidget(std::move(addresses)));

    auto *confirm = GlobalButtonPrimary::submit([this] { submit(); }, { .expandWidth = true });
    confirm->setObjectName(QStringLiteral("createPurchaseOrderSubmit"));
    column->addWidget(confirm);
    return box;
}

// Returns the dialog with its loading already started, for callers that need the dialog itself;
// open() adds the waiting.
CreatePurchaseOrderDialog *CreatePurchaseOrderDialog::build(QWidget *context,
    PurchasingRepositories repositories, std::optional<QList<PurchaseOrderItemCreate>> items,
    std::optional<QList<PurchaseRequestProduct>> requests)
{
    // The context becomes the parent, and render() measures the room for the form by that parent's
    // window.
    auto *dialog = new CreatePurchaseOrderDialog(
        repositories, std::move(items), std::move(requests), context);
    startFlow(dialog->cubit(), dialog->cubit()->onInit());
    return dialog;
}

// Gives the created order, also when the linking of the reservations failed and the user then
// left; gives nothing when the dialog was left before an order was created.
QCoro::Task<std::optional<PurchaseOrder>> CreatePurchaseOrderDialog::open(QWidget *context,
    PurchasingRepositories repositories, std::optional<QList<PurchaseOrderItemCreate>> items,
    std::optional<QList<PurchaseRequestProduct>> requests)
{
    auto *dialog = build(context, repositories, std::move(items), std::move(requests));
    co_return co_await GlobalDialog::awaitResult<PurchaseOrder>(dialog);
}
