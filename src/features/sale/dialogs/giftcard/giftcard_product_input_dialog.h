#pragma once
// Selling a gift card product: the amount for a new card, the switches for
// an existing card number and for taking a card back, the card number and,
// for a PayEx card, its CVC. A number is looked up before the dialog
// answers; a failed lookup shows its error and keeps the input.
//
//   const auto sold = co_await GiftcardProductInputDialog::open(this, giftcards, false, product);
//
// The CVC field does not show what is typed and is emptied when the dialog
// closes; the answer carries the code only to the order line.

#include "data/models/products/store_product_model.h"
#include "features/sale/dialogs/giftcard/giftcard_create_cubit.h"
#include "ui/dialogs/global_dialog.h"

#include <QCoroTask>

class GlobalAmountTextFieldWidget;
class GlobalButtonPrimary;
class GlobalTextFieldWidget;
class GlobalTouchSwitchWidget;
class QVBoxLayout;

class GiftcardProductInputDialog : public GlobalDialog {
    Q_OBJECT
public:
    GiftcardProductInputDialog(GiftcardRepository &giftcards, bool isReturn,
        const StoreProduct &product, QWidget *parent = nullptr);

    static QCoro::Task<std::optional<GiftcardProductInputResult>> open(
        QWidget *context, GiftcardRepository &giftcards, bool isReturn, StoreProduct product);

    GiftcardCreateCubit *cubit() const { return m_cubit; }
    void done(int result) override;
    // Draws the state (the state holder's, or any other for a render).
    void render(const GiftcardCreateState &state);

private:
    void onSubmitted();
    void onConfirmed();
    void focusField(QWidget *field);

    GiftcardCreateCubit *m_cubit;
    GlobalAmountTextFieldWidget *m_amount = nullptr;
    GlobalTouchSwitchWidget *m_existing = nullptr;
    GlobalTouchSwitchWidget *m_return = nullptr;
    GlobalTextFieldWidget *m_number = nullptr;
    GlobalTextFieldWidget *m_cvc = nullptr;
    QVBoxLayout *m_errorBox = nullptr;
    GlobalButtonPrimary *m_confirm = nullptr;
};
