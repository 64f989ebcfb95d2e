/*
 * Builds the cost part of a service order: the add buttons, the product lines, the work lines and
 * the pay button with its total. The section creates both tables once, and they share its cubit
 * and focus object but listen to the cubit by themselves. A click or an edit goes to the cubit,
 * and what it changes comes back as a new state. A table then compares the parts of the state it
 * shows with those it was last built from, and replaces its whole content when they differ. As the
 * rows go with it, the table remembers which line had the focus and gives it back once lines are
 * shown again.
 */
#include "features/service/service_order_open/service_order_cost_section.h"

#include "api/api_helper.h"
#include "data/repository/hourly_rate_repository.h"
#include "data/support/flows/start_flow.h"
#include "data/support/money/price.h"
#include "data/support/session/user_manager.h"
#include "data/support/validators/form_validator.h"
#include "device/app_sizes_scaler.h"
#include "features/service/service_links.h"
#include "features/service/service_order_open/service_hours_entry_form_dialog.h"
#include "features/service/service_order_open/service_order_open_cubit.h"
#include "features/service/service_order_open/service_order_open_focus.h"
#include "l10n/localizations.h"
#include "ui/display/global_chip_widget.h"
#include "ui/display/state_colors.h"
#include "ui/icons/kit_icons.h"
#include "ui/keys/key_router.h"
#include "ui/status/global_status_widgets.h"
#include "ui/tables/global_editable_table_cell.h"
#include "ui/tables/global_table.h"
#include "ui/tables/global_table_cells.h"
#include "ui/theme/app_theme.h"
#include "ui/theme/color_theme.h"
#include "ui/widgets/global_button.h"
#include "ui/widgets/global_working_indicator_widget.h"

#include <QApplication>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QPainter>
#include <QPointer>
#include <QVBoxLayout>

#include <cmath>
#include <optional>
#include <utility>

namespace {

// The unpaid fill is a fixed pale red in every theme; only the paid one follows the theme's state
// colours.
QColor paidFill(bool paid)
{
    if (!paid)
        return QColor(0xF8, 0xDD, 0xD7);
    return stateColors(StatePair::success).background;
}

GlobalChipWidget *paidChip(const QString &label, bool paid)
{
    const QColor fill = paidFill(paid);
    // The text colour follows the fill, so a theme with a dark success colour gets white text. The
    // unpaid fill has a lightness of about 231 out of 255, (248 + 215) / 2, and so always takes
    // the dark text.
    const QColor text = fill.lightness() < 128 ? QColor(Qt::white) : QColor(0x1C, 0x1B, 0x1F);
    return GlobalChipWidget::text(label, ColorPair { text, fill }, true);
}

// The 16 pixels above and below suit an indicator that stands alone in a table. Rows use this
// helper for their paid chip too and set the margins back to 0 afterwards.
QWidget *centred(QWidget *child)
{
    auto *holder = new QWidget;
    auto *column = new QVBoxLayout(holder);
    column->setContentsMargins(0, 16, 0, 16);
    column->addWidget(child, 0, Qt::AlignCenter);
    return holder;
}

// The order a line was sold on: nothing when it was not; its number to
// copy on a chip when paid or cancelled; else a button that takes it to the
// till (the number to copy while no sale screen is installed).
// The order number's button on its bright tint of the primary colour: the
// caption keeps the button's own colour, readable in both looks (drawn in
// the tint itself, it was nearly invisible on the light row).
class TintedBox final : public QWidget {
public:
    explicit TintedBox(QWidget *child)
    {
        auto *line = new QHBoxLayout(this);
        line->setContentsMargins(8, 2, 8, 2);
        line->addWidget(child);
    }

protected:
    // Paints the background only. Qt paints a child after its parent, so the button comes out on
    // top of the tint.
    void paintEvent(QPaintEvent *) override
    {
        QPainter painter(this);
        painter.setRenderHint(QPainter::Antialiasing);
        painter.setPen(Qt::NoPen);
        painter.setBrush(themeColors().primaryBright());
        painter.drawRoundedRect(QRectF(rect()), 6, 6);
    }
};

// Every branch returns a widget, an empty one for an unsold line, so the row has something to put
// in each of its columns. The pointer may be null and is read during this call only.
QWidget *salesOrderCell(
    const Order *sold, QPointer<QWidget> owner, std::function<void(const Order &)> onOpen)
{
    const ServiceLineSaleENUM sale = serviceLineSaleOf(sold);
    if (!sold)
        return new QWidget;
    if (sale == ServiceLineSaleENUM::paid || sale == ServiceLineSaleENUM::cancelled)
        return new GlobalFocusableCopyableTableCellWidget(sold->orderNumber,
            paidChip(sale == ServiceLineSaleENUM::paid ? sold->orderNumber : t().cancelled(),
                sale == ServiceLineSaleENUM::paid));
    if (!screenLinks<ServiceLinks>().openOrderAtTill)
        return new GlobalFocusableCopyableTableCellWidget(
            sold->orderNumber, new GlobalCellTextWidget(sold->orderNumber, 1));
    // The order is copied into the closure: sold points into the cubit's state, which may have
    // been replaced by the time of the click. The button and the cell around it share this
    // closure, so a click and the cell's own tap do the same.
    auto open = [owner, order = *sold, onOpen = std::move(onOpen)] {
        if (owner && onOpen)
            onOpen(order);
    };
    auto *button = new GlobalButtonText({ .label = sold->orderNumber, .compact = true }, open);
    button->setObjectName(QStringLiteral("openSalesOrder"));
    return new GlobalFocusableTableCellWidget(new TintedBox(button), { .onTap = open });
}

// A fixed column is at least as wide as its title's longest word, with the
// header cell's margins: "Maksettu" and "Bezahlt" were cut in a column of 60.
double holdingTitle(double width, const QString &title)
{
    // Measured in the header's own font; the table's body font would give other widths.
    const QFontMetrics metrics(themeText().tableHeader(themeColors()).font());
    int word = 0;
    // Each word is measured by itself, so a title of two words asks for room for the longer one
    // and not for the whole title.
    for (const QString &part : title.split(u' ', Qt::SkipEmptyParts))
        word = std::max(word, metrics.horizontalAdvance(part));
    // With a width of 60, a longest word of 50 pixels gives 67 and widens the column, while one of
    // 40 gives 57 and leaves it at 60.
    return std::max(width, double(word + 17));
}

// Headers and rows both take the width from here, so the two stay in line when the title's
// language changes.
double paidWidth()
{
    return holdingTitle(60, t().paid());
}

double invoicedTimeWidth()
{
    return holdingTitle(70, t().invoicedTime());
}

// A description column as wide as its title at least ("Beschreibung" was
// cut to "Beschrei…" in a flex share of the card's right half); the names
// under it break between their words.
QWidget *descriptionHeader()
{
    QWidget *cell = GlobalTableHeaderCellWidget::text(t().description(), Qt::AlignLeft);
    // Rounded up, because a minimum width is in whole pixels and cutting off the fraction could
    // cut the last letter. The width passed in is 0, so the title alone decides.
    cell->setMinimumWidth(int(std::ceil(holdingTitle(0, t().description()))));
    return cell;
}

// The price and total columns are as wide as their widest amount (the typed
// unit prices, with the editable cell's insets, and the line totals), in a
// focused row's weight: a flex share of the dialog's right half cut a price
// to "249…" beside its whole total.
struct AmountColumnWidths {
    int price = 0;
    int total = 0;
};

AmountColumnWidths amountColumnWidths(const QList<ServiceOrderItem> &items)
{
    const QFontMetrics metrics(
        themeText().tableCell(themeColors(), std::nullopt, false, true).font());
    // The titles are the starting values, so a table with nothing but short amounts still has room
    // for its headers.
    int price = metrics.horizontalAdvance(t().price());
    int total = metrics.horizontalAdvance(t().total());
    for (const ServiceOrderItem &item : items) {
        // The same choice as in the product table's rowFor(): a price of 0 shows the original
        // price. The two have to stay alike, or the column is measured for another text than the
        // one it shows.
        const qint64 unitPrice = item.price == 0 ? item.originalPrice : item.price;
        price = std::max(price, metrics.horizontalAdvance(toPrice(unitPrice).displayable()));
        total
            = std::max(total, metrics.horizontalAdvance(toPrice(item.totalPrice()).displayable()));
    }
    constexpr int kEditableInsets = 20;
    constexpr int kTextGap = 12;
    // A widest price of 70 pixels gives a column of 90, and a widest total of 70 one of 82. Below
    // 36 pixels of text the fixed minimums of 56 and 48 take over.
    return { std::max(56, price + kEditableInsets), std::max(48, total + kTextGap) };
}

// The work lines' price column, as wide as its widest amount and its
// inset: a flex share beside the fixed columns cut "937,50" to "937,…" at
// the window's own size.
// The order column of the work and product lines: room for the order's number on its
// button or the "cancelled" chip, and for the description beside it to
// keep a word such as "Verkstedtime" whole.
constexpr double kHoursOrderWidth = 90;

int hoursPriceColumnWidth(const QList<ServiceHoursEntry> &entries)
{
    const QFontMetrics metrics(
        themeText().tableCell(themeColors(), std::nullopt, false, true).font());
    int widest = metrics.horizontalAdvance(t().price());
    for (const ServiceHoursEntry &entry : entries)
        widest
            = std::max(widest, metrics.horizontalAdvance(toPrice(entry.totalPrice).displayable()));
    constexpr int kInset = 8; // on the right, where the amount ends
    // A widest amount of 60 pixels gives 69; one of 40 gives 49, which is raised to 56.
    return std::max(56, widest + kInset + 1);
}

double scaled(double size)
{
    return AppSizesScaler::instance().scaled(size);
}

// The line of the row that holds the focus, none when the focus is
// elsewhere.
std::optional<ServiceLineFocus> serviceLineFocusOf(const QList<QWidget *> &rows, const char *key)
{
    // Can be null, when no widget of the application has the focus; the result is then empty.
    QWidget *focus = QApplication::focusWidget();
    std::optional<ServiceLineFocus> out;
    QStringList shown;
    for (QWidget *row : rows) {
        shown << row->property(key).toString();
        // The focus may be on the row itself or on a button or field inside it; both count as that
        // line.
        if (focus && (row == focus || row->isAncestorOf(focus)))
            out = ServiceLineFocus { .uid = shown.last() };
    }
    // Set after the loop, so that the list holds all the rows and not only those down to the
    // focused one. restoreServiceLineFocus() needs the lines below it as well.
    if (out)
        out->shownUids = shown;
    return out;
}

// Gives the focus of a line whose row went with the rebuilt table to the
// row of the same line, else to the line in its place, else to fallback;
// not before the table shows its lines again (it loads in between), and
// only while the focus has not gone elsewhere meanwhile.
void restoreServiceLineFocus(QWidget *table, std::optional<ServiceLineFocus> &pending,
    const QList<QWidget *> &rows, const char *key, bool settled, QWidget *fallback)
{
    // While the table is still loading, pending is kept as it is, so that a later render can use
    // it.
    if (!pending || !settled)
        return;
    // Cleared before anything else is decided: the focus is given back once at most, and a later
    // render cannot pull it away from where the user has gone since.
    const ServiceLineFocus was = *std::exchange(pending, std::nullopt);
    QWidget *focus = QApplication::focusWidget();
    // Focus on a widget outside the table is left alone. No focus at all, or focus in an old row
    // still waiting for its deletion, does not stop the restore.
    if (focus && !table->isAncestorOf(focus))
        return;
    const auto rowOf = [&rows, key](const QString &uid) -> QWidget * {
        for (QWidget *row : rows)
            if (row->property(key).toString() == uid)
                return row;
        return nullptr;
    };
    // The line itself comes first, then the lines below it in order, then those above it from the
    // nearest up. With lines a, b, c and d and the focus on b, the order is b, c, d, a. Once b is
    // deleted, c gets the focus, being the line that moved into its place.
    const qsizetype at = was.shownUids.indexOf(was.uid);
    QList<QString> candidates { was.uid };
    for (qsizetype i = at + 1; at >= 0 && i < was.shownUids.size(); ++i)
        candidates << was.shownUids.at(i);
    for (qsizetype i = at - 1; i >= 0; --i)
        candidates << was.shownUids.at(i);
    for (const QString &uid : std::as_const(candidates)) {
        if (QWidget *row = rowOf(uid)) {
            row->setFocus(Qt::OtherFocusReason);
            return;
        }
    }
    // Reached when none of the remembered lines has a row any more, as after the deletion of the
    // only line.
    if (fallback)
        fallback->setFocus(Qt::OtherFocusReason);
}

} // namespace

// Wraps a control at the left edge of this section so that the Left key takes the focus to the
// middle section. The layout takes ownership of the child. The focus object is kept as a plain
// pointer and must outlive this widget.
ServiceOrderMiddleSectionFocuserWidget::ServiceOrderMiddleSectionFocuserWidget(
    bool enabled, QWidget *child, const ServiceOrderOpenFocus *focus, QWidget *parent)
    : QWidget(parent)
{
    auto *column = new QVBoxLayout(this);
    column->setContentsMargins(0, 0, 0, 0);
    column->addWidget(child);
    addKeyHandler(this, [enabled, focus](const QKeyEvent &event) {
        // A key with a modifier, any other key, or a wrapper that is not enabled answers
        // "ignored", which leaves the key to others. The enabled flag is fixed when the wrapper is
        // made; rows get a new one with each rebuild.
        if (!enabled || !focus || event.type() != QEvent::KeyPress || event.key() != Qt::Key_Left
            || event.modifiers() != Qt::NoModifier)
            return KeyResult::ignored;
        focus->focusMiddleSection();
        return KeyResult::handled;
    });
}

// The single place that decides how a line stands; the buttons, the chips and the editable cells
// of both tables follow from it.
ServiceLineSaleENUM serviceLineSaleOf(const Order *order)
{
    if (!order)
        return ServiceLineSaleENUM::notSold;
    // Asked before the order state, so an order that is both settled and cancelled counts as paid
    // and its line stays locked.
    if (order->settleState == OrderSettleStateENUM::complete)
        return ServiceLineSaleENUM::paid;
    if (order->orderState == OrderOrderStateENUM::canceled)
        return ServiceLineSaleENUM::cancelled;
    return ServiceLineSaleENUM::open;
}

ServiceOrderHourItemsTableWidget::ServiceOrderHourItemsTableWidget(Args args, QWidget *parent)
    : QWidget(parent)
    , m_args(std::move(args))
{
    setObjectName(QStringLiteral("serviceHoursTable"));
    m_column = new QVBoxLayout(this);
    m_column->setContentsMargins(0, 0, 0, 0);
    connect(
        m_args.cubit, &CubitBase::stateChanged, this, &ServiceOrderHourItemsTableWidget::render);
    // Without a repository nothing is read here, and the rates come through presentHourlyRates().
    if (m_args.hourlyRates)
        startFlow(this, fetchHourlyRates());
    // stateChanged tells only of later changes, so the state the cubit already holds has to be
    // drawn here.
    render();
}

// A read that is still running when this is called will replace these rates when it ends.
void ServiceOrderHourItemsTableWidget::presentHourlyRates(QList<HourlyRate> rates)
{
    m_hourlyRates = AsyncData<QList<HourlyRate>>::complete(std::move(rates));
    render();
}

QCoro::Task<> ServiceOrderHourItemsTableWidget::fetchHourlyRates()
{
    // Taken before the first wait; after it, the widget may no longer exist and no member may be
    // touched untested.
    const QPointer<ServiceOrderHourItemsTableWidget> self(this);
    // Shown at once, so that a retry replaces the error panel with the indicator while the read
    // runs.
    m_hourlyRates = AsyncData<QList<HourlyRate>>::inProgress();
    render();
    // The repository and the tenant are captured by value, so the read does not touch this widget.
    // The captures of a coroutine lambda live in the lambda object and not in the coroutine's
    // frame, so that object has to last until the read is done.
    auto fetch =
        [repository = m_args.hourlyRates,
            tenant = UserManager::instance().user().tenantUid]() -> QCoro::Task<QList<HourlyRate>> {
        const auto list = co_await repository->listHourlyRates(tenant);
        co_return list.items;
    };
    auto rates = co_await AsyncData<QList<HourlyRate>>::guard(std::move(fetch));
    if (!self)
        co_return;
    m_hourlyRates = std::move(rates);
    render();
}

void ServiceOrderHourItemsTableWidget::render()
{
    const ServiceOrderOpenState &state = m_args.cubit->state();
    // Everything the rows are drawn from has to be in this tuple. A value read in rowFor() but
    // left out here would stay on the screen unchanged until one of the others changes.
    auto builtFrom = std::make_tuple(
        m_hourlyRates, state.serviceHoursEntries, state.serviceHoursSalesOrderRefs);
    // The cubit signals every change of its state, including those that do not concern the hours.
    // Without this test each of them would throw the rows away, and the focus with them.
    if (m_builtFrom && *m_builtFrom == builtFrom)
        return;
    m_builtFrom = builtFrom;
    // Read from the old rows, so it has to come before they are cleared. It overwrites the
    // remembered line only when a row has the focus: the renders during a reload have no rows, and
    // must not forget the line found by the first of them.
    if (auto was = serviceLineFocusOf(m_rows, "serviceHoursUid"))
        m_refocus = was;
    m_rows.clear();

    const auto retry = [](const std::optional<QString> &error, std::function<void()> again) {
        auto *panel = GlobalErrorWidget::retry(
            std::move(again), t().somethingWentWrong(), { .subtitle = error, .showIcon = false });
        panel->setObjectName(QStringLiteral("serviceHoursError"));
        return panel;
    };
    // Used for the entries and for their order references alike, so either error panel starts the
    // same read.
    const auto retryEntries
        = [this] { startFlow(m_args.cubit, m_args.cubit->onRetryServiceHoursEntries()); };
    QWidget *shown = nullptr;
    const auto &entries = state.serviceHoursEntries;
    const auto &refs = state.serviceHoursSalesOrderRefs;
    // The order of these branches matters. The rates come first because the rows take their names
    // from them, and the last branch may use the rates, the entries and the references without a
    // test because the earlier ones have caught every other case.
    if (m_hourlyRates.isError()) {
        shown = retry(m_hourlyRates.error, [this] { startFlow(this, fetchHourlyRates()); });
    } else if (!m_hourlyRates.isComplete()) {
        shown = centred(new GlobalWorkingIndicatorWidget(50));
    } else if (entries.isError()) {
        // Not an endless indicator: the reason, and a way to read the hours again.
        shown = retry(entries.error, retryEntries);
    } else if (!entries.isComplete()) {
        shown = centred(new GlobalWorkingIndicatorWidget(50));
    } else if (entries.data->isEmpty()) {
        // Decided before the references are looked at: with no entries there is nothing they could
        // belong to, and the empty text need not wait for them.
        shown
            = new GlobalDataEmptyWidget(t().serviceOrderWorkSectionNoneAddedText(), KitIcon::build);
    } else if (refs.isError()) {
        shown = retry(refs.error, retryEntries);
    } else if (!refs.isComplete()) {
        shown = centred(new GlobalWorkingIndicatorWidget(50));
    } else {
        const QList<ServiceHoursEntry> &list = *entries.data;
        // Worked out once over the whole list and passed to the header and to each row, which
        // would otherwise not line up.
        const int priceWidth
            = int(std::ceil(holdingTitle(hoursPriceColumnWidth(list), t().price())));
        QList<QWidget *> rows;
        for (int i = 0; i < list.size(); ++i) {
            std::optional<HourlyRate> rate;
            // An entry whose rate is no longer in the list keeps an empty rate, and rowFor() then
            // shows the entry's note as its name.
            for (const HourlyRate &r : *m_hourlyRates.data) {
                if (r.hourlyRateUid == list.at(i).hourlyRateUid) {
                    rate = r;
                    break;
                }
            }
            rows << rowFor(list.at(i), rate, priceWidth, i == 0, i == list.size() - 1);
        }
        // Kept for the next render, which looks here for the focused line, and for the restore at
        // the end of this one.
        m_rows = rows;
        const auto header = [](const QString &text, Qt::Alignment alignment) {
            return GlobalTableHeaderCellWidget::text(text, alignment);
        };
        // The columns have to stand in the same order and with the same widths as the cells in
        // rowFor(), since each row lays out its own cells.
        auto *table = new GlobalTableWidget(
            new GlobalTableHeaderWidget({
                { .width = scaled(56), .child = GlobalTableHeaderCellWidget::empty() },
                { .width = scaled(56), .child = GlobalTableHeaderCellWidget::empty() },
                { .flex = 3, .child = descriptionHeader() },
                { .width = invoicedTimeWidth(),
                    .child = header(t().invoicedTime(), Qt::AlignCenter) },
                { .width = paidWidth(), .child = header(t().paid(), Qt::AlignCenter) },
                { .width = kHoursOrderWidth, .child = header(t().order(), Qt::AlignCenter) },
                { .width = double(priceWidth), .child = header(t().price(), Qt::AlignRight) },
            }),
            rows);
        shown = table;
    }
    // deleteLater() and not delete: this render can be the result of a click on a button inside
    // the old content, and that button's handler must be able to return first.
    if (m_shown) {
        m_column->removeWidget(m_shown);
        m_shown->deleteLater();
    }
    m_shown = shown;
    m_column->addWidget(shown);
    // An empty list is settled without its references, matching the branches above. The focus then
    // falls to the "Add product" button, if there is one.
    const bool settled = entries.isComplete() && (entries.data->isEmpty() || refs.isComplete());
    restoreServiceLineFocus(this, m_refocus, m_rows, "serviceHoursUid", settled,
        m_args.focus ? m_args.focus->rightSectionAddSalesProductButton.data() : nullptr);
}

QWidget *ServiceOrderHourItemsTableWidget::rowFor(const ServiceHoursEntry &entry,
    const std::optional<HourlyRate> &rate, int priceWidth, bool first, bool last)
{
    // Points into the cubit's state and is good for this call only. The callbacks below hold
    // copies instead.
    const ServiceOrderHoursSalesOrderRef *ref
        = m_args.cubit->state().getServiceHoursSalesOrderRef(entry.serviceHoursUid);
    const ServiceLineSaleENUM sale = serviceLineSaleOf(ref ? &ref->order : nullptr);
    // Only a paid order locks the line. One on an open or a cancelled order can still be changed
    // and deleted.
    const bool locked = sale == ServiceLineSaleENUM::paid;
    const QPointer<ServiceOrderHourItemsTableWidget> self(this);
    ServiceOrderOpenCubit *cubit = m_args.cubit;

    // A paid line has empty cells where the others have their buttons.
    QWidget *remove = nullptr;
    QWidget *edit = nullptr;
    if (locked) {
        remove = new QWidget;
        edit = new QWidget;
    } else {
        auto *deleteCell = new GlobalDeleteButtonCellWidget([cubit, uid = entry.serviceHoursUid] {
            startFlow(cubit, cubit->onDeleteServiceHoursEntry(uid));
        });
        deleteCell->setObjectName(QStringLiteral("deleteServiceHours"));
        // Only the delete cell is wrapped, as it is the leftmost one: Left on it leaves the table
        // for the middle section.
        remove = new ServiceOrderMiddleSectionFocuserWidget(true, deleteCell, m_args.focus);
        // The entry is copied, so the dialog opens with what the row shows. A change of the entry
        // rebuilds the row and with it this copy.
        auto *editCell
            = new GlobalEditButtonCellWidget([self, cubit, rates = m_args.hourlyRates, entry] {
                  if (self)
                      startFlow(self.data(),
                          ServiceHoursEntryFormDialog::open(self, cubit, rates, entry));
              });
        editCell->setObjectName(QStringLiteral("editServiceHours"));
        edit = editCell;
    }

    QWidget *orderCell = salesOrderCell(
        ref ? &ref->order : nullptr, QPointer<QWidget>(this), m_args.onOpenSalesOrder);
    auto *name = new GlobalCellTextWidget(rate ? rate->name : entry.note);
    // The time and the price stand under their headers (centred, right), as
    // amounts do: the time set to the left ran into the description.
    auto *minutes
        = new GlobalCellTextWidget(QString::number(entry.billedMinutes) + QStringLiteral(" m"), 1);
    // These are the minutes to invoice, not the minutes used, in keeping with the column's title.
    minutes->setObjectName(QStringLiteral("serviceHoursMinutes"));
    minutes->setAlignment(Qt::AlignHCenter);
    minutes->setContentsMargins(8, 0, 8, 0);
    auto *paid = centred(paidChip(locked ? t().yes() : t().no(), locked));
    // Takes away the space that centred() adds above and below, which would make every row 32
    // pixels higher.
    paid->layout()->setContentsMargins(0, 0, 0, 0);
    auto *price = new GlobalCellTextWidget(toPrice(entry.totalPrice).displayable(), 1);
    price->setObjectName(QStringLiteral("serviceHoursPrice"));
    price->setAlignment(Qt::AlignRight);
    price->setContentsMargins(0, 0, 8, 0);
    ServiceOrderOpenFocus *focus = m_args.focus;
    // Answers "ignored" when there is no button to go to, so the key is not swallowed without an
    // effect.
    const auto toAddProduct = [focus]() {
        if (focus && focus->rightSectionAddSalesProductButton) {
            focus->rightSectionAddSalesProductButton->setFocus(Qt::TabFocusReason);
            return KeyResult::handled;
        }
        return KeyResult::ignored;
    };
    KeypressArgs keys;
    // Up on the first row and Down on the last both lead to "Add product"; a single row has both.
    // The rows between get no handler from here.
    if (first)
        keys.onArrowUp = toAddProduct;
    if (last)
        keys.onArrowDown = toAddProduct;
    auto *row = new GlobalTableRowWidget({ .cells = {
                                               { .width = scaled(56), .child = remove },
                                               { .width = scaled(56), .child = edit },
                                               { .flex = 3, .child = name },
                                               { .width = invoicedTimeWidth(), .child = minutes },
                                               { .width = paidWidth(), .child = paid },
                                               { .width = kHoursOrderWidth, .child = orderCell },
                                               { .width = double(priceWidth), .child = price },
                                           },
        .keypressArgs = keys });
    row->setObjectName(QStringLiteral("serviceHoursRow"));
    row->setAccessibleName(rate ? rate->name : entry.note);
    // The name must be the one render() passes to serviceLineFocusOf() and
    // restoreServiceLineFocus(), or the focus is lost with each rebuild.
    row->setProperty("serviceHoursUid", entry.serviceHoursUid);
    return row;
}

// Returns the message to show, or nothing when the text is accepted. The separator itself is what
// is refused, so "2,0" fails just as "2,5" does.
std::optional<QString> validateServiceItemQuantity(const QString &text)
{
    if (const auto error = FormValidator::ensureQuantity(text, { .allowNegative = false }))
        return error;
    // A part of a unit would be sent as the whole unit below it.
    if (text.contains(u',') || text.contains(u'.'))
        return t().amountMustBeInteger();
    return std::nullopt;
}

ServiceOrderProductItemsTableWidget::ServiceOrderProductItemsTableWidget(Args args, QWidget *parent)
    : QWidget(parent)
    , m_args(std::move(args))
{
    setObjectName(QStringLiteral("serviceItemsTable"));
    m_column = new QVBoxLayout(this);
    m_column->setContentsMargins(0, 0, 0, 0);
    connect(
        m_args.cubit, &CubitBase::stateChanged, this, &ServiceOrderProductItemsTableWidget::render);
    render();
}

void ServiceOrderProductItemsTableWidget::render()
{
    const ServiceOrderOpenState &state = m_args.cubit->state();
    // The whole order is compared and not only its items, so a change elsewhere in the order
    // rebuilds the lines too.
    auto builtFrom = std::make_tuple(state.serviceOrder, state.serviceItemSalesOrderRefs);
    // Leaves the rows alone when neither part has changed. A rebuild replaces the editable cells,
    // and with them any text still being typed.
    if (m_builtFrom && *m_builtFrom == builtFrom)
        return;
    m_builtFrom = builtFrom;
    // As in the work table: read before the rows are cleared, and kept through renders that have
    // no rows.
    if (auto was = serviceLineFocusOf(m_rows, "serviceOrderItemUid"))
        m_refocus = was;
    m_rows.clear();
    QWidget *shown = nullptr;
    const ServiceOrder *order = state.heldServiceOrder();
    const auto &refs = state.serviceItemSalesOrderRefs;
    if (!order) {
        shown = centred(new GlobalWorkingIndicatorWidget(50));
    } else if (order->items.isEmpty()) {
        // An order without items is shown as empty at once, whatever the state of the references.
        shown = new GlobalDataEmptyWidget(
            t().serviceOrderProductsSectionNoneAddedText(), KitIcon::shoppingCart);
    } else if (refs.isError()) {
        auto *panel = GlobalErrorWidget::retry(
            [cubit = m_args.cubit] { startFlow(cubit, cubit->onRetryServiceItemSalesOrderRefs()); },
            t().somethingWentWrong(), { .subtitle = refs.error, .showIcon = false });
        panel->setObjectName(QStringLiteral("serviceItemsError"));
        shown = panel;
    } else if (!refs.isComplete()) {
        shown = centred(new GlobalWorkingIndicatorWidget(50));
    } else {
        QList<QWidget *> rows;
        // As wide as their titles too: the partner look's wider letters cut
        // "Totalt" to "Tota…" over amounts that needed less.
        AmountColumnWidths amountWidths = amountColumnWidths(order->items);
        // The amounts are measured first and the title can only widen the result: a column of 70
        // with a title word of 60 pixels becomes 77.
        amountWidths.price = int(std::ceil(holdingTitle(amountWidths.price, t().price())));
        amountWidths.total = int(std::ceil(holdingTitle(amountWidths.total, t().total())));
        for (int i = 0; i < order->items.size(); ++i)
            rows << rowFor(order->items.at(i), amountWidths.price, amountWidths.total, i == 0,
                i == order->items.size() - 1);
        // Read later by the moveOn callback of the rows, which finds its neighbour in this list.
        m_rows = rows;
        const auto header = [](const QString &text, Qt::Alignment alignment) {
            return GlobalTableHeaderCellWidget::text(text, alignment);
        };
        shown = new GlobalTableWidget(
            new GlobalTableHeaderWidget({
                { .width = scaled(56), .child = GlobalTableHeaderCellWidget::empty() },
                { .width = holdingTitle(scaled(56), t().quantity()),
                    .child = header(t().quantity(), Qt::AlignCenter) },
                { .flex = 4, .child = descriptionHeader() },
                { .width = paidWidth(), .child = header(t().paid(), Qt::AlignCenter) },
                { .width = kHoursOrderWidth, .child = header(t().order(), Qt::AlignCenter) },
                { .width = double(amountWidths.price),
                    .child = header(t().price(), Qt::AlignRight) },
                { .width = double(amountWidths.total),
                    .child = header(t().total(), Qt::AlignRight) },
            }),
            rows);
    }
    // The old content is deleted later, since the submit of one of its own cells may have led to
    // this render.
    if (m_shown) {
        m_column->removeWidget(m_shown);
        m_shown->deleteLater();
    }
    m_shown = shown;
    m_column->addWidget(shown);
    // Without an order the table is still loading, so the remembered line waits for a later
    // render.
    const bool settled = order && (order->items.isEmpty() || refs.isComplete());
    restoreServiceLineFocus(this, m_refocus, m_rows, "serviceOrderItemUid", settled,
        m_args.focus ? m_args.focus->rightSectionAddSalesProductButton.data() : nullptr);
}

QWidget *ServiceOrderProductItemsTableWidget::rowFor(
    const ServiceOrderItem &item, int priceWidth, int totalWidth, bool first, bool last)
{
    // Valid during this call only, as it points into the cubit's state.
    const ServiceOrderItemSalesOrderRef *ref
        = m_args.cubit->state().getServiceItemSalesOrderRef(item.serviceOrderItemUid);
    const ServiceLineSaleENUM sale = serviceLineSaleOf(ref ? &ref->order : nullptr);
    const bool sold = sale != ServiceLineSaleENUM::notSold;
    // A line on no order can be removed and its price changed. On an open or paid order neither is
    // possible, and on a cancelled one only the removal is left.
    const bool removable = !sold || sale == ServiceLineSaleENUM::cancelled;
    // A serial number stands for one particular unit, so the quantity of such a line is fixed even
    // before it is sold.
    const bool quantityEditable = !sold && item.serialNumber.isEmpty();
    const bool priceEditable = !sold;
    ServiceOrderOpenCubit *cubit = m_args.cubit;
    ServiceOrderOpenFocus *focus = m_args.focus;
    const QPointer<ServiceOrderProductItemsTableWidget> self(this);
    // Copied for the callbacks below, which run long after the item reference has gone.
    const QString uid = item.serviceOrderItemUid;

    // After a submit: down one row, or from the last row to "Add product".
    const auto moveOn = [self, uid, focus] {
        if (!self)
            return;
        // The rows are looked up when the callback runs and the line is found by its uid: the
        // submit may have rebuilt the table, and a row or an index captured earlier would be out
        // of date. If the line is gone, the focus stays where it is.
        const QList<QWidget *> rows = self->m_rows;
        for (int i = 0; i < rows.size(); ++i) {
            if (rows.at(i)->property("serviceOrderItemUid").toString() != uid)
                continue;
            if (i + 1 < rows.size())
                rows.at(i + 1)->setFocus(Qt::TabFocusReason);
            else if (focus && focus->rightSectionAddSalesProductButton)
                focus->rightSectionAddSalesProductButton->setFocus(Qt::TabFocusReason);
            return;
        }
    };

    QWidget *remove = nullptr;
    if (removable) {
        auto *deleteCell = new GlobalDeleteButtonCellWidget(
            [cubit, uid] { startFlow(cubit, cubit->onDeleteServiceItem(uid)); });
        deleteCell->setObjectName(QStringLiteral("deleteServiceItem"));
        remove = new ServiceOrderMiddleSectionFocuserWidget(true, deleteCell, focus);
    } else {
        remove = new QWidget;
    }
    auto *quantity = new GlobalEditableTableCellWidget({
        .value = intFromApiDecimalValueToString(item.quantity),
        .onSubmitted =
            [cubit, uid](const QString &text) {
                // Whole units are what validateServiceItemQuantity() lets through; the cubit takes
                // the quantity in the API's decimal form, from which the shown value was converted
                // above.
                const qint64 units = text.trimmed().toLongLong();
                startFlow(cubit,
                    cubit->onUpdateServiceItemQuantityOrdered(intToApiDecimalValue(units), uid));
            },
        .onEditingComplete = moveOn,
        .validator = validateServiceItemQuantity,
        .required = true,
        .editable = quantityEditable,
        .accessibleName = t().quantity(),
        .refusesScans = true,
    });
    quantity->setObjectName(QStringLiteral("serviceItemQuantity"));
    // The condition is the exact opposite of removable. Where the line has a delete button, that
    // is the leftmost control and handles Left; where it has none, this cell takes over. While the
    // quantity can be edited, Left stays with the text field.
    auto *quantityCell = new ServiceOrderMiddleSectionFocuserWidget(
        sold && sale != ServiceLineSaleENUM::cancelled, quantity, focus);

    // The cell holds the unit price, so what is typed there is what is
    // stored; the line total stands beside it.
    const qint64 unitPrice = item.price == 0 ? item.originalPrice : item.price;
    // Unlike the quantity, the price of a line with a serial number can still be changed; only a
    // sale locks it.
    auto *price = new GlobalEditableAmountTableCellWidget({
        .alignment = Qt::AlignRight | Qt::AlignVCenter,
        .value = unitPrice,
        .allowZero = true,
        .onSubmitted =
            [cubit, uid](qint64 hundredths) {
                startFlow(cubit, cubit->onUpdateServiceItemPrice(hundredths, uid));
            },
        .onEditingComplete = moveOn,
        .editable = priceEditable,
        .type = GlobalEditableAmountTableCellWidgetType::amount,
        .accessibleName = t().price(),
    });
    price->setObjectName(QStringLiteral("serviceItemPrice"));
    auto *totalText = new GlobalCellTextWidget(toPrice(item.totalPrice()).displayable(), 1);
    totalText->setObjectName(QStringLiteral("serviceItemTotal"));
    // The fixed width keeps the label at the size of its text, and the stretch before it pushes it
    // to the right edge.
    totalText->setSizePolicy(QSizePolicy::Fixed, QSizePolicy::Preferred);
    // Right-aligned under its header, as amounts are, and clear of the
    // table's edge.
    auto *total = new QWidget;
    auto *totalLine = new QHBoxLayout(total);
    totalLine->setContentsMargins(0, 0, 8, 0);
    totalLine->addStretch();
    totalLine->addWidget(totalText);

    auto *name = new GlobalCellTextWidget(item.name);
    // Only a paid order says yes. An open and a cancelled one both say no here, and the order cell
    // tells them apart.
    auto *paid = centred(paidChip(sale == ServiceLineSaleENUM::paid ? t().yes() : t().no(),
        sale == ServiceLineSaleENUM::paid));
    paid->layout()->setContentsMargins(0, 0, 0, 0);
    QWidget *orderCell = salesOrderCell(
        ref ? &ref->order : nullptr, QPointer<QWidget>(this), m_args.onOpenSalesOrder);

    KeypressArgs keys;
    // Up from the first line leads to "Add product" above the table; without that button the key
    // is passed on.
    if (first)
        keys.onArrowUp = [focus]() {
            if (!focus || !focus->rightSectionAddSalesProductButton)
                return KeyResult::ignored;
            focus->rightSectionAddSalesProductButton->setFocus(Qt::TabFocusReason);
            return KeyResult::handled;
        };
    Q_UNUSED(last);
    auto *row = new GlobalTableRowWidget({ .cells = {
                                               { .width = scaled(56), .child = remove },
                                               { .width = scaled(56), .child = quantityCell },
                                               { .flex = 4, .child = name },
                                               { .width = paidWidth(), .child = paid },
                                               { .width = 120, .child = orderCell },
                                               { .width = double(priceWidth), .child = price },
                                               { .width = double(totalWidth), .child = total },
                                           },
        .keypressArgs = keys });
    row->setObjectName(QStringLiteral("serviceItemRow"));
    row->setAccessibleName(item.name);
    // The name is shared with render() and with moveOn, which both find a line's row by it.
    row->setProperty("serviceOrderItemUid", uid);
    return row;
}

ServiceOrderCostSectionWidget::ServiceOrderCostSectionWidget(ServiceOrderOpenCubit *cubit,
    HourlyRateRepository *hourlyRates, ServiceOrderOpenFocus *focus,
    std::function<void(const Order &)> onOpenSalesOrder, ServiceProductRepositories products,
    QWidget *parent)
    : QWidget(parent)
    , m_cubit(cubit)
    , m_hourlyRates(hourlyRates)
    , m_products(products)
{
    setObjectName(QStringLiteral("serviceOrderCostSection"));
    auto *column = new QVBoxLayout(this);
    column->setContentsMargins(0, 0, 0, 0);
    column->setSpacing(12);
    // Plain text, so that a title containing markup characters is shown as written.
    const auto heading = [column](const QString &text) {
        auto *title = new QLabel(text);
        title->setTextFormat(Qt::PlainText);
        title->setProperty("role", QStringLiteral("titleSmall"));
        column->addWidget(title);
    };
    heading(t().costs());
    // The button callbacks go through this guarded pointer and read the members when clicked, so
    // nothing is started for a section that no longer exists.
    const QPointer<ServiceOrderCostSectionWidget> self(this);
    auto *buttons = new QHBoxLayout;
    buttons->setSpacing(12);
    m_addProduct = new GlobalButtonSecondary(
        { .label = t().addProduct(), .icon = KitIcon::shoppingCart, .expandWidth = true }, [self] {
            if (self)
                startFlow(self.data(),
                    onAddServiceProduct(
                        QPointer<QWidget>(self.data()), self->m_cubit, self->m_products));
        });
    m_addProduct->setObjectName(QStringLiteral("addProductButton"));
    // Decided once, here: render() does not touch this button, and without a product repository
    // there is nothing to search.
    m_addProduct->setEnabled(products.products != nullptr);
    m_addWork = new GlobalButtonSecondary(
        { .label = t().addWork(), .icon = KitIcon::build, .expandWidth = true }, [self] {
            if (self)
                startFlow(self.data(),
                    ServiceHoursEntryFormDialog::open(self, self->m_cubit, self->m_hourlyRates));
        });
    m_addWork->setObjectName(QStringLiteral("addWorkButton"));
    // Only the left one of the two buttons is wrapped, as only from there does Left lead out of
    // the section. The equal stretch gives both the same width.
    buttons->addWidget(new ServiceOrderMiddleSectionFocuserWidget(true, m_addProduct, focus), 1);
    buttons->addWidget(m_addWork, 1);
    column->addLayout(buttons);

    heading(t().serviceOrderProductsSectionTitle());
    // The callback is copied for this table and moved into the next one. The order matters: moved
    // here, it would reach the work table empty.
    m_items = new ServiceOrderProductItemsTableWidget(
        { .cubit = cubit, .focus = focus, .onOpenSalesOrder = onOpenSalesOrder });
    column->addWidget(m_items);
    heading(t().serviceOrderWorkSectionTitle());
    m_hours = new ServiceOrderHourItemsTableWidget({ .cubit = cubit,
        .hourlyRates = hourlyRates,
        .focus = focus,
        .onOpenSalesOrder = std::move(onOpenSalesOrder) });
    column->addWidget(m_hours);

    auto *payRow = new QHBoxLayout;
    // The stretch and the button have the same weight, so the button takes the right half of the
    // row.
    payRow->addStretch(1);
    m_pay = new GlobalButtonPrimary({ .label = t().pay(), .expandWidth = true }, [self] {
        if (self)
            startFlow(self->m_cubit, self->m_cubit->onCreateServiceSalesOrder());
    });
    m_pay->setObjectName(QStringLiteral("serviceOrderPayButton"));
    payRow->addWidget(m_pay, 1);
    column->addLayout(payRow);
    connect(cubit, &CubitBase::stateChanged, this, &ServiceOrderCostSectionWidget::render);
    render();
}

// Only the pay button is brought up to date here; both tables listen to the cubit by themselves.
void ServiceOrderCostSectionWidget::render()
{
    // In hundredths, so 112500 stands on the button as an amount of 1 125,00.
    const qint64 total = m_cubit->state().salesProductsGrandTotal();
    m_pay->setLabel(t().pay() + u' ' + toPrice(total).displayable());
    // Nothing left to pay below one hundredth.
    m_pay->setEnabled(total >= 1);
}

// The button is made once and survives every render, unlike the rows of the tables, so the pointer
// is good for as long as the section exists.
QWidget *ServiceOrderCostSectionWidget::firstAddButton() const
{
    return m_addProduct;
}
