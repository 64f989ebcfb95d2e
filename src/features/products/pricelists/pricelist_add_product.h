#pragma once
// Adding a product to a price list: by the tenant's product search (a chip
// on the products already priced, a second search among a product's
// variants, a warning for a product already in the list) or by scanning,
// both ending in the add dialog that asks for the amount, the from date and
// the time of day. The dialog starts from the date and time of the price
// added last in this editor, else today at 00:00.
//
//   co_await pricelistAddBySearch(this, editor, products);

#include "data/models/products/product_model.h"
#include "data/support/cubit/cubit.h"
#include "features/products/pricelists/pricelist_open_cubit.h"
#include "ui/dialogs/global_dialog.h"

#include <QCoroTask>
#include <QPointer>

class GlobalAmountTextFieldWidget;
class GlobalDateFieldWidget;
class GlobalTimeFormFieldWidget;
class ProductRepository;

struct PricelistOpenAddProductState {
    Product product;
    qint64 price = 0;
    QDateTime fromDate;
    QTime fromTime { 0, 0 };

    bool operator==(const PricelistOpenAddProductState &) const = default;
    // The day of fromDate at the hour and minute of fromTime, local.
    QDateTime fromDateWithTime() const;
};

class PricelistOpenAddProductCubit final : public Cubit<PricelistOpenAddProductState> {
    Q_OBJECT
public:
    // Without a date today, without a time 00:00.
    PricelistOpenAddProductCubit(std::optional<QDateTime> fromDate, std::optional<QTime> fromTime,
        Product product, QObject *parent = nullptr);

    void onPriceChanged(qint64 price);
    void onFromDateChanged(const QDateTime &fromDate);
    void onFromTimeChanged(QTime fromTime);
};

class PricelistOpenAddProductDialog final : public GlobalDialog {
    Q_OBJECT
public:
    PricelistOpenAddProductDialog(
        PricelistOpenCubit *editor, Product product, QWidget *parent = nullptr);

    static QCoro::Task<> open(QWidget *context, PricelistOpenCubit *editor, Product product);

    PricelistOpenAddProductCubit *cubit() const { return m_cubit; }
    GlobalAmountTextFieldWidget *priceField() const { return m_price; }
    void submit();

private:
    QPointer<PricelistOpenCubit> m_editor;
    PricelistOpenAddProductCubit *m_cubit;
    GlobalAmountTextFieldWidget *m_price;
    GlobalDateFieldWidget *m_date;
    GlobalTimeFormFieldWidget *m_time;
};

// A product the search refuses: priced already, and either without
// variants or with every variant priced.
bool pricelistProductIsTaken(const PricelistOpenState &state, const Product &product);

QCoro::Task<> pricelistAddBySearch(
    QWidget *context, PricelistOpenCubit *editor, ProductRepository &products);
QCoro::Task<> pricelistAddByScan(
    QWidget *context, PricelistOpenCubit *editor, ProductRepository &products);
