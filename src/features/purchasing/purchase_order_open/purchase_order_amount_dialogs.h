#pragma once
// The order-level amounts of an open purchase order: its discount rate,
// its freight (typed, as a percentage of the goods, or the supplier's
// percentage), the prompt to recalculate the freight before the order
// moves on, and the question whether a supplier's standard purchase price
// should follow a line's new price. The dialogs save through the open
// order's state holder and close once it reports the save.

#include "data/models/purchasing/purchase_order_model.h"
#include "data/support/cubit/cubit.h"
#include "data/support/money/price.h"
#include "ui/dialogs/global_dialog.h"

#include <QCoroTask>

class GlobalAmountTextFieldWidget;
class GlobalButtonBody;
class GlobalPercentageTextFieldWidget;
class PurchaseOrderOpenCubit;
class QVBoxLayout;
struct Supplier;

struct PurchaseOrderDiscountState {
    PurchaseOrder purchaseOrder = {};
    qint64 discountInput = 0; // hundredths of a percent

    Price oldTotalWithoutDiscount() const;
    Price oldTotalWithDiscount() const;
    Price newDiscountAmount() const;
    Price newTotalWithDiscount() const;
    bool isValidDiscount() const { return discountInput >= 0 && discountInput <= 10000; }
    bool showNewDiscountNumbers() const
    {
        return discountInput != purchaseOrder.discountRate && isValidDiscount();
    }
    bool operator==(const PurchaseOrderDiscountState &) const = default;
};

class PurchaseOrderDiscountCubit final : public Cubit<PurchaseOrderDiscountState> {
    Q_OBJECT
public:
    explicit PurchaseOrderDiscountCubit(PurchaseOrder order, QObject *parent = nullptr);
    void onDiscountInputChanged(qint64 rate);
};

class DiscountDialog final : public GlobalDialog {
    Q_OBJECT
public:
    DiscountDialog(PurchaseOrderOpenCubit *open, QWidget *parent = nullptr);
    static QCoro::Task<> open(QWidget *context, PurchaseOrderOpenCubit *open);

    PurchaseOrderDiscountCubit *cubit() const { return m_cubit; }

private:
    void submit();
    void renderFigures();

    PurchaseOrderOpenCubit *m_open;
    PurchaseOrderDiscountCubit *m_cubit;
    GlobalPercentageTextFieldWidget *m_field;
    GlobalButtonBody *m_submit;
    QVBoxLayout *m_figures;
};

// The freight for p percent of the goods: (total cost - freight) x p / 100.
qint64 freightForPercentage(const PurchaseOrder &order, double percent);

class FreightCostDialog final : public GlobalDialog {
    Q_OBJECT
public:
    FreightCostDialog(PurchaseOrderOpenCubit *open, QWidget *parent = nullptr);
    static QCoro::Task<> open(QWidget *context, PurchaseOrderOpenCubit *open);

    GlobalAmountTextFieldWidget *field() const { return m_field; }

private:
    qint64 currentAmount() const;
    void fillPercentage(double percent);
    void submit();
    void renderButton();

    PurchaseOrderOpenCubit *m_open;
    qint64 m_initialFreight = 0;
    GlobalAmountTextFieldWidget *m_field;
    GlobalButtonBody *m_submit;
};

// Yes recalculates and closes once the freight was saved; a failure keeps
// it open. Completes when it has closed.
class RecalculateFreightDialog final : public QObject {
    Q_OBJECT
public:
    static QCoro::Task<> open(QWidget *context, PurchaseOrderOpenCubit *open);
};

// True only when the user confirmed.
QCoro::Task<bool> openUpdateSupplierProductPurchasePriceDialog(QWidget *context,
    QString currencyCode, qint64 newUnitPrice, qint64 currentPurchasePrice, QString supplierName);
