#include "features/orders/order_details_open/order_details_open_dialog.h"

#include "data/support/flows/start_flow.h"
#include "data/support/money/price.h"
#include "features/shared/customer_card_opener.h"
#include "features/shared/device_context.h"
#include "l10n/formatting.h"
#include "l10n/localizations.h"
#include "ui/banner/global_banner.h"
#include "ui/dialogs/global_textarea_multiple_dialog.h"
#include "ui/display/global_chip_widget.h"
#include "ui/display/rich_text_builder.h"
#include "ui/lists/order_ticket_widgets.h"
#include "ui/overlay/global_loading_overlay_widget.h"
#include "ui/status/global_status_widgets.h"
#include "ui/touch/global_touch_state_chips.h"
#include "ui/widgets/global_button.h"

#include <QGuiApplication>
#include <QClipboard>
#include <QHBoxLayout>
#include <QLabel>
#include <QProgressBar>
#include <QScrollArea>
#include <QVBoxLayout>

namespace {

enum Face { loading, failed, shown };

QLabel *plain(const QString &text, TextStyleRole role = TextStyleRole::bodyMedium)
{
    auto *label = new QLabel(text);
    label->setTextFormat(Qt::PlainText);
    label->setWordWrap(true);
    setTextStyle(label, role);
    return label;
}

QWidget *indicator()
{
    auto *box = new QWidget;
    box->setObjectName(QStringLiteral("orderDetailsLoading"));
    auto *column = new QVBoxLayout(box);
    auto *bar = new QProgressBar;
    bar->setRange(0, 0);
    bar->setFixedSize(50, 50);
    bar->setTextVisible(false);
    bar->setAccessibleName(t().loadingText());
    column->addStretch();
    column->addWidget(bar, 0, Qt::AlignCenter);
    column->addStretch();
    return box;
}

// One payment line: name, when, amount; an invoice shows its balance and due date.
QWidget *settlementLine(const Settlement &s)
{
    auto *row = new QWidget;
    auto *line = new QHBoxLayout(row);
    line->setContentsMargins(0, 2, 0, 2);
    QString name = s.settlementName;
    if (s.settledAt)
        name += QStringLiteral("  ") + formatDate(*s.settledAt) + QStringLiteral(" ")
            + formatTime(*s.settledAt);
    line->addWidget(plain(name), 1);
    for (const auto &parameter : s.parameters) {
        if (parameter.key == u"DUE_DATE") {
            const QDateTime due = QDateTime::fromString(parameter.value, Qt::ISODate);
            line->addWidget(plain(t().dueDate() + QStringLiteral(": ")
                + (due.isValid() ? formatDate(due) : parameter.value)));
        }
    }
    if (s.settlementCode == SettlementCodeENUM::invoice && s.balanceAmount() > 0)
        line->addWidget(plain(t().balance() + QStringLiteral(": ")
            + toPrice(s.balanceAmount()).displayable()));
    line->addWidget(plain(toPrice(s.amount).displayable(), TextStyleRole::labelLarge));
    return row;
}

} // namespace

QWidget *orderViewDate(const QDateTime &date, const QString &userName, const QString &storeName)
{
    using namespace SimpleRichText;
    RichTextBuilder text;
    text.parts = { normal(t().created()),
        semiBold(formatDateLong(date) + QStringLiteral(", ") + formatTime(date)),
        normal(t().outOf().toLower()), semiBold(userName), normal(QStringLiteral("-")),
        semiBold(storeName) };
    auto *label = text.build();
    label->setObjectName(QStringLiteral("orderViewDate"));
    return label;
}

QWidget *orderDialogHeaderWidget(const Order &order)
{
    auto *box = new QWidget;
    box->setObjectName(QStringLiteral("orderDialogHeader"));
    auto *row = new QHBoxLayout(box);
    row->setContentsMargins(0, 0, 0, 0);
    row->setSpacing(12);
    row->addWidget(plain(label(order.type), TextStyleRole::titleLarge));
    // Pressing the number copies it.
    auto *number = new GlobalButtonText(ButtonArgs { .label = order.orderNumber },
        [number = order.orderNumber] {
            QGuiApplication::clipboard()->setText(number);
            GlobalBanner::showSuccessBanner(
                t().orderNumber() + QStringLiteral(" ") + t().copied().toLower());
        });
    number->setAccessibleName(t().orderNumber() + QStringLiteral(" ") + order.orderNumber);
    row->addWidget(number);
    row->addWidget(globalTouchOrderStateChip(
        order.orderState, order.orderNumber, order.isSoldNotDelivered(), false));
    if (order.storeUid != shared_device::store().storeUid) {
        auto *store = GlobalChipWidget::text(order.storeName,
            ColorPair { QColor(0xFFE5E9FCu), QColor(0xFF0F00E3u) }, false);
        store->setObjectName(QStringLiteral("otherStoreChip"));
        row->addWidget(store);
    }
    row->addStretch();
    return box;
}

OrderDetailsOpenDialog::OrderDetailsOpenDialog(
    QWidget *context, Order order, OrderRepositories repositories, OrderDetailsOpenArgs args)
    : GlobalDialog(
        [this] {
            GlobalDialogArgs a;
            a.fullWidth = true;
            a.fullHeight = true;
            a.header = new QWidget;
            a.content = new QWidget;
            a.content->setObjectName(QStringLiteral("orderDetailsBody"));
            a.onClose = [this] {
                GlobalLoadingOverlayWidget::of(this).hide();
                if (const auto answer = result())
                    closeWith(*answer);
                else
                    closeWithoutResult();
            };
            return a;
        }(),
        context)
    , m_opened(std::move(order))
    , m_args(args)
    , m_repositories(repositories)
    , m_cubit(new OrderDetailsOpenCubit(m_opened.orderUid, m_opened.storeUid, repositories, this))
    , m_body(contentArea()->findChild<QWidget *>(QStringLiteral("orderDetailsBody")))
{
    setObjectName(QStringLiteral("orderDetailsOpenDialog"));
    setAccessibleName(t().order() + QStringLiteral(" ") + m_opened.orderNumber);
    m_column = new QVBoxLayout(m_body);
    m_column->setContentsMargins(0, 0, 0, 0);
    m_cubit->listen(this, [this](const OrderDetailsOpenState &previous,
                              const OrderDetailsOpenState &current) {
        onStateChanged(previous, current);
        render();
    });
    render();
}

std::optional<bool> OrderDetailsOpenDialog::result() const
{
    if (!m_lastLoaded)
        return std::nullopt;
    return !(*m_lastLoaded == m_opened);
}

void OrderDetailsOpenDialog::onStateChanged(
    const OrderDetailsOpenState &previous, const OrderDetailsOpenState &current)
{
    if (current.orderData.isComplete())
        m_lastLoaded = current.orderData.data->order;
    auto &overlay = GlobalLoadingOverlayWidget::of(this);
    const auto &note = current.updateOrderNoteState;
    if (note.isInProgress()) {
        overlay.show();
    } else if (note.isError()) {
        overlay.hide();
        GlobalBanner::showErrorBanner(*note.error);
    } else if (note.isComplete()) {
        overlay.hide();
        GlobalBanner::showSuccessBanner(t().noteWasUpdatedSuccessBannerText());
    }
    // Once per failure: the field keeps its error while later states come.
    if (current.stockInfo.isError() && !previous.stockInfo.isError())
        GlobalBanner::showErrorBanner(*current.stockInfo.error);
    if (current.deliveries.isError() && !previous.deliveries.isError())
        GlobalBanner::showErrorBanner(*current.deliveries.error);
    const auto &send = current.sendEhfInvoiceState;
    if (send.isError()) {
        overlay.hide();
        GlobalBanner::showErrorBanner(
            send.error->isEmpty() ? t().somethingWentWrong() : *send.error);
    } else if (send.isComplete()) {
        overlay.hide();
        GlobalBanner::showSuccessBanner(t().ehfInvoiceSendCompleteSuccessBannerText());
    }
    if (current.updateSettlementState.isError())
        GlobalBanner::showErrorBanner(*current.updateSettlementState.error);
}

namespace {

QCoro::Task<> editNotes(QPointer<OrderDetailsOpenDialog> dialog, Order order)
{
    const QList<TextareaMultipleDialogTab> tabs { { t().note(), order.note },
        { t().orderInternalNote(), order.internalNote } };
    auto ask = GlobalTextareaMultipleDialog::open(dialog, t().note(), tabs);
    const auto answer = co_await std::move(ask);
    if (!dialog || !answer || answer->size() < 2)
        co_return;
    // Only the tabs that changed are sent.
    std::optional<QString> note;
    std::optional<QString> internal;
    if (answer->at(0).isChanged)
        note = answer->at(0).text;
    if (answer->at(1).isChanged)
        internal = answer->at(1).text;
    co_await dialog->cubit()->onOrderNoteUpdated(note, internal);
}

} // namespace

QWidget *OrderDetailsOpenDialog::loaded(const OrderDetailsOpenData &data)
{
    const Order &order = data.order;
    const auto &s = m_cubit->state();
    auto *page = new QWidget;
    page->setObjectName(QStringLiteral("orderDetailsTicket"));
    auto *column = new QVBoxLayout(page);
    column->setContentsMargins(0, 0, 0, 0);
    column->setSpacing(12);
    column->addWidget(orderDialogHeaderWidget(order));
    column->addWidget(orderViewDate(order.createdAt(), order.tenantUserDisplayName, order.storeName));
    QString customer = order.customerAddress.displayName;
    if (!order.customerAddress.mobile.isEmpty())
        customer += QStringLiteral(" (") + order.customerAddress.mobile + QStringLiteral(")");
    if (!customer.isEmpty()) {
        QWidget *title = nullptr;
        if (!order.customerUid.isEmpty() && customerCardOpener()) {
            // The customer's card opens from its name.
            auto *link = new GlobalButtonText({ .label = customer, .accessibleName = customer },
                [this, uid = order.customerUid] { startFlow(this, customerCardOpener()(this, uid)); });
            title = link;
        } else {
            title = plain(customer, TextStyleRole::titleMedium);
        }
        title->setObjectName(QStringLiteral("orderCustomerTitle"));
        column->addWidget(title, 0, Qt::AlignLeft);
        if (order.hasGuestCustomer())
            column->addWidget(GlobalChipWidget::text(t().guestCustomer(),
                                  ColorPair { QColor(0xFF9C5302u), QColor(0xFFFCD7AEu) }, true),
                0, Qt::AlignLeft);
    }
    auto *ticket = new GlobalOrderTicketWidget(OrderTicketType::start, order);
    ticket->setObjectName(QStringLiteral("orderTicket"));
    column->addWidget(ticket);
    for (const OrderItem &item : order.items) {
        const auto stock = s.getStockInfoForOrderItem(item);
        if (stock.isComplete() && stock.data->value)
            column->addWidget(plain(item.name + QStringLiteral(": ") + t().inStock()
                + QStringLiteral(" ") + QString::number(stock.data->value->quantityStock / 100.0)));
        if (const auto credited = s.getAlreadyCreditedOrdersForOrderItem(item)) {
            for (const Order &c : *credited)
                column->addWidget(plain(item.name + QStringLiteral(": ") + c.orderNumber));
        }
    }
    for (const Settlement &settlement : order.settlements)
        column->addWidget(settlementLine(settlement));
    auto *notes = new QWidget;
    notes->setObjectName(QStringLiteral("orderNotes"));
    auto *noteColumn = new QVBoxLayout(notes);
    noteColumn->setContentsMargins(0, 0, 0, 0);
    if (!order.note.isEmpty())
        noteColumn->addWidget(plain(t().note() + QStringLiteral(": ") + order.note));
    if (!order.internalNote.isEmpty())
        noteColumn->addWidget(plain(t().orderInternalNote() + QStringLiteral(": ") + order.internalNote));
    if (s.additionalNotes.isComplete()) {
        for (const auto &extra : *s.additionalNotes.data)
            noteColumn->addWidget(plain(extra.note));
    }
    column->addWidget(notes);
    if (!m_args.viewMode) {
        QPointer<OrderDetailsOpenDialog> self(this);
        auto *edit = GlobalButtonSecondary::withShortcutHint(
            t().note(), [self, order] { startFlow(self, editNotes(self, order)); },
            ShortcutsHelper::defined().edit);
        edit->setObjectName(QStringLiteral("orderNoteButton"));
        column->addWidget(edit, 0, Qt::AlignLeft);
    }
    column->addStretch();
    auto *scroll = new QScrollArea;
    scroll->setWidgetResizable(true);
    scroll->setFrameShape(QFrame::NoFrame);
    scroll->setWidget(page);
    return scroll;
}

void OrderDetailsOpenDialog::render()
{
    const auto &data = m_cubit->state().orderData;
    const int kind = data.isError() ? failed : data.isComplete() ? shown : loading;
    QWidget *next = nullptr;
    if (kind == loading) {
        if (m_faceKind == loading)
            return;
        next = indicator();
    } else if (kind == failed) {
        QPointer<OrderDetailsOpenCubit> cubit(m_cubit);
        auto *panel = GlobalErrorWidget::retry(
            [cubit] {
                if (cubit)
                    startFlow(cubit, cubit->onInit());
            },
            t().somethingWentWrong(), GlobalErrorRetryOptions { .subtitle = *data.error });
        panel->setObjectName(QStringLiteral("orderDetailsError"));
        next = panel;
    } else {
        next = loaded(*data.data);
    }
    if (m_face) {
        m_column->removeWidget(m_face);
        m_face->deleteLater();
    }
    m_face = next;
    m_faceKind = kind;
    m_column->addWidget(m_face);
}

QCoro::Task<std::optional<bool>> OrderDetailsOpenDialog::open(
    QWidget *context, Order order, OrderRepositories repositories, OrderDetailsOpenArgs args)
{
    auto *dialog = new OrderDetailsOpenDialog(context, std::move(order), repositories, args);
    co_return co_await GlobalDialog::awaitResult<bool>(dialog);
}

QCoro::Task<std::optional<bool>> onOpenOrderDetailsDialog(
    QWidget *context, Order order, OrderRepositories repositories, OrderDetailsOpenArgs args)
{
    if (order.orderState == OrderOrderStateENUM::open)
        args.viewMode = true;
    co_return co_await OrderDetailsOpenDialog::open(context, std::move(order), repositories, args);
}
