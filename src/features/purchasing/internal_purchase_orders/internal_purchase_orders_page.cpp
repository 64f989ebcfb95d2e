/*
 * Shows one of three things in a stacked layout: a working indicator, an error with a retry, or
 * the order list. The constructor starts loadStores(), which fills the store map and then builds
 * the list, because the rows look up their store names there; a failed read leads to the error
 * instead, whose retry starts the same read again. Opening and creating orders run as coroutines
 * that hold the page by QPointer and check it again after waiting, since the page can be destroyed
 * while a dialog or a read is pending. Both end in the same step, which shows the order and then
 * reloads the list.
 */
#include "features/purchasing/internal_purchase_orders/internal_purchase_orders_page.h"

#include "data/repository/store_repository.h"
#include "data/support/flows/start_flow.h"
#include "data/support/money/price.h"
#include "features/paging/infinite_pagination_list_view.h"
#include "features/purchasing/internal_purchase_orders/create_internal_purchase_order_dialog.h"
#include "features/purchasing/internal_purchase_orders/internal_purchase_order_context.h"
#include "features/purchasing/internal_purchase_orders/internal_purchase_order_dialog.h"
#include "features/purchasing/internal_purchase_orders/internal_purchase_orders_cubit.h"
#include "features/purchasing/internal_purchase_orders/internal_purchase_orders_filter_dialog.h"
#include "l10n/formatting.h"
#include "l10n/localizations.h"
#include "ui/display/global_chip_widget.h"
#include "ui/display/rich_text_builder.h"
#include "ui/display/small_displays.h"
#include "ui/display/state_colors.h"
#include "ui/keys/callback_shortcuts.h"
#include "ui/keys/key_router.h"
#include "ui/keys/shortcuts.h"
#include "ui/lists/list_header_title.h"
#include "ui/lists/order_list_bodies.h"
#include "ui/status/global_status_widgets.h"
#include "ui/theme/app_theme.h"
#include "ui/widgets/global_button.h"
#include "ui/widgets/global_working_indicator_widget.h"

#include <QApplication>
#include <QHBoxLayout>
#include <QStackedLayout>
#include <QVBoxLayout>

namespace {
constexpr int kPageInset = 24;
} // namespace

namespace InternalPurchaseOrderColumns {
// The header and the rows both use these constants, which keeps titles over their cells. The
// weights add up to 1 + 3 + 3 + 2 + 3 = 12, so a store column weighs three times the order number
// column.
inline constexpr ListColumnConfig order = columnFlex(1);
inline constexpr ListColumnConfig fromStore = columnFlex(3);
inline constexpr ListColumnConfig toStore = columnFlex(3);
inline constexpr ListColumnConfig status = columnFlex(2);
inline constexpr ListColumnConfig createdBy = columnFlex(3);
} // namespace InternalPurchaseOrderColumns

namespace {

namespace C = InternalPurchaseOrderColumns;

QWidget *heading(const QString &text)
{
    return listHeaderTitle(text);
}

// Amounts stand at the right, as in the other lists; the column is as wide
// as its title in the language shown ("Kokonaiskustannus").
ListColumnConfig totalCostColumn()
{
    // Worked out at each call, since the title depends on the language; the header and the rows
    // both call it and so agree on the width.
    return columnHoldingHeaderTitle(columnWidth(120).centeredRight(), t().totalCost());
}

QWidget *cellText(const QString &text, int lines = 2)
{
    return kitText(text, TextStyleRole::bodyMedium, {}, lines);
}

// The author takes the spare width and the time keeps its own at the right. createdHeading()
// repeats these margins, spacing and stretch, so a change here must be made there too.
QWidget *createdCell(const InternalPurchaseOrder &order)
{
    auto *cell = new QWidget;
    auto *row = new QHBoxLayout(cell);
    row->setContentsMargins(0, 0, 0, 0);
    row->setSpacing(8);
    row->addWidget(cellText(order.createdBy, 1), 1);
    row->addWidget(cellText(formatDateTime(order.createdAt), 1), 0, Qt::AlignRight);
    return cell;
}

// Titled over both parts of its cells: who at the left, when at the right.
QWidget *createdHeading()
{
    auto *cell = new QWidget;
    auto *row = new QHBoxLayout(cell);
    row->setContentsMargins(0, 0, 0, 0);
    row->setSpacing(8);
    row->addWidget(heading(t().createdBy()), 1);
    row->addWidget(heading(t().dateCreated()), 0, Qt::AlignRight);
    return cell;
}

ColorPair chipColors(InternalPurchaseOrderStatusENUM status)
{
    using S = InternalPurchaseOrderStatusENUM;
    // Cancelled and unknown leave the switch for the red pair below, as would a value outside the
    // enum. Without a default case the compiler can warn when a new status is not handled here.
    switch (status) {
    case S::new_:
        return { QColor(0xFF001B9F), QColor(0xFFE5E9FC) };
    case S::readyForConfirmation:
        return { QColor(0xFF8F6600), QColor(0xFFF7E8D3) };
    case S::preparingForShipment:
    case S::inTransit:
    case S::arrived:
        return stateColors(StatePair::information);
    case S::complete:
        return stateColors(StatePair::success);
    case S::cancelled:
    case S::unknown:
        break;
    }
    return { QColor(0xFFC20A0A), QColor(0xFFF8DDD7) };
}

} // namespace

QWidget *internalPurchaseOrderStatusChip(InternalPurchaseOrderStatusENUM status)
{
    auto *chip = GlobalChipWidget::text(label(status), chipColors(status), true);
    chip->setObjectName(QStringLiteral("internalPurchaseOrderStatusChip"));
    chip->setAccessibleName(label(status));
    return chip;
}

InternalPurchaseOrdersPage::InternalPurchaseOrdersPage(
    InternalPurchaseOrderRepositories repositories, QWidget *parent)
    : QWidget(parent)
    , m_repositories(repositories)
{
    setObjectName(QStringLiteral("internalPurchaseOrdersPage"));
    setAccessibleName(t().internalOrder());
    // The loading page must be added first: the retry in showStoresFailed() returns to it by index
    // 0.
    m_stack = new QStackedLayout(this);
    auto *loading = new QWidget;
    auto *centre = new QVBoxLayout(loading);
    centre->addWidget(new GlobalWorkingIndicatorWidget(32), 0, Qt::AlignCenter);
    m_stack->addWidget(loading);
    addKeyHandler(this,
        shortcutsHandler(
            ShortcutsHelper::createBindings({ ShortcutsHelper::defined().createNew.bind([this] {
                // The key is bound before the stores are read, so it must do nothing until the
                // list exists.
                if (m_list)
                    onCreateInternalPurchaseOrder();
            }) })));
    // Kept last, because the coroutine runs at once up to its first suspension and can already
    // reach m_stack from there.
    startFlow(this, loadStores(this));
}

void InternalPurchaseOrdersPage::showStoresFailed(const QString &message)
{
    // The error widget keeps the callback, so it holds the page by a guarded pointer and checks it
    // on each press.
    QPointer<InternalPurchaseOrdersPage> self(this);
    auto *error = GlobalErrorWidget::retry(
        [self] {
            if (!self)
                return;
            // Shows the working indicator during the new read. The error page stays in the stack,
            // hidden, until another failure replaces it.
            self->m_stack->setCurrentIndex(0);
            startFlow(self.data(), loadStores(self));
        },
        t().somethingWentWrong(), { .subtitle = message });
    error->setObjectName(QStringLiteral("internalPurchaseOrdersStoresFailed"));
    // The old error may be the widget whose retry button started this read, with its click handler
    // still running if the read failed at once. It is therefore taken out and hidden now but
    // deleted later, from the event loop.
    if (m_storesFailed) {
        m_stack->removeWidget(m_storesFailed);
        m_storesFailed->hide();
        m_storesFailed->deleteLater();
    }
    m_storesFailed = error;
    m_stack->addWidget(error);
    m_stack->setCurrentWidget(error);
}

QString InternalPurchaseOrdersPage::storeName(const QString &storeUid) const
{
    const auto found = m_stores.constFind(storeUid);
    return found == m_stores.cend() ? storeUid : found->name;
}

// Static, with the page passed as a QPointer, because the coroutine can outlive the page. After
// the await, nothing of the page may be touched before self is checked again.
QCoro::Task<> InternalPurchaseOrdersPage::loadStores(QPointer<InternalPurchaseOrdersPage> self)
{
    if (!self)
        co_return;
    QList<Store> stores;
    QString failure;
    try {
        auto read = self->m_repositories.stores.listStores(internal_purchase_orders::tenantUid(),
            std::nullopt, std::nullopt, std::nullopt, internal_purchase_orders::organizationUid());
        stores = (co_await std::move(read)).items;
    } catch (...) {
        failure = exceptionMessage(std::current_exception());
    }
    if (!self)
        co_return;
    // Tests for null, not for empty: a message that is empty but not null still counts as a
    // failure.
    if (!failure.isNull()) {
        // The list needs the store names; without them it does not show,
        // but the page says why and offers to read them again rather than
        // working on for good.
        self->showStoresFailed(failure);
        co_return;
    }
    // The map must be full before buildList(), whose rows read their names from it. Inserting by
    // uid lets a repeated read overwrite entries instead of doubling them.
    for (const Store &store : stores)
        self->m_stores.insert(store.storeUid, store);
    self->buildList();
}

void InternalPurchaseOrdersPage::buildList()
{
    // The ownership moves to the list further down. The plain pointer must be taken before that
    // move, and it is what the filter dialog works on.
    auto owned = std::make_unique<InternalPurchaseOrdersCubit>(
        m_repositories.internalPurchases, internal_purchase_orders::organizationUid());
    m_cubit = owned.get();
    InfinitePaginationListViewArgs args;
    args.hideSearchField = true;
    args.foundText = &AppLocalizations::foundInternalOrders;
    args.onFilterPressed = [this] { onOpenFilterDialog(); };
    args.actions = [this] {
        auto *create = GlobalButtonPrimary::createNew(
            t().createNew(), [this] { onCreateInternalPurchaseOrder(); });
        create->setObjectName(QStringLiteral("createNewButton"));
        return QList<QWidget *> { create };
    };
    QPointer<InternalPurchaseOrdersPage> self(this);
    m_list = makeInfinitePaginationListView(
        std::move(owned), std::move(args),
        [self](const InfinitePaginationItemBuilderData<InternalPurchaseOrder> &row) {
            // A copy, so that the tap handler keeps its own order after the builder's row data is
            // gone.
            const InternalPurchaseOrder order = row.item;
            auto *cells = new ListBodyColumns;
            // Without the page there is no store map, and the names are left empty.
            const QString from = self ? self->storeName(order.sendingStoreUid) : QString();
            const QString to = self ? self->storeName(order.receivingStoreUid) : QString();
            cells->add(cellText(order.internalPurchaseOrderNumber, 1), C::order);
            cells->add(cellText(from), C::fromStore);
            cells->add(cellText(to), C::toStore);
            auto *chipCell = new QWidget;
            auto *chipRow = new QHBoxLayout(chipCell);
            chipRow->setContentsMargins(0, 0, 0, 0);
            chipRow->addWidget(internalPurchaseOrderStatusChip(order.status));
            // The stretch takes the rest of the column, so the chip is not drawn out to its full
            // width.
            chipRow->addStretch(1);
            cells->add(chipCell, C::status);
            cells->add(createdCell(order), C::createdBy);
            cells->add(new GlobalAmountTextWidget(order.totalCost()), totalCostColumn());
            GlobalListItem::Args item;
            item.body = cells;
            item.onTap = [self, order] {
                if (self)
                    self->openOrder(order);
            };
            item.copyText = order.internalPurchaseOrderNumber;
            item.copyLabel = t().order();
            auto *out = new GlobalListItem(std::move(item));
            // Gives a row one spoken name: with the title "Order", number 17 and stores A and B it
            // is "Order 17 A → B".
            out->setAccessibleName(t().order() + QStringLiteral(" ")
                + order.internalPurchaseOrderNumber + QStringLiteral(" ") + from
                + QStringLiteral(" → ") + to);
            return out;
        },
        [](bool, std::function<void()>) -> QWidget * {
            // The titles are added in the same order and with the same column settings as the
            // cells above; a column changed in one place must be changed in the other.
            auto *cells = new ListBodyColumns;
            cells->add(heading(t().order()), C::order);
            cells->add(heading(t().fromStore()), C::fromStore);
            cells->add(heading(t().toStore()), C::toStore);
            cells->add(heading(t().status()), C::status);
            cells->add(createdHeading(), C::createdBy);
            cells->add(heading(t().totalCost()), totalCostColumn());
            return new GlobalListHeaderWidget({ .columns = cells });
        },
        this);
    // The inset of the purchase orders page beside it in the menu: the list
    // and its buttons do not touch the window's edges.
    auto *inset = new QWidget;
    auto *column = new QVBoxLayout(inset);
    column->setContentsMargins(kPageInset, kPageInset, kPageInset, kPageInset);
    column->addWidget(m_list);
    m_stack->addWidget(inset);
    m_stack->setCurrentWidget(inset);
    // The page frame kept the keys while the stores came: they go to the
    // orders now, unless the user has gone on elsewhere.
    const QWidget *focused = QApplication::focusWidget();
    // Focus is taken when nothing has it, or when the page itself or a widget around it does. A
    // focused widget inside the page or beside it keeps the keys.
    if (!focused || focused == this || focused->isAncestorOf(this))
        m_list->body()->rows()->takeFocusAtFirstRow();
}

void InternalPurchaseOrdersPage::onCreateInternalPurchaseOrder()
{
    startFlow(this, createAndOpen(this));
}

void InternalPurchaseOrdersPage::openOrder(const InternalPurchaseOrder &order)
{
    startFlow(this, openAndRefresh(this, order));
}

void InternalPurchaseOrdersPage::onOpenFilterDialog()
{
    // The cubit exists only once the list is built; before that there is no filter to show.
    if (m_cubit)
        startFlow(
            this, InternalPurchaseOrdersFilterDialog::open(this, m_cubit, m_repositories.stores));
}

QCoro::Task<> InternalPurchaseOrdersPage::createAndOpen(QPointer<InternalPurchaseOrdersPage> self)
{
    if (!self)
        co_return;
    auto create = CreateInternalPurchaseOrderDialog::open(self, self->m_repositories);
    const std::optional<InternalPurchaseOrder> created = co_await std::move(create);
    // A cancelled dialog gives no order, so nothing opens and the list is not reloaded. Otherwise
    // the new order takes the same path as a tapped row, including the reload at its end.
    if (self && created)
        co_await openAndRefresh(self, *created);
}

// The order is taken by value: the coroutine's frame needs its own copy, since the caller's
// reference may be gone after the first suspension.
QCoro::Task<> InternalPurchaseOrdersPage::openAndRefresh(
    QPointer<InternalPurchaseOrdersPage> self, InternalPurchaseOrder order)
{
    if (!self)
        co_return;
    // For a uid that is not in the map, value() gives a default Store. The dialog then opens with
    // that, whereas the list row shows the uid.
    const Store from = self->m_stores.value(order.sendingStoreUid);
    const Store to = self->m_stores.value(order.receivingStoreUid);
    auto open = InternalPurchaseOrderOpenDialog::open(self, self->m_repositories, from, order, to);
    co_await std::move(open);
    // Status changes made in the dialog show in the list.
    if (self && self->m_list)
        self->m_list->refreshResults();
}
