/*
 * Shows the two drill-down reports in large dialogs: the quick totals open straight on their
 * report, while the seller report first asks for a store and builds a new page and cubit for each
 * choice. User actions travel from the content widget through hooks to the cubit, and the cubit's
 * state changes come back through a listener that renders the content again and raises a banner on
 * errors. Escape walks back along the breadcrumbs before it leaves a report. Finishing a dialog
 * closes its cubit.
 */
#include "features/reports/report_dialogs.h"

#include "data/support/flows/start_flow.h"
#include "features/reports/reports_select_store_widget.h"
#include "features/reports/turnover_report_content.h"
#include "l10n/localizations.h"
#include "ui/banner/global_banner.h"
#include "ui/fields/global_date_range_field_widget.h"
#include "ui/keys/key_events.h"

#include <QKeyEvent>
#include <QPointer>
#include <QStackedWidget>
#include <QTimer>
#include <QVBoxLayout>

namespace {

GlobalDialogArgs reportFrame(const QString &title)
{
    GlobalDialogArgs args;
    args.title = title;
    args.width = 1200;
    args.height = 640;
    args.contentPadding = { 20, 20, 20, 20 };
    return args;
}

// A failed load shows its own message (a refusal says why), else the
// general one.
void showLoadError(const TurnoverReportBaseState &state)
{
    GlobalBanner::showErrorBanner(
        state.errorMessage.isEmpty() ? t().somethingWentWrong() : state.errorMessage);
}

// Wires the actions both reports share; a template, because the two cubits derive from different
// instances of the base. The hooks hold the bare cubit pointer, so the cubit must live as long as
// the widget can call them. onQueryChanged stays unset here, and the seller report adds it itself.
template <class Cubit>
TurnoverReportContentWidget::Hooks hooksFor(
    Cubit *cubit, std::function<void(const Order &)> openOrder)
{
    TurnoverReportContentWidget::Hooks hooks;
    hooks.onDateRangeChanged
        = [cubit](DateRange range) { startFlow(cubit, cubit->onDateRangeChanged(range)); };
    hooks.onItemTapped = [cubit](TurnoverReportItem item) {
        startFlow(cubit, cubit->onReportItemTapped(std::move(item)));
    };
    hooks.onBreadcrumbTapped = [cubit](TurnoverReportBreadcrumb crumb, int index) {
        startFlow(cubit, cubit->onBreadcrumbTapped(std::move(crumb), index));
    };
    hooks.onGoBack = [cubit] { startFlow(cubit, cubit->onGoToPreviousBreadcrumb()); };
    hooks.onSortChanged = [cubit](TurnoverReportSortField field) { cubit->onSortChanged(field); };
    hooks.onOpenOrder = std::move(openOrder);
    hooks.onRetry = [cubit] { startFlow(cubit, cubit->onRetry()); };
    return hooks;
}

} // namespace

// The quick totals --------------------------------------------------------------

QuickTotalsDialog::QuickTotalsDialog(ReportDialogContext context, QWidget *parent)
    : GlobalDialog(reportFrame(t().quickTotals()), parent)
    , m_context(std::move(context))
{
    setObjectName(QStringLiteral("quickTotalsDialog"));
    m_cubit = new QuickTotalsCubit(m_context.orders, m_context.reports, m_context.tenantUid, this);
    // The QPointer turns null once the dialog is destroyed, so a late call of the hook does
    // nothing.
    QPointer<QuickTotalsDialog> self(this);
    auto openOrder = [self](const Order &order) {
        if (self && self->m_context.openOrder)
            self->m_context.openOrder(self, order);
    };
    m_content = new TurnoverReportContentWidget(hooksFor(m_cubit, openOrder));
    setContent(m_content);
    setDialogKeys([this](const QKeyEvent &event) {
        if (keyEventKind(event) != KeyEventKind::down || !isEscape(event))
            return KeyResult::ignored;
        // At the top level, or before any level has loaded, Escape closes the dialog; deeper down
        // it goes back one crumb. From a product group inside a store, two presses reach the
        // stores and a third closes.
        if (m_cubit->state().breadcrumbs.size() <= 1)
            closeWithoutResult();
        else
            startFlow(m_cubit, m_cubit->onGoToPreviousBreadcrumb());
        return KeyResult::handled;
    });
    m_cubit->listen(
        this, [this](const QuickTotalsState &previous, const QuickTotalsState &current) {
            onStateChanged(previous, current);
        });
    connect(this, &QDialog::finished, m_cubit, &CubitBase::close);
    // The cubit began loading in its constructor, before the listener was attached, so the current
    // state is rendered once by hand. The quick totals have no seller level, hence the nullopt.
    m_content->render(m_cubit->state(), std::nullopt);
    setFocusProxy(m_content->periodField());
}

void QuickTotalsDialog::onStateChanged(const QuickTotalsState &, const QuickTotalsState &current)
{
    m_content->render(current, std::nullopt);
    // The previous state is not compared, so a retry that fails again raises the banner again.
    if (current.status == AsyncStatus::error)
        showLoadError(current);
}

QCoro::Task<> QuickTotalsDialog::open(QWidget *parent, ReportDialogContext context)
{
    auto *dialog = new QuickTotalsDialog(std::move(context), parent);
    co_await GlobalDialog::showAndWait(dialog);
}

// The seller report ----------------------------------------------------------------

SellerReportDialog::SellerReportDialog(ReportDialogContext context, QWidget *parent)
    : GlobalDialog(reportFrame(t().sellerReport()), parent)
    , m_context(std::move(context))
{
    setObjectName(QStringLiteral("sellerReportDialog"));
    m_pages = new QStackedWidget;
    m_storeList = new ReportsSelectStoreWidget(
        m_context.stores, [this](const Store &store) { showReport(store); });
    m_pages->addWidget(m_storeList);
    setContent(m_pages);
    setDialogKeys([this](const QKeyEvent &event) {
        // Without a cubit the store list is showing, and Escape is left unhandled here.
        if (keyEventKind(event) != KeyEventKind::down || !isEscape(event) || !m_cubit)
            return KeyResult::ignored;
        // At the seller level, Escape returns to the store list instead of closing the dialog.
        if (m_cubit->state().breadcrumbs.size() <= 1)
            showStoreList();
        else
            startFlow(m_cubit, m_cubit->onGoToPreviousBreadcrumb());
        return KeyResult::handled;
    });
    setFocusProxy(m_storeList);
}

void SellerReportDialog::showReport(const Store &store)
{
    // Tears down an earlier report first, so at most one report page and cubit are in use.
    showStoreList();
    m_reportPage = new QWidget;
    m_reportPage->setObjectName(QStringLiteral("sellerReportPage"));
    auto *column = new QVBoxLayout(m_reportPage);
    column->setContentsMargins(0, 0, 0, 0);
    // The page is the cubit's parent, so deleting the page deletes the cubit with it.
    m_cubit = new SellerReportCubit(
        m_context.orders, m_context.reports, store.storeUid, m_context.tenantUid, m_reportPage);
    QPointer<SellerReportDialog> self(this);
    auto openOrder = [self](const Order &order) {
        if (self && self->m_context.openOrder)
            self->m_context.openOrder(self, order);
    };
    auto hooks = hooksFor(m_cubit, openOrder);
    // The hook captures this report's own cubit; m_cubit is cleared or replaced when the user goes
    // back or picks another store.
    SellerReportCubit *cubit = m_cubit;
    hooks.onQueryChanged = [cubit](const QString &text) { cubit->onQueryChanged(text); };
    m_content = new TurnoverReportContentWidget(std::move(hooks));
    column->addWidget(m_content);
    m_pages->addWidget(m_reportPage);
    m_pages->setCurrentWidget(m_reportPage);
    m_cubit->listen(
        m_reportPage, [this](const SellerReportState &, const SellerReportState &current) {
            render();
            if (current.status == AsyncStatus::error)
                showLoadError(current);
        });
    connect(this, &QDialog::finished, m_cubit, &CubitBase::close);
    render();
    // showStoreList() above gave the focus to the store list, so it is moved into the report here.
    m_content->focusPeriod();
}

void SellerReportDialog::showStoreList()
{
    if (m_reportPage) {
        // Closed at once, because the page and its cubit live on until the event loop carries out
        // deleteLater.
        m_cubit->close();
        m_pages->removeWidget(m_reportPage);
        // The call can come from a key press within this very page, so the page must outlive the
        // current event. removeWidget only takes it out of the stack and does not delete it.
        m_reportPage->deleteLater();
        // The pointers are cleared together: render() and the Escape handler test them to tell
        // whether a report is open.
        m_reportPage = nullptr;
        m_cubit = nullptr;
        m_content = nullptr;
    }
    m_pages->setCurrentWidget(m_storeList);
    m_storeList->setFocus(Qt::OtherFocusReason);
}

void SellerReportDialog::render()
{
    if (!m_cubit || !m_content)
        return;
    const SellerReportState &state = m_cubit->state();
    std::optional<TurnoverReportContentWidget::SellerLevel> sellerLevel;
    if (isAtSellerLevel(state)) {
        // state.reports holds the rows left by the search, so the totals follow the query. Below
        // the seller level no totals are passed. The VAT sum is not handed on; it only enters
        // through the revenue percentage.
        const SellerLevelTotals sum = sellerLevelTotals(state.reports);
        sellerLevel = TurnoverReportContentWidget::SellerLevel { state.query,
            { sum.orderCount, sum.turnoverAmount, sum.revenueAmount, sum.discountAmount,
                sum.revenuePercent, sum.costAmount } };
    }
    m_content->render(state, sellerLevel);
}

QCoro::Task<> SellerReportDialog::open(QWidget *parent, ReportDialogContext context)
{
    auto *dialog = new SellerReportDialog(std::move(context), parent);
    co_await GlobalDialog::showAndWait(dialog);
}
