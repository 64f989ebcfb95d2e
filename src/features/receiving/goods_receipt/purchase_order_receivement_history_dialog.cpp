/*
 * Shows, page by page, the received receipts of one product on one purchase order, with the
 * quantity, cost, serial numbers and note booked on the chosen order line. The dialog builds a
 * cubit that fetches the pages and hands it to a paginated list, whose builder turns each receipt
 * into a row. A receipt is first narrowed to the lines of that order line, and quantity, cost and
 * serial numbers are worked out from that narrowed list. The warehouse name isn't in the receipt,
 * so each row fetches it by itself after it has been built. Both repositories are held by
 * reference or pointer and must outlive the dialog and its pending fetches.
 */
#include "features/receiving/goods_receipt/purchase_order_receivement_history_dialog.h"

#include "api/api_helper.h"
#include "data/repository/receivement_repository.h"
#include "data/repository/warehouse_repository.h"
#include "data/support/dates/date_utils.h"
#include "data/support/money/price.h"
#include "features/paging/global_list_item.h"
#include "features/paging/infinite_pagination_list_view.h"
#include "features/shared/device_context.h"
#include "l10n/localizations.h"
#include "ui/display/rich_text_builder.h"
#include "ui/icons/kit_icons.h"
#include "ui/touch/global_touch_user_initials_widget.h"
#include "ui/widgets/global_working_indicator_widget.h"

#include <QApplication>
#include <QFrame>
#include <QHBoxLayout>
#include <QLabel>
#include <QPointer>
#include <QScreen>
#include <QVBoxLayout>
#include <algorithm>

// The base identifies rows by receivementUid and starts with no filter, an empty search text and
// "createdAt" as sort field, which fetchQuery reads back through state().sortBy. The repository is
// kept as a reference and isn't owned.
ReceivementHistoryCubit::ReceivementHistoryCubit(QString productUid, QString storeUid,
    QString purchaseOrderUid, ReceivementRepository &repository, QObject *parent)
    : InfinitePaginationSearchCubit([](const Receivement &r) { return r.receivementUid; },
        NoFilter {}, QString(), QStringLiteral("createdAt"), parent)
    , m_productUid(std::move(productUid))
    , m_storeUid(std::move(storeUid))
    , m_purchaseOrderUid(std::move(purchaseOrderUid))
    , m_repository(repository)
{
}

// The search text is ignored, which fits the dialog hiding the search field. The query narrows by
// product, not by order line, so a receipt can come back that has no line for the order line
// shown; entryBody has to cope with that.
QCoro::Task<ReceivementListResponse> ReceivementHistoryCubit::fetchQuery(
    int pageNumber, std::optional<QString>)
{
    auto read = m_repository.listReceivements(m_purchaseOrderUid,
        { ReceivementStatusENUM::received }, m_storeUid, shared_device::tenantUid(), pageNumber, 20,
        m_productUid, state().sortBy, SortDirectionENUM::desc);
    co_return co_await std::move(read);
}

// Keeps the receipt's own line order and returns copies. One order line may match several receipt
// lines, for instance with different serial numbers, and an empty list means the receipt holds
// nothing for it.
QList<ReceivementItem> receivementLinesOf(
    const Receivement &receivement, const QString &purchaseOrderItemUid)
{
    QList<ReceivementItem> lines;
    for (const ReceivementItem &line : receivement.items) {
        if (line.purchaseOrderItemUid == purchaseOrderItemUid)
            lines << line;
    }
    return lines;
}

namespace {

// Quantities are whole hundredths, so the sum stays exact: lines of 150 and 250 give 400, meaning
// 4 pieces. An empty list gives 0.
qint64 summedQuantity(const QList<ReceivementItem> &lines)
{
    qint64 sum = 0;
    for (const ReceivementItem &line : lines)
        sum += line.quantity;
    return sum;
}

QColor lightBlue()
{
    return QColor(0xFFE3F2FD);
}

QColor lightAmber()
{
    return QColor(0xFFFFF8E1);
}

// A tinted box with a mark and at most three lines of text.
QWidget *contentBox(const QColor &background, QWidget *mark, const QString &text)
{
    auto *box = new QFrame;
    // Without auto-fill a plain child frame doesn't paint its Window colour, and the tint set
    // below would not show.
    box->setAutoFillBackground(true);
    QPalette palette = box->palette();
    palette.setColor(QPalette::Window, background);
    box->setPalette(palette);
    auto *row = new QHBoxLayout(box);
    row->setContentsMargins(8, 4, 8, 4);
    row->setSpacing(6);
    row->addWidget(mark, 0, Qt::AlignTop);
    row->addWidget(kitText(text, TextStyleRole::bodyMedium, {}, 3), 1);
    // Caps the box at half the available screen width so that long text wraps instead of
    // stretching the row; without a screen no cap is set.
    if (const QScreen *screen = QApplication::primaryScreen())
        box->setMaximumWidth(screen->availableGeometry().width() / 2);
    return box;
}

// The warehouse line waits for its one fetch; a failed fetch keeps the
// indicator, the rest of the entry stands.
class WarehouseLine final : public QWidget {
public:
    WarehouseLine(
        QString quantity, QString storeUid, QString warehouseUid, WarehouseRepository &warehouses)
        : m_quantity(std::move(quantity))
    {
        m_row = new QHBoxLayout(this);
        m_row->setContentsMargins(0, 0, 0, 0);
        m_working = new GlobalWorkingIndicatorWidget(16);
        m_row->addWidget(m_working, 0, Qt::AlignLeft | Qt::AlignVCenter);
        startFlow(this,
            fetch(QPointer<WarehouseLine>(this), std::move(storeUid), std::move(warehouseUid),
                &warehouses));
    }

private:
    // Static, with a QPointer to the widget, because the row can be destroyed while the request is
    // still running; a member coroutine would then resume on a dangling this. The uids are taken
    // by value so they live in the coroutine frame across the await.
    static QCoro::Task<> fetch(QPointer<WarehouseLine> self, QString storeUid, QString warehouseUid,
        WarehouseRepository *warehouses)
    {
        std::optional<Warehouse> found;
        try {
            found = co_await warehouses->getWarehouse(
                storeUid, shared_device::tenantUid(), warehouseUid);
        } catch (...) {
        }
        // The widget may be gone by now, and a reply without a warehouse is treated like a failed
        // fetch: the indicator stays.
        if (self && found)
            self->showWarehouse(found->name);
    }
    // Runs at most once per widget, since each call would add another text to the row. The
    // indicator is only hidden and remains a child of the widget.
    void showWarehouse(const QString &warehouse)
    {
        m_working->hide();
        RichTextBuilder line;
        line.parts
            = { SimpleRichText::semiBold(m_quantity), SimpleRichText::normal(t().pcs().toLower()),
                  SimpleRichText::normal(t().received().toLower()),
                  SimpleRichText::normal(t().receivedToWarehouseWord()),
                  SimpleRichText::semiBold(warehouse) };
        QWidget *text = line.build();
        text->setObjectName(QStringLiteral("receivementWarehouseLine"));
        text->setAccessibleName(line.plainText());
        m_row->addWidget(text, 1);
    }

    QString m_quantity;
    QHBoxLayout *m_row;
    GlobalWorkingIndicatorWidget *m_working;
};

// Lays out one receipt. An empty lines list is valid: the quantity then reads as zero, and the
// cost, serial number and note parts are left out.
QWidget *entryBody(const Receivement &receivement, const QList<ReceivementItem> &lines,
    const QString &storeUid, WarehouseRepository &warehouses)
{
    auto *body = new QWidget;
    auto *row = new QHBoxLayout(body);
    row->setContentsMargins(0, 4, 0, 4);
    row->setSpacing(12);
    auto *initials = new GlobalTouchUserInitialsWidget(std::nullopt, receivement.createdBy);
    initials->setFixedSize(40, 40);
    row->addWidget(initials, 0, Qt::AlignTop);
    auto *details = new QVBoxLayout;
    details->setSpacing(6);
    auto *parts = new QHBoxLayout;
    parts->setSpacing(12);
    const qint64 quantity = summedQuantity(lines);
    parts->addWidget(new WarehouseLine(receivedQuantityText(lines), storeUid,
                         receivement.warehouseUid, warehouses),
        2);
    // A receipt that holds the product only on another line of the order
    // has no cost of this line to show.
    if (!lines.isEmpty()) {
        // The unit cost comes from the first matching line; a missing cost is shown as a price of
        // zero.
        const Price unit = Price::fromInt(lines.first().unitCost.value_or(0));
        RichTextBuilder cost { .parts = { SimpleRichText::normal(t().costPrice() + u':'),
                                   SimpleRichText::semiBold(unit.displayable()) } };
        parts->addWidget(cost.build(), 1);
        // Dividing by 100.0 turns hundredths into pieces and keeps fractions: 250 becomes 2.5, so
        // the total is two and a half times the unit cost.
        RichTextBuilder total { .parts
            = { SimpleRichText::normal(t().total() + u':'),
                SimpleRichText::semiBold((unit * (double(quantity) / 100.0)).displayable()) } };
        parts->addWidget(total.build(), 1);
    } else {
        // Takes the place of the two cost columns, each with stretch 1, so the registration text
        // keeps its position across rows.
        parts->addStretch(2);
    }
    QList<SimpleTextSpanItem> registered { SimpleRichText::normal(t().registeredBy()),
        SimpleRichText::semiBold(receivement.createdBy + u','),
        SimpleRichText::normal(toUserFacedTime(receivement.createdAt, { .includeDate = true })) };
    if (!receivement.packingList.isEmpty())
        registered << SimpleRichText::normal(
            QStringLiteral("\n") + t().packageSlip() + u' ' + receivement.packingList);
    parts->addWidget(RichTextBuilder { .parts = registered }.build(), 2);
    details->addLayout(parts);
    QStringList serials;
    for (const ReceivementItem &line : lines) {
        // Lines without a serial number, or with an empty one, are skipped so the joined text has
        // no stray commas.
        if (line.serialnumber && !line.serialnumber->isEmpty())
            serials << *line.serialnumber;
    }
    if (!serials.isEmpty()) {
        auto *mark
            = kitText(QStringLiteral("sn"), TextStyleRole::labelLarge, SpanStyle { .weight = 700 });
        QWidget *box = contentBox(lightBlue(), mark, serials.join(QStringLiteral(", ")));
        box->setObjectName(QStringLiteral("receivementSerialNumbers"));
        details->addWidget(box, 0, Qt::AlignLeft);
    }
    const bool anyNote = std::any_of(lines.cbegin(), lines.cend(),
        [](const ReceivementItem &line) { return !line.note.isEmpty(); });
    if (anyNote) {
        QWidget *box
            = contentBox(lightAmber(), new KitIconWidget(KitIcon::note, 18), lines.first().note);
        box->setObjectName(QStringLiteral("receivementNote"));
        details->addWidget(box, 0, Qt::AlignLeft);
    }
    // Until this call the details layout has no parent widget; attaching it gives the widgets
    // collected in it and in parts their parent, body, which then owns them.
    row->addLayout(details, 1);
    return body;
}

GlobalDialogArgs historyDialogArgs(const PurchaseOrderItem &item)
{
    GlobalDialogArgs args;
    args.title = t().receivementHistory() + QStringLiteral(" : ") + item.productName;
    const QScreen *screen = QApplication::primaryScreen();
    // Falls back to 1280 by 800 when there is no screen, which gives a dialog of 1088 by 560 after
    // the integer percentages below.
    const QRect room = screen ? screen->availableGeometry() : QRect(0, 0, 1280, 800);
    args.width = room.width() * 85 / 100;
    args.height = room.height() * 70 / 100;
    return args;
}

} // namespace

QString receivedQuantityText(const QList<ReceivementItem> &lines)
{
    return intFromApiDecimalValueToString(summedQuantity(lines));
}

PurchaseOrderReceivementHistoryDialog::PurchaseOrderReceivementHistoryDialog(
    PurchaseOrder purchaseOrder, PurchaseOrderItem item, ReceivementRepository &receivements,
    WarehouseRepository &warehouses, QWidget *parent)
    : GlobalDialog(historyDialogArgs(item), parent)
{
    setObjectName(QStringLiteral("purchaseOrderReceivementHistoryDialog"));
    setAccessibleName(t().receivementHistory() + QStringLiteral(" : ") + item.productName);
    auto owned = std::make_unique<ReceivementHistoryCubit>(
        item.productUid, purchaseOrder.storeUid, purchaseOrder.purchaseOrderUid, receivements);
    // The pointer must be taken before the move further down, which leaves owned empty. From then
    // on m_cubit only observes, and the list view holds the cubit.
    m_cubit = owned.get();
    InfinitePaginationListViewArgs args;
    args.hideSearchField = true;
    args.noResultsText = t().receivementHistoryDialogNoItemsFound();
    const QString lineUid = item.purchaseOrderItemUid;
    const QString storeUid = purchaseOrder.storeUid;
    WarehouseRepository *warehouseRepository = &warehouses;
    // The row builder runs whenever the list needs a row, long after the constructor's parameters
    // are gone, so it captures copies of the two uids and a plain pointer to the repository rather
    // than references to locals.
    m_list = makeInfinitePaginationListView(std::move(owned), std::move(args),
        [lineUid, storeUid, warehouseRepository](
            const InfinitePaginationItemBuilderData<Receivement> &row) {
            const QList<ReceivementItem> lines = receivementLinesOf(row.item, lineUid);
            GlobalListItem::Args entry;
            entry.body = entryBody(row.item, lines, storeUid, *warehouseRepository);
            // Focusable and read-only: choosing an entry does nothing.
            entry.onTap = [] {};
            // Only the first row asks for the focus.
            entry.forwardFocus = row.index == 0;
            auto *widget = new GlobalListItem(std::move(entry));
            widget->setAccessibleName(row.item.createdBy + u' '
                + toUserFacedTime(row.item.createdAt, { .includeDate = true }));
            return widget;
        });
    setContent(m_list);
}

// Completes when the dialog closes; the awaited result is dropped because the history is only
// read. The repositories are passed by reference, so the caller must keep them alive until then.
QCoro::Task<> PurchaseOrderReceivementHistoryDialog::open(QWidget *context,
    PurchaseOrder purchaseOrder, PurchaseOrderItem item, ReceivementRepository &receivements,
    WarehouseRepository &warehouses)
{
    auto *dialog = new PurchaseOrderReceivementHistoryDialog(
        std::move(purchaseOrder), std::move(item), receivements, warehouses, context);
    co_await GlobalDialog::awaitResult<bool>(dialog);
}
