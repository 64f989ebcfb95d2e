/*
 * Shows the open order's amounts and the buttons that act on it. The constructor makes a lasting
 * totals row with the margin button, and each SaleState then goes through render(), which refills
 * the amounts and replaces the action buttons as a whole. The buttons start flows in the sale
 * actions, in neighbouring screens or in the SaleLinks callbacks, and they hold QPointers because
 * a press may come to run after the footer or the cubit is gone. While an order line is selected,
 * the buttons in that replaced part are disabled.
 */
#include "features/sale/touch/order_open_footer_widget.h"

#include "data/support/flows/start_flow.h"
#include "data/support/money/price.h"
#include "features/sale/sale_actions.h"
#include "features/sale/sale_cubit/sale_cubit.h"
#include "features/sale/sale_links.h"
#include "l10n/localizations.h"
#include "ui/lists/gross_profit_widget.h"
#include "ui/theme/app_theme.h"
#include "ui/widgets/global_button.h"
#include "ui/widgets/global_button_options.h"
#include "ui/widgets/global_popover.h"

#include <QEvent>
#include <QHBoxLayout>
#include <QLabel>
#include <QVBoxLayout>

namespace {

constexpr int kGap = 12;

// A row of featured payment buttons: side by side where every caption
// shows whole ("Betal med Kort"), else one above the other, as a refund's
// longer captions ask in a narrow order panel. Placed by hand: a layout
// would answer the column's height-for-width question itself.
class FeaturedPaymentRow final : public QWidget {
public:
    // Takes ownership through the Qt parent and keeps the order of adding. Add buttons before the
    // row is shown: a child given to a visible parent stays hidden until show() is called.
    void add(QWidget *button)
    {
        button->setParent(this);
        m_buttons << button;
        updateGeometry();
    }

    bool hasHeightForWidth() const override { return true; }

    // The sum with gaps when stacked, else the tallest button. Two buttons asking 200 by 56 need
    // 412 across: at 412 the row is 56 high, at 400 it is 56 + 56 + 12 = 124.
    int heightForWidth(int width) const override
    {
        const bool above = stacked(width);
        int height = 0;
        for (const QWidget *button : m_buttons) {
            const int own = button->sizeHint().height();
            height = above ? height + own : std::max(height, own);
        }
        if (above && !m_buttons.isEmpty())
            height += kGap * int(m_buttons.size() - 1);
        return height;
    }

    // Side by side, as wide as the captions ask.
    QSize sizeHint() const override { return { neededWidth(), heightForWidth(QWIDGETSIZE_MAX) }; }
    // No minimum width, so that a narrow panel can squeeze the row below the side-by-side width
    // and have it stack instead of being widened by it.
    QSize minimumSizeHint() const override { return { 0, heightForWidth(QWIDGETSIZE_MAX) }; }

protected:
    // The one place where the buttons get their geometry, so they follow each new size of the row.
    void resizeEvent(QResizeEvent *event) override
    {
        QWidget::resizeEvent(event);
        place();
    }

private:
    // Side by side the buttons share the width equally: each as wide as
    // the widest caption asks.
    int neededWidth() const
    {
        // Takes the widest caption times the count and not the sum, because the shares are equal:
        // captions of 120 and 200 need 2 * 200 + 12 = 412, where their sum would cut the longer
        // one.
        int widest = 0;
        for (const QWidget *button : m_buttons)
            widest = std::max(widest, button->sizeHint().width());
        const int count = int(m_buttons.size());
        return count == 0 ? 0 : count * widest + kGap * (count - 1);
    }

    // Asked by both heightForWidth() and place(), so the height reserved fits the arrangement
    // drawn. An exact fit stays side by side.
    bool stacked(int width) const { return neededWidth() > width; }

    void place()
    {
        const int count = int(m_buttons.size());
        if (count == 0)
            return;
        if (stacked(width())) {
            int top = 0;
            for (QWidget *button : std::as_const(m_buttons)) {
                const int own = button->sizeHint().height();
                // Stacked buttons take the full width and their own height.
                button->setGeometry(0, top, width(), own);
                top += own + kGap;
            }
            return;
        }
        // Equal shares, the last taking the pixels a division leaves.
        const int share = (width() - kGap * (count - 1)) / count;
        // Three buttons in 413 pixels get (413 - 24) / 3 = 129 each and start at 0, 141 and 282;
        // the last takes the remaining 131, so the row ends flush on the right.
        int left = 0;
        for (int i = 0; i < count; ++i) {
            const int own = i == count - 1 ? width() - left : share;
            m_buttons[i]->setGeometry(left, 0, own, height());
            left += own + kGap;
        }
    }

    QList<QWidget *> m_buttons;
};

// The arguments are taken by value because the coroutine may wait longer than the button and its
// callback live. A context that is gone or a link that was not set ends it without doing anything.
QCoro::Task<> payFeatured(
    QPointer<QWidget> context, OrderPaymentMethod method, QList<OrderItem> items)
{
    const auto &featured = screenLinks<SaleLinks>().payment.featured;
    if (context && featured)
        co_await featured(context, std::move(method), std::move(items));
}

// Holds its own copy of the order for the same reason, and is equally quiet without a context or a
// link.
QCoro::Task<> openReceipts(QPointer<QWidget> context, Order order)
{
    const auto &open = screenLinks<SaleLinks>().orders.openReceipts;
    if (context && open)
        co_await open(context, std::move(order));
}

QLabel *amountLine(const QString &label, qint64 amount, const QColor &color, const QString &name)
{
    auto *line = new QLabel;
    line->setObjectName(name);
    line->setTextFormat(Qt::RichText);
    // Stays empty for an invalid colour, so the line keeps the label's ordinary text colour.
    QString style;
    if (color.isValid())
        style = QStringLiteral(" style=\"color:%1\"").arg(color.name());
    // The text is read as markup, so the label is escaped; a "<" or "&" in it would otherwise
    // break the line. Passing the three values in one arg() call also keeps a percent sign in a
    // label from being taken for a placeholder.
    line->setText(QStringLiteral("<span%1>%2 <b>%3</b></span>")
                      .arg(style, label.toHtmlEscaped(), toPrice(amount).displayable()));
    // Set separately so that the tags do not end up in the accessible name.
    line->setAccessibleName(label + QLatin1Char(' ') + toPrice(amount).displayable());
    line->setAlignment(Qt::AlignRight);
    setTextStyle(line, TextStyleRole::bodyLarge);
    return line;
}

// A press that holds: down shows the margins, up hides them again.
class HoldFilter final : public QObject {
public:
    // Belongs to the parent given and is deleted with it. onHeld may be called repeatedly with the
    // same value, as one touch can also arrive as mouse events, so it has to bear that.
    HoldFilter(QObject *parent, std::function<void(bool)> onHeld)
        : QObject(parent)
        , m_onHeld(std::move(onHeld))
    {
    }

protected:
    bool eventFilter(QObject *watched, QEvent *event) override
    {
        // A cancelled touch counts as a release, or the margins would stay on view after the
        // finger is gone.
        if (event->type() == QEvent::MouseButtonPress || event->type() == QEvent::TouchBegin)
            m_onHeld(true);
        else if (event->type() == QEvent::MouseButtonRelease || event->type() == QEvent::TouchEnd
            || event->type() == QEvent::TouchCancel)
            m_onHeld(false);
        // The event is passed on, so the button still gets its own press and release.
        return QObject::eventFilter(watched, event);
    }

private:
    std::function<void(bool)> m_onHeld;
};

} // namespace

OrderOpenFooterWidget::OrderOpenFooterWidget(SaleCubit &sale, QWidget *parent)
    : QWidget(parent)
    , m_sale(sale)
{
    setObjectName(QStringLiteral("orderOpenFooter"));
    m_column = new QVBoxLayout(this);
    m_column->setContentsMargins(12, 12, 12, 12);
    m_column->setSpacing(kGap);
    m_totalsRow = new QHBoxLayout;
    m_totalsRow->setSpacing(8);
    // The margin button is made once: a rebuild while it is held would lose
    // its release.
    auto *margin = new GlobalButtonText({ .label = t().contributionMarginAbbr().toUpper() }, [] {});
    // The button's own callback is empty; the filter below does the work, since a click is
    // reported only after the release and cannot tell how long the button is held.
    margin->setObjectName(QStringLiteral("showOrderMarginButton"));
    const QPointer<SaleCubit> holder(&sale);
    // Holding only sets a flag in the cubit. The state that follows comes back through render(),
    // and renderTotals() shows or removes the margin.
    margin->installEventFilter(new HoldFilter(margin, [holder](bool held) {
        if (holder)
            holder->onSetDisplayGrossProfit(held);
    }));
    m_marginButton = margin;
    m_totalsRow->addWidget(margin, 0, Qt::AlignTop);
    // An empty container that stays in the row; renderTotals() swaps what is inside, so the row
    // keeps its order. m_amounts works the same way.
    m_grossProfit = new QWidget;
    new QVBoxLayout(m_grossProfit);
    m_grossProfit->layout()->setContentsMargins(0, 0, 0, 0);
    m_totalsRow->addWidget(m_grossProfit, 0, Qt::AlignTop);
    m_totalsRow->addStretch();
    m_amounts = new QWidget;
    new QVBoxLayout(m_amounts);
    m_amounts->layout()->setContentsMargins(0, 0, 0, 0);
    m_totalsRow->addWidget(m_amounts);
    m_column->addLayout(m_totalsRow);
    // Comes after the layouts are made, because render() fills them.
    m_sale.listen(this, [this](const SaleState &, const SaleState &now) { render(now); });
    render(m_sale.state());
}

// Splits the methods into rows of at most two, in the order in which they are to be drawn.
QList<QList<OrderPaymentMethod>> OrderOpenFooterWidget::featuredPaymentMethodRows(
    QList<OrderPaymentMethod> methods)
{
    if (methods.size() == 1)
        return { methods };
    // An odd count leaves one method alone in the last row, where it gets the full width. The swap
    // makes that the first method: A, B, C becomes C, B, A and so the rows C B and A. With five,
    // the rows are E B, C D and A.
    if (methods.size() >= 3 && methods.size() % 2 == 1)
        methods.swapItemsAt(0, methods.size() - 1);
    return chunkList(methods, 2);
}

QString OrderOpenFooterWidget::featuredButtonLabel(const OrderPaymentMethod &method, bool refund)
{
    const auto &text = t();
    // Joins verb, "with" and name, as in "Betal med Kort". The middle word is lowered because it
    // stands inside the phrase; the method's name keeps its own case.
    return (refund ? text.refundAsVerb() : text.pay()) + QLatin1Char(' ') + text.with().toLower()
        + QLatin1Char(' ') + method.name;
}

KitIcon OrderOpenFooterWidget::featuredButtonIcon(PaymentMethodCodeENUM code)
{
    using C = PaymentMethodCodeENUM;
    switch (code) {
    case C::cash:
        return KitIcon::payments;
    case C::invoice:
    case C::twoInvoice:
        return KitIcon::receipt;
    case C::vipps:
    case C::dinteroPaymentLink:
        return KitIcon::smartphone;
    case C::vexagiftcard:
        return KitIcon::cardGiftcard;
    case C::foreignCash:
        return KitIcon::currencyExchange;
    case C::prePayment:
        return KitIcon::history;
    case C::loyaltyPoints:
        return KitIcon::loyalty;
    // A code without a case of its own gets the card icon, and so would one added to the enum
    // later.
    default:
        break;
    }
    return KitIcon::creditCard;
}

// The labels of the More popover in display order, each with whether it can be chosen. openMore()
// takes two labels from here by position: the deliveries entry must stay second for an order, and
// the receipts entry must stay last. Without an open order the list is empty.
QList<std::pair<QString, bool>> OrderOpenFooterWidget::moreEntries(const SaleState &state)
{
    const auto &text = t();
    QList<std::pair<QString, bool>> entries;
    const Order *order = state.openOrder();
    if (!order)
        return entries;
    entries.append({ text.note(), true });
    if (order->type == OrderTypeENUM::order) {
        // Names the existing deliveries once one has an address; before that it offers to make a
        // new one.
        entries.append({ state.deliveriesWithDeliveryAddress().isEmpty() ? text.newDelivery()
                                                                         : text.deliveries(),
            true });
        // Left out for a confirmed order, whereas the change to an offer below stays listed and is
        // only disabled when not allowed.
        if (order->orderState != OrderOrderStateENUM::confirmed)
            entries.append({ text.confirmOrder(), true });
        entries.append({ text.changeToOffer(), order->isOfferAllowed() });
        entries.append({ text.sendToEmail(), true });
    } else {
        entries.append({ text.offerSendToEmailLabel(), true });
        entries.append({ text.orderOfferChangeExpirationDateLabel(), true });
        entries.append({ text.changeToOrder(), true });
    }
    entries.append({ text.orderHandling(), true });
    entries.append({ text.printPdf(), true });
    // Present only when the order has receipts, with their number behind the label, such as "(2)".
    if (const auto receipts = order->uniqueReceiptUids(); !receipts.isEmpty())
        entries.append({ text.receipt() + QStringLiteral(" (") + QString::number(receipts.size())
                + QLatin1Char(')'),
            true });
    return entries;
}

// Builds the entries when pressed, from the state of that moment, in the order moreEntries()
// gives. A new entry has to be added in both methods, under the same condition.
void OrderOpenFooterWidget::openMore(QWidget *anchor)
{
    const SaleState &state = m_sale.state();
    const Order *order = state.openOrder();
    if (!order)
        return;
    const auto &text = t();
    const QPointer<QWidget> self(this);
    const QPointer<SaleCubit> sale(&m_sale);
    // Makes the callback for an entry that opens a neighbouring screen. It checks the footer when
    // chosen, since the popover may be open while the footer goes away.
    auto neighbour = [self](SaleNeighbour which) {
        return [self, which] {
            if (self)
                startFlow(self, openSaleNeighbourFrom(which, self));
        };
    };
    QList<GlobalButtonOptionsItem> items;
    items << GlobalButtonOptionsItem { .label = text.note(), .onPressed = [self, sale] {
                                          if (self)
                                              startFlow(self, onOpenOrderNoteDialog(self, sale));
                                      } };
    const auto entries = moreEntries(state);
    if (order->type == OrderTypeENUM::order) {
        items << GlobalButtonOptionsItem { .label = entries.at(1).first,
            .onPressed = neighbour(SaleNeighbour::deliveries) };
        if (order->orderState != OrderOrderStateENUM::confirmed)
            items << GlobalButtonOptionsItem { .label = text.confirmOrder(),
                .onPressed = [self, sale] {
                    if (self)
                        startFlow(self, onParkOrConfirmOrder(self, sale, { .forceConfirm = true }));
                } };
        items << GlobalButtonOptionsItem { .label = text.changeToOffer(),
            .onPressed = neighbour(SaleNeighbour::createOffer),
            .disabled = !order->isOfferAllowed() };
        items << GlobalButtonOptionsItem { .label = text.sendToEmail(),
            .onPressed = neighbour(SaleNeighbour::sendToEmail) };
    } else {
        items << GlobalButtonOptionsItem { .label = text.offerSendToEmailLabel(),
            .onPressed = neighbour(SaleNeighbour::sendToEmail) };
        items << GlobalButtonOptionsItem { .label = text.orderOfferChangeExpirationDateLabel(),
            .onPressed = neighbour(SaleNeighbour::offerValidUntil) };
        // This change and the PDF below need no widget, so they check the cubit and start their
        // flow on it.
        items << GlobalButtonOptionsItem { .label = text.changeToOrder(), .onPressed = [sale] {
                                              if (sale)
                                                  startFlow(sale, sale->onChangeTypeToOrder());
                                          } };
    }
    items << GlobalButtonOptionsItem { .label = text.orderHandling(),
        .onPressed = neighbour(SaleNeighbour::orderHandling) };
    items << GlobalButtonOptionsItem { .label = text.printPdf(), .onPressed = [sale] {
                                          if (sale)
                                              startFlow(sale, sale->onPrintOrderAsPdf());
                                      } };
    if (!order->uniqueReceiptUids().isEmpty()) {
        // Copied, because order points into the cubit's state, which may be replaced while the
        // popover is open.
        const Order shown = *order;
        items << GlobalButtonOptionsItem { .label = entries.last().first,
            .onPressed = [self, shown] {
                if (self)
                    startFlow(self, openReceipts(self, shown));
            } };
    }
    openOptionsPopover(anchor, items, PopoverDirection::bottom);
}

// The first button with this caption, or null. Captions are translated and change with the state,
// as from pay to refund, so look up the one currently shown.
GlobalButtonBody *OrderOpenFooterWidget::button(const QString &label) const
{
    for (auto *each : buttons()) {
        if (each->label() == label)
            return each;
    }
    return nullptr;
}

QList<GlobalButtonBody *> OrderOpenFooterWidget::buttons() const
{
    // Searches only the present action block: without an open order there is none, and the margin
    // button above it is not included.
    return m_content ? m_content->findChildren<GlobalButtonBody *>() : QList<GlobalButtonBody *> {};
}

void OrderOpenFooterWidget::renderTotals(const SaleState &state)
{
    const Order *order = state.openOrder();
    // Hidden and not rebuilt, so that a held button survives the states its own press causes.
    m_marginButton->setVisible(state.hasOrderLines());
    // takeAt() gives the layout item away, so it is deleted here, while its widget goes once the
    // event loop runs again.
    while (auto *item = m_grossProfit->layout()->takeAt(0)) {
        if (item->widget())
            item->widget()->deleteLater();
        delete item;
    }
    // On view only while the margin button is held, which is what sets displayGrossProfit, and
    // only if there are lines to reckon with.
    if (order && state.displayGrossProfit && state.hasOrderLines())
        m_grossProfit->layout()->addWidget(
            new GrossProfitWidget({ .amount = order->orderTotals.grossProfitAmount,
                .percentage = order->orderTotals.grossProfitPercentage }));
    while (auto *item = m_amounts->layout()->takeAt(0)) {
        if (item->widget())
            item->widget()->deleteLater();
        delete item;
    }
    // Comes after both containers are emptied, so that closing the order leaves no old amounts
    // behind.
    if (!order)
        return;
    const auto &text = t();
    const qint64 total = order->orderTotals.grandTotal;
    // Red marks a negative total, the same test by which render() treats the order as a refund. A
    // total of 0 keeps the ordinary colour.
    m_amounts->layout()->addWidget(amountLine(text.total(), total,
        total < 0 ? FixedColors::destructiveRed : QColor(), QStringLiteral("footerTotal")));
    // Paid and prepaid lines appear only above zero, so an order without payments shows just its
    // total.
    if (order->settlementTotals.totals > 0)
        m_amounts->layout()->addWidget(amountLine(text.paid(), order->settlementTotals.totals,
            FixedColors::darkGreen, QStringLiteral("footerPaid")));
    if (order->totalPrePaidAmount() > 0)
        m_amounts->layout()->addWidget(amountLine(text.prePaid(), order->totalPrePaidAmount(),
            FixedColors::copper, QStringLiteral("footerPrePaid")));
}

void OrderOpenFooterWidget::render(const SaleState &state)
{
    // Runs before the check for an open order, since it also clears the amounts when there is
    // none.
    renderTotals(state);
    // Old buttons go later: the press that changed the state may still be
    // running inside one of them.
    if (m_content)
        m_content->deleteLater();
    // Cleared at once, so that button() and buttons() cannot find the block waiting to be deleted.
    // The featured list goes with it, as its pointers lead into that block.
    m_content = nullptr;
    m_featured.clear();
    const Order *order = state.openOrder();
    if (!order)
        return;
    const auto &text = t();
    const bool selection = state.isAnyOrderItemSelected();
    const bool noItems = order->items.isEmpty();
    // A negative total turns the payment captions into refunds and their colour into the
    // destructive one.
    const bool refund = order->orderTotals.grandTotal < 0;
    const bool featured = state.showFeaturedPaymentMethods();
    const QPointer<QWidget> self(this);
    const QPointer<SaleCubit> sale(&m_sale);

    m_content = new QWidget;
    m_content->setObjectName(QStringLiteral("orderFooterActions"));
    auto *column = new QVBoxLayout(m_content);
    column->setContentsMargins(0, 0, 0, 0);
    column->setSpacing(kGap);

    auto *block = new QHBoxLayout;
    block->setSpacing(kGap);
    auto *left = new QVBoxLayout;
    left->setSpacing(kGap);
    auto *right = new QVBoxLayout;
    right->setSpacing(kGap);
    left->addWidget(
        new GlobalButtonSecondary({ .label = text.delete_(),
                                      .touch = true,
                                      .destructive = true,
                                      .expandWidth = true,
                                      .disabled = !order->isDeleteAllowed() || selection },
            [self, sale] {
                if (self)
                    startFlow(self, onDeleteOrderDialog(self, sale));
            }));
    // Decides only the caption and whether a date is offered; both captions start the same flow
    // with the same empty options.
    const bool confirm = state.orderShouldBeConfirmedNotParked();
    std::optional<MoreOptions> parkOptions;
    // Setting a date applies to parking alone, and only where the order allows one. In the other
    // cases parkOptions stays empty and the button has no extra menu.
    if (!confirm && order->orderCanBeParkedWithValidUntilDate() && !selection)
        parkOptions = MoreOptions { .items
            = { GlobalButtonOptionsItem { .label = text.setDate(),
                .onPressed =
                    [self, sale] {
                        if (self)
                            startFlow(
                                self, onParkOrConfirmOrder(self, sale, { .defaultDate = false }));
                    } } },
            .direction = PopoverDirection::top };
    left->addWidget(
        new GlobalButtonSecondary({ .label = confirm ? text.saveAndClose() : text.park(),
                                      .touch = !featured,
                                      .expandWidth = true,
                                      .disabled = selection,
                                      .moreOptions = parkOptions },
            [self, sale] {
                if (self)
                    startFlow(self, onParkOrConfirmOrder(self, sale, {}));
            }));
    auto *topRight = new QHBoxLayout;
    topRight->setSpacing(kGap);
    topRight->addWidget(new GlobalButtonSecondary({ .label = text.discount(),
                                                      .touch = true,
                                                      .expandWidth = true,
                                                      .disabled = noItems || selection },
                            [self] {
                                if (self)
                                    startFlow(
                                        self, openSaleNeighbourFrom(SaleNeighbour::discount, self));
                            }),
        3);
    // Made with an empty callback first, because the real one needs the finished button as the
    // anchor of its popover.
    auto *more = new GlobalButtonSecondary(
        { .label = text.more(), .touch = true, .expandWidth = true, .disabled = selection }, {});
    const QPointer<QWidget> moreAnchor(more);
    more->setOnPressed([this, moreAnchor] {
        if (moreAnchor)
            openMore(moreAnchor);
    });
    topRight->addWidget(more, 2);
    right->addLayout(topRight);
    // With featured methods on show this button becomes the way to the other ones and gives up the
    // refund colour, which the featured buttons then carry.
    const QString payLabel = featured ? text.orderSelectOtherPaymentMethodButtonLabel()
        : refund                      ? text.refundAsVerb()
                                      : text.pay();
    right->addWidget(new GlobalButtonPrimary({ .label = payLabel,
                                                 .touch = true,
                                                 .destructive = refund && !featured,
                                                 .expandWidth = true,
                                                 .disabled = noItems || selection },
        [self] {
            if (self)
                startFlow(self, openSaleNeighbourFrom(SaleNeighbour::payment, self));
        }));
    // Shares the width as 12 to 21, so that the pay side is the larger: 330 pixels without the gap
    // give 120 and 210, if the captions fit.
    block->addLayout(left, 12);
    block->addLayout(right, 21);
    column->addLayout(block);

    // Shown whenever the order has the method, but disabled until the state allows a prepayment.
    if (state.hasPrePaymentPaymentMethod())
        column->addWidget(
            new GlobalButtonSecondary({ .label = text.prePayment(),
                                          .touch = true,
                                          .expandWidth = true,
                                          .disabled = !state.isPrePaymentEnabled() || selection },
                [self] {
                    if (self)
                        startFlow(self, openSaleNeighbourFrom(SaleNeighbour::prePayment, self));
                }));

    if (featured) {
        // Taken once per render and copied into each callback, so a press pays with the lines of
        // the state its button was drawn from.
        const QList<OrderItem> items = state.selectedOrderItems();
        for (const auto &row : featuredPaymentMethodRows(state.featuredPaymentMethods())) {
            // A row with a single method gives its button the full width; a pair stands side by
            // side or stacked, as the captions need.
            auto *line = new FeaturedPaymentRow;
            for (const OrderPaymentMethod &method : row) {
                auto *button = new GlobalButtonPrimary(
                    { .label = featuredButtonLabel(method, refund),
                        .icon = featuredButtonIcon(method.paymentCode),
                        .touch = true,
                        .destructive = refund,
                        .expandWidth = true,
                        .disabled
                        = !state.isFeaturedPaymentMethodButtonEnabled(method) || selection },
                    [self, method, items] {
                        if (self)
                            startFlow(self, payFeatured(self, method, items));
                    });
                // Marks the button with the method's uid, which stays the same when the caption
                // changes with language or refund.
                button->setProperty("paymentMethod", method.storePaymentMethodUid);
                // Borrowed pointers: the row owns the buttons, and the next render() clears this
                // list before they are deleted.
                m_featured << button;
                line->add(button);
            }
            column->addWidget(line);
        }
    }
    // Added last, when the rows already hold their buttons, so that those appear together with the
    // block.
    m_column->addWidget(m_content);
}
