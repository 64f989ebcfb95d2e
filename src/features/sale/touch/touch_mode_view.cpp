#include "features/sale/touch/touch_mode_view.h"

#include "data/support/flows/start_flow.h"
#include "data/support/session/user_manager.h"
#include "features/products/search/store_product_search_cubit.h"
#include "features/sale/sale_cubit/sale_cubit.h"
#include "features/sale/sale_links.h"
#include "features/sale/touch/nav_bar_widget.h"
#include "features/sale/touch/order_widget.h"
#include "features/sale/touch/products_view.h"
#include "features/sale/touch/quick_sale_category_cubit.h"
#include "features/sale/touch/touch_dialog_scan_guard.h"
#include "features/sale/typed_text_keys.h"
#include "features/shared/device_context.h"
#include "ui/fields/global_text_field_search_widget.h"
#include "ui/keys/callback_shortcuts.h"
#include "ui/keys/key_router.h"
#include "ui/status/backend_contact_banner.h"
#include "ui/theme/app_theme.h"

#include <QApplication>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLineEdit>
#include <QTimer>
#include <QVBoxLayout>

namespace {

QCoro::Task<> openTouchNeighbour(SaleNeighbour which, QPointer<QWidget> context)
{
    if (context)
        co_await openSaleNeighbour(which, context);
}

QCoro::Task<> addTouchSaleCustomer(QPointer<QWidget> context, QPointer<SaleCubit> sale)
{
    const auto &search = screenLinks<SaleLinks>().customers.searchCustomer;
    if (!context || !sale || !search)
        co_return;
    const std::optional<Customer> chosen = co_await search(context, QString());
    if (chosen && sale)
        co_await sale->onCustomerAdded(*chosen);
}

QCoro::Task<> searchHandling(QPointer<QWidget> context, QPointer<NavBarCubit> bar,
    std::function<QCoro::Task<>(QWidget *, Handling)> search, Handling handling)
{
    if (!context || !search)
        co_return;
    co_await search(context, std::move(handling));
    if (bar)
        bar->onForceRefreshData();
}

} // namespace

TouchModeView::TouchModeView(SaleCubit &sale, TouchSaleContext context, QWidget *parent)
    : QWidget(parent)
    , m_sale(sale)
    , m_context(std::move(context))
{
    setObjectName(QStringLiteral("touchModeView"));
    new TouchDialogScanGuard(this);
    const QPointer<QWidget> self(this);
    const QPointer<SaleCubit> holder(&sale);
    auto neighbour = [self](SaleNeighbour which) {
        return [self, which] {
            if (self)
                startFlow(self, openTouchNeighbour(which, self));
        };
    };
    NavBarActions actions;
    actions.parked = neighbour(SaleNeighbour::orderSearchParked);
    actions.confirmed = neighbour(SaleNeighbour::orderSearchConfirmed);
    actions.settled = neighbour(SaleNeighbour::orderSearchSettled);
    actions.customers = [self, holder] {
        if (self)
            startFlow(self, addTouchSaleCustomer(self, holder));
    };
    actions.till = neighbour(SaleNeighbour::till);
    actions.more = neighbour(SaleNeighbour::more);
    actions.handling = [this](const Handling &handling) {
        startFlow(this, searchHandling(this, navBarCubit(), m_context.handlingSearch, handling));
    };
    actions.logOut = [this] {
        if (m_context.logOut)
            m_context.logOut(this);
    };

    auto *body = new QWidget;
    auto *row = new QHBoxLayout(body);
    row->setContentsMargins(0, 0, 0, 0);
    row->setSpacing(0);
    m_navBar = new NavBarWidget(*navBarCubit(), std::move(actions));
    row->addWidget(m_navBar);
    m_products = new ProductsView(
        sale, m_context.products, productSearchCubit(), quickSaleCategoryCubit());
    row->addWidget(m_products, kProductsShare);
    m_order = new OrderWidget(sale,
        { .orderEnded = [this] { onOrderEnded(); },
            .refreshCounts =
                [this] {
                    if (auto *bar = navBarCubit())
                        bar->onForceRefreshData();
                } });
    m_order->setAutoFillBackground(true);
    QPalette surface = m_order->palette();
    surface.setColor(QPalette::Window, themeColors().surface);
    m_order->setPalette(surface);
    row->addWidget(m_order, kOrderShare);

    const ShortcutBindings bindings = ShortcutsHelper::createBindings({
        ShortcutsHelper::defined().close.bind([this] {
            if (m_context.mainMenu)
                m_context.mainMenu(this);
        }),
    });
    auto *shortcuts = new GlobalCallbackShortcuts(body, bindings);
    // A scan (or a code typed) while a tile or a button has the focus goes
    // to the product search, which looks it up at Enter, as a scan into
    // the field does; the first key moves the focus there. It is a code of
    // its own: it replaces what the field still holds of a search a line
    // was added from, instead of running on at its end.
    addKeyHandler(this, [this](const QKeyEvent &event) { return typeIntoSearch(event); });
    auto *layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->setSpacing(0);
    layout->addWidget(new BackendContactBanner(this));
    layout->addWidget(shortcuts, 1);
    // A key reaches this page's handlers only from a widget inside it. An
    // action that takes its focused control away (the order deleted under
    // its button, the page built again from the menu) leaves the window
    // with no focus, where a scan and Esc went nowhere: the focus comes
    // back to the product search, where the next scan goes.
    connect(qApp, &QApplication::focusChanged, this, [this](QWidget *, QWidget *now) {
        if (!now)
            reclaimFocusLater();
    });
}

namespace {

// The touch sale on screen; one at a time, the page is built at each visit.
QPointer<TouchModeView> &shownTouchSale()
{
    static QPointer<TouchModeView> shown;
    return shown;
}

} // namespace

void TouchModeView::showEvent(QShowEvent *event)
{
    QWidget::showEvent(event);
    shownTouchSale() = this;
    // Keys whose control is outside this page (the frame's bar, or none)
    // end their walk at the window: there the page still takes a scan and
    // Esc. One handler per window, for every visit of the page.
    QWidget *top = window();
    static const char *const kRouted = "touchSaleKeysRouted";
    if (top != this && !top->property(kRouted).toBool()) {
        top->setProperty(kRouted, true);
        addKeyHandler(top, [top](const QKeyEvent &event) {
            TouchModeView *view = shownTouchSale();
            if (!view || !view->isVisible() || view->window() != top
                || view->isAncestorOf(QApplication::focusWidget()))
                return KeyResult::ignored;
            return view->takeStrayKey(event);
        });
    }
    reclaimFocusLater();
}

KeyResult TouchModeView::takeStrayKey(const QKeyEvent &event)
{
    if (event.type() == QEvent::KeyPress && !event.isAutoRepeat() && event.key() == Qt::Key_Escape
        && event.modifiers() == Qt::NoModifier) {
        if (!m_context.mainMenu)
            return KeyResult::ignored;
        m_context.mainMenu(this);
        return KeyResult::handled;
    }
    return typeIntoSearch(event);
}

KeyResult TouchModeView::typeIntoSearch(const QKeyEvent &event)
{
    if (event.type() != QEvent::KeyPress || !typesText(event)
        || takesTypedText(QApplication::focusWidget()))
        return KeyResult::ignored;
    QLineEdit *search = m_products->searchField()->lineEdit();
    if (!search->isVisible() || !search->isEnabled())
        return KeyResult::ignored;
    search->setFocus(Qt::OtherFocusReason);
    search->selectAll();
    QKeyEvent typed(QEvent::KeyPress, event.key(), event.modifiers(), event.text());
    // Its own moment: the search tells typing from a scan by it.
    typed.setTimestamp(event.timestamp());
    QCoreApplication::sendEvent(search, &typed);
    return KeyResult::handled;
}

void TouchModeView::reclaimFocusLater()
{
    // After the turn that moved the focus: a dialog closing hands the
    // window its focus back only then.
    QTimer::singleShot(0, this, [self = QPointer<TouchModeView>(this)] {
        if (self)
            self->reclaimFocus();
    });
}

void TouchModeView::reclaimFocus()
{
    QWidget *top = window();
    if (!isVisible() || QApplication::activeWindow() != top || QApplication::activeModalWidget()
        || QApplication::activePopupWidget())
        return;
    if (QWidget *focus = top->focusWidget(); focus && focus->isVisible() && isAncestorOf(focus))
        return;
    if (QWidget *focus = QApplication::focusWidget(); focus && focus->isVisible())
        return;
    QLineEdit *search = m_products->searchField()->lineEdit();
    if (search->isVisible() && search->isEnabled())
        search->setFocus(Qt::OtherFocusReason);
}

TouchModeView::~TouchModeView()
{
    // The base class gives the focus up after this part is gone: the
    // application's signal must no longer reach it.
    disconnect(qApp, &QApplication::focusChanged, this, nullptr);
    if (m_navBarCubit)
        m_navBarCubit->close();
    if (m_quickSale)
        m_quickSale->close();
    if (m_search)
        m_search->close();
}

QuickSaleCategoryCubit *TouchModeView::quickSaleCategoryCubit()
{
    if (!m_quickSaleMade) {
        m_quickSaleMade = true;
        // A store without a quick-sale root shows its notice instead.
        const QString root = shared_device::store().quicksaleCategoryUid;
        if (!root.isEmpty())
            m_quickSale = new QuickSaleCategoryCubit(m_context.categories, root, this);
    }
    return m_quickSale;
}

StoreProductInfinitePaginationSearchCubit *TouchModeView::productSearchCubit()
{
    // The product area takes it over once built.
    if (!m_search)
        m_search = new StoreProductInfinitePaginationSearchCubit(
            StoreProductSearchFilter::sale(), m_context.products);
    return m_search;
}

NavBarCubit *TouchModeView::navBarCubit()
{
    if (!m_navBarCubit)
        m_navBarCubit = new NavBarCubit(m_context.handlings, m_context.orders,
            UserManager::instance().user(), m_context.timers, this);
    return m_navBarCubit;
}

void TouchModeView::onOrderEnded()
{
    if (m_quickSale)
        m_quickSale->onInit();
    if (m_search)
        m_search->onSearchCleared();
    if (m_navBarCubit)
        m_navBarCubit->onForceRefreshData();
}
