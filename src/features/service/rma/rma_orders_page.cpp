/*
 * Shows the current store's RMA orders as a paged list and runs the flows that open or create one.
 * The cubit fetches the pages, and the page turns each order into a row whose columns are sized
 * like the header's. Creating goes through a dialog, optionally after picking a purchase order and
 * products from it, and then opens the new order; the list is refreshed when the order dialog's
 * task ends. These flows are coroutines that wait on dialogs, so they check through a QPointer
 * that their widget still exists before going on.
 */
#include "features/service/rma/rma_orders_page.h"

#include "data/repository/purchase_repository.h"
#include "data/repository/rma_order_repository.h"
#include "data/support/text/text_extensions.h"
#include "features/paging/infinite_pagination_list_view.h"
#include "features/products/select_products/select_products_dialog.h"
#include "features/purchasing/search/purchase_order_search_view.h"
#include "features/service/rma/create_rma_order_dialog.h"
#include "features/service/rma/rma_order_open_dialog.h"
#include "features/service/rma/rma_widgets.h"
#include "features/shared/device_context.h"
#include "l10n/formatting.h"
#include "l10n/localizations.h"
#include "ui/banner/global_banner.h"
#include "ui/display/global_chip_widget.h"
#include "ui/display/rich_text_builder.h"
#include "ui/display/small_displays.h"
#include "ui/lists/list_header_title.h"
#include "ui/lists/order_list_bodies.h"
#include "ui/widgets/global_button.h"

#include <QVBoxLayout>

namespace RMAOrderColumnSizes {
// Starting sizes only: Columns passes each one through columnHoldingHeaderTitle with its title
// before the header or a row uses it.
constexpr ListColumnConfig rmaNumber { .flex = 1 };
constexpr ListColumnConfig status { .width = 200 };
constexpr ListColumnConfig supplier { .flex = 1 };
constexpr ListColumnConfig reason { .flex = 2 };
constexpr ListColumnConfig createdBy { .flex = 1 };
constexpr ListColumnConfig createdAt { .flex = 1 };
constexpr ListColumnConfig totalCost { .flex = 1, .alignment = Qt::AlignRight | Qt::AlignVCenter };
} // namespace RMAOrderColumnSizes

// The uid function is what tells the base class which order a list entry stands for. The
// repository is kept by reference and must outlive the cubit.
RMAOrdersCubit::RMAOrdersCubit(RMAOrderRepository &repository, QObject *parent)
    : InfinitePaginationSearchCubit([](const RMAOrder &order) { return order.rmaOrderUid; },
        NoFilter {}, {}, std::nullopt, parent)
    , m_repository(repository)
{
}

// The query argument is left unnamed and unused, in line with the page hiding the search field.
// Store and tenant are read at each fetch, so a later page load uses the values current at that
// moment.
QCoro::Task<RMAOrderListResponse> RMAOrdersCubit::fetchQuery(int pageNumber, std::optional<QString>)
{
    return m_repository.listRMAOrders(pageNumber, std::nullopt, shared_device::store().storeUid,
        std::nullopt, std::nullopt, shared_device::tenantUid());
}

namespace {

namespace C = RMAOrderColumnSizes;

QWidget *heading(const QString &text)
{
    return listHeaderTitle(text);
}

QWidget *chipCell(GlobalChipWidget *chip)
{
    auto *cell = new QWidget;
    auto *row = new QHBoxLayout(cell);
    row->setContentsMargins(0, 0, 0, 0);
    row->addWidget(chip);
    // The stretch takes the spare width, which keeps the chip at the start of the cell instead of
    // spreading it across the column.
    row->addStretch();
    return cell;
}

// The text shown and the text the colour is hashed from are separate, so a caller can colour by
// something shorter than the name.
QWidget *nameChip(const QString &text, const QString &colourFrom)
{
    return chipCell(GlobalChipWidget::colorByNameHash(
        kitText(text, TextStyleRole::bodyMedium, {}, 1), colourFrom, true));
}

// Each column at least as wide as its title on one line, in the header
// and every row alike: the Finnish "Toimittajapalautuksen numero" was cut
// in a column shared out by flex alone.
struct Columns {
    // The titles come from t() each time a Columns is made, so the widths follow the language in
    // use then. Each title here must be the one headerColumns shows for the same column.
    ListColumnConfig rmaNumber = columnHoldingHeaderTitle(C::rmaNumber, t().rmaNumber());
    ListColumnConfig status = columnHoldingHeaderTitle(C::status, t().status());
    ListColumnConfig supplier = columnHoldingHeaderTitle(C::supplier, t().supplier());
    ListColumnConfig reason = columnHoldingHeaderTitle(C::reason, t().reason());
    ListColumnConfig createdBy = columnHoldingHeaderTitle(C::createdBy, t().createdBy());
    ListColumnConfig createdAt = columnHoldingHeaderTitle(C::createdAt, t().dateCreated());
    ListColumnConfig totalCost = columnHoldingHeaderTitle(C::totalCost, t().totalCost());
};

ListBodyColumns *headerColumns()
{
    // Cells are matched to columns by the order they are added, so this sequence and the one in
    // rowColumns have to change together.
    const Columns c;
    auto *cells = new ListBodyColumns;
    cells->add(heading(t().rmaNumber()), c.rmaNumber);
    cells->add(heading(t().status()), c.status);
    cells->add(heading(t().supplier()), c.supplier);
    cells->add(heading(t().reason()), c.reason);
    cells->add(heading(t().createdBy()), c.createdBy);
    cells->add(heading(t().dateCreated()), c.createdAt);
    cells->add(heading(t().totalCost()), c.totalCost);
    return cells;
}

ListBodyColumns *rowColumns(const RMAOrder &order)
{
    const Columns c;
    auto *cells = new ListBodyColumns;
    cells->add(kitText(order.rmaNumber, TextStyleRole::bodyMedium, {}, 1), c.rmaNumber);
    cells->add(chipCell(rmaOrderStatusChip(order.status, true)), c.status);
    cells->add(nameChip(order.supplierName, order.supplierName), c.supplier);
    cells->add(nameChip(order.reason, order.reason), c.reason);
    // Coloured by initials, so two people who share initials also share a colour, though their
    // full names are shown.
    cells->add(nameChip(order.createdBy, StringX::getInitials(order.createdBy)), c.createdBy);
    cells->add(
        kitText(formatDateTime(order.createdAt), TextStyleRole::bodyMedium, {}, 1), c.createdAt);
    cells->add(new GlobalAmountTextWidget(order.totalRequestedAmount()), c.totalCost);
    return cells;
}

} // namespace

RMAOrdersPage::RMAOrdersPage(RmaScreens screens, QWidget *parent)
    : QWidget(parent)
    , m_screens(std::move(screens))
{
    setObjectName(QStringLiteral("rmaOrdersPage"));
    setAccessibleName(t().rmaOrder());
    auto owned = std::make_unique<RMAOrdersCubit>(*m_screens.rmaOrders);
    // The raw pointer has to be taken before owned is moved into the list below; afterwards owned
    // is null. The list's side holds the cubit from then on, and m_cubit only points at it.
    m_cubit = owned.get();
    InfinitePaginationListViewArgs args;
    args.hideSearchField = true;
    // Makes new buttons on each call and hands them to the caller. The createNew shortcut below
    // runs the same method as the primary button.
    args.actions = [this]() -> QList<QWidget *> {
        auto *fromPurchase = new GlobalButtonSecondary(
            { .label = t().rmaOrderCreateFromPurchaseOrderButtonLabel() },
            [this] { createFromPurchaseOrder(); });
        fromPurchase->setObjectName(QStringLiteral("rmaCreateFromPurchaseOrderButton"));
        auto *create = GlobalButtonPrimary::createNew(t().createNew(), [this] { createNew(); });
        create->setObjectName(QStringLiteral("rmaCreateNewButton"));
        return { fromPurchase, create };
    };
    args.extraShortcuts = { ShortcutsHelper::defined().createNew.bind([this] { createNew(); }) };
    // Row callbacks hold this guarded pointer rather than the page itself, so a tap that arrives
    // after the page is gone does nothing.
    QPointer<RMAOrdersPage> self(this);
    m_list = makeInfinitePaginationListView(
        std::move(owned), std::move(args),
        [self](const InfinitePaginationItemBuilderData<RMAOrder> &row) {
            const RMAOrder order = row.item;
            GlobalListItem::Args item;
            item.body = rowColumns(order);
            item.copyText = order.rmaNumber;
            item.copyLabel = t().rmaNumber();
            item.forwardFocus = row.index == 0;
            // The uid is captured by value, so the tap does not depend on the row data the builder
            // was given.
            item.onTap = [self, uid = order.rmaOrderUid] {
                if (self)
                    startFlow(self, self->openOrder(uid));
            };
            auto *out = new GlobalListItem(std::move(item));
            out->setAccessibleName(order.rmaNumber);
            return out;
        },
        [](bool, std::function<void()>) -> QWidget * {
            return new GlobalListHeaderWidget({ .columns = headerColumns() });
        },
        this);
    auto *column = new QVBoxLayout(this);
    column->setContentsMargins(24, 24, 24, 24);
    column->addWidget(m_list, 1);
}

void RMAOrdersPage::createNew()
{
    startFlow(this, onCreateNew(std::nullopt));
}

void RMAOrdersPage::createFromPurchaseOrder()
{
    // The empty order is only a marker that selects the purchase order branch in onCreateNew; its
    // contents are never read.
    startFlow(this, onCreateNew(PurchaseOrder {}));
}

QCoro::Task<> RMAOrdersPage::onCreateNew(std::optional<PurchaseOrder> fromPurchaseOrder)
{
    const QPointer<RMAOrdersPage> self(this);
    std::optional<RMAOrder> created;
    if (fromPurchaseOrder)
        created = co_await createRmaOrderFromPurchaseOrder(this, m_screens, std::nullopt);
    else
        created = co_await openCreateRMAOrderDialog(this, m_screens, std::nullopt, std::nullopt);
    // The page may have been destroyed while the dialog was open, so self is tested before this or
    // any member is used again. An empty result means no order was created, and the list is left
    // as it is.
    if (!self || !created)
        co_return;
    co_await RmaOrderOpenDialog::open(this, m_screens, created->rmaOrderUid);
    // Refreshes whatever happened in the dialog, since the order may have been changed or deleted
    // there. The second check is needed because the page can also go away during this wait.
    if (self)
        m_list->refreshResults();
}

QCoro::Task<> RMAOrdersPage::openOrder(QString rmaOrderUid)
{
    const QPointer<RMAOrdersPage> self(this);
    co_await RmaOrderOpenDialog::open(this, m_screens, std::move(rmaOrderUid));
    if (self)
        m_list->refreshResults();
}

QCoro::Task<std::optional<RMAOrder>> createRmaOrderFromPurchaseOrder(
    QWidget *context, RmaScreens screens, std::optional<PurchaseOrder> purchaseOrder)
{
    // Guards the parent widget across each wait below; context itself is a plain pointer and is
    // used only before the first one.
    const QPointer<QWidget> where(context);
    if (!purchaseOrder) {
        // Purchasing is needed only to search for an order, so a caller that passes its own
        // purchase order gets past this without it.
        if (!screens.purchasing)
            co_return std::nullopt;
        purchaseOrder = co_await openPurchaseOrderSearchDialog(context, *screens.purchasing,
            t().rmaOrderCreateFromPurchaseOrderButtonLabel(), PurchaseOrderSearchFilter::rma(),
            [](PurchaseOrderSearchView *view, const PurchaseOrder &order) {
                // Picking a row closes the search and hands that order back as the awaited result.
                closePurchaseOrderSearchDialog(view, order);
            });
        if (!where || !purchaseOrder)
            co_return std::nullopt;
        // The search rows carry no lines: the order is read whole.
        std::optional<PurchaseOrder> whole;
        std::exception_ptr failure;
        try {
            whole = co_await screens.purchasing->purchases.getPurchaseOrder(
                purchaseOrder->purchaseOrderUid, purchaseOrder->storeUid,
                shared_device::tenantUid());
        } catch (...) {
            // The exception is kept instead of reported at once, so that the check that the parent
            // still exists comes before any banner.
            failure = std::current_exception();
        }
        if (!where)
            co_return std::nullopt;
        // Without an order the flow ends here with a banner, using the general text when the
        // exception gives no message.
        if (!whole) {
            const QString message = exceptionMessage(failure);
            GlobalBanner::showErrorBanner(message.isEmpty() ? t().somethingWentWrong() : message);
            co_return std::nullopt;
        }
        purchaseOrder = std::move(whole);
    }
    // The choice is built from the order's received quantities, which is why the lines are needed.
    // A purchase order passed in by the caller is not read again, so it must already carry them.
    const auto picked = co_await SelectProductsDialog::open(
        where, purchaseOrder->getReceivedProductQuantityDetails());
    if (!where || !picked)
        co_return std::nullopt;
    co_return co_await openCreateRMAOrderDialog(where, std::move(screens), *picked, purchaseOrder);
}
