#pragma once
// The customer form: the body of the customer dialog. It shows the controls
// the customer type, the newness of the customer and the tenant's
// extensions call for, hands every change to the edit state holder,
// validates on submit, and follows the holder's results (the loading
// overlay while a save runs, banners, the existing-customers question,
// closing with the saved customer).
//
// Fields read their value when they are made and only report changes
// afterwards; the form is rebuilt (fields made afresh from the form data)
// only when one of its watched values changes: readiness, the missing
// registry lookup, the type, newness, EHF on or off, the primary customer.

#include "features/customers/customer_edit/customer_edit_cubit.h"
#include "features/customers/customer_screens.h"

#include <QHash>
#include <QPointer>
#include <QWidget>

#include <functional>

class GlobalButtonBody;
class GlobalCheckboxWidget;
class GlobalPhoneNumberInputWidget;
class GlobalTextFieldWidget;
class QVBoxLayout;
template <class T> class GlobalSegmentedRadioButtonsWidget;

// The field identities: a field with another key is a new field.
namespace CustomerFormKeys {
inline constexpr const char *firstName = "customerFirstName";
inline constexpr const char *lastName = "customerLastName";
inline constexpr const char *companyName = "companyName";
inline constexpr const char *vatNumber = "companyOrgNumber";
} // namespace CustomerFormKeys

class CustomerFormWidget : public QWidget {
    Q_OBJECT
public:
    struct Args {
        std::function<void(const Customer &)> onSaved = {};
        std::function<void()> onClosedWithoutSave = {};
    };
    CustomerFormWidget(
        CustomerEditCubit &cubit, CustomerScreens screens, Args args, QWidget *parent = nullptr);
    ~CustomerFormWidget() override;

    // The submit of the button and of the activator with Enter.
    void submit();
    // Every field's validation; true when none reports an error.
    bool validateAll();

    GlobalButtonBody *submitButton() const { return m_submit; }
    GlobalTextFieldWidget *field(const QString &key) const { return m_fields.value(key); }
    GlobalPhoneNumberInputWidget *phoneField() const { return m_phone; }
    QWidget *typeChoice() const;
    QWidget *lastTypeOption() const { return m_lastTypeOption; }
    GlobalButtonBody *lookupButton() const { return m_lookupButton; }
    GlobalButtonBody *parentAddButton() const { return m_parentAdd; }

    // Field keys beside the four identities.
    static constexpr const char *kEmail = "email";
    static constexpr const char *kAddress = "address";
    static constexpr const char *kPostalCode = "postalCode";
    static constexpr const char *kCity = "city";
    static constexpr const char *kLedgerNumber = "ledgerNumber";
    static constexpr const char *kCreditLimit = "creditLimit";
    static constexpr const char *kPaymentTerms = "paymentTerms";
    static constexpr const char *kInternalInfo = "internalInfo";
    static constexpr const char *kEhfAddress = "ehfAddress";
    static constexpr const char *kLookupVatNumber = "lookupVatNumber";

    // A stored credit limit as the field shows it: "50 000", "50 000,50".
    static QString creditLimitText(std::optional<qint64> hundredths);
    // The outstanding balance: "1 500,00", "0,00".
    static QString balanceText(std::optional<qint64> hundredths);
    // The credit limit's rule, for a user who may change it.
    static std::optional<QString> validateCreditLimit(const QString &text);

private:
    struct Shape {
        bool ready = false;
        bool lookupMissing = false;
        CustomerTypeENUM type = CustomerTypeENUM::unknown;
        bool isNew = false;
        bool ehfEnabled = false;
        QString parentUid;
        QString parentName;
        bool operator==(const Shape &) const = default;
    };
    Shape shapeOf(const CustomerEditState &s) const;
    void onStateChanged(const CustomerEditState &previous, const CustomerEditState &current);
    void rebuild();
    QWidget *buildTypeChoice();
    QWidget *buildLookupBlock();
    QWidget *buildRows();
    QWidget *buildParentSection();
    GlobalTextFieldWidget *textField(const QString &key, const QString &label, const QString &value,
        std::function<void(const QString &)> onChanged, bool left, bool right,
        bool required = false);
    void setOverlay(bool shown);
    void focusSubmitSoon();
    QCoro::Task<> askExistingCustomers(QList<Customer> found);
    QCoro::Task<> openParentSearch();

    CustomerEditCubit &m_cubit;
    CustomerScreens m_screens;
    Args m_args;
    Shape m_shape;
    QVBoxLayout *m_body = nullptr;
    QWidget *m_content = nullptr;
    QHash<QString, GlobalTextFieldWidget *> m_fields;
    GlobalPhoneNumberInputWidget *m_phone = nullptr;
    GlobalSegmentedRadioButtonsWidget<CustomerTypeENUM> *m_types = nullptr;
    QWidget *m_lastTypeOption = nullptr;
    GlobalButtonBody *m_lookupButton = nullptr;
    GlobalButtonBody *m_parentAdd = nullptr;
    GlobalButtonBody *m_parentRemove = nullptr;
    GlobalButtonBody *m_submit = nullptr;
    bool m_overlayShown = false;
    bool m_closing = false;
    int m_rebuilds = 0;
};
