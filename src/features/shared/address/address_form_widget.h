#pragma once
// The one form for every postal address: person or company, names (and the
// VAT number where the kind of address has one), phone and e-mail, street,
// postal code and town, country. The kind of address decides the required
// fields; the form keeps its own copy of the value and hands it over on a
// valid submit. AddressFormDialog shows it in a dialog.
//
//   const auto edited = co_await AddressFormDialog::open(this, countries,
//       AddressFormData::fromDeliveryAddress(order.deliveryAddress));
//   if (edited && !edited->isEqualTo(before)) ... edited->toDeliveryAddress()

#include "features/shared/address/address_form_data.h"
#include "ui/dialogs/global_dialog.h"

#include <QHash>
#include <QWidget>

#include <functional>

class CountryRepository;
class FutureCountryDropdownWidget;
class GlobalButtonBody;
class GlobalPhoneNumberInputWidget;
class GlobalTextFieldWidget;
class QVBoxLayout;
template <class T> class GlobalSegmentedRadioButtonsWidget;

class AddressFormWidget : public QWidget {
    Q_OBJECT
public:
    struct Args {
        AddressFormData formData = {};
        std::function<void(const AddressFormData &)> onSubmitted = {};
        // Company mode from the start, even without a company name.
        bool initializeAsCompany = false;
        bool readOnly = false;
        // The read-only form's close button.
        std::function<void()> onClose = {};
    };
    AddressFormWidget(CountryRepository &countries, Args args, QWidget *parent = nullptr);

    const AddressFormData &formData() const { return m_formData; }
    bool isCompanyMode() const { return m_company; }
    // The text field of a field, when the form shows one now.
    GlobalTextFieldWidget *textField(AddressField field) const { return m_fields.value(field); }
    GlobalPhoneNumberInputWidget *phoneField() const { return m_phone; }
    FutureCountryDropdownWidget *countryDropdown() const { return m_country; }
    QWidget *companySwitch() const;
    GlobalButtonBody *button() const { return m_button; }

    // Validates every field; a valid form goes to onSubmitted.
    void submit();
    void setCompanyMode(bool company);

private:
    GlobalTextFieldWidget *makeField(AddressField field, const QString &label,
        const AddressFormData::Text &value, bool validateWhileTyping = false);
    void buildNameRow();
    void setText(AddressField field, const QString &text);

    CountryRepository &m_countries;
    Args m_args;
    AddressFormData m_formData;
    bool m_company = false;
    QHash<AddressField, GlobalTextFieldWidget *> m_fields;
    GlobalSegmentedRadioButtonsWidget<bool> *m_switch = nullptr;
    QWidget *m_nameRow = nullptr;
    QVBoxLayout *m_nameSlot = nullptr;
    GlobalPhoneNumberInputWidget *m_phone = nullptr;
    FutureCountryDropdownWidget *m_country = nullptr;
    GlobalButtonBody *m_button = nullptr;
};

class AddressFormDialog : public GlobalDialog {
    Q_OBJECT
public:
    AddressFormDialog(CountryRepository &countries, const AddressFormData &formData, bool readOnly,
        const std::optional<QString> &title, QWidget *parent = nullptr);

    // The edited address, or none when closed (always none when read-only).
    static QCoro::Task<std::optional<AddressFormData>> open(QWidget *context,
        CountryRepository &countries, AddressFormData formData, bool readOnly = false,
        std::optional<QString> title = std::nullopt);

    AddressFormWidget *form() const { return m_form; }

private:
    AddressFormWidget *m_form = nullptr;
};
