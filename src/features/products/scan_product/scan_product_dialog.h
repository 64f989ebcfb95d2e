#pragma once
// Store products looked up one code at a time (scanned or typed): each
// product found by an exact match is handed to the opener, and the dialog
// stays open with an empty field for the next code until it is closed.
//
//   co_await ScanProductDialog::open(this, repository,
//       [](QWidget *context, const StoreProduct &p) { addLine(context, p); });

#include "data/models/products/store_product_model.h"
#include "data/support/async/async_data.h"
#include "data/support/cubit/cubit.h"
#include "ui/dialogs/global_dialog.h"

#include <QCoroTask>

#include <functional>

class GlobalTextFieldWidget;
class ProductRepository;

using ScanProductState = AsyncState<StoreProduct>;

class ScanProductCubit : public Cubit<ScanProductState> {
    Q_OBJECT
public:
    explicit ScanProductCubit(ProductRepository &repository, QObject *parent = nullptr);

    // One lookup of the trimmed text: complete with the product only when
    // exactly one matches and it may be bought.
    QCoro::Task<> onProductScanned(QString text);

private:
    ProductRepository &m_repository;
};

class ScanProductDialog : public GlobalDialog {
    Q_OBJECT
public:
    using OnScanned = std::function<void(QWidget *context, const StoreProduct &product)>;

    ScanProductDialog(ScanProductCubit *cubit, QWidget *context, OnScanned onScanned);
    ~ScanProductDialog() override;

    static QCoro::Task<> open(QWidget *context, ProductRepository &repository, OnScanned onScanned);

    ScanProductCubit *cubit() const { return m_cubit; }
    GlobalTextFieldWidget *field() const { return m_field; }
    void submit();

private:
    ScanProductCubit *m_cubit;
    QPointer<QWidget> m_context;
    OnScanned m_onScanned;
    GlobalTextFieldWidget *m_field = nullptr;
};
