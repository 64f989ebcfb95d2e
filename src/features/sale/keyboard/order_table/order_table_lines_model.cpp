#include "features/sale/keyboard/order_table/order_table_lines_model.h"

#include "features/sale/sale_cubit/sale_state.h"

namespace {

OrderTableRowRules rowRulesMarked(const SaleState &state, const OrderLine &line, bool marked)
{
    return { .canDelete = state.orderItemCanDelete(line.orderItem),
        .canEditQuantity = state.orderLineCanEditQuantity(line),
        .limitedToOne = state.orderLineQuantityLimitedToOne(line),
        .canEditPrice = state.orderLineCanEditPrice(line),
        .selected = marked,
        .anySelected = state.isAnyOrderItemSelected() };
}

} // namespace

OrderTableRowRules OrderTableRowRules::of(const SaleState &state, const OrderLine &line)
{
    return rowRulesMarked(state, line, state.isOrderLineSelected(line));
}

OrderTableRowRules OrderTableRowRules::of(
    const SaleState &state, const OrderLine &line, const QSet<QString> &marked)
{
    return rowRulesMarked(state, line, marked.contains(line.uniqueId()));
}

OrderTableLinesModel::OrderTableLinesModel(QObject *parent)
    : QAbstractListModel(parent)
{
}

QString OrderTableLinesModel::keyOf(const OrderLine &line)
{
    return line.uniqueId() + QLatin1Char('/') + QString::number(int(line.lineType));
}

QString OrderTableLinesModel::descriptionOf(const OrderLine &line)
{
    const OrderItem &item = line.orderItem;
    if (line.lineType == OrderLineType::note)
        return item.note;
    if (item.serialnumber.isEmpty())
        return item.name;
    return item.name + QStringLiteral(" · ") + item.serialnumber;
}

OrderTableRulesReads OrderTableRulesReads::of(const SaleState &state)
{
    return { .deliveries = state.deliveries.data, .marked = state.selectedOrderItemUids };
}

void OrderTableLinesModel::setLines(
    const SaleState &state, const QList<OrderLine> &lines, const SaleDerivedLines *derived)
{
    const QSet<QString> marked(
        state.selectedOrderItemUids.cbegin(), state.selectedOrderItemUids.cend());
    OrderTableRulesReads reads = OrderTableRulesReads::of(state);
    // Each row holds the line of the derivation shown at its place, with
    // the rules it was given: a line that the derivation says it took from
    // the one shown, and that meets the row it was taken from, is that row
    // again while the rules read the same.
    const bool known = derived && derived->lines.constData() == lines.constData()
        && derived->lines.size() == lines.size();
    const bool sameReads = known && m_shown != 0 && reads == m_rulesRead;
    const bool shownAgain
        = sameReads && derived->number == m_shown && lines.size() == m_rows.size();
    const bool takenFromShown = sameReads && !shownAgain && derived->linesFrom == m_shown
        && derived->lineBefore.size() == lines.size();
    const auto shownAt = [&](qsizetype i) -> qsizetype {
        if (shownAgain)
            return i;
        return takenFromShown ? derived->lineBefore.at(i) : -1;
    };
    // The key's parts, compared without writing the key: a row is made only
    // for a line that came or changed.
    const auto sameKey = [](const Row &row, const OrderLine &line) {
        return row.line.lineType == line.lineType && row.line.uniqueId() == line.uniqueId();
    };
    const auto rowOf = [&state, &marked](const OrderLine &line) {
        return Row { keyOf(line), line, OrderTableRowRules::of(state, line, marked) };
    };

    // The rows kept are those before the first and after the last row
    // whose key differs; a scan adds at the end and a change in place keeps
    // every key, so the stretch between is the lines that came or went.
    qsizetype head = 0;
    while (head < m_rows.size() && head < lines.size()
        && (shownAt(head) == head || sameKey(m_rows.at(head), lines.at(head))))
        ++head;
    qsizetype tail = 0;
    while (tail < m_rows.size() - head && tail < lines.size() - head) {
        const qsizetype row = m_rows.size() - 1 - tail;
        const qsizetype at = lines.size() - 1 - tail;
        if (shownAt(at) != row && !sameKey(m_rows.at(row), lines.at(at)))
            break;
        ++tail;
    }

    // Kept rows [from, to) stand where the lines have them (before the
    // stretch that changes, or after it once it changed), each `moved`
    // places from where it was shown.
    const auto changedRuns
        = [this, &lines, &state, &marked, &shownAt](qsizetype from, qsizetype to, qsizetype moved) {
              qsizetype runStart = -1;
              for (qsizetype i = from; i <= to; ++i) {
                  bool changed = false;
                  if (i < to && shownAt(i) != i - moved) {
                      const OrderLine &line = lines.at(i);
                      const OrderTableRowRules rules = OrderTableRowRules::of(state, line, marked);
                      changed = !(m_rows.at(i).line == line && m_rows.at(i).rules == rules);
                      if (changed)
                          m_rows[i] = Row { keyOf(line), line, rules };
                  }
                  if (changed) {
                      if (runStart < 0)
                          runStart = i;
                  } else if (runStart >= 0) {
                      Q_EMIT dataChanged(index(int(runStart)), index(int(i - 1)));
                      runStart = -1;
                  }
              }
          };
    changedRuns(0, head, 0);

    const qsizetype oldMiddle = m_rows.size() - head - tail;
    const qsizetype newMiddle = lines.size() - head - tail;
    if (oldMiddle > 0) {
        beginRemoveRows({}, int(head), int(head + oldMiddle - 1));
        m_rows.remove(head, oldMiddle);
        endRemoveRows();
    }
    if (newMiddle > 0) {
        beginInsertRows({}, int(head), int(head + newMiddle - 1));
        m_rows.insert(head, newMiddle, Row {});
        for (qsizetype i = head; i < head + newMiddle; ++i)
            m_rows[i] = rowOf(lines.at(i));
        endInsertRows();
    }
    changedRuns(head + newMiddle, m_rows.size(), newMiddle - oldMiddle);
    m_shown = known ? derived->number : 0;
    m_rulesRead = std::move(reads);
}

int OrderTableLinesModel::rowCount(const QModelIndex &parent) const
{
    return parent.isValid() ? 0 : int(m_rows.size());
}

QVariant OrderTableLinesModel::data(const QModelIndex &index, int role) const
{
    if (!index.isValid() || index.row() >= m_rows.size())
        return {};
    const Row &row = m_rows.at(index.row());
    switch (role) {
    case Qt::DisplayRole:
    case Qt::AccessibleTextRole:
        return descriptionOf(row.line);
    case LineKeyRole:
        return row.key;
    default:
        return {};
    }
}
