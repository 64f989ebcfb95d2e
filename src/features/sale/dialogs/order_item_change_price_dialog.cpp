/*
 * Edits the price of one order line, and its cost price and name where the line allows them, then
 * hands the result to the sale. Typing runs through onPriceTyped(), which keeps m_priceValue as
 * the last readable amount, and refresh() then decides what is visible and whether Confirm is
 * enabled. Enter in an amount field runs onFieldSubmitted(), which turns a factor into an amount,
 * submits, or moves the focus on. submit() checks everything again before it starts the change.
 */
#include "features/sale/dialogs/order_item_change_price_dialog.h"

#include "data/support/flows/start_flow.h"
#include "data/support/money/price.h"
#include "features/sale/keyboard/order_table/order_table_cells.h"
#include "features/sale/keyboard/order_table/price_reduction_dialog.h"
#include "features/sale/sale_cubit/sale_cubit.h"
#include "features/shared/device_context.h"
#include "l10n/localizations.h"
#include "ui/fields/global_text_field_widget.h"
#include "ui/keys/callback_shortcuts.h"
#include "ui/theme/app_theme.h"
#include "ui/widgets/global_button.h"

#include <QLabel>
#include <QVBoxLayout>

namespace {

// 1 234,50; 1 234 when the decimals are zero.
QString amountText(qint64 hundredths)
{
    return Price::fromInt(hundredths).displayableRaw();
}

GlobalTextFieldWidget *amountField(const QString &label, qint64 value, bool allowNegative,
    bool autofocus, std::function<void(const QString &)> onChanged,
    std::function<void(const QString &)> onSubmitted)
{
    GlobalTextFieldWidget::Args args;
    args.autofocus = autofocus;
    args.labelText = label;
    args.initialValue = amountText(value);
    args.selectAllOnFocus = true;
    args.isRequired = true;
    args.validator = [allowNegative](const QString &text) {
        return OrderTableCells::validatePrice(text, allowNegative);
    };
    args.onChanged = std::move(onChanged);
    args.onSubmitted = std::move(onSubmitted);
    args.accessibleName = label;
    args.refusesScans = true;
    return new GlobalTextFieldWidget(std::move(args));
}

// A lone star already counts, so the instruction shows and Confirm is disabled from the first
// character.
bool isFactor(const QString &text)
{
    return text.trimmed().startsWith(u'*');
}

} // namespace

// m_priceValue is read from m_item because the parameter has been moved from by then. This relies
// on m_item being declared before m_priceValue.
OrderItemChangePriceDialog::OrderItemChangePriceDialog(
    SaleCubit &sale, OrderItem item, QWidget *parent)
    : GlobalDialog({ .title = t().orderItemChangePriceDialogTitle(), .width = 460 }, parent)
    , m_sale(&sale)
    , m_item(std::move(item))
    , m_priceValue(m_item.itemPrice)
{
    setObjectName(QStringLiteral("orderItemChangePriceDialog"));
    auto *body = new QWidget;
    auto *column = new QVBoxLayout(body);
    column->setContentsMargins(0, 0, 0, 0);
    column->setSpacing(16);
    auto *summary = new QLabel(m_item.name + QStringLiteral("  ·  ") + m_item.sku);
    summary->setTextFormat(Qt::PlainText);
    setTextStyle(summary, TextStyleRole::titleSmall);
    column->addWidget(summary);
    m_price = amountField(
        t().amount(), m_item.itemPrice, m_item.isNegativePriceAllowed(), true,
        [this](const QString &text) { onPriceTyped(text); },
        [this](const QString &) { onFieldSubmitted(m_price); });
    column->addWidget(m_price);
    m_instruction = new QLabel(t().priceFactorInstruction());
    m_instruction->setTextFormat(Qt::PlainText);
    setTextStyle(m_instruction, TextStyleRole::bodySmall);
    column->addWidget(m_instruction);
    // m_cost and m_name stay null when the line doesn't allow them, and the methods below test the
    // pointers instead of asking the line again. The cost field has no change handler because the
    // cost doesn't decide whether the price is a reduction.
    if (m_item.isCostPriceAllowed()) {
        m_cost = amountField(t().costPrice(), m_item.itemCost, true, false, {},
            [this](const QString &) { onFieldSubmitted(m_cost); });
        column->addWidget(m_cost);
    }
    if (m_item.isProductNameAllowed()) {
        GlobalTextFieldWidget::Args args;
        args.labelText = t().productName();
        args.initialValue = m_item.name;
        args.accessibleName = t().productName();
        m_name = new GlobalTextFieldWidget(std::move(args));
        column->addWidget(m_name);
    }
    m_reduction = new PriceReductionSection(false);
    // Hidden, it keeps its place and its choices.
    QSizePolicy keep = m_reduction->sizePolicy();
    keep.setRetainSizeWhenHidden(true);
    m_reduction->setSizePolicy(keep);
    column->addWidget(m_reduction);
    m_confirm = GlobalButtonPrimary::submit([this] { submit(); }, { .label = t().confirm() });
    m_confirm->setObjectName(QStringLiteral("changePriceConfirm"));
    column->addWidget(m_confirm, 0, Qt::AlignHCenter);
    // With a factor in the price field, Enter is meant for onFieldSubmitted(), which works out the
    // amount, so the form must not submit at the same time.
    setContent(new GlobalFormShortcuts(body, { .onSubmit = [this] {
        if (!isFactor(m_price->text()))
            submit();
    } }));
    closeOnPriceSet(sale, this);
    // Needs the price field, the instruction, the reduction section and the button, so it comes
    // after all of them are created.
    refresh();
}

QCoro::Task<> OrderItemChangePriceDialog::changePrice(
    QPointer<QWidget> context, QPointer<SaleCubit> sale, OrderItem item)
{
    if (!context || !sale)
        co_return;
    co_await GlobalDialog::showAndWait(new OrderItemChangePriceDialog(*sale, item, context));
}

// Compares with the original price, not the one the line has now. With an original of 10000 and a
// current price of 8000 the dialog opens as a reduction; typing an amount of 10000 ends it, since
// only a lower price counts. A line whose original price is 0 never becomes a reduction.
bool OrderItemChangePriceDialog::isPriceReduction() const
{
    return !shared_device::info().availableReasons.discountReasons.isEmpty()
        && m_item.originalItemPrice != 0 && m_priceValue < m_item.originalItemPrice;
}

void OrderItemChangePriceDialog::onPriceTyped(const QString &text)
{
    // While a factor or an unreadable text stands in the field, m_priceValue keeps the last amount
    // that could be read.
    if (!isFactor(text)) {
        if (const auto value = OrderTableCells::priceFromText(text, m_item.itemCost))
            m_priceValue = *value;
    }
    refresh();
}

void OrderItemChangePriceDialog::onFieldSubmitted(GlobalTextFieldWidget *field)
{
    const QString text = field->text().trimmed();
    if (isFactor(text)) {
        // A star without a number is left as it is, for the user to go on typing.
        if (text.size() < 2)
            return;
        // The factor multiplies the line's cost price as loaded, whichever
        // field it was typed in.
        const auto value = OrderTableCells::priceFromText(text, m_item.itemCost);
        if (!value)
            return;
        // The amount replaces the factor, so refresh() no longer sees a star and enables Confirm.
        // With a cost price of 5000 hundredths, "*2" gives 10000, and the field then shows 100.
        field->setText(amountText(*value));
        // A factor typed in the cost field changes only that field's text and must not touch the
        // price.
        if (field == m_price)
            m_priceValue = *value;
        refresh();
        return;
    }
    // Enter submits at once only when the price is all there is to fill in. With a cost, name or
    // reason left to look at, it moves to the next field instead.
    if (!m_cost && !m_name && !isPriceReduction()) {
        submit();
        return;
    }
    focusNextChild();
}

void OrderItemChangePriceDialog::refresh()
{
    const bool factor = isFactor(m_price->text());
    m_instruction->setVisible(factor);
    // While a factor is being typed the new price isn't known yet, so the reason section is held
    // back until it has become an amount.
    m_reduction->setVisible(isPriceReduction() && !factor);
    m_confirm->setEnabled(!factor);
}

void OrderItemChangePriceDialog::submit()
{
    if (isFactor(m_price->text()) || !m_sale)
        return;
    bool valid = !m_price->errorText();
    if (m_cost)
        valid = !m_cost->errorText() && valid;
    if (!valid)
        return;
    const bool reduction = isPriceReduction();
    // A reduction is never sent without its reason.
    if (reduction && !m_reduction->validate())
        return;
    // Read from the text again and not taken from m_priceValue, which still holds the last
    // readable amount when the text can't be read. Such a text ends here instead of sending an
    // older price.
    const auto price = OrderTableCells::priceFromText(m_price->text(), m_item.itemCost);
    if (!price)
        return;
    // A blank cost field is passed on as none, not as a cost of zero.
    std::optional<qint64> cost;
    if (m_cost && !m_cost->text().trimmed().isEmpty())
        cost = OrderTableCells::priceFromText(m_cost->text(), m_item.itemCost);
    // A name of only spaces counts as blank and is passed on as none; any other name goes along as
    // typed, without trimming.
    std::optional<QString> name;
    if (m_name && !m_name->text().trimmed().isEmpty())
        name = m_name->text();
    // The hidden section keeps its choices, so the reason and reference are taken only for a
    // reduction. Otherwise a reason picked for a lower price would go along after the price was
    // raised again.
    startFlow(m_sale,
        m_sale->onOrderItemPriceChanged(m_item, *price,
            reduction ? m_reduction->reasonCode() : std::nullopt,
            reduction ? m_reduction->reference() : std::nullopt, cost, name));
}
