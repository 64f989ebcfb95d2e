/*
 * One dialog class shows every notice; the namespaces below it differ only in the text, subtitle
 * and button they fill in. Each create() builds the dialog and each open() also waits for it.
 * Notices to acknowledge wait through answerOf, which passes the answer on, and notices merely to
 * read wait through closingOf, which drops it.
 */
#include "features/sale/add_product/product_notice_dialogs.h"

#include "l10n/formatting.h"
#include "l10n/localizations.h"
#include "ui/theme/app_theme.h"
#include "ui/widgets/global_button.h"

#include <QLabel>
#include <QPointer>
#include <QVBoxLayout>

ProductNoticeDialog::ProductNoticeDialog(
    const StoreProduct &product, Notice notice, QWidget *parent)
    : GlobalDialog(
        { .title = product.name, .subtitle = notice.subtitle, .type = GlobalDialogType::info },
        parent)
{
    setObjectName(QStringLiteral("productNoticeDialog"));
    auto *body = new QWidget;
    auto *column = new QVBoxLayout(body);
    column->setContentsMargins(0, 0, 0, 0);
    column->setSpacing(20);
    m_text = new QLabel(notice.text);
    m_text->setObjectName(QStringLiteral("productNoticeText"));
    m_text->setTextFormat(Qt::PlainText);
    m_text->setWordWrap(true);
    m_text->setTextInteractionFlags(Qt::TextSelectableByMouse);
    setTextStyle(m_text, TextStyleRole::bodyLarge);
    column->addWidget(m_text);
    // Without a label no button is built, and button() stays null for such a notice.
    if (!notice.button.isEmpty()) {
        // Copied out because `notice` is a constructor parameter and is gone by the time the
        // button is pressed.
        const bool answers = notice.buttonAnswers;
        m_button = new GlobalButtonPrimary(
            { .label = notice.button, .autofocus = true, .expandWidth = true }, [this, answers] {
                // This is what lets a caller tell Continue from any other close: only a button
                // that answers yields a value, and a plain Close button ends like dismissing the
                // dialog.
                if (answers)
                    closeWith(true);
                else
                    closeWithoutResult();
            });
        m_button->setObjectName(QStringLiteral("productNoticeButton"));
        column->addWidget(m_button);
    }
    setContent(body);
}

namespace {

QCoro::Task<std::optional<bool>> answerOf(ProductNoticeDialog *dialog)
{
    co_return co_await GlobalDialog::awaitResult<bool>(dialog);
}

QCoro::Task<> closingOf(ProductNoticeDialog *dialog)
{
    co_await GlobalDialog::awaitResult<bool>(dialog);
}

} // namespace

ProductNoticeDialog *ProductAgeRestrictionNoticeDialog::create(
    const StoreProduct &product, QWidget *parent)
{
    return new ProductNoticeDialog(product,
        { .subtitle = t().productCustomerAgeRestrictionDialogTitle(),
            .text = t().productCustomerAgeRestrictionDialogContent(
                QString::number(product.customerAgeRestriction)),
            .button = t().continue_(),
            .buttonAnswers = true },
        parent);
}

QCoro::Task<std::optional<bool>> ProductAgeRestrictionNoticeDialog::open(
    QWidget *context, StoreProduct product)
{
    // Not a coroutine itself: the dialog is built before this call returns, and the product is not
    // needed while the answer is awaited.
    return answerOf(create(product, context));
}

ProductNoticeDialog *ProductInternalInfoNoticeDialog::create(
    const StoreProduct &product, QWidget *parent)
{
    // The note is shown as it stands, with no test for an empty one, so deciding whether to open
    // the notice is left to the caller.
    return new ProductNoticeDialog(product,
        { .text = product.internalInfo, .button = t().continue_(), .buttonAnswers = true }, parent);
}

QCoro::Task<std::optional<bool>> ProductInternalInfoNoticeDialog::open(
    QWidget *context, StoreProduct product)
{
    return answerOf(create(product, context));
}

ProductNoticeDialog *ProductAllowSaleNoticeDialog::create(
    const StoreProduct &product, QWidget *parent)
{
    // A not-before rule without its date says only that the product may not
    // be sold: the date is what the seller would wait for.
    const bool dated
        = product.allowSale == AllowSaleENUM::notBeforeDate && product.allowSaleDate.isValid();
    // No button is named, so this notice offers nothing to press that could be taken for
    // permission to go on.
    return new ProductNoticeDialog(product,
        { .text = dated ? t().productAllowSaleDateDialogContent(formatDate(product.allowSaleDate))
                        : t().productAllowSaleDialogContent() },
        parent);
}

QCoro::Task<> ProductAllowSaleNoticeDialog::open(QWidget *context, StoreProduct product)
{
    return closingOf(create(product, context));
}

ProductNoticeDialog *ProductNoVariantsNoticeDialog::create(
    const StoreProduct &product, QWidget *parent)
{
    // The button keeps buttonAnswers at false, so it closes without a result.
    return new ProductNoticeDialog(
        product, { .text = t().noVariantsAvailableDialogText(), .button = t().close() }, parent);
}

QCoro::Task<> ProductNoVariantsNoticeDialog::open(QWidget *context, StoreProduct product)
{
    return closingOf(create(product, context));
}
