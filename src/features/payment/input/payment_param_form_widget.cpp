/*
 * Builds one block per parameter of the input state and keeps the fields in step with that state
 * by parameter key. Typing goes out through a shared store closure to the cubit; state changes
 * come back through one listener, which relabels, refills the phone fields or checks again. Rules
 * that can change later, such as the required flag, are looked up in the current state through
 * parameterOf(), since the widgets themselves are built once, in the constructor. validate() puts
 * each message under its field and gives one verdict for the whole form.
 */
#include "features/payment/input/payment_param_form_widget.h"

#include "data/support/flows/start_flow.h"
#include "l10n/localizations.h"
#include "ui/fields/global_date_form_field_widget.h"
#include "ui/fields/global_phone_number_input_widget.h"
#include "ui/fields/global_text_field_widget.h"
#include "ui/focus/focus_moves.h"
#include "ui/focus/form_helpers.h"
#include "ui/keys/key_router.h"
#include "ui/theme/app_theme.h"

#include <QKeyEvent>
#include <QLabel>
#include <QVBoxLayout>

namespace {

using Type = TenantPaymentMethodParameterTypeENUM;

// Without an order this is a null string, which Qt compares equal to an empty one. An order that
// arrives without a mobile number therefore counts as no change and refills nothing.
QString orderMobileNumber(const PaymentData &data)
{
    return data.order() ? data.order()->customerAddress.mobile : QString();
}

// These types share the digits formatter and the number keyboard. The check digit itself is judged
// later, in checkText().
bool digitsOnlyType(Type type)
{
    return type == Type::integer || type == Type::modulus10 || type == Type::modulus11;
}

QString labelOf(const QString &name, bool required)
{
    return requiredFieldLabel(name, required).value_or(name);
}

// Arrow up and down walk the form's blocks.
KeyResult arrowWalk(QWidget *editor, const QKeyEvent &event)
{
    // A key release or an arrow with a modifier stays with the editor. The arrow is also passed on
    // when the focus has nowhere to go, as the move then returns false.
    if (event.type() != QEvent::KeyPress || event.modifiers() != Qt::NoModifier)
        return KeyResult::ignored;
    if (event.key() == Qt::Key_Down)
        return moveFocusInOrder(editor, true) ? KeyResult::handled : KeyResult::ignored;
    if (event.key() == Qt::Key_Up)
        return moveFocusInOrder(editor, false) ? KeyResult::handled : KeyResult::ignored;
    return KeyResult::ignored;
}

} // namespace

// The date range is fixed from the day passed in, not from the clock: today is already too early,
// tomorrow is the first valid day and today plus 365 the last.
PaymentParamFormWidget::PaymentParamFormWidget(PaymentInputCubit &cubit,
    std::function<QWidget *(const PaymentMethodParameter &)> suffix, QDate today, QWidget *parent)
    : QWidget(parent)
    , m_cubit(&cubit)
    , m_firstDate(today.addDays(1))
    , m_lastDate(today.addDays(365))
{
    setObjectName(QStringLiteral("paymentParamForm"));
    auto *column = new QVBoxLayout(this);
    column->setContentsMargins(0, 0, 0, 0);
    column->setSpacing(12);
    const PaymentInputState &state = cubit.state();
    if (const auto date = state.getInitialDateParamValue())
        m_currentDate = date->date();
    // Only the first block asks for the focus, whatever its type; with several autofocus fields
    // they would compete for it.
    bool first = true;
    for (const auto &[parameter, text] : state.paramKeyInputs) {
        Field field;
        field.key = parameter.key;
        field.name = parameter.name;
        field.required = parameter.required;
        auto *block = new QWidget;
        auto *rows = new QVBoxLayout(block);
        rows->setContentsMargins(0, 0, 0, 0);
        rows->setSpacing(4);
        // The suffix closure lives longer than this loop and this state, so it needs its own copy
        // and not the reference into paramKeyInputs.
        const PaymentMethodParameter shown = parameter;
        const QPointer<PaymentInputCubit> owner = m_cubit;
        // Shared by all three kinds of field. It captures the key alone and fetches the parameter
        // at each change, so the cubit gets the present flags. If the cubit is gone or the key has
        // left the state, the text is not stored.
        const auto store = [this, owner, key = parameter.key](const QString &value) {
            // A missing-field message goes once something is typed.
            for (const Field &each : std::as_const(m_fields)) {
                if (each.key == key && each.text && !value.trimmed().isEmpty())
                    each.text->setErrorText(std::nullopt);
            }
            const auto now = parameterOf(key);
            if (owner && now)
                startFlow(owner.data(), owner->onPaymentParameterChanged(*now, value));
        };
        if (parameter.type == Type::date) {
            auto *date = new GlobalDateFormFieldWidget({
                .invalidFormatText = t().invalidDate(),
                .outOfRangeText = t().invalidDate(),
                .labelText = labelOf(parameter.name, parameter.required),
                .firstDate = m_firstDate,
                .initialDate = m_currentDate,
                .lastDate = m_lastDate,
                .onChanged =
                    [this, store](std::optional<QDate> picked) {
                        // Both bounds are inclusive: tomorrow and day 365 are stored, today and
                        // day 366 return here. A repeat of the current date returns too, so the
                        // cubit is not told twice about one day.
                        if (!picked || picked == m_currentDate || *picked < m_firstDate
                            || *picked > m_lastDate)
                            return;
                        m_currentDate = picked;
                        // The state holds every parameter as text, so the day is written in ISO
                        // form with midnight as its time, ending in T00:00:00.
                        store(QDateTime(*picked, QTime(0, 0)).toString(Qt::ISODate));
                    },
                .autofocus = first,
                .onDateSubmitted = [this](QDate) { focusNextAfter(focusWidget()); },
            });
            date->field()->editor()->setAccessibleName(parameter.name);
            // The date field is given no arrow options here, unlike the text field below, so its
            // editor gets the walk between blocks as a key handler.
            addKeyHandler(date->field()->editor(), [date](const QKeyEvent &event) {
                return arrowWalk(date->field()->editor(), event);
            });
            field.date = date;
            rows->addWidget(date);
        } else if (parameter.type == Type::mobile) {
            auto *mobile = new GlobalPhoneNumberInputWidget({
                .initialValue = text,
                .onChanged = store,
                .labelText = labelOf(parameter.name, parameter.required),
                .hintText = parameter.name,
                .autofocus = first,
                .onSubmitted = [this] { focusNextAfter(focusWidget()); },
                .isRequired = parameter.required,
            });
            mobile->field()->editor()->setAccessibleName(parameter.name);
            field.mobile = mobile;
            rows->addWidget(mobile);
        } else {
            InputFormatterList formatters;
            if (digitsOnlyType(parameter.type))
                formatters << std::make_shared<IntegerInputFormatter>();
            // The suffix is left out for integer and modulus-11 parameters even when the caller
            // supplies a builder; text and modulus-10 ones, such as card numbers, get it.
            auto *edit = new GlobalTextFieldWidget({
                .autofocus = first,
                .initialValue = text,
                .labelText = labelOf(parameter.name, parameter.required),
                .hintText = parameter.name,
                .suffixBuilder
                = suffix && parameter.type != Type::integer && parameter.type != Type::modulus11
                    ? std::function<QWidget *(bool)>(
                        [suffix, shown](bool) { return suffix(shown); })
                    : std::function<QWidget *(bool)>(),
                .onSubmitted = [this](const QString &) { focusNextAfter(focusWidget()); },
                .onChanged = store,
                .inputFormatters = formatters,
                .keyboardType
                = digitsOnlyType(parameter.type) ? FieldInputKind::number : FieldInputKind::text,
                .textInputAction = FieldInputAction::next,
                .moveFocusOnArrowUp = true,
                .moveFocusOnArrowDown = true,
                .accessibleName = parameter.name,
            });
            const QString key = parameter.key;
            // The field is looked up by key at each check because it joins m_fields only after
            // this, and because render() can change its required flag later. Until it has joined,
            // the search finds nothing and the check reports no error.
            edit->setValidator([this, key](const QString &value) {
                const auto now = parameterOf(key);
                for (const Field &each : m_fields) {
                    if (each.key == key && now)
                        return checkText(each, *now, value);
                }
                return ValidationResult {};
            });
            field.text = edit;
            rows->addWidget(edit);
        }
        if (!parameter.description.isEmpty()) {
            auto *note = new QLabel(parameter.description);
            note->setObjectName(QStringLiteral("paymentParamDescription"));
            // The description comes with the parameter, so any markup in it is shown as written
            // and not interpreted.
            note->setTextFormat(Qt::PlainText);
            note->setWordWrap(true);
            note->setContentsMargins(12, 0, 0, 0);
            setTextStyle(note, TextStyleRole::bodySmall);
            rows->addWidget(note);
        }
        column->addWidget(block);
        // Exactly one of text, date and mobile is set by now. The other methods tell the kind of a
        // field by which pointer is not null.
        m_fields << field;
        first = false;
    }
    // The order of the steps matters. When a found card makes its CVC required, render() must
    // first set the new flag, so that validate() then reports the empty CVC as missing.
    cubit.listen(this, [this](const PaymentInputState &previous, const PaymentInputState &now) {
        if (previous.paramKeyInputs != now.paramKeyInputs)
            render();
        // The order's mobile number came in or changed: the state holder
        // may have filled the parameter with it, so the phone field starts
        // again from the text held (what is sent is what is shown).
        if (orderMobileNumber(previous.paymentData) != orderMobileNumber(now.paymentData))
            refillMobileFields();
        // A card found re-judges what stood before it.
        if (now.giftcardDetails.isComplete() && !previous.giftcardDetails.isComplete())
            validate();
        // Only the step into the error state counts, and only card number fields are asked again.
        // The returned text is dropped: the call is made so that the field runs its validator,
        // which now sees the failed lookup.
        if (now.giftcardDetails.isError() && !previous.giftcardDetails.isError()) {
            for (const Field &field : m_fields) {
                const auto parameter = parameterOf(field.key);
                if (field.text && parameter && parameter->isGiftcardNumberParameter())
                    field.text->errorText();
            }
        }
    });
}

// Returns a copy, so the caller may keep it while the state is replaced. Empty when the cubit is
// gone or the key is no longer in the state.
std::optional<PaymentMethodParameter> PaymentParamFormWidget::parameterOf(const QString &key) const
{
    if (!m_cubit)
        return std::nullopt;
    for (const auto &[parameter, text] : m_cubit->state().paramKeyInputs) {
        if (parameter.key == key)
            return parameter;
    }
    return std::nullopt;
}

void PaymentParamFormWidget::refillMobileFields()
{
    if (!m_cubit)
        return;
    for (const Field &field : std::as_const(m_fields)) {
        if (!field.mobile)
            continue;
        // A field that already stands for the stored number is left alone, so an unrelated order
        // change does not reset what the cashier is typing.
        for (const auto &[parameter, text] : m_cubit->state().paramKeyInputs) {
            if (parameter.key == field.key && text != field.mobile->lastInternationalText())
                field.mobile->setInitial(text, {});
        }
    }
}

void PaymentParamFormWidget::render()
{
    for (Field &field : m_fields) {
        const auto parameter = parameterOf(field.key);
        // A parameter that has left the state keeps its field and its last flag. The flag is
        // copied for every kind of field, but only text fields get a new label.
        if (!parameter || parameter->required == field.required)
            continue;
        field.required = parameter->required;
        if (field.text)
            field.text->setLabelText(labelOf(field.name, field.required));
    }
}

ValidationResult PaymentParamFormWidget::checkText(
    const Field &field, const PaymentMethodParameter &parameter, const QString &text) const
{
    // An empty result means accepted. Emptiness is settled first, so an optional field left blank
    // never reaches the number checks.
    if (text.isEmpty())
        return field.required ? ValidationResult(t().fieldIsRequired()) : std::nullopt;
    if (!m_cubit)
        return std::nullopt;
    const PaymentInputState &state = m_cubit->state();
    const OrderPaymentMethod &method = state.paymentMethod;
    // The first kind needs exactly 16 characters and a valid check digit, so 15 characters fail
    // whatever the digits. The second needs only the check digit, and any other kind passes on
    // form. A malformed number reports its form even while a lookup error stands, because that
    // test comes first.
    if (method.isGiftcardOrStoreCredit() && parameter.isGiftcardNumberParameter()) {
        // A number that can be no card of the method's kind, then one the
        // lookup did not find.
        const bool wellFormed = method.isZaduGiftcardOrStoreCredit()
            ? text.size() == 16 && isValidModulus10CardNumber(text)
            : method.isPayexGiftcard() ? isValidModulus10CardNumber(text)
                                       : true;
        if (!wellFormed)
            return t().invalidCardNumber();
        if (state.giftcardDetails.isError())
            return state.giftcardDetails.error;
        return std::nullopt;
    }
    // In gift card methods a modulus-10 parameter other than the card number is not checked here.
    if (parameter.type == Type::modulus10 && !method.isGiftcardOrStoreCredit())
        return FormValidator::ensureValidModulus10(text);
    if (parameter.type == Type::modulus11)
        return FormValidator::ensureValidModulus11(text);
    return std::nullopt;
}

// The loop does not stop at the first error, so one press of Pay shows every message at once.
bool PaymentParamFormWidget::validate()
{
    bool valid = true;
    for (const Field &field : m_fields) {
        ValidationResult error;
        if (field.text) {
            // The field itself checks only what is written; whether an empty
            // one is missing follows the parameter, which a card found can
            // change after the field was made.
            if (field.text->text().trimmed().isEmpty()) {
                // Run before setErrorText(), whose message must be the last word. For an optional
                // field that message is empty and clears an old one.
                field.text->errorText();
                if (field.required)
                    error = t().fieldIsRequired();
                field.text->setErrorText(error);
            } else {
                // A message set earlier from outside is removed first, so that the verdict comes
                // from the field's own check of the present text.
                field.text->setErrorText(std::nullopt);
                error = field.text->errorText();
            }
        } else if (field.date) {
            // An empty date is a missing one, not a wrongly written one.
            if (field.date->text().trimmed().isEmpty()) {
                if (field.required)
                    error = t().fieldIsRequired();
                field.date->field()->setErrorText(error);
            } else {
                error = field.date->errorText();
            }
        } else if (field.mobile)
            error = field.mobile->errorText();
        if (error)
            valid = false;
    }
    return valid;
}

// The order is that of paramKeyInputs when the form was built. A field whose widget has been
// deleted is skipped.
QList<QWidget *> PaymentParamFormWidget::editors() const
{
    QList<QWidget *> out;
    for (const Field &field : m_fields) {
        if (field.text)
            out << field.text->editor();
        else if (field.date)
            out << field.date->field()->editor();
        else if (field.mobile)
            out << field.mobile->field()->editor();
    }
    return out;
}

void PaymentParamFormWidget::focusNextAfter(QWidget *editor)
{
    // The callers pass focusWidget(), which is null when no child of the form has had the focus.
    if (editor)
        moveFocusInOrder(editor, true);
}
