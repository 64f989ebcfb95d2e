/*
 * Turns a product's reference rule into a title, one input that fits the rule's kind, and an error
 * text for what was entered. Formatters refuse unsuitable characters while typing, and errorText
 * judges the text as a whole; a phone rule leaves that path for an input widget with its own
 * check. The button, the field's own submit and the form shortcut all end in submit(), which
 * closes with the reference only when the input reports no error.
 */
#include "features/sale/add_product/order_item_reference_dialog.h"

#include "data/support/input_formatters/input_formatters.h"
#include "l10n/localizations.h"
#include "ui/fields/global_phone_number_input_widget.h"
#include "ui/fields/global_text_field_widget.h"
#include "ui/keys/callback_shortcuts.h"
#include "ui/keys/keyboard_traversal.h"
#include "ui/theme/app_theme.h"
#include "ui/widgets/global_button.h"

#include <QLabel>
#include <QRegularExpression>
#include <QVBoxLayout>

namespace {

using Kind = OrderItemReferenceTypeEnum;

// Lets an edit through only when every character of it matches.
class OnlyCharactersFormatter final : public TextInputFormatter {
public:
    // The star also matches the empty text, so the field can still be cleared.
    explicit OnlyCharactersFormatter(QString characterClass)
        : m_pattern(QRegularExpression::anchoredPattern(characterClass + QStringLiteral("*")))
    {
    }
    TextEditingValue formatEditUpdate(
        const TextEditingValue &oldValue, const TextEditingValue &newValue) const override
    {
        // An edit is taken or refused as a whole: pasting "ab-1" into an alphanumeric field leaves
        // the old text, it does not insert "ab1".
        return m_pattern.match(newValue.text).hasMatch() ? newValue : oldValue;
    }

private:
    QRegularExpression m_pattern;
};

// Asks whether a bound was given, not how large it is, so a bound of 0 counts too.
bool hasBounds(const ParsedOrderItemReference &parsed)
{
    return parsed.minLength || parsed.maxLength;
}

// Empty when the rule has no bound; displayName therefore asks hasBounds first, or the title would
// end in "()".
QString lengthText(const ParsedOrderItemReference &parsed)
{
    const auto &min = parsed.minLength;
    const auto &max = parsed.maxLength;
    // Equal bounds name the one length: "4+" over a field that refuses a
    // fifth digit would contradict it, and "4-4" reads as a typing slip.
    if (min && max && *min == *max)
        return t().orderItemReferenceCharactersExact(*min);
    if (min && max)
        return t().orderItemReferenceCharactersRange(*min, *max);
    if (min)
        return t().orderItemReferenceCharactersMin(*min);
    if (max)
        return t().orderItemReferenceCharactersMax(*max);
    return {};
}

QString bounded(const QString &name, const ParsedOrderItemReference &parsed)
{
    return name + QStringLiteral(" (") + lengthText(parsed) + QStringLiteral(")");
}

} // namespace

// Wording for the middle of a sentence. Only the three character kinds carry a length; the other
// kinds ignore bounds here.
QString order_item_reference::displayName(const ParsedOrderItemReference &parsed)
{
    switch (parsed.type) {
    case Kind::none:
        return {};
    case Kind::phone:
        return t().telephoneNumber().toLower();
    case Kind::email:
        return t().orderItemReferenceEmailAddress();
    case Kind::notEmpty:
    case Kind::custom:
        return t().reference().toLower();
    case Kind::numbersOnly:
        return hasBounds(parsed) ? bounded(t().orderItemReferenceNumbers(), parsed)
                                 : t().orderItemReferenceNumbersOnly();
    case Kind::lettersOnly:
        return hasBounds(parsed) ? bounded(t().orderItemReferenceLetters(), parsed)
                                 : t().orderItemReferenceLettersOnly();
    case Kind::alphanumeric:
        return hasBounds(parsed) ? bounded(t().orderItemReferenceAlphanumeric(), parsed)
                                 : t().orderItemReferenceAlphanumeric();
    }
    return {};
}

// Judges the trimmed text in two steps: blank input is refused first, whatever the kind, and only
// then is the rule consulted. The switch below merely picks the words for a text that has already
// failed, so a new kind needs its check in validateReference and its message here.
std::optional<QString> order_item_reference::errorText(
    const QString &text, const ParsedOrderItemReference &parsed)
{
    const QString trimmed = text.trimmed();
    if (trimmed.isEmpty())
        return t().required();
    if (OrderItemReferenceUtil::validateReference(trimmed, parsed))
        return std::nullopt;
    const int min = parsed.minLength.value_or(1);
    const int max = parsed.maxLength.value_or(256);
    // Needed because min and max now always hold a number and no longer tell whether the rule had
    // bounds. A sole maximum of 1 makes min and max equal, so it gets the exact wording, which
    // fits since blank text was refused earlier.
    const bool bounds = hasBounds(parsed);
    // One length is named once, as the title names it: "4-4" reads as a
    // typing slip.
    const bool exact = bounds && min == max;
    switch (parsed.type) {
    case Kind::numbersOnly:
        if (exact)
            return t().invalidOrderItemReferenceNumbersExactLength(min);
        return bounds ? t().invalidOrderItemReferenceNumbersLength(min, max)
                      : t().invalidOrderItemReferenceNumbers();
    case Kind::lettersOnly:
        if (exact)
            return t().invalidOrderItemReferenceLettersExactLength(min);
        return bounds ? t().invalidOrderItemReferenceLettersLength(min, max)
                      : t().invalidOrderItemReferenceLetters();
    case Kind::alphanumeric:
        if (exact)
            return t().invalidOrderItemReferenceAlphanumericExactLength(min);
        return bounds ? t().invalidOrderItemReferenceAlphanumericLength(min, max)
                      : t().invalidOrderItemReferenceAlphanumeric();
    case Kind::custom:
        return t().invalidReference();
    case Kind::notEmpty:
        return t().required();
    case Kind::email:
        return t().invalidEmailAddress();
    case Kind::phone:
        return t().invalidPhoneNumber();
    case Kind::none:
        // Still a refusal, only without words: an empty string is a value, while passing is
        // nullopt.
        return QString();
    }
    return QString();
}

// The rule is parsed twice because the base class, which takes the title, is initialised before
// m_parsed; reading the member there would read an object not yet constructed. For the same reason
// `rule` is not moved in the first parse.
OrderItemReferenceDialog::OrderItemReferenceDialog(
    QString rule, QString productName, QWidget *parent)
    : GlobalDialog(
        { .title = t().orderItemReferenceDialogenterReferenceForProduct(
              order_item_reference::displayName(OrderItemReferenceUtil::parseReference(rule))
                  .toLower()) },
        parent)
    , m_parsed(OrderItemReferenceUtil::parseReference(rule))
{
    setObjectName(QStringLiteral("orderItemReferenceDialog"));
    auto *body = new QWidget;
    auto *column = new QVBoxLayout(body);
    column->setContentsMargins(0, 0, 0, 0);
    column->setSpacing(16);
    auto *name = new QLabel(productName);
    name->setTextFormat(Qt::PlainText);
    setTextStyle(name, TextStyleRole::titleSmall);
    column->addWidget(name);

    if (m_parsed.type == Kind::phone) {
        // A phone number with its country, checked by the number's own
        // rules and handed back in international form.
        m_phone = new GlobalPhoneNumberInputWidget({
            .labelText = t().telephoneNumber(),
            .autofocus = true,
            .onSubmitted = [this] { submit(); },
            .isRequired = true,
        });
        m_phone->setObjectName(QStringLiteral("orderItemReferenceField"));
        m_phone->setAccessibleName(t().telephoneNumber());
        // Set here as well, so field() is not left null for a phone rule.
        m_field = m_phone->field();
        column->addWidget(new GlobalKeyboardTraversalWidget(m_phone, {}));
    } else {
        GlobalTextFieldWidget::Args args;
        args.autofocus = true;
        switch (m_parsed.type) {
        case Kind::none:
            break;
        case Kind::phone:
            args.labelText = t().telephoneNumber();
            args.keyboardType = FieldInputKind::phone;
            break;
        case Kind::email:
            args.labelText = t().emailAddress();
            args.keyboardType = FieldInputKind::text;
            break;
        case Kind::numbersOnly:
            args.labelText = t().reference();
            args.keyboardType = FieldInputKind::number;
            args.inputFormatters = { std::make_shared<IntegerInputFormatter>() };
            break;
        case Kind::lettersOnly:
            args.labelText = t().reference();
            // Letters may be separated by white space, unlike the alphanumeric kind below: "AB cd"
            // can be typed here, while there the space is refused.
            args.inputFormatters
                = { std::make_shared<OnlyCharactersFormatter>(QStringLiteral("[a-zA-Z\\s]")) };
            break;
        case Kind::alphanumeric:
            args.labelText = t().reference();
            args.inputFormatters
                = { std::make_shared<OnlyCharactersFormatter>(QStringLiteral("[a-zA-Z0-9]")) };
            break;
        case Kind::notEmpty:
        case Kind::custom:
            args.labelText = t().reference();
            break;
        }
        // The none kind sets no label, so a screen reader gets the general word instead of
        // nothing.
        args.accessibleName = args.labelText.isEmpty() ? t().reference() : args.labelText;
        // Captured by value, so the validator carries its own copy of the rule and does not reach
        // into the dialog.
        const ParsedOrderItemReference parsed = m_parsed;
        args.validator = [parsed](const QString &text) {
            return order_item_reference::errorText(text, parsed);
        };
        // Takes an error away as soon as the text changes. The lambda reads m_field when it is
        // called, so it does not matter that the member is still null while the arguments are put
        // together.
        args.onChanged = [this](const QString &) { m_field->setErrorText(std::nullopt); };
        args.onSubmitted = [this](const QString &) { submit(); };
        m_field = new GlobalTextFieldWidget(std::move(args));
        m_field->setObjectName(QStringLiteral("orderItemReferenceField"));
        column->addWidget(new GlobalKeyboardTraversalWidget(m_field, {}));
    }
    auto *confirm = GlobalButtonPrimary::submit([this] { submit(); }, { .expandWidth = true });
    confirm->setObjectName(QStringLiteral("orderItemReferenceSubmit"));
    column->addWidget(new GlobalKeyboardTraversalWidget(confirm, {}));
    setContent(new GlobalFormShortcuts(body, { .onSubmit = [this] { submit(); } }));
}

void OrderItemReferenceDialog::submit()
{
    // The phone case has to come first and return: m_field is set for it too, and falling through
    // would hand back the number as typed instead of its international form.
    if (m_phone) {
        if (m_phone->errorText())
            return;
        closeWith(PhoneNumbers::international(m_phone->number()));
        return;
    }
    if (m_field->errorText())
        return;
    // Trimmed as errorText trims it, so the text handed on is the one that was judged: " 1234 "
    // passes as "1234" and leaves as "1234".
    closeWith(m_field->text().trimmed());
}

QCoro::Task<std::optional<QString>> OrderItemReferenceDialog::open(
    QWidget *context, QString rule, QString productName)
{
    // The result is none when the dialog closes without submit() having accepted a text.
    co_return co_await GlobalDialog::awaitResult<QString>(
        new OrderItemReferenceDialog(std::move(rule), std::move(productName), context));
}
