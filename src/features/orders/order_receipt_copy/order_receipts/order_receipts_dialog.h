#pragma once
// Every receipt of one order across the tenant's stores, with seller, time,
// products and payments, each printed again on its own store's receipt
// printer (the backend chooses it).
//
//   co_await OrderReceiptsDialog::open(this, order, receipts);

#include "data/models/orders/order_model.h"
#include "data/models/receipts/receipt_model.h"
#include "data/support/async/async_data.h"
#include "data/support/cubit/cubit.h"
#include "ui/dialogs/global_dialog.h"

#include <QCoroTask>

class ReceiptRepository;

struct OrderReceiptsState {
    AsyncData<QList<ReceiptResponse>> receipts = {};
    AsyncState<> printReceiptState = {};

    bool operator==(const OrderReceiptsState &) const = default;
};

class OrderReceiptsCubit final : public Cubit<OrderReceiptsState> {
    Q_OBJECT
public:
    // Loads at once.
    OrderReceiptsCubit(Order order, ReceiptRepository &receipts, QObject *parent = nullptr);
    // Over receipts already at hand (a preview): nothing is loaded.
    OrderReceiptsCubit(Order order, ReceiptRepository &receipts, QList<ReceiptResponse> loaded,
        QObject *parent = nullptr);

    QCoro::Task<> onInit();
    QCoro::Task<> onPrintReceipt(ReceiptResponse receipt);

private:
    Order m_order;
    ReceiptRepository &m_receipts;
};

class OrderReceiptsDialog final : public GlobalDialog {
    Q_OBJECT
public:
    OrderReceiptsDialog(Order order, ReceiptRepository &receipts, QWidget *parent = nullptr);
    // Over a state holder made elsewhere (a preview); the dialog takes it over.
    explicit OrderReceiptsDialog(OrderReceiptsCubit *cubit, QWidget *parent = nullptr);
    static QCoro::Task<> open(QWidget *context, Order order, ReceiptRepository &receipts);

    OrderReceiptsCubit *cubit() const { return m_cubit; }

private:
    void render();

    OrderReceiptsCubit *m_cubit;
    // What the list shows; none before the first drawing.
    enum class Face { loading, failed, shown };
    std::optional<Face> m_faceKind;
};
