/*
 * Builds a fixed view of one order: a block of labelled facts, the customer's address and a
 * read-only table of the order lines. The constructor does the work, once, from the copy of the
 * order kept in its arguments, so showing another order takes another widget. Two free functions
 * read the settlements and decide which facts appear and which number becomes a link. The
 * surroundings are reached through two optional callbacks, one for opening the order and one for
 * leaving the table upwards.
 */
#include "features/reports/order_details_report_widget.h"

#include "features/reports/turnover_report.h"
#include "l10n/formatting.h"
#include "l10n/localizations.h"
#include "ui/keys/key_events.h"
#include "ui/keys/key_router.h"
#include "ui/tables/global_table_view.h"
#include "ui/theme/app_theme.h"
#include "ui/widgets/global_button.h"

#include <QGridLayout>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QVBoxLayout>

// A single invoice settlement is enough, whatever the other settlements are; an order without
// settlements is not an invoice.
bool isInvoiceOrder(const Order &order)
{
    for (const Settlement &settlement : order.settlements) {
        if (settlement.settlementCode == SettlementCodeENUM::invoice)
            return true;
    }
    return false;
}

// Walks all invoice settlements and lets the last "DUE_DATE" parameter decide. Parameters of other
// settlement kinds are passed over.
std::optional<QDateTime> invoiceDueDate(const Order &order)
{
    std::optional<QDateTime> due;
    for (const Settlement &settlement : order.settlements) {
        if (settlement.settlementCode != SettlementCodeENUM::invoice)
            continue;
        for (const SettlementParameterResponse &parameter : settlement.parameters) {
            if (parameter.key != u"DUE_DATE")
                continue;
            // A value that does not parse clears a date found earlier: a readable value followed
            // by an empty one ends with no due date at all.
            const QDateTime read = QDateTime::fromString(parameter.value, Qt::ISODateWithMs);
            if (read.isValid())
                due = read;
            else
                due.reset();
        }
    }
    return due;
}

namespace {

// The order's lines as table rows, in the order's own line order.
class OrderLinesModel : public QAbstractTableModel {
public:
    // Holds its own list of lines and offers no way to change it, so the model never has to signal
    // a change to the view.
    OrderLinesModel(QList<OrderItem> lines, QObject *parent)
        : QAbstractTableModel(parent)
        , m_lines(std::move(lines))
    {
    }
    // A valid parent would ask for the children of a cell; a flat table has none, so the answer is
    // 0 there and the line count only at the root.
    int rowCount(const QModelIndex &parent) const override
    {
        return parent.isValid() ? 0 : int(m_lines.size());
    }
    // The 7 is repeated in the switches of data and headerData and in the column widths set by the
    // widget; a new column has to be added in all of them.
    int columnCount(const QModelIndex &parent) const override { return parent.isValid() ? 0 : 7; }
    QVariant data(const QModelIndex &index, int role) const override
    {
        // Guards the list access below, which must not run with a row past the end.
        if (!index.isValid() || index.row() >= m_lines.size())
            return {};
        // The name in column 0 is set left and the figures right, so the digits line up under each
        // other.
        if (role == Qt::TextAlignmentRole)
            return QVariant::fromValue(
                (index.column() == 0 ? Qt::AlignLeft : Qt::AlignRight) | Qt::AlignVCenter);
        if (role != Qt::DisplayRole)
            return {};
        const OrderItem &line = m_lines[index.row()];
        switch (index.column()) {
        case 0:
            return line.name;
        case 1:
            return turnoverAmountText(line.totalPrice);
        case 2:
            return turnoverAmountText(line.itemGrossProfitAmount);
        case 3:
            return turnoverPercentText(line.itemGrossProfitPercentage);
        case 4:
            return turnoverAmountText(line.itemDiscountAmount);
        case 5:
            return turnoverAmountText(line.totalCost);
        case 6:
            // The stored quantity is divided by 100 for display, so 300 is shown as 3.
            return QString::number(line.quantityOrdered / 100);
        }
        return {};
    }
    // Names the columns in the same order as the switch in data; the two must change together or
    // figures end up under the wrong heading.
    QVariant headerData(int section, Qt::Orientation orientation, int role) const override
    {
        if (orientation != Qt::Horizontal)
            return {};
        // Same rule as for the cells, so a heading stands on the same side as the values under it.
        if (role == Qt::TextAlignmentRole)
            return QVariant::fromValue(
                (section == 0 ? Qt::AlignLeft : Qt::AlignRight) | Qt::AlignVCenter);
        if (role != Qt::DisplayRole)
            return {};
        switch (section) {
        case 0:
            return t().product();
        case 1:
            return t().total();
        case 2:
            return t().revenue();
        case 3:
            return t().dg() + QStringLiteral(" %");
        case 4:
            return t().discount();
        case 5:
            return t().cost();
        case 6:
            return t().quantity();
        }
        return {};
    }

private:
    QList<OrderItem> m_lines;
};

// Made without a parent; the layout it is added to hands it to the widget that owns that layout.
QLabel *reportLabel(const QString &text, bool bold = false)
{
    auto *label = new QLabel(text);
    // Without this a QLabel guesses the format, and a customer name that contains markup would be
    // rendered instead of shown as typed.
    label->setTextFormat(Qt::PlainText);
    setTextStyle(label, TextStyleRole::bodyMedium);
    if (bold)
        label->setStyleSheet(QStringLiteral("font-weight: 700;"));
    return label;
}

// For numbers that are not links, so they can still be marked and copied with the mouse.
QLabel *selectable(const QString &text)
{
    QLabel *label = reportLabel(text);
    label->setTextInteractionFlags(Qt::TextSelectableByMouse);
    return label;
}

} // namespace

QuickTotalsOrderDetailsReportWidget::QuickTotalsOrderDetailsReportWidget(Args args, QWidget *parent)
    : QWidget(parent)
    , m_args(std::move(args))
{
    setObjectName(QStringLiteral("quickTotalsOrderDetails"));
    // Refers to the member, not the parameter, which has already been moved from.
    const Order &order = m_args.order;
    auto *column = new QVBoxLayout(this);
    column->setContentsMargins(0, 0, 0, 0);
    column->setSpacing(16);

    auto *heading = new QHBoxLayout;
    heading->setSpacing(0);
    auto *info = new QWidget;
    info->setFixedWidth(250);
    auto *grid = new QGridLayout(info);
    grid->setContentsMargins(0, 0, 0, 0);
    grid->setHorizontalSpacing(8);
    int row = 0;
    // Counting rows here keeps the grid free of gaps when optional facts are missing: without a
    // voucher number the invoice date takes row 1 instead of row 2. The lambda captures local
    // variables by reference and must not outlive the constructor.
    const auto add = [&](const QString &label, QWidget *value) {
        grid->addWidget(reportLabel(label + u':', true), row, 0);
        grid->addWidget(value, row, 1);
        ++row;
    };
    // The click handler carries its own copy of the order and does nothing when no callback was
    // given.
    const auto orderLink = [this](const QString &text) {
        ButtonArgs button;
        button.label = text;
        const Order shown = m_args.order;
        auto *link = new GlobalButtonText(button, [this, shown] {
            if (m_args.onOpenOrder)
                m_args.onOpenOrder(shown);
        });
        // Keeps the link out of the keyboard's path; it is reached with the mouse.
        link->setFocusPolicy(Qt::NoFocus);
        return link;
    };
    // The two layouts swap roles: an invoice links its voucher number and leaves the order number
    // selectable, any other order does the reverse.
    if (isInvoiceOrder(order)) {
        add(t().invoice(), selectable(order.orderNumber));
        if (!order.voucherNumber.isEmpty())
            add(t().voucherNumber(), orderLink(order.voucherNumber));
        add(t().invoiceDate(), reportLabel(formatDate(order.createdAt())));
        if (const auto due = invoiceDueDate(order))
            add(t().dueDate(), reportLabel(formatDate(*due)));
    } else {
        add(t().order(), orderLink(order.orderNumber));
        if (!order.voucherNumber.isEmpty())
            add(t().voucherNumber(), selectable(order.voucherNumber));
        add(t().created(), reportLabel(formatDate(order.createdAt())));
        if (order.settledAt)
            add(t().paid(), reportLabel(formatDate(*order.settledAt)));
    }
    heading->addWidget(info, 0, Qt::AlignTop);
    heading->addSpacing(200);
    auto *customer = new QVBoxLayout;
    customer->setSpacing(4);
    const OrderAddress &address = order.customerAddress;
    // A company name takes precedence over the person. Trimming removes the space left by a
    // missing part, so an empty first name with "Berg" gives "Berg". Passing both values in one
    // arg call keeps a "%2" inside a name from being replaced as well.
    const QString name = !address.companyName.isEmpty()
        ? address.companyName
        : QStringLiteral("%1 %2").arg(address.firstname, address.lastname).trimmed();
    customer->addWidget(reportLabel(name));
    customer->addWidget(reportLabel(address.address));
    customer->addWidget(
        reportLabel(QStringLiteral("%1 %2").arg(address.postalCode, address.city).trimmed()));
    // Takes up the spare height so the address lines stay together at the top.
    customer->addStretch(1);
    heading->addLayout(customer);
    heading->addStretch(1);
    column->addLayout(heading);

    m_lines = new GlobalTableView(t().order(), this);
    m_lines->setObjectName(QStringLiteral("quickTotalsOrderLines"));
    // The table is the model's parent, so both go away together.
    m_lines->setSourceModel(new OrderLinesModel(order.items, m_lines));
    // The rows are meant to stay in the order's line order, so sorting, header clicks and the sort
    // arrow are all turned off.
    m_lines->setSortingEnabled(false);
    m_lines->horizontalHeader()->setSectionsClickable(false);
    m_lines->horizontalHeader()->setSortIndicatorShown(false);
    // The name column weighs 2 and the six others 1 each, 2 parts of 8 in total.
    for (int c = 0; c < 7; ++c)
        m_lines->setColumnFlex(c, c == 0 ? 2 : 1);
    // Up leaves the table only from the first row or when no row is current, which is why the test
    // is "<= 0". Elsewhere, or without a callback, the key is passed on as ignored.
    addKeyHandler(m_lines, [this](const QKeyEvent &event) {
        if (keyEventKind(event) == KeyEventKind::down && event.key() == Qt::Key_Up
            && m_lines->currentSourceRow() <= 0 && m_args.onLeaveTableUp) {
            m_args.onLeaveTableUp();
            return KeyResult::handled;
        }
        return KeyResult::ignored;
    });
    column->addWidget(m_lines, 1);
    // Has to come last, since it needs the table and its model in place.
    if (m_args.focusFirstRow)
        focusFirstRow();
}

// Sets the row before the focus, so the table already has a current row when the focus arrives.
void QuickTotalsOrderDetailsReportWidget::focusFirstRow()
{
    m_lines->setCurrentSourceRow(0);
    m_lines->setFocus(Qt::OtherFocusReason);
}
