/*
 * Shows one level of the turnover report: the model turns rows into text, the table displays them,
 * and the totals row places its labels under the header's sections. Rows, totals and sort state
 * are taken from Args at construction, and taps and header clicks leave through its callbacks. The
 * columns are known by number, 0 for the name to 6 for the quantity, so the switches, arrays and
 * text lists below have to keep the same order.
 */
#include "features/reports/sortable_turnover_report_table.h"

#include "l10n/localizations.h"
#include "ui/keys/key_events.h"
#include "ui/keys/key_router.h"
#include "ui/tables/global_table_view.h"
#include "ui/theme/app_theme.h"
#include "ui/theme/color_theme.h"

#include <QApplication>
#include <QFontMetrics>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QKeyEvent>
#include <QLabel>
#include <QPainter>
#include <QSortFilterProxyModel>
#include <QVBoxLayout>

namespace {

// The field array, both switches, the totals texts and the amounts array are all laid out for this
// count; a new column has to be added to each of them.
constexpr int kColumns = 7;

// The name takes two of eight shares: at a width of 800 it gets 200 and each figure 100.
int flexOf(int column)
{
    return column == 0 ? 2 : 1;
}

Qt::Alignment alignmentOf(int column)
{
    return (column == 0 ? Qt::AlignLeft : Qt::AlignRight) | Qt::AlignVCenter;
}

// Room for the column's title with a sort arrow beside it (any column may
// be the sorted one) and for its total, each inside the padding of 8 on
// either side; the rows are not measured, a level may hold thousands.
int minimumColumnWidth(
    int column, const QAbstractItemModel &model, const std::optional<TurnoverReportTotals> &footer)
{
    const QFontMetrics header(themeText().tableHeader(themeColors()).font());
    // A title 60 pixels wide asks for 60 + 16 + 20 + 2 = 98: padding, sort arrow and a little
    // slack.
    int width = header.horizontalAdvance(
                    model.headerData(column, Qt::Horizontal, Qt::DisplayRole).toString())
        + 16 + 20 + 2;
    if (footer && column > 0) {
        // Measured in the weight the totals are drawn with (DemiBold is 600, as in the cells'
        // style sheet); the regular weight would come out too narrow and cut long figures.
        QFont bold = themeText().bodyMedium.font();
        bold.setWeight(QFont::DemiBold);
        const QFontMetrics totals(bold);
        const TurnoverReportTotals &t = *footer;
        // Indexed by column number. The zeros only hold places: columns 3 and 6 are formatted
        // separately below, and column 0 never gets here.
        const qint64 amounts[]
            = { 0, t.turnoverAmount, t.revenueAmount, 0, t.discountAmount, t.costAmount, 0 };
        const QString text = column == 3 ? turnoverPercentText(t.revenuePercent)
            : column == 6                ? QString::number(t.orderCount)
                                         : turnoverAmountText(amounts[column]);
        width = std::max(width, totals.horizontalAdvance(text) + 16 + 2);
    }
    return width;
}

} // namespace

// The model --------------------------------------------------------------------

TurnoverReportTableModel::TurnoverReportTableModel(QObject *parent)
    : QAbstractTableModel(parent)
{
}

void TurnoverReportTableModel::setReports(QList<TurnoverReport> reports, QString nameColumnLabel)
{
    // The label changes inside the same reset as the rows, so an attached view never pairs the new
    // rows with the old column title.
    beginResetModel();
    m_reports = std::move(reports);
    m_nameColumnLabel = std::move(nameColumnLabel);
    endResetModel();
}

int TurnoverReportTableModel::rowCount(const QModelIndex &parent) const
{
    // A flat table: a valid parent is a cell, and cells have no children.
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
    // An out-of-range column is pulled to the nearest end instead of reading past the array: -1
    // gives the name, 9 the quantity.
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
    // The accessible text leaves the chevron off, so a screen reader gets the bare name.
    case 0:
        // The chevron says the row leads further down.
        return role == Qt::DisplayRole ? row.name + QStringLiteral("  \u203A") : row.name;
    case 1:
        // The figures leave the model as finished text. Sorting on these cells would compare
        // strings and put 1000 before 900, so sorting has to work on the TurnoverReport values
        // instead.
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

QVariant TurnoverReportTableModel::headerData(
    int section, Qt::Orientation orientation, int role) const
{
    if (orientation != Qt::Horizontal)
        return {};
    if (role == Qt::TextAlignmentRole)
        return QVariant::fromValue(alignmentOf(section));
    if (role != Qt::DisplayRole)
        return {};
    switch (section) {
    case 0:
        // The only title that depends on the level: it names what the rows are, such as product
        // groups, products or orders.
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
    // The height stays at sizeHint(), so spare height goes to the table above.
    setSizePolicy(QSizePolicy::Preferred, QSizePolicy::Fixed);
    // One text per column in column order, as the loop below picks them by index. The order count
    // stands under the quantity column.
    const QStringList texts { t().total(), turnoverAmountText(totals.turnoverAmount),
        turnoverAmountText(totals.revenueAmount), turnoverPercentText(totals.revenuePercent),
        turnoverAmountText(totals.discountAmount), turnoverAmountText(totals.costAmount),
        QString::number(totals.orderCount) };
    for (int c = 0; c < kColumns; ++c) {
        auto *cell = new QLabel(texts[c], this);
        cell->setTextFormat(Qt::PlainText);
        cell->setAlignment(alignmentOf(c));
        setTextStyle(cell, TextStyleRole::bodyMedium);
        cell->setStyleSheet(QStringLiteral("font-weight: 600;"));
        m_cells << cell;
    }
}

void TurnoverReportTotalsRow::followColumns(QHeaderView *header)
{
    // Held in a QPointer: should the header be destroyed first, placeCells() finds null and uses
    // the flex shares.
    m_header = header;
    connect(header, &QHeaderView::sectionResized, this, [this] { placeCells(); });
    connect(header, &QHeaderView::geometriesChanged, this, [this] { placeCells(); });
    // The signals report later changes only, so the present widths are applied once here.
    placeCells();
}

QSize TurnoverReportTotalsRow::sizeHint() const
{
    // The tallest cell plus 8 above and 8 below: labels 20 high give a row of 36. The width of 0
    // leaves the width to the layout.
    int height = 0;
    for (const QLabel *cell : m_cells)
        height = std::max(height, cell->sizeHint().height());
    return { 0, height + 16 };
}

void TurnoverReportTotalsRow::resizeEvent(QResizeEvent *)
{
    placeCells();
}

// Under a header, each cell takes its section less the table cells' own
// padding of 8 on either side; without one, the columns' flex shares.
void TurnoverReportTotalsRow::placeCells()
{
    const int cellHeight = height() - 16;
    if (m_header && m_header->count() == kColumns) {
        // Header and row are in different branches of the widget tree, so both left edges are
        // measured in the window they share. With the header's viewport at x 12 and this row at x
        // 10, the cells shift by 2. Both must be in the same window for this to hold.
        const int offset
            = m_header->viewport()->mapTo(window(), QPoint()).x() - mapTo(window(), QPoint()).x();
        for (int c = 0; c < kColumns; ++c) {
            const int left = offset + m_header->sectionViewportPosition(c);
            // A section narrower than its padding gets a cell of width 0, not a negative one.
            m_cells[c]->setGeometry(
                left + 8, 8, std::max(0, m_header->sectionSize(c) - 16), cellHeight);
        }
        return;
    }
    int flexTotal = 0;
    for (int c = 0; c < kColumns; ++c)
        flexTotal += flexOf(c);
    int left = 0;
    for (int c = 0; c < kColumns; ++c) {
        // Whole pixels, rounded down: at a width of 100 the name gets 25 and each figure 12, and
        // the 3 left over stay free at the right edge.
        const int share = width() * flexOf(c) / flexTotal;
        m_cells[c]->setGeometry(left + 8, 8, std::max(0, share - 16), cellHeight);
        left += share;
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
        // m_table, m_model and m_totals stay null on this path; focusFirstRow() checks for that.
        return;
    }
    m_model = new TurnoverReportTableModel(this);
    // Filled before the widths are measured below, as the title of column 0 comes from the model.
    // The rows must keep the order of m_args.reports, because a tapped row number is looked up
    // there.
    m_model->setReports(m_args.reports, m_args.nameColumnLabel);
    m_table = new GlobalTableView(m_args.nameColumnLabel, this);
    m_table->setSourceModel(m_model);
    // The state holder sorts; the table only shows its order.
    m_table->setSortingEnabled(false);
    for (int c = 0; c < kColumns; ++c) {
        m_table->setColumnFlex(c, flexOf(c));
        m_table->setColumnMinimumWidth(c, minimumColumnWidth(c, *m_model, m_args.footer));
    }
    QHeaderView *header = m_table->horizontalHeader();
    header->setSectionsClickable(true);
    header->setSortIndicatorShown(true);
    const auto indicate = [this, header] {
        // Stays -1, which shows no arrow, when no column reports a sort state.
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
    // On a click QHeaderView moves its arrow by itself, before the owner has sorted anything, so
    // the arrow is put back to what m_args says. The signal this causes in turn ends quickly: the
    // nested call sets the same section and order again, and Qt emits nothing for that.
    connect(header, &QHeaderView::sortIndicatorChanged, this, [indicate] { indicate(); });
    // Only the field goes out. The owner works out the next direction, and m_args stays as it was.
    connect(header, &QHeaderView::sectionClicked, this, [this](int section) {
        if (m_args.onSortChanged)
            m_args.onSortChanged(TurnoverReportTableModel::fieldOfColumn(section));
    });
    const auto tap = [this](int row) {
        if (row >= 0 && row < m_args.reports.size() && m_args.onItemTapped) {
            // Copied before the call: if the callback leads to this table being replaced, a
            // reference into m_args.reports would dangle.
            const TurnoverReportItem item = m_args.reports[row].item;
            m_args.onItemTapped(item);
        }
    };
    // The click carries an index of the proxy, while tap() counts rows of the source model.
    connect(m_table, &QAbstractItemView::clicked, this,
        [this, tap](const QModelIndex &index) { tap(m_table->proxy()->mapToSource(index).row()); });
    connect(m_table, &GlobalTableView::rowActivated, this, [tap](int row) {
        // A double click was a click already.
        if (QApplication::mouseButtons() == Qt::NoButton)
            tap(row);
    });
    addKeyHandler(m_table, [this](const QKeyEvent &event) {
        // Taken on the first row, and also when the current row is negative. Further down, or
        // without onLeaveTableUp, the key is ignored here and moves the selection as usual.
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
        m_totals->followColumns(header);
        column->addWidget(m_totals);
    }
    // Last, because the focus can only be given once the table exists and has its rows.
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
