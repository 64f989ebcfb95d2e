/*
 * Builds the part of the order details that shows an EHF invoice's status and lets the user send
 * it again. The section works from one snapshot: an error becomes a text, a status that was read
 * becomes a status row with a resend button under it, and the remaining cases become a busy
 * indicator. It keeps no state and has no update method, so a new status or a changed sending flag
 * takes a newly built section. The two callbacks reach a button only when a status is at hand.
 */
#include "features/orders/order_details_open/ehf_invoice_section/ehf_invoice_section.h"

#include "l10n/formatting.h"
#include "l10n/localizations.h"
#include "ui/display/global_chip_widget.h"
#include "ui/theme/app_theme.h"
#include "ui/widgets/forms/themed_text.h"
#include "ui/widgets/global_button.h"

#include <QHBoxLayout>
#include <QLabel>
#include <QProgressBar>
#include <QVBoxLayout>

namespace {

QLabel *ehfLabel(const QString &text, TextStyleRole role = TextStyleRole::bodyMedium)
{
    return wrappedPlainLabel(text, role);
}

} // namespace

// The row is returned without a parent, so the caller must put it in a layout or own it some other
// way.
QWidget *ehfStatusWidget(
    const EhfInvoiceResponse &response, std::function<void()> onRefresh, bool sending)
{
    auto *box = new QWidget;
    box->setObjectName(QStringLiteral("ehfStatus"));
    auto *row = new QHBoxLayout(box);
    row->setContentsMargins(0, 0, 0, 0);
    row->setSpacing(8);
    auto *chip = response.statusOk
        ? GlobalChipWidget::text(
            t().sent(), ColorPair { QColor(0xFFDAF1E2u), QColor(0xFF066F2Cu) }, true)
        : GlobalChipWidget::text(
            t().error(), ColorPair { QColor(0xFFF8DDD7u), QColor(0xFFC20A0Au) }, true);
    chip->setObjectName(QStringLiteral("ehfStatusChip"));
    row->addWidget(chip, 0, Qt::AlignTop);
    auto *texts = new QVBoxLayout;
    texts->setSpacing(4);
    // Rich text is needed for the bold date. Only formatted dates and times go into this markup;
    // the backend's message gets a label of its own below.
    auto *when = new QLabel(QStringLiteral("<b>%1</b> %2")
                                .arg(formatDate(response.statusAt), formatTime(response.statusAt)));
    when->setTextFormat(Qt::RichText);
    setTextStyle(when, TextStyleRole::bodyMedium);
    texts->addWidget(when);
    if (!response.statusOk) {
        auto *message = ehfLabel(response.statusMessage);
        message->setObjectName(QStringLiteral("ehfStatusMessage"));
        message->setTextInteractionFlags(Qt::TextSelectableByMouse);
        message->setStyleSheet(QStringLiteral("color: #C20A0A;"));
        // At most three lines.
        message->setMaximumHeight(message->fontMetrics().lineSpacing() * 3 + 2);
        texts->addWidget(message);
    }
    // The stretch of 1 gives the spare width to the texts, while the chip and the button keep
    // their natural size.
    row->addLayout(texts, 1);
    if (!sending) {
        auto *refresh = new GlobalButtonIcon(
            { .label = t().update(), .icon = KitIcon::refresh }, std::move(onRefresh));
        refresh->setObjectName(QStringLiteral("ehfRefreshButton"));
        row->addWidget(refresh, 0, Qt::AlignTop);
    }
    return box;
}

EhfInvoiceSection::EhfInvoiceSection(AsyncData<EhfInvoiceResponse> status, bool sending,
    std::function<void()> onRefresh, std::function<void()> onSend, QWidget *parent)
    : QWidget(parent)
{
    setObjectName(QStringLiteral("ehfInvoiceSection"));
    auto *column = new QVBoxLayout(this);
    column->setContentsMargins(0, 0, 0, 0);
    column->setSpacing(8);
    column->addWidget(ehfLabel(t().ehfInvoice(), TextStyleRole::titleMedium));
    // The error is tested first, so it wins over any data the status might still hold. An error
    // without a text gives an empty label.
    if (status.isError()) {
        auto *error = ehfLabel(status.error.value_or(QString()));
        error->setObjectName(QStringLiteral("ehfStatusError"));
        column->addWidget(error);
    } else if (status.isComplete() && status.data) {
        // The data is dereferenced only behind the check above; a completed status without data
        // falls through to the busy indicator.
        column->addWidget(ehfStatusWidget(*status.data, std::move(onRefresh), sending));
        column->addSpacing(8);
        auto *resend = new GlobalButtonSecondary(
            { .label = t().ehfInvoiceResendButtonLabel(), .working = sending, .expandWidth = true },
            std::move(onSend));
        resend->setObjectName(QStringLiteral("ehfResendButton"));
        resend->setAccessibleName(t().ehfInvoiceResendButtonLabel());
        column->addWidget(resend);
    } else {
        auto *bar = new QProgressBar;
        // A range of 0 to 0 turns a QProgressBar into a busy indicator without a percentage. As
        // its text is hidden too, the accessible name is what tells a screen reader that something
        // is loading.
        bar->setRange(0, 0);
        bar->setFixedSize(50, 50);
        bar->setTextVisible(false);
        bar->setAccessibleName(t().loadingText());
        column->addWidget(bar, 0, Qt::AlignCenter);
    }
}
