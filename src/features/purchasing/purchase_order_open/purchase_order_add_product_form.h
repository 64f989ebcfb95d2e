#pragma once
// The form of one purchase order line, new or edited: quantity (directly or
// as a number of trade units), purchase price, the supplier's item code and
// a note, with the line total after the order's discount and, for a foreign
// currency, in the device's currency. A new line starts from the order's
// supplier's terms for the product; a commission product that another
// supplier delivers is refused. The open order's state holder makes the
// line; the dialog closes once it did.

#include "data/models/products/store_product_model.h"
#include "data/models/purchasing/purchase_order_model.h"
#include "data/support/async/async_data.h"
#include "data/support/async/wrapped.h"
#include "data/support/cubit/cubit.h"
#include "data/support/money/price.h"
#include "features/purchasing/purchase_order_open/purchase_order_open_state.h"
#include "ui/dialogs/global_dialog.h"

#include <QCoroTask>

class GlobalAmountTextFieldWidget;
class GlobalButtonBody;
class GlobalTextFieldWidget;
class PurchaseOrderOpenCubit;
class QVBoxLayout;
class SupplierRepository;

struct PurchaseOrderAddProductFormState {
    std::optional<PurchaseOrderItem> purchaseOrderItem = {};
    PurchaseOrderItemFormData formData = {};
    AsyncState<> initFormDataState = {};
    qint64 discountRate = 0; // hundredths of a percent
    Wrapped<QString> errorMessage = {};

    Price totalCostPrice() const;
    Price totalCostPriceAfterDiscount() const;
    Price totalCostPriceAfterDiscountInDefaultCurrency(qint64 exchangeRate) const;
    bool operator==(const PurchaseOrderAddProductFormState &) const = default;
};

class PurchaseOrderAddProductFormCubit final : public Cubit<PurchaseOrderAddProductFormState> {
    Q_OBJECT
public:
    PurchaseOrderAddProductFormCubit(std::optional<QDate> lastSetExpectedDeliveryDate,
        std::optional<PurchaseOrderItem> purchaseOrderItem, StoreProduct product,
        qint64 supplierDiscountRate, SupplierRepository &suppliers, QString supplierUid,
        QString tenantUid, QObject *parent = nullptr);

    QCoro::Task<> onInit();
    void onSupplierSkuChanged(QString text);
    void onUnitPriceChanged(qint64 hundredths);
    void onQuantityChanged(qint64 hundredths);
    // A number of trade units: the quantity becomes whole trade units times it.
    void onDpackChanged(qint64 hundredths);
    void onNoteChanged(QString text);
    const StoreProduct &product() const { return m_product; }

private:
    void emitForm(PurchaseOrderItemFormData form);

    StoreProduct m_product;
    SupplierRepository &m_suppliers;
    QString m_supplierUid;
    QString m_tenantUid;
};

class PurchaseOrderAddProductFormDialog final : public GlobalDialog {
    Q_OBJECT
public:
    PurchaseOrderAddProductFormDialog(PurchaseOrderOpenCubit *open,
        PurchaseOrderAddProductFormCubit *form, QWidget *parent = nullptr);
    // True once the line was made or changed.
    static QCoro::Task<std::optional<bool>> open(QWidget *context, PurchaseOrderOpenCubit *open,
        StoreProduct product, std::optional<PurchaseOrderItem> purchaseOrderItem = std::nullopt);

    PurchaseOrderAddProductFormCubit *cubit() const { return m_form; }
    GlobalAmountTextFieldWidget *quantityField() const { return m_quantity; }
    GlobalAmountTextFieldWidget *priceField() const { return m_price; }
    void submit();

private:
    void render();
    void buildForm();
    void renderTotals();

    PurchaseOrderOpenCubit *m_open;
    PurchaseOrderAddProductFormCubit *m_form;
    QVBoxLayout *m_body;
    std::optional<AsyncStatus> m_builtStatus;
    GlobalAmountTextFieldWidget *m_quantity = nullptr;
    GlobalAmountTextFieldWidget *m_dpack = nullptr;
    GlobalAmountTextFieldWidget *m_price = nullptr;
    GlobalTextFieldWidget *m_supplierSku = nullptr;
    GlobalTextFieldWidget *m_note = nullptr;
    QVBoxLayout *m_totals = nullptr;
    QWidget *m_error = nullptr;
    GlobalButtonBody *m_submit = nullptr;
    bool m_submitting = false;
};
