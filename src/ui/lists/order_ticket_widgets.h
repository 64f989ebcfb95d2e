#pragma once
// An order drawn as a receipt-like paper strip (punched holes, one block per
// line, the total, closing holes), the holes row alone for the payment and
// details tickets, and the list-tile button of one order action.

#include "data/models/receipts/receipt_model.h"
#include "data/models/sales/sales_enums.h"
#include "ui/display/global_list_tile_widget.h"

#include <QColor>
#include <QWidget>

#include <functional>
#include <memory>
#include <optional>

struct Order;
struct OrderDiscount;
struct OrderItem;
struct Settlement;
enum class OrderActionENUM;

// What a holes row draws, by the type's position and whether it tops a ticket.
struct TicketHolesLayout {
    int paddingTop;
    int paddingBottom;
    bool turned; // a half turn
    double shownFraction; // of the holes' height, from the top: 1 or 0.5
    bool dashedLine;
    bool operator==(const TicketHolesLayout &) const = default;
};
TicketHolesLayout ticketHolesLayout(OrderTicketType type, bool isTop);
// The whole number of holes of holeSize that fit, 10 apart, in a width.
int ticketHoleCount(qreal width, qreal holeSize);

class GlobalTicketHolesWidget : public QWidget {
    Q_OBJECT
public:
    GlobalTicketHolesWidget(OrderTicketType type, bool isTop,
        std::optional<QColor> color = std::nullopt, int holeSize = 16, QWidget *parent = nullptr);

    QSize sizeHint() const override;
    QSize minimumSizeHint() const override { return { 0, sizeHint().height() }; }

protected:
    void paintEvent(QPaintEvent *event) override;

private:
    TicketHolesLayout m_layout;
    QColor m_color;
    int m_holeSize;
};

class GlobalOrderTicketOrderItemWidget : public QWidget {
    Q_OBJECT
public:
    GlobalOrderTicketOrderItemWidget(const OrderItem &item,
        const std::optional<OrderDiscount> &discount, const std::optional<Settlement> &settlement,
        QWidget *parent = nullptr);

    // The discount label when the line has a discount; empty otherwise.
    QString discountLabel() const { return m_discountLabel; }
    bool showsCampaignChip() const { return m_campaignChip; }
    bool isPackageComponent() const { return m_packageComponent; }

private:
    QString m_discountLabel;
    bool m_campaignChip = false;
    bool m_packageComponent = false;
};

// A long order's ticket stands in a scroll area that shows a dozen of its
// lines: only the lines in sight of the nearest scroll area's viewport (and
// half a screen around it) are widgets. Each run of lines between them is
// one item of the column, as tall as its lines: a line's sizes are worked
// out from its texts' font metrics and the margins its widget is built
// with, the labels measured once per text width, so the ticket is as tall
// as all its lines from the start and no line needs a widget to be placed.
class GlobalOrderTicketWidget : public QWidget {
    Q_OBJECT
public:
    GlobalOrderTicketWidget(OrderTicketType type, const Order &order,
        const std::optional<ReceiptResponse> &receipt = std::nullopt, QWidget *parent = nullptr);
    ~GlobalOrderTicketWidget() override;

    // A payment order's settlement total, else the receipt's, else the order's.
    static qint64 grandTotal(const Order &order, const std::optional<ReceiptResponse> &receipt);
    // The lines built as widgets now, in the ticket's order.
    QList<GlobalOrderTicketOrderItemWidget *> lines() const;
    // Every line of the ticket, built or not.
    int lineCount() const;

    struct Lines;

protected:
    void paintEvent(QPaintEvent *event) override;
    bool event(QEvent *event) override;
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    void watchSight();
    void placeLinesInSight();
    void forgetMeasures();

    std::unique_ptr<Lines> m_lines;
};

// The icon and colour of an order action: red for delete.
KitIcon orderActionIcon(OrderActionENUM action);

class OrderActionButtonWidget : public GlobalListTileWidget {
    Q_OBJECT
public:
    OrderActionButtonWidget(OrderActionENUM action, std::function<void(OrderActionENUM)> onPressed,
        bool autofocus = false, bool disabled = false, QWidget *parent = nullptr);

    OrderActionENUM action() const { return m_action; }

private:
    OrderActionENUM m_action;
};
