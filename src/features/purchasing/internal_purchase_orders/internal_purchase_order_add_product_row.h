#pragma once
// The add-product row of a new internal purchase order: find a product (a
// configurable one through its variants), set whole units, "Add" (the
// activator with Enter anywhere in the row). The row then empties itself
// and the search field takes the focus again, so lines can be added one
// after the other; the line shows once the order is read back.

#include "data/support/cubit/cubit.h"
#include "features/purchasing/internal_purchase_orders/internal_purchase_order_open_state.h"

#include <QPointer>
#include <QWidget>

#include <functional>

class GlobalButtonBody;
class GlobalEditableTableCellWidget;
class GlobalTypeAheadSearchFieldStoreProductWidget;
class InternalPurchaseOrderOpenFormCubit;
class ProductRepository;
class QHBoxLayout;

struct InternalPurchaseOrderOpenAddProductFormState {
    AddProductFormData formData = {};
    AsyncState<> addProductState = {};
    bool operator==(const InternalPurchaseOrderOpenAddProductFormState &) const = default;
};

class InternalPurchaseOrderOpenAddProductFormCubit final
    : public Cubit<InternalPurchaseOrderOpenAddProductFormState> {
    Q_OBJECT
public:
    explicit InternalPurchaseOrderOpenAddProductFormCubit(QObject *parent = nullptr);
    // None starts over at 1; a product keeps the quantity set before it.
    void onProductChanged(std::optional<StoreProduct> product);
    void onQuantityChanged(qint64 quantity);
    void onResetState();
};

// One constant width for every quantity column of the order dialog.
inline constexpr int kInternalPurchaseOrderQuantityWidth = 110;

class InternalPurchaseOrderAddProductRow final : public QWidget {
    Q_OBJECT
public:
    struct Args {
        std::function<void()> onOpenActions = {}; // Enter in the empty search
        std::function<void()> onArrowDown = {};
    };
    InternalPurchaseOrderAddProductRow(InternalPurchaseOrderOpenFormCubit *order,
        ProductRepository &products, Args args, QWidget *parent = nullptr);

    InternalPurchaseOrderOpenAddProductFormCubit *cubit() const { return m_cubit; }
    // The product search while no product is chosen.
    QWidget *searchField() const;
    GlobalEditableTableCellWidget *quantityCell() const;
    GlobalButtonBody *addButton() const;
    void focusSearch();
    void submit();
    // A product picked in the search: a configurable one through its variants.
    void onProductPicked(StoreProduct product);

private:
    void rebuild();

    InternalPurchaseOrderOpenFormCubit *m_order;
    ProductRepository &m_products;
    Args m_args;
    InternalPurchaseOrderOpenAddProductFormCubit *m_cubit;
    QWidget *m_formRow;
    QHBoxLayout *m_formLayout;
    QPointer<GlobalTypeAheadSearchFieldStoreProductWidget> m_search;
    QPointer<QWidget> m_chosen;
    QPointer<GlobalEditableTableCellWidget> m_quantity;
    QPointer<GlobalButtonBody> m_add;
};
