#pragma once
// What the quick totals and the seller report show for their state holder:
// the period at the top, then (on the seller level) the search over the
// sellers or the "Return" button, the trail, and the progress bar, the
// order or the table of the level. Arrow down, or Enter on a custom
// period's to-date, leaves the period for the table (or the search); arrow
// up on the first row comes back.

#include "features/reports/sortable_turnover_report_table.h"
#include "features/reports/turnover_drilldown_cubit.h"

#include <QPointer>
#include <QWidget>

#include <functional>
#include <optional>

class GlobalButtonSecondary;
class GlobalDateRangeFieldWidget;
class GlobalTextFieldWidget;
class QProgressBar;
class QVBoxLayout;
class QuickTotalsOrderDetailsReportWidget;

class TurnoverReportContentWidget : public QWidget {
    Q_OBJECT
public:
    struct Hooks {
        std::function<void(DateRange)> onDateRangeChanged = {};
        std::function<void(TurnoverReportItem)> onItemTapped = {};
        std::function<void(TurnoverReportBreadcrumb, int)> onBreadcrumbTapped = {};
        std::function<void()> onGoBack = {};
        std::function<void(TurnoverReportSortField)> onSortChanged = {};
        // The seller level's search; none in the quick totals.
        std::function<void(const QString &)> onQueryChanged = {};
        // The order number's link: the order details of that order.
        std::function<void(const Order &)> onOpenOrder = {};
        // The error panel's retry, after a load that left no rows.
        std::function<void()> onRetry = {};
    };
    // What the seller level adds to a state.
    struct SellerLevel {
        QString query;
        TurnoverReportTotals totals;
        bool operator==(const SellerLevel &) const = default;
    };

    explicit TurnoverReportContentWidget(Hooks hooks, QWidget *parent = nullptr);

    void render(const TurnoverReportBaseState &state, std::optional<SellerLevel> sellerLevel);
    // The period area takes the focus (its interval dropdown, or the first
    // day of a custom period).
    void focusPeriod();
    // The table's first row takes the focus (once it is shown).
    void focusTable();

    GlobalDateRangeFieldWidget *periodField() const { return m_period; }
    GlobalTextFieldWidget *searchField() const { return m_search; }
    GlobalButtonSecondary *returnButton() const { return m_return; }
    SortableTurnoverReportTable *table() const { return m_table; }
    QuickTotalsOrderDetailsReportWidget *orderDetails() const { return m_order; }
    QWidget *breadcrumbs() const { return m_crumbs; }

private:
    void renderBody();
    void onFocusTable();
    void leavePeriodDown();

    Hooks m_hooks;
    std::optional<TurnoverReportBaseState> m_state;
    std::optional<SellerLevel> m_sellerLevel;
    bool m_focusFirstRow = false;
    GlobalDateRangeFieldWidget *m_period = nullptr;
    QWidget *m_searchBox = nullptr;
    GlobalTextFieldWidget *m_search = nullptr;
    GlobalButtonSecondary *m_return = nullptr;
    QVBoxLayout *m_crumbsBox = nullptr;
    QWidget *m_crumbs = nullptr;
    QVBoxLayout *m_bodyBox = nullptr;
    QPointer<QWidget> m_body;
    QProgressBar *m_progress = nullptr;
    SortableTurnoverReportTable *m_table = nullptr;
    QuickTotalsOrderDetailsReportWidget *m_order = nullptr;
};
