#pragma once
// The order drawn as a paper receipt in the details dialog: customer and
// receipt number, notes, the six-column grid of lines, the totals and the
// payments. Holding the pointer on the face or savings icon reveals the
// sellers' names or the gross profit; both keep their room while hidden,
// so revealing moves nothing.

#include "features/orders/order_details_open/order_details_open_cubit.h"
#include "features/orders/order_details_open/order_ticket/grouped_order_settlements.h"
#include "features/orders/order_details_open/order_ticket/order_ticket_rows_view.h"

#include <QFont>
#include <QHash>
#include <QList>
#include <QPointer>
#include <QWidget>

#include <functional>
#include <optional>

// What the ticket asks its dialog to do.
struct OrderTicketActions {
    std::function<void(int tab)> onEditNotes = {}; // 0 the note, 1 the internal note
    std::function<void(QString settlementUid, QDateTime current)> onChangeDueDate = {};
    std::function<void()> onOpenReceipts = {};
    std::function<void(Order linked)> onOpenLinkedOrder = {};
    // The customer's name opens its card when set.
    std::function<void()> onOpenCustomer = {};
    // A line's delivery opens from its "Show more" button when set.
    std::function<void(QString deliveryUid)> onOpenDelivery = {};
    // A line's picture opens the product's image gallery when set.
    std::function<void(OrderItem item)> onOpenImages = {};
};

// The grid's columns: quantity, image, product, delivered from, delivered out, price.
namespace OrderTicketColumns {
inline constexpr int quantityWidth = 46;
inline constexpr int imageWidth = 46;
inline constexpr int productFlex = 10;
inline constexpr int fromFlex = 6;
inline constexpr int deliveredFlex = 2;
inline constexpr int priceFlex = 6;
} // namespace OrderTicketColumns

class OrderTicketTableWidget final : public QWidget {
    Q_OBJECT
public:
    OrderTicketTableWidget(Order order, OrderDetailsOpenState state, OrderTicketActions actions,
        bool viewMode, QWidget *parent = nullptr);

    bool grossProfitRevealed() const { return m_grossProfit; }
    void setGrossProfitRevealed(bool revealed);
    void setSellerNamesRevealed(bool revealed);
    QWidget *savingsIcon() const { return m_savings; }
    // The lines and the payments, each a view over its rows.
    OrderTicketRowsView *lines() const { return m_lines; }
    OrderTicketRowsView *payments() const { return m_payments; }

    // The customer's title: the address's display name, and " (mobile)"
    // when there is one.
    static QString customerTitleText(const Order &order);

    // The undiscounted amount of a line: quantity times item price in
    // hundredths, truncated toward zero.
    static qint64 undiscountedAmount(const OrderItem &item);
    // The delivered-out text; empty when the line shows the check mark.
    static QString deliveredText(const OrderItem &item);

protected:
    void changeEvent(QEvent *event) override;

private:
    // What the rows were measured with (fonts, sizes, texts) holds for one
    // look, touch factor and language: a change of any drops the measures
    // and the built rows, so the rows take their new heights.
    void forgetMeasures();
    void applyPaper();
    QWidget *header();
    QWidget *itemRow(int position, const OrderItem &item);
    QWidget *totals();
    QWidget *settlementRow(const GroupedOrderSettlement &line);
    QWidget *notes();
    void applyReveal();
    // What a line's or a payment's height depends on at a width.
    QString lineShape(int position, int width);
    struct LineFacts {
        QString fixed; // what of the shape does not change with the width
        QString product; // the texts whose lines do
        QString quantity;
        QStringList prices;
        QString delivered;
        QString from; // the reservation's text
        bool package = false;
        bool heightHoldsAtAnyWidth = false; // no part whose lines the key does not count
    };
    const LineFacts &lineFacts(int position);
    int linesAt(const QFont &font, const QString &text, int width);
    QString paymentShape(int index, int width) const;
    // The order's getLastOrderItemReceiptSettlement, found once for all lines.
    std::optional<Settlement> receiptSettlementOfLine(const OrderItem &item) const;
    // Whether a line is drawn from its data rather than by its widget.
    bool lineDrawnFromData(const OrderItem &item) const;
    static OrderTicketRowSlots lineSlots(QWidget *row);
    bool paintLine(
        QPainter &painter, const QRect &room, int position, const OrderTicketRowSlots &slots) const;
    static OrderTicketRowSlots paymentSlots(QWidget *row);
    bool paintPayment(
        QPainter &painter, const QRect &room, int index, const OrderTicketRowSlots &slots) const;
    QString lineText(int position) const;
    QString paymentText(int index) const;

    Order m_order;
    OrderDetailsOpenState m_state;
    OrderTicketActions m_actions;
    bool m_viewMode;
    bool m_grossProfit = false;
    bool m_sellerNames = false;
    QWidget *m_savings = nullptr;
    QWidget *m_face = nullptr;
    QList<QPointer<QWidget>> m_grossLayers; // shown while the gross profit is revealed
    QList<QPointer<QWidget>> m_priceLayers; // shown otherwise
    QList<QPointer<QWidget>> m_sellerLayers;
    QList<GroupedOrderSettlement> m_grouped;
    OrderTicketRowsView *m_lines = nullptr;
    OrderTicketRowsView *m_payments = nullptr;
    QHash<int, QList<int>> m_gridWidths; // the columns' widths by the line's width
    QList<std::optional<LineFacts>> m_lineFacts;
    mutable std::optional<QHash<QString, Settlement>> m_lastReceiptSettlements; // by receipt
    QFont m_lineFont;
    QHash<QString, qreal> m_advances; // a text's width on one line in m_lineFont
    QHash<QPair<int, QString>, int> m_fromHeights;
    mutable QList<int> m_paymentWidths; // each payment's first line on one line // by the column's
                                        // width and the text
};
