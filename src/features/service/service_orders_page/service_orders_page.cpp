/*
 * Shows the service orders in two stages. The constructor puts up a working indicator and starts
 * reading the stores; when they arrive, build() replaces the indicator with the cubit, the filter
 * button and the list. Until then the cubit and list pointers are null, the filter does not open,
 * and typed characters are collected for the search field. After that the list, the filter dialog
 * and the reload after an order dialog share the one cubit. Each coroutine here that touches the
 * page after a wait first checks that the page still exists.
 */
#include "features/service/service_orders_page/service_orders_page.h"

#include "data/repository/store_repository.h"
#include "data/support/flows/start_flow.h"
#include "data/support/session/user_manager.h"
#include "features/paging/list_search_page_layout.h"
#include "features/service/service_order_create/create_service_order_dialog.h"
#include "features/service/service_order_open/service_order_open_dialog.h"
#include "features/service/service_orders_page/service_orders_cubit.h"
#include "features/service/service_orders_page/service_orders_filter_dialog.h"
#include "features/shared/device_context.h"
#include "l10n/formatting.h"
#include "l10n/localizations.h"
#include "ui/banner/global_banner.h"
#include "ui/display/global_chip_widget.h"
#include "ui/fields/global_text_field_search_widget.h"
#include "ui/keys/callback_shortcuts.h"
#include "ui/keys/key_router.h"
#include "ui/widgets/global_button.h"
#include "ui/widgets/global_count_bubble_widget.h"
#include "ui/widgets/global_working_indicator_widget.h"

#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QVBoxLayout>

namespace {

// The room before the first column and after the last: the texts of the
// rows and the header do not start at the band's very edge.
constexpr double kEdgeGap = 16;

QWidget *createdByCell(const ServiceOrder &order)
{
    auto *cell = new QWidget;
    auto *row = new QHBoxLayout(cell);
    row->setContentsMargins(0, 0, 0, 0);
    // The date keeps its width and a gap before the next column; the name
    // gives way.
    row->setSpacing(8);
    row->addWidget(new GlobalCellTextWidget(order.createdBy, 1), 1);
    auto *date = new GlobalCellTextWidget(formatDateTime(order.createdAt), 1);
    date->setSizePolicy(QSizePolicy::Fixed, QSizePolicy::Preferred);
    row->addWidget(date);
    row->addSpacing(12);
    return cell;
}

QWidget *statusCell(const ServiceOrder &order)
{
    auto *cell = new QWidget;
    auto *row = new QHBoxLayout(cell);
    row->setContentsMargins(0, 0, 0, 0);
    row->addWidget(GlobalChipWidget::text(order.serviceStatusName, StatePair::information, true));
    // The stretch takes up the spare width, so the chip keeps its own size at the start of the
    // cell.
    row->addStretch();
    return cell;
}

// The new order is not opened: the page shows it on its current page.
QCoro::Task<std::optional<ListSearchPageLayoutModalResult>> createOrder(
    QWidget *context, ServiceScreens screens)
{
    // The screens come in by value because this coroutine is suspended while the dialog is open,
    // and a reference could outlive what it refers to.
    const auto created = co_await CreateServiceOrderDialog::open(context, std::move(screens));
    // Without a created order the caller gets no result, so there is neither a banner nor a
    // request to refresh.
    if (!created)
        co_return std::nullopt;
    GlobalBanner::showSuccessBanner(t().serviceWasCreated());
    co_return ListSearchPageLayoutModalResult { .refresh = true };
}

} // namespace

ServiceOrdersPage::ServiceOrdersPage(ServiceScreens screens, QWidget *parent)
    : QWidget(parent)
    , m_screens(std::move(screens))
{
    setObjectName(QStringLiteral("serviceOrdersPage"));
    m_column = new QVBoxLayout(this);
    m_column->setContentsMargins(0, 0, 0, 0);
    m_working = new GlobalWorkingIndicatorWidget(50);
    m_column->addWidget(m_working, 1, Qt::AlignCenter);
    // Until the stores are read there is no search field: the page holds
    // the keyboard and keeps what is typed for the field.
    setFocusPolicy(Qt::StrongFocus);
    setFocus(Qt::OtherFocusReason);
    // The shortcut is active before the stores are read; openFilter() ignores it until there is a
    // cubit.
    addKeyHandler(this,
        shortcutsHandler(ShortcutsHelper::createBindings(
            { ShortcutsHelper::defined().filter.bind([this] { openFilter(); }) })));
    // This comes last because the coroutine may run on into build() without suspending, and
    // build() needs the layout and the indicator to be there.
    startFlow(this, loadStores());
}

// The first store with a matching uid wins. An order from a store outside the list gives no value,
// which the row shows as an empty store cell.
std::optional<Store> ServiceOrdersPage::getStore(
    const ServiceOrder &order, const QList<Store> &stores)
{
    for (const Store &store : stores) {
        if (store.storeUid == order.storeUid)
            return store;
    }
    return std::nullopt;
}

QCoro::Task<> ServiceOrdersPage::loadStores()
{
    // The page can be closed during the read, so the pointer is checked before any member is used
    // again. If the read throws, the lines after it are skipped and build() is not reached.
    const QPointer<ServiceOrdersPage> self(this);
    // Without the stores the page keeps its working indicator, as the
    // table would have no store names to show.
    const StoreListResponse stores
        = co_await m_screens.stores->listStores(UserManager::instance().user().tenantUid,
            std::nullopt, std::nullopt, std::nullopt, shared_device::store().organizationUid);
    if (!self)
        co_return;
    // The stores must be set before build(), which copies them into the function that makes the
    // rows.
    m_stores = stores.items;
    build();
}

// Meant to run once, after the stores are known: it deletes the indicator and creates the cubit
// and list that the rest of the page tests for.
void ServiceOrdersPage::build()
{
    delete m_working;
    m_working = nullptr;
    // The cubit comes before the widgets below, since the bubble reads its filter at once and the
    // list is made over it. The page is its parent and so deletes it.
    m_cubit = new ServiceOrdersCubit(UserManager::instance().user(), *m_screens.service, this);

    // The starting count is set here because the signal below reports only later changes.
    m_filterCount = new GlobalCountBubbleWidget(m_cubit->filter().activeFiltersCount());
    m_filterButton = GlobalButtonSecondary::withShortcutHint(t().filter(), [this] { openFilter(); },
        ShortcutsHelper::defined().filter, { .suffixWidget = m_filterCount });
    m_filterButton->setObjectName(QStringLiteral("serviceOrdersFilterButton"));
    connect(m_cubit, &CubitBase::stateChanged, m_filterCount,
        [this] { m_filterCount->setCount(m_cubit->filter().activeFiltersCount()); });

    ListSearchPageLayoutArgs args;
    // Off the window's edges, where a tap on the filter button or a row's
    // first column would miss.
    args.insets = { 20, 30, 20, 30 };
    args.autofocusFirstRow = true;
    args.search = { .enabled = true, .hintText = t().serviceOrdersSearchHintText() };
    args.leadingButton = m_filterButton;
    // These nine entries must match the cells built for each row below in order, width and flex,
    // or the headings no longer stand over their columns.
    args.header = new GlobalTableHeaderWidget({
        { .width = kEdgeGap, .child = new QWidget },
        { .width = 90, .child = new GlobalTableHeaderTextWidget(t().serviceNumberAbbr()) },
        { .flex = 3, .child = new GlobalTableHeaderTextWidget(t().title()) },
        { .flex = 2, .child = new GlobalTableHeaderTextWidget(t().type()) },
        { .flex = 2, .child = new GlobalTableHeaderTextWidget(t().status()) },
        { .flex = 2, .child = new GlobalTableHeaderTextWidget(t().assigned()) },
        { .flex = 4, .child = new GlobalTableHeaderTextWidget(t().createdBy()) },
        { .flex = 2, .child = new GlobalTableHeaderTextWidget(t().store()) },
        { .width = kEdgeGap, .child = new QWidget },
    });
    const ServiceScreens screens = m_screens;
    args.create = [screens](QWidget *context) { return createOrder(context, screens); };
    // The row function gets its own copy of the stores, so a later change to m_stores would not
    // reach the rows.
    const QList<Store> stores = m_stores;
    ServiceOrdersCubit *cubit = m_cubit;
    m_list = makeListSearchPageLayout(
        m_cubit, std::move(args),
        [stores](const ServiceOrder &order) {
            const auto store = getStore(order, stores);
            return QList<GlobalTableCell> {
                { .width = kEdgeGap, .child = new QWidget },
                { .width = 90, .child = new GlobalCellTextWidget(order.serviceNumber, 1) },
                { .flex = 3, .child = new GlobalCellTextWidget(order.title) },
                { .flex = 2, .child = new GlobalCellTextWidget(order.serviceTypeName) },
                { .flex = 2, .child = statusCell(order) },
                { .flex = 2, .child = new GlobalCellTextWidget(order.assignedUserDisplayName) },
                { .flex = 4, .child = createdByCell(order) },
                { .flex = 2, .child = new GlobalCellTextWidget(store ? store->name : QString()) },
                { .width = kEdgeGap, .child = new QWidget },
            };
        },
        [this, cubit](int row) {
            // The row number is checked against the present data, which may have changed since the
            // row was drawn: with 3 items left, row 5 is ignored, and so is any row while there is
            // no data.
            const auto &data = cubit->state().itemList.data;
            if (data && row >= 0 && row < data->items.size())
                startFlow(this, openOrder(data->items.at(row)));
        });
    m_column->addWidget(m_list, 1);
    // Noted before the page gives up its focus policy. Focus moves to the search only if the page
    // had it or something was typed, so focus that the user has put elsewhere otherwise stays
    // there.
    const bool heldTheKeyboard = hasFocus();
    setFocusPolicy(Qt::NoFocus);
    // The search takes over the keyboard, with what was typed so far.
    if (auto *search = m_list->searchField()) {
        // The exchange hands over the text and empties the buffer in one step.
        if (!m_typedAhead.isEmpty())
            search->setText(std::exchange(m_typedAhead, QString()));
        if (heldTheKeyboard || !search->text().isEmpty())
            search->lineEdit()->setFocus(Qt::OtherFocusReason);
    }
}

void ServiceOrdersPage::keyPressEvent(QKeyEvent *event)
{
    const QString text = event->text();
    // Shift is not among the excluded modifiers, so capitals are collected, while Ctrl+F is left
    // to the shortcuts. Backspace yields a control character, which is not printable, and so is
    // passed on too.
    const bool printable = !text.isEmpty() && text.at(0).isPrint()
        && !(event->modifiers() & (Qt::ControlModifier | Qt::AltModifier | Qt::MetaModifier));
    if (!m_list && printable) {
        m_typedAhead += text;
        event->accept();
        return;
    }
    // The base class ignores keys it has no use for, so they go on to the parent widget.
    QWidget::keyPressEvent(event);
}

// The order is taken by value, as a reload may replace the list it came from while the dialog is
// open.
QCoro::Task<> ServiceOrdersPage::openOrder(ServiceOrder order)
{
    const QPointer<ServiceOrdersPage> self(this);
    const auto result = co_await ServiceOrderOpenDialog::open(
        this, m_screens, order.serviceOrderUid, order.storeUid);
    // The page is checked first, because m_cubit may be read only if the page outlived the dialog.
    if (self && result && result->refresh)
        co_await m_cubit->onRefreshCurrentPage();
}

void ServiceOrdersPage::openFilter()
{
    if (m_cubit)
        startFlow(this, ServiceOrdersFilterDialog::open(this, m_cubit, m_screens));
}
