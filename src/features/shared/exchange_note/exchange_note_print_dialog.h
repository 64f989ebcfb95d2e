#pragma once
// Exchange notes for the lines of a sold order, one line at a time, valid
// until a date the cashier may change (today to a year ahead; the store's
// number of days by default). The backend prints them on a store printer,
// through the receipt when one is given.
//
//   co_await ExchangeNotePrintDialog::open(this, order, orders, receipts, receiptUid);

#include "data/models/orders/order_model.h"
#include "data/support/async/async_data.h"
#include "data/support/cubit/cubit.h"
#include "ui/dialogs/global_dialog.h"

#include <QCoroTask>
#include <QDate>
#include <QList>

#include <memory>
#include <optional>

class GlobalButtonBody;
class GlobalDateFormFieldWidget;
class OrderRepository;
class ReceiptRepository;

struct ExchangeNotePrintState {
    // While it runs, its subject is the line being printed.
    AsyncState<> printExchangeNoteState = {};
    QDate exchangeNoteValidUntil = {};
    bool operator==(const ExchangeNotePrintState &) const = default;
};

class ExchangeNotePrintCubit : public Cubit<ExchangeNotePrintState> {
    Q_OBJECT
public:
    ExchangeNotePrintCubit(QDate initialValidUntil, OrderRepository &orders, QString orderUid,
        ReceiptRepository &receipts, std::optional<QString> receiptUid, QString storeUid,
        QString tenantUid, QObject *parent = nullptr);

    void onDateChanged(QDate date);
    QCoro::Task<> onPrintExchangeNote(QString orderItemUid);

private:
    OrderRepository &m_orders;
    ReceiptRepository &m_receipts;
    QString m_orderUid;
    std::optional<QString> m_receiptUid;
    QString m_storeUid;
    QString m_tenantUid;
};

class ExchangeNotePrintDialog : public GlobalDialog {
    Q_OBJECT
public:
    ExchangeNotePrintDialog(Order order, OrderRepository &orders, ReceiptRepository &receipts,
        std::optional<QString> receiptUid, QDate today, QWidget *parent = nullptr);
    ~ExchangeNotePrintDialog() override;

    // Closes without a result; the notes are printed while it is open.
    static QCoro::Task<std::optional<bool>> open(QWidget *context, Order order,
        OrderRepository &orders, ReceiptRepository &receipts,
        std::optional<QString> receiptUid = std::nullopt);

    ExchangeNotePrintCubit &cubit() const { return *m_cubit; }
    GlobalDateFormFieldWidget *dateField() const { return m_date; }
    QList<GlobalButtonBody *> printButtons() const { return m_buttons; }
    void print(const QString &orderItemUid);

private:
    void render(const ExchangeNotePrintState &previous, const ExchangeNotePrintState &now);

    Order m_order;
    std::unique_ptr<ExchangeNotePrintCubit> m_cubit;
    GlobalDateFormFieldWidget *m_date = nullptr;
    QList<GlobalButtonBody *> m_buttons;
};
