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
#include "ui/typeahead/global_type_ahead_search_field_widget.h"
#include "ui/typeahead/typeahead_dialogs.h"

#include <QCoroTask>
#include <QWidget>

#include <exception>
#include <functional>
#include <optional>

class CustomerRepository;
class GlobalShortcutHintTextWidget;
class ProductRepository;

// What both fields share: the type-ahead field in a bare column, and Enter's
// road (the customer-scan check, the exact lookup, the search after a miss,
// the banner on a failure). Each field says how it looks up and searches.
class TypeaheadLookupField : public QWidget {
    Q_OBJECT
public:
    GlobalTypeAheadSearchFieldWidget *field() const { return m_field; }

protected:
    explicit TypeaheadLookupField(QWidget *parent);
    // Makes the field; its search and submission are this class's.
    void install(GlobalTypeAheadSearchFieldWidget::Args field);
    // One backend query for the text; true when its hit went to the owner.
    virtual QCoro::Task<bool> lookUpExactly(QString text) = 0;
    // The search dialog, after a pause or a lookup without a hit.
    virtual QCoro::Task<> search(QString text) = 0;
    // Offers the text to the sale's customer-scan handling; a scan it took
    // empties the field.
    QCoro::Task<bool> takenAsCustomerScan(QString text);
    // Set, Enter empties the field at once and hands the text on instead of
    // looking it up: the owner runs the codes one after another while the
    // next is already being typed.
    std::function<void(const QString &)> m_takeSubmitted;
    static void showFailure(const std::exception_ptr &error);

    VivoDudu m_user;

private:
    QCoro::Task<> exactLookup(QString text);

    GlobalTypeAheadSearchFieldWidget *m_field = nullptr;
};

class GlobalTypeAheadSearchFieldStoreProductWidget : public TypeaheadLookupField {
    Q_OBJECT
public:
    struct Args {
        // The chosen product, with the search dialog's filter when it was
        // chosen there.
        std::function<void(const StoreProduct &, const std::optional<StoreProductSearch> &)>
            onProductSelected = {};
        std::function<void(int)> onQuantityChanged = {};
        // A quantity prefix refused here stays in the field as search text.
        std::function<bool(int)> acceptsQuantity = {};
        bool openSearchOnEmptySubmit = false;
        GlobalShortcutHintTextWidget *shortcutHint = nullptr; // taken over
        bool outlined = false;
        // Set, Enter hands the code here with the field already empty, and
        // the owner looks it up with lookUpScanned(); unset, Enter looks the
        // text up and hands a found product to onProductSelected.
        std::function<void(const QString &)> onCodeSubmitted = {};
    };
    GlobalTypeAheadSearchFieldStoreProductWidget(
        ProductRepository &repository, Args args, QWidget *parent = nullptr);

    // field(): the caller clears its text once it has used a product.

    // What a code handed on by Enter came to: the product found exactly or
    // chosen in the search dialog opened after a miss; none for a customer
    // code, a dialog closed without a choice, or a failed lookup (shown in
    // the banner; failed is then true). The field's text is left alone.
    struct Scanned {
        std::optional<ChosenStoreProduct> chosen;
        bool failed = false;
    };
    QCoro::Task<Scanned> lookUpScanned(QString code);

protected:
    QCoro::Task<bool> lookUpExactly(QString text) override;
    QCoro::Task<> search(QString text) override;

private:
    // One backend query, one hit at most.
    QCoro::Task<std::optional<StoreProduct>> findExactly(QString text);

    ProductRepository &m_repository;
    Args m_args;
};

class GlobalTypeaheadSearchFieldCustomerWidget : public TypeaheadLookupField {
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

protected:
    QCoro::Task<bool> lookUpExactly(QString text) override;
    QCoro::Task<> search(QString text) override;

private:
    CustomerRepository &m_repository;
    Args m_args;
};
