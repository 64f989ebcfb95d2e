#pragma once
// The product and customer inputs of the till and the order forms, on the
// type-ahead field. Enter looks the text up exactly (one backend query,
// one hit); a pause, or a lookup without a hit, opens the search dialog
// with the text already searched. Both first offer the text to the sale's
// customer-scan handling ("cust#..."), which attaches that customer to the
// open order wherever the scan lands. A failed lookup shows the localized
// failure in the banner, keeps the text and selects nothing.
//
//   auto *product = new GlobalTypeAheadSearchFieldStoreProductWidget(root.productRepository(), {
//       .onProductSelected = [this](const StoreProduct &p, const auto &filter) { add(p); },
//       .onQuantityChanged = [this](int quantity) { m_quantity = quantity; } });

#include "data/models/customers/customer_model.h"
#include "data/models/products/store_product_model.h"
#include "data/support/session/vivo_dudu.h"

#include <QCoroTask>
#include <QWidget>

#include <functional>
#include <optional>

class CustomerRepository;
class GlobalShortcutHintTextWidget;
class GlobalTypeAheadSearchFieldWidget;
class ProductRepository;

class GlobalTypeAheadSearchFieldStoreProductWidget : public QWidget {
    Q_OBJECT
public:
    struct Args {
        // The chosen product, with the search dialog's filter when it was
        // chosen there.
        std::function<void(const StoreProduct &, const std::optional<StoreProductSearch> &)>
            onProductSelected = {};
        std::function<void(int)> onQuantityChanged = {};
        bool openSearchOnEmptySubmit = false;
        GlobalShortcutHintTextWidget *shortcutHint = nullptr; // taken over
        bool outlined = false;
    };
    GlobalTypeAheadSearchFieldStoreProductWidget(
        ProductRepository &repository, Args args, QWidget *parent = nullptr);

    // The field's text: the caller clears it once it has used a product.
    GlobalTypeAheadSearchFieldWidget *field() const { return m_field; }

private:
    QCoro::Task<> exactLookup(QString text);
    QCoro::Task<> search(QString text);

    ProductRepository &m_repository;
    VivoDudu m_user;
    Args m_args;
    GlobalTypeAheadSearchFieldWidget *m_field;
};

class GlobalTypeaheadSearchFieldCustomerWidget : public QWidget {
    Q_OBJECT
public:
    struct Args {
        std::function<void(const Customer &)> onCustomerSelected = {};
        std::optional<QString> labelText = {};
        bool isRequired = false;
        std::function<void()> onEmptySubmitted = {};
        bool outlined = false;
    };
    GlobalTypeaheadSearchFieldCustomerWidget(
        CustomerRepository &repository, Args args, QWidget *parent = nullptr);

    GlobalTypeAheadSearchFieldWidget *field() const { return m_field; }

private:
    QCoro::Task<> exactLookup(QString text);
    QCoro::Task<> search(QString text);

    CustomerRepository &m_repository;
    VivoDudu m_user;
    Args m_args;
    GlobalTypeAheadSearchFieldWidget *m_field;
};
