/*
 * Builds two stacked dialogs that share one cubit of purchase-order lines. The type dialog owns
 * the cubit and redraws itself from its state; its request tile closes it straight away, while its
 * other tile awaits the selection dialog and closes with the uid that comes back. The selection
 * dialog only borrows the cubit, lists the lines as rows under a matching header, and closes with
 * the uid of the tapped row. Both dialogs empty and refill a body widget on state changes, and
 * their callbacks hold guarded pointers because a dialog or cubit may be gone when they run.
 */
#include "features/receiving/reservations/purchase_order_reservation_type_dialogs.h"

#include "data/repository/purchase_repository.h"
#include "data/support/flows/start_flow.h"
#include "features/paging/global_list_item.h"
#include "features/receiving/column_title_width.h"
#include "l10n/formatting.h"
#include "l10n/localizations.h"
#include "ui/banner/global_banner.h"
#include "ui/dialogs/global_dialog.h"
#include "ui/display/global_chip_widget.h"
#include "ui/display/global_list_tile_widget.h"
#include "ui/lists/list_header_title.h"
#include "ui/lists/order_list_bodies.h"
#include "ui/overlay/global_loading_overlay_widget.h"
#include "ui/status/global_status_widgets.h"
#include "ui/theme/app_theme.h"
#include "ui/widgets/global_working_indicator_widget.h"
#include "ui/widgets/kit_icon_button.h"

#include <QApplication>
#include <QHBoxLayout>
#include <QLabel>
#include <QPointer>
#include <QScreen>
#include <QScrollArea>
#include <QVBoxLayout>

namespace {

using ItemsCubit = PurchaseOrderItemsForProductCubit;
using ItemsState = PurchaseOrderItemsForProductState;

// Plain text format matters because names and order numbers pass through here; with QLabel's
// automatic detection, text that looks like markup would be rendered as rich text.
QLabel *typeLabel(const QString &text, TextStyleRole role = TextStyleRole::bodyMedium)
{
    auto *label = new QLabel(text);
    label->setTextFormat(Qt::PlainText);
    setTextStyle(label, role);
    return label;
}

// Differs from typeLabel just in its default role. The weight comes from the text style, so
// passing another role can change it.
QLabel *bold(const QString &text, TextStyleRole role = TextStyleRole::titleSmall)
{
    return typeLabel(text, role);
}

// Takes hundredths: 300 gives "3", 150 gives 1.5 and 1225 gives 12.25, the last two with the
// locale's decimal sign.
QString reservationNumberText(qint64 hundredths)
{
    if (hundredths % 100 == 0)
        return QString::number(hundredths / 100);
    return QLocale().toString(double(hundredths) / 100.0, 'f', hundredths % 10 == 0 ? 1 : 2);
}

// Converts to local time before taking the date, since the day can differ: 23:30 UTC is already
// the next day at UTC+2. A missing value gives an empty text, so the label stays blank.
QString dateText(const std::optional<QDateTime> &at)
{
    return at ? at->toLocalTime().date().toString(QStringLiteral("dd.MM.yyyy")) : QString();
}

// An icon button used purely as a sign: its handler does nothing, and without a focus policy
// keyboard navigation passes it by. The accessible name gives screen readers something to read in
// place of the icon.
QWidget *checkMark()
{
    auto *mark = new KitIconButton(KitIcon::checkCircle, 22, true, [] {});
    mark->setFocusPolicy(Qt::NoFocus);
    mark->setColor([] { return QColor(0xFF089F3F); });
    mark->setObjectName(QStringLiteral("currentChoiceMark"));
    mark->setAccessibleName(t().choose());
    return mark;
}

QWidget *row(QList<QWidget *> parts, int spacing = 8)
{
    auto *box = new QWidget;
    auto *line = new QHBoxLayout(box);
    line->setContentsMargins(0, 0, 0, 0);
    line->setSpacing(spacing);
    for (QWidget *part : parts)
        line->addWidget(part);
    return box;
}

enum class TileType { purchaseOrder, request };

// The part after the title: the count or the reserved purchase order with
// its expected date, and the mark of the current choice.
QWidget *tileTrailing(TileType tile, const ItemsState &state, SalesReservationTypeENUM currentType,
    const SalesReservationDetails &details)
{
    auto *box = new QWidget;
    box->setFixedWidth(240);
    auto *line = new QHBoxLayout(box);
    line->setContentsMargins(0, 0, 0, 0);
    line->setSpacing(8);
    const auto &reserved = details.purchaseOrder;
    // An order counts as known only with a non-empty number. Otherwise the tile falls back to the
    // count of open lines, even if a reservation is present.
    const bool known
        = tile == TileType::purchaseOrder && reserved && !reserved->purchaseOrderNumber.isEmpty();
    if (tile == TileType::purchaseOrder) {
        if (known) {
            line->addWidget(bold(reserved->purchaseOrderNumber));
        } else {
            const qsizetype count = state.purchaseOrderItems().size();
            // The number in its own style, the words around it where the
            // language puts them.
            const QChar countMark(0xE000);
            // A private-use character stands in for the number, so the translated sentence can be
            // split where the number belongs. A text shaped like "<mark> active" splits into an
            // empty part and " active": the first adds no label, the second becomes "active" after
            // the number. value() gives an empty string if the translation has no second part.
            const QStringList around
                = t().activePurchaseOrderCount(int(count), countMark).split(countMark);
            if (!around.value(0).trimmed().isEmpty())
                line->addWidget(typeLabel(around.value(0).trimmed()));
            QLabel *number = bold(formatCount(count));
            number->setObjectName(QStringLiteral("activePurchaseOrderCount"));
            line->addWidget(number);
            if (!around.value(1).trimmed().isEmpty())
                line->addWidget(typeLabel(around.value(1).trimmed()));
        }
    }
    // The mark of the current choice is handled in this branch alone, so the purchase-order tile
    // shows it only together with a known order number, not beside the count.
    if (known || tile == TileType::request) {
        if (known) {
            line->addStretch(1);
            if (reserved->expectedDeliveryDate)
                line->addWidget(typeLabel(dateText(reserved->expectedDeliveryDate)));
        } else {
            line->addStretch(1);
        }
        const SalesReservationTypeENUM tileType = tile == TileType::purchaseOrder
            ? SalesReservationTypeENUM::purchaseorder
            : SalesReservationTypeENUM::requestPurchaseorder;
        if (currentType == tileType)
            line->addWidget(checkMark());
    } else {
        // The stretch goes in front of the labels already added, which pushes the count to the
        // right edge of the fixed-width box.
        line->insertStretch(0, 1);
    }
    return box;
}

// First step of the choice. It closes with a line uid or with the request flag set, and stays open
// when the selection dialog above it is dismissed.
class TypeDialog final : public GlobalDialog {
public:
    TypeDialog(QWidget *context, ItemsCubit *cubit, SalesReservationTypeENUM currentType,
        SalesReservationDetails details)
        : GlobalDialog({ .title = t().choose(), .width = 650, .height = 500 }, context)
        , m_cubit(cubit)
        , m_type(currentType)
        , m_details(std::move(details))
    {
        setObjectName(QStringLiteral("selectPurchaseOrderReservationTypeDialog"));
        // Taking the cubit as a child ties its life to this dialog. The selection dialog opened
        // from here relies on that, because it uses the same cubit without owning it.
        cubit->setParent(this);
        m_body = new QWidget;
        auto *column = new QVBoxLayout(m_body);
        column->setContentsMargins(0, 0, 0, 0);
        setContent(m_body);
        QObject::connect(cubit, &CubitBase::stateChanged, this, [this] { render(); });
        render();
    }

    ItemsCubit *cubit() const { return m_cubit; }

private:
    void render()
    {
        const ItemsState &state = m_cubit->state();
        // 0 is working, 1 failed, 2 loaded. Progress is tested first, so a reload shows the
        // indicator even while older data is still held. The last 0 covers a state where nothing
        // has been started yet.
        const int phase = state.purchaseOrderItemsData.isInProgress() ? 0
            : state.purchaseOrderItemsData.isError()                  ? 1
            : state.purchaseOrderItemsData.data                       ? 2
                                                                      : 0;
        // Working and failed bodies are kept when the phase repeats. The loaded phase is drawn
        // again each time because its tiles show values from the state, such as the line count.
        if (phase == m_phase && phase != 2)
            return;
        m_phase = phase;
        auto *column = static_cast<QVBoxLayout *>(m_body->layout());
        while (auto *item = column->takeAt(0)) {
            if (QWidget *old = item->widget()) {
                // The old widgets live on until the event loop deletes them, so they are hidden
                // now to avoid overlapping the new body.
                old->hide();
                old->deleteLater();
            }
            delete item;
        }
        if (phase == 0) {
            column->addWidget(new GlobalWorkingIndicatorWidget(32), 0, Qt::AlignCenter);
            return;
        }
        if (phase == 1) {
            column->addWidget(GlobalErrorWidget::retry(
                [cubit = QPointer<ItemsCubit>(m_cubit)] {
                    if (cubit)
                        startFlow(cubit, cubit->retry());
                },
                t().somethingWentWrong(), { .subtitle = state.purchaseOrderItemsData.error }));
            return;
        }
        // Initial focus follows the current reservation: the request tile if the sale line is on a
        // request, the existing-order tile for any other type. Both the autofocus flags and the
        // explicit setFocus below depend on it.
        const bool requestFocused = m_type == SalesReservationTypeENUM::requestPurchaseorder;
        QPointer<TypeDialog> self(this);
        auto *existing = new GlobalListTileWidget({
            .autofocus = !requestFocused,
            .trailing = tileTrailing(TileType::purchaseOrder, state, m_type, m_details),
            .onTap =
                [self] {
                    if (self)
                        startFlow(self, chooseLine(self));
                },
            .title = t().purchaseOrderExisting(),
        });
        existing->setObjectName(QStringLiteral("purchaseOrderExistingTile"));
        existing->setAccessibleName(t().purchaseOrderExisting());
        auto *request = new GlobalListTileWidget({
            .autofocus = requestFocused,
            .trailing = tileTrailing(TileType::request, state, m_type, m_details),
            .onTap =
                [self] {
                    // No uid plus a true flag means a purchase request; chooseLine sends the
                    // opposite pair, a uid with false.
                    if (self)
                        self->closeWith(PurchaseOrderSelectionResult { std::nullopt, true });
                },
            .title = t().purchaseOrderRequest(),
        });
        request->setObjectName(QStringLiteral("purchaseOrderRequestTile"));
        request->setAccessibleName(t().purchaseOrderRequest());
        column->setSpacing(12);
        column->addWidget(existing);
        column->addWidget(request);
        column->addStretch(1);
        (requestFocused ? static_cast<QWidget *>(request) : existing)
            ->setFocus(Qt::OtherFocusReason);
    }

    // Static with a guarded pointer, because the type dialog can be destroyed while the selection
    // dialog is awaited. A member coroutine would resume on a dangling this.
    static QCoro::Task<> chooseLine(QPointer<TypeDialog> self)
    {
        if (!self)
            co_return;
        const std::optional<QString> uid
            = co_await PurchaseOrderSelectionDialog::open(self, self->cubit());
        // An empty uid means the selection was dismissed; the type dialog then stays open so the
        // user can pick again.
        if (self && uid)
            self->closeWith(PurchaseOrderSelectionResult { *uid, false });
    }

    ItemsCubit *m_cubit;
    SalesReservationTypeENUM m_type;
    SalesReservationDetails m_details;
    QWidget *m_body = nullptr;
    // -1 matches none of the phases, so the first render always draws a body.
    int m_phase = -1;
};

// Selection -----------------------------------------------------------------

constexpr ListColumnConfig kCreatedBy = columnWidth(120).centeredLeft();
// As wide as its title ("Innkjøpsordre"); the number under it is short.
ListColumnConfig numberColumn()
{
    // Computed at run time, unlike the constants around it, since the translated title decides the
    // width. Header and rows both call this function, which keeps the column aligned between them.
    return columnWidth(fittedColumnWidth(96, { t().purchaseOrder() })).centeredLeft();
}
constexpr ListColumnConfig kReserved = columnFlex(18).centeredLeft();
// "2 stk. reserviert von 4" on one line.
constexpr ListColumnConfig kTypeQuantity = columnFlex(21).centeredLeft();
constexpr ListColumnConfig kDelivery = columnFlex(14).centeredLeft();
constexpr ListColumnConfig kCurrent = columnFlex(2).centered();

QWidget *contentBox(const QString &text)
{
    auto *box = new QFrame;
    box->setObjectName(QStringLiteral("purchaseOrderContentBox"));
    // A plain frame does not paint its own background. Auto-fill makes it use the palette's window
    // colour set just below.
    box->setAutoFillBackground(true);
    QPalette palette = box->palette();
    palette.setColor(QPalette::Window, stateColors(StatePair::information).background);
    box->setPalette(palette);
    auto *line = new QHBoxLayout(box);
    line->setContentsMargins(8, 4, 8, 4);
    line->setSpacing(4);
    line->addWidget(typeLabel(QStringLiteral("#")));
    QLabel *value = typeLabel(text);
    value->setWordWrap(true);
    line->addWidget(value, 1);
    // Word wrap alone does not limit the width, so a long list of order numbers is capped at half
    // the screen. The cap is skipped when there is no screen.
    if (const QScreen *screen = QApplication::primaryScreen())
        box->setMaximumWidth(screen->availableGeometry().width() / 2);
    return box;
}

// The columns must stay in the same order and use the same configurations as selectionRowBody,
// otherwise titles and cells drift apart. The last one has an empty widget as its title, above the
// choice mark.
QWidget *selectionHeader()
{
    auto *columns = new ListBodyColumns;
    // A title its column cannot hold ends in an ellipsis and reads whole as
    // its tooltip.
    columns->add(listColumnCaption(t().createdBy(), TextStyleRole::labelLarge), kCreatedBy);
    columns->add(listColumnCaption(t().purchaseOrder(), TextStyleRole::labelLarge), numberColumn());
    columns->add(listColumnCaption(t().reserved(), TextStyleRole::labelLarge), kReserved);
    columns->add(listColumnCaption(t().quantity(), TextStyleRole::labelLarge), kTypeQuantity);
    columns->add(listColumnCaption(t().deliveryDate(), TextStyleRole::labelLarge), kDelivery);
    columns->add(new QWidget, kCurrent);
    return new GlobalListHeaderWidget({ .columns = columns });
}

// Builds one row's six cells in the order of selectionHeader. The third cell depends on
// availability: sales orders already reserving the line, or the date from which reservations are
// allowed.
QWidget *selectionRowBody(const ItemsState &state, const PurchaseOrderItemWithOrderInfo &entry)
{
    const PurchaseOrderItem &line = entry.purchaseOrderItem;
    auto *cells = new ListBodyColumns;
    auto *creator = new QWidget;
    auto *creatorColumn = new QVBoxLayout(creator);
    creatorColumn->setContentsMargins(0, 0, 0, 0);
    creatorColumn->setSpacing(2);
    QLabel *name = typeLabel(entry.createdBy, TextStyleRole::bodySmall);
    name->setWordWrap(true);
    creatorColumn->addWidget(GlobalChipWidget::colorByNameHash(name, entry.createdBy, true));
    creatorColumn->addWidget(
        typeLabel(line.createdAt.toLocalTime().toString(QStringLiteral("dd.MM.yyyy HH:mm")),
            TextStyleRole::bodySmall));
    cells->add(creator, kCreatedBy);
    cells->add(contentBox(entry.purchaseNumber), numberColumn());
    if (entry.isAvailableForReservation()) {
        cells->add(contentBox(ItemsState::orderNumbersOfExistingReservations(line).join(
                       QStringLiteral(", "))),
            kReserved);
    } else {
        auto *later = new QWidget;
        auto *laterColumn = new QVBoxLayout(later);
        laterColumn->setContentsMargins(0, 0, 0, 0);
        QLabel *allowedAfter = typeLabel(t().purchaseOrderReservationsAllowedAfterLabel());
        allowedAfter->setWordWrap(true);
        laterColumn->addWidget(allowedAfter);
        QLabel *date = bold(dateText(entry.reserveAfter), TextStyleRole::labelLarge);
        date->setObjectName(QStringLiteral("reserveAfterDate"));
        laterColumn->addWidget(date);
        cells->add(later, kReserved);
    }
    // The second figure is what is still to arrive, not the whole order. With 1000 ordered, 400
    // received and 250 reserved, all in hundredths, the cell shows 2.5 reserved out of 6.
    cells->add(row({ bold(reservationNumberText(ItemsState::sumReservationsQuantity(line)),
                         TextStyleRole::labelLarge),
                       typeLabel(t().pcs().toLower() + u' ' + t().reserved().toLower() + u' '
                           + t().outOf().toLower()),
                       bold(reservationNumberText(line.quantityOrdered - line.quantityReceived),
                           TextStyleRole::labelLarge) },
                   4),
        kTypeQuantity);
    cells->add(typeLabel(dateText(line.expectedDeliveryDate)), kDelivery);
    // An empty widget fills the cell when the line is not the current choice, so each row has the
    // same number of cells.
    cells->add(state.isPurchaseOrderItemSelected(line) ? checkMark() : new QWidget, kCurrent);
    return cells;
}

// Second step of the choice, closing with the uid of an available line. It can open while the
// shared cubit is still loading and then fills in as the state changes.
class SelectionDialog final : public GlobalDialog {
public:
    SelectionDialog(QWidget *context, ItemsCubit *cubit)
        : GlobalDialog({ .title = t().purchaseOrderExisting(),
                           .width = windowPart(context, true),
                           .height = windowPart(context, false) },
            context)
        , m_cubit(cubit)
    {
        setObjectName(QStringLiteral("purchaseOrderSelectionDialog"));
        m_body = new QWidget;
        auto *column = new QVBoxLayout(m_body);
        column->setContentsMargins(0, 0, 0, 0);
        setContent(m_body);
        // With the dialog as context object the connection ends when the dialog is destroyed,
        // which is needed because the cubit may live on and keep emitting.
        QObject::connect(cubit, &CubitBase::stateChanged, this, [this] { onState(); });
        // The first draw skips onState, so opening over a cubit that is loading or has failed
        // shows the body alone, without overlay or banner.
        render();
    }

private:
    // Of the window the dialog opens over (the screen where there is none):
    // a window smaller than its screen would cut a dialog sized by the screen.
    static int windowPart(const QWidget *context, bool width)
    {
        QSize room(1280, 800);
        if (context && context->window())
            room = context->window()->size();
        else if (const QScreen *screen = QApplication::primaryScreen())
            room = screen->availableGeometry().size();
        // Takes 70 percent and cuts off the fraction: a window 1001 pixels wide gives a dialog
        // width of 700.
        return int((width ? room.width() : room.height()) * 0.7);
    }

    // Runs on each state change after opening. It shows the overlay during a load and lifts it
    // again on success as well as on failure, then redraws the body.
    void onState()
    {
        const auto &data = m_cubit->state().purchaseOrderItemsData;
        if (data.isInProgress()) {
            GlobalLoadingOverlayWidget::of(this).show();
        } else {
            GlobalLoadingOverlayWidget::of(this).hide();
            if (data.isError())
                GlobalBanner::showErrorBanner(t().somethingWentWrong());
        }
        render();
    }

    void render()
    {
        const ItemsState &state = m_cubit->state();
        auto *column = static_cast<QVBoxLayout *>(m_body->layout());
        while (auto *item = column->takeAt(0)) {
            if (QWidget *old = item->widget()) {
                old->hide();
                old->deleteLater();
            }
            delete item;
        }
        const auto &data = state.purchaseOrderItemsData;
        // The error panel needs both a failure and missing data. If a reload fails while earlier
        // lines are still held, the list stays visible and the banner from onState reports the
        // failure.
        if (data.isInProgress() || !data.data) {
            if (data.isError()) {
                column->addWidget(GlobalErrorWidget::retry(
                    [cubit = QPointer<ItemsCubit>(m_cubit)] {
                        if (cubit)
                            startFlow(cubit, cubit->retry());
                    },
                    t().somethingWentWrong(), { .subtitle = data.error }));
            } else {
                column->addWidget(new GlobalWorkingIndicatorWidget(32), 0, Qt::AlignCenter);
            }
            return;
        }
        const QList<PurchaseOrderItemWithOrderInfo> entries = state.purchaseOrderItems();
        QPointer<SelectionDialog> self(this);
        if (entries.isEmpty()) {
            column->addWidget(new GlobalDataEmptyWidget(t().noneFound(), std::nullopt,
                { { .shortcutLabel = ShortcutsHelper::defined().close.label(),
                    .label = t().close(),
                    .onPressed = [self] {
                        // Closing without a result makes the awaiting open() return an empty
                        // optional, just as dismissing the dialog does for the type dialog.
                        if (self)
                            self->closeWithoutResult();
                    } } }));
            return;
        }
        column->addWidget(selectionHeader());
        auto *scroll = new QScrollArea;
        scroll->setWidgetResizable(true);
        scroll->setFrameShape(QFrame::NoFrame);
        scroll->setFocusPolicy(Qt::NoFocus);
        auto *rows = new QWidget;
        auto *rowsColumn = new QVBoxLayout(rows);
        rowsColumn->setContentsMargins(0, 0, 8, 0);
        rowsColumn->setSpacing(4);
        // Finds the row to focus among the available ones: the current choice if it can be chosen,
        // otherwise the first. With a unavailable, b available and c available and selected, the
        // value goes from b to c and the loop stops; without a selection it stays b. A selected
        // line that is unavailable is skipped and focus falls to the first available row.
        QString focusUid;
        for (const auto &entry : entries) {
            if (!entry.isAvailableForReservation())
                continue;
            if (focusUid.isEmpty() || state.isPurchaseOrderItemSelected(entry.purchaseOrderItem))
                focusUid = entry.purchaseOrderItem.purchaseOrderItemUid;
            if (state.isPurchaseOrderItemSelected(entry.purchaseOrderItem))
                break;
        }
        for (const auto &entry : entries) {
            const bool available = entry.isAvailableForReservation();
            const QString uid = entry.purchaseOrderItem.purchaseOrderItemUid;
            GlobalListItem::Args args;
            args.body = selectionRowBody(state, entry);
            // An unavailable row gets no tap handler, and further down its focus policy is removed
            // so that the keyboard passes over it as well.
            if (available) {
                args.onTap = [self, uid] {
                    if (self)
                        self->closeWith(uid);
                };
            }
            args.autofocus = available && uid == focusUid;
            // Rows other than the current choice get no check state at all, which is different
            // from being unchecked.
            args.selection = state.isPurchaseOrderItemSelected(entry.purchaseOrderItem)
                ? std::optional<Qt::CheckState>(Qt::Checked)
                : std::nullopt;
            auto *item = new GlobalListItem(std::move(args));
            item->setAccessibleName(
                entry.purchaseNumber + u' ' + entry.purchaseOrderItem.productName);
            item->setObjectName(QStringLiteral("purchaseOrderLineRow"));
            // The uid is attached as a dynamic property because all rows share one object name; it
            // tells them apart from outside.
            item->setProperty("purchaseOrderItemUid", uid);
            if (!available)
                item->setFocusPolicy(Qt::NoFocus);
            rowsColumn->addWidget(item);
        }
        // The stretch takes up the spare height, so a short list sits at the top instead of
        // spreading its rows over the whole area.
        rowsColumn->addStretch(1);
        scroll->setWidget(rows);
        column->addWidget(scroll, 1);
    }

    // Borrowed, not owned: whoever opens this dialog has to keep the cubit alive for as long as it
    // is shown.
    ItemsCubit *m_cubit;
    QWidget *m_body = nullptr;
};

} // namespace

GlobalDialog *SelectPurchaseOrderReservationTypeDialog::create(QWidget *context,
    PurchaseOrderItemsForProductCubit *cubit, SalesReservationTypeENUM currentType,
    SalesReservationDetails details)
{
    return new TypeDialog(context, cubit, currentType, std::move(details));
}

QCoro::Task<std::optional<PurchaseOrderSelectionResult>>
SelectPurchaseOrderReservationTypeDialog::open(
    QWidget *context, OrderItem orderItem, QString storeUid, PurchaseRepository &purchases)
{
    std::optional<QString> current;
    // The uid of the present reservation, if there is one, travels through the cubit into the
    // state, where it marks the matching row as the current choice.
    if (const auto &reserved = orderItem.reservationDetails.purchaseOrder)
        current = reserved->purchaseOrderItemUid;
    // Constructing the cubit already starts the search, so the dialog created next normally opens
    // on the working indicator. It has no parent until that dialog adopts it.
    auto *cubit = new PurchaseOrderItemsForProductCubit(
        current, orderItem.productUid, purchases, std::move(storeUid));
    auto *dialog = create(context, cubit, orderItem.reservationType, orderItem.reservationDetails);
    co_return co_await GlobalDialog::awaitResult<PurchaseOrderSelectionResult>(dialog);
}

GlobalDialog *PurchaseOrderSelectionDialog::create(
    QWidget *context, PurchaseOrderItemsForProductCubit *cubit)
{
    return new SelectionDialog(context, cubit);
}

QCoro::Task<std::optional<QString>> PurchaseOrderSelectionDialog::open(
    QWidget *context, PurchaseOrderItemsForProductCubit *cubit)
{
    // The dialog is created over the caller's cubit without taking it over, so lines already
    // loaded appear at once and no second search is started.
    co_return co_await GlobalDialog::awaitResult<QString>(create(context, cubit));
}
