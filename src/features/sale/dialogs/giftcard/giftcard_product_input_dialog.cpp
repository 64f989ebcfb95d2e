/*
 * Asks for the amount, card number and CVC of a gift card and closes with them as a
 * GiftcardProductInputResult. The cubit's state decides which fields are visible: the switches
 * change that state and the listener renders it. Submitting checks the visible fields, then either
 * closes at once or starts a lookup, whose completion comes back through the listener and closes
 * the dialog. The typed text stays in the fields and is read from them when the result is built.
 */
#include "features/sale/dialogs/giftcard/giftcard_product_input_dialog.h"

#include "api/api_helper.h"
#include "data/support/flows/start_flow.h"
#include "l10n/localizations.h"
#include "ui/fields/global_amount_text_field_widget.h"
#include "ui/fields/global_text_field_widget.h"
#include "ui/keys/callback_shortcuts.h"
#include "ui/status/global_status_widgets.h"
#include "ui/theme/app_theme.h"
#include "ui/touch/global_touch_switch_widget.h"
#include "ui/widgets/global_button.h"

#include <QAbstractButton>
#include <QLabel>
#include <QVBoxLayout>

namespace {

// Required, and a whole number.
ValidationResult wholeNumber(const QString &text)
{
    // Surrounding blanks are tolerated, inner ones are not: " 0042 " passes, while "12 34" and
    // "-5" are refused. No value means the text is valid.
    const QString trimmed = text.trimmed();
    if (trimmed.isEmpty())
        return t().fieldIsRequired();
    for (const QChar c : trimmed)
        if (!c.isDigit())
            return t().invalidNumber();
    return std::nullopt;
}

// The asterisk marks the field as required on screen only; the accessible name stays the bare
// label.
GlobalTextFieldWidget *numberField(
    const QString &label, bool obscure, std::function<void(const QString &)> onSubmitted)
{
    GlobalTextFieldWidget::Args args;
    args.labelText = label + QStringLiteral(" *");
    args.accessibleName = label;
    args.keyboardType = FieldInputKind::number;
    args.inputFormatters = { std::make_shared<IntegerInputFormatter>() };
    args.validator = wholeNumber;
    args.obscureText = obscure;
    args.onSubmitted = std::move(onSubmitted);
    return new GlobalTextFieldWidget(std::move(args));
}

GlobalTouchSwitchWidget *switchRow(const QString &label, std::function<void(bool)> onChanged)
{
    auto *caption = new QLabel(label);
    caption->setTextFormat(Qt::PlainText);
    setTextStyle(caption, TextStyleRole::bodyMedium);
    auto *row = new GlobalTouchSwitchWidget(std::move(onChanged), false, true, caption);
    row->toggle()->setAccessibleName(label);
    return row;
}

} // namespace

// The cubit is created before the widgets because their callbacks and the first render read its
// state, and as a child of the dialog it is destroyed with it.
GiftcardProductInputDialog::GiftcardProductInputDialog(
    GiftcardRepository &giftcards, bool isReturn, const StoreProduct &product, QWidget *parent)
    : GlobalDialog({ .title = t().giftcard(), .width = 460 }, parent)
    , m_cubit(new GiftcardCreateCubit(giftcards, product.isPayexGiftcard(), isReturn, this))
{
    setObjectName(QStringLiteral("giftcardProductInputDialog"));
    auto *body = new QWidget;
    auto *column = new QVBoxLayout(body);
    column->setContentsMargins(0, 0, 0, 0);
    column->setSpacing(14);

    // Enter moves on to the card number when that is shown and submits otherwise. The callback
    // uses m_number, which is created further down, so it must not run before the constructor is
    // through.
    m_amount = new GlobalAmountTextFieldWidget({
        .autofocus = !isReturn,
        .onSubmitted =
            [this](const QString &) {
                if (m_cubit->state().showsCardNumber())
                    focusField(m_number->editor());
                else
                    onSubmitted();
            },
        .isRequired = true,
        .allowDecimals = false,
        .allowNegative = false,
        .accessibleName = t().amount(),
    });
    m_amount->setObjectName(QStringLiteral("giftcardAmount"));
    column->addWidget(m_amount);

    // A PayEx card shows its number in any case, so the switch is left out and m_existing stays
    // null.
    if (!product.isPayexGiftcard()) {
        m_existing
            = switchRow(t().createGiftCardDialogUseExistingCardNumberSwitch(), [this](bool on) {
                  m_cubit->onUseExistingCardNumberChanged(on);
                  if (on) {
                      focusField(m_number->editor());
                  } else {
                      // Without this the old number would be back in the field the next time the
                      // switch is turned on.
                      m_number->setText(QString());
                      focusField(m_amount->editor());
                  }
              });
        column->addWidget(m_existing);
    }
    // Offered only for a sale of a product that allows credit. A dialog opened as a return has no
    // switch to leave that mode, and m_return stays null.
    if (!isReturn && product.allowCredit) {
        m_return = switchRow(t().createGiftCardDialogReturnSwitch(), [this](bool on) {
            m_cubit->onReturnChanged(on);
            if (on) {
                focusField(m_number->editor());
            } else {
                // Leaving the return starts the entry afresh, so nothing typed for the returned
                // card is carried into the sale.
                m_amount->setText(QString());
                m_number->setText(QString());
                m_cvc->setText(QString());
                focusField(m_amount->editor());
            }
        });
        column->addWidget(m_return);
    }
    m_number = numberField(t().giftcardNumber(), false, [this](const QString &) {
        if (m_cubit->state().showsCvc())
            focusField(m_cvc->editor());
        else
            focusNextChild();
    });
    m_number->setObjectName(QStringLiteral("giftcardNumber"));
    column->addWidget(m_number);
    m_cvc = numberField(t().cvc(), true, [this](const QString &) { focusNextChild(); });
    m_cvc->setObjectName(QStringLiteral("giftcardCvc"));
    column->addWidget(m_cvc);
    m_errorBox = new QVBoxLayout;
    m_errorBox->setContentsMargins(0, 0, 0, 0);
    column->addLayout(m_errorBox);
    m_confirm = GlobalButtonPrimary::submit(
        [this] { onSubmitted(); }, { .label = t().confirm(), .expandWidth = true });
    m_confirm->setObjectName(QStringLiteral("giftcardConfirm"));
    column->addWidget(m_confirm);
    setContent(new GlobalFormShortcuts(body, { .onSubmit = [this] { onSubmitted(); } }));

    // Rendering comes first, so the button leaves its working look before a completed lookup
    // closes the dialog. A failed lookup only renders, which leaves the dialog open for another
    // try.
    m_cubit->listen(this, [this](const GiftcardCreateState &, const GiftcardCreateState &current) {
        render(current);
        if (current.giftcardDetails.isComplete())
            onConfirmed();
    });
    // Brings the fields in line with the starting state. A PayEx sale shows all three, another
    // sale the amount alone, and a return of a card that is not PayEx the number alone.
    render(m_cubit->state());
    // The amount is hidden for a return and got no autofocus, so the number takes the focus.
    if (isReturn)
        m_number->editor()->setFocus(Qt::OtherFocusReason);
}

QCoro::Task<std::optional<GiftcardProductInputResult>> GiftcardProductInputDialog::open(
    QWidget *context, GiftcardRepository &giftcards, bool isReturn, StoreProduct product)
{
    co_return co_await GlobalDialog::awaitResult<GiftcardProductInputResult>(
        new GiftcardProductInputDialog(giftcards, isReturn, product, context));
}

void GiftcardProductInputDialog::done(int result)
{
    // The code typed stays nowhere once the dialog has answered.
    m_cvc->setText(QString());
    // The answer keeps its code, because onConfirmed copies it into the result before it calls
    // closeWith.
    GlobalDialog::done(result);
}

void GiftcardProductInputDialog::render(const GiftcardCreateState &state)
{
    m_amount->setVisible(state.showsAmount());
    m_number->setVisible(state.showsCardNumber());
    m_cvc->setVisible(state.showsCvc());
    // Either switch may be missing, depending on the product and on how the dialog was opened.
    if (m_existing)
        m_existing->setValue(state.useExistingCardNumber);
    if (m_return)
        m_return->setValue(state.isReturn);
    m_confirm->setWorking(state.giftcardDetails.isInProgress());
    // Clears the previous error, or each failed lookup would add another one. Taking an item out
    // of a layout frees neither the item nor its widget, so both are disposed of here.
    while (QLayoutItem *item = m_errorBox->takeAt(0)) {
        if (QWidget *widget = item->widget())
            widget->deleteLater();
        delete item;
    }
    if (state.giftcardDetails.isError()) {
        auto *error = new GlobalErrorWidget(
            t().invalidGiftcardNumber(), state.giftcardDetails.error, {}, true);
        error->setObjectName(QStringLiteral("giftcardLookupError"));
        m_errorBox->addWidget(error);
    }
}

void GiftcardProductInputDialog::focusField(QWidget *field)
{
    if (field)
        field->setFocus(Qt::OtherFocusReason);
}

// The button, the submit shortcut and Enter in the amount field of a plain sale all end here.
// While a lookup is in progress the call does nothing, so a repeated Enter does not send a second
// one.
void GiftcardProductInputDialog::onSubmitted()
{
    const GiftcardCreateState &state = m_cubit->state();
    if (state.giftcardDetails.isInProgress())
        return;
    bool valid = true;
    // Hidden fields are skipped, since their required check would block the form. In each check
    // errorText stands before valid, so every visible field is asked even after an earlier one has
    // failed.
    if (state.showsAmount())
        valid = !m_amount->errorText() && valid;
    if (state.showsCardNumber())
        valid = !m_number->errorText() && valid;
    if (state.showsCvc())
        valid = !m_cvc->errorText() && valid;
    if (!valid) {
        // A return hides the amount, so the number is the field that can take the focus there.
        focusField(state.isReturn ? m_number->editor() : m_amount->editor());
        return;
    }
    // A new card that is not PayEx has no number to look up and is confirmed straight away.
    if (!state.needsLookup()) {
        onConfirmed();
        return;
    }
    // An empty code is passed as no value, and the extension code is sent for PayEx cards only.
    const QString cvc = m_cvc->text().trimmed();
    startFlow(m_cubit,
        m_cubit->onGetGiftCardDetails(cvc.isEmpty() ? std::nullopt : std::optional(cvc),
            state.isPayex ? std::optional(ExtendedGiftcardExtensionCodeENUM::payexGiftcard)
                          : std::nullopt,
            m_number->text().trimmed()));
}

// Expects checked fields: it runs directly after the validation when no lookup is needed,
// otherwise once the lookup is complete.
void GiftcardProductInputDialog::onConfirmed()
{
    const GiftcardCreateState &state = m_cubit->state();
    GiftcardProductInputResult result;
    const QString amount = m_amount->text().trimmed();
    // Gives 0 when the amount is hidden, empty or can't be parsed, so text left in the hidden
    // field of a return does not count.
    result.amount = state.showsAmount() && !amount.isEmpty()
        ? parseStringToApiDecimalValueOrNull(amount).value_or(0)
        : 0;
    result.isReturn = state.isReturn;
    // The number and the code are likewise taken only from visible fields.
    result.cardNumber = state.showsCardNumber() ? m_number->text().trimmed() : QString();
    const QString cvc = m_cvc->text().trimmed();
    if (state.showsCvc() && !cvc.isEmpty())
        result.cvc = cvc;
    closeWith(result);
}
