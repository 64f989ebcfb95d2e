/*
 * Provides the dialogs for choosing a settlement, registering a payment on it and listing its
 * payments. Each dialog has a static open coroutine that creates it and waits for its result. The
 * registration dialog passes field edits to its cubit and reacts to the cubit's state changes with
 * the overlay, the banners and finally its own closing. The list dialog shows one of three faces,
 * loading, failed or rows, chosen from its cubit's state, and its retry starts the cubit's load
 * again.
 */
#include "features/orders/order_details_open/invoice_payments/invoice_payments_dialogs.h"

#include "api/api_helper.h"
#include "data/support/flows/start_flow.h"
#include "data/support/money/price.h"
#include "features/paging/global_list_item.h"
#include "features/shared/device_context.h"
#include "features/shared/loaded_list_frame.h"
#include "l10n/formatting.h"
#include "l10n/localizations.h"
#include "ui/banner/global_banner.h"
#include "ui/fields/global_amount_text_field_widget.h"
#include "ui/fields/global_date_field_widget.h"
#include "ui/fields/global_text_field_widget.h"
#include "ui/keys/callback_shortcuts.h"
#include "ui/keys/keyboard_traversal.h"
#include "ui/overlay/global_loading_overlay_widget.h"
#include "ui/theme/app_theme.h"
#include "ui/widgets/global_button.h"

#include <QFrame>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QScrollArea>
#include <QVBoxLayout>

namespace {

// Plain text is set explicitly because a QLabel otherwise guesses the format, and names or
// references containing markup would be rendered as such.
QLabel *paymentsLabel(const QString &text, TextStyleRole role = TextStyleRole::bodyMedium)
{
    auto *label = new QLabel(text);
    label->setTextFormat(Qt::PlainText);
    setTextStyle(label, role);
    return label;
}

// Amounts are whole hundredths throughout: 12550 stands for 125.50.
QString amountText(qint64 hundredths)
{
    return toPrice(hundredths).displayable();
}

QWidget *settlementRow(const Settlement &s, std::function<void()> onChosen, bool autofocus)
{
    auto *body = new QWidget;
    auto *row = new QHBoxLayout(body);
    row->setContentsMargins(0, 0, 0, 0);
    auto *left = new QVBoxLayout;
    left->addWidget(paymentsLabel(
        t().total() + QStringLiteral(": ") + amountText(s.amount), TextStyleRole::titleSmall));
    auto *created
        = paymentsLabel(formatDate(s.createdAt) + QStringLiteral(" ") + formatTime(s.createdAt));
    created->setProperty("muted", true);
    left->addWidget(created);
    row->addLayout(left, 1);
    auto *right = new QVBoxLayout;
    const auto line = [right](const QString &text) {
        right->addWidget(paymentsLabel(text), 0, Qt::AlignRight);
    };
    line(t().paid() + QStringLiteral(": ") + amountText(s.paymentAmount));
    // The credited line appears only when something was credited, so a row has two or three
    // amounts on its right side.
    if (s.creditAmount > 0)
        line(t().credited() + QStringLiteral(": ") + amountText(s.creditAmount));
    line(t().outstanding() + QStringLiteral(": ") + amountText(s.balanceAmount()));
    row->addLayout(right);
    auto *item = new GlobalListItem({ .body = body,
        .onTap = std::move(onChosen),
        .autofocus = autofocus,
        .forwardArrow = true });
    item->setAccessibleName(t().total() + QStringLiteral(" ") + amountText(s.amount));
    return item;
}

} // namespace

// The choice of settlement ---------------------------------------------------

SelectInvoiceSettlementDialog::SelectInvoiceSettlementDialog(
    QList<Settlement> settlements, QWidget *parent)
    : GlobalDialog(
        [] {
            GlobalDialogArgs a;
            a.title = t().selectInvoice();
            a.intrinsicWidth = true;
            return a;
        }(),
        parent)
{
    setObjectName(QStringLiteral("selectInvoiceSettlementDialog"));
    auto *rows = new QWidget;
    auto *column = new QVBoxLayout(rows);
    column->setContentsMargins(0, 0, 0, 0);
    column->setSpacing(8);
    // Serves twice: while it is null the row being built asks for the focus, and after the loop it
    // becomes the dialog's focus proxy. Each row's callback copies its settlement, as the list is
    // gone by the time a row is chosen.
    QWidget *first = nullptr;
    for (const Settlement &s : settlements) {
        // The first row has the keyboard: Enter takes it.
        auto *row = settlementRow(
            s, [this, s] { closeWith(s); }, !first);
        column->addWidget(row);
        if (!first)
            first = row;
    }
    auto *scroll = new QScrollArea;
    scroll->setWidgetResizable(true);
    scroll->setFrameShape(QFrame::NoFrame);
    scroll->setWidget(rows);
    scroll->setMinimumWidth(520);
    // Allows 80 pixels a row up to 480: three settlements give 240, six or more give 480 and the
    // rest is reached by scrolling.
    scroll->setMinimumHeight(qMin(480, int(settlements.size()) * 80));
    setContent(scroll);
    // An empty list has no row to take the focus, so the proxy is left alone.
    if (first)
        setFocusProxy(first);
}

QCoro::Task<std::optional<Settlement>> SelectInvoiceSettlementDialog::open(
    QWidget *context, QList<Settlement> settlements)
{
    auto *dialog = new SelectInvoiceSettlementDialog(std::move(settlements), context);
    co_return co_await GlobalDialog::awaitResult<Settlement>(dialog);
}

// Registering a payment ------------------------------------------------------

namespace {

QWidget *keyValues(const Order &order, const Settlement &settlement)
{
    auto *box = new QWidget;
    auto *grid = new QGridLayout(box);
    grid->setContentsMargins(0, 0, 0, 0);
    grid->setHorizontalSpacing(36);
    grid->setVerticalSpacing(4);
    int row = 0;
    // Captures the grid and the row counter by reference, so it must not be kept beyond this
    // function.
    const auto add = [&](const QString &key, QLabel *value) {
        grid->addWidget(paymentsLabel(key), row, 0);
        grid->addWidget(value, row, 1);
        ++row;
    };
    // The document number once the invoice has one; an order not yet
    // invoiced has none, and no empty brackets stand for it.
    QString numberText = order.orderNumber.toHtmlEscaped();
    // A voucher number of blanks alone counts as none. Both numbers are escaped because the label
    // renders rich text; order 1001 with voucher 77 reads 1001 (77), the 77 in bold.
    if (!order.voucherNumber.trimmed().isEmpty())
        numberText += QStringLiteral(" (<b>") + order.voucherNumber.toHtmlEscaped()
            + QStringLiteral("</b>)");
    auto *number = new QLabel(numberText);
    number->setObjectName(QStringLiteral("registerPaymentOrderNumber"));
    number->setTextFormat(Qt::RichText);
    setTextStyle(number, TextStyleRole::bodyMedium);
    add(t().order(), number);
    add(t().invoiceAmount(), paymentsLabel(amountText(settlement.amount)));
    add(t().paidIn(), paymentsLabel(amountText(settlement.paymentAmount)));
    auto *outstanding = paymentsLabel(amountText(settlement.balanceAmount()));
    outstanding->setObjectName(QStringLiteral("outstandingAmount"));
    outstanding->setStyleSheet(QStringLiteral("color: #D5110F;"));
    add(t().outstanding(), outstanding);
    // Column 2 holds nothing and takes the spare width, which keeps the values close to their
    // keys.
    grid->setColumnStretch(2, 1);
    return box;
}

// An empty result means the text is valid. Text that cannot be parsed and an amount of zero or
// less get different messages.
ValidationResult amountRule(const QString &text)
{
    const std::optional<qint64> value = parseStringToApiDecimalValueOrNull(text);
    if (!value)
        return t().invalidAmount();
    if (*value <= 0)
        return t().amountMustExceedZero();
    return std::nullopt;
}

} // namespace

RegisterPaymentDialog::RegisterPaymentDialog(
    Order order, Settlement settlement, OrderRepository &orders, QWidget *parent)
    : GlobalDialog(
        [this] {
            // This lambda runs while the base class is being built, before m_cubit is set. It may
            // capture this, but m_cubit can be read only inside onClose, which is called later.
            GlobalDialogArgs a;
            a.title = t().registerPayment();
            a.intrinsicWidth = true;
            a.onClose = [this] {
                // Not while the registration is under way: its answer decides.
                if (!m_cubit->state().registerPaymentState.isInProgress())
                    closeWithoutResult();
            };
            return a;
        }(),
        parent)
    , m_cubit(new RegisterPaymentCubit(order, settlement, orders, this))
{
    setObjectName(QStringLiteral("registerPaymentDialog"));
    // A reference into the cubit's state, used to fill the fields while the dialog is built; the
    // callbacks below do not capture it.
    const RegisterPaymentState &s = m_cubit->state();
    auto *form = new QWidget;
    auto *column = new QVBoxLayout(form);
    column->setContentsMargins(0, 0, 0, 0);
    column->setSpacing(16);
    column->addWidget(keyValues(s.order, s.settlement));
    auto *divider = new QFrame;
    divider->setFrameShape(QFrame::HLine);
    column->addWidget(divider);

    // Starts with the outstanding balance, the amount the cubit's first state holds. Zero is
    // refused by amountRule even though allowZero is set.
    m_amount = new GlobalAmountTextFieldWidget({
        .autofocus = true,
        .initialValue = toPrice(s.amount).displayableRaw(),
        .labelText = t().amount(),
        .suffixText = shared_device::info().currencyCode(),
        .onChanged =
            [this](const QString &text) {
                // Text that cannot be parsed is passed on as 0. The state thus never keeps an
                // older amount than the field shows, and 0 both disables the button and stops a
                // submit.
                m_cubit->onAmountChanged(parseStringToApiDecimalValueOrNull(text).value_or(0));
            },
        .textAlign = Qt::AlignCenter,
        .isRequired = true,
        .allowDecimals = true,
        .allowNegative = false,
        .allowZero = true,
        .validator = amountRule,
        .accessibleName = t().amount(),
    });
    m_amount->setObjectName(QStringLiteral("registerPaymentAmountField"));
    // The invoice's creation day, in local time, is the earliest day offered. An invalid creation
    // time sets no lower limit.
    const QDate created = s.settlement.createdAt.toLocalTime().date();
    m_paidAt = new GlobalDateFieldWidget({
        .labelText = t().paid(),
        .initialDate = s.paidAt,
        .firstDate = created.isValid() ? std::optional<QDate>(created) : std::nullopt,
        .onChanged = [this](std::optional<QDate> day) { m_cubit->onPaidAtDateChanged(day); },
    });
    m_paidAt->setObjectName(QStringLiteral("registerPaymentPaidAtField"));
    m_paidAt->setAccessibleName(t().paid());
    auto *pair = new QWidget;
    auto *pairRow = new QHBoxLayout(pair);
    pairRow->setContentsMargins(0, 0, 0, 0);
    pairRow->setSpacing(20);
    pairRow->addWidget(m_amount, 1);
    pairRow->addWidget(m_paidAt, 1);

    GlobalTextFieldWidget::Args reference;
    reference.labelText = t().externalReference();
    reference.accessibleName = t().externalReference();
    reference.onChanged
        = [this](const QString &text) { m_cubit->onExternalReferenceChanged(text); };
    m_reference = new GlobalTextFieldWidget(reference);
    m_reference->setObjectName(QStringLiteral("registerPaymentReferenceField"));

    m_register = GlobalButtonPrimary::submit(
        [this] { submit(); }, { .label = t().register_(), .expandWidth = true });
    m_register->setObjectName(QStringLiteral("registerPaymentButton"));
    column->addWidget(new GlobalKeyboardTraversalListWidget({ pair, m_reference, m_register }, 20));
    // The keyboard reaches submit() without passing through the button, so submit() has to make
    // its own checks and cannot rely on the button being disabled.
    setContent(new GlobalFormShortcuts(form, { .onSubmit = [this] { submit(); } }));
    setFocusProxy(m_amount->editor());

    // Compares the previous state with the current one, because edits emit states too. Reacting to
    // the current state alone would repeat a banner whenever something else changed.
    m_cubit->listen(
        this, [this](const RegisterPaymentState &previous, const RegisterPaymentState &current) {
            const auto &was = previous.registerPaymentState;
            const auto &now = current.registerPaymentState;
            auto &overlay = GlobalLoadingOverlayWidget::of(this);
            // The overlay is hidden only on leaving the running state, so a state change outside a
            // registration does not touch it.
            if (now.isInProgress())
                overlay.show();
            else if (was.isInProgress())
                overlay.hide();
            if (now.isError() && !was.isError())
                GlobalBanner::showErrorBanner(now.error.value_or(t().somethingWentWrong()));
            // Closing with the payment makes it the result that open() returns. It is the
            // backend's stored payment, so the banner shows the registered amount and not the
            // field's text.
            if (now.isComplete() && !was.isComplete() && now.data) {
                GlobalBanner::showSuccessBanner(t().orderPaymentRegistrationSuccessBannerText(
                    toPrice(now.data->amount).displayable(), shared_device::info().currencyCode()));
                closeWith(*now.data);
            }
            render();
        });
    // Closes the cubit as soon as the dialog finishes, without waiting for the dialog to be
    // destroyed as its parent.
    connect(this, &QDialog::finished, m_cubit, &CubitBase::close);
    render();
}

// Follows the amount and the progress only. A wrong date leaves the button enabled and is stopped
// in submit().
void RegisterPaymentDialog::render()
{
    const auto &s = m_cubit->state();
    m_register->setDisabled(s.amount <= 0);
    m_register->setWorking(s.registerPaymentState.isInProgress());
}

void RegisterPaymentDialog::submit()
{
    if (m_cubit->state().registerPaymentState.isInProgress())
        return;
    // The fields' errors and the state's amount are both checked: the date's error is known only
    // to its field, while the amount in the state is what would be sent.
    const bool amountFails = m_amount->errorText().has_value();
    const bool dateFails = m_paidAt->errorText().has_value();
    if (amountFails || dateFails || m_cubit->state().amount <= 0)
        return;
    startFlow(this, m_cubit->onSubmitted());
}

QCoro::Task<std::optional<SettlementPayment>> RegisterPaymentDialog::open(
    QWidget *context, Order order, Settlement settlement, OrderRepository &orders)
{
    auto *dialog
        = new RegisterPaymentDialog(std::move(order), std::move(settlement), orders, context);
    co_return co_await GlobalDialog::awaitResult<SettlementPayment>(dialog);
}

// The payments list ----------------------------------------------------------

namespace {

// One column of the payments table, shared by the header and the payment lines so that their
// widths agree.
struct PaymentColumn {
    QString header;
    int width; // 0: shares the rest
};

// The order here is binding: paymentItem() lists its cells in the same order, and paymentLine()
// finds each cell's width by position.
QList<PaymentColumn> paymentColumns()
{
    return { { t().amount(), 140 }, { t().datePaid(), 180 }, { t().dateRegistered(), 180 },
        { t().registeredBy(), 0 }, { t().externalReference(), 0 } };
}

// Takes no more cells than there are columns, as it indexes the columns by cell. In a header 1000
// wide, the margins take 32, the four gaps 64 and the fixed columns 500, which leaves 404, or
// about 202 for each of the two open columns.
QWidget *paymentLine(const QList<QWidget *> &cells, bool header)
{
    auto *line = new QWidget;
    auto *row = new QHBoxLayout(line);
    // Only the header has side margins of its own; a payment line becomes the body of a
    // GlobalListItem and is given none.
    row->setContentsMargins(header ? 16 : 0, 0, header ? 16 : 0, 0);
    row->setSpacing(16);
    const QList<PaymentColumn> columns = paymentColumns();
    for (int i = 0; i < cells.size(); ++i) {
        if (columns[i].width > 0) {
            cells[i]->setFixedWidth(columns[i].width);
            row->addWidget(cells[i]);
        } else {
            row->addWidget(cells[i], 1);
        }
    }
    return line;
}

QWidget *paymentsHeader()
{
    QList<QWidget *> cells;
    // A title longer than its share ("Externe Referenz") wraps between its
    // words rather than running under its neighbour.
    for (const auto &column : paymentColumns()) {
        QLabel *title = paymentsLabel(column.header, TextStyleRole::titleSmall);
        title->setWordWrap(true);
        cells << title;
    }
    auto *header = paymentLine(cells, true);
    header->setObjectName(QStringLiteral("paymentListHeader"));
    return header;
}

// The cells must keep the order of paymentColumns(), or values would stand under the wrong titles.
QWidget *paymentItem(const SettlementPayment &p)
{
    auto *body = paymentLine(
        { paymentsLabel(amountText(p.amount)), paymentsLabel(formatDate(p.paidAt)),
            paymentsLabel(formatDate(p.createdAt) + QStringLiteral(" ") + formatTime(p.createdAt)),
            paymentsLabel(p.createdBy), paymentsLabel(p.externalReference) },
        false);
    // Focusable, but activating a payment does nothing.
    auto *item = new GlobalListItem({ .body = body, .onTap = [] {} });
    item->setAccessibleName(amountText(p.amount) + QStringLiteral(" ") + formatDate(p.paidAt));
    return item;
}

} // namespace

// The cubit is created without a parent and starts loading at once; the constructor below takes it
// over.
PaymentsListDialog::PaymentsListDialog(
    Order order, Settlement settlement, OrderRepository &orders, QWidget *parent)
    : PaymentsListDialog(
        new PaymentsListCubit(std::move(order), orders, std::move(settlement)), parent)
{
}

PaymentsListDialog::PaymentsListDialog(PaymentsListCubit *cubit, QWidget *parent)
    : GlobalDialog(
        [] {
            GlobalDialogArgs a;
            a.title = t().invoicePayments();
            a.width = 1000;
            // render() finds this frame again by its object name, so the name here and the one
            // there must stay the same.
            a.content = new LoadedListFrame(
                { .minimumListHeight = 320, .listName = t().invoicePayments() });
            a.content->setObjectName(QStringLiteral("paymentsListBody"));
            return a;
        }(),
        parent)
    , m_cubit(cubit)
{
    // The dialog becomes the owner of the cubit it was given, which is then deleted with it.
    m_cubit->setParent(this);
    setObjectName(QStringLiteral("paymentsListDialog"));
    connect(m_cubit, &CubitBase::stateChanged, this, [this] { render(); });
    connect(this, &QDialog::finished, m_cubit, &CubitBase::close);
    // The cubit may have changed state before the connection above was made, so the first face is
    // drawn from its present state and not left to a signal.
    render();
}

void PaymentsListDialog::render()
{
    const auto &payments = m_cubit->state().payments;
    const Face kind = payments.isError() ? Face::failed
        : payments.isComplete()          ? Face::shown
                                         : Face::loading;
    // A repeated loading or failed state changes nothing on screen and is skipped. Rows are
    // rebuilt each time, since the payments may differ. A second failure after a retry still
    // shows, because the loading face came in between.
    if (kind == m_faceKind && kind != Face::shown)
        return;
    m_faceKind = kind;
    auto *frame = contentArea()->findChild<LoadedListFrame *>(QStringLiteral("paymentsListBody"));
    if (kind == Face::loading) {
        frame->showLoading();
        return;
    }
    if (kind == Face::failed) {
        // The frame keeps this callback, so it holds a guarded pointer and does nothing once the
        // cubit is gone.
        const QPointer<PaymentsListCubit> cubit(m_cubit);
        frame->showError(payments.error.value_or(QString()), [cubit] {
            if (cubit)
                startFlow(cubit.data(), cubit->onInit());
        });
        return;
    }
    QList<QWidget *> rows;
    for (const SettlementPayment &p : *payments.data)
        rows << paymentItem(p);
    // The focus moves to the row that showRows() returns; when it returns none, the focus proxy
    // stays as it was.
    if (QWidget *first = frame->showRows(paymentsHeader(), rows))
        setFocusProxy(first);
}

QCoro::Task<> PaymentsListDialog::open(
    QWidget *context, Order order, Settlement settlement, OrderRepository &orders)
{
    auto *dialog = new PaymentsListDialog(std::move(order), std::move(settlement), orders, context);
    // The list has no result to hand back; the wait only lets the caller continue once the dialog
    // has closed.
    co_await GlobalDialog::awaitResult<bool>(dialog);
}
