#include "features/sale/keyboard/order_table_rows_widget.h"

#include "data/support/money/price.h"
#include "ui/keys/key_events.h"
#include "ui/keys/key_router.h"
#include "ui/theme/app_theme.h"

#include <QHBoxLayout>
#include <QLabel>
#include <QPainter>
#include <QVBoxLayout>

#include <algorithm>

namespace {

QLabel *cell(TextStyleRole role, Qt::Alignment alignment, int width = 0)
{
    auto *label = new QLabel;
    label->setTextFormat(Qt::PlainText);
    label->setAlignment(alignment | Qt::AlignVCenter);
    setTextStyle(label, role);
    if (width > 0)
        label->setFixedWidth(width);
    return label;
}

QString quantityText(qint64 hundredths)
{
    return Price::fromInt(hundredths).displayableRaw();
}

} // namespace

// OrderTableRowWidget ---------------------------------------------------------------

OrderTableRowWidget::OrderTableRowWidget(const OrderLine &line, QWidget *parent)
    : QWidget(parent)
    , m_sku(cell(TextStyleRole::bodyMedium, Qt::AlignLeft, 110))
    , m_description(cell(TextStyleRole::bodyMedium, Qt::AlignLeft))
    , m_quantity(cell(TextStyleRole::bodyMedium, Qt::AlignRight, 80))
    , m_price(cell(TextStyleRole::bodyMedium, Qt::AlignRight, 120))
    , m_total(cell(TextStyleRole::bodyMedium, Qt::AlignRight, 120))
    , m_cost(cell(TextStyleRole::bodyMedium, Qt::AlignRight, 120))
    , m_grossProfit(cell(TextStyleRole::bodyMedium, Qt::AlignRight, 120))
{
    setObjectName(QStringLiteral("orderTableRow"));
    setFocusPolicy(Qt::StrongFocus);
    setMinimumHeight(40);
    auto *row = new QHBoxLayout(this);
    row->setContentsMargins(12, 4, 12, 4);
    row->setSpacing(12);
    row->addWidget(m_sku);
    row->addWidget(m_description, 1);
    row->addWidget(m_quantity);
    row->addWidget(m_price);
    row->addWidget(m_total);
    row->addWidget(m_cost);
    row->addWidget(m_grossProfit);
    m_cost->setObjectName(QStringLiteral("orderRowCost"));
    m_grossProfit->setObjectName(QStringLiteral("orderRowGrossProfit"));
    setShowMargins(false);
    setLine(line);
}

void OrderTableRowWidget::setLine(const OrderLine &line)
{
    m_line = line;
    const OrderItem &item = line.orderItem;
    const bool note = line.lineType == OrderLineType::note;
    m_sku->setText(note ? QString() : item.sku);
    m_description->setText(descriptionText());
    m_quantity->setText(note ? QString() : quantityText(item.quantityOrdered));
    m_price->setText(note ? QString() : Price::fromInt(item.itemPrice).displayable());
    m_total->setText(note ? QString() : Price::fromInt(item.totalPrice).displayable());
    m_cost->setText(note ? QString() : Price::fromInt(item.totalCost).displayable());
    const qint64 grossProfit = item.totalPrice - item.totalCost;
    m_grossProfit->setText(note ? QString() : Price::fromInt(grossProfit).displayable());
    setAccessibleName(note ? item.note : item.name);
}

void OrderTableRowWidget::setShowMargins(bool show)
{
    m_cost->setVisible(show);
    m_grossProfit->setVisible(show);
}

bool OrderTableRowWidget::showsMargins() const
{
    return !m_cost->isHidden();
}

QString OrderTableRowWidget::descriptionText() const
{
    const OrderItem &item = m_line.orderItem;
    if (m_line.lineType == OrderLineType::note)
        return item.note;
    if (item.serialnumber.isEmpty())
        return item.name;
    return item.name + QStringLiteral(" · ") + item.serialnumber;
}

void OrderTableRowWidget::paintEvent(QPaintEvent *)
{
    QPainter painter(this);
    if (hasFocus()) {
        QColor highlight = palette().color(QPalette::Highlight);
        painter.setPen(QPen(highlight, 2));
        highlight.setAlphaF(0.12);
        painter.setBrush(highlight);
        painter.drawRect(rect().adjusted(1, 1, -1, -1));
        return;
    }
    painter.setPen(palette().color(QPalette::Mid));
    painter.drawLine(rect().bottomLeft(), rect().bottomRight());
}

void OrderTableRowWidget::focusInEvent(QFocusEvent *event)
{
    QWidget::focusInEvent(event);
    update();
}

void OrderTableRowWidget::focusOutEvent(QFocusEvent *event)
{
    QWidget::focusOutEvent(event);
    update();
}

// OrderTableRowsWidget --------------------------------------------------------------

OrderTableRowsWidget::OrderTableRowsWidget(QWidget *parent)
    : QWidget(parent)
    , m_column(new QVBoxLayout(this))
{
    setObjectName(QStringLiteral("orderTableRows"));
    m_column->setContentsMargins(0, 0, 0, 0);
    m_column->setSpacing(0);
    m_column->addStretch();
}

void OrderTableRowsWidget::setLines(const QList<OrderLine> &lines)
{
    QList<OrderTableRowWidget *> kept;
    QList<OrderTableRowWidget *> unused = m_rows;
    for (const auto &line : lines) {
        OrderTableRowWidget *row = nullptr;
        for (auto *candidate : unused) {
            if (candidate->line().uniqueId() == line.uniqueId()
                && candidate->line().lineType == line.lineType) {
                row = candidate;
                break;
            }
        }
        if (row) {
            unused.removeOne(row);
            row->setLine(line);
        } else {
            row = new OrderTableRowWidget(line, this);
            row->setShowMargins(m_showMargins);
            addKeyHandler(row, [this, row](const QKeyEvent &event) {
                if (wasArrowUpPressedDown(event)) {
                    moveFocus(row, -1);
                    return KeyResult::handled;
                }
                if (wasArrowDownPressedDown(event)) {
                    moveFocus(row, 1);
                    return KeyResult::handled;
                }
                return KeyResult::ignored;
            });
        }
        kept << row;
    }
    const bool focusLeaves = std::any_of(
        unused.begin(), unused.end(), [](OrderTableRowWidget *row) { return row->hasFocus(); });
    for (auto *row : unused)
        row->deleteLater();
    for (int i = 0; i < kept.size(); ++i) {
        m_column->removeWidget(kept[i]);
        m_column->insertWidget(i, kept[i]);
        kept[i]->show();
    }
    m_rows = kept;
    if (focusLeaves && !m_rows.isEmpty())
        m_rows.last()->setFocus(Qt::OtherFocusReason);
}

void OrderTableRowsWidget::setShowMargins(bool show)
{
    m_showMargins = show;
    for (auto *row : m_rows)
        row->setShowMargins(show);
}

std::optional<OrderLine> OrderTableRowsWidget::focusedLine() const
{
    for (auto *row : m_rows) {
        if (row->hasFocus())
            return row->line();
    }
    return std::nullopt;
}

void OrderTableRowsWidget::moveFocus(OrderTableRowWidget *from, int step)
{
    const int index = int(m_rows.indexOf(from)) + step;
    if (index < 0 || index >= m_rows.size())
        return;
    m_rows[index]->setFocus(Qt::OtherFocusReason);
    Q_EMIT focusedLineChanged();
}
