#pragma once
// The lines of the open order, one focusable row each: arrows up and down
// move between the rows, and the row with the focus is the focused line.

#include "data/models/orders/order_line_model.h"

#include <QList>
#include <QWidget>

#include <optional>

class QLabel;
class QVBoxLayout;

class OrderTableRowWidget : public QWidget {
    Q_OBJECT
public:
    explicit OrderTableRowWidget(const OrderLine &line, QWidget *parent = nullptr);

    void setLine(const OrderLine &line);
    const OrderLine &line() const { return m_line; }
    // The cost and gross-profit columns, shown while the margins are asked for.
    void setShowMargins(bool show);
    bool showsMargins() const;
    QString descriptionText() const;

protected:
    void paintEvent(QPaintEvent *event) override;
    void focusInEvent(QFocusEvent *event) override;
    void focusOutEvent(QFocusEvent *event) override;

private:
    OrderLine m_line;
    QLabel *m_sku;
    QLabel *m_description;
    QLabel *m_quantity;
    QLabel *m_price;
    QLabel *m_total;
    QLabel *m_cost;
    QLabel *m_grossProfit;
};

class OrderTableRowsWidget : public QWidget {
    Q_OBJECT
public:
    explicit OrderTableRowsWidget(QWidget *parent = nullptr);

    // Rows are kept for lines that stay (by their unique id), so a change
    // of one line keeps the focus where it is.
    void setLines(const QList<OrderLine> &lines);
    QList<OrderTableRowWidget *> rows() const { return m_rows; }
    std::optional<OrderLine> focusedLine() const;
    void setShowMargins(bool show);

Q_SIGNALS:
    void focusedLineChanged();

private:
    void moveFocus(OrderTableRowWidget *from, int step);

    QVBoxLayout *m_column;
    QList<OrderTableRowWidget *> m_rows;
    bool m_showMargins = false;
};
