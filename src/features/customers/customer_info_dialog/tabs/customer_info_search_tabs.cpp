// The card's tabs that embed a search (orders, messages, departments) and
// the loyalty balance.

#include "features/customers/customer_info_dialog/customer_info_cubit.h"
#include "features/customers/customer_info_dialog/customer_info_dialog.h"
#include "features/customers/customer_info_dialog/tabs/customer_info_tabs.h"

#include "data/support/flows/start_flow.h"
#include "data/support/money/price.h"
#include "features/customers/search/customer_search_view.h"
#include "features/orders/order_details_open/order_details_open_dialog.h"
#include "features/orders/order_repositories.h"
#include "features/orders/search/order_search_cubit.h"
#include "features/orders/search/order_search_view.h"
#include "features/paging/infinite_pagination_list_view.h"
#include "features/shared/notifications/notification_search.h"
#include "l10n/localizations.h"
#include "ui/banner/global_banner.h"
#include "ui/dialogs/global_confirm_dialog.h"
#include "ui/display/key_value_widgets.h"
#include "ui/fields/global_text_field_search_widget.h"
#include "ui/keys/key_router.h"
#include "ui/overlay/global_loading_overlay_widget.h"
#include "ui/widgets/forms/global_form_section_widget.h"
#include "ui/widgets/global_button.h"

#include <QApplication>
#include <QKeyEvent>
#include <QLineEdit>
#include <QVBoxLayout>

// Puts searches and the loyalty balance of one customer on the card. The tabs with a search build
// their view once, in the constructor, from the customer loaded at that moment; their render() is
// empty, so later card states do not rebuild them. The departments and loyalty tabs also call
// follow(), which is how they answer to changes in the card's state. Opening dialogs and calling
// the cubit run as coroutines handed to startFlow, so code after a co_await checks that its
// widgets still exist.
void CustomerInfoTabBase::refocusOnLeft(QWidget *searchField)
{
    // The handler is registered on the tab, whose body can be replaced, so the field is held by a
    // guarded pointer. Once it is gone the cursor check is skipped and Left goes straight to the
    // tab list.
    const QPointer<QWidget> field(searchField);
    const auto refocus = m_context.refocusTabBar;
    addKeyHandler(this, [field, refocus](const QKeyEvent &event) {
        // Shift+Left (selecting) and Ctrl+Left (by word) must stay with the text, so a Left with
        // any modifier is passed on.
        if (event.key() != Qt::Key_Left || event.modifiers() != Qt::NoModifier || !refocus)
            return KeyResult::ignored;
        // Inside the search text Left moves the cursor until its very start.
        QWidget *focus = QApplication::focusWidget();
        // The search field may be a composite whose inner editor holds the focus, hence the
        // ancestor test beside the equality.
        if (field && focus && (focus == field || field->isAncestorOf(focus))) {
            const auto *line = qobject_cast<QLineEdit *>(focus);
            // With the cursor at 2 in "abc" the key is left to the editor; at 0, which includes an
            // empty field, it falls through to the refocus.
            if (line && line->cursorPosition() > 0)
                return KeyResult::ignored;
        }
        refocus();
        return KeyResult::handled;
    });
}

namespace {

OrderBodyFlags customerOrderBody()
{
    return { .showOrderState = true,
        .showOrderType = true,
        .showTotal = true,
        .showDeliveryState = true,
        .dense = true };
}

} // namespace

// Order and repositories come by value because the coroutine goes on after its caller has
// returned. The list is guarded, since the card may close while the order's dialog is open.
QCoro::Task<> openCustomerOrder(QWidget *context, OrderRepositories repositories, Order order,
    QPointer<InfinitePaginationListView> list)
{
    const auto changed = co_await onOpenOrderDetailsDialog(context, std::move(order), repositories);
    // Only a result equal to true reloads the list, so merely looking at an order costs no new
    // search.
    if (changed == true && list)
        list->refreshResults();
}

QWidget *customerOrderRowBody(const Order &order)
{
    // Created without a parent: whoever places the body in a row must take it over.
    return new GlobalListItemBodyOrderWidget(order, customerOrderBody());
}

CustomerInfoOrdersTabWidget::CustomerInfoOrdersTabWidget(
    CustomerInfoTabContext context, QWidget *parent)
    : CustomerInfoTabBase(std::move(context), parent)
{
    setObjectName(QStringLiteral("customerInfoOrdersTab"));
    // The context parameter was moved into the base, so from here on only m_context may be read.
    const Customer *c = m_context.cubit->state().loaded();
    // The repositories are dereferenced below. Leaving here keeps m_view null, so callers of
    // view() must allow for that.
    if (!c || !m_context.screens.orders) {
        setBody(new QWidget);
        return;
    }
    OrderSearchView::Args args;
    args.filter = OrderSearchFilter::individualCustomer(c->customerUid);
    args.sortBy = OrderInfinitePaginationSearchCubit::kDefaultSortField;
    args.searchHintText = t().orderSearchHintTextCustomerView();
    args.itemBodyBuilder
        = [](OrderSearchView *, const Order &order) { return customerOrderRowBody(order); };
    // Captures nothing: repositories and list are taken from the view that reports the press.
    args.onItemPressed = [](OrderSearchView *view, const Order &order) {
        startFlow(view, openCustomerOrder(view, view->repositories(), order, view->listView()));
    };
    m_view = new OrderSearchView(*m_context.screens.orders, std::move(args));
    setBody(m_view);
    refocusOnLeft(m_view->listView()->searchField());
}

CustomerInfoMessagesTabWidget::CustomerInfoMessagesTabWidget(
    CustomerInfoTabContext context, QWidget *parent)
    : CustomerInfoTabBase(std::move(context), parent)
{
    setObjectName(QStringLiteral("customerInfoMessagesTab"));
    const Customer *c = m_context.cubit->state().loaded();
    // Both repositories are dereferenced for the view, so lacking either one leaves the tab empty
    // and view() null.
    if (!c || !m_context.screens.notifications || !m_context.screens.stores) {
        setBody(new QWidget);
        return;
    }
    NotificationSearchView::Args args;
    args.filter = NotificationSearchFilter::individualCustomer(*c);
    args.onFilterPressed = NotificationSearchView::defaultFilterPressed;
    // The tab is narrow: its one filter button stands beside the search.
    args.filterUnderNoResults = false;
    args.onArrowLeft = m_context.refocusTabBar;
    m_view = new NotificationSearchView(
        { *m_context.screens.notifications, *m_context.screens.stores }, std::move(args));
    setBody(m_view);
    refocusOnLeft(m_view->listView()->searchField());
}

CustomerInfoChildrenTabWidget::CustomerInfoChildrenTabWidget(
    CustomerInfoTabContext context, QWidget *parent)
    : CustomerInfoTabBase(std::move(context), parent)
{
    setObjectName(QStringLiteral("customerInfoChildrenTab"));
    const Customer *c = m_context.cubit->state().loaded();
    // Returning here also skips follow(), so react() is not hooked up for a tab built without a
    // customer.
    if (!c) {
        setBody(new QWidget);
        return;
    }
    CustomerSearchViewArgs args;
    args.customerParentUid = c->customerUid;
    args.allowExternalSearch = false;
    args.fetchOnOpen = true;
    args.autofocus = false;
    args.onSearchArrowLeft = m_context.refocusTabBar;
    args.showActions = false;
    args.itemActionsBuilder
        = [this](QWidget *, const Customer &child,
              std::function<void()> refresh) -> std::optional<QList<GlobalListItemAction>> {
        // Every row's callback runs the same search again.
        m_refresh = refresh;
        // Each action copies the child, as the row's reference need not last until the press.
        return QList<GlobalListItemAction> {
            GlobalListItemAction::show(
                [this, child, refresh] { startFlow(this, runView(child, refresh)); }),
            GlobalListItemAction::delete_([this, child] { startFlow(this, runRemove(child)); }),
        };
    };
    m_view = new CustomerSearchView(m_context.screens, std::move(args));
    setBody(m_view);
    if (auto *list = m_view->listView())
        refocusOnLeft(list->searchField());
    // Comes last, after m_view is set. With render() empty, it is here for react().
    follow();
}

void CustomerInfoChildrenTabWidget::react()
{
    const auto &now = m_context.cubit->state().childCustomerRemoveState;
    const auto &before = m_context.cubit->previousState().childCustomerRemoveState;
    // Runs on every card state. Without this check an unrelated change, such as a loyalty balance
    // arriving after a removal, would show the success banner again.
    if (now == before)
        return;
    auto &overlay = GlobalLoadingOverlayWidget::of(this);
    // Any state other than in progress hides the overlay, so failure and success both release it.
    now.isInProgress() ? overlay.show() : overlay.hide();
    // A missing and an empty error text both give the general message; the error is dereferenced
    // only when it holds text.
    if (now.isError())
        GlobalBanner::showErrorBanner(
            now.error.value_or(QString()).isEmpty() ? t().somethingWentWrong() : *now.error);
    if (now.isComplete()) {
        GlobalBanner::showSuccessBanner(
            t().customerInfoDialogChildCustomerRemovedBannerText(now.data.value_or(QString())));
        // Empty until the list has asked for a row's actions.
        if (m_refresh)
            m_refresh();
    }
}

QCoro::Task<> CustomerInfoChildrenTabWidget::runView(Customer child, std::function<void()> refresh)
{
    const QPointer<CustomerInfoChildrenTabWidget> self(this);
    const auto result
        = co_await CustomerInfoDialog::open(this, m_context.screens, child.customerUid, false);
    // Closing the card without a result, or with one that does not ask for a refresh, leaves the
    // list as it is.
    if (self && result && result->refreshList && refresh)
        refresh();
}

QCoro::Task<> CustomerInfoChildrenTabWidget::runRemove(Customer child)
{
    const QPointer<CustomerInfoChildrenTabWidget> self(this);
    auto *cubit = m_context.cubit;
    const auto yes = co_await GlobalConfirmDialog::open(this, GlobalConfirmDialogType::delete_,
        { .bodyText
            = t().customerInfoDialogChildCustomerRemoveConfirmationDialogText(child.displayName) });
    // The tab may have gone while the question was open; anything but a clear yes also ends here.
    if (!self || yes != true)
        co_return;
    // Started on the cubit rather than the tab. The outcome comes back through
    // childCustomerRemoveState, which react() turns into overlay, banner and refresh.
    startFlow(cubit, cubit->onRemoveChildCustomer(child));
}

CustomerInfoLoyaltyTabWidget::CustomerInfoLoyaltyTabWidget(
    CustomerInfoTabContext context, QWidget *parent)
    : CustomerInfoTabBase(std::move(context), parent)
{
    setObjectName(QStringLiteral("customerInfoLoyaltyTab"));
    follow();
    // Read once per card: a balance loaded (or failed) waits for the
    // refresh button.
    const auto &s = m_context.cubit->state();
    // Without a loyalty id nothing is requested and the balance stays at "...".
    if (s.customerLoyaltyPoints.isIdle() && s.loaded() && !s.loaded()->loyaltyId.isEmpty())
        startFlow(m_context.cubit, m_context.cubit->onRefreshCustomerLoyaltyPoints());
}

QString customerLoyaltyBalanceText(const AsyncData<CustomerLoyaltyPoints> &points)
{
    // A completed state without data falls through to "...", the same text as idle and in
    // progress.
    if (points.isComplete() && points.data)
        return toPrice(points.data->balance).displayable();
    if (points.isError())
        return t().retry();
    return QStringLiteral("...");
}

void CustomerInfoLoyaltyTabWidget::render()
{
    const auto &points = m_context.cubit->state().customerLoyaltyPoints;
    // The first call finds m_shown empty and always builds. Later states with equal points keep
    // the body, so the refresh button is not replaced, nor its focus lost, by unrelated changes.
    if (m_shown && *m_shown == points)
        return;
    m_shown = points;
    // The callback captures the cubit alone, as the button belongs to a body that the next change
    // of points replaces.
    auto *refresh = new GlobalButtonIcon(
        { .label = t().retry(), .icon = KitIcon::refresh, .compact = true },
        [cubit = m_context.cubit] { startFlow(cubit, cubit->onRefreshCustomerLoyaltyPoints()); });
    refresh->setObjectName(QStringLiteral("customerLoyaltyRefresh"));
    auto *balance = new GlobalFlexKeyValueWidget({ .key = t().loyaltyPointsBalance(),
        .value = customerLoyaltyBalanceText(points),
        .keyFlex = 1,
        .valueFlex = 2,
        .boldKey = true });
    balance->setObjectName(QStringLiteral("customerLoyaltyBalance"));
    balance->setAccessibleName(t().loyaltyPointsBalance());
    auto *section = new GlobalFormSectionWidget(
        { .title = t().loyaltyTab(), .actions = { refresh }, .children = { balance } });
    auto *face = new QWidget;
    auto *column = new QVBoxLayout(face);
    column->setContentsMargins(20, 20, 20, 20);
    column->addWidget(section);
    // Takes up the spare height, keeping the section at the top.
    column->addStretch(1);
    setBody(face);
}
