#pragma once
// The customer of the open order as the order carries it: the customer's
// own lines (with the credit of a business customer and the ledger number),
// the contact chosen for the order, and the order's customer and invoice
// addresses. Edits stay in the dialog until Save, which writes the contact,
// then the addresses, through the sale; closing with edits asks first.
//
//   const std::optional<bool> updated = co_await OrderCustomerDialog::open(this,
//       { .sale = sale, .accounting = &accounting, .countries = &countries });

#include "features/sale/dialogs/order_customer/order_customer_edit_cubit.h"
#include "ui/dialogs/global_dialog.h"

#include <QCoroTask>
#include <QPointer>

#include <functional>
#include <optional>

class AccountingRepository;
class CountryRepository;
class GlobalButtonBody;
class QLabel;
class QVBoxLayout;
struct SaleState;

// One address of the order as a titled section: its lines and an Edit
// action, or, while empty, Add (and Fill in from the customer address when
// that is offered).
class OrderAddressListTileWidget : public QWidget {
    Q_OBJECT
public:
    struct Args {
        QString title;
        AddressFormData address;
        std::function<void()> onEdit = {};
        std::function<void()> onFillIn = {}; // none: not offered
    };
    explicit OrderAddressListTileWidget(Args args, QWidget *parent = nullptr);

    // The Edit action, or Add while the address is empty.
    GlobalButtonBody *editButton() const { return m_edit; }

private:
    GlobalButtonBody *m_edit = nullptr;
    GlobalButtonBody *m_fillIn = nullptr;
};

struct OrderCustomerDialogArgs {
    QPointer<SaleCubit> sale = {};
    AccountingRepository *accounting = nullptr;
    CountryRepository *countries = nullptr;
};

class OrderCustomerDialog : public GlobalDialog {
    Q_OBJECT
public:
    OrderCustomerDialog(OrderCustomerDialogArgs args, QWidget *parent = nullptr);
    ~OrderCustomerDialog() override;

    // True when the order was updated; none when closed otherwise. Nothing
    // opens without an open order and a selected customer.
    static QCoro::Task<std::optional<bool>> open(
        QPointer<QWidget> context, OrderCustomerDialogArgs args);

    OrderCustomerEditCubit *cubit() const { return m_cubit; }
    GlobalButtonBody *saveButton() const { return m_save; }
    QWidget *customerSection() const { return m_customerSlot; }
    QWidget *contactDropdown() const { return m_contact; }

    void save();
    void onCloseRequested();
    // The close question is open (its answer not yet taken).
    bool isAskingToClose() const { return m_asking; }

private:
    OrderCustomerDialog(OrderCustomerDialogArgs args, QWidget *parent,
        std::shared_ptr<QPointer<OrderCustomerDialog>> self);
    void render(const OrderCustomerEditState &previous, const OrderCustomerEditState &now);
    void renderCustomer(const OrderCustomerEditState &now);
    void renderContact(const OrderCustomerEditState &now);
    void renderAddresses(
        const OrderCustomerEditState &now, bool customerChanged, bool invoiceChanged);
    void onSaleChanged(const SaleState &previous, const SaleState &now);
    QCoro::Task<> runSave();
    QCoro::Task<> runClose();
    QCoro::Task<> runCustomerCard();
    QCoro::Task<> editAddress(bool invoice);

    OrderCustomerDialogArgs m_args;
    OrderCustomerEditCubit *m_cubit = nullptr;
    QLabel *m_title = nullptr;
    QVBoxLayout *m_left = nullptr;
    QWidget *m_customerSlot = nullptr;
    QWidget *m_contactSection = nullptr;
    QWidget *m_contact = nullptr;
    QVBoxLayout *m_right = nullptr;
    OrderAddressListTileWidget *m_customerAddress = nullptr;
    OrderAddressListTileWidget *m_invoiceAddress = nullptr;
    GlobalButtonBody *m_save = nullptr;
    bool m_saving = false;
    bool m_asking = false;
};
