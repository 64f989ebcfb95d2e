/*
 * Builds the keyboard sale home and decides when it brings up the sale dialog. A tab press goes
 * through onTab to a new order or to a neighbour dialog, while a scanned code goes through the
 * relay to startSaleForScan, which tells the relay when the start has ended. An order already open
 * in the sale has two triggers, a state change and the page being shown, and both run through
 * showHeldOrder. m_showingHeldOrder keeps these triggers from starting a second dialog while the
 * first is on its way or open.
 */
#include "features/sale/keyboard/sale_keyboard_mode_view.h"

#include "data/support/flows/start_flow.h"
#include "features/sale/keyboard/open_sale_dialog.h"
#include "features/sale/keyboard/sale_app_nav_bar_widget.h"
#include "features/sale/keyboard/sale_home_scan_relay.h"
#include "features/sale/sale_actions.h"
#include "features/sale/sale_cubit/sale_cubit.h"
#include "features/sale/sale_links.h"
#include "features/stats/stats_page.h"
#include "features/till/till_status_watch.h"
#include "ui/keys/callback_shortcuts.h"
#include "ui/keys/key_sequence_handler.h"
#include "ui/status/backend_contact_banner.h"
#include "ui/tabs/bottom_nav_bar_tab_widget.h"

#include <QPointer>
#include <QVBoxLayout>

#include <algorithm>
#include <chrono>

namespace {

// onTab handles the sale tab before it calls this, so the return at the end serves the till.
// Without a default case, a compiler can warn when a new tab is not listed here.
SaleNeighbour neighbourOf(SaleNavBarTabENUM tab)
{
    switch (tab) {
    case SaleNavBarTabENUM::parked:
        return SaleNeighbour::orderSearchParked;
    case SaleNavBarTabENUM::confirmed:
        return SaleNeighbour::orderSearchConfirmed;
    case SaleNavBarTabENUM::settled:
        return SaleNeighbour::orderSearchSettled;
    case SaleNavBarTabENUM::returnExchange:
        return SaleNeighbour::returnExchange;
    case SaleNavBarTabENUM::more:
        return SaleNeighbour::more;
    case SaleNavBarTabENUM::till:
    case SaleNavBarTabENUM::sale:
        break;
    }
    return SaleNeighbour::till;
}

// The search covers the whole object tree under the window. A dialog that exists but is hidden
// does not count, and with no dialog at all the answer is false.
bool saleDialogShownOver(const QWidget *window)
{
    const auto shown = window->findChildren<OpenSaleDialog *>();
    return std::any_of(shown.cbegin(), shown.cend(),
        [](const OpenSaleDialog *dialog) { return dialog->isVisible(); });
}

} // namespace

SaleKeyboardModeView::SaleKeyboardModeView(
    SaleCubit &sale, SaleHomeOpeners openers, QWidget *parent)
    : QWidget(parent)
    , m_sale(sale)
    , m_openers(std::move(openers))
{
    // openers has been moved from by now, so everything below reads m_openers.
    setObjectName(QStringLiteral("saleKeyboardModeView"));
    auto *body = new QWidget;
    auto *column = new QVBoxLayout(body);
    column->setContentsMargins(0, 0, 0, 0);
    column->setSpacing(0);
    column->addWidget(new BackendContactBanner(body));
    // The statistics take the free height above the bar.
    QWidget *stats = m_openers.statistics ? m_openers.statistics() : new QWidget;
    auto *statsPlace = new QWidget;
    statsPlace->setObjectName(QStringLiteral("saleStatsPlace"));
    auto *statsColumn = new QVBoxLayout(statsPlace);
    statsColumn->setContentsMargins(0, 0, 0, 0);
    // The top alignment keeps the statistics at their own height; the spare height stays empty
    // below them.
    statsColumn->addWidget(stats, 0, Qt::AlignTop);
    column->addWidget(statsPlace, 1);
    m_navBar = new SaleAppNavBarWidget([this](SaleNavBarTabENUM tab) { onTab(tab); });
    column->addWidget(m_navBar);
    m_scanRelay = new SaleHomeScanRelay([this] { startFlow(this, startSaleForScan()); }, this);
    // The tabs hold the focus at the home, so the first key of a code arrives at one of them. From
    // then on the relay listens on the whole application by itself.
    for (SaleNavBarTabENUM tab : SaleAppNavBarWidget::order())
        m_scanRelay->watch(m_navBar->tab(tab));
    followHeldTillStatus(m_navBar, [dot = m_navBar->tillDot()](TillStatusENUM status) {
        using Dot = TillStatusDotWidget::Status;
        // A till status not named here shows as unknown, so the dot never keeps an outdated
        // colour.
        dot->setStatus(status == TillStatusENUM::open        ? Dot::open
                : status == TillStatusENUM::closedNotCounted ? Dot::closedNotCounted
                : status == TillStatusENUM::closed           ? Dot::closed
                                                             : Dot::unknown);
    });

    const ShortcutBindings bindings = ShortcutsHelper::createBindings({
        ShortcutsHelper::defined().close.bind([this] {
            // Calling an empty std::function throws, so an opener the shell left out makes the key
            // do nothing.
            if (m_openers.mainMenu)
                m_openers.mainMenu(this);
        }),
        statsPeriodShortcut().bind([stats] { chooseStatsPeriod(stats); }),
    });
    auto *shortcuts = new GlobalCallbackShortcuts(body, bindings);
    auto *sequence = new GlobalKeySequenceHandler(
        shortcuts, { Qt::Key_F2, Qt::Key_F1, Qt::Key_F3 },
        [this] {
            if (m_openers.partnerLook)
                m_openers.partnerLook(this);
        },
        std::chrono::seconds(1));
    auto *layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->addWidget(sequence);

    // An order the sale holds open while only this page shows was read
    // without the cashier (kept over a restart, a sign-in or the
    // inactivity sign-out): it shows at once, its payment with it, rather
    // than behind the statistics until a key asks for it.
    m_sale.listen(this, [this](const SaleState &, const SaleState &) { showHeldOrder(); });
}

// State changes that arrive while the page is hidden are turned away by showHeldOrder; this
// catches up on them once the page shows.
void SaleKeyboardModeView::showEvent(QShowEvent *event)
{
    QWidget::showEvent(event);
    showHeldOrder();
}

// Runs on every state change, so it must be harmless to call again while the order is already
// showing.
void SaleKeyboardModeView::showHeldOrder()
{
    if (!isVisible() || !m_sale.state().hasOpenOrder())
        return;
    // Every other way to an order opens the sale dialog before the order.
    QWidget *top = window();
    // The flag covers a dialog started here that is not visible yet, the search covers one that
    // was opened some other way.
    if (m_showingHeldOrder || saleDialogShownOver(top))
        return;
    startFlow(top, showHeldOrderIn(this, top, &m_sale));
}

// Static and with guarded pointers, because the view can be destroyed while the dialog is open. A
// QCoro task runs at once up to its first suspension, so the flag is set before showHeldOrder
// returns.
QCoro::Task<> SaleKeyboardModeView::showHeldOrderIn(
    QPointer<SaleKeyboardModeView> self, QPointer<QWidget> window, QPointer<SaleCubit> sale)
{
    // Held until the dialog has ended: the changes the dialog's own start
    // makes find it on the way up, not yet shown.
    self->m_showingHeldOrder = true;
    co_await OpenSaleDialog::open(window, sale);
    if (self)
        self->m_showingHeldOrder = false;
}

// startEnded is called however the start went, also when no sale came of it; otherwise the relay
// would go on holding its keys after a cancelled start.
QCoro::Task<> SaleKeyboardModeView::startSaleForScan()
{
    const QPointer<SaleKeyboardModeView> self(this);
    co_await onCreateOrder(this, &m_sale, SaleOrderStart {});
    if (self)
        self->m_scanRelay->startEnded();
}

void SaleKeyboardModeView::onTab(SaleNavBarTabENUM tab)
{
    if (tab == SaleNavBarTabENUM::sale) {
        startFlow(this, onCreateOrder(this, &m_sale, SaleOrderStart {}));
        return;
    }
    startFlow(this, openSaleNeighbourFrom(neighbourOf(tab), this));
}
