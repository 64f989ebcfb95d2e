#pragma once
// Leaving an open order of the keyboard sale: one dialog lists every
// order-level action (pay, park, confirm, discount, deliveries, offer,
// e-mail, PDF, pre-payment, handling, note, delete) as the open order
// allows them, and the chosen one runs. The flags are read from the sale
// state once, when the dialog opens.
//
//   auto leaving = onOpenExitModal(this, sale);

#include "data/support/enums/client_enums.h"
#include "ui/dialogs/global_dialog.h"

#include <QCoroTask>
#include <QList>
#include <QPointer>

#include <optional>

class OrderActionButtonWidget;
class QScrollArea;
class SaleCubit;
struct SaleState;

struct OrderExitFlags {
    bool refund = false; // the grand total is below zero
    bool offer = false;
    bool confirmOnly = false; // the order should be confirmed, not parked
    bool parkWithDateAllowed = false;
    bool deliveriesExist = false;
    bool discountAvailable = false;
    bool offerAllowed = false;
    bool deleteAllowed = false;

    static OrderExitFlags of(const SaleState &state);
    bool operator==(const OrderExitFlags &) const = default;
};

struct OrderExitEntry {
    OrderActionENUM action = OrderActionENUM::pay;
    bool enabled = true;
    bool operator==(const OrderExitEntry &) const = default;
};

// The entries in the dialog's order, with the disabled ones marked.
QList<OrderExitEntry> orderExitEntries(const OrderExitFlags &flags);

class OrderExitActionsDialog : public GlobalDialog {
    Q_OBJECT
public:
    explicit OrderExitActionsDialog(OrderExitFlags flags, QWidget *parent = nullptr);

    static QCoro::Task<std::optional<OrderActionENUM>> open(QWidget *context, OrderExitFlags flags);

    QList<OrderActionButtonWidget *> buttons() const { return m_buttons; }

protected:
    void showEvent(QShowEvent *event) override;
    void resizeEvent(QResizeEvent *event) override;

private:
    void fitToWindow();

    QList<OrderActionButtonWidget *> m_buttons;
    QWidget *m_list = nullptr;
    QScrollArea *m_scroll = nullptr;
};

// The exit sequence: the dialog, then the chosen action on the state
// current when it starts.
QCoro::Task<> onOpenExitModal(QPointer<QWidget> context, QPointer<SaleCubit> sale);
