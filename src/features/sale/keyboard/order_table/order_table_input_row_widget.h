#pragma once
// The row under the order table's header through which products are added:
// the quantity to add (whole units, 1 at first) and the product search
// field, which takes a quantity prefix ("3*"), searches as the cashier
// types, looks a scanned code up exactly on Enter and hands the product
// with the quantity to the add-product flow. After each completed add the
// quantity is 1 again.
//
// A scanner sends the next code while the last one is still being looked up
// or added: Enter takes the code and the quantity out of the row at once,
// the field is empty for the next code, and the codes run one after another
// in the order scanned (a miss opens the search dialog in its turn).
//
// Keys: Shift+Enter in the empty field with an order open opens the exit
// actions; arrow down goes to the first line (onFocusBelow), arrow up to
// the customer section (onFocusAbove).

#include "features/sale/sale_cubit/sale_state.h"

#include <QCoroTask>
#include <QList>
#include <QWidget>

#include <functional>
#include <optional>

class GlobalEditableTableCellWidget;
class GlobalShortcutHintTextWidget;
class GlobalTypeAheadSearchFieldStoreProductWidget;
class SaleCubit;

// The product search of the input row: the type-ahead field with its
// complete hint. A quantity prefix equal to the last one it took is search
// text, until forgetLastPrefix() (the quantity to add went back to 1).
class ProductSearchAddFieldWidget : public QWidget {
    Q_OBJECT
public:
    struct Args {
        std::function<void(int)> onQuantity = {};
        std::function<void(const StoreProduct &, const std::optional<StoreProductSearch> &)>
            onProduct = {};
        // A code sent with Enter; the field is already empty.
        std::function<void(const QString &)> onCode = {};
    };
    ProductSearchAddFieldWidget(Args args, QWidget *parent = nullptr);

    QString text() const;
    void forgetLastPrefix() { m_lastPrefix.reset(); }
    // The hint shows while the field has the focus, the order has lines and
    // the field is empty.
    void setOrderHasLines(bool hasLines);
    GlobalTypeAheadSearchFieldStoreProductWidget *field() const { return m_field; }

protected:
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    void refreshHint();

    Args m_args;
    std::optional<int> m_lastPrefix;
    bool m_orderHasLines = false;
    GlobalTypeAheadSearchFieldStoreProductWidget *m_field = nullptr;
    GlobalShortcutHintTextWidget *m_hint = nullptr;
};

class OrderTableInputRowWidget : public QWidget {
    Q_OBJECT
public:
    explicit OrderTableInputRowWidget(SaleCubit &sale, QWidget *parent = nullptr);

    int quantityToAdd() const { return m_quantity; }
    GlobalEditableTableCellWidget *quantityCell() const { return m_quantityCell; }
    // Null without the product lookups installed.
    ProductSearchAddFieldWidget *searchField() const { return m_search; }
    void focusProductSearch();
    void focusQuantity();
    void setOnFocusBelow(std::function<void()> below) { m_focusBelow = std::move(below); }
    void setOnFocusAbove(std::function<void()> above) { m_focusAbove = std::move(above); }

private:
    void render(const SaleState &previous, const SaleState &now);
    void setQuantity(int quantity);
    void onQuantityTextChanged(const QString &text);
    void onQuantityEditingEnded();
    void addProduct(const StoreProduct &product, const std::optional<StoreProductSearch> &filter);
    void takeCode(const QString &code);
    QCoro::Task<> runScans();
    QCoro::Task<> runScan(QString code, int quantity);

    struct Scan {
        QString code;
        int quantity = 1;
    };

    SaleCubit &m_sale;
    QList<Scan> m_scans;
    bool m_scanning = false;
    int m_quantity = 1;
    std::optional<QString> m_mistypedEan;
    bool m_askingEan = false;
    GlobalEditableTableCellWidget *m_quantityCell = nullptr;
    ProductSearchAddFieldWidget *m_search = nullptr;
    std::function<void()> m_focusBelow;
    std::function<void()> m_focusAbove;
};
