#pragma once
// The quick way into a return or exchange: the number of the order the
// goods were bought on (typed or scanned, upper-cased) is looked up across
// the tenant's stores; the credit dialog picks what comes back and the
// return order opens at the till in return mode without a second PIN. An
// unknown number, or a failed lookup, leads to the settled-order search
// with the number entered. Also: that search, and an empty return.

#include "data/models/orders/order_model.h"
#include "data/support/async/async_data.h"
#include "data/support/cubit/cubit.h"
#include "ui/dialogs/global_dialog.h"

#include <QCoroTask>
#include <QPointer>

#include <functional>

class GlobalTextFieldWidget;
class OrderRepository;
class SaleCubit;

struct ReturnShortcutDialogState {
    AsyncData<Order> order = {};
    bool operator==(const ReturnShortcutDialogState &) const = default;
};

class ReturnShortcutDialogCubit : public Cubit<ReturnShortcutDialogState> {
    Q_OBJECT
public:
    explicit ReturnShortcutDialogCubit(OrderRepository &orders, QObject *parent = nullptr);
    QCoro::Task<> onGetOrderByOrderNumber(QString orderNumber);

private:
    OrderRepository &m_orders;
};

// The settled orders of this store searched from a text; completes when
// the search closes. The order screens' search, handed in by the shell.
using SettledOrderSearch = std::function<QCoro::Task<>(QWidget *context, QString initialText)>;

class ReturnShortcutDialog : public GlobalDialog {
    Q_OBJECT
public:
    ReturnShortcutDialog(OrderRepository &orders, QPointer<SaleCubit> sale,
        SettledOrderSearch settledSearch, QWidget *parent = nullptr);

    // Completes when the dialog has closed.
    static QCoro::Task<> open(QWidget *context, OrderRepository &orders, QPointer<SaleCubit> sale,
        SettledOrderSearch settledSearch);

    ReturnShortcutDialogCubit *cubit() const { return m_cubit; }
    GlobalTextFieldWidget *numberField() const { return m_number; }

private:
    void onState(
        const ReturnShortcutDialogState &previous, const ReturnShortcutDialogState &current);

    ReturnShortcutDialogCubit *m_cubit;
    QPointer<SaleCubit> m_sale;
    SettledOrderSearch m_settledSearch;
    GlobalTextFieldWidget *m_number = nullptr;
    bool m_overlayShown = false;
};
