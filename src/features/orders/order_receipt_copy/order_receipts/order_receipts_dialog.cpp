/*
 * Loads an order's receipts, lists them as rows and sends a chosen one to print. The cubit keeps
 * the loaded list and the state of the latest print side by side; the dialog listens, turns print
 * changes into an overlay and banners, and rebuilds the list only when it moves between loading,
 * failed and shown. The helpers in the unnamed namespace build header and rows on one column grid.
 * Retry and print go back to the cubit through a guarded pointer, and finishing the dialog closes
 * the cubit.
 */
#include "features/orders/order_receipt_copy/order_receipts/order_receipts_dialog.h"

#include "data/models/orders/order_request_model.h"
#include "data/repository/receipt_repository.h"
#include "data/support/dates/date_utils.h"
#include "data/support/flows/start_flow.h"
#include "data/support/money/price.h"
#include "data/support/text/text_extensions.h"
#include "features/paging/global_list_item.h"
#include "features/shared/device_context.h"
#include "features/shared/loaded_list_frame.h"
#include "l10n/localizations.h"
#include "ui/banner/global_banner.h"
#include "ui/display/global_chip_widget.h"
#include "ui/overlay/global_loading_overlay_widget.h"
#include "ui/theme/app_theme.h"

#include <QHBoxLayout>
#include <QLabel>
#include <QVBoxLayout>

OrderReceiptsCubit::OrderReceiptsCubit(Order order, ReceiptRepository &receipts, QObject *parent)
    : Cubit(OrderReceiptsState {}, parent)
    , m_order(std::move(order))
    , m_receipts(receipts)
{
    // The flow starts before a dialog can listen, so the dialog's constructor also draws once from
    // the state it finds.
    startFlow(this, onInit());
}

OrderReceiptsCubit::OrderReceiptsCubit(
    Order order, ReceiptRepository &receipts, QList<ReceiptResponse> loaded, QObject *parent)
    : Cubit(
        OrderReceiptsState { AsyncData<QList<ReceiptResponse>>::complete(std::move(loaded)), {} },
        parent)
    , m_order(std::move(order))
    , m_receipts(receipts)
{
}

QCoro::Task<> OrderReceiptsCubit::onInit()
{
    ReceiptTenantSearchRequest request;
    request.orderNumber = m_order.orderNumber;
    // Captures the repository's address and a copy of the request instead of this, so the load
    // reads no member of the cubit.
    auto load = [receipts = &m_receipts, request]() -> QCoro::Task<QList<ReceiptResponse>> {
        const ReceiptListResponse answer = co_await receipts->searchForReceiptsInAllStoresOnTenant(
            request, shared_device::tenantUid());
        co_return answer.items;
    };
    // A load starts the state anew: no print's outcome is left beside it.
    co_await run<AsyncData<QList<ReceiptResponse>>>(
        [](const OrderReceiptsState &, AsyncData<QList<ReceiptResponse>> receipts) {
            return OrderReceiptsState { std::move(receipts), {} };
        },
        std::move(load));
}

QCoro::Task<> OrderReceiptsCubit::onPrintReceipt(ReceiptResponse receipt)
{
    // One print state serves the whole list, so a second press on any row is dropped, not queued,
    // until the first print ends.
    if (state().printReceiptState.isInProgress())
        co_return;
    OrderPrintRequest request;
    request.type = OrderPrintTypeENUM::receipt;
    // The store sent is the receipt's own, not this device's, because the list can hold receipts
    // of other stores.
    auto print = [receipts = &m_receipts, request, receipt] {
        return receipts->printReceipt(
            request, receipt.orderReceiptUid, receipt.storeUid, shared_device::tenantUid());
    };
    // Only the print state is written here; the list stays as it was, so the dialog keeps its
    // rows.
    co_await run(&OrderReceiptsState::printReceiptState, std::move(print));
}

namespace {

// Receipt, seller and time, products, payments; then the action's place.
constexpr int kFlex[] = { 1, 1, 3, 2 };

QLabel *receiptsLabel(const QString &text, TextStyleRole role = TextStyleRole::bodyMedium)
{
    auto *label = new QLabel(text);
    // Names and numbers come from data; as plain text, an angle bracket in them is shown instead
    // of being read as markup.
    label->setTextFormat(Qt::PlainText);
    label->setWordWrap(true);
    setTextStyle(label, role);
    return label;
}

QString money(qint64 hundredths)
{
    return toPrice(hundredths).displayable();
}

// Cells index kFlex directly, so four is the most that may be passed. The stretches 1, 1, 3 and 2
// add up to 7, which gives the products about three sevenths of the shared width. The trailing
// space is 120 in the header, where a row has its action, and 0 in a row's body. The layout makes
// the returned widget the parent of the cells.
QWidget *columns(const QList<QWidget *> &cells, int trailing)
{
    auto *line = new QWidget;
    auto *row = new QHBoxLayout(line);
    row->setContentsMargins(0, 0, 0, 0);
    row->setSpacing(16);
    for (int i = 0; i < cells.size(); ++i)
        row->addWidget(cells[i], kFlex[i], Qt::AlignTop);
    if (trailing > 0)
        row->addSpacing(trailing);
    return line;
}

// An empty list gives an empty box, so a receipt without items still fills its products column and
// the payments stay in theirs.
QWidget *stack(const QList<QWidget *> &parts, int spacing = 4)
{
    auto *box = new QWidget;
    auto *column = new QVBoxLayout(box);
    column->setContentsMargins(0, 0, 0, 0);
    column->setSpacing(spacing);
    for (QWidget *part : parts)
        column->addWidget(part);
    return box;
}

QWidget *pair(const QString &left, const QString &right, TextStyleRole role)
{
    auto *box = new QWidget;
    auto *row = new QHBoxLayout(box);
    row->setContentsMargins(0, 0, 0, 0);
    row->addWidget(receiptsLabel(left, role), 1);
    row->addWidget(receiptsLabel(right, role), 0, Qt::AlignRight);
    return box;
}

// Whole quantities lose their decimals: 300 gives "3", while 250 gives "2.50" and 5 gives "0.05".
QString quantityText(qint64 hundredths)
{
    return hundredths % 100 == 0 ? QString::number(hundredths / 100)
                                 : QString::number(double(hundredths) / 100.0, 'f', 2);
}

QWidget *receiptBody(const ReceiptResponse &r)
{
    // A chip is one line high: the seller's name in it does not wrap.
    QLabel *sellerName = receiptsLabel(r.sellerDisplayName);
    sellerName->setWordWrap(false);
    auto *seller = GlobalChipWidget::colorByNameHash(
        sellerName, StringX::getInitials(r.sellerDisplayName), true);
    QList<QWidget *> products;
    for (const OrderItem &item : r.items) {
        // The label reads markup for the bold SKU, so SKU and name must be escaped before they are
        // joined in.
        auto *line = new QLabel(quantityText(item.quantityOrdered) + QStringLiteral("x <b>")
            + item.sku.toHtmlEscaped() + QStringLiteral("</b> ") + item.name.toHtmlEscaped());
        line->setTextFormat(Qt::RichText);
        line->setWordWrap(true);
        setTextStyle(line, TextStyleRole::bodyMedium);
        products << line;
    }
    QList<QWidget *> payments;
    for (const Settlement &s : r.settlements) {
        // Settlements in other states are left out, so the lines shown need not add up to the
        // grand total below them.
        if (s.state == SettlementStateENUM::complete)
            payments << pair(s.settlementName, money(s.amount), TextStyleRole::bodyMedium);
    }
    payments << pair(t().total(), money(r.grandTotal), TextStyleRole::titleSmall);
    return columns(
        { receiptsLabel(r.voucherNumber),
            stack({ seller, receiptsLabel(toUserFacedTime(r.settledAt, { .includeDate = true })) }),
            stack(products), stack(payments) },
        0);
}

} // namespace

OrderReceiptsDialog::OrderReceiptsDialog(Order order, ReceiptRepository &receipts, QWidget *parent)
    : OrderReceiptsDialog(new OrderReceiptsCubit(std::move(order), receipts), parent)
{
}

// The base class needs its arguments before any member exists, hence the lambda called on the
// spot. The dialog then becomes the cubit's parent and deletes it with itself.
OrderReceiptsDialog::OrderReceiptsDialog(OrderReceiptsCubit *cubit, QWidget *parent)
    : GlobalDialog(
        [] {
            GlobalDialogArgs a;
            a.title = t().receipts();
            a.width = 1000;
            a.contentPadding = QMargins(0, 0, 0, 0);
            a.content = new LoadedListFrame(
                { .margins = QMargins(20, 12, 20, 12), .listName = t().receipts() });
            // render() finds the frame by this name, so both strings must change together.
            a.content->setObjectName(QStringLiteral("orderReceiptsBody"));
            a.content->setMaximumHeight(560);
            return a;
        }(),
        parent)
    , m_cubit(cubit)
{
    m_cubit->setParent(this);
    setObjectName(QStringLiteral("orderReceiptsDialog"));
    m_cubit->listen(
        this, [this](const OrderReceiptsState &previous, const OrderReceiptsState &current) {
            auto &overlay = GlobalLoadingOverlayWidget::of(this);
            const auto &print = current.printReceiptState;
            if (print.isInProgress())
                overlay.show();
            else if (previous.printReceiptState.isInProgress())
                overlay.hide();
            // The banners do not look at the previous state. They rely on onInit clearing the
            // print's outcome: if it were kept, each step of a later load would raise the same
            // banner again.
            if (print.isError())
                GlobalBanner::showErrorBanner(print.error && !print.error->isEmpty()
                        ? *print.error
                        : t().somethingWentWrong());
            if (print.isComplete())
                GlobalBanner::showSuccessBanner(t().receiptWasSentToPrinter());
            render();
        });
    connect(this, &QDialog::finished, m_cubit, &CubitBase::close);
    render();
}

void OrderReceiptsDialog::render()
{
    const auto &receipts = m_cubit->state().receipts;
    // A list that has not started loading counts as loading too.
    const Face kind = receipts.isError() ? Face::failed
        : receipts.isComplete()          ? Face::shown
                                         : Face::loading;
    // Print changes also end up here and must not rebuild the rows. The first call gets through
    // because no face is set yet. A list replaced without a change of face would not be drawn.
    if (kind == m_faceKind)
        return;
    m_faceKind = kind;
    auto *frame = contentArea()->findChild<LoadedListFrame *>(QStringLiteral("orderReceiptsBody"));
    // The callbacks below may be called after the cubit is gone; the pointer is then null and they
    // do nothing.
    const QPointer<OrderReceiptsCubit> cubit(m_cubit);
    if (kind == Face::loading) {
        frame->showLoading();
        return;
    }
    if (kind == Face::failed) {
        frame->showError(receipts.error.value_or(QString()), [cubit] {
            if (cubit)
                startFlow(cubit.data(), cubit->onInit());
        });
        return;
    }
    const bool printer = shared_device::info().hasReceiptPrinter();
    auto *header = columns({ receiptsLabel(t().receipt(), TextStyleRole::titleSmall),
                               receiptsLabel(t().settledBy(), TextStyleRole::titleSmall),
                               receiptsLabel(t().products(), TextStyleRole::titleSmall),
                               receiptsLabel(t().payments(), TextStyleRole::titleSmall) },
        120);
    header->setContentsMargins(16, 0, 16, 0);
    header->setObjectName(QStringLiteral("orderReceiptsHeader"));
    QList<QWidget *> rows;
    // Only a completed load reaches this point, so the data is present. The print callback copies
    // its receipt, because the state's list can be replaced while the row exists.
    for (const ReceiptResponse &r : *receipts.data) {
        auto *item = new GlobalListItem({ .body = receiptBody(r),
            .onTap = [] {},
            .actions = { GlobalListItemAction::print(
                [cubit, r] {
                    if (cubit)
                        startFlow(cubit.data(), cubit->onPrintReceipt(r));
                },
                !printer) },
            .autofocus = rows.isEmpty() });
        item->setAccessibleName(t().receipt() + QStringLiteral(" ") + r.voucherNumber);
        rows << item;
    }
    if (QWidget *first = frame->showRows(header, rows))
        setFocusProxy(first);
}

// Returns once the dialog has its result, which is dropped. The cubit keeps a reference to the
// repository, so that must outlive the dialog.
QCoro::Task<> OrderReceiptsDialog::open(QWidget *context, Order order, ReceiptRepository &receipts)
{
    auto *dialog = new OrderReceiptsDialog(std::move(order), receipts, context);
    co_await GlobalDialog::awaitResult<bool>(dialog);
}
