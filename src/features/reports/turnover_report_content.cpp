/*
 * Draws the drill-down from a state and passes the user's steps out through hooks. The constructor
 * builds the lasting parts once: period field, search, return button and two empty layouts. After
 * that render() compares the incoming state with the last one, updates those parts, and replaces
 * the breadcrumbs and the body. The body is a progress bar, an error, an order's details or the
 * sortable table. Because the body is replaced on each change, m_focusFirstRow carries the wish to
 * land on the first row over to the next table or order.
 */
#include "features/reports/turnover_report_content.h"

#include "features/reports/order_details_report_widget.h"
#include "l10n/localizations.h"
#include "ui/display/small_displays.h"
#include "ui/dropdowns/global_drop_down_button_widget.h"
#include "ui/fields/global_date_field_widget.h"
#include "ui/fields/global_date_range_field_widget.h"
#include "ui/fields/global_text_field_widget.h"
#include "ui/keys/key_events.h"
#include "ui/keys/key_router.h"
#include "ui/status/global_status_widgets.h"
#include "ui/widgets/global_button.h"

#include <QKeyEvent>
#include <QProgressBar>
#include <QTimer>
#include <QVBoxLayout>

TurnoverReportContentWidget::TurnoverReportContentWidget(Hooks hooks, QWidget *parent)
    : QWidget(parent)
    , m_hooks(std::move(hooks))
{
    setObjectName(QStringLiteral("turnoverReportContent"));
    auto *column = new QVBoxLayout(this);
    column->setContentsMargins(0, 0, 0, 0);
    column->setSpacing(0);

    auto *periodBox = new QWidget;
    periodBox->setObjectName(QStringLiteral("turnoverReportPeriod"));
    periodBox->setMaximumWidth(400);
    auto *periodColumn = new QVBoxLayout(periodBox);
    periodColumn->setContentsMargins(0, 0, 0, 0);
    m_period = new GlobalDateRangeFieldWidget({
        .autofocus = true,
        .isRequired = true,
        .value = DateRange::today(),
        .options = DateRangeIntervalTypes::currentAndPastDates(),
        .onChanged =
            [this](const std::optional<DateRange> &range) {
                // A cleared range or one with a single day set goes no further, as a load needs
                // both bounds.
                if (!range || !range->start || !range->end || !m_hooks.onDateRangeChanged)
                    return;
                // Read before the hook runs: the hook may lead to render(), which can set this
                // field's value while range is still a reference.
                const bool custom = range->isCustom();
                m_hooks.onDateRangeChanged(*range);
                // Custom days keep the focus, so the table that arrives must not take it. For a
                // ready-made interval the focus moves on, and this has to follow the hook, because
                // a render inside it can reach focusPeriod() and clear the flag.
                if (custom)
                    m_focusFirstRow = false;
                else
                    onFocusTable();
            },
        .onArrowDown = [this] { leavePeriodDown(); },
        .onSubmitted = [this] { leavePeriodDown(); },
    });
    periodColumn->addWidget(m_period);
    // Down from the interval dropdown: into the custom days when they show,
    // else on to the search or the table.
    addKeyHandler(periodBox, [this](const QKeyEvent &event) {
        if (keyEventKind(event) != KeyEventKind::down || event.key() != Qt::Key_Down
            || event.modifiers() != Qt::NoModifier)
            return KeyResult::ignored;
        // Null unless the custom days show, which is why it is tested here and in focusPeriod().
        if (m_period->fromDateField()) {
            m_period->fromDateField()->setFocus(Qt::TabFocusReason);
            return KeyResult::handled;
        }
        leavePeriodDown();
        return KeyResult::handled;
    });
    column->addWidget(periodBox, 0, Qt::AlignLeft);
    column->addSpacing(20);

    m_searchBox = new QWidget;
    auto *searchColumn = new QVBoxLayout(m_searchBox);
    // The gap of 20 below the search belongs to its box, so it disappears together with the box.
    searchColumn->setContentsMargins(0, 0, 0, 20);
    m_search = new GlobalTextFieldWidget({
        .labelText = t().searchOnSeller(),
        .onChanged =
            [this](const QString &text) {
                // Hooks are optional; a step whose hook is unset does nothing.
                if (m_hooks.onQueryChanged)
                    m_hooks.onQueryChanged(text);
            },
    });
    m_search->setObjectName(QStringLiteral("sellerReportSearch"));
    addKeyHandler(m_search, [this](const QKeyEvent &event) {
        if (keyEventKind(event) != KeyEventKind::down || event.modifiers() != Qt::NoModifier)
            return KeyResult::ignored;
        if (event.key() == Qt::Key_Up) {
            focusPeriod();
            return KeyResult::handled;
        }
        if (event.key() == Qt::Key_Down) {
            m_focusFirstRow = true;
            focusTable();
            return KeyResult::handled;
        }
        return KeyResult::ignored;
    });
    searchColumn->addWidget(m_search);
    m_searchBox->setVisible(false);
    column->addWidget(m_searchBox);

    m_return = GlobalButtonSecondary::closeOrDismiss(t().goBack(), [this] {
        if (m_hooks.onGoBack)
            m_hooks.onGoBack();
    });
    m_return->setObjectName(QStringLiteral("turnoverReportReturn"));
    // Keeps the button out of the Tab order and stops a click on it from taking the focus off the
    // table or field.
    m_return->setFocusPolicy(Qt::NoFocus);
    QSizePolicy keepPlace = m_return->sizePolicy();
    keepPlace.setRetainSizeWhenHidden(true);
    m_return->setSizePolicy(keepPlace);
    column->addWidget(m_return, 0, Qt::AlignLeft);
    column->addSpacing(12);

    m_crumbsBox = new QVBoxLayout;
    m_crumbsBox->setContentsMargins(0, 0, 0, 0);
    column->addLayout(m_crumbsBox);
    column->addSpacing(12);

    m_bodyBox = new QVBoxLayout;
    m_bodyBox->setContentsMargins(0, 0, 0, 0);
    // The body alone has a stretch factor, so it takes the height the parts above leave over.
    column->addLayout(m_bodyBox, 1);
}

// A sellerLevel is passed for the list of sellers. It shows the search, hides the return button
// and supplies the footer's totals in place of the state's.
void TurnoverReportContentWidget::render(
    const TurnoverReportBaseState &state, std::optional<SellerLevel> sellerLevel)
{
    // Worked out before m_state is overwritten below; the first render counts as a change.
    const bool periodChanged = !m_state || m_state->dateRange != state.dateRange;
    // An equal state must not rebuild the body, which would lose the focused row. Only the base
    // fields are compared, so anything a report adds, such as its query, has to arrive through
    // sellerLevel.
    if (m_state == state && m_sellerLevel == sellerLevel)
        return;
    m_state = state;
    m_sellerLevel = std::move(sellerLevel);
    // Set only on a real change, so a render about rows or status does not overwrite days the user
    // is still filling in.
    if (periodChanged)
        m_period->setValue(state.dateRange);

    m_searchBox->setVisible(m_sellerLevel.has_value());
    // While the user types, the query usually equals the field's text already, and the field is
    // left alone.
    if (m_sellerLevel && m_search->text() != m_sellerLevel->query)
        m_search->setText(m_sellerLevel->query);
    // The seller level has the search in the button's place; elsewhere the
    // hidden button keeps its room, so the table does not jump.
    QSizePolicy keepPlace = m_return->sizePolicy();
    keepPlace.setRetainSizeWhenHidden(!m_sellerLevel);
    m_return->setSizePolicy(keepPlace);
    // A single breadcrumb is the root, with no earlier level to return to.
    m_return->setVisible(!m_sellerLevel && state.breadcrumbs.size() > 1);

    // Deleted later, not at once, since this render may have been started by a click on one of
    // these very breadcrumbs.
    if (m_crumbs)
        m_crumbs->deleteLater();
    QList<GlobalBreadcrumbItem> items;
    for (int i = 0; i < state.breadcrumbs.size(); ++i) {
        // Copied into the callback together with its index, because a tap comes long after this
        // loop and m_state may have been replaced by then.
        const TurnoverReportBreadcrumb crumb = state.breadcrumbs[i];
        items << GlobalBreadcrumbItem { crumb.text, [this, crumb, i] {
                                           if (m_hooks.onBreadcrumbTapped)
                                               m_hooks.onBreadcrumbTapped(crumb, i);
                                       } };
    }
    m_crumbs = new GlobalBreadcrumbsWidget(items);
    m_crumbs->setObjectName(QStringLiteral("turnoverReportBreadcrumbs"));
    m_crumbs->setFocusPolicy(Qt::NoFocus);
    // The policy set on the parent does not reach its children, so they are changed one by one
    // once they exist.
    for (QWidget *child : m_crumbs->findChildren<QWidget *>())
        child->setFocusPolicy(Qt::NoFocus);
    m_crumbsBox->addWidget(m_crumbs);
    renderBody();
}

// Needs m_state to be set, so render() stores the state before calling it.
void TurnoverReportContentWidget::renderBody()
{
    const TurnoverReportBaseState &state = *m_state;
    if (m_body) {
        // Hidden right away because deleteLater() waits for the event loop; until then the old
        // body would share the layout with the new one.
        m_body->hide();
        m_body->deleteLater();
    }
    // At most one of these is set again below. focusTable() and the focus check at the end rely on
    // that, and none may point into the body being deleted.
    m_progress = nullptr;
    m_table = nullptr;
    m_order = nullptr;
    if (state.status == AsyncStatus::inProgress) {
        m_progress = new QProgressBar;
        m_progress->setObjectName(QStringLiteral("turnoverReportProgress"));
        // An empty range makes the bar run without a percentage, as the length of a load is
        // unknown.
        m_progress->setRange(0, 0);
        m_progress->setTextVisible(false);
        m_progress->setMaximumHeight(4);
        auto *holder = new QWidget;
        auto *line = new QVBoxLayout(holder);
        line->setContentsMargins(0, 0, 0, 0);
        line->addWidget(m_progress);
        // Holds the thin bar at the top while its holder fills the body.
        line->addStretch(1);
        m_body = holder;
    } else if (state.status == AsyncStatus::error && state.reports.isEmpty()) {
        // Not the empty table: "no numbers found" would read as a day
        // without sales.
        m_body = GlobalErrorWidget::retry(
            [this] {
                if (m_hooks.onRetry)
                    m_hooks.onRetry();
            },
            t().somethingWentWrong(), { .subtitle = state.errorMessage });
        m_body->setObjectName(QStringLiteral("turnoverReportError"));
    } else if (state.showOrderDetails && state.order.data) {
        // Needs the flag and the data together; with the flag set but no order present, the table
        // branch runs instead.
        m_order = new QuickTotalsOrderDetailsReportWidget({
            .focusFirstRow = m_focusFirstRow,
            .order = *state.order.data,
            .onLeaveTableUp = [this] { focusPeriod(); },
            .onOpenOrder =
                [this](const Order &order) {
                    if (m_hooks.onOpenOrder)
                        m_hooks.onOpenOrder(order);
                },
        });
        m_body = m_order;
    } else {
        std::optional<TurnoverReportTotals> footer;
        // No rows, no footer. With rows but no total in the state, the accessors give zeros.
        if (!state.reports.isEmpty()) {
            footer = m_sellerLevel
                ? m_sellerLevel->totals
                : TurnoverReportTotals { state.totalOrderCount(), state.totalTurnoverAmount(),
                      state.totalRevenueAmount(), state.totalDiscountAmount(),
                      state.totalRevenuePercent(), state.totalCostAmount() };
        }
        // Captured by value, so leaving this table upward follows the level it was built for.
        const bool seller = m_sellerLevel.has_value();
        m_table = new SortableTurnoverReportTable({
            .focusFirstRow = m_focusFirstRow,
            .nameColumnLabel = state.reportNameColumnLabel,
            .reports = state.reports,
            .onItemTapped =
                [this](const TurnoverReportItem &item) {
                    if (m_hooks.onItemTapped)
                        m_hooks.onItemTapped(item);
                },
            .onLeaveTableUp =
                [this, seller] {
                    if (seller)
                        m_search->setFocus(Qt::OtherFocusReason);
                    else
                        focusPeriod();
                },
            .footer = footer,
            .sortField = state.sortField,
            .sortDirection = state.sortDirection,
            .onSortChanged =
                [this](TurnoverReportSortField field) {
                    if (m_hooks.onSortChanged)
                        m_hooks.onSortChanged(field);
                },
        });
        m_body = m_table;
    }
    m_bodyBox->addWidget(m_body);
    // Every state without rows gives the focus back to the period, whether
    // the level is loading, failed or came back empty (not on the seller
    // level, where the search keeps it, nor to an order's lines).
    if (state.reports.isEmpty() && !m_sellerLevel && !m_order)
        focusPeriod();
}

// Clears the flag too, so that a table built later does not pull the focus away from the period.
// The first custom day is preferred over the dropdown when it shows.
void TurnoverReportContentWidget::focusPeriod()
{
    m_focusFirstRow = false;
    if (m_period->fromDateField())
        m_period->fromDateField()->setFocus(Qt::OtherFocusReason);
    else if (m_period->dropdown())
        static_cast<QWidget *>(m_period->dropdown())->setFocus(Qt::OtherFocusReason);
}

// Shared by the arrow and submit callbacks and the key handler on the period box, so all of them
// leave for the same place: the search on the seller level, else the table.
void TurnoverReportContentWidget::leavePeriodDown()
{
    if (m_sellerLevel)
        m_search->setFocus(Qt::OtherFocusReason);
    else
        onFocusTable();
}

// The flag is set even when there is no table yet. During a load focusTable() finds nothing to
// focus, and the next table or order gets the flag when it is built, unless focusPeriod() has
// cleared it meanwhile.
void TurnoverReportContentWidget::onFocusTable()
{
    m_focusFirstRow = true;
    focusTable();
}

// Does nothing while the progress bar or the error is shown, as both pointers are null then.
void TurnoverReportContentWidget::focusTable()
{
    if (m_table)
        m_table->focusFirstRow();
    else if (m_order)
        m_order->focusFirstRow();
}
