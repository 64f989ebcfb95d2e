/*
 * Lets the user step or type a quantity and hands the outcome to the caller's actions. The text is
 * the working state: typing and stepping both write m_quantityInput, and submit() compares it with
 * the initial text before parsing it. Steps are computed on integers, hundredths for the value and
 * tenths for the result, so repeated 0,1 steps gather no binary rounding error. The confirm
 * button, the field's own submit and the form shortcut all end in submit().
 */
#include "features/shared/order_items/order_item_change_quantity_dialog.h"

#include "api/api_helper.h"
#include "device/app_sizes_scaler.h"
#include "l10n/localizations.h"
#include "ui/display/dividers.h"
#include "ui/fields/global_amount_text_field_widget.h"
#include "ui/keys/callback_shortcuts.h"
#include "ui/lists/order_list_bodies.h"
#include "ui/widgets/global_button.h"

#include <QHBoxLayout>
#include <QVBoxLayout>

#include <cmath>
#include <stdexcept>

namespace {

// The typed text in hundredths; none when it is no number.
std::optional<qint64> readHundredths(const QString &text)
{
    QString working = text;
    working.remove(u' ');
    working.replace(u',', u'.');
    bool ok = false;
    const double value = working.toDouble(&ok);
    if (!ok || !std::isfinite(value))
        return std::nullopt;
    // Rounded rather than truncated, since 1.15 * 100 lands just below 115 in binary and a plain
    // cast would give 114.
    return qint64(std::llround(value * 100));
}

// Tenths written with a decimal comma; whole numbers without one.
QString tenthsText(qint64 tenths)
{
    // The sign is written separately because integer division drops it for small values: -5 / 10
    // is 0, yet the text must be "-0,5".
    const QString sign = tenths < 0 ? QStringLiteral("-") : QString();
    const qint64 magnitude = tenths < 0 ? -tenths : tenths;
    if (magnitude % 10 == 0)
        return sign + QString::number(magnitude / 10);
    return sign + QString::number(magnitude / 10) + u',' + QString::number(magnitude % 10);
}

} // namespace

// Members are initialised in declaration order, so m_item already holds the moved item when
// quantityText reads it; the parameter must not be read after the move.
OrderItemChangeQuantityDialog::OrderItemChangeQuantityDialog(
    OrderItem item, OrderItemChangeQuantityActions actions, QWidget *parent)
    : GlobalDialog({ .title = t().orderItemChangeQuantityDialogTitle(), .width = 460 }, parent)
    , m_item(std::move(item))
    , m_actions(std::move(actions))
    , m_initialQuantity(quantityText(m_item.quantityOrdered))
    , m_quantityInput(m_initialQuantity)
{
    setObjectName(QStringLiteral("orderItemChangeQuantityDialog"));
    auto *body = new QWidget;
    auto *column = new QVBoxLayout(body);
    column->setContentsMargins(0, 0, 0, 0);
    column->setSpacing(16);
    column->addWidget(new GlobalListItemBodyOrderItemBasic(m_item));

    auto *steps = new QHBoxLayout;
    steps->setSpacing(12);
    m_decrease = new GlobalButtonSecondary({ .label = QString(),
                                               .icon = KitIcon::remove,
                                               .expandWidth = true,
                                               .accessibleName = t().remove() },
        [this] { step(Step::decrease); });
    m_field = new GlobalAmountTextFieldWidget({
        .autofocus = true,
        .initialValue = m_initialQuantity,
        .labelText = QString(),
        .defaultErrorText = t().orderItemChangeQuantityDialogQuantityFieldErrorText(),
        .onSubmitted = [this](const QString &) { submit(); },
        // Typing only stores the text; the steps and the submit read it.
        .onChanged = [this](const QString &text) { m_quantityInput = text; },
        .textAlign = Qt::AlignCenter,
        .autovalidateMode = AutovalidateMode::onUserInteraction,
        .isRequired = true,
        .allowNegative = true,
        .allowZero = true,
        .minAmount = m_actions.minimum,
        .maxAmount = m_actions.maximum,
        .accessibleName = t().quantity(),
    });
    m_field->setFixedWidth(int(std::lround(AppSizesScaler::instance().scaled(70))));
    m_increase = new GlobalButtonSecondary({ .label = QString(),
                                               .icon = KitIcon::add,
                                               .expandWidth = true,
                                               .accessibleName = t().add() },
        [this] { step(Step::increase); });
    steps->addWidget(m_decrease, 1);
    steps->addWidget(m_field, 0, Qt::AlignTop);
    steps->addWidget(m_increase, 1);
    column->addLayout(steps);
    column->addWidget(new GlobalHDividerWidget);
    auto *confirm = GlobalButtonPrimary::submit(
        [this] { submit(); }, { .label = t().confirm(), .fixedWidth = 280 });
    confirm->setObjectName(QStringLiteral("changeQuantityConfirm"));
    column->addWidget(confirm, 0, Qt::AlignHCenter);
    setContent(new GlobalFormShortcuts(body, { .onSubmit = [this] { submit(); } }));
}

QString OrderItemChangeQuantityDialog::quantityText(qint64 hundredths)
{
    const QString sign = hundredths < 0 ? QStringLiteral("-") : QString();
    const qint64 magnitude = hundredths < 0 ? -hundredths : hundredths;
    const qint64 fraction = magnitude % 100;
    QString text = sign + QString::number(magnitude / 100);
    if (fraction == 0)
        return text;
    if (fraction % 10 == 0)
        return text + u',' + QString::number(fraction / 10);
    // Padded to two digits: 105 leaves a fraction of 5 and must read "1,05", since "1,5" would
    // mean 150.
    return text + u',' + QStringLiteral("%1").arg(fraction, 2, 10, QLatin1Char('0'));
}

QString OrderItemChangeQuantityDialog::stepped(const QString &input, Step step)
{
    const qint64 value = readHundredths(input).value_or(0);
    // The size follows the value before the step, so 1,5 goes up to 1,6 while 2 goes up to 3. A
    // negative remainder is still non-zero, so -1,5 moves by 0,1 as well.
    const qint64 size = value % 100 != 0 ? 10 : 100;
    const qint64 result = step == Step::increase ? value + size : value - size;
    // One decimal, rounded half away from zero (1,25 + 0,1 gives 1,4).
    const qint64 tenths = result >= 0 ? (result + 5) / 10 : -((-result + 5) / 10);
    return tenthsText(tenths);
}

void OrderItemChangeQuantityDialog::step(Step direction)
{
    const QString next = stepped(m_quantityInput, direction);
    if (next == m_quantityInput)
        return;
    // Stored here as well as in the field, so submit() and the next step read the new value
    // without depending on the field reporting it back.
    m_quantityInput = next;
    m_field->setText(next);
}

void OrderItemChangeQuantityDialog::submit()
{
    // Texts are compared, not values: with "1,5" at the start, typing "1.5" counts as a change and
    // goes on to the checks below.
    if (m_quantityInput == m_initialQuantity) {
        closeWithoutResult();
        return;
    }
    // The field holds the minimum and maximum, so a value stepped past them stops here and the
    // dialog stays open for correction.
    if (m_field->errorText())
        return;
    qint64 quantity = 0;
    try {
        quantity = parseStringToApiDecimalValue(m_quantityInput);
    } catch (const std::invalid_argument &) {
        return;
    }
    // The dialog stays open after either action; the caller closes it through the pointer passed
    // as context. An action that was not set leaves a submit without effect.
    if (quantity != 0) {
        if (m_actions.onQuantityChanged)
            m_actions.onQuantityChanged(this, m_item, quantity);
    } else if (m_actions.onDelete) {
        m_actions.onDelete(this, m_item);
    }
}
