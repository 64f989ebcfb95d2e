/*
 * Shows one order in a full-size dialog and keeps it in step with an OrderDetailsOpenCubit that
 * belongs to the dialog. A new state goes first through onStateChanged(), which remembers the
 * loaded order and drives banners and the loading overlay, and then through render(), which
 * replaces the body with a loading, error or ticket face. loaded() builds the ticket and gives it
 * callbacks that start coroutines; those for notes, due date and deliveries wait for another
 * dialog and then call the cubit, whose next state redraws the body. Since a redraw discards the
 * old widgets, keyboard focus is carried over by description, not by pointer. On closing, the
 * dialog answers whether the order now differs from the one it was opened with.
 */
#include "features/orders/order_details_open/order_details_open_dialog.h"
#include "features/orders/order_links.h"
#include "features/shared/order_notes/order_notes_question.h"

#include "data/support/flows/start_flow.h"
#include "data/support/money/price.h"
#include "features/orders/order_details_open/order_details_actions.h"
#include "features/orders/order_details_open/order_ticket/order_ticket_table.h"
#include "features/sale/dialogs/product_image_gallery_dialog.h"
#include "features/sale/sale_cubit/sale_cubit.h"
#include "features/shared/address/address_form_widget.h"
#include "features/shared/device_context.h"
#include "features/shared/shared_links.h"
#include "l10n/formatting.h"
#include "l10n/localizations.h"
#include "ui/banner/global_banner.h"
#include "ui/dialogs/global_textarea_multiple_dialog.h"
#include "ui/display/global_chip_widget.h"
#include "ui/display/rich_text_builder.h"
#include "ui/fields/global_calendar_widget.h"
#include "ui/overlay/global_loading_overlay_widget.h"
#include "ui/status/global_status_widgets.h"
#include "ui/touch/global_touch_state_chips.h"
#include "ui/widgets/global_button.h"

#include <QApplication>
#include <QClipboard>
#include <QGuiApplication>
#include <QHBoxLayout>
#include <QLabel>
#include <QProgressBar>
#include <QScrollArea>
#include <QVBoxLayout>

namespace {

QLabel *plain(const QString &text, TextStyleRole role = TextStyleRole::bodyMedium)
{
    auto *label = new QLabel(text);
    // QLabel guesses the format by default, so text holding something like <b> would be drawn as
    // markup; here it shows as typed.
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
    // An equal minimum and maximum of 0 puts the bar in Qt's busy mode, which moves without
    // claiming any progress.
    bar->setRange(0, 0);
    bar->setFixedSize(50, 50);
    bar->setTextVisible(false);
    bar->setAccessibleName(t().loadingText());
    column->addStretch();
    column->addWidget(bar, 0, Qt::AlignCenter);
    column->addStretch();
    return box;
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
    auto *number = new GlobalButtonText(
        ButtonArgs { .label = order.orderNumber }, [number = order.orderNumber] {
            // The number is captured by value, so the button does not depend on the order passed
            // in, which may be gone by the time it is pressed.
            QGuiApplication::clipboard()->setText(number);
            GlobalBanner::showSuccessBanner(
                t().orderNumber() + QStringLiteral(" ") + t().copied().toLower());
        });
    // The spoken name is more than a label: render() describes the focused control by its class
    // and accessible name, and skips a control without a name when it restores focus.
    number->setAccessibleName(t().orderNumber() + QStringLiteral(" ") + order.orderNumber);
    row->addWidget(number);
    row->addWidget(globalTouchOrderStateChip(
        order.orderState, order.orderNumber, order.isSoldNotDelivered(), false));
    // The store is named only when the order belongs to another store than this device's.
    if (order.storeUid != shared_device::store().storeUid) {
        auto *store = GlobalChipWidget::text(
            order.storeName, ColorPair { QColor(0xFFE5E9FCu), QColor(0xFF0F00E3u) }, false);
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
            // This runs before the base class exists, so it may only store the captured pointer;
            // the members are first used when onClose is called.
            GlobalDialogArgs a;
            a.fullWidth = true;
            a.fullHeight = true;
            // The header stays empty because the title row needs the loaded order: loaded() puts
            // it at the top of the ticket instead.
            a.header = new QWidget;
            a.content = new QWidget;
            // The constructor finds m_body again by this name, so the two strings must stay equal.
            a.content->setObjectName(QStringLiteral("orderDetailsBody"));
            a.onClose = [this] {
                // A save may still have the overlay up when the dialog closes, and the states that
                // would hide it are handled by this dialog.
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
    // The order inside matters: onStateChanged() stores the loaded order and reports before
    // render() replaces the widgets.
    m_cubit->listen(
        this, [this](const OrderDetailsOpenState &previous, const OrderDetailsOpenState &current) {
            onStateChanged(previous, current);
            render();
        });
    // Open follows the till: the order opened or closed there while the
    // details show redraws the column.
    const auto &sale = screenLinks<OrderLinks>().sale;
    if (SaleCubit *till = sale ? sale() : nullptr) {
        m_openAtTill = till->state().getIsThisOrderOpen(m_opened.orderUid);
        connect(till, &CubitBase::stateChanged, this, [this, till = QPointer<SaleCubit>(till)] {
            // A till that has been destroyed counts as one where the order is not open.
            const bool open = till && till->state().getIsThisOrderOpen(m_opened.orderUid);
            // The till changes state for many reasons, so only a flip goes on. With false stored
            // and true read, exchange returns false and stores true, and the two differ; the next
            // change that still reads true returns here. The new value is stored whatever face
            // shows, so it is current when the ticket appears later.
            if (open == std::exchange(m_openAtTill, open))
                return;
            if (m_faceKind == Face::shown)
                render();
        });
    }
    render();
}

// Empty until a load has completed, so closing during the first load, or after it failed, gives no
// answer instead of "unchanged". After that the whole orders are compared by value: a saved note
// that differs from the opened order's gives true, and changing it back gives false if nothing
// else differs.
std::optional<bool> OrderDetailsOpenDialog::result() const
{
    if (!m_lastLoaded)
        return std::nullopt;
    return !(*m_lastLoaded == m_opened);
}

void OrderDetailsOpenDialog::onStateChanged(
    const OrderDetailsOpenState &previous, const OrderDetailsOpenState &current)
{
    // Only a completed load replaces the remembered order. A reload that is running or has failed
    // leaves the earlier one, so result() can still report a change made before it.
    if (current.orderData.isComplete())
        m_lastLoaded = current.orderData.data->order;
    auto &overlay = GlobalLoadingOverlayWidget::of(this);
    // No comparison with the previous state is needed here, since an operation's state returns to
    // idle with the next change that does not set it. Idle has no branch on purpose: a side load
    // answering during a save must not take the overlay down.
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

// The arguments are taken by value because they live on in the coroutine while the question is
// open. The QPointer turns null if the dialog is destroyed meanwhile, and the cubit goes with the
// dialog, so it is tested after the wait and before cubit() is used.
QCoro::Task<> editNotes(QPointer<OrderDetailsOpenDialog> dialog, Order order, int tab)
{
    auto ask = askOrderNoteChanges(dialog, std::move(order), tab);
    const auto changes = co_await std::move(ask);
    if (!dialog || !changes)
        co_return;
    co_await dialog->cubit()->onOrderNoteUpdated(changes->note, changes->internalNote);
}

// From 1 January of last year to 1 January of the year after next, widened
// to the current due date.
QCoro::Task<> changeDueDate(
    QPointer<OrderDetailsOpenDialog> dialog, QString settlementUid, QDateTime current)
{
    const int year = QDate::currentDate().year();
    // The day is taken in local time, matching the local midnight built from the choice below. At
    // UTC+1, a due date of 23:00 UTC on 9 March is 10 March here, and that is the day the calendar
    // must start on.
    const QDate day = current.toLocalTime().date();
    QDate first(year - 1, 1, 1);
    QDate last(year + 2, 1, 1);
    // The initial day has to lie within the range. In 2025 the range starts on 1 January 2024, so
    // an order due on 15 March 2022 moves the start back to that day.
    if (day < first)
        first = day;
    if (day > last)
        last = day;
    auto ask = GlobalCalendarDialog::open(dialog,
        { .initialDate = day, .mode = CalendarMode::select, .firstDate = first, .lastDate = last },
        t().selectDate());
    const auto chosen = co_await std::move(ask);
    if (!dialog || !chosen)
        co_return;
    co_await dialog->cubit()->onSettlementDueDateUpdated(
        QDateTime(*chosen, QTime(0, 0)), settlementUid);
}

QCoro::Task<> openLinked(
    QPointer<OrderDetailsOpenDialog> dialog, Order linked, OrderRepositories repositories)
{
    if (!dialog)
        co_return;
    // This goes through the common entry function and not straight to open(), always in view mode.
    // The answer is not used, so closing the linked order does not reload this one.
    co_await onOpenOrderDetailsDialog(
        dialog, std::move(linked), repositories, { .viewMode = true });
}

// Whatever the delivery dialog changed shows on the ticket after it.
// The delivery as the ticket shows it now, if it does.
std::optional<OrderDelivery> shownDelivery(const OrderDetailsOpenState &state, const QString &uid)
{
    // The test is on the data itself and not on isComplete(), so a list that is still held counts
    // whatever the load's status. Empty means either no list or no delivery with this uid.
    if (!state.deliveries.data)
        return std::nullopt;
    for (const OrderDeliveryWithDetails &d : *state.deliveries.data) {
        if (d.delivery.deliveryUid == uid)
            return d.delivery;
    }
    return std::nullopt;
}

// What the ticket and the order take from a delivery: its day, where it
// goes and how. A note or a reference changed in the dialog is no reason
// to read the order again.
bool deliveryChangedForTheOrder(const OrderDelivery &before, const OrderDelivery &after)
{
    return before.deliveryDate != after.deliveryDate
        || before.shipping.deliveryAddress != after.shipping.deliveryAddress
        || before.shipping.deliveryProviderUid != after.shipping.deliveryProviderUid
        || before.shipping.deliveryProviderMethodUid != after.shipping.deliveryProviderMethodUid;
}

QCoro::Task<> openDelivery(
    QPointer<OrderDetailsOpenDialog> dialog, QString deliveryUid, Order order)
{
    // The link is copied, so the function stays alive across the wait even if the links are
    // replaced meanwhile.
    const auto openDialog = screenLinks<SharedLinks>().openDelivery;
    if (!dialog || !openDialog)
        co_return;
    // A copy taken before the dialog opens: the cubit may replace its deliveries while the dialog
    // is up, and a later reading could already hold the new values, hiding the change.
    const std::optional<OrderDelivery> before
        = shownDelivery(dialog->cubit()->state(), deliveryUid);
    auto open = openDialog(dialog, deliveryUid, order.orderUid, order.storeUid);
    const std::optional<OrderDelivery> after = co_await std::move(open);
    if (!dialog || !after)
        co_return;
    // Without an earlier version there is nothing to compare, so the order is read again to be
    // sure. onRefresh() keeps the old ticket visible while it loads.
    if (!before || deliveryChangedForTheOrder(*before, *after))
        co_await dialog->cubit()->onRefresh();
}

QCoro::Task<> openGuestAddress(QPointer<OrderDetailsOpenDialog> dialog, Order order)
{
    // The link may be unset, and the address form cannot open without the countries, so in either
    // case nothing happens.
    const auto &read = screenLinks<OrderLinks>().repositories;
    CountryRepository *countries = read ? read().countries : nullptr;
    if (!dialog || !countries)
        co_return;
    co_await AddressFormDialog::open(dialog, *countries,
        AddressFormData::fromOrderAddress(order.customerAddress), true,
        OrderTicketTableWidget::customerTitleText(order));
}

QCoro::Task<> openLineImages(
    QPointer<OrderDetailsOpenDialog> dialog, ProductRepository *products, OrderItem item)
{
    if (!dialog)
        co_return;
    co_await ProductImageGalleryDialog::show(dialog.data(), products, item.name, item.productUid);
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
    // The callbacks are held by widgets that can be pressed late, so they carry a guarded pointer
    // and copies of the order, never the references above, which belong to the current state.
    QPointer<OrderDetailsOpenDialog> self(this);
    const OrderRepositories repositories = m_repositories;
    OrderTicketActions actions;
    actions.onEditNotes = [self, order](int tab) {
        if (self)
            startFlow(self, editNotes(self, order, tab));
    };
    actions.onChangeDueDate = [self](QString uid, QDateTime current) {
        if (self)
            startFlow(self, changeDueDate(self, uid, current));
    };
    actions.onOpenLinkedOrder = [self, repositories](Order linked) {
        if (self)
            startFlow(self, openLinked(self, linked, repositories));
    };
    if (screenLinks<SharedLinks>().openDelivery) {
        actions.onOpenDelivery = [self, order](QString deliveryUid) {
            if (self)
                startFlow(self, openDelivery(self, deliveryUid, order));
        };
    }
    // The products member is a reference, so this is the address of the repository itself and not
    // of something in the local copy, which ends with this function.
    actions.onOpenImages = [self, products = &repositories.products](OrderItem item) {
        if (self)
            startFlow(self, openLineImages(self, products, std::move(item)));
    };
    // An order with a customer but no link to a card falls through to the guest test, and the
    // callback stays empty if that fails too. The link is read again at the press, as it may have
    // changed since.
    if (!order.customerUid.isEmpty() && screenLinks<SharedLinks>().openCustomerCard) {
        actions.onOpenCustomer = [self, uid = order.customerUid] {
            const auto open = screenLinks<SharedLinks>().openCustomerCard;
            if (self && open)
                startFlow(self, open(self, uid));
        };
    } else if (order.hasGuestCustomer()) {
        // A guest has no card: its address, read-only.
        actions.onOpenCustomer = [self, order] {
            if (self)
                startFlow(self, openGuestAddress(self, order));
        };
    }
    auto *ticket = new OrderTicketTableWidget(order, s, std::move(actions), m_args.viewMode);
    ticket->setObjectName(QStringLiteral("orderTicket"));
    column->addWidget(ticket);
    auto *date = orderViewDate(order.createdAt(), order.tenantUserDisplayName, order.storeName);
    column->addWidget(date, 0, Qt::AlignRight);
    column->addStretch();
    auto *scroll = new QScrollArea;
    scroll->setWidgetResizable(true);
    scroll->setFrameShape(QFrame::NoFrame);
    scroll->setWidget(page);
    if (m_args.hideActions)
        return scroll;
    auto *row = new QWidget;
    auto *layout = new QHBoxLayout(row);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->setSpacing(16);
    // The ticket and the actions share the width 3 to 1 after two gaps of 16 and the 1 pixel
    // divider: of 1033 pixels, 750 and 250, as far as their minimum sizes allow.
    layout->addWidget(scroll, 3);
    auto *divider = new QFrame;
    divider->setFrameShape(QFrame::VLine);
    divider->setFixedWidth(1);
    layout->addWidget(divider);
    auto *actionScroll = new QScrollArea;
    actionScroll->setWidgetResizable(true);
    actionScroll->setFrameShape(QFrame::NoFrame);
    actionScroll->setWidget(orderDetailsActionColumn(this, order, s));
    layout->addWidget(actionScroll, 1);
    return row;
}

// Builds the new face first, then records the focus, swaps the faces and restores the focus. The
// focus must be read before the old face is hidden, because hiding a focused widget moves the
// focus elsewhere.
void OrderDetailsOpenDialog::render()
{
    const auto &data = m_cubit->state().orderData;
    const Face kind = data.isError() ? Face::failed
        : data.isComplete()          ? Face::shown
                                     : Face::loading;
    QWidget *next = nullptr;
    if (kind == Face::loading) {
        // The indicator is the same for every loading state, so the one on screen stays and its
        // animation does not restart.
        if (m_faceKind == Face::loading)
            return;
        next = indicator();
    } else if (kind == Face::failed) {
        QPointer<OrderDetailsOpenCubit> cubit(m_cubit);
        auto *panel = GlobalErrorWidget::retry(
            [cubit] {
                // onInit() and not onRefresh(), so that the error gives way to the loading
                // indicator while the retry runs.
                if (cubit)
                    startFlow(cubit, cubit->onInit());
            },
            t().somethingWentWrong(), GlobalErrorRetryOptions { .subtitle = *data.error });
        panel->setObjectName(QStringLiteral("orderDetailsError"));
        next = panel;
    } else {
        next = loaded(*data.data);
    }
    // A rebuilt face must not take the keyboard away from the dialog.
    QWidget *focused = QApplication::focusWidget();
    // True also when nothing in the application has focus. It is false when another dialog holds
    // it, which must not lose the keys to a redraw underneath.
    const bool focusInFace = !focused || (m_face && m_face->isAncestorOf(focused));
    // The window's own focus: a dialog over this one (the one that just
    // closed) may hold the application's.
    QWidget *ownFocus = focusWidget();
    if (ownFocus && m_face && m_face->isAncestorOf(ownFocus)
        && !ownFocus->accessibleName().isEmpty()) {
        // Of controls alike (the two notes' edit buttons), the same one.
        Refocus key { QString::fromLatin1(ownFocus->metaObject()->className()),
            ownFocus->accessibleName(), 0 };
        for (QWidget *w : m_face->findChildren<QWidget *>()) {
            if (w == ownFocus)
                break;
            if (key.matches(w))
                ++key.ordinal;
        }
        m_refocus = key;
    }
    if (m_face) {
        m_column->removeWidget(m_face);
        m_face->hide();
        // Deleted later because a press on one of this face's own controls can lead to this
        // redraw, and that control must survive until its handler has returned. It is hidden at
        // once so that the two faces never show together.
        m_face->deleteLater();
    }
    m_face = next;
    m_faceKind = kind;
    m_column->addWidget(m_face);
    // This returns before m_refocus is reset, so the noted control survives the loading face and
    // can be found when the ticket comes back.
    if (kind == Face::loading)
        return restoreFocus(focusInFace, nullptr);
    QWidget *again = nullptr;
    if (kind == Face::shown && m_refocus) {
        // With the second of two like-named buttons noted, the ordinal is 1: the first match is
        // kept and passed, the second ends the search. If only one came back, the loop runs out
        // and that one is used.
        int ordinal = 0;
        for (QWidget *w : m_face->findChildren<QWidget *>()) {
            if (!m_refocus->matches(w))
                continue;
            // The nearest one there is when fewer came back.
            again = w;
            if (ordinal++ == m_refocus->ordinal)
                break;
        }
        // A control that is now disabled or takes no focus would leave the keys nowhere, so the
        // dialog itself is used instead.
        if (again && (!again->isEnabled() || again->focusPolicy() == Qt::NoFocus))
            again = nullptr;
    }
    m_refocus.reset();
    restoreFocus(focusInFace, again);
}

void OrderDetailsOpenDialog::restoreFocus(bool focusInFace, QWidget *again)
{
    // The constructor already renders once, before the dialog is shown, and there is no focus to
    // restore then.
    if (!isVisible())
        return;
    // The same control takes this window's focus back even under a dialog
    // over it, so that the keys find it when that one closes.
    if (!focusInFace && !again)
        return;
    if (again) {
        // Shown now, so that the face's own first focus (its autofocus
        // button) has come and gone before the keys go back.
        m_face->show();
        again->setFocus(Qt::OtherFocusReason);
    } else {
        // The focused widget may have gone with the old face; with the focus on the dialog, key
        // presses still reach it.
        setFocus(Qt::OtherFocusReason);
    }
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
    // An open order is only viewed here, whatever the caller asked for. The rule lives in this
    // function alone, so calling OrderDetailsOpenDialog::open() directly bypasses it.
    if (order.orderState == OrderOrderStateENUM::open)
        args.viewMode = true;
    co_return co_await OrderDetailsOpenDialog::open(context, std::move(order), repositories, args);
}
