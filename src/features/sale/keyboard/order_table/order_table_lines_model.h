#pragma once
// The order table's lines as a list model, each row keyed by its line (the
// line's unique id and kind). A new list of lines changes only what differs:
// rows whose line or rules changed report dataChanged, lines that came or
// went are inserted or removed, and the rows before and after them stay as
// they are. A line moved within the list is removed and inserted again;
// a view that keeps widgets by key finds its widget again under that key.
// Lines derived from the lines shown, which say where each stood there,
// are compared again only where they did not come from the row they meet.

#include "data/models/deliveries/order_delivery_model.h"
#include "data/models/orders/order_line_model.h"

#include <QAbstractListModel>
#include <QList>
#include <QSet>
#include <QString>

struct SaleState;
struct SaleDerivedLines;

// How the table shows its rows at the moment.
struct OrderTableRowLook {
    bool showMargins = false;
    bool dragging = false; // a keyboard move is under way
    QString movedItemUid = {}; // the item being moved, while dragging

    bool operator==(const OrderTableRowLook &) const = default;
};

// The rules of the sale the row's cells follow.
struct OrderTableRowRules {
    bool canDelete = false;
    bool canEditQuantity = false;
    bool limitedToOne = false;
    bool canEditPrice = false;
    bool selected = false;
    bool anySelected = false;

    static OrderTableRowRules of(const SaleState &state, const OrderLine &line);
    // The same for one of many lines, the marked uids gathered once.
    static OrderTableRowRules of(
        const SaleState &state, const OrderLine &line, const QSet<QString> &marked);
    bool operator==(const OrderTableRowRules &) const = default;
};

// What of the sale besides the line the rules above read: a line that came
// again keeps its rules while this stays.
struct OrderTableRulesReads {
    std::optional<QList<OrderDeliveryWithDetails>> deliveries = {}; // a freight line's
    QList<QString> marked = {};

    static OrderTableRulesReads of(const SaleState &state);
    bool operator==(const OrderTableRulesReads &) const = default;
};

class OrderTableLinesModel final : public QAbstractListModel {
    Q_OBJECT
public:
    enum Role {
        LineKeyRole = Qt::UserRole + 1, // QString: the row's key
    };

    explicit OrderTableLinesModel(QObject *parent = nullptr);

    // The lines of the state, in the state's order, with their rules;
    // `derived`, the derivation whose lines they are, when known.
    void setLines(const SaleState &state, const QList<OrderLine> &lines,
        const SaleDerivedLines *derived = nullptr);

    int rowCount(const QModelIndex &parent = {}) const override;
    QVariant data(const QModelIndex &index, int role) const override;

    const OrderLine &line(int row) const { return m_rows.at(row).line; }
    const OrderTableRowRules &rules(int row) const { return m_rows.at(row).rules; }
    QString keyOf(int row) const { return m_rows.at(row).key; }
    // A row stays with its line while the line keeps its id and its kind.
    static QString keyOf(const OrderLine &line);
    // What a row of the line says to assistive technology.
    static QString descriptionOf(const OrderLine &line);

private:
    struct Row {
        QString key;
        OrderLine line;
        OrderTableRowRules rules;
    };
    QList<Row> m_rows;
    // The derivation the rows show (0 when not known) and what their rules
    // read besides their lines.
    quint64 m_shown = 0;
    OrderTableRulesReads m_rulesRead;
};
