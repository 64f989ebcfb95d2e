#pragma once
// The rules a product carries, told while it is being added to the order:
// an age limit and a staff note to acknowledge (Continue answers true, any
// other close none), a sale ban and a configurable product without
// variants to read (no answer). Each is titled with the product's name.
//
//   if (!co_await ProductAgeRestrictionNoticeDialog::open(this, product)) co_return;

#include "data/models/products/store_product_model.h"
#include "ui/dialogs/global_dialog.h"

#include <QCoroTask>

#include <optional>

class QLabel;

// The info frame around one text and, where there is one, a button of
// full width that has the focus.
class ProductNoticeDialog : public GlobalDialog {
    Q_OBJECT
public:
    struct Notice {
        std::optional<QString> subtitle = {};
        QString text = {};
        QString button = {}; // empty: no button
        bool buttonAnswers = false; // true: the button closes with true
    };
    ProductNoticeDialog(const StoreProduct &product, Notice notice, QWidget *parent = nullptr);

    QLabel *textLabel() const { return m_text; }
    QWidget *button() const { return m_button; }

private:
    QLabel *m_text = nullptr;
    QWidget *m_button = nullptr;
};

namespace ProductAgeRestrictionNoticeDialog {
ProductNoticeDialog *create(const StoreProduct &product, QWidget *parent);
QCoro::Task<std::optional<bool>> open(QWidget *context, StoreProduct product);
} // namespace ProductAgeRestrictionNoticeDialog

namespace ProductInternalInfoNoticeDialog {
ProductNoticeDialog *create(const StoreProduct &product, QWidget *parent);
QCoro::Task<std::optional<bool>> open(QWidget *context, StoreProduct product);
} // namespace ProductInternalInfoNoticeDialog

namespace ProductAllowSaleNoticeDialog {
ProductNoticeDialog *create(const StoreProduct &product, QWidget *parent);
QCoro::Task<> open(QWidget *context, StoreProduct product);
} // namespace ProductAllowSaleNoticeDialog

namespace ProductNoVariantsNoticeDialog {
ProductNoticeDialog *create(const StoreProduct &product, QWidget *parent);
QCoro::Task<> open(QWidget *context, StoreProduct product);
} // namespace ProductNoVariantsNoticeDialog
