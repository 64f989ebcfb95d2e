#include "features/reports/sortable_turnover_report_table.h"

#include "l10n/localizations.h"
#include "ui/keys/key_events.h"
#include "ui/keys/key_router.h"
#include "ui/tables/global_table_view.h"
#include "ui/theme/app_theme.h"
#include "ui/theme/color_theme.h"

#include <QApplication>
#include <QHeaderView>
#include <QSortFilterProxyModel>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QPainter>
#include <QVBoxLayout>

namespace {

constexpr int kColumns = 7;

int flexOf(int column)
{
    return column == 0 ? 2 : 1;
}

Qt::Alignment alignmentOf(int column)
{
    return (column == 0 ? Qt::AlignLeft : Qt::AlignRight) | Qt::AlignVCenter;
}

} // namespace

// The model --------------------------------------------------------------------

TurnoverReportTableModel::TurnoverReportTableModel(QObject *parent)
    : QAbstractTableModel(parent)
{
}

void TurnoverReportTableModel::setReports(QList<TurnoverReport> reports, QString nameColumnLabel)
{
    beginResetModel();
    m_reports = std::move(reports);
    m_nameColumnLabel = std::move(nameColumnLabel);
    endResetModel();
}

int TurnoverReportTableModel::rowCount(const QModelIndex &parent) const
{
    return parent.isValid() ? 0 : int(m_reports.size());
}

int TurnoverReportTableModel::columnCount(const QModelIndex &parent) const
{
    return parent.isValid() ? 0 : kColumns;
}

TurnoverReportSortField TurnoverReportTableModel::fieldOfColumn(int column)
{
    static constexpr TurnoverReportSortField fields[kColumns] = { TurnoverReportSortField::name,
        TurnoverReportSortField::turnover, TurnoverReportSortField::revenue,
        TurnoverReportSortField::revenuePercent, TurnoverReportSortField::discount,
        TurnoverReportSortField::cost, TurnoverReportSortField::quantity };
    return fields[std::clamp(column, 0, kColumns - 1)];
}

QVariant TurnoverReportTableModel::data(const QModelIndex &index, int role) const
{
    if (!index.isValid() || index.row() >= m_reports.size())
        return {};
    if (role == Qt::TextAlignmentRole)
        return QVariant::fromValue(alignmentOf(index.column()));
    if (role != Qt::DisplayRole && role != Qt::AccessibleTextRole)
        return {};
    const TurnoverReport &row = m_reports[index.row()];
    switch (index.column()) {
    case 0:
        // The chevron says the row leads further down.
        return role == Qt::DisplayRole ? row.name + QStringLiteral("  \u203A") : row.name;
    case 1:
        return turnoverAmountText(row.turnoverAmount);
    case 2:
        return turnoverAmountText(row.revenueAmount);
    case 3:
        return turnoverPercentText(row.revenuePercent);
    case 4:
        return turnoverAmountText(row.discountAmount);
    case 5:
        return turnoverAmountText(row.costAmount);
    case 6:
        return QString::number(row.count);
    }
    return {};
}

QVariant TurnoverReportTableModel::headerData(int section, Qt::Orientation orientation, int role) const
{
    if (orientation != Qt::Horizontal)
        return {};
    if (role == Qt::TextAlignmentRole)
        return QVariant::fromValue(alignmentOf(section));
    if (role != Qt::DisplayRole)
        return {};
    switch (section) {
    case 0:
        return m_nameColumnLabel;
    case 1:
        return t().turnover();
    case 2:
        return t().revenue();
    case 3:
        return t().dg();
    case 4:
        return t().discountGiven();
    case 5:
        return t().cost();
    case 6:
        return t().quantity();
    }
    return {};
}

// The totals row -----------------------------------------------------------------

TurnoverReportTotalsRow::TurnoverReportTotalsRow(TurnoverReportTotals totals, QWidget *parent)
    : QWidget(parent)
{
    setObjectName(QStringLiteral("turnoverReportTotalsRow"));
    setFocusPolicy(Qt::NoFocus);
    auto *line = new QHBoxLayout(this);
    line->setContentsMargins(8, 8, 8, 8);
    line->setSpacing(0);
    const QStringList texts { t().total(), turnoverAmountText(totals.turnoverAmount),
        turnoverAmountText(totals.revenueAmount), turnoverPercentText(totals.revenuePercent),
        turnoverAmountText(totals.discountAmount), turnoverAmountText(totals.costAmount),
        QString::number(totals.orderCount) };
    for (int c = 0; c < kColumns; ++c) {
        auto *cell = new QLabel(texts[c]);
        cell->setTextFormat(Qt::PlainText);
        cell->setAlignment(alignmentOf(c));
        setTextStyle(cell, TextStyleRole::bodyMedium);
        cell->setStyleSheet(QStringLiteral("font-weight: 600;"));
        cell->setSizePolicy(QSizePolicy::Ignored, QSizePolicy::Preferred);
        line->addWidget(cell, flexOf(c));
        m_cells << cell;
    }
}

void TurnoverReportTotalsRow::paintEvent(QPaintEvent *)
{
    QPainter painter(this);
    painter.fillRect(rect(), themeColors().backgroundAlt);
}

// The table ------------------------------------------------------------------------

SortableTurnoverReportTable::SortableTurnoverReportTable(Args args, QWidget *parent)
    : QWidget(parent)
    , m_args(std::move(args))
{
    setObjectName(QStringLiteral("sortableTurnoverReportTable"));
    auto *column = new QVBoxLayout(this);
    column->setContentsMargins(0, 0, 0, 0);
    column->setSpacing(0);
    if (m_args.reports.isEmpty()) {
        m_empty = new QLabel(t().noNumbersFound());
        m_empty->setObjectName(QStringLiteral("turnoverReportEmpty"));
        setTextStyle(m_empty, TextStyleRole::bodyLarge);
        column->addWidget(m_empty, 0, Qt::AlignLeft | Qt::AlignTop);
        column->addStretch(1);
        return;
    }
    m_model = new TurnoverReportTableModel(this);
    m_model->setReports(m_args.reports, m_args.nameColumnLabel);
    m_table = new GlobalTableView(m_args.nameColumnLabel, this);
    m_table->setSourceModel(m_model);
    // The state holder sorts; the table only shows its order.
    m_table->setSortingEnabled(false);
    for (int c = 0; c < kColumns; ++c)
        m_table->setColumnFlex(c, flexOf(c));
    QHeaderView *header = m_table->horizontalHeader();
    header->setSectionsClickable(true);
    header->setSortIndicatorShown(true);
    const auto indicate = [this, header] {
        int section = -1;
        Qt::SortOrder order = Qt::AscendingOrder;
        for (int c = 0; c < kColumns; ++c) {
            const HeaderSortStateENUM sort = headerSortStateFor(
                TurnoverReportTableModel::fieldOfColumn(c), m_args.sortDirection, m_args.sortField);
            if (sort != HeaderSortStateENUM::none) {
                section = c;
                order = sort == HeaderSortStateENUM::ascending ? Qt::AscendingOrder
                                                               : Qt::DescendingOrder;
            }
        }
        header->setSortIndicator(section, order);
    };
    indicate();
    connect(header, &QHeaderView::sortIndicatorChanged, this, [indicate] { indicate(); });
    connect(header, &QHeaderView::sectionClicked, this, [this](int section) {
        if (m_args.onSortChanged)
            m_args.onSortChanged(TurnoverReportTableModel::fieldOfColumn(section));
    });
    const auto tap = [this](int row) {
        if (row >= 0 && row < m_args.reports.size() && m_args.onItemTapped) {
            const TurnoverReportItem item = m_args.reports[row].item;
            m_args.onItemTapped(item);
        }
    };
    connect(m_table, &QAbstractItemView::clicked, this,
        [this, tap](const QModelIndex &index) { tap(m_table->proxy()->mapToSource(index).row()); });
    connect(m_table, &GlobalTableView::rowActivated, this, [tap](int row) {
        // A double click was a click already.
        if (QApplication::mouseButtons() == Qt::NoButton)
            tap(row);
    });
    addKeyHandler(m_table, [this](const QKeyEvent &event) {
        if (keyEventKind(event) == KeyEventKind::down && event.key() == Qt::Key_Up
            && m_table->currentSourceRow() <= 0 && m_args.onLeaveTableUp) {
            m_args.onLeaveTableUp();
            return KeyResult::handled;
        }
        return KeyResult::ignored;
    });
    column->addWidget(m_table, 1);
    if (m_args.footer) {
        m_totals = new TurnoverReportTotalsRow(*m_args.footer, this);
        column->addWidget(m_totals);
    }
    if (m_args.focusFirstRow)
        focusFirstRow();
}

void SortableTurnoverReportTable::focusFirstRow()
{
    if (!m_table)
        return;
    m_table->setCurrentSourceRow(0);
    m_table->setFocus(Qt::OtherFocusReason);
}
