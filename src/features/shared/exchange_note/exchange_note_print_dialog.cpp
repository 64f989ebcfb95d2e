/*
 * Prints an exchange note for one order line at a time, valid until a date the user picks. The
 * cubit holds the date and the progress of the print; the dialog writes the date to it, starts a
 * print from a line's button and redraws from the states it emits. A button press goes through
 * print to onPrintExchangeNote, which sends the request to the receipt or the order repository,
 * and the outcome comes back through render as a banner.
 */
#include "features/shared/exchange_note/exchange_note_print_dialog.h"

#include "data/models/orders/order_request_model.h"
#include "data/repository/order_repository.h"
#include "data/repository/receipt_repository.h"
#include "data/support/flows/start_flow.h"
#include "data/support/session/user_manager.h"
#include "features/shared/device_context.h"
#include "l10n/formatting.h"
#include "l10n/localizations.h"
#include "ui/banner/global_banner.h"
#include "ui/fields/global_date_form_field_widget.h"
#include "ui/fields/global_text_field_widget.h"
#include "ui/keys/key_router.h"
#include "ui/theme/app_theme.h"
#include "ui/widgets/global_button.h"

#include <QGridLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QScrollArea>
#include <QTimer>
#include <QVBoxLayout>

ExchangeNotePrintCubit::ExchangeNotePrintCubit(QDate initialValidUntil, OrderRepository &orders,
    QString orderUid, ReceiptRepository &receipts, std::optional<QString> receiptUid,
    QString storeUid, QString tenantUid, QObject *parent)
    : Cubit(ExchangeNotePrintState {}, parent)
    , m_orders(orders)
    , m_receipts(receipts)
    , m_orderUid(std::move(orderUid))
    , m_receiptUid(std::move(receiptUid))
    , m_storeUid(std::move(storeUid))
    , m_tenantUid(std::move(tenantUid))
{
    // The base class starts with a default state, so the first date has to be emitted before
    // anything reads it.
    emitState({ .exchangeNoteValidUntil = initialValidUntil });
}

void ExchangeNotePrintCubit::onDateChanged(QDate date)
{
    emitState({ .exchangeNoteValidUntil = date });
}

QCoro::Task<> ExchangeNotePrintCubit::onPrintExchangeNote(QString orderItemUid)
{
    // One print runs at a time: a press on any line's button is ignored until the current one has
    // ended.
    if (state().printExchangeNoteState.isInProgress())
        co_return;
    const QDate until = state().exchangeNoteValidUntil;
    OrderPrintRequest request;
    request.type = OrderPrintTypeENUM::exchangenote;
    request.orderItemUids = QList<QString> { orderItemUid };
    // The chosen day is sent as its first moment in local time, so 24 December goes out as 24
    // December 00:00.
    request.exchangenoteValidUntil = QDateTime(until, QTime(0, 0));
    // Uids and request are captured as copies and the repositories by address, so the work itself
    // doesn't read the cubit's members. The repositories must outlive the print.
    auto print = [orders = &m_orders, receipts = &m_receipts, request, orderUid = m_orderUid,
                     receiptUid = m_receiptUid, storeUid = m_storeUid,
                     tenant = m_tenantUid]() -> QCoro::Task<> {
        // An empty receipt uid counts as none and prints by the order.
        if (receiptUid && !receiptUid->isEmpty())
            co_await receipts->printReceipt(request, *receiptUid, storeUid, tenant);
        else
            co_await orders->printOrder(request, orderUid, storeUid, tenant);
    };
    // While it runs, the line being printed is its subject.
    co_await run<AsyncState<>>(
        [orderItemUid](const ExchangeNotePrintState &now, AsyncState<> printing) {
            // The date has to be carried over by hand, because the state is built new at each
            // step. Left out, it would fall back to its default and the next print would send
            // that.
            return ExchangeNotePrintState { .printExchangeNoteState = printing.isInProgress()
                    ? AsyncState<>::inProgress(orderItemUid)
                    : std::move(printing),
                .exchangeNoteValidUntil = now.exchangeNoteValidUntil };
        },
        std::move(print));
}

// ---- The dialog ----------------------------------------------------------------

ExchangeNotePrintDialog::ExchangeNotePrintDialog(Order order, OrderRepository &orders,
    ReceiptRepository &receipts, std::optional<QString> receiptUid, QDate today, QWidget *parent)
    : GlobalDialog({ .title = t().exchangeNote() }, parent)
    , m_order(std::move(order))
{
    setObjectName(QStringLiteral("exchangeNotePrintDialog"));
    const VivoDudu &user = UserManager::instance().user();
    // The user's own store and tenant come first, and the linked device's stand in where they are
    // empty. The number of valid days is read from the device's store in either case.
    const QString store = user.storeUid.isEmpty() ? shared_device::store().storeUid : user.storeUid;
    const QString tenant = user.tenantUid.isEmpty() ? shared_device::tenantUid() : user.tenantUid;
    // Opened on 1 March with 30 valid days, the dialog starts at 31 March.
    const QDate initial = today.addDays(shared_device::store().exchangenoteValidDays);
    m_cubit = std::make_unique<ExchangeNotePrintCubit>(
        initial, orders, m_order.orderUid, receipts, std::move(receiptUid), store, tenant);

    auto *content = new QWidget;
    auto *column = new QVBoxLayout(content);
    column->setContentsMargins(0, 0, 0, 0);
    column->setSpacing(16);
    m_date = new GlobalDateFormFieldWidget({
        .invalidFormatText = t().invalidDate(),
        .outOfRangeText = t().invalidDate(),
        .labelText = t().validTo(),
        .firstDate = today,
        .initialDate = initial,
        .lastDate = today.addDays(365),
        .onChanged =
            [this](std::optional<QDate> date) {
                // Only a real date reaches the cubit, which otherwise keeps the last one. print
                // checks the field for errors, so that older date isn't sent in place of a wrong
                // entry.
                if (date && m_cubit)
                    m_cubit->onDateChanged(*date);
            },
    });
    m_date->field()->editor()->setAccessibleName(t().validTo());
    column->addWidget(m_date);

    auto *table = new QWidget;
    // Its titles take the theme's text colour, as a list header's do: the
    // label style alone is drawn for a dark header and vanishes on the
    // table's light ground.
    table->setProperty("listHeader", true);
    auto *grid = new QGridLayout(table);
    grid->setContentsMargins(0, 0, 0, 0);
    grid->setHorizontalSpacing(16);
    const auto header = [grid](const QString &text, int col) {
        auto *label = new QLabel(text);
        label->setTextFormat(Qt::PlainText);
        setTextStyle(label, TextStyleRole::labelMedium);
        grid->addWidget(label, 0, col);
    };
    header(t().sku(), 1);
    header(t().name(), 2);
    // Row 0 holds the titles. Column 0 has none, as it holds the print buttons.
    int row = 1;
    for (const OrderItem &item : m_order.items) {
        // A copy, because the button's handler runs long after this loop has ended.
        const QString uid = item.orderItemUid;
        auto *button = new GlobalButtonIcon(
            { .label = t().print() + u' ' + item.name, .icon = KitIcon::print },
            [this, uid] { print(uid); });
        button->setObjectName(QStringLiteral("exchangeNotePrint"));
        grid->addWidget(button, row, 0);
        const auto cell = [grid, row](const QString &text, int col) {
            auto *label = new QLabel(text);
            label->setTextFormat(Qt::PlainText);
            grid->addWidget(label, row, col);
        };
        cell(item.sku, 1);
        cell(item.name, 2);
        m_buttons << button;
        ++row;
    }
    grid->setColumnStretch(2, 1);
    for (int i = 0; i < m_buttons.size(); ++i) {
        // The arrow keys walk the buttons as one column, with the date field above the first. The
        // index stays right because m_buttons isn't changed after this point.
        addKeyHandler(m_buttons[i], [this, i](const QKeyEvent &event) {
            if (event.type() != QEvent::KeyPress || event.modifiers() != Qt::NoModifier)
                return KeyResult::ignored;
            // With three buttons, Down on the last gives 3, which is out of range; the key is
            // still taken, so the focus stays put. Keys other than the arrows give -1 and are
            // passed on.
            const int next = event.key() == Qt::Key_Down ? i + 1
                : event.key() == Qt::Key_Up              ? i - 1
                                                         : -1;
            if (event.key() == Qt::Key_Up && i == 0) {
                m_date->field()->editor()->setFocus(Qt::BacktabFocusReason);
                return KeyResult::handled;
            }
            if (next < 0 || next >= m_buttons.size())
                return event.key() == Qt::Key_Down ? KeyResult::handled : KeyResult::ignored;
            m_buttons[next]->setFocus(Qt::TabFocusReason);
            return KeyResult::handled;
        });
    }
    auto *scroll = new QScrollArea;
    scroll->setWidgetResizable(true);
    scroll->setFrameShape(QFrame::NoFrame);
    // Without this the scroll area could take the focus itself, as an extra stop between the date
    // and the buttons.
    scroll->setFocusPolicy(Qt::NoFocus);
    scroll->setWidget(table);
    column->addWidget(scroll, 1);
    setContent(content);
    // Waits for the event loop, since the dialog isn't shown yet while it is being built. An order
    // without items has no button to focus.
    if (!m_buttons.isEmpty())
        QTimer::singleShot(0, m_buttons.first(),
            [button = m_buttons.first()] { button->setFocus(Qt::OtherFocusReason); });
    // Registered last, when the buttons that render works on exist.
    m_cubit->listen(
        this, [this](const ExchangeNotePrintState &previous, const ExchangeNotePrintState &now) {
            render(previous, now);
        });
}

ExchangeNotePrintDialog::~ExchangeNotePrintDialog()
{
    // Members are destroyed only after this body, so the cubit is closed while the dialog its
    // listener points to is still whole.
    m_cubit->close();
}

// A date with an error stops the print here, because the cubit knows only the last date that could
// be read.
void ExchangeNotePrintDialog::print(const QString &orderItemUid)
{
    if (m_date->errorText())
        return;
    startFlow(m_cubit.get(), m_cubit->onPrintExchangeNote(orderItemUid));
}

void ExchangeNotePrintDialog::render(
    const ExchangeNotePrintState &previous, const ExchangeNotePrintState &now)
{
    const auto &printing = now.printExchangeNoteState;
    // Buttons and items run in parallel, one button having been added for each item in order, so
    // index i means the same line in both. This comes before the status check, so the working mark
    // follows each state.
    for (int i = 0; i < m_buttons.size() && i < m_order.items.size(); ++i)
        m_buttons[i]->setWorking(
            printing.isInProgress() && printing.subject == m_order.items[i].orderItemUid);
    // Banners belong to a change of status. Without this check, a new state with the same outcome
    // would show the banner again.
    if (previous.printExchangeNoteState.status == printing.status)
        return;
    // An error without a text, null or empty, gets the general message.
    if (printing.isComplete())
        GlobalBanner::showSuccessBanner(t().exchangeNoteWasSentToPrinter());
    else if (printing.isError())
        GlobalBanner::showErrorBanner(printing.error && !printing.error->isEmpty()
                ? *printing.error
                : t().somethingWentWrong());
}

// Order and receipt uid are taken by value and moved into the dialog, while the repositories stay
// references and must outlive it. Today is read once, on opening, so a dialog left open past
// midnight keeps its first date and range.
QCoro::Task<std::optional<bool>> ExchangeNotePrintDialog::open(QWidget *context, Order order,
    OrderRepository &orders, ReceiptRepository &receipts, std::optional<QString> receiptUid)
{
    auto *dialog = new ExchangeNotePrintDialog(
        std::move(order), orders, receipts, std::move(receiptUid), QDate::currentDate(), context);
    co_return co_await GlobalDialog::awaitResult<bool>(dialog);
}
