// The purchasing screens: the purchases and receivement pages with their
// filter dialog, the purchase-order search dialog with a row refused, the
// purchase order dialog over orders of each kind (new, sent, partly
// received, received, in a foreign currency, with a package, with the
// detailed amounts, during a keyboard move), the date dialogs, the sorting
// popover, the create dialog, the suppliers page and the supplier panel. The lists and the
// create dialog reach no backend and show their first state; the purchase
// order dialog is given its order.

#include "gallery_backend.h"
#include "gallery_sections.h"

#include "api/api_clients.h"
#include "data/repository/country_repository.h"
#include "data/repository/currency_repository.h"
#include "data/repository/order_repository.h"
#include "data/repository/product_repository.h"
#include "data/repository/purchase_repository.h"
#include "data/repository/receivement_repository.h"
#include "data/repository/store_repository.h"
#include "data/repository/supplier_repository.h"
#include "data/repository/warehouse_repository.h"
#include "data/support/session/user_manager.h"
#include "features/paging/global_filter_dialog.h"
#include "features/purchasing/create_purchase_order/create_purchase_order_cubit.h"
#include "features/purchasing/create_purchase_order/create_purchase_order_dialog.h"
#include "features/purchasing/pages/purchase_orders_page.h"
#include "features/purchasing/purchase_order_open/purchase_order_date_dialogs.h"
#include "features/purchasing/purchase_order_open/purchase_order_dialog.h"
#include "features/purchasing/purchase_order_open/purchase_order_items_table.h"
#include "features/purchasing/purchase_order_open/purchase_order_open_cubit.h"
#include "features/purchasing/search/purchase_order_search_filter_dialog.h"
#include "features/purchasing/search/purchase_order_search_view.h"
#include "features/purchasing/suppliers/supplier_form_modal.h"
#include "features/purchasing/suppliers/suppliers_page.h"
#include "l10n/localizations.h"
#include "ui/tables/global_table.h"

#include <QApplication>
#include <QDate>
#include <QKeyEvent>
#include <QPointer>
#include <QTimer>

namespace {

// Builds the purchasing entries of the gallery: each one pairs an id and a title with a function
// that makes a widget when it is called. Sample orders are put together by line(), purchaseOrder()
// and packageOrder(), and dialogOf() hands them straight to a purchase order dialog. Screens that
// need stores, suppliers or addresses are built inside gallery_backend::linked(), and the create
// dialog makes its choices later, once that data is in. All widgets draw on this one set of
// repositories, which purchasingGallery() creates on first use.
struct PurchasingGalleryRepositories {
    // Has to stay the first member: members are initialised in the order they are declared, and
    // every repository below dereferences clients while it is being built. Destruction runs the
    // other way, so the repositories would go before the clients.
    std::unique_ptr<ApiClients> clients = ApiClients::build();
    PurchaseRepository purchases { *clients->coreApi };
    SupplierRepository suppliers { *clients->coreApi };
    StoreRepository stores { *clients->coreApi };
    ReceivementRepository receivements { *clients->coreApi };
    ProductRepository products { *clients->coreApi };
    CurrencyRepository currencies { *clients->coreApi };
    WarehouseRepository warehouses { *clients->coreApi };
    OrderRepository orders { *clients->coreApi };
    CountryRepository countries { *clients->coreApi };
};

// Hands out the same set on every call, so the pages and dialogs of this section share their
// repositories.
PurchasingGalleryRepositories &purchasingGallery()
{
    // Created on the first call and not deleted, so no destructor runs at exit while a widget
    // might still refer to a repository.
    static auto *repositories = new PurchasingGalleryRepositories;
    return *repositories;
}

// The smaller bundle, for the suppliers page and the supplier panel. The values are matched by
// position, so their order has to follow that of SupplierPanelRepositories.
SupplierPanelRepositories panelRepositories()
{
    return { purchasingGallery().suppliers, purchasingGallery().countries,
        purchasingGallery().currencies };
}

// Bundles the eight repositories the purchase order screens take, again by position. Countries are
// left out, as only the supplier panel's bundle carries them.
PurchasingRepositories purchasingRepositories()
{
    auto &a = purchasingGallery();
    return { a.purchases, a.suppliers, a.stores, a.receivements, a.products, a.currencies,
        a.warehouses, a.orders };
}

// Makes one order line from the few values that differ between the samples and derives the rest.
// Quantities count in hundredths, so 2400 stands for 24 pieces. The uid must be unique within an
// order, because package links and the keyboard move find lines by it.
PurchaseOrderItem line(const QString &uid, const QString &name, const QString &sku, qint64 quantity,
    qint64 price, qint64 sortOrder)
{
    PurchaseOrderItem item;
    item.purchaseOrderItemUid = uid;
    item.productUid = QStringLiteral("p-") + uid;
    item.productName = name;
    item.productSku = sku;
    item.supplierSku = QStringLiteral("SUP-") + sku;
    item.quantityOrdered = quantity;
    item.unitPrice = price;
    item.unitCost = price;
    // Dividing by 100 takes the quantity's scale out again: 9900 * 2400 / 100 = 237600 for the
    // cable line. The multiplication comes first, so nothing is lost to integer division before
    // the end.
    item.totalLinePrice = price * quantity / 100;
    item.sortOrder = sortOrder;
    // Fixed dates, so the rendered line does not change with the day the gallery is run.
    item.createdAt = QDateTime(QDate(2026, 11, 20), QTime(9, 0));
    item.expectedDeliveryDate = QDateTime(QDate(2026, 12, 20), QTime(0, 0));
    return item;
}

// Builds the same three-line order for every status, which keeps the renders comparable. The
// status decides whether received quantities are filled in, and a non-empty currency adds the
// exchange data to the order and local amounts to its lines.
PurchaseOrder purchaseOrder(PurchaseOrderStatusENUM status, const QString &currency = {})
{
    PurchaseOrder o;
    o.purchaseOrderUid = QStringLiteral("gallery-po");
    o.purchaseNumber = QStringLiteral("6102");
    o.status = status;
    o.storeUid = QStringLiteral("demo-store");
    o.storeName = QStringLiteral("Demo Store Oslo");
    o.supplierUid = QStringLiteral("demo-supplier-nordic");
    o.supplierName = QStringLiteral("Nordic Wholesale");
    o.createdBy = QStringLiteral("Anne Admin");
    o.createdAt = QDateTime(QDate(2026, 11, 20), QTime(9, 0));
    o.discountRate = 500;
    o.freight = 4500;
    o.note = QStringLiteral("Deliver at the back door");
    // Without a currency the order keeps its default currency value, and the lines get no local
    // amounts further down.
    if (!currency.isEmpty())
        o.currency = { currency, 1150 };
    // Sort orders go up in steps of 100, in the order of the list. packageOrder() carries on from
    // 400, so its lines come after these.
    o.items = { line(QStringLiteral("1"), QStringLiteral("USB-C cable 2 m"),
                    QStringLiteral("CAB-200"), 2400, 9900, 100),
        line(QStringLiteral("2"), QStringLiteral("Desk lamp"), QStringLiteral("LMP-1"), 500, 24900,
            200),
        line(QStringLiteral("3"), QStringLiteral("Desk mat"), QStringLiteral("MAT-1"), 600, 12900,
            300) };
    // A foreign order's lines carry their amounts in the store's currency too,
    // as the backend sends them: the dialog's local total is their sum.
    if (!currency.isEmpty())
        for (auto &item : o.items) {
            // Uses the same 1150 as the order's currency, in hundredths, so the factor is 11.5.
            // Multiplying first matters: 1150 / 100 on its own would truncate to 11. The line
            // totals 237600, 124500 and 77400 become 2732400, 1431750 and 890100, together
            // 5054250.
            const auto local = [](qint64 amount) { return amount * 1150 / 100; };
            // Filled by position: unit price, discount, freight, unit cost, line total. All are
            // converted from the line itself, so this has to run after line() has set the amounts.
            item.localCurrency = { local(item.unitPrice), local(item.discountAmount),
                local(item.freightAmount), local(item.unitCost), local(item.totalLinePrice) };
        }
    // Only these two statuses get receipts. For any other status the lines keep their default
    // received quantity and an empty receivement list.
    if (status == PurchaseOrderStatusENUM::partiallyReceived
        || status == PurchaseOrderStatusENUM::received) {
        for (auto &item : o.items) {
            // A received order has each line in full. A partly received one has 200 on each line,
            // which is below the smallest ordered quantity of 500, so no line is complete.
            item.quantityReceived
                = status == PurchaseOrderStatusENUM::received ? item.quantityOrdered : 200;
            // One default entry is enough to make the list non-empty; it carries no details of a
            // receipt.
            item.receivementItems << PurchaseReceivementItem {};
        }
    }
    return o;
}

// Adds a package and its two components to the new order, giving six lines with the package fourth
// and the components right after it.
PurchaseOrder packageOrder()
{
    PurchaseOrder o = purchaseOrder(PurchaseOrderStatusENUM::new_);
    // The package is priced at 0, so its own line total is 0. The amounts sit on the components:
    // 49800 for the lamp and 25800 for the mat.
    auto package = line(
        QStringLiteral("10"), QStringLiteral("Desk bundle"), QStringLiteral("BND-1"), 200, 0, 400);
    auto lamp = line(QStringLiteral("11"), QStringLiteral("Desk lamp"), QStringLiteral("LMP-1"),
        200, 24900, 500);
    auto mat = line(
        QStringLiteral("12"), QStringLiteral("Desk mat"), QStringLiteral("MAT-1"), 200, 12900, 600);
    // Components point at the package by its line uid, with the link type saying what the other
    // end is: a component links to a package, while the package links to a component.
    lamp.purchaseOrderItemLinks << PurchaseOrderItemLink { package.purchaseOrderItemUid,
        PurchaseOrderLinkTypeResponseENUM::package };
    mat.purchaseOrderItemLinks << PurchaseOrderItemLink { package.purchaseOrderItemUid,
        PurchaseOrderLinkTypeResponseENUM::package };
    package.purchaseOrderItemLinks << PurchaseOrderItemLink { lamp.purchaseOrderItemUid,
        PurchaseOrderLinkTypeResponseENUM::packageComponent };
    // The list takes copies of these locals, so the links have to be in place before this line. A
    // link added afterwards would not reach the order.
    o.items << package << lamp << mat;
    return o;
}

// Opens a dialog on a ready-made order without loading one. The order is taken by value and moved
// into the cubit. moving() reads the lines from the cubit's state as soon as this returns, so the
// order has to be in the state by then.
PurchaseOrderDialog *dialogOf(PurchaseOrder shown, bool details = false)
{
    auto *dialog = new PurchaseOrderDialog(purchasingRepositories());
    // The returned value is kept only to be marked as unused; nothing here waits for it or looks
    // at its outcome.
    auto refresh = dialog->cubit()->onRefreshPurchaseOrder(std::move(shown));
    Q_UNUSED(refresh)
    if (details)
        dialog->cubit()->onSetShowDetailedAmounts(true);
    // A fixed size, so that every order is rendered at the same width and the columns can be
    // compared.
    dialog->resize(1500, 760);
    return dialog;
}

// A keyboard move two places down, with its marker and hints.
QWidget *moving(bool ontoComponent)
{
    // Both orders have at least three lines, which the call to first() below relies on.
    auto *dialog
        = dialogOf(ontoComponent ? packageOrder() : purchaseOrder(PurchaseOrderStatusENUM::new_));
    auto *table = dialog->table();
    const auto items = dialog->cubit()->state().items();
    // The move starts from the first line. If that line cannot take the focus, no keys are sent
    // and the dialog is returned as it opened.
    if (table->focusLine(items.first().purchaseOrderItemUid)) {
        QWidget *lines = table->view();
        // Looks up the focus widget again for each key, since an earlier key may have moved the
        // focus, and falls back to the table's view when nothing has it. sendEvent() delivers
        // before it returns, which is why the event can live on the stack.
        const auto send = [lines](Qt::Key key, Qt::KeyboardModifiers mods) {
            QKeyEvent press(QEvent::KeyPress, key, mods);
            QApplication::sendEvent(
                QApplication::focusWidget() ? QApplication::focusWidget() : lines, &press);
        };
        // Ctrl+M comes first, to start the move; the Down keys after it then shift the target
        // instead of just walking the lines.
        send(Qt::Key_M, Qt::ControlModifier);
        for (int i = 0; i < (ontoComponent ? 4 : 2); ++i)
            send(Qt::Key_Down, Qt::NoModifier);
    }
    return dialog;
}

// Shows the filter dialog on its own, although it needs a page's view to be built. The page is
// therefore made first and then kept alive by the dialog, the reverse of the usual ownership.
QWidget *purchasesFilter(PurchaseOrdersPage::Kind kind)
{
    auto *page = new PurchaseOrdersPage(purchasingRepositories(), kind);
    auto *dialog = PurchaseOrderSearchFilterDialog::build(
        page->view(), PurchaseOrdersPage::statusesOf(kind));
    // Detaches the dialog before the page is put under it, so the two cannot end up as each
    // other's parent. The flags are passed along because setParent() without them would reset the
    // window flags and turn the dialog into a plain widget.
    dialog->setParent(nullptr, dialog->windowFlags());
    // From here the page is deleted together with the dialog. The explicit hide() that follows is
    // needed because a child that was not hidden is shown along with its parent.
    page->setParent(dialog);
    page->hide();
    return dialog;
}

// The search as the sale opens it over the demo orders: rows of orders that
// take no reservations are greyed and cannot be chosen.
QWidget *searchWithRefusedRows()
{
    return gallery_backend::linked([]() -> QWidget * {
        auto *dialog = buildPurchaseOrderSearchDialog(nullptr, purchasingRepositories(),
            t().customerReservationsAddToExistingPurchaseOrderButtonLabel(),
            PurchaseOrderSearchFilter::purchase(), {},
            [](const PurchaseOrder &order) -> std::optional<bool> {
                // Asked for each order, so which rows are refused follows from the orders
                // themselves and not from a list kept here.
                return order.isAvailableForReservation();
            });
        dialog->resize(1400, 800);
        return dialog;
    });
}

// The sorting popover opened from the lines' header.
QWidget *sortingPopover()
{
    // The order's status and lines do not matter for the popover; any order that gives the table
    // its header would do.
    auto *dialog = dialogOf(purchaseOrder(PurchaseOrderStatusENUM::new_));
    QPointer<PurchaseOrderDialog> shown(dialog);
    // A zero timer fires only once control is back in the event loop, after this function has
    // returned the dialog to its caller. With the dialog as context, the timer is also dropped if
    // the dialog is deleted first.
    QTimer::singleShot(0, dialog, [shown] {
        if (!shown)
            return;
        // Searched for when the timer fires and not before. If the header has no sort button, the
        // dialog just shows without a popover.
        if (auto *sort = shown->findChild<PurchaseOrderItemSortButtonWidget *>())
            sort->openPopover();
    });
    return dialog;
}

// The choice createDialog() makes once the data is in. A foreign currency comes from picking
// another supplier, while the other two looks keep the Nordic supplier and change one more thing.
enum class CreateLook { manualAddress, foreignCurrency, proposal };

// The create dialog over the demo tenant, once its stores, suppliers and
// addresses are in, with the choice the render shows.
QWidget *createDialog(CreateLook look)
{
    return gallery_backend::linked([look]() -> QWidget * {
        auto *dialog = CreatePurchaseOrderDialog::build(nullptr, purchasingRepositories());
        // The callback below can run long after this function has returned, and the cubit may be
        // gone by then, so it is held through a QPointer and checked each time. The look is
        // captured by value for the same reason.
        QPointer<CreatePurchaseOrderCubit> cubit(dialog->cubit());
        // The callback returns false while it has to be asked again and true when it is finished.
        // A cubit that is gone also counts as finished, which ends the waiting.
        gallery_backend::whenReady(dialog, [cubit, look] {
            if (!cubit)
                return true;
            const auto &s = cubit->state();
            // Both loads have to be complete: the suppliers are picked from the first, and a store
            // address that arrived later could overwrite the manual one.
            if (!s.initState.isComplete() || !s.storeAddresses.isComplete())
                return false;
            // If no available supplier has this uid, the selection is left as it was and the
            // remaining steps still run.
            const QString supplierUid = look == CreateLook::foreignCurrency
                ? QStringLiteral("demo-supplier-euro")
                : QStringLiteral("demo-supplier-nordic");
            for (const Supplier &supplier : s.availableSuppliers)
                if (supplier.supplierUid == supplierUid)
                    cubit->onSupplierChanged(supplier);
            if (look == CreateLook::manualAddress) {
                // Choosing no store address comes before the delivery details are read, so the
                // copy below starts from what that choice left, and fields not set here keep those
                // values.
                cubit->onStoreAddressChanged(std::nullopt);
                PurchaseOrderDeliveryInfo info = cubit->state().deliveryInfo;
                info.name = QStringLiteral("Lager Alnabru");
                info.address = QStringLiteral("Strømsveien 200");
                info.postalCode = QStringLiteral("0668");
                info.city = QStringLiteral("Oslo");
                cubit->onDeliveryInfoChanged(info);
            }
            // Done last, when the supplier has already been chosen.
            if (look == CreateLook::proposal)
                cubit->onToggleAutoOrderProposalChanged();
            return true;
        });
        return dialog;
    });
}

// The supplier panel over the demo tenant, whose countries and currencies
// fill its dropdowns.
QWidget *supplierPanel(bool existing)
{
    return gallery_backend::linked([existing]() -> QWidget * {
        SupplierFormData form;
        if (existing) {
            Supplier s;
            s.supplierUid = QStringLiteral("demo-supplier-nordic");
            s.name = QStringLiteral("Nordic Wholesale");
            s.address = QStringLiteral("Industriveien 12");
            s.postalCode = QStringLiteral("2020");
            s.city = QStringLiteral("Skedsmokorset");
            s.countryCode = QStringLiteral("NO");
            s.email = QStringLiteral("ordre@nordic-wholesale.example");
            s.phone = QStringLiteral("+4722334455");
            s.vatNumber = QStringLiteral("NO987654321MVA");
            s.fixedDiscountRate = 1250;
            s.freightPercentage = 250;
            s.currency = QStringLiteral("NOK");
            // Goes through the same conversion from a Supplier to form data that the class offers,
            // so the form's fields are not filled by hand here.
            form = SupplierFormData::fromSupplier(s);
        }
        // The tenant is read when this builder runs inside linked(), so it belongs to the user
        // signed in at that point. The form is moved from and must not be used after this.
        auto *cubit = new SupplierFormCubit(std::move(form), purchasingGallery().suppliers,
            UserManager::instance().user().tenantUid);
        auto *dialog = new CreateOrUpdateSupplierModal(cubit, panelRepositories());
        dialog->resize(1400, 820);
        return dialog;
    });
}

} // namespace

QList<GallerySection> purchasingGallerySections()
{
    using S = PurchaseOrderStatusENUM;
    // Making this list creates no widgets. The lambdas capture nothing and build a new widget on
    // each call, and only the repositories are shared between them. The ids have to stay unique to
    // tell the entries apart.
    return {
        { QStringLiteral("purchasing-purchases-page"), QStringLiteral("Purchases page"),
            [] { return new PurchaseReceivementPurchasesPage(purchasingRepositories()); } },
        { QStringLiteral("purchasing-receivement-page"), QStringLiteral("Receivement page"),
            [] { return new PurchaseReceivementReceivementPage(purchasingRepositories()); } },
        { QStringLiteral("purchasing-purchases-filter"), QStringLiteral("Purchases filter dialog"),
            [] { return purchasesFilter(PurchaseOrdersPage::Kind::purchases); } },
        { QStringLiteral("purchasing-receivement-filter"),
            QStringLiteral("Receivement filter dialog"),
            [] { return purchasesFilter(PurchaseOrdersPage::Kind::receivement); } },
        { QStringLiteral("purchasing-order-new"), QStringLiteral("Purchase order, new"),
            [] { return dialogOf(purchaseOrder(S::new_)); } },
        { QStringLiteral("purchasing-order-sent"), QStringLiteral("Purchase order, sent"),
            [] { return dialogOf(purchaseOrder(S::sentToSupplier)); } },
        { QStringLiteral("purchasing-order-partial"),
            QStringLiteral("Purchase order, partly received"),
            [] { return dialogOf(purchaseOrder(S::partiallyReceived)); } },
        { QStringLiteral("purchasing-order-received"), QStringLiteral("Purchase order, received"),
            [] { return dialogOf(purchaseOrder(S::received)); } },
        { QStringLiteral("purchasing-order-eur"),
            QStringLiteral("Purchase order in EUR, detailed amounts"),
            [] { return dialogOf(purchaseOrder(S::new_, QStringLiteral("EUR")), true); } },
        { QStringLiteral("purchasing-order-package"),
            QStringLiteral("Purchase order with a package"),
            [] { return dialogOf(packageOrder()); } },
        { QStringLiteral("purchasing-order-moving"),
            QStringLiteral("Purchase order, keyboard move"), [] { return moving(false); } },
        { QStringLiteral("purchasing-order-moving-refused"),
            QStringLiteral("Purchase order, move onto a component"), [] { return moving(true); } },
        { QStringLiteral("purchasing-create"), QStringLiteral("Create purchase order"),
            [] { return CreatePurchaseOrderDialog::build(nullptr, purchasingRepositories()); } },
        { QStringLiteral("purchasing-create-manual-address"),
            QStringLiteral("Create purchase order, manual address"),
            [] { return createDialog(CreateLook::manualAddress); } },
        { QStringLiteral("purchasing-create-foreign-currency"),
            QStringLiteral("Create purchase order, foreign currency"),
            [] { return createDialog(CreateLook::foreignCurrency); } },
        { QStringLiteral("purchasing-create-proposal"),
            QStringLiteral("Create purchase order, order proposal"),
            [] { return createDialog(CreateLook::proposal); } },
        { QStringLiteral("purchasing-search-refused"),
            QStringLiteral("Purchase order search, rows refused"),
            [] { return searchWithRefusedRows(); } },
        { QStringLiteral("purchasing-delivery-date"),
            QStringLiteral("Expected delivery date of a line"),
            [] { return ChangeExpectedDeliveryDateDialog::build(nullptr, QDate(2026, 12, 20)); } },
        { QStringLiteral("purchasing-reserve-after"), QStringLiteral("Reservations allowed after"),
            [] { return ChangeReserveAfterDateDialog::build(nullptr, QDate(2026, 12, 1)); } },
        { QStringLiteral("purchasing-sorting-popover"), QStringLiteral("Sorting of the lines"),
            [] { return sortingPopover(); } },
        { QStringLiteral("purchasing-suppliers-page"), QStringLiteral("Suppliers page"),
            [] { return new SuppliersPage(panelRepositories()); } },
        { QStringLiteral("purchasing-supplier-new"), QStringLiteral("Supplier panel, new supplier"),
            [] { return supplierPanel(false); } },
        { QStringLiteral("purchasing-supplier-edit"),
            QStringLiteral("Supplier panel, existing supplier"),
            [] { return supplierPanel(true); } },
    };
}
