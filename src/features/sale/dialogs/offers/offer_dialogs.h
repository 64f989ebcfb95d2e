#pragma once
// The three offer dialogs of the open order: making it an offer (with an
// expiration date 14 days ahead by default and, if asked, the offer e-mailed
// to the customer), changing the offer's expiration date, and, when payment
// is asked for an offer, confirming that it becomes an order.
//
//   co_await CreateOfferDialog::open(this, { .sale = sale, .orders = &orders });
//   co_await OfferChangeExpirationDateDialog::open(this, sale);
//   const std::optional<Order> order = co_await openChangeOfferToOrderDialog(this, orders, offer);

#include "features/sale/dialogs/offers/offer_cubits.h"
#include "ui/dialogs/global_confirm_dialog.h"
#include "ui/dialogs/global_dialog.h"

#include <QCoroTask>
#include <QDate>
#include <QPointer>

#include <optional>

class GlobalButtonBody;
class GlobalCheckboxListTileWidget;
class GlobalDateFieldWidget;
class GlobalTextFieldWidget;
class QStackedLayout;
class SaleCubit;
struct SaleState;

struct CreateOfferDialogArgs {
    QPointer<SaleCubit> sale = {};
    OrderRepository *orders = nullptr;
    // The expiration date it starts with; none: 14 days from now.
    std::optional<QDateTime> defaultExpiration = {};
    // The order as already read; none: read when the dialog opens.
    std::optional<Order> readOrder = {};
};

class CreateOfferDialog : public GlobalDialog {
    Q_OBJECT
public:
    CreateOfferDialog(CreateOfferDialogArgs args, QWidget *parent = nullptr);
    ~CreateOfferDialog() override;

    // True when the order became an offer; none when closed otherwise.
    static QCoro::Task<std::optional<bool>> open(
        QPointer<QWidget> context, CreateOfferDialogArgs args);

    CreateOfferCubit *cubit() const { return m_cubit; }
    GlobalDateFieldWidget *dateField() const { return m_date; }
    GlobalCheckboxListTileWidget *sendBox() const { return m_send; }
    GlobalTextFieldWidget *emailField() const { return m_email; }
    GlobalButtonBody *confirmButton() const { return m_confirm; }
    GlobalButtonBody *cancelButton() const { return m_cancel; }
    void submit();

private:
    void render(const CreateOfferState &previous, const CreateOfferState &now);
    void buildForm(const Order &order);
    QCoro::Task<> runSubmit();

    QPointer<SaleCubit> m_sale;
    CreateOfferCubit *m_cubit = nullptr;
    QDate m_firstDate;
    QStackedLayout *m_pages = nullptr;
    QWidget *m_form = nullptr;
    GlobalDateFieldWidget *m_date = nullptr;
    GlobalCheckboxListTileWidget *m_send = nullptr;
    GlobalTextFieldWidget *m_email = nullptr;
    GlobalButtonBody *m_confirm = nullptr;
    GlobalButtonBody *m_cancel = nullptr;
    bool m_overlay = false;
};

class OfferChangeExpirationDateDialog : public GlobalDialog {
    Q_OBJECT
public:
    OfferChangeExpirationDateDialog(SaleCubit &sale, QWidget *parent = nullptr);
    ~OfferChangeExpirationDateDialog() override;

    static QCoro::Task<> open(QPointer<QWidget> context, QPointer<SaleCubit> sale);

    GlobalDateFieldWidget *dateField() const { return m_date; }
    GlobalButtonBody *confirmButton() const { return m_confirm; }
    // A date other than the one it opened with was chosen.
    bool canSubmit() const { return m_validUntil != m_initialDate; }
    void submit();

private:
    void onSaleChanged(const SaleState &previous, const SaleState &now);

    QPointer<SaleCubit> m_sale;
    QDate m_firstDate;
    QDate m_initialDate;
    QDate m_validUntil;
    GlobalDateFieldWidget *m_date = nullptr;
    GlobalButtonBody *m_confirm = nullptr;
    bool m_overlay = false;
};

// The yes/no question over an offer: Yes converts it and closes with the
// order once the backend answered; No and dismissing answer nothing.
class ChangeOfferToOrderDialog : public GlobalConfirmDialog {
    Q_OBJECT
public:
    ChangeOfferToOrderDialog(
        OrderRepository &orders, OfferOrderAddress address, QWidget *parent = nullptr);
    ~ChangeOfferToOrderDialog() override;

    ChangeOfferToOrderCubit *cubit() const { return m_cubit; }

private:
    void render(const AsyncData<Order> &previous, const AsyncData<Order> &now);

    ChangeOfferToOrderCubit *m_cubit = nullptr;
    bool m_overlay = false;
};

// The order the offer became, or none when the cashier declined.
QCoro::Task<std::optional<Order>> openChangeOfferToOrderDialog(
    QPointer<QWidget> context, OrderRepository &orders, Order offer);
