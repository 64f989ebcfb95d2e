#pragma once
// Labels for products: the printer (when the till has no store-device
// barcode printer), the size and the template, then one row per product
// with its number of labels and its own print button, a bulk print of the
// marked rows and "Add more products". Esc and F1 do nothing while printing.
//
//   co_await ProductLabelPrintDialog::open(this, repositories,
//       QList { LabelPrintProduct::fromProduct(product) });
//   co_await ProductLabelPrintDialog::open(this, repositories, std::nullopt, variantUids);

#include "features/products/label_print/product_label_print_cubit.h"
#include "features/shared/items_action/global_items_action_dialog.h"

#include <QCoroTask>

#include <QPointer>

#include <memory>
#include <optional>

class StockRepository;
class SupplierRepository;
class WarehouseRepository;

struct LabelPrintDialogRepositories {
    LabelPrintRepositories labels;
    WarehouseRepository &warehouses;
    StockRepository &stock;
    SupplierRepository &suppliers;
};

class ProductLabelPrintDialog final : public GlobalItemsActionDialog<ProductLabelPrintCubit> {
public:
    // Over a state holder it takes over (tests and the screens step).
    ProductLabelPrintDialog(ProductLabelPrintCubit *cubit,
        LabelPrintDialogRepositories repositories, QWidget *parent = nullptr);

    static QCoro::Task<> open(QWidget *context, LabelPrintDialogRepositories repositories,
        std::optional<QList<LabelPrintProduct>> products,
        std::optional<QList<QString>> productUids = std::nullopt);

    // "Print labels (5)": the labels of the marked rows.
    static QString bulkLabel(qint64 hundredths);

    QCoro::Task<> addMoreProducts();

private:
    ProductLabelPrintDialog(ProductLabelPrintCubit *cubit,
        LabelPrintDialogRepositories repositories, QWidget *parent,
        std::shared_ptr<QPointer<ProductLabelPrintDialog>> self);
    void onCubitState(
        const ProductLabelPrintState &previous, const ProductLabelPrintState &current);

    LabelPrintDialogRepositories m_repositories;
};
