/*
 * Shows the views that print or e-mail an order's documents, each usable in a dialog of its own or
 * inside the copy dialog, which starts from a menu. The widgets hold no outcome themselves: they
 * call the cubit, listen to its state and choose a face from it, rebuilding only when the kind of
 * face changes. A finished print or send shows its message for a moment and then closes the
 * dialog, with a customer update in between when the user asked for one. The PDF actions stay on
 * the menu and report through the loading overlay and banners. Each cubit becomes a child of its
 * dialog and is closed when that dialog finishes.
 */
#include "features/orders/order_receipt_copy/order_receipt_copy_dialog.h"

#include "data/support/flows/start_flow.h"
#include "data/support/timing/delayed_action.h"
#include "data/support/validators/form_validator.h"
#include "features/shared/device_context.h"
#include "l10n/localizations.h"
#include "ui/banner/global_banner.h"
#include "ui/dialogs/global_confirm_dialog.h"
#include "ui/fields/global_text_field_widget.h"
#include "ui/icons/kit_icons.h"
#include "ui/keys/callback_shortcuts.h"
#include "ui/keys/keyboard_traversal.h"
#include "ui/overlay/global_loading_overlay_widget.h"
#include "ui/status/global_status_widgets.h"
#include "ui/status/max_lines_label.h"
#include "ui/theme/app_theme.h"
#include "ui/widgets/global_button.h"

#include <QHBoxLayout>
#include <QLabel>
#include <QProgressBar>
#include <QStackedLayout>
#include <QVBoxLayout>

namespace {

// How long, in milliseconds, an outcome can be read before the dialog closes by itself.
constexpr int kCloseDelayMs = 2000;

QLabel *copyLabel(const QString &text, TextStyleRole role = TextStyleRole::bodyMedium)
{
    auto *label = new QLabel(text);
    // Some of these texts contain an address the user typed. Left to detect the format, a label
    // could take such text for markup and show it differently.
    label->setTextFormat(Qt::PlainText);
    label->setWordWrap(true);
    setTextStyle(label, role);
    return label;
}

QWidget *working(const QString &text)
{
    auto *box = new QWidget;
    box->setObjectName(QStringLiteral("receiptCopyWorking"));
    auto *column = new QVBoxLayout(box);
    auto *bar = new QProgressBar;
    // An equal minimum and maximum make the bar an endless busy indicator, as the length of the
    // request is unknown. It has no text of its own, so the accessible name says what is going on.
    bar->setRange(0, 0);
    bar->setFixedSize(40, 40);
    bar->setTextVisible(false);
    bar->setAccessibleName(text);
    column->addStretch();
    column->addWidget(bar, 0, Qt::AlignCenter);
    // Centred by its own alignment: a wrapping label placed by the layout's
    // alignment is given its one-line height and cut at the bottom.
    QLabel *label = copyLabel(text);
    label->setAlignment(Qt::AlignHCenter | Qt::AlignTop);
    column->addWidget(label);
    column->addStretch();
    return box;
}

QWidget *success(const QString &text)
{
    auto *box = new QWidget;
    box->setObjectName(QStringLiteral("receiptCopySuccess"));
    auto *row = new QHBoxLayout(box);
    auto *icon = new KitIconWidget(KitIcon::checkCircle, 36);
    icon->setStyleSheet(QStringLiteral("color: #089F3F;"));
    row->addStretch();
    row->addWidget(icon);
    row->addSpacing(8);
    auto *label = copyLabel(text, TextStyleRole::titleSmall);
    label->setTextInteractionFlags(Qt::TextSelectableByMouse);
    row->addWidget(label);
    row->addStretch();
    return box;
}

// The delayed close: only while the view and its dialog are both still
// shown, so a dialog closed already, or one opened over it, is left alone.
void closeLater(QWidget *view, QPointer<GlobalDialog> dialog)
{
    DelayedAction::create(view, QStringLiteral("receiptCopyClose"))
        ->start(kCloseDelayMs, [view = QPointer<QWidget>(view), dialog] {
            if (view && dialog && view->isVisible() && dialog->isVisible())
                dialog->closeWithoutResult();
        });
}

bool hasInvoice(const Order &order)
{
    return order.invoiceSettlement().has_value();
}

// Puts next in the place of current and updates the caller's own pointer through the reference.
// The first call, with current still null, just adds the widget. The parent must already have a
// layout.
void replaceIn(QWidget *parent, QWidget *&current, QWidget *next)
{
    auto *layout = parent->layout();
    if (current) {
        layout->removeWidget(current);
        // Taking a widget out of a layout does not hide it, so it would stay painted until it is
        // deleted. The deletion is deferred because the click that leads here can come from a
        // button inside the old widget, such as a menu entry, whose handler is still running.
        current->hide();
        current->deleteLater();
    }
    current = next;
    layout->addWidget(current);
}

} // namespace

// The print view ---------------------------------------------------------------

OrderReceiptPrintOrderView::OrderReceiptPrintOrderView(
    OrderReceiptCopyCubit *cubit, OrderPrintTypeENUM type, GlobalDialog *closes, QWidget *parent)
    : QWidget(parent)
    , m_cubit(cubit)
    , m_type(type)
    , m_closes(closes)
{
    Q_ASSERT_X(type == OrderPrintTypeENUM::receipt || type == OrderPrintTypeENUM::giftcard,
        "OrderReceiptPrintOrderView", "Unimplemented print type");
    setObjectName(QStringLiteral("orderReceiptPrintOrderView"));
    auto *column = new QVBoxLayout(this);
    column->setContentsMargins(0, 0, 0, 0);
    setMinimumHeight(140);
    m_cubit->listen(
        this, [this](const OrderReceiptCopyState &previous, const OrderReceiptCopyState &current) {
            // Reacts to the change into complete and not to the state itself, so later states that
            // are still complete do not plan another close. A failed print plans none and leaves
            // the retry button up.
            if (current.printState.isComplete() && !previous.printState.isComplete())
                closeLater(this, m_closes);
            render();
        });
    render();
}

// The print starts when the view is first shown, not when it is built. m_started keeps a later
// show event, for instance after the window was minimised, from printing a second copy.
void OrderReceiptPrintOrderView::showEvent(QShowEvent *event)
{
    QWidget::showEvent(event);
    if (!std::exchange(m_started, true))
        startFlow(m_cubit, m_cubit->onPrintOrder(m_type));
}

QString OrderReceiptPrintOrderView::title(const Order &order, OrderPrintTypeENUM type)
{
    if (type == OrderPrintTypeENUM::receipt)
        return hasInvoice(order) ? t().printInvoice() : t().printReceipt();
    return t().printGiftcard();
}

void OrderReceiptPrintOrderView::render()
{
    const auto &s = m_cubit->state();
    const bool receipt = m_type == OrderPrintTypeENUM::receipt;
    const bool invoice = hasInvoice(s.order);
    using Face = ReceiptCopyFace;
    // Idle counts as busy: the view is drawn in its constructor, before showEvent starts the
    // print, and shows the progress face from the outset.
    const Face kind = s.printState.isComplete() ? Face::done
        : s.printState.isError()                ? Face::failed
                                                : Face::busy;
    // The listener calls this on each state, so an unchanged kind must leave the widget alone;
    // otherwise the face would be rebuilt for nothing and the retry button would lose its focus.
    if (kind == m_faceKind)
        return;
    QWidget *next = nullptr;
    if (kind == Face::busy) {
        next = working(receipt ? (invoice ? t().printingInvoiceText() : t().printingReceiptText())
                               : t().printingGiftcardText());
    } else if (kind == Face::done) {
        next = success(receipt
                ? (invoice ? t().invoiceWasSentToPrinter() : t().receiptWasSentToPrinter())
                : t().giftcardWasSentToPrinter());
    } else {
        // The button's closure may outlive the cubit, so it holds a guarded pointer and does
        // nothing once that is empty.
        const QPointer<OrderReceiptCopyCubit> cubit(m_cubit);
        next = GlobalErrorWidget::retry(
            [cubit, type = m_type] {
                if (cubit)
                    startFlow(cubit.data(), cubit->onPrintOrder(type));
            },
            t().somethingWentWrong(),
            GlobalErrorRetryOptions { .subtitle = s.printState.error.value_or(QString()) });
    }
    m_faceKind = kind;
    replaceIn(this, m_face, next);
}

namespace {

// A stand-alone dialog over one view; not closable while its own operation runs.
GlobalDialogArgs standAlone(
    const QString &title, std::function<bool()> busy, std::shared_ptr<QPointer<GlobalDialog>> self)
{
    GlobalDialogArgs a;
    a.title = title;
    a.width = 520;
    a.content = new QWidget;
    a.content->setObjectName(QStringLiteral("receiptCopyBody"));
    // The callers reach for the body's layout straight away, so it has to exist before the dialog
    // is made.
    new QVBoxLayout(a.content);
    // The dialog does not exist yet when its arguments are built, so the closure shares a pointer
    // that the caller fills in afterwards. Until then, and once the dialog is deleted, a close
    // request does nothing; while busy() is true it is ignored.
    a.onClose = [busy = std::move(busy), self] {
        if (*self && !busy())
            (*self)->closeWithoutResult();
    };
    return a;
}

} // namespace

QCoro::Task<> OrderReceiptPrintOrderView::openAsDialog(QWidget *context,
    OrderReceiptCopyRepositories repositories, Order order, OrderPrintTypeENUM type,
    std::optional<QString> receiptUid)
{
    // The order of steps matters: the shared pointer and the cubit come first because the dialog's
    // arguments capture them, then the dialog is made and stored in self, and then the view, which
    // needs both.
    auto self = std::make_shared<QPointer<GlobalDialog>>();
    auto *cubit
        = new OrderReceiptCopyCubit(order, repositories, std::nullopt, std::move(receiptUid));
    const QPointer<OrderReceiptCopyCubit> holder(cubit);
    auto *dialog = new GlobalDialog(
        standAlone(
            title(order, type),
            [holder] { return holder && holder->state().printState.isInProgress(); }, self),
        context);
    *self = dialog;
    dialog->setObjectName(QStringLiteral("orderReceiptPrintDialog"));
    // Made without a parent, as the dialog did not exist yet. From here the dialog owns the cubit
    // and deletes it with its other children.
    cubit->setParent(dialog);
    QObject::connect(dialog, &QDialog::finished, cubit, &CubitBase::close);
    // Found by the name that standAlone gives it; the two names must stay the same.
    auto *body = dialog->findChild<QWidget *>(QStringLiteral("receiptCopyBody"));
    body->layout()->setContentsMargins(0, 0, 0, 0);
    body->layout()->addWidget(new OrderReceiptPrintOrderView(cubit, type, dialog));
    co_await GlobalDialog::awaitResult<bool>(dialog);
}

// The e-mail view -----------------------------------------------------------------

OrderReceiptSendReceiptToEmailView::OrderReceiptSendReceiptToEmailView(
    OrderReceiptCopyCubit *cubit, OrderEmailTypeENUM type, GlobalDialog *closes, QWidget *parent)
    : QWidget(parent)
    , m_cubit(cubit)
    , m_type(type)
    , m_closes(closes)
{
    Q_ASSERT_X(type == OrderEmailTypeENUM::receipt || type == OrderEmailTypeENUM::giftcard,
        "OrderReceiptSendReceiptToEmailView", "Unimplemented email type");
    setObjectName(QStringLiteral("orderReceiptSendReceiptToEmailView"));
    m_layers = new QStackedLayout(this);
    // One layer shows at a time. The form is added first and so has index 0, which render() relies
    // on to bring it back.
    m_layers->setStackingMode(QStackedLayout::StackOne);
    m_form = new QWidget;
    auto *column = new QVBoxLayout(m_form);
    column->setContentsMargins(0, 0, 0, 0);
    column->setSpacing(20);
    GlobalTextFieldWidget::Args email;
    email.autofocus = true;
    email.labelText = t().emailAddress();
    email.accessibleName = t().emailAddress();
    email.initialValue = m_cubit->state().email;
    email.validator = [](const QString &text) {
        return FormValidator::validateMultiple(
            text, { [](const QString &v) { return FormValidator::ensureValidEmail(v); } }, true);
    };
    // The cubit's copy of the address is the one that is sent and compared, so each edit must
    // reach it. The edit also puts the send back to idle.
    email.onChanged = [this](const QString &text) { m_cubit->onEmailChanged(text); };
    email.onSubmitted = [this](const QString &) { submit(); };
    m_email = new GlobalTextFieldWidget(email);
    m_email->setObjectName(QStringLiteral("receiptEmailField"));
    column->addWidget(m_email);
    auto *send = GlobalButtonPrimary::submit(
        [this] { submit(); }, { .label = t().send(), .expandWidth = true });
    send->setObjectName(QStringLiteral("receiptSendButton"));
    column->addWidget(send);
    // Enter in the field, the button and the form's shortcut all lead to submit(), which is why
    // the check against a running send is there and not in the separate handlers.
    m_layers->addWidget(new GlobalFormShortcuts(m_form, { .onSubmit = [this] { submit(); } }));
    setFocusProxy(m_email->editor());
    // onStateChanged runs first and may start the customer update. render() reads the cubit's
    // state itself instead of taking current, so it draws whatever holds by then.
    m_cubit->listen(
        this, [this](const OrderReceiptCopyState &previous, const OrderReceiptCopyState &current) {
            onStateChanged(previous, current);
            render();
        });
    render();
}

void OrderReceiptSendReceiptToEmailView::onStateChanged(
    const OrderReceiptCopyState &previous, const OrderReceiptCopyState &current)
{
    // The step into complete happens once per send. The states of a following update still carry
    // the completed send, and without the comparison each of them would start the update or the
    // close again.
    if (current.sendState.isComplete() && !previous.sendState.isComplete()) {
        if (current.updateCustomerAfterSend)
            startFlow(m_cubit, m_cubit->onUpdateCustomerEmail());
        else
            closeLater(this, m_closes);
    }
    const auto &now = current.updateCustomerState;
    // The step into progress matches neither branch below. Both endings close the dialog, a failed
    // update too, since the e-mail itself has already gone out; the error is left to the banner,
    // which uses a general text when the message is absent or empty.
    if (now.status != previous.updateCustomerState.status) {
        if (now.isComplete() && now.data) {
            GlobalBanner::showSuccessBanner(t().snackbarCustomerUpdated(now.data->displayName));
            closeLater(this, m_closes);
        } else if (now.isError()) {
            GlobalBanner::showErrorBanner(
                now.error && !now.error->isEmpty() ? *now.error : t().somethingWentWrong());
            closeLater(this, m_closes);
        }
    }
}

void OrderReceiptSendReceiptToEmailView::render()
{
    const auto &s = m_cubit->state();
    const bool receipt = m_type == OrderEmailTypeENUM::receipt;
    const bool invoice = hasInvoice(s.order);
    using Face = ReceiptCopyFace;
    Face kind = Face::idle;
    // Tested before the send, because the send stays complete during the update and would
    // otherwise win. A send with an update therefore goes busy, done or updating, and then done
    // again.
    if (s.updateCustomerState.isInProgress())
        kind = Face::updating;
    else if (s.sendState.isInProgress())
        kind = Face::busy;
    else if (s.sendState.isError())
        kind = Face::failed;
    else if (s.sendState.isComplete())
        kind = Face::done;
    if (kind == Face::idle) {
        m_layers->setCurrentIndex(0);
        // Forgets the last face along with hiding it. Otherwise a later face of the same kind
        // would be taken for one already shown, and the form would stay in front.
        m_otherKind = Face::idle;
        return;
    }
    if (kind == m_otherKind)
        return;
    QWidget *next = nullptr;
    if (kind == Face::busy) {
        next = working(receipt ? (invoice ? t().sendingInvoiceText() : t().sendingReceiptText())
                               : t().sendingGiftcardText());
    } else if (kind == Face::updating) {
        next = working(t().updatingCustomer());
    } else if (kind == Face::done) {
        next = success(receipt ? (invoice ? t().theInvoiceWasSentTo(s.email.trimmed())
                                          : t().theReceiptWasSentTo(s.email.trimmed()))
                               : t().theGiftcardWasSentTo(s.email.trimmed()));
    } else {
        // Retry goes through submit() again, so an address that still differs from the prefilled
        // one brings the question back before the second attempt.
        next = GlobalErrorWidget::retry([this] { submit(); }, t().sendingReceiptToEmailErrorText());
    }
    if (m_other) {
        m_layers->removeWidget(m_other);
        m_other->deleteLater();
    }
    // The old layer is deleted later and not at once, because its retry button may be the one that
    // led here. Only the form layer is kept for the whole life of the view.
    m_other = next;
    m_otherKind = kind;
    // The form keeps its size while the other layer shows.
    m_other->setMinimumSize(m_form->sizeHint());
    m_layers->addWidget(m_other);
    m_layers->setCurrentWidget(m_other);
}

namespace {

// Takes guarded pointers by value, since the view or the cubit can disappear while the question is
// open; both are tested after the wait. The answer decides about the customer record alone: the
// e-mail is sent whatever it is. When nothing was asked, the empty answer leaves the cubit's flag
// unchanged.
QCoro::Task<> askThenSend(QPointer<OrderReceiptSendReceiptToEmailView> view,
    QPointer<OrderReceiptCopyCubit> cubit, OrderEmailTypeENUM type, bool ask)
{
    std::optional<bool> answer;
    if (ask) {
        auto question = GlobalConfirmDialog::open(view, GlobalConfirmDialogType::update,
            { .bodyText = t().orderReceiptEmailNotEqualUpdateCustomerConfirmDialogText() });
        answer = co_await std::move(question);
    }
    if (view && cubit)
        co_await cubit->onSendReceipt(type, answer);
}

} // namespace

void OrderReceiptSendReceiptToEmailView::submit()
{
    if (m_cubit->state().sendState.isInProgress())
        return;
    // An invalid address does not get as far as the question or the request; the focus goes back
    // to the field so that it can be corrected.
    if (m_email->errorText()) {
        m_email->editor()->setFocus(Qt::OtherFocusReason);
        return;
    }
    startFlow(this,
        askThenSend(QPointer<OrderReceiptSendReceiptToEmailView>(this),
            QPointer<OrderReceiptCopyCubit>(m_cubit), m_type,
            m_cubit->state().shouldPromptUpdateCustomerEmail()));
}

QCoro::Task<> OrderReceiptSendReceiptToEmailView::openAsDialog(QWidget *context,
    OrderReceiptCopyRepositories repositories, Order order, OrderEmailTypeENUM type)
{
    auto self = std::make_shared<QPointer<GlobalDialog>>();
    auto *cubit = new OrderReceiptCopyCubit(
        order, repositories, initialCustomerEmailFromOrderAndType(order, type));
    // The dialog's close check asks through this guarded pointer, so it gives false, and thereby
    // allows closing, when the cubit no longer exists.
    const QPointer<OrderReceiptCopyCubit> holder(cubit);
    auto *dialog = new GlobalDialog(
        standAlone(
            sendReceiptDialogTitle(order, type),
            [holder] { return holder && holder->state().sendState.isInProgress(); }, self),
        context);
    *self = dialog;
    dialog->setObjectName(QStringLiteral("orderReceiptEmailDialog"));
    cubit->setParent(dialog);
    QObject::connect(dialog, &QDialog::finished, cubit, &CubitBase::close);
    auto *body = dialog->findChild<QWidget *>(QStringLiteral("receiptCopyBody"));
    body->layout()->setContentsMargins(0, 0, 0, 0);
    auto *view = new OrderReceiptSendReceiptToEmailView(cubit, type, dialog);
    body->layout()->addWidget(view);
    // Focus given to the dialog passes to the view and from there, by the view's own proxy, to the
    // address editor.
    dialog->setFocusProxy(view);
    co_await GlobalDialog::awaitResult<bool>(dialog);
}

// The copy dialog -------------------------------------------------------------------

OrderReceiptCopyDialog::OrderReceiptCopyDialog(OrderReceiptCopyRepositories repositories,
    std::optional<Customer> customer, Order order, OrderEmailTypeENUM type, QWidget *parent)
    : GlobalDialog(
        [] {
            // The base class needs its arguments before this object's members exist, so they are
            // built in a lambda that captures nothing. The order is copied into the cubit; the
            // view later reads it from the state.
            GlobalDialogArgs a;
            a.title = t().printOrDownload();
            a.width = 520;
            a.content = new QWidget;
            a.content->setObjectName(QStringLiteral("receiptCopyBody"));
            new QVBoxLayout(a.content);
            return a;
        }(),
        parent)
    , m_cubit(new OrderReceiptCopyCubit(order, repositories,
          initialCustomerEmailFromOrderAndType(order, type), std::nullopt, this))
    , m_customer(std::move(customer))
    , m_type(type)
{
    setObjectName(QStringLiteral("orderReceiptCopyDialog"));
    contentArea()
        ->findChild<QWidget *>(QStringLiteral("receiptCopyBody"))
        ->layout()
        ->setContentsMargins(0, 0, 0, 0);
    m_cubit->listen(
        this, [this](const OrderReceiptCopyState &previous, const OrderReceiptCopyState &current) {
            auto &overlay = GlobalLoadingOverlayWidget::of(this);
            const bool pdfBusy
                = current.downloadPdfState.isInProgress() || current.printAsPdfState.isInProgress();
            const bool wasBusy = previous.downloadPdfState.isInProgress()
                || previous.printAsPdfState.isInProgress();
            // The overlay is hidden on the step out of busy only, so states of other operations
            // leave it alone. For a PDF it goes up with the download and comes down before the
            // host's print or save dialog opens.
            if (pdfBusy)
                overlay.show();
            else if (wasBusy)
                overlay.hide();
            // No comparison with the previous state is made: copyWith drops a PDF outcome from the
            // next state it builds unless it is passed again. An empty error text is replaced by
            // the general one.
            for (const auto *op :
                { &current.downloadPdfState.error, &current.printAsPdfState.error }) {
                if (*op)
                    GlobalBanner::showErrorBanner(
                        op->value().isEmpty() ? t().somethingWentWrong() : **op);
            }
            if (current.downloadPdfState.isComplete() && current.downloadPdfState.data)
                GlobalBanner::showSuccessBanner(
                    t().fileWasDownloaded(*current.downloadPdfState.data));
            // Only the title follows the state; the face changes by the menu.
            if (auto *title = findChild<MaxLinesLabel *>(QStringLiteral("globalDialogTitle")))
                title->setFullText(currentTitle());
        });
    connect(this, &QDialog::finished, m_cubit, &CubitBase::close);
    render();
}

// Without an invoice, being settled is enough. With one, the device settings decide whether
// sending by hand is allowed, and they are asked with a null customer when the dialog was opened
// without one.
bool OrderReceiptCopyDialog::canSendReceipt() const
{
    const Order &order = m_cubit->state().order;
    if (order.settleState != OrderSettleStateENUM::complete)
        return false;
    return !order.invoiceSettlement()
        || !shared_device::info().isManualSendingOfInvoiceDisabled(
            m_customer ? &*m_customer : nullptr);
}

QString OrderReceiptCopyDialog::currentTitle() const
{
    const auto &s = m_cubit->state();
    // The order of the tests sets the priority: a failed send replaces the title in whichever view
    // is showing, then an order not yet settled gets the A4 title, and only then does the view
    // count.
    if (s.sendState.isError())
        return t().sendingToEmailErrorText();
    if (s.order.settleState != OrderSettleStateENUM::complete)
        return t().print() + QStringLiteral(" (A4)");
    switch (m_view) {
    case View::sendReceipt:
    case View::sendGiftcard:
        return sendReceiptDialogTitle(s.order, m_type);
    case View::printReceipt:
        return hasInvoice(s.order) ? t().printInvoice() : t().printReceipt();
    case View::printGiftcard:
        return t().printGiftcard();
    case View::menu:
        break;
    }
    return t().printOrDownload();
}

void OrderReceiptCopyDialog::show(View view)
{
    // The way leads from the menu to one view and not back. A second request, such as a quick
    // click on another entry, is ignored, so it cannot replace a view whose print or send has
    // begun.
    if (m_view != View::menu)
        return;
    m_view = view;
    render();
}

QWidget *OrderReceiptCopyDialog::menu()
{
    const auto &s = m_cubit->state();
    const bool settled = s.order.settleState == OrderSettleStateENUM::complete;
    QList<QWidget *> entries;
    QWidget *focus = nullptr;
    // Collects the buttons in the order of the calls. The first enabled entry that asks for the
    // focus gets it; a disabled one is passed over, and with no taker the dialog's focus proxy is
    // left as it was.
    const auto entry = [&](const QString &text, KitIcon icon, std::function<void()> action,
                           bool autofocus, bool disabled = false, QString trailing = {}) {
        ButtonArgs args { .label = text,
            .icon = icon,
            .leftAligned = true,
            .expandWidth = true,
            .disabled = disabled };
        if (!trailing.isEmpty())
            args.suffixWidget = copyLabel(trailing, TextStyleRole::bodySmall);
        auto *button = new GlobalButtonSecondary(args, std::move(action));
        button->setAccessibleName(text);
        entries << button;
        if (autofocus && !disabled && !focus)
            focus = button;
    };
    const QPointer<OrderReceiptCopyCubit> cubit(m_cubit);
    if (m_type == OrderEmailTypeENUM::receipt) {
        if (settled) {
            // On a settled order the entry stays visible when it cannot be used, disabled and with
            // the reason beside it, instead of disappearing.
            const bool printable = s.showPrintReceiptButton();
            entry(
                t().printOnReceiptPrinter(), KitIcon::print, [this] { show(View::printReceipt); },
                true, !printable, printable ? QString() : t().noPrinterAvailable());
        }
        entry(
            t().print() + QStringLiteral(" (A4)"), KitIcon::print,
            [cubit] {
                if (cubit)
                    startFlow(cubit.data(), cubit->onPrintOrderAsPdf());
            },
            !settled);
        // Offered whether or not the order is settled. An open order thus has two entries, A4
        // print and download, with the focus on the print.
        entry(
            t().download() + QStringLiteral(" (A4)"), KitIcon::download,
            [cubit] {
                if (cubit)
                    startFlow(cubit.data(), cubit->onDownloadOrderAsPdf());
            },
            false);
        if (canSendReceipt())
            entry(
                t().sendToEmail(), KitIcon::email, [this] { show(View::sendReceipt); }, false);
    } else {
        // The gift card menu has no A4 entries, and both of its entries depend on a settled order
        // with delivered gift cards.
        if (s.showSendGiftcardButton())
            entry(
                t().sendToEmail(), KitIcon::email, [this] { show(View::sendGiftcard); }, true);
        if (s.showPrintGiftcardButton())
            entry(
                t().print(), KitIcon::print, [this] { show(View::printGiftcard); }, false);
    }
    auto *list = new GlobalKeyboardTraversalListWidget(entries, 12);
    list->setObjectName(QStringLiteral("receiptCopyMenu"));
    if (focus)
        setFocusProxy(focus);
    return list;
}

void OrderReceiptCopyDialog::render()
{
    QWidget *next = nullptr;
    switch (m_view) {
    case View::menu:
        next = menu();
        break;
    case View::sendReceipt:
        next = new OrderReceiptSendReceiptToEmailView(m_cubit, OrderEmailTypeENUM::receipt, this);
        break;
    case View::sendGiftcard:
        next = new OrderReceiptSendReceiptToEmailView(m_cubit, OrderEmailTypeENUM::giftcard, this);
        break;
    case View::printReceipt:
        next = new OrderReceiptPrintOrderView(m_cubit, OrderPrintTypeENUM::receipt, this);
        break;
    case View::printGiftcard:
        next = new OrderReceiptPrintOrderView(m_cubit, OrderPrintTypeENUM::giftcard, this);
        break;
    }
    // The menu has already chosen its own button as focus proxy in menu(), which must not be
    // overwritten with the list.
    if (m_view != View::menu)
        setFocusProxy(next);
    replaceIn(contentArea()->findChild<QWidget *>(QStringLiteral("receiptCopyBody")), m_face, next);
    // A first render from the constructor happens before the dialog is shown and leaves the focus
    // to the proxy. Later the menu button that had the focus goes away, so the new view has to
    // take it.
    if (isVisible())
        next->setFocus(Qt::OtherFocusReason);
    if (auto *title = findChild<MaxLinesLabel *>(QStringLiteral("globalDialogTitle")))
        title->setFullText(currentTitle());
}

QCoro::Task<> OrderReceiptCopyDialog::open(QWidget *context,
    OrderReceiptCopyRepositories repositories, std::optional<Customer> customer, Order order,
    OrderEmailTypeENUM type)
{
    auto *dialog = new OrderReceiptCopyDialog(
        repositories, std::move(customer), std::move(order), type, context);
    // Finishes when the dialog does. The awaited value is not passed on: outcomes have been shown
    // to the user already, and the caller learns just that the dialog is closed.
    co_await GlobalDialog::awaitResult<bool>(dialog);
}
