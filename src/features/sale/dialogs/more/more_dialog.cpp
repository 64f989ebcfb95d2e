/*
 * Lays out task tiles in rows that depend on the device's info, and starts a coroutine when one is
 * pressed. A press goes through run to runTile, which awaits an opener from the context, or to
 * runUnlinked, which awaits onUnlinkedPayment; both close the dialog afterwards. The dialog can be
 * destroyed while a coroutine is suspended, so it is held through a QPointer and tested again
 * before it is used. The unlinked payment creates its order before the payment dialog opens, so
 * the steps after that also have to deal with an order that nobody paid.
 */
#include "features/sale/dialogs/more/more_dialog.h"

#include "data/models/device/device_info_model.h"
#include "data/models/orders/order_request_model.h"
#include "data/repository/order_repository.h"
#include "data/support/flows/start_flow.h"
#include "data/support/session/tenant_facts.h"
#include "device/device_manager.h"
#include "features/sale/sale_links.h"
#include "features/shared/device_context.h"
#include "l10n/formatting.h"
#include "l10n/localizations.h"
#include "ui/banner/global_banner.h"
#include "ui/dialogs/global_textarea_dialog.h"
#include "ui/overlay/global_loading_overlay_widget.h"
#include "ui/touch/global_wrap_item.h"

#include <QHBoxLayout>
#include <QVBoxLayout>

namespace {

struct TileLook {
    QString title;
    QString subtitle;
    KitIcon icon;
};

TileLook lookOf(MoreDialog::Tile tile, const DeviceInfo &info)
{
    const auto &text = t();
    using T = MoreDialog::Tile;
    switch (tile) {
    case T::soldNotDelivered:
        return { text.soldNotDelivered(), QString(), KitIcon::localShipping };
    // Here the fixed text is the subtitle, because the title varies with what the tenant has.
    case T::checkBalance:
        return { MoreDialog::balanceTitle(info), text.checkBalance(), KitIcon::cardGiftcard };
    case T::unlinkedPayment:
        return { text.unlinkedIncomingPaymentButton(), text.unlinkedIncomingPaymentButtonSubtitle(),
            KitIcon::payments };
    case T::sellerReport:
        return { text.sellerReport(), text.sellerReportDescriptionShort(), KitIcon::person };
    case T::quickTotals:
        return { text.quickTotals(), text.quickTotalsReportDescriptionShort(),
            KitIcon::trendingUp };
    case T::warehouseHistory:
        return { text.warehouseHistory(), text.warehouseHistoryReportDescriptionShort(),
            KitIcon::inventory2 };
    }
    // The switch has no default, so a compiler that warns about unhandled enumerators can point
    // out a new tile without a look. This return covers a value outside the enum.
    return {};
}

GlobalDialogArgs moreArgs()
{
    GlobalDialogArgs args;
    args.title = t().more();
    args.intrinsicWidth = true;
    return args;
}

QCoro::Task<> runTile(QPointer<MoreDialog> dialog, MoreDialogContext::Opener opener)
{
    // Both parameters are taken by value and so live in the coroutine's frame across the await.
    // Calling an empty std::function would throw, so a tile whose opener was not filled in does
    // nothing and leaves the dialog open.
    if (!dialog || !opener)
        co_return;
    co_await opener(dialog);
    if (dialog)
        dialog->closeWithoutResult();
}

QCoro::Task<> runUnlinked(QPointer<MoreDialog> dialog, OrderRepository *orders)
{
    co_await onUnlinkedPayment(QPointer<QWidget>(dialog.data()), orders);
    // Closes however the payment run ended, also when the user chose no customer or gave no
    // reference.
    if (dialog)
        dialog->closeWithoutResult();
}

// Money taken on the order, or being taken: the order must stay.
std::optional<QString> paymentOnOrder(const Order &order)
{
    // The first settlement that is complete or in progress decides the text, so a list of in
    // progress followed by complete answers "in progress". Settlements in another state are passed
    // over and do not keep the order.
    for (const Settlement &settlement : order.settlements) {
        if (settlement.state == SettlementStateENUM::complete)
            return t().paymentCompleted();
        if (settlement.state == SettlementStateENUM::inProgress)
            return t().paymentInProgress();
    }
    return std::nullopt;
}

QCoro::Task<> removeUnpaidOrder(OrderRepository *orders, Order order, QString tenantUid)
{
    // The read and the delete share one try on purpose: when the read fails, the delete is
    // skipped, so an order whose settlements could not be checked stays.
    try {
        // Read first: a dialog that did not answer true may still have taken
        // money (a partial payment, a completion that ended otherwise).
        const Order current = co_await orders->getOrder(order.orderUid, order.storeUid, tenantUid);
        if (const auto kept = paymentOnOrder(current)) {
            GlobalBanner::showWarningBanner(*kept);
            co_return;
        }
        co_await orders->deleteOrder(order.orderUid, order.storeUid, tenantUid);
    } catch (...) {
        GlobalBanner::showErrorBanner(exceptionMessage(std::current_exception()));
    }
}

QCoro::Task<> deleteQuietly(OrderRepository *orders, Order order, QString tenantUid)
{
    // Needs no look at the settlements, because its caller gets here before the payment dialog has
    // been opened on the order.
    try {
        co_await orders->deleteOrder(order.orderUid, order.storeUid, tenantUid);
    } catch (...) {
        // It expires a day after it was made.
    }
}

} // namespace

MoreDialog::MoreDialog(
    MoreDialogContext context, const DeviceInfo &info, bool focusFirst, QWidget *parent)
    : GlobalDialog(moreArgs(), parent)
    , m_context(std::move(context))
{
    setObjectName(QStringLiteral("moreDialog"));
    auto *content = new QWidget;
    auto *column = new QVBoxLayout(content);
    column->setContentsMargins(0, 0, 0, 0);
    column->setSpacing(12);
    // Goes false after the first tile of the first row, so at most one tile asks for the focus,
    // and that only when focusFirst is set.
    bool first = true;
    for (const QList<Tile> &row : tilesFor(info)) {
        auto *line = new QHBoxLayout;
        line->setSpacing(12);
        for (const Tile which : row) {
            const TileLook look = lookOf(which, info);
            auto *tile = new GlobalWrapItem({ .type = WrapItemTypeENUM::feature,
                .body = new GlobalWrapItemBodyFeature(look.title, look.subtitle, look.icon),
                .onPressed = [this, which] { run(which); },
                .autofocus = focusFirst &&first });
            tile->setAccessibleName(look.title);
            first = false;
            m_tiles.append({ which, tile });
            line->addWidget(tile);
        }
        line->addStretch();
        column->addLayout(line);
    }
    setContent(content);
}

QCoro::Task<> MoreDialog::open(QWidget *context, MoreDialogContext more, bool focusFirst)
{
    if (!context)
        co_return;
    co_await GlobalDialog::showAndWait(
        new MoreDialog(std::move(more), shared_device::info(), focusFirst, context));
}

QList<QList<MoreDialog::Tile>> MoreDialog::tilesFor(const DeviceInfo &info)
{
    // The first and last rows are fixed; the middle one is added only when it has a tile. With
    // store credit and unlinked payments the rows hold 1, 2 and 3 tiles; with neither extension
    // and the setting off they hold 1 and 3.
    QList<QList<Tile>> rows;
    rows << QList<Tile> { Tile::soldNotDelivered };
    QList<Tile> second;
    if (TenantFacts::tenantHasAnyGiftcardExtension(info) || info.tenantHasStoreCreditExtension())
        second << Tile::checkBalance;
    if (info.store.appSettings.enableUnlinkedPayments)
        second << Tile::unlinkedPayment;
    if (!second.isEmpty())
        rows << second;
    rows << QList<Tile> { Tile::sellerReport, Tile::quickTotals, Tile::warehouseHistory };
    return rows;
}

QString MoreDialog::balanceTitle(const DeviceInfo &info)
{
    const bool giftcard = TenantFacts::tenantHasAnyGiftcardExtension(info);
    const bool credit = info.tenantHasStoreCreditExtension();
    // With neither extension this would answer the store credit title, but tilesFor leaves the
    // balance tile out in that case.
    if (giftcard && credit)
        return t().giftcard() + QStringLiteral(" / ") + t().storeCredit();
    return giftcard ? t().giftcard() : t().storeCredit();
}

GlobalWrapItem *MoreDialog::tile(Tile which) const
{
    for (const auto &[each, tile] : m_tiles) {
        if (each == which)
            return tile;
    }
    // A tile that tilesFor left out was never created, so callers must expect null.
    return nullptr;
}

void MoreDialog::run(Tile which)
{
    // The opener is copied out of m_context into the coroutine, which therefore does not depend on
    // the dialog's members once it runs.
    const QPointer<MoreDialog> self(this);
    switch (which) {
    case Tile::soldNotDelivered:
        startFlow(this, runTile(self, m_context.soldNotDelivered));
        return;
    case Tile::checkBalance:
        startFlow(this, runTile(self, m_context.checkBalance));
        return;
    case Tile::unlinkedPayment:
        startFlow(this, runUnlinked(self, m_context.orders));
        return;
    case Tile::sellerReport:
        startFlow(this, runTile(self, m_context.sellerReport));
        return;
    case Tile::quickTotals:
        startFlow(this, runTile(self, m_context.quickTotals));
        return;
    case Tile::warehouseHistory:
        startFlow(this, runTile(self, m_context.warehouseHistory));
        return;
    }
}

QCoro::Task<> onUnlinkedPayment(QPointer<QWidget> more, OrderRepository *orders)
{
    const auto &customers = screenLinks<SaleLinks>().customers;
    // The customer search is required, while the contact picker is optional: without it the
    // contact step below is passed over.
    if (!more || !orders || !customers.searchCustomer)
        co_return;
    const auto &text = t();
    const std::optional<Customer> customer = co_await customers.searchCustomer(more, QString());
    if (!more || !customer)
        co_return;
    std::optional<CustomerContact> contact;
    // Choosing no contact does not end the run; the order is then made for the company alone.
    if (customer->isCompanyOrB2B() && customers.selectCustomerContact) {
        contact = co_await customers.selectCustomerContact(more, text.skip(), *customer, false);
        if (!more)
            co_return;
    }
    const auto reference
        = co_await GlobalTextareaDialog::open(more, text.reference(), { .singleLine = true });
    // A reference is mandatory and blanks alone do not count as one. The test works on a trimmed
    // copy; the note keeps the text as typed.
    if (!more || !reference || reference->text.trimmed().isEmpty())
        co_return;

    OrderCreate create;
    create.customerUid = customer->customerUid;
    if (contact)
        create.customerContactUid = contact->customerContactUid;
    create.customerAddress = customer->toOrderAddressCreate();
    create.note = reference->text;
    create.type = OrderTypeENUM::payment;
    // 86,400 seconds are 24 hours, counted in UTC so that a clock change does not shift them: made
    // at 10:00 UTC, it is valid until 10:00 UTC the next day.
    create.validUntil = QDateTime::currentDateTimeUtc().addSecs(86'400);
    const QString storeUid = DeviceManager::instance().storeUid();
    const QString tenantUid = DeviceManager::instance().tenantUid();
    GlobalLoadingOverlayWidget::of(more).show();
    std::optional<Order> order;
    try {
        order = co_await orders->createOrder(std::move(create), storeUid, tenantUid);
    } catch (...) {
        // The overlay is looked up through the dialog, so it can be hidden only while the dialog
        // still exists. The error banner does not need the dialog and is shown either way.
        if (more)
            GlobalLoadingOverlayWidget::of(more).hide();
        GlobalBanner::showErrorBanner(exceptionMessage(std::current_exception()));
        co_return;
    }
    // The order now exists but there is no dialog left to pay it from, so it is removed without a
    // message.
    if (!more) {
        co_await deleteQuietly(orders, *order, tenantUid);
        co_return;
    }
    GlobalLoadingOverlayWidget::of(more).hide();
    const auto &pay = screenLinks<SaleLinks>().payment.pay;
    // Stays empty when no payment screen is linked, which leads to the same clean-up as a payment
    // dialog closed without an answer.
    std::optional<bool> paid;
    if (pay) {
        PaymentDialogOptions options;
        options.type = PaymentTypeENUM::unlinkedPayment;
        options.order = *order;
        options.unlinkedPaymentInfo = UnlinkedPaymentInfo { reference->text, *customer, contact };
        paid = co_await pay(more, std::move(options));
    }
    if (paid.value_or(false) || !more)
        co_return;
    co_await removeUnpaidOrder(orders, *order, tenantUid);
}
