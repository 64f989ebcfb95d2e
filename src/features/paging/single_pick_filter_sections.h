#pragma once
// The filter sections that hold one customer or one product: "Select"
// runs the caller's search and hands its answer on; the chosen one shows as
// a row (tapping it opens its card, when the caller can) with a clear
// button beside it. The section owns no value: the dialog passes the
// selection in and sets the new one with setSelection() on its next state.
//
//   auto *customer = new SingleCustomerFilterListItem({ .count = filter.customer ? 1 : 0,
//       .title = t().customer(), .selected = filter.customer,
//       .onChanged = [cubit](const std::optional<Customer> &c) { cubit->onCustomerChanged(c); },
//       .onSelect = [repo](QWidget *context) {
//           return SingleCustomerSearchDialog::open(context, *repo); } });
//
// A section given a selection starts expanded; clearing keeps it expanded.

#include "data/models/customers/customer_model.h"
#include "data/models/products/product_model.h"
#include "ui/dialogs/global_dialog.h"

#include <QCoroTask>
#include <QPointer>
#include <QWidget>

#include <functional>
#include <optional>

class CustomerRepository;
class GlobalButtonBody;
class ProductRepository;
class QVBoxLayout;

// What both sections share: the panel, the select steps and the clear
// button; each says how its selection is drawn.
class SinglePickFilterListItem : public QWidget {
    Q_OBJECT
public:
    bool isExpanded() const { return m_expanded; }
    QWidget *header() const { return m_header; }
    // "Select" without a selection; nullptr otherwise.
    GlobalButtonBody *selectButton() const { return m_select; }
    // With a selection: its row and the clear button; nullptr otherwise.
    QWidget *selectionRow() const { return m_row; }
    GlobalButtonBody *clearButton() const { return m_clear; }
    bool isClearButtonFocused() const { return m_clearFocused; }
    // The select steps: the caller's search, then its answer handed on.
    QCoro::Task<> select();

protected:
    struct Common {
        int count = 0;
        QString title = {};
    };
    SinglePickFilterListItem(Common common, bool hasSelection, QWidget *parent);
    void rebuild();
    void setCommon(int count, bool hasSelection);

    virtual bool hasSelection() const = 0;
    virtual QWidget *buildRow() = 0;
    // The caller's search; true when it chose one (and it was handed on).
    virtual QCoro::Task<bool> runSelect() = 0;
    virtual void clearSelection() = 0;

private:
    Common m_common;
    bool m_expanded = false;
    bool m_animateNext = false; // the next build opens or closes the body
    bool m_clearFocused = false;
    QVBoxLayout *m_column = nullptr;
    QPointer<QWidget> m_panel;
    QWidget *m_header = nullptr;
    GlobalButtonBody *m_select = nullptr;
    QWidget *m_row = nullptr;
    GlobalButtonBody *m_clear = nullptr;
};

class SingleCustomerFilterListItem final : public SinglePickFilterListItem {
    Q_OBJECT
public:
    struct Args {
        int count = 0;
        QString title = {};
        std::optional<Customer> selected = std::nullopt;
        std::function<void(const std::optional<Customer> &)> onChanged = {};
        std::function<QCoro::Task<std::optional<Customer>>(QWidget *context)> onSelect = {};
        // Opens the customer's card from its row; without it the row is only shown.
        std::function<void(QWidget *context, const QString &customerUid)> onOpen = {};
    };
    explicit SingleCustomerFilterListItem(Args args, QWidget *parent = nullptr);
    void setSelection(const std::optional<Customer> &selected, int count);

protected:
    bool hasSelection() const override { return m_args.selected.has_value(); }
    QWidget *buildRow() override;
    QCoro::Task<bool> runSelect() override;
    void clearSelection() override;

private:
    Args m_args;
};

class SingleProductFilterListItem final : public SinglePickFilterListItem {
    Q_OBJECT
public:
    struct Args {
        int count = 0;
        QString title = {};
        std::optional<Product> selected = std::nullopt;
        std::function<void(const std::optional<Product> &)> onChanged = {};
        std::function<QCoro::Task<std::optional<Product>>(QWidget *context)> onSelect = {};
        std::function<void(QWidget *context, const QString &productUid)> onOpen = {};
    };
    explicit SingleProductFilterListItem(Args args, QWidget *parent = nullptr);
    void setSelection(const std::optional<Product> &selected, int count);

protected:
    bool hasSelection() const override { return m_args.selected.has_value(); }
    QWidget *buildRow() override;
    QCoro::Task<bool> runSelect() override;
    void clearSelection() override;

private:
    Args m_args;
};

// The searches for one customer or product on the type-ahead field: Enter
// looks the text up, a pause or a miss opens the search dialog; the one
// found closes the dialog with it. Esc closes it with nothing.
class SingleCustomerSearchDialog final : public GlobalDialog {
    Q_OBJECT
public:
    SingleCustomerSearchDialog(CustomerRepository &repository, QWidget *parent);
    static QCoro::Task<std::optional<Customer>> open(
        QWidget *context, CustomerRepository &repository);
};

class SingleProductSearchDialog final : public GlobalDialog {
    Q_OBJECT
public:
    SingleProductSearchDialog(ProductRepository &repository, QWidget *parent);
    static QCoro::Task<std::optional<Product>> open(
        QWidget *context, ProductRepository &repository);
};
