/*
 * Edits a phone number as a country plus national digits, and reports it in one international form
 * such as "+4722334455". Typed text goes from the field through the controller, which settles
 * country and digits, to numberChanged(), which refreshes the display, checks the number and calls
 * onChanged only when the international text differs from m_lastText. The country picker feeds the
 * same path with another country. Knowledge of numbers comes from phone_rules::rules(), which may
 * be null; then no country is known, parsing yields nothing and the picker's list is empty.
 */
#include "ui/fields/global_phone_number_input_widget.h"

#include "device/device_manager.h"
#include "l10n/localizations.h"
#include "ui/fields/global_text_field_search_widget.h"
#include "ui/fields/global_text_field_widget.h"
#include "ui/fields/phone_rules_loader.h"
#include "ui/focus/focus_moves.h"
#include "ui/keys/key_events.h"
#include "ui/keys/key_router.h"
#include "ui/keys/keyboard_handler.h"
#include "ui/widgets/global_button.h"

#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QLocale>
#include <QRegularExpression>
#include <QRegularExpressionValidator>
#include <QVBoxLayout>

namespace {
std::string std8(const QString &text)
{
    return text.toStdString();
}

QString onlyDigits(const QString &text)
{
    QString digits;
    for (QChar c : text) {
        if (c.isDigit())
            digits += c;
    }
    return digits;
}
} // namespace

namespace PhoneNumbers {

// False while no rules are available. parseNational() and isValidForCountry() lean on this: once
// it has returned true they use rules() without a null check.
bool isKnownCountry(const QString &isoCode)
{
    const phone_rules::Rules *rules = phone_rules::rules();
    return rules && rules->regions().count(std8(isoCode)) > 0;
}

// An unknown country gives an empty string, not "0". changeNationalNumber() has to test for that,
// as every text starts with the empty string.
QString callingCode(const QString &isoCode)
{
    const phone_rules::Rules *rules = phone_rules::rules();
    const int code = rules ? rules->callingCode(std8(isoCode)) : 0;
    return code > 0 ? QString::number(code) : QString();
}

QString international(const Number &number)
{
    if (number.national.isEmpty())
        return {};
    return QLatin1Char('+') + callingCode(number.country) + number.national;
}

std::optional<Number> parseInternational(const QString &text)
{
    const phone_rules::Rules *rules = phone_rules::rules();
    if (!rules)
        return std::nullopt;
    const auto parsed = rules->parseInternational(std8(text));
    if (!parsed)
        return std::nullopt;
    return Number { QString::fromStdString(parsed->region),
        QString::fromStdString(parsed->national) };
}

std::optional<Number> parseNational(const QString &text, const QString &country)
{
    const QString digits = onlyDigits(text);
    if (digits.isEmpty() || !isKnownCountry(country))
        return std::nullopt;
    const auto national = phone_rules::rules()->parseNational(std8(digits), std8(country));
    if (!national)
        return std::nullopt;
    return Number { country, QString::fromStdString(*national) };
}

bool isValidForCountry(const Number &number)
{
    const QString digits = onlyDigits(number.national);
    if (digits.isEmpty() || digits.size() > 17 || !isKnownCountry(number.country))
        return false;
    return phone_rules::rules()->isValidForRegion(std8(digits), std8(number.country));
}

QStringList favouriteCountries()
{
    return { QStringLiteral("NO"), QStringLiteral("SE"), QStringLiteral("DK"), QStringLiteral("FI"),
        QStringLiteral("GB") };
}

QStringList pickerCountries()
{
    static const char *const others[]
        = { "CZ", "FR", "AF", "AR", "BD", "BA", "BG", "HR", "CY", "EG", "US", "AU", "DE", "LT",
              "IL", "GE", "HU", "IS", "IR", "IQ", "JO", "KE", "KW", "LV", "LB", "LU", "MT", "MX",
              "MA", "IE", "SK", "IN", "NG", "UA", "PK", "PL", "RS", "ES", "LK", "TN", "TR", "VN",
              "NO", "FI", "SE", "DK", "NL", "IT", "BE", "EE", "NZ", "KR", "ZA", "MY", "PH", "SG",
              "TH", "AL", "AT", "BR", "GR", "ID", "PT", "RO", "RU", "SI", "CN", "CA", "JP", "CH" };
    QStringList all;
    for (const QString &code : favouriteCountries()) {
        if (isKnownCountry(code))
            all << code;
    }
    for (const char *code : others) {
        const QString iso = QString::fromLatin1(code);
        // NO, SE, DK and FI also stand in the second list. The contains() check keeps them from
        // appearing twice, so they stay on top with the favourites.
        if (!all.contains(iso) && isKnownCountry(iso))
            all << iso;
    }
    return all;
}

QString countryName(const QString &isoCode)
{
    return QLocale::territoryToString(QLocale::codeToTerritory(isoCode));
}

} // namespace PhoneNumbers

void SafePhoneController::setValue(const PhoneNumbers::Number &number)
{
    // A number equal to the pending one is ignored and leaves m_value as it was; any other drops
    // the pending number and is stored.
    if (m_pending && *m_pending == number)
        return;
    m_pending.reset();
    m_updating = true;
    m_value = number;
    m_updating = false;
}

void SafePhoneController::changeCountry(const QString &country)
{
    setValue({ country, value().national });
}

void SafePhoneController::changeNationalNumber(const QString &text)
{
    const QString country = value().country;
    // A "+" text that parses can switch the country as well; one that does not keeps the current
    // country and its bare digits. National text that the rules cannot parse also keeps its
    // digits, so an unfinished number is not lost.
    const auto passOn = [this, &country](const QString &typed) {
        if (typed.startsWith(QLatin1Char('+'))) {
            if (const auto parsed = PhoneNumbers::parseInternational(typed)) {
                setValue(*parsed);
                return;
            }
            setValue({ country, onlyDigits(typed) });
            return;
        }
        setValue(PhoneNumbers::parseNational(typed, country)
                     .value_or(PhoneNumbers::Number { country, onlyDigits(typed) }));
    };
    // The "+" and "00" forms must be handled before the calling code test below: the digits of
    // "+4722334455" also begin with 47 and would be held back as pending. "004722334455" is first
    // rewritten to that "+" form.
    if (m_updating || text.startsWith(QLatin1Char('+'))) {
        passOn(text);
        return;
    }
    if (text.startsWith(QStringLiteral("00"))) {
        passOn(QLatin1Char('+') + text.mid(2));
        return;
    }
    const QString digits = onlyDigits(text);
    const QString code = PhoneNumbers::callingCode(country);
    if (!code.isEmpty() && digits.startsWith(code)) {
        // Digits that begin with the country's own calling code are held as typed, without
        // parseNational() and without touching m_value: in NO, "47 12" is held as "4712".
        m_pending = PhoneNumbers::Number { country, digits };
        return;
    }
    passOn(text);
}

QString PhoneCountryPicker::noResultsText()
{
    const QString pad = QStringLiteral("   ");
    return pad + t().phoneCountryNoResultsTitle() + QStringLiteral("\n\n") + pad
        + t().phoneCountryNoResultsInstruction1() + QStringLiteral("\n") + pad
        + t().phoneCountryNoResultsInstruction2() + QStringLiteral("\n") + pad
        + t().phoneCountryNoResultsInstruction3() + QStringLiteral("\n\n") + pad
        + t().phoneCountryNoResultsExample() + pad;
}

PhoneCountryPicker::PhoneCountryPicker(
    QWidget *window, std::function<void(const QString &)> onPicked)
    : QFrame(window)
    , m_onPicked(std::move(onPicked))
{
    setProperty("role", QStringLiteral("popupPanel"));
    setFixedSize(300, 500);
    auto *column = new QVBoxLayout(this);
    column->setContentsMargins(12, 12, 12, 12);
    column->setSpacing(8);
    // The callbacks use m_list and m_noResults, which are made further down, so the search text
    // must not change before the constructor has reached them.
    m_search = new GlobalTextFieldSearchWidget({
        .onSubmitted = [this](const QString &) { pickCurrent(); },
        .onChanged = [this](const QString &text) { filter(text); },
        .hintText = t().search(),
        .labelText = t().search(),
        .compact = true,
    });
    column->addWidget(m_search);
    m_list = new QListWidget;
    m_list->setAccessibleName(t().country());
    m_list->setFrameShape(QFrame::NoFrame);
    for (const QString &code : PhoneNumbers::pickerCountries()) {
        auto *item = new QListWidgetItem(
            QStringLiteral("%1   %2  +%3")
                .arg(code, PhoneNumbers::countryName(code), PhoneNumbers::callingCode(code)));
        // The row's text is a composite such as "NO   Norway  +47", so the bare code is stored
        // beside it for filter() and pickCurrent().
        item->setData(Qt::UserRole, code);
        m_list->addItem(item);
    }
    m_list->setCurrentRow(0);
    connect(m_list, &QListWidget::itemActivated, this, [this] { pickCurrent(); });
    connect(m_list, &QListWidget::itemClicked, this, [this] { pickCurrent(); });
    column->addWidget(m_list, 1);
    m_noResults = new QLabel(noResultsText());
    m_noResults->setTextFormat(Qt::PlainText);
    m_noResults->setVisible(false);
    column->addWidget(m_noResults, 1);
    // The search keeps the focus: up and down walk the list, Enter picks,
    // Escape closes.
    KeyboardHandlerCallbacks keys;
    keys.onArrowUp = [this] {
        // Rows hidden by the filter are stepped over. With no visible row further up the selection
        // stays, and the key still counts as handled.
        for (int row = m_list->currentRow() - 1; row >= 0; --row) {
            if (!m_list->item(row)->isHidden()) {
                m_list->setCurrentRow(row);
                break;
            }
        }
        return KeyResult::handled;
    };
    keys.onArrowDown = [this] {
        for (int row = m_list->currentRow() + 1; row < m_list->count(); ++row) {
            if (!m_list->item(row)->isHidden()) {
                m_list->setCurrentRow(row);
                break;
            }
        }
        return KeyResult::handled;
    };
    keys.onEscape = [this] {
        // An empty code means closed without a choice; openCountryPicker() then leaves the number
        // alone.
        m_onPicked(QString());
        return KeyResult::handled;
    };
    addKeyHandler(this, std::move(keys));
}

void PhoneCountryPicker::filter(const QString &text)
{
    const QString needle = text.trimmed();
    const QString digits = onlyDigits(needle);
    int first = -1;
    for (int row = 0; row < m_list->count(); ++row) {
        QListWidgetItem *item = m_list->item(row);
        const QString code = item->data(Qt::UserRole).toString();
        // A row matches on part of its name, its whole code, or the start of its calling code:
        // "+4" keeps +47 and +46 among others. The digits must not be empty for the last test,
        // since every calling code starts with the empty string and a search by name would then
        // match every row.
        const bool match = needle.isEmpty()
            || PhoneNumbers::countryName(code).contains(needle, Qt::CaseInsensitive)
            || code.compare(needle, Qt::CaseInsensitive) == 0
            || (!digits.isEmpty() && PhoneNumbers::callingCode(code).startsWith(digits));
        item->setHidden(!match);
        if (match && first < 0)
            first = row;
    }
    // With no match this is row -1, which clears the current item, so Enter in the search finds
    // nothing to pick.
    m_list->setCurrentRow(first);
    m_list->setVisible(first >= 0);
    m_noResults->setVisible(first < 0);
}

void PhoneCountryPicker::pickCurrent()
{
    QListWidgetItem *item = m_list->currentItem();
    if (!item || item->isHidden())
        return;
    m_onPicked(item->data(Qt::UserRole).toString());
}

// Takes the first country the rules know: the argument, then the tenant's code in upper case.
// Without rules both tests fail and the fixed fallback is returned unchecked.
QString GlobalPhoneNumberInputWidget::startCountry(const QString &countryCode)
{
    if (!countryCode.isEmpty() && PhoneNumbers::isKnownCountry(countryCode))
        return countryCode;
    DeviceManager &device = DeviceManager::instance();
    if (device.hasDeviceInfo()) {
        const QString tenant = device.deviceInfo().tenantInfo.countryCode.toUpper();
        if (PhoneNumbers::isKnownCountry(tenant))
            return tenant;
    }
    // Neither names a country the library knows: the home market.
    return QStringLiteral("NO");
}

namespace {
struct StartNumber {
    PhoneNumbers::Number number;
    // The international text that counts as already reported, empty if the start value did not
    // parse.
    QString text;
};

// Of the start values that fail to parse, one with "+" is dropped and only the country kept, while
// a national one stays as it was given. With NO, "22 33 44 55" gives the national number 22334455
// and the text "+4722334455".
StartNumber startNumber(const QString &initialValue, const QString &countryCode)
{
    const QString country = GlobalPhoneNumberInputWidget::startCountry(countryCode);
    if (initialValue.isEmpty())
        return { { country, {} }, {} };
    if (initialValue.startsWith(QLatin1Char('+'))) {
        if (const auto parsed = PhoneNumbers::parseInternational(initialValue))
            return { *parsed, PhoneNumbers::international(*parsed) };
        return { { country, {} }, {} };
    }
    if (const auto parsed = PhoneNumbers::parseNational(initialValue, country))
        return { *parsed, PhoneNumbers::international(*parsed) };
    return { { country, initialValue }, {} };
}
} // namespace

GlobalPhoneNumberInputWidget::GlobalPhoneNumberInputWidget(Args args, QWidget *parent)
    : QWidget(parent)
    , m_args(std::move(args))
{
    const StartNumber start = startNumber(m_args.initialValue, m_args.countryCode);
    // Number and text are both set before the field exists, so the start number is the baseline
    // that later changes are compared with.
    m_controller = SafePhoneController(start.number);
    m_lastText = start.text;

    auto *row = new QHBoxLayout(this);
    row->setContentsMargins(0, 0, 0, 0);
    row->setSpacing(8);
    m_countryButton = new GlobalButtonText(ButtonArgs(), [this] { openCountryPicker(); });
    m_countryButton->setEnabled(m_args.enabled && !m_args.readOnly);
    row->addWidget(m_countryButton, 0, Qt::AlignBottom);
    m_field = new GlobalTextFieldWidget({
        .autofocus = m_args.autofocus,
        .readOnly = m_args.readOnly,
        .initialValue = start.number.national,
        .labelText = m_args.labelText,
        .hintText = m_args.hintText,
        .onSubmitted =
            [this](const QString &) {
                if (m_args.onSubmitted)
                    m_args.onSubmitted();
            },
        .onChanged =
            [this](const QString &text) {
                m_controller.changeNationalNumber(text);
                numberChanged();
            },
        .keyboardType = FieldInputKind::phone,
        .enabled = m_args.enabled,
    });
    row->addWidget(m_field, 1);
    setFocusProxy(m_field);
    // Only what a dialled number holds: digits, the international "+", and
    // the spaces, dashes, dots, slashes and brackets people write between.
    // Letters (and digits of other scripts) are refused as typed or pasted.
    if (auto *line = qobject_cast<QLineEdit *>(m_field->editor())) {
        // The dash stands last in the class, where it is literal; between two characters it would
        // make a range. The star lets the field be emptied.
        static const QRegularExpression dialable(QStringLiteral("[0-9+()./ -]*"));
        line->setValidator(new QRegularExpressionValidator(dialable, line));
    }
    // Asked after the field's own handler: with no number the arrows leave.
    addKeyHandler(m_field->editor(), [this](const QKeyEvent &event) {
        // As soon as there are national digits the arrows are left to the editor, to move its
        // cursor.
        if (keyEventKind(event) != KeyEventKind::down || !number().national.isEmpty())
            return KeyResult::ignored;
        if (isArrowLeft(event)) {
            moveFocusInDirection(m_field->editor(), FocusDirection::left);
            return KeyResult::handled;
        }
        if (isArrowRight(event)) {
            moveFocusInDirection(m_field->editor(), FocusDirection::right);
            return KeyResult::handled;
        }
        return KeyResult::ignored;
    });
    showNumber();
}

GlobalPhoneNumberInputWidget::~GlobalPhoneNumberInputWidget()
{
    // The picker is a child of the window, not of this widget, and its callback captures this, so
    // it could otherwise outlive the widget and call into it.
    delete m_picker.data();
}

ValidationResult GlobalPhoneNumberInputWidget::check() const
{
    const PhoneNumbers::Number current = number();
    if (current.national.isEmpty())
        return m_args.isRequired ? ValidationResult(t().required()) : std::nullopt;
    if (!PhoneNumbers::isValidForCountry(current))
        return t().invalidPhoneNumber();
    return std::nullopt;
}

ValidationResult GlobalPhoneNumberInputWidget::errorText()
{
    // The number's rules, not the text field's ("Required", not "The field
    // is required."), shown as the field's error.
    const ValidationResult result = check();
    m_field->setErrorText(result);
    return result;
}

void GlobalPhoneNumberInputWidget::numberChanged()
{
    const PhoneNumbers::Number current = number();
    const QString text = PhoneNumbers::international(current);
    showNumber();
    // Checked again on every change once the user has typed.
    errorText();
    // Respacing the digits, as from "22334455" to "22 33 44 55", gives the same international text
    // and is not reported. Removing them all gives an empty text, which is.
    if (text != m_lastText) {
        m_lastText = text;
        if (m_args.onChanged)
            m_args.onChanged(text);
    }
}

void GlobalPhoneNumberInputWidget::showNumber()
{
    const PhoneNumbers::Number current = number();
    m_countryButton->setLabel(
        current.country + QStringLiteral(" +") + PhoneNumbers::callingCode(current.country));
    m_countryButton->setAccessibleName(PhoneNumbers::countryName(current.country));
    // A number typed with its calling code now shows as the national number.
    const QString typed = m_field->text();
    if ((typed.startsWith(QLatin1Char('+')) || typed.startsWith(QStringLiteral("00")))
        && current.national != typed)
        m_field->setText(current.national);
}

void GlobalPhoneNumberInputWidget::setInitial(
    const QString &initialValue, const QString &countryCode)
{
    m_args.initialValue = initialValue;
    m_args.countryCode = countryCode;
    const StartNumber start = startNumber(initialValue, countryCode);
    // Setting the same number again leaves the field alone, with the spacing and cursor the user
    // has there.
    if (!(number() == start.number)) {
        m_controller.setValue(start.number);
        m_field->setText(start.number.national);
    }
    if (start.text != m_lastText)
        m_lastText = start.text;
    showNumber();
}

void GlobalPhoneNumberInputWidget::openCountryPicker()
{
    if (m_picker)
        return;
    QWidget *host = window();
    m_picker = new PhoneCountryPicker(host, [this](const QString &country) {
        if (!country.isEmpty()) {
            // The national digits are kept and read under the new code: 22334455 goes from
            // "+4722334455" to "+4622334455" when SE is picked, and is checked and reported anew.
            m_controller.changeCountry(country);
            numberChanged();
        }
        // This runs inside the picker's own handler, through a function the picker holds, so
        // deletion has to wait until control is back in the event loop.
        if (m_picker)
            m_picker->deleteLater();
        m_field->editor()->setFocus(Qt::OtherFocusReason);
    });
    // The position is in the window's coordinates. In a window 400 high the 500-high panel would
    // start at -50; the floor of 0 keeps its search box in sight.
    m_picker->move((host->width() - m_picker->width()) / 2,
        std::max(0, (host->height() - m_picker->height()) / 2));
    m_picker->show();
    m_picker->raise();
    m_picker->search()->lineEdit()->setFocus(Qt::OtherFocusReason);
}
