#pragma once
// A phone number with its country: a country button with the calling code,
// the national number, a searchable country picker and a check of the
// number for its country. Numbers go out in international form, "+", the
// calling code and the national number without spaces ("" for no number).
//
//   auto *phone = new GlobalPhoneNumberInputWidget({
//       .initialValue = customer.phone,           // "+4741234567" or national
//       .onChanged = [cubit](const QString &international) { cubit->setPhone(international); },
//       .labelText = t().phone(),
//   });

#include "data/support/validators/form_validator.h"

#include <QFrame>
#include <QPointer>
#include <QString>
#include <QWidget>

#include <functional>
#include <optional>

class GlobalButtonText;
class GlobalTextFieldSearchWidget;
class GlobalTextFieldWidget;
class QLabel;
class QListWidget;

// The phone-number rules of the field, over the platform's phone-number library.
namespace PhoneNumbers {
struct Number {
    QString country; // ISO 3166-1 alpha-2, upper case
    QString national; // digits, possibly empty
    bool operator==(const Number &) const = default;
};
bool isKnownCountry(const QString &isoCode);
QString callingCode(const QString &isoCode); // "47" for NO
// "+", calling code and national number; "" without a national number.
QString international(const Number &number);
std::optional<Number> parseInternational(const QString &text);
// The national significant number of text for that country. A text that
// begins with the country's calling code stays as typed: it is a national
// number, not an international one without its "+".
std::optional<Number> parseNational(const QString &text, const QString &country);
bool isValidForCountry(const Number &number);
// The picker's countries: the favourites, then the others, each known to the library.
QStringList favouriteCountries();
QStringList pickerCountries();
QString countryName(const QString &isoCode);
} // namespace PhoneNumbers

// The number holder: keeps a pending number so that a national number that
// begins with the digits of the calling code stays what the user typed.
class SafePhoneController {
public:
    explicit SafePhoneController(PhoneNumbers::Number start)
        : m_value(std::move(start))
    {
    }
    PhoneNumbers::Number value() const { return m_pending.value_or(m_value); }
    void setValue(const PhoneNumbers::Number &number);
    void changeCountry(const QString &country);
    // Typed text: "+" reads as international, "00" as "+", other text as
    // national digits of the current country.
    void changeNationalNumber(const QString &text);

private:
    PhoneNumbers::Number m_value;
    std::optional<PhoneNumbers::Number> m_pending;
    bool m_updating = false;
};

// The country picker: a panel over the window (no nested event loop) with
// a search box and the countries, favourites first.
class PhoneCountryPicker : public QFrame {
    Q_OBJECT
public:
    PhoneCountryPicker(QWidget *window, std::function<void(const QString &)> onPicked);
    GlobalTextFieldSearchWidget *search() const { return m_search; }
    QListWidget *list() const { return m_list; }
    QLabel *noResults() const { return m_noResults; }
    void filter(const QString &text);
    void pickCurrent();
    static QString noResultsText();

private:
    std::function<void(const QString &)> m_onPicked;
    GlobalTextFieldSearchWidget *m_search = nullptr;
    QListWidget *m_list = nullptr;
    QLabel *m_noResults = nullptr;
};

class GlobalPhoneNumberInputWidget : public QWidget {
    Q_OBJECT
public:
    struct Args {
        QString initialValue = {};
        QString countryCode = {};
        std::function<void(const QString &)> onChanged = {};
        QString labelText = {};
        QString hintText = {};
        bool autofocus = false;
        std::function<void()> onSubmitted = {};
        bool isRequired = false;
        bool enabled = true;
        bool readOnly = false;
    };

    explicit GlobalPhoneNumberInputWidget(Args args, QWidget *parent = nullptr);
    ~GlobalPhoneNumberInputWidget() override;

    PhoneNumbers::Number number() const { return m_controller.value(); }
    QString lastInternationalText() const { return m_lastText; }
    GlobalTextFieldWidget *field() const { return m_field; }
    GlobalButtonText *countryButton() const { return m_countryButton; }
    PhoneCountryPicker *picker() const { return m_picker; }

    ValidationResult errorText();
    ValidationResult check() const;
    // The owner's new start value or country; onChanged is not called.
    void setInitial(const QString &initialValue, const QString &countryCode);
    void openCountryPicker();

    // The country for a national number: the given code when known, else
    // the tenant's, else Norway.
    static QString startCountry(const QString &countryCode);

private:
    void numberChanged();
    void showNumber();

    Args m_args;
    SafePhoneController m_controller { {} };
    QString m_lastText;
    GlobalButtonText *m_countryButton = nullptr;
    GlobalTextFieldWidget *m_field = nullptr;
    QPointer<PhoneCountryPicker> m_picker;
};
