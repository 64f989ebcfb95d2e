#pragma once
// Products added to an RMA order, or a line edited again: by search (the
// store's products, optionally only the order's supplier's) or by scan,
// through the product form where the warehouse, quantity, unit price
// (preset from the supplier's purchase price) and note are entered. A
// product already on the order asks whether to edit that line or add it
// again.

#include "data/models/products/store_product_model.h"
#include "data/support/async/async_data.h"
#include "data/support/cubit/cubit.h"
#include "features/service/rma/rma_order_open_state.h"
#include "ui/dialogs/global_dialog.h"

#include <QPointer>

class GlobalButtonBody;
class GlobalTextFieldWidget;
class QLabel;
class RMAOrderOpenCubit;
class SupplierRepository;

struct RMAOrderAddProductFormState {
    AsyncState<> initState = {};
    StoreProduct product = {};
    RMAOrderItemFormData rmaOrderItemFormData = {};

    bool operator==(const RMAOrderAddProductFormState &) const = default;
    // The line's values, or a new line's: one unit at no price.
    static RMAOrderAddProductFormState initial(
        StoreProduct product, std::optional<RMAOrderItem> line);
    bool isNewLine() const { return !rmaOrderItemFormData.rmaOrderItemUid.has_value(); }
};

class RMAOrderAddProductFormCubit final : public Cubit<RMAOrderAddProductFormState> {
    Q_OBJECT
public:
    RMAOrderAddProductFormCubit(QString supplierUid, StoreProduct product,
        std::optional<RMAOrderItem> line, SupplierRepository &suppliers, QObject *parent = nullptr);

    // A new line's unit price from the order's supplier's purchase price.
    QCoro::Task<> onInit();
    void onWarehouseUidChanged(QString warehouseUid);
    void onRequestedQuantityChanged(qint64 hundredths);
    void onRequestedUnitPriceChanged(qint64 hundredths);
    void onNoteChanged(QString note);

private:
    void change(RMAOrderItemFormData::Changes changes);

    QString m_supplierUid;
    SupplierRepository &m_suppliers;
};

class RMAOrderAddProductFormDialog final : public GlobalDialog {
    Q_OBJECT
public:
    RMAOrderAddProductFormDialog(RMAOrderOpenCubit *order, StoreProduct product,
        std::optional<RMAOrderItem> line, QWidget *parent = nullptr);

    // True when a line was saved.
    static QCoro::Task<std::optional<bool>> open(QWidget *context, RMAOrderOpenCubit *order,
        std::optional<RMAOrderItem> line, StoreProduct product);

    RMAOrderAddProductFormCubit *cubit() const { return m_cubit; }
    GlobalTextFieldWidget *quantityField() const { return m_quantity; }
    GlobalTextFieldWidget *priceField() const { return m_price; }
    QLabel *totalLabel() const { return m_total; }
    void submit();

private:
    void render();
    void onOrderChanged(const RMAOrderOpenState &previous, const RMAOrderOpenState &now);

    QPointer<RMAOrderOpenCubit> m_order;
    RMAOrderAddProductFormCubit *m_cubit;
    QWidget *m_body = nullptr;
    GlobalTextFieldWidget *m_quantity = nullptr;
    GlobalTextFieldWidget *m_price = nullptr;
    QLabel *m_total = nullptr;
    QWidget *m_warehouse = nullptr;
    bool m_built = false;
    bool m_warehouseChosen = false;
};

// Adding a product from a search row: a configurable product's variant
// search first (its rows add the variants), then the line the order already
// has (edit or add again), then the form.
QCoro::Task<> onAddProductToRMAOrder(
    QPointer<QWidget> context, QPointer<RMAOrderOpenCubit> order, StoreProduct product);
// The search and the scan of the add-products button.
QCoro::Task<> openRMAOrderProductSearch(
    QPointer<QWidget> context, QPointer<RMAOrderOpenCubit> order);
QCoro::Task<> openRMAOrderProductScan(QPointer<QWidget> context, QPointer<RMAOrderOpenCubit> order);
