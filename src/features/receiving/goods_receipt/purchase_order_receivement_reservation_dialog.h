#pragma once
// Which of the customers' reservations one receipt line serves: a tile per
// reservation the line may serve, ticked up to the line's quantity (a tile
// that no longer fits is greyed), and Confirm for a valid choice.
//
// Esc and the close button always close without a choice; the caller then
// keeps the line's current one.
//
//   auto chosen = co_await PurchaseOrderReceivementReservationDialog::open(
//       context, usable, line.inputDetails.selectedReservations, quantity, orders, name);

#include "data/models/orders/order_model.h"
#include "data/models/purchasing/sales_reservation_model.h"
#include "ui/dialogs/global_dialog.h"

#include <QCoroTask>
#include <QMap>

#include <functional>
#include <optional>

class GlobalButtonPrimary;
class GlobalCheckboxListTileWidget;
class QVBoxLayout;

struct PurchaseOrderReceivementReservationDialogResult {
    QList<OrderItemReservation> reservations; // the first chosen first
};

struct PurchaseOrderReceivementReservationDialogArgs {
    QList<OrderItemReservation> available = {};
    QList<OrderItemReservation> selected = {};
    qint64 quantity = 0; // hundredths
    QMap<QString, Order> orders = {}; // an order may be missing
    QString title = {};
    // Opens a sales order for viewing; without it no "Show order" shows.
    std::function<void(QWidget *context, const Order &order)> showOrder = {};
};

class PurchaseOrderReceivementReservationDialog final : public GlobalDialog {
    Q_OBJECT
public:
    explicit PurchaseOrderReceivementReservationDialog(
        PurchaseOrderReceivementReservationDialogArgs args, QWidget *parent = nullptr);

    static QCoro::Task<std::optional<PurchaseOrderReceivementReservationDialogResult>> open(
        QWidget *context, PurchaseOrderReceivementReservationDialogArgs args);

    const QList<OrderItemReservation> &chosen() const { return m_chosen; }
    bool isValidChoice() const;
    bool canTick(const OrderItemReservation &reservation) const;
    void toggle(const OrderItemReservation &reservation);
    void confirm();

    QList<GlobalCheckboxListTileWidget *> tiles() const { return m_tiles; }
    GlobalButtonPrimary *confirmButton() const { return m_confirm; }

private:
    bool isChosen(const OrderItemReservation &reservation) const;
    qint64 totalChosen() const;
    void render();

    PurchaseOrderReceivementReservationDialogArgs m_args;
    QList<OrderItemReservation> m_chosen;
    QList<GlobalCheckboxListTileWidget *> m_tiles;
    GlobalButtonPrimary *m_confirm = nullptr;
    QVBoxLayout *m_list = nullptr;
};
