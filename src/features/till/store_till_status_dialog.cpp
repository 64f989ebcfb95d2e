/*
 * Loads every till of the store with its cash report and shows them as a table. The dialog creates
 * the cubit, draws its first state and starts onInit; the cubit reads the list, then the reports,
 * and puts the outcome into one AsyncData. Each state change goes to render, which picks the
 * loading, error or list panel and rebuilds the rows. Titles and rows are both laid out by cellRow
 * from kColumns, so the order of titles, cells and columns must stay the same. Finishing the
 * dialog closes the cubit.
 */
#include "features/till/store_till_status_dialog.h"

#include "data/repository/till_repository.h"
#include "data/support/flows/start_flow.h"
#include "data/support/money/price.h"
#include "features/paging/global_list_item.h"
#include "features/shared/device_context.h"
#include "features/till/till_widgets.h"
#include "l10n/formatting.h"
#include "l10n/localizations.h"
#include "ui/display/scroll_areas.h"
#include "ui/status/global_status_widgets.h"
#include "ui/status/max_lines_label.h"
#include "ui/theme/app_theme.h"
#include "ui/widgets/global_working_indicator_widget.h"

#include <QHBoxLayout>
#include <QLabel>
#include <QStackedLayout>
#include <QVBoxLayout>

#include <algorithm>
#include <exception>

// For example, change 50000, revenue 120000, a withdrawal of 30000 and no bank deposit give 50000
// + 120000 - 30000 - 0 = 140000.
qint64 cashInDrawer(const TillCashReport &report)
{
    return report.changeAmount + report.cashRevenueAmount - report.withdrawalAmount.value_or(0)
        - report.bankdepositAmount.value_or(0);
}

// The state holder -----------------------------------------------------------

StoreTillStatusCubit::StoreTillStatusCubit(TillRepository &repository, QObject *parent)
    : Cubit(StoreTillStatusState {}, parent)
    , m_repository(repository)
{
}

QCoro::Task<> StoreTillStatusCubit::onInit()
{
    using Items = QList<StoreTillStatusItem>;
    // Read once per load, so the list and all status requests use the same store and tenant.
    const DeviceInfo info = shared_device::info();
    // The statuses are asked only while the dialog is still there.
    auto read = [alive = lifeGuard(), tills = &m_repository, storeUid = info.storeUid(),
                    tenantUid = info.tenant.tenantUid]() -> QCoro::Task<Items> {
        // After this await the captures are read from the closure, not from the coroutine frame,
        // so the closure must live until the read has ended.
        const TillListResponse all = co_await tills->listTills(storeUid, tenantUid);
        if (!alive)
            co_return Items {};
        // Every status request goes out before the first answer is awaited;
        // the first failure is the read's, once all have ended.
        std::vector<QCoro::Task<TillCashReport>> reads;
        // reads[i] belongs to all.items[i]; the loop below pairs them by index.
        reads.reserve(all.items.size());
        for (const Till &till : all.items)
            reads.push_back(tills->getTillStatus(storeUid, tenantUid, till.tillUid));
        std::exception_ptr failure;
        Items items;
        // Awaited in list order, so the first failure means first in the list, not in time: if
        // tills 0 and 2 fail, the error of till 0 is kept even when till 2 failed sooner.
        for (qsizetype i = 0; i < all.items.size(); ++i) {
            // Caught per till, so that one failure doesn't end the loop while later requests are
            // still running.
            try {
                TillCashReport report = co_await std::move(reads[std::size_t(i)]);
                items << StoreTillStatusItem { all.items[i], std::move(report) };
            } catch (...) {
                if (!failure)
                    failure = std::current_exception();
            }
        }
        // One failed till discards the reports that did arrive; a partial list is not shown.
        if (failure)
            std::rethrow_exception(failure);
        // Stable, so tills that share a number keep the order of the list response.
        std::stable_sort(items.begin(), items.end(),
            [](const StoreTillStatusItem &a, const StoreTillStatusItem &b) {
                return a.till.tillNumber < b.till.tillNumber;
            });
        co_return items;
    };
    co_await run<AsyncData<Items>>(
        [](const StoreTillStatusState &, AsyncData<Items> items) {
            return StoreTillStatusState { .items = std::move(items) };
        },
        std::move(read));
}

// The dialog ------------------------------------------------------------------

namespace {

GlobalDialogArgs tillStatusFrame()
{
    GlobalDialogArgs args;
    args.title = t().tillStatusStoreDialogTitle();
    args.width = 1200;
    args.height = 560;
    // No padding from the frame: the error and list panels set their own margins, and the list
    // runs down to the bottom edge.
    args.contentPadding = {};
    return args;
}

// One column of the table: flex is its share of the width against the sum of all shares, align the
// side its content keeps to. The shares below add up to 790, so the cash in drawer column with 160
// gets about a fifth.
struct Column {
    int flex;
    Qt::Alignment align;
};
// Name, number, opened by, closed by, change, revenue, cash in drawer, status.
const Column kColumns[] = {
    { 90, Qt::AlignLeft | Qt::AlignVCenter },
    { 40, Qt::AlignCenter },
    { 100, Qt::AlignRight | Qt::AlignVCenter },
    { 100, Qt::AlignRight | Qt::AlignVCenter },
    { 100, Qt::AlignRight | Qt::AlignVCenter },
    { 100, Qt::AlignRight | Qt::AlignVCenter },
    { 160, Qt::AlignRight | Qt::AlignVCenter },
    { 100, Qt::AlignCenter },
};

// Lays out one line of the table, titles or values. The cell index is used directly in kColumns,
// so there may be no more cells than the eight columns there.
QWidget *cellRow(const QList<QWidget *> &cells)
{
    auto *row = new QWidget;
    auto *line = new QHBoxLayout(row);
    line->setContentsMargins(8, 6, 8, 6);
    line->setSpacing(8);
    for (qsizetype i = 0; i < cells.size(); ++i) {
        auto *holder = new QWidget;
        auto *inner = new QHBoxLayout(holder);
        inner->setContentsMargins(0, 0, 0, 0);
        // A title over two lines keeps to its column's side.
        if (auto *label = qobject_cast<QLabel *>(cells[i]))
            label->setAlignment(kColumns[i].align);
        inner->addWidget(cells[i], 0, kColumns[i].align);
        // Ignored keeps the content's own width out of the layout, so only the flex values divide
        // the line. Each row is a separate layout, and without this a long name would shift the
        // columns of its row against the titles.
        holder->setSizePolicy(QSizePolicy::Ignored, QSizePolicy::Preferred);
        line->addWidget(holder, kColumns[i].flex);
    }
    return row;
}

// The long titles ("Kontanter i kassaskuffen totalt", "Vaihtorahat
// avattaessa") wrap onto a second line; what is longer still ends in an
// ellipsis and reads whole as its tooltip.
QWidget *columnTitle(const QString &title)
{
    auto *label = new MaxLinesLabel(title, 2);
    label->setObjectName(QStringLiteral("storeTillStatusTitle"));
    setTextStyle(label, TextStyleRole::titleSmall);
    return label;
}

// A name or amount its column cannot hold ends in an ellipsis and reads
// whole as its tooltip.
QWidget *cellText(const QString &text)
{
    auto *label = new MaxLinesLabel(text, 1);
    setTextStyle(label, TextStyleRole::bodyMedium);
    return label;
}

// Dot and text share one box so that they count as a single cell in cellRow.
QWidget *statusCell(TillStatusENUM status)
{
    auto *box = new QWidget;
    auto *line = new QHBoxLayout(box);
    line->setContentsMargins(0, 0, 0, 0);
    line->setSpacing(4);
    line->addWidget(new TillStatusDot(tillStatusColor(status)));
    line->addWidget(tillLabel(label(status)));
    return box;
}

} // namespace

StoreTillStatusDialog::StoreTillStatusDialog(TillRepository &repository, QWidget *parent)
    : GlobalDialog(tillStatusFrame(), parent)
{
    setObjectName(QStringLiteral("storeTillStatusDialog"));
    m_cubit = new StoreTillStatusCubit(repository, this);
    auto *content = new QWidget;
    m_panels = new QStackedLayout(content);
    m_loading = new QWidget;
    auto *loadingColumn = new QVBoxLayout(m_loading);
    loadingColumn->addWidget(new GlobalWorkingIndicatorWidget(50), 0, Qt::AlignCenter);
    m_panels->addWidget(m_loading);
    m_errorBox = new QWidget;
    // Starts empty; render puts in a new error widget for each failure, as the subtitle comes from
    // that failure.
    new QVBoxLayout(m_errorBox);
    m_errorBox->layout()->setContentsMargins(20, 20, 20, 20);
    m_panels->addWidget(m_errorBox);

    m_list = new QWidget;
    auto *listColumn = new QVBoxLayout(m_list);
    listColumn->setContentsMargins(20, 20, 20, 0);
    listColumn->setSpacing(4);
    QList<QWidget *> headers;
    for (const QString &title : { t().name(), t().number(), t().lastOpenedByDisplayName(),
             t().lastClosedByDisplayName(), t().tillStatusDialogOpenTillCashFloatAtOpening(),
             t().tillClosedCashReportCashRevenueAmountLabel(),
             t().tillStatusStoreDialogTotalInCashDrawerLabel(), t().status() })
        headers << columnTitle(title);
    // The titles sit outside the scrolled widget, so they stay in place while the rows move.
    listColumn->addWidget(cellRow(headers));
    auto *rows = new QWidget;
    m_rowColumn = new QVBoxLayout(rows);
    m_rowColumn->setContentsMargins(0, 0, 0, 0);
    m_rowColumn->setSpacing(0);
    auto *scroll = new GlobalSingleChildScrollViewWidget(rows, {});
    // Keyboard focus goes to the rows, not to the area around them.
    scroll->setFocusPolicy(Qt::NoFocus);
    listColumn->addWidget(scroll, 1);
    m_panels->addWidget(m_list);
    setContent(content);

    // Connected before the load starts, so that none of its state changes is missed.
    connect(m_cubit, &CubitBase::stateChanged, this, [this] { render(m_cubit->state()); });
    connect(this, &QDialog::finished, m_cubit, &CubitBase::close);
    render(m_cubit->state());
    startFlow(m_cubit, m_cubit->onInit());
}

void StoreTillStatusDialog::render(const StoreTillStatusState &state)
{
    // m_shown is empty before the first call, so the first state is always drawn. Later an equal
    // state is skipped, which spares the rows and the focus a rebuild.
    if (m_shown == state)
        return;
    m_shown = state;
    if (state.items.isError()) {
        // takeAt hands over the layout item, which doesn't own its widget, so both are deleted.
        while (QLayoutItem *item = m_errorBox->layout()->takeAt(0)) {
            delete item->widget();
            delete item;
        }
        auto *error = GlobalErrorWidget::retry([this] { startFlow(m_cubit, m_cubit->onInit()); },
            t().somethingWentWrong(), { .subtitle = state.items.error });
        error->setObjectName(QStringLiteral("storeTillStatusError"));
        m_errorBox->layout()->addWidget(error);
        m_panels->setCurrentWidget(m_errorBox);
        return;
    }
    // Neither failed nor complete: this covers the time before the first answer and a retry after
    // an error.
    if (!state.items.isComplete()) {
        m_panels->setCurrentWidget(m_loading);
        return;
    }
    while (QLayoutItem *item = m_rowColumn->takeAt(0)) {
        // The stretch at the end of the column is an item without a widget.
        if (item->widget())
            item->widget()->deleteLater();
        delete item;
    }
    // Cleared together with the layout, so that rows() doesn't hand out rows about to be deleted.
    m_rows.clear();
    // data is dereferenced only here, after the complete check above.
    for (const StoreTillStatusItem &item : *state.items.data) {
        const TillCashReport &report = item.cashReport;
        auto *body
            = cellRow({ cellText(item.till.name), cellText(QString::number(item.till.tillNumber)),
                cellText(report.openByDisplayName), cellText(report.closedByDisplayName),
                cellText(toPrice(report.changeAmount).displayable()),
                cellText(toPrice(report.cashRevenueAmount).displayable()),
                cellText(toPrice(cashInDrawer(report)).displayable()), statusCell(report.status) });
        GlobalListItem::Args args;
        args.body = body;
        // A tap does nothing, since the table is only for reading.
        args.onTap = [] {};
        // True for the first row only, as m_rows is filled at the end of each pass.
        args.autofocus = m_rows.isEmpty();
        auto *row = new GlobalListItem(args);
        row->setObjectName(QStringLiteral("storeTillStatusRow"));
        row->setAccessibleName(item.till.displayName());
        auto *padded = new QWidget;
        auto *pad = new QVBoxLayout(padded);
        // 2 above and 2 below put neighbouring rows 4 apart, as the column itself has no spacing.
        pad->setContentsMargins(0, 2, 0, 2);
        pad->addWidget(row);
        m_rowColumn->addWidget(padded);
        m_rows << row;
    }
    // Takes up the spare height, so a few rows stay at the top instead of spreading out.
    m_rowColumn->addStretch(1);
    m_panels->setCurrentWidget(m_list);
    if (!m_rows.isEmpty())
        setFocusProxy(m_rows.first());
}

QCoro::Task<> StoreTillStatusDialog::open(QWidget *context, TillRepository &repository)
{
    auto *dialog = new StoreTillStatusDialog(repository, context);
    co_await GlobalDialog::showAndWait(dialog);
}
