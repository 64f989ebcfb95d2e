#pragma once
// The contents of a package product: its slots with their components and
// quantities. The sale asks for them before a package goes on the order
// (true only on Add); the product card shows the same list without Add.
// Each component opens its own product card.

#include "data/models/products/product_addon_model.h"
#include "data/models/products/store_product_model.h"
#include "data/support/async/async_data.h"
#include "data/support/cubit/cubit.h"
#include "features/products/product_repositories.h"
#include "ui/dialogs/global_dialog.h"

#include <QCoroTask>
#include <QWidget>

#include <functional>
#include <optional>

class GlobalListItem;

struct ProductPackageSlotsState {
    AsyncData<QList<ProductPackageSlot>> slots = {};
    bool operator==(const ProductPackageSlotsState &) const = default;
};

class ProductPackageSlotsCubit final : public Cubit<ProductPackageSlotsState> {
public:
    ProductPackageSlotsCubit(
        StoreProduct product, ProductPackageRepository &repository, QObject *parent = nullptr);
    // The first load, and the error view's retry.
    QCoro::Task<> onInit();

private:
    StoreProduct m_product;
    ProductPackageRepository &m_repository;
};

class ProductPackageSlotsView final : public QWidget {
    Q_OBJECT
public:
    struct Args {
        bool autofocus = false;
        QList<ProductPackageSlot> slots = {};
        std::function<void()> onSubmit = {}; // with it, the Add button
    };
    ProductPackageSlotsView(ProductRepositories repositories, Args args, QWidget *parent = nullptr);

    // "1x", "2.5x": the quantity from hundredths, whole when whole.
    static QString quantityText(qint64 hundredths);
    QList<GlobalListItem *> componentRows() const { return m_rows; }
    QWidget *addButton() const { return m_add; }
    void focusFirstComponent();

private:
    QList<GlobalListItem *> m_rows;
    QWidget *m_add = nullptr;
};

class ProductPackageSlotsDialog final : public GlobalDialog {
    Q_OBJECT
public:
    ProductPackageSlotsDialog(
        const StoreProduct &product, ProductRepositories repositories, QWidget *parent = nullptr);
    // True when the user pressed Add; nothing when the dialog was closed
    // any other way (also while its load failed).
    static QCoro::Task<std::optional<bool>> open(
        QWidget *context, StoreProduct product, ProductRepositories repositories);

    ProductPackageSlotsCubit *cubit() const { return m_cubit; }

private:
    void render();

    ProductRepositories m_repositories;
    ProductPackageSlotsCubit *m_cubit;
    QWidget *m_shown = nullptr;
};
