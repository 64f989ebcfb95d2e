/*
 * Builds one tile per settlement and closes the dialog with the settlement whose tile is tapped,
 * which open() hands to its awaiting caller.
 */
#include "features/payment/entry/select_pre_payment_settlement_dialog.h"

#include "data/support/money/price.h"
#include "l10n/formatting.h"
#include "l10n/localizations.h"
#include "ui/display/global_list_tile_widget.h"
#include "ui/theme/app_theme.h"

#include <QLabel>
#include <QVBoxLayout>

namespace {

QWidget *content(const QList<Settlement> &settlements, SelectPrePaymentSettlementDialog *dialog)
{
    auto *box = new QWidget;
    auto *rows = new QVBoxLayout(box);
    rows->setContentsMargins(0, 0, 0, 0);
    rows->setSpacing(8);
    bool first = true;
    for (const Settlement &settlement : settlements) {
        auto *when = new QLabel(formatDateTime(settlement.createdAt));
        // A QLabel left on its default format renders text that looks like markup as rich text;
        // plain text shows it as it is.
        when->setTextFormat(Qt::PlainText);
        setTextStyle(when, TextStyleRole::bodySmall);
        auto *amount = new QLabel(Price::fromInt(settlement.amount).displayable());
        amount->setTextFormat(Qt::PlainText);
        // The handler copies the settlement, because the list it comes from is gone once the
        // dialog is built, while taps come later. Only the first tile asks for focus, as the flag
        // is cleared after one round.
        auto *tile = new GlobalListTileWidget({ .autofocus = first,
            .icon = KitIcon::chevronRight,
            .trailing = amount,
            .onTap = [dialog, settlement] { dialog->closeWith(settlement); },
            .title = settlement.settlementName,
            .subtitle = when,
            .iconTrailing = true });
        tile->setObjectName(QStringLiteral("prePaymentSettlementChoice"));
        rows->addWidget(tile);
        first = false;
    }
    return box;
}

} // namespace

SelectPrePaymentSettlementDialog::SelectPrePaymentSettlementDialog(
    QList<Settlement> settlements, QWidget *parent)
    : GlobalDialog({ .title = t().refundPrePayment() }, parent)
{
    setObjectName(QStringLiteral("selectPrePaymentSettlementDialog"));
    // An empty list gives a dialog without tiles, so there is then nothing to choose.
    setContent(content(settlements, this));
}

QCoro::Task<std::optional<Settlement>> SelectPrePaymentSettlementDialog::open(
    QWidget *context, QList<Settlement> settlements)
{
    // The list is moved into the dialog and must not be used here afterwards.
    auto *dialog = new SelectPrePaymentSettlementDialog(std::move(settlements), context);
    co_return co_await GlobalDialog::awaitResult<Settlement>(dialog);
}
