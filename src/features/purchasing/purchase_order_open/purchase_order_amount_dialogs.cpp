/*
 * Edits the discount and the freight of an open purchase order, and asks for confirmation before
 * freight is recalculated or a supplier's purchase price is updated. The two edit dialogs put one
 * value into a form and pass it to the open order's cubit; they do not wait for the call but
 * follow updateGeneralDataState, which drives the overlay, the banner and the close. Rates and
 * amounts are integers as the API has them, where 100 units of a rate are one percent. The edit
 * dialogs compare the input with the value the order had when they opened, and an unchanged value
 * is not sent.
 */
#include "features/purchasing/purchase_order_open/purchase_order_amount_dialogs.h"

#include "api/api_helper.h"
#include "data/models/purchasing/supplier_model.h"
#include "data/support/flows/start_flow.h"
#include "features/purchasing/purchase_order_open/purchase_order_open_cubit.h"
#include "l10n/localizations.h"
#include "ui/banner/global_banner.h"
#include "ui/dialogs/global_confirm_dialog.h"
#include "ui/display/dividers.h"
#include "ui/display/key_value_widgets.h"
#include "ui/display/rich_text_builder.h"
#include "ui/fields/global_amount_text_field_widget.h"
#include "ui/fields/global_percentage_text_field_widget.h"
#include "ui/fields/global_text_field_widget.h"
#include "ui/keys/callback_shortcuts.h"
#include "ui/keys/keyboard_traversal.h"
#include "ui/overlay/global_loading_overlay_widget.h"
#include "ui/theme/color_theme.h"
#include "ui/widgets/global_button.h"

#include <QHBoxLayout>
#include <QPointer>
#include <QVBoxLayout>

#include <memory>

namespace {

// The rate comes in hundredths of a percent, so 1250 stands for 12.5 percent.
QString rateText(qint64 hundredthsOfPercent)
{
    return intFromApiDecimalValueToString(hundredthsOfPercent) + QLatin1Char('%');
}

// The open order's save: the overlay while it runs, the banner and the
// close when it is done, the dialog kept open on a failure.
void followGeneralSave(
    GlobalDialog *dialog, PurchaseOrderOpenCubit *open, QString successText, QString fallbackError)
{
    QPointer<GlobalDialog> self(dialog);
    // The strings are captured by value because the listener runs long after this function has
    // returned. It hears each change of the open order, so changes that leave the save state alone
    // are dropped first.
    open->listen(dialog, [self, successText, fallbackError](const auto &before, const auto &now) {
        if (!self || before.updateGeneralDataState == now.updateGeneralDataState)
            return;
        auto &overlay = GlobalLoadingOverlayWidget::of(self);
        if (now.updateGeneralDataState.isInProgress())
            overlay.show();
        else
            overlay.hide();
        if (now.updateGeneralDataState.isError()) {
            GlobalBanner::showErrorBanner(now.updateGeneralDataState.error.value_or(fallbackError));
        } else if (now.updateGeneralDataState.isComplete()) {
            GlobalBanner::showSuccessBanner(successText);
            self->closeWith(true);
        }
    });
}

// The result has no parent until the caller adds it to a layout.
QWidget *figureRow(const QString &key, const QString &value, std::optional<QColor> color = {})
{
    auto *row = new QWidget;
    auto *line = new QHBoxLayout(row);
    line->setContentsMargins(0, 0, 0, 0);
    SpanStyle style;
    style.color = color;
    line->addWidget(kitText(key, TextStyleRole::bodyMedium, style, 1));
    line->addStretch(1);
    // Set after the key was built, so only the value is bold; the colour applies to both.
    style.weight = 700;
    line->addWidget(kitText(value, TextStyleRole::bodyMedium, style, 1));
    // Key and value are two separate labels; the joined name lets a screen reader announce them as
    // one figure.
    row->setAccessibleName(key + QStringLiteral(": ") + value);
    return row;
}

} // namespace

// Added up line by line, freight included. An order without lines gives a default Price.
Price PurchaseOrderDiscountState::oldTotalWithoutDiscount() const
{
    Price sum;
    for (const PurchaseOrderItem &line : purchaseOrder.items)
        sum = sum + line.totalCostWithFreightWithoutDiscount();
    return sum;
}

// Taken from the order's own total, not derived from the sum above, so it reflects the saved
// discount and not the input.
Price PurchaseOrderDiscountState::oldTotalWithDiscount() const
{
    return Price::fromInt(purchaseOrder.totalCost());
}

Price PurchaseOrderDiscountState::newDiscountAmount() const
{
    const Price before = oldTotalWithoutDiscount();
    return before - before.subtractPercentage(double(discountInput) / 100.0);
}

Price PurchaseOrderDiscountState::newTotalWithDiscount() const
{
    return oldTotalWithoutDiscount() - newDiscountAmount();
}

// Works on a copy of the order, and the input starts at the order's own rate, so the dialog opens
// with nothing changed.
PurchaseOrderDiscountCubit::PurchaseOrderDiscountCubit(PurchaseOrder order, QObject *parent)
    : Cubit(PurchaseOrderDiscountState { order, order.discountRate }, parent)
{
}

void PurchaseOrderDiscountCubit::onDiscountInputChanged(qint64 rate)
{
    emitState({ state().purchaseOrder, rate });
}

// A missing order is replaced by an empty one here, although open() already refuses that case.
DiscountDialog::DiscountDialog(PurchaseOrderOpenCubit *open, QWidget *parent)
    : GlobalDialog({ .title = t().discount() }, parent)
    , m_open(open)
    , m_cubit(new PurchaseOrderDiscountCubit(
          open->state().purchaseOrder.data.value_or(PurchaseOrder {}), this))
{
    setObjectName(QStringLiteral("purchaseOrderDiscountDialog"));
    auto *body = new QWidget;
    auto *column = new QVBoxLayout(body);
    column->setContentsMargins(0, 0, 0, 0);
    column->setSpacing(16);
    auto *row = new QHBoxLayout;
    row->setSpacing(12);
    // A rate of 0 is shown as an empty field, so the user can type at once without deleting a
    // zero.
    const qint64 rate = m_cubit->state().purchaseOrder.discountRate;
    m_field = new GlobalPercentageTextFieldWidget({ .autofocus = true,
        .initialValue = rate == 0 ? QString() : Price::fromInt(rate).displayableRaw(),
        .prefixText = QStringLiteral("%"),
        .onChanged =
            [this](const QString &text) {
                // Empty or unreadable text counts as 0. On an order with a rate of 1250 that is a
                // change and enables the button, which is why submit() asks the field for its
                // error first.
                m_cubit->onDiscountInputChanged(
                    parseStringToApiDecimalValueOrNull(text).value_or(0));
            },
        .textAlign = Qt::AlignCenter,
        .isRequired = true });
    m_field->setObjectName(QStringLiteral("purchaseOrderDiscountField"));
    row->addWidget(m_field, 3);
    m_submit = GlobalButtonPrimary::submit([this] { submit(); });
    m_submit->setObjectName(QStringLiteral("purchaseOrderDiscountSubmit"));
    row->addWidget(m_submit, 2, Qt::AlignBottom);
    column->addLayout(row);
    auto *figures = new QWidget;
    figures->setObjectName(QStringLiteral("purchaseOrderDiscountFigures"));
    m_figures = new QVBoxLayout(figures);
    m_figures->setContentsMargins(0, 0, 0, 0);
    m_figures->setSpacing(6);
    column->addWidget(figures);
    setContent(new GlobalFormShortcuts(
        new GlobalKeyboardTraversalWidget(body, { .mode = KeyboardTraversalModeENUM::direction }),
        { .onSubmit = [this] { submit(); } }));
    // The typed rate goes through the cubit and comes back as a state change, which redraws the
    // figures and the button.
    connect(m_cubit, &CubitBase::stateChanged, this, [this] { renderFigures(); });
    followGeneralSave(
        this, open, t().discountDialogDiscountUpdatedBanner(), t().somethingWentWrong());
    // No state change has happened yet, so the first figures are drawn by hand. The button and the
    // figures layout must exist by this point.
    renderFigures();
}

void DiscountDialog::renderFigures()
{
    // The widget is read from its layout item before the item is deleted. The rows are plain
    // labels without callbacks into this method, so they can be deleted at once.
    while (QLayoutItem *entry = m_figures->takeAt(0)) {
        delete entry->widget();
        delete entry;
    }
    const PurchaseOrderDiscountState &s = m_cubit->state();
    // The button depends on the change alone; whether the rate is valid is decided in submit().
    // The new discount needs both and otherwise shows a dash.
    const bool changed = s.discountInput != s.purchaseOrder.discountRate;
    m_submit->setEnabled(changed);
    m_figures->addWidget(figureRow(
        t().purchaseOrderDiscountCurrentTotalLabel(), s.oldTotalWithoutDiscount().displayable()));
    m_figures->addWidget(figureRow(
        t().purchaseOrderDiscountCurrentDiscountLabel(), rateText(s.purchaseOrder.discountRate)));
    m_figures->addWidget(figureRow(t().total(), s.oldTotalWithDiscount().displayable()));
    m_figures->addWidget(new GlobalHDividerWidget());
    m_figures->addWidget(figureRow(t().purchaseOrderDiscountNewDiscountLabel(),
        changed && s.isValidDiscount() ? rateText(s.discountInput) : QStringLiteral("-"),
        FixedColors::successGreen));
    m_figures->addWidget(figureRow(t().purchaseOrderDiscountNewTotalLabel(),
        s.showNewDiscountNumbers() ? s.newTotalWithDiscount().displayable() : QStringLiteral("-"),
        FixedColors::successGreen));
}

// Also reached through the form shortcut, which ignores the button's disabled state, so the change
// is tested again here.
void DiscountDialog::submit()
{
    if (m_field->errorText())
        return;
    const PurchaseOrderDiscountState &s = m_cubit->state();
    if (s.discountInput == s.purchaseOrder.discountRate || !s.isValidDiscount())
        return;
    // Only the discount rate is set in the form. The dialog stays open until the listener from
    // followGeneralSave() sees the save complete.
    PurchaseOrderGeneralFormData form;
    form.discountRate = s.discountInput;
    startFlow(m_open, m_open->onGeneralDataUpdated(std::move(form)));
}

QCoro::Task<> DiscountDialog::open(QWidget *context, PurchaseOrderOpenCubit *open)
{
    if (!open || !open->state().purchaseOrder.data)
        co_return;
    co_await GlobalDialog::awaitResult<bool>(new DiscountDialog(open, context));
}

// The present freight is taken out of the total first, so the percentage applies to the goods and
// repeated use does not build on its own result. With a total of 11000, a freight of 1000 and 5
// percent, the result is 10000 * 0.05 = 500.
qint64 freightForPercentage(const PurchaseOrder &order, double percent)
{
    return (Price::fromInt(order.totalCost() - order.freight) * (percent / 100.0)).asIntApiValue();
}

// The title tells editing from adding by whether the order has a freight above 0. That freight is
// also kept as the starting value, against which the button and submit() measure a change.
FreightCostDialog::FreightCostDialog(PurchaseOrderOpenCubit *open, QWidget *parent)
    : GlobalDialog(
        { .title = open->state().purchaseOrder.data && open->state().purchaseOrder.data->freight > 0
                ? t().editFreightCost()
                : t().addFreightCost() },
        parent)
    , m_open(open)
    , m_initialFreight(
          open->state().purchaseOrder.data ? open->state().purchaseOrder.data->freight : 0)
{
    setObjectName(QStringLiteral("purchaseOrderFreightCostDialog"));
    auto *body = new QWidget;
    auto *column = new QVBoxLayout(body);
    column->setContentsMargins(0, 0, 0, 0);
    column->setSpacing(16);
    auto *row = new QHBoxLayout;
    row->setSpacing(12);
    GlobalAmountTextFieldWidget::Args args;
    args.autofocus = true;
    // No freight is shown as an empty field, which currentAmount() reads as 0 again, so it counts
    // as unchanged.
    args.initialValue
        = m_initialFreight == 0 ? QString() : Price::fromInt(m_initialFreight).displayableRaw();
    args.labelText = t().freightCost();
    args.prefixText = open->state().currencyCode() + QLatin1Char(' ');
    args.isRequired = true;
    // Zero must be allowed so that an existing freight can be removed.
    args.allowZero = true;
    // Lets the user type a percentage such as 5%, which submit() turns into an amount.
    args.allowPercentageCharacter = true;
    args.accessibleName = t().freightCost();
    args.onChanged = [this](const QString &) { renderButton(); };
    args.onSubmitted = [this](const QString &) { submit(); };
    m_field = new GlobalAmountTextFieldWidget(std::move(args));
    m_field->setObjectName(QStringLiteral("purchaseOrderFreightField"));
    row->addWidget(m_field, 3);
    m_submit = GlobalButtonPrimary::submit([this] { submit(); });
    m_submit->setObjectName(QStringLiteral("purchaseOrderFreightSubmit"));
    row->addWidget(m_submit, 2, Qt::AlignBottom);
    column->addLayout(row);
    const PurchaseOrderOpenState &s = open->state();
    // The supplier's data is dereferenced below without a check of its own, so this condition has
    // to cover it.
    if (s.canRecalculateFreightFromSupplierFreightPercentage()) {
        const qint64 percentage = s.supplier.data->freightPercentage;
        auto *useSupplier = new GlobalButtonText(
            { .label = t().purchaseOrderFreightCostDialogUseFreightPercentageFromSupplier(
                  intFromApiDecimalValueToString(percentage)) },
            [this, percentage] { fillPercentage(double(percentage) / 100.0); });
        useSupplier->setObjectName(QStringLiteral("purchaseOrderFreightUseSupplierPercentage"));
        column->addWidget(useSupplier, 0, Qt::AlignLeft);
    }
    setContent(new GlobalFormShortcuts(
        new GlobalKeyboardTraversalWidget(body, { .mode = KeyboardTraversalModeENUM::direction }),
        { .onSubmit = [this] { submit(); } }));
    followGeneralSave(this, open, t().freightCostWasUpdated(), t().somethingWentWrong());
    renderButton();
}

// Text that cannot be parsed counts as 0, so it looks unchanged on an order without freight and
// changed on one that has some.
qint64 FreightCostDialog::currentAmount() const
{
    return parseStringToApiDecimalValueOrNull(m_field->text()).value_or(0);
}

void FreightCostDialog::renderButton()
{
    m_submit->setEnabled(currentAmount() != m_initialFreight);
}

// Writes the amount into the field but does not save it, so the user sees the result before
// submitting.
void FreightCostDialog::fillPercentage(double percent)
{
    if (!m_open->state().purchaseOrder.data)
        return;
    const qint64 amount = freightForPercentage(*m_open->state().purchaseOrder.data, percent);
    m_field->setText(Price::fromInt(amount).displayableRaw());
    // Called directly, so the button is right whether or not setting the text triggers the field's
    // onChanged.
    renderButton();
}

void FreightCostDialog::submit()
{
    const QString text = m_field->text().trimmed();
    // A percentage takes two submits: the first replaces it by the amount, the second saves. For
    // "5%" on a total of 11000 with a freight of 1000 the field then holds the amount for 500.
    // This branch comes before the other checks because they read the text as an amount.
    if (text.endsWith(u'%')) {
        QString number = text.chopped(1).trimmed();
        number.replace(u',', u'.');
        bool ok = false;
        double percent = number.toDouble(&ok);
        // A lone percent sign or other unreadable number is taken as 0 percent. Above 100 percent
        // the text is left as typed.
        if (!ok)
            percent = 0;
        if (percent <= 100)
            fillPercentage(percent);
        return;
    }
    if (currentAmount() == m_initialFreight)
        return;
    if (m_field->errorText())
        return;
    // The form carries only the freight.
    PurchaseOrderGeneralFormData form;
    form.freight = currentAmount();
    startFlow(m_open, m_open->onGeneralDataUpdated(std::move(form)));
}

QCoro::Task<> FreightCostDialog::open(QWidget *context, PurchaseOrderOpenCubit *open)
{
    if (!open || !open->state().purchaseOrder.data)
        co_return;
    co_await GlobalDialog::awaitResult<bool>(new FreightCostDialog(open, context));
}

QCoro::Task<> RecalculateFreightDialog::open(QWidget *context, PurchaseOrderOpenCubit *open)
{
    if (!open)
        co_return;
    QPointer<PurchaseOrderOpenCubit> cubit(open);
    // The "no" callback has to close the dialog, yet it is created before the dialog exists. Both
    // share this holder, which is filled right after construction, and the QPointer inside turns
    // null if the dialog is destroyed.
    auto holder = std::make_shared<QPointer<GlobalConfirmDialog>>();
    auto *dialog = new GlobalConfirmDialog(
        GlobalConfirmDialogType::yesNo,
        { .bodyText = t().purchaseOrderContinueFreightCostRecalculationPromptDialogText() },
        [cubit] {
            // The prompt stays until the freight was saved.
            if (cubit)
                startFlow(cubit, cubit->onRecalculateFreightCost());
        },
        [holder] {
            if (*holder)
                (*holder)->closeWith(false);
        },
        true, context);
    *holder = dialog;
    dialog->setObjectName(QStringLiteral("purchaseOrderRecalculateFreightDialog"));
    QPointer<GlobalConfirmDialog> self(dialog);
    // Closes on completion only. A failed recalculation leaves the prompt open, so the user can
    // try again or decline.
    open->listen(dialog, [self](const auto &before, const auto &now) {
        if (!self || before.recalculateFreightCostState == now.recalculateFreightCostState)
            return;
        if (now.recalculateFreightCostState.isComplete())
            self->closeWith(true);
    });
    co_await GlobalDialog::awaitResult<bool>(dialog);
}

// Shows the current price struck through beside the new one and returns true only if the user
// confirms.
QCoro::Task<bool> openUpdateSupplierProductPurchasePriceDialog(QWidget *context,
    QString currencyCode, qint64 newUnitPrice, qint64 currentPurchasePrice, QString supplierName)
{
    auto *body = new QWidget;
    auto *column = new QVBoxLayout(body);
    column->setContentsMargins(0, 0, 0, 0);
    column->setSpacing(12);
    column->addWidget(RichTextBuilder { .parts
        = { SimpleRichText::normal(t().purchaseOrderPurchasePriceConfirmUpdateSupplierDialogText()),
            SimpleRichText::semiBold(supplierName) } }
                          .build());
    auto *prices = new QHBoxLayout;
    prices->addStretch(1);
    // Without a currency code the amount stands alone, with no leading space.
    const auto money = [&currencyCode](qint64 amount) {
        return (currencyCode.isEmpty() ? QString() : currencyCode + QLatin1Char(' '))
            + Price::fromInt(amount).displayableRaw();
    };
    prices->addWidget(kitText(
        money(currentPurchasePrice), TextStyleRole::bodyLarge, { .strikeThrough = true }, 1));
    prices->addWidget(kitText(QStringLiteral("→"), TextStyleRole::bodyLarge, {}, 1));
    prices->addWidget(kitText(money(newUnitPrice), TextStyleRole::bodyLarge,
        { .weight = 600, .color = FixedColors::successGreen }, 1));
    prices->addStretch(1);
    column->addLayout(prices);
    // The cancel button has the focus and a click outside does not close the dialog, so a stray
    // key or click does not confirm the price change.
    auto ask = GlobalConfirmDialog::open(context, GlobalConfirmDialogType::updateDestructive,
        { .bodyContent = body, .autofocusCancelButton = true, .barrierDismissible = false });
    const auto sure = co_await std::move(ask);
    // A dialog that closes without an answer counts as no.
    co_return sure.value_or(false);
}
