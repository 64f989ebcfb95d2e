/*
 * Asks for a discount reason, and for a reference when that reason needs one, before a lowered
 * price goes to the sale. The section keeps the chosen code and the typed reference and judges
 * whether they suffice; the dialog puts a text and a confirm button around it and holds the price
 * and item it was opened with. The button and the form's submit key both end in submit(), which
 * validates first and then starts the price change. Closing is left to the listener from
 * closeOnPriceSet(), which follows orderItemUpdateState.
 */
#include "features/sale/keyboard/order_table/price_reduction_dialog.h"

#include "data/support/flows/start_flow.h"
#include "features/sale/dialogs/sale_operation_feedback.h"
#include "features/sale/sale_cubit/sale_cubit.h"
#include "features/shared/device_context.h"
#include "l10n/localizations.h"
#include "ui/dropdowns/domain_dropdowns.h"
#include "ui/fields/global_text_field_widget.h"
#include "ui/keys/callback_shortcuts.h"
#include "ui/theme/app_theme.h"
#include "ui/widgets/global_button.h"

#include <QLabel>
#include <QVBoxLayout>

// PriceReductionSection ----------------------------------------------------------------

PriceReductionSection::PriceReductionSection(bool autofocus, QWidget *parent)
    : QWidget(parent)
    , m_reasons(sortedByCode(shared_device::info().availableReasons.discountReasons))
    , m_column(new QVBoxLayout(this))
{
    setObjectName(QStringLiteral("priceReductionSection"));
    m_column->setContentsMargins(0, 0, 0, 0);
    m_column->setSpacing(12);
    auto *dropdown = deviceReasonDropdown({ .reasons = m_reasons,
        .reasonType = ReasonTypeENUM::discount,
        .isRequired = !m_reasons.isEmpty(),
        .autofocus = autofocus,
        .onChanged = [this](const std::optional<DeviceReason> &reason) {
            // The reason is stored before the focus moves on, so that a reference field it needs
            // already stands in the column when focusNextChild() looks for the next widget.
            chooseReason(reason ? std::optional(reason->code) : std::nullopt);
            focusNextChild();
        } });
    dropdown->setAccessibleName(t().discountReason());
    m_dropdown = dropdown;
    m_column->addWidget(dropdown);
    m_reasonError = new QLabel;
    m_reasonError->setObjectName(QStringLiteral("priceReductionReasonError"));
    m_reasonError->setProperty("role", QStringLiteral("fieldError"));
    m_reasonError->setTextFormat(Qt::PlainText);
    m_reasonError->hide();
    m_column->addWidget(m_reasonError);
}

void PriceReductionSection::chooseReason(const std::optional<QString> &code)
{
    m_reasonCode = code;
    m_reasonError->hide();
    rebuildReference();
}

// Looks the chosen code up in m_reasons. No choice, or a code that is not in the list, asks for no
// reference.
bool PriceReductionSection::requiresReference() const
{
    if (!m_reasonCode)
        return false;
    for (const auto &reason : m_reasons) {
        if (reason.code == *m_reasonCode)
            return reason.requiresReference;
    }
    return false;
}

// Trimming only tells a blank text from a filled one; the text goes out as typed. "  A1" is
// returned with its leading blanks, while "   " gives nothing.
std::optional<QString> PriceReductionSection::reference() const
{
    if (!requiresReference() || m_referenceText.trimmed().isEmpty())
        return std::nullopt;
    return m_referenceText;
}

void PriceReductionSection::rebuildReference()
{
    if (!requiresReference()) {
        if (m_reference) {
            // Hidden at once, since deleteLater() leaves the field alive until the event loop
            // runs. The pointer is cleared so that validate() no longer asks it; the typed text
            // stays in m_referenceText and fills the field made for a later reason.
            m_reference->hide();
            m_reference->deleteLater();
            m_reference = nullptr;
        }
        return;
    }
    // Changing between two reasons that both need a reference keeps the field and its text.
    if (m_reference)
        return;
    GlobalTextFieldWidget::Args args;
    args.labelText = t().reference() + QStringLiteral(" *");
    args.initialValue = m_referenceText;
    args.isRequired = true;
    args.validator = [](const QString &text) -> ValidationResult {
        if (text.trimmed().isEmpty())
            return t().fieldIsRequired();
        return std::nullopt;
    };
    args.onChanged = [this](const QString &text) { m_referenceText = text; };
    args.moveFocusOnArrowUp = true;
    args.moveFocusOnArrowDown = true;
    args.accessibleName = t().reference();
    m_reference = new GlobalTextFieldWidget(std::move(args));
    m_column->addWidget(m_reference);
}

bool PriceReductionSection::validate()
{
    if (!m_reasonCode) {
        m_reasonError->setText(t().fieldIsRequired());
        m_reasonError->show();
        m_dropdown->setFocus(Qt::OtherFocusReason);
        return false;
    }
    // The field exists only while the reason needs a reference, so without one the reason alone is
    // enough.
    if (m_reference && m_reference->errorText()) {
        m_reference->editor()->setFocus(Qt::OtherFocusReason);
        return false;
    }
    return true;
}

std::optional<QString> PriceReductionSection::reasonError() const
{
    // isHidden() tells whether the label itself was hidden, so the error is reported even while
    // the dialog is not on screen.
    if (m_reasonError->isHidden())
        return std::nullopt;
    return m_reasonError->text();
}

// closeOnPriceSet ------------------------------------------------------------------------

void closeOnPriceSet(SaleCubit &sale, GlobalDialog *dialog)
{
    closeOnSaleOperation(sale, dialog, &SaleState::orderItemUpdateState,
        t().orderItemChangePriceDialogUpdatedBanner());
}

// PriceReductionDialog -------------------------------------------------------------------

PriceReductionDialog::PriceReductionDialog(
    SaleCubit &sale, qint64 price, OrderItem item, QWidget *parent)
    : GlobalDialog({ .title = QString(), .width = 420 }, parent)
    , m_sale(&sale)
    , m_price(price)
    , m_item(std::move(item))
{
    setObjectName(QStringLiteral("priceReductionDialog"));
    setAccessibleName(t().discountReason());
    auto *body = new QWidget;
    auto *column = new QVBoxLayout(body);
    column->setContentsMargins(0, 0, 0, 0);
    column->setSpacing(16);
    auto *text = new QLabel(t().priceReductionDialogText());
    text->setTextFormat(Qt::PlainText);
    text->setWordWrap(true);
    setTextStyle(text, TextStyleRole::bodyLarge);
    column->addWidget(text);
    m_section = new PriceReductionSection(true);
    column->addWidget(m_section);
    auto *confirm = GlobalButtonPrimary::submit([this] { submit(); }, { .label = t().confirm() });
    confirm->setObjectName(QStringLiteral("priceReductionConfirm"));
    column->addWidget(confirm);
    setContent(new GlobalFormShortcuts(body, { .onSubmit = [this] { submit(); } }));
    // Listening starts with the dialog, before submit() can start a change whose outcome it has to
    // catch.
    closeOnPriceSet(sale, this);
}

QCoro::Task<> PriceReductionDialog::reducePrice(
    QPointer<QWidget> context, QPointer<SaleCubit> sale, qint64 price, OrderItem item)
{
    if (!context || !sale)
        co_return;
    co_await GlobalDialog::showAndWait(new PriceReductionDialog(*sale, price, item, context));
}

void PriceReductionDialog::submit()
{
    // Validation runs first, so missing input is shown; a sale that is already gone gets nothing.
    if (!m_section->validate() || !m_sale)
        return;
    startFlow(m_sale,
        m_sale->onOrderItemPriceChanged(
            m_item, m_price, m_section->reasonCode(), m_section->reference()));
}
