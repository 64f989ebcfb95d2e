/*
 * Builds the paper-like table of one order: customer and receipt number on top, then notes, a
 * six-column grid of order lines, the totals and the payments. Lines and payments sit in two
 * OrderTicketRowsView lists, which are handed callbacks to build a row's widget, name its shape,
 * give its text, find the places of its parts and paint it from data. The small RichTextBuilder
 * makers feed both the built widgets and the painting, so the two show the same texts in the same
 * styles. Shapes rest on measures cached by font, width and row, which forgetMeasures drops when
 * the theme or language changes. Holding an icon under the totals sets a flag that applyReveal
 * carries to the built widgets, while the paint callbacks decline rows that then need a widget.
 */
#include "features/orders/order_details_open/order_ticket/order_ticket_table.h"

#include "data/support/dates/date_utils.h"
#include "data/support/money/price.h"
#include "device/app_sizes_scaler.h"
#include "features/shared/device_context.h"
#include "l10n/formatting.h"
#include "l10n/localizations.h"
#include "ui/banner/global_banner.h"
#include "ui/display/global_chip_widget.h"
#include "ui/display/images_and_logos.h"
#include "ui/display/product_tags.h"
#include "ui/display/rich_text_builder.h"
#include "ui/display/rich_text_drawing.h"
#include "ui/display/small_displays.h"
#include "ui/display/state_colors.h"
#include "ui/fields/global_note_widgets.h"
#include "ui/icons/kit_icons.h"
#include "ui/lists/gross_profit_widget.h"
#include "ui/lists/order_list_bodies.h"
#include "ui/lists/order_reservation_texts.h"
#include "ui/lists/order_ticket_widgets.h"
#include "ui/overlay/global_floating_box.h"
#include "ui/theme/app_theme.h"
#include "ui/widgets/copy_buttons.h"
#include "ui/widgets/global_button.h"
#include "ui/widgets/global_working_indicator_widget.h"
#include "ui/widgets/kit_icon_button.h"
#include "ui/widgets/kit_pressable.h"

#include <QClipboard>
#include <QGuiApplication>
#include <QHBoxLayout>
#include <QMouseEvent>
#include <QPainter>
#include <QStyleHints>
#include <QTextLayout>
#include <QTimer>
#include <QVBoxLayout>

#include <algorithm>
#include <cmath>

namespace {

namespace C = OrderTicketColumns;
using namespace SimpleRichText;

// The hues as they read on the ticket's paper in the look shown.
QColor ticketGreen()
{
    return StateColors::gainOn(InkGround::orderTicket);
}
QColor ticketDarkGreen()
{
    return StateColors::hueOn(FixedColors::darkGreen, InkGround::orderTicket);
}
QColor ticketAmber()
{
    return StateColors::hueOn(FixedColors::copper, InkGround::orderTicket);
}
QColor ticketRed()
{
    return StateColors::lossOn(InkGround::orderTicket);
}

// Takes the amount in hundredths, as the order's fields hold it, so callers pass the field
// unchanged and never divide first.
QString money(qint64 hundredths)
{
    return toPrice(hundredths).displayable();
}

// 150 gives "1.5", -200 gives "-2".
QString unitsWithPoint(qint64 hundredths)
{
    // Whole units stay in integer arithmetic and show no decimals; the remainder test works for
    // negative quantities too, since -200 % 100 is 0.
    if (hundredths % 100 == 0)
        return QString::number(hundredths / 100);
    // The 'g' format drops trailing zeros, so 150 gives "1.5" and 125 gives "1.25", where a fixed
    // two decimals would give "1.50". QString::number ignores the locale, so the separator is a
    // point in every language.
    return QString::number(double(hundredths) / 100.0, 'g', 15);
}

// Stops at the builder, without making a widget, so the paint callbacks can draw the same value,
// style and alignment that text() turns into a widget.
RichTextBuilder textOf(
    const QString &value, SpanStyle style = {}, Qt::Alignment align = Qt::AlignLeft)
{
    return { .parts = { normalWithStyle(value, style) }, .alignment = align };
}

// No parent is given here: the caller has to put the result into a layout, which then gives it its
// owner.
QWidget *text(const QString &value, SpanStyle style = {}, Qt::Alignment align = Qt::AlignLeft)
{
    return textOf(value, style, align).build();
}

// The parts of a line that its widget and its drawing both show.
RichTextBuilder productInfoOf(const OrderItem &item)
{
    // Sku and name are separate parts so that each copies on its own with its own confirmation.
    // lineFacts measures them as one plain string, sku, space, name; a part added here has to be
    // added there too, or the counted lines no longer match what is shown.
    return { .parts
        = { normalCopyable(item.sku, t().sku() + QStringLiteral(" ") + t().copied().toLower()),
            normalCopyable(
                item.name, t().productName() + QStringLiteral(" ") + t().copied().toLower()) } };
}

RichTextBuilder lineNoteOf(const OrderItem &item)
{
    // Cut to a single line with an ellipsis, so a note of any length takes the same height.
    // lineFacts relies on this when it records only that a note exists and not its text.
    return { .ellipsis = true,
        .maxLines = 1,
        .parts = { normalCopyable(
            item.note, t().note() + QStringLiteral(" ") + t().copied().toLower()) } };
}

// Gives the reservation text for the line, with the stock count added only when one is known.
RichTextBuilder reservationOf(const OrderItem &item, const AsyncData<Wrapped<ItemStockInfo>> &stock)
{
    ReservationInfoOptions options;
    // Two separate absences are checked: the lookup may have no data yet, and a finished lookup
    // may hold an empty value. In both cases the option stays unset, and the reservation is still
    // written.
    if (stock.data && stock.data->value)
        options.stockQuantity = stock.data->value->quantityStock;
    return { .parts = reservationInfoSpans(item, options) };
}

// Prefix and amount are two parts of one right-aligned paragraph. lineFacts joins the same two
// with a space to count their lines, so both places have to change together.
RichTextBuilder discountLineOf(const OrderItem &item)
{
    return { .parts = { normalWithStyle(item.discountPrefix(), { .color = ticketGreen() }),
                 normalWithStyle(money(item.totalDiscountAmount), { .color = ticketGreen() }) },
        .alignment = Qt::AlignRight };
}

// Strikes the full price through when a reduced one stands below it. The test is "not zero", so
// the negative discount of a return line counts as well, as it does in itemRow, lineFacts and
// paintLine.
SpanStyle undiscountedStyle(const OrderItem &item)
{
    return item.totalDiscountAmount != 0
        ? SpanStyle { .strikeThrough = true, .strikeColor = ticketRed() }
        : SpanStyle {};
}

// What the receipt's settlement under a line says, as orderItemSettlementInfo
// writes it, and whether it has the check before it.
RichTextBuilder receiptSettlementOf(const Settlement &settlement)
{
    QString what;
    // The invoice is asked first, so an invoice with a negative amount still reads as an invoice
    // created and not as a refund. An amount of zero reads as paid.
    if (settlement.settlementCode == SettlementCodeENUM::invoice)
        what = t().invoice() + u' ' + t().created().toLower();
    else if (settlement.amount < 0)
        what = t().paymentRefunded();
    else
        what = t().paid();
    // A settlement without a time gives an empty second part. Those picked by
    // receiptSettlementOfLine have a time, since it skips the others.
    const QString when = settlement.settledAt
        ? toUserFacedTime(*settlement.settledAt, { .includeDate = true })
        : QString();
    return { .baseStyle = BaseTextStyle { TextStyleRole::bodySmall },
        .parts = { semiBold(what), normal(when) } };
}

// Tells paintLine whether to expect and draw the check icon: not for invoices or refunds, but yes
// for an amount of zero. It has to agree with the widget from orderItemSettlementInfo; where it
// expects an icon the widget lacks, paintLine finds no place for it and declines the row.
bool receiptSettlementChecked(const Settlement &settlement)
{
    return settlement.settlementCode != SettlementCodeENUM::invoice && settlement.amount >= 0;
}

// State goes before kind: a pre-payment that is not complete is red, a completed one amber, and
// any other completed payment dark green.
QColor paymentColourOf(const GroupedOrderSettlement &line)
{
    if (line.settlement.state != SettlementStateENUM::complete)
        return ticketRed();
    return line.prePaymentSettlement ? ticketAmber() : ticketDarkGreen();
}

// Carries the colour of paymentColourOf and strikes through whatever is not complete, for the name
// and the amount alike.
SpanStyle paymentStyleOf(const GroupedOrderSettlement &line)
{
    return { .color = paymentColourOf(line),
        .strikeThrough = line.settlement.state != SettlementStateENUM::complete };
}

// The history icon of a pre-payment takes the place of the payment method's own icon, so the
// method is then told by its name only.
KitIcon paymentIconOf(const GroupedOrderSettlement &line)
{
    return line.prePaymentSettlement ? KitIcon::history
                                     : settlementIcon(line.settlement.settlementCode);
}

// A pre-payment gets its label as a part of its own before the method's name. settlementRow,
// paymentShape and paintPayment all take the name from here, so the measured width includes that
// label.
RichTextBuilder paymentNameOf(const GroupedOrderSettlement &line)
{
    const SpanStyle style = paymentStyleOf(line);
    QList<SimpleTextSpanItem> name;
    if (line.prePaymentSettlement)
        name << normalWithStyle(t().prePayment() + QStringLiteral(":"), style);
    name << normalWithStyle(line.settlement.settlementName, style);
    return { .parts = name };
}

// Decides whether a payment gets the extra paragraph of sums. settlementRow builds by it,
// paymentShape keys by it and paintPayment declines by it, so a row is never painted without sums
// that its widget would show.
bool paymentHasInvoiceDetails(const Settlement &s)
{
    return s.settlementCode == SettlementCodeENUM::invoice
        && !shared_device::info().tenant.settings.sendInvoicesExternally;
}

// An icon where a KitIconWidget of that size and geometry draws it.
void paintTicketIcon(
    QPainter &painter, const QRect &widget, KitIcon icon, int size, const QColor &colour)
{
    // The size is given unscaled and is scaled and rounded here; the icon then shrinks to the
    // smaller side of its place and is never stretched beyond it.
    const int hint = int(std::lround(AppSizesScaler::instance().scaled(size)));
    const int side = std::min({ hint, widget.width(), widget.height() });
    QRect box(0, 0, side, side);
    // The centre is taken in the widget's own coordinates and moved afterwards, because QRect
    // halves integers toward zero. A 16 pixel place at 0 has its centre at 15 / 2 = 7, but at -20,
    // in a row partly scrolled off, it would be -25 / 2 = -12, which is 8 from the edge, and the
    // icon would jump by a pixel.
    box.moveCenter(QRect(QPoint(), widget.size()).center());
    paintKitIcon(painter, box.translated(widget.topLeft()), icon, colour);
}

// Records where a part stands relative to its row. The part has to be a descendant of the row, as
// mapTo demands. A null part adds nothing, and the missing name is what later tells the paint
// callbacks that the row has no such place.
void addTicketSlot(OrderTicketRowSlots &slots, const QString &name, QWidget *row, QWidget *part)
{
    if (part)
        slots.insert(name, QRect(part->mapTo(row, QPoint(0, 0)), part->size()));
}

// A widget that keeps its room while hidden.
QWidget *keepRoom(QWidget *w)
{
    // sizePolicy() returns a copy, so it is changed and set back. With its room kept, a layer that
    // applyReveal hides or shows leaves the height of the row as it was, and the lines do not jump
    // while an icon is held. The same widget comes back, so the call can wrap a constructor.
    QSizePolicy policy = w->sizePolicy();
    policy.setRetainSizeWhenHidden(true);
    w->setSizePolicy(policy);
    return w;
}

// The widest word of a column's title, as the header draws it: the column
// is never narrower, so a title wraps between its words ("Toimitettu
// varastosta") and never inside one ("Luovutett" / "u").
int titleWordWidth(const QString &title)
{
    // Measured in the demi-bold cut, as the header's titles have weight 600; the regular cut would
    // come out too narrow.
    QFont font = textStyle(themeText(), TextStyleRole::bodyMedium).font();
    font.setWeight(QFont::DemiBold);
    const QFontMetrics metrics(font);
    int widest = 0;
    // Only the widest single word counts: for a title whose words measure 58 and 71 the result is
    // 72, the one extra pixel leaving room for rounding. An empty title has no words and gives 0,
    // which sets no minimum.
    for (const QString &word : title.split(u' ', Qt::SkipEmptyParts))
        widest = std::max(widest, metrics.horizontalAdvance(word) + 1);
    return widest;
}

// One row of the six-column grid; a null cell leaves its room empty.
QHBoxLayout *gridRow(QWidget *owner, const QList<QWidget *> &cells)
{
    auto *row = new QHBoxLayout(owner);
    row->setContentsMargins(8, 4, 8, 4);
    row->setSpacing(8);
    // A width other than 0 makes the column fixed; 0 hands it to the flex at the same index. The
    // three arrays and the cells go by the same index, so a new column needs an entry in each and
    // a higher loop bound.
    const int widths[] = { C::quantityWidth, C::imageWidth, 0, 0, 0, 0 };
    const int flexes[] = { 0, 0, C::productFlex, C::fromFlex, C::deliveredFlex, C::priceFlex };
    const QString titles[]
        = { {}, {}, t().product(), t().deliveryFrom(), t().deliveredOut(), t().price() };
    for (int i = 0; i < 6; ++i) {
        // Both a null cell and a list that is too short get a blank widget, so the column keeps
        // its place. lineShape depends on this when it passes no cells at all.
        QWidget *cell = i < cells.size() && cells[i] ? cells[i] : new QWidget;
        if (widths[i]) {
            cell->setFixedWidth(widths[i]);
            row->addWidget(cell, 0, Qt::AlignTop);
        } else {
            // Ignoring the content's own width leaves the split to the flexes. Otherwise a long
            // product name would widen its column in that row alone and push it out of line with
            // the header.
            cell->setSizePolicy(QSizePolicy::Ignored, cell->sizePolicy().verticalPolicy());
            // The title's minimum is applied in every row and not just in the header, as a narrow
            // table would otherwise squeeze the rows' columns further than the header's.
            cell->setMinimumWidth(std::max(cell->minimumWidth(), titleWordWidth(titles[i])));
            row->addWidget(cell, flexes[i], Qt::AlignTop);
        }
    }
    return row;
}

QWidget *dashedLine()
{
    auto *line = new QWidget;
    line->setObjectName(QStringLiteral("ticketDashedLine"));
    line->setFixedHeight(1);
    line->setProperty("role", QStringLiteral("dashedSeparator"));
    return line;
}

// The icons that reveal while the pointer is held on them.
class RevealIcon final : public KitIconWidget {
public:
    RevealIcon(KitIcon icon, const QString &name, std::function<void(bool)> onHold)
        : KitIconWidget(icon, 24)
        , m_onHold(std::move(onHold))
    {
        setColor(themeColors().primary);
        setAccessibleName(name);
        setCursor(Qt::PointingHandCursor);
    }

protected:
    // The base handler is not called, so the press stays accepted and Qt sends the matching
    // release to this icon even when the pointer has left it. That release is what ends the
    // reveal.
    void mousePressEvent(QMouseEvent *event) override
    {
        if (event->button() == Qt::LeftButton)
            m_onHold(true);
    }
    void mouseReleaseEvent(QMouseEvent *event) override
    {
        if (event->button() == Qt::LeftButton)
            m_onHold(false);
    }

private:
    std::function<void(bool)> m_onHold;
};

// The package component's return arrow, turned about its vertical axis.
class TicketMirroredIcon : public KitIconWidget {
public:
    TicketMirroredIcon(KitIcon icon, const QColor &colour)
        : KitIconWidget(icon, 16)
    {
        setColor(colour);
        setObjectName(QStringLiteral("packageComponentIcon"));
    }

protected:
    void paintEvent(QPaintEvent *) override
    {
        const int side = std::min({ sizeHint().width(), width(), height() });
        QRect box(0, 0, side, side);
        box.moveCenter(rect().center());
        QPainter painter(this);
        // Moving the origin to the right edge and flipping the x axis maps x to width - x, so in a
        // 16 wide icon a point at 2 lands at 14. Without the move everything would be drawn left
        // of the widget, outside what it shows.
        painter.translate(width(), 0);
        painter.scale(-1, 1);
        paintKitIcon(painter, box, icon(), color());
    }
};

// The line's picture; a press opens the product's gallery.
class TicketImageButton : public KitPressable {
public:
    TicketImageButton(QWidget *image, Action onPressed)
        : KitPressable(std::move(onPressed))
    {
        setObjectName(QStringLiteral("productImageButton"));
        setCursor(Qt::PointingHandCursor);
        setFocusPolicy(Qt::NoFocus);
        // The picture covers the whole button, so it has to let mouse events through, or it would
        // stand between the pointer and the button.
        image->setAttribute(Qt::WA_TransparentForMouseEvents);
        auto *layout = new QHBoxLayout(this);
        layout->setContentsMargins(0, 0, 0, 0);
        layout->addWidget(image);
    }

protected:
    // Nothing is painted for the button itself; the picture is a child and paints on its own.
    void paintEvent(QPaintEvent *) override { }
};

// A long press on the watched widget copies a text, confirmed by the
// copied element's name and "copied"; the press that copied opens nothing.
class TicketLongPressCopy : public QObject {
public:
    TicketLongPressCopy(QWidget *watched, QString text, QString element)
        : QObject(watched)
        , m_text(std::move(text))
        , m_element(std::move(element))
        , m_hold(new QTimer(this))
    {
        m_hold->setSingleShot(true);
        // The platform's own press-and-hold time is used, so the gesture takes as long here as
        // elsewhere.
        m_hold->setInterval(QGuiApplication::styleHints()->mousePressAndHoldInterval());
        connect(m_hold, &QTimer::timeout, this, [this] {
            // Set before the release comes, for eventFilter to find it.
            m_copied = true;
            GlobalClipboardCopyWithFeedbackWidget::copyWithFeedback(
                m_text, m_element + QStringLiteral(" ") + t().copied().toLower());
            // The release will be swallowed, so the button would never learn that it was let go
            // and would stay drawn as pressed. The watched widget can also be a plain text, in
            // which case the cast gives null and there is nothing to lift.
            if (auto *button = qobject_cast<QAbstractButton *>(parent()))
                button->setDown(false);
        });
        watched->installEventFilter(this);
    }

protected:
    bool eventFilter(QObject *watched, QEvent *event) override
    {
        if (watched != parent())
            return false;
        if (event->type() == QEvent::MouseButtonPress
            && static_cast<QMouseEvent *>(event)->button() == Qt::LeftButton) {
            // Cleared at each press, so a copy whose release never arrived does not eat the
            // release of the next click.
            m_copied = false;
            m_hold->start();
        } else if (event->type() == QEvent::MouseButtonRelease) {
            m_hold->stop();
            // Reads and clears the flag in one step. Returning true keeps the release from the
            // button, so a long press copies the customer's name without also opening the
            // customer.
            if (std::exchange(m_copied, false))
                return true;
        }
        // Everything else goes on to the widget, the press included, so a short click works as if
        // no filter were there.
        return false;
    }

private:
    QString m_text;
    QString m_element;
    QTimer *m_hold;
    bool m_copied = false;
};

// "SN" or "REF" as a text badge of 16, a gap of 4 and the value.
QWidget *ticketBadgeLine(const QString &tag, const QString &value, const QString &objectName)
{
    auto *line = new QWidget;
    line->setObjectName(objectName);
    auto *row = new QHBoxLayout(line);
    row->setContentsMargins(0, 0, 0, 0);
    row->setSpacing(4);
    row->addWidget(new GlobalTextIconWidget(tag, 16), 0, Qt::AlignVCenter);
    RichTextBuilder b { .parts = { SimpleRichText::normal(value) } };
    row->addWidget(b.build(), 1);
    return line;
}

QWidget *iconWidget(KitIcon icon, const QColor &colour, int size = 16)
{
    auto *w = new KitIconWidget(icon, size);
    w->setColor(colour);
    return w;
}

// The icon is held at the top, so it stays beside the first line when the body wraps. The body
// gets all the width that is left.
QWidget *iconAndText(KitIcon icon, const QColor &colour, QWidget *body, int gap = 4)
{
    auto *box = new QWidget;
    auto *row = new QHBoxLayout(box);
    row->setContentsMargins(0, 0, 0, 0);
    row->setSpacing(gap);
    row->addWidget(iconWidget(icon, colour), 0, Qt::AlignTop);
    row->addWidget(body, 1);
    return box;
}

} // namespace

// Quantity and price are both in hundredths, so their product is divided by 100 once to be
// hundredths again. 1.5 units at 9.99 is 150 * 999 = 149850, which gives 1498, or 14.98; a
// quantity of -150 gives -1498. Multiplying first keeps the fraction of the quantity in the sum.
qint64 OrderTicketTableWidget::undiscountedAmount(const OrderItem &item)
{
    // Integer division truncates toward zero, as a return line needs.
    return item.quantityOrdered * item.itemPrice / 100;
}

// Empty for a fully delivered line, for which itemRow and paintLine show a check icon instead. A
// line that cannot be delivered gives "-", any other the delivered and total counts, such as "1 /
// 3".
QString OrderTicketTableWidget::deliveredText(const OrderItem &item)
{
    if (item.isFullyDelivered())
        return {};
    if (!item.isDeliverable())
        return QStringLiteral("-");
    return QString::number(item.quantityDeliveredDisplayable()) + QStringLiteral(" / ")
        + QString::number(item.quantityTotalToDeliverDisplayable());
}

// Puts the table together from top to bottom; the order of the addWidget calls is the order on the
// paper. The rows of the two lists are not built here but on request, through callbacks that read
// m_order, m_state and m_grouped by row index, so these must not change under the lists.
OrderTicketTableWidget::OrderTicketTableWidget(Order order, OrderDetailsOpenState state,
    OrderTicketActions actions, bool viewMode, QWidget *parent)
    : QWidget(parent)
    , m_order(std::move(order))
    , m_state(std::move(state))
    , m_actions(std::move(actions))
    , m_viewMode(viewMode)
{
    setObjectName(QStringLiteral("orderTicketTable"));
    // A plain widget does not fill itself with its palette's window colour unless told to, so
    // without this the colour set by applyPaper would not show.
    setAutoFillBackground(true);
    applyPaper();
    connect(&ThemeController::instance(), &ThemeController::themeChanged, this,
        &OrderTicketTableWidget::forgetMeasures);
    auto *column = new QVBoxLayout(this);
    column->setContentsMargins(0, 0, 0, 0);
    column->setSpacing(0);
    column->addWidget(new GlobalTicketHolesWidget(OrderTicketType::start, true));

    // Header line: the customer on the left, the receipt number on the right.
    auto *top = new QWidget;
    auto *topRow = new QHBoxLayout(top);
    topRow->setContentsMargins(12, 8, 12, 8);
    if (m_order.hasCustomerAny()) {
        const QString name = customerTitleText(m_order);
        QWidget *customer = nullptr;
        // With a handler the customer is a button; without one, the same name as bold text, so
        // nothing looks pressable that leads nowhere. Both get the same object name and the long
        // press that copies.
        if (m_actions.onOpenCustomer) {
            customer = new GlobalButtonText(
                { .label = name, .accessibleName = name }, m_actions.onOpenCustomer);
        } else {
            customer = text(name, { .weight = 600 });
        }
        customer->setObjectName(QStringLiteral("orderCustomerTitle"));
        new TicketLongPressCopy(customer, name, t().customerInfo());
        customer->setToolTip(longPressToCopyTooltipText(t().customerInfo()));
        topRow->addWidget(customer, 1, Qt::AlignLeft);
        if (m_order.hasGuestCustomer())
            topRow->addWidget(GlobalChipWidget::text(
                t().guestCustomer(), ColorPair { QColor(0xFF9C5302u), QColor(0xFFFCD7AEu) }, true));
        // The customer's lookup error is shown beside the name and only inside this branch, so an
        // order without a customer shows none.
        const auto &data = m_state.orderData.data;
        if (data && data->customerError) {
            auto *failure = text(*data->customerError,
                { .color = FixedColors::errorRed, .role = TextStyleRole::bodySmall });
            failure->setObjectName(QStringLiteral("orderCustomerError"));
            failure->setAccessibleName(*data->customerError);
            topRow->addWidget(failure, 0, Qt::AlignLeft);
        }
    } else {
        topRow->addStretch(1);
    }
    // The receipt number shows only once the order is settled completely and has a receipt.
    // Several receipts give a link that opens them, a single one its number to copy.
    if (m_order.settleState == OrderSettleStateENUM::complete
        && !m_order.uniqueReceiptUids().isEmpty()) {
        RichTextBuilder receipt;
        if (m_order.hasMultipleReceipts()) {
            // The link holds a copy of the handler and does not reach back into this widget. It
            // checks the copy at the press, so a missing handler makes the link do nothing.
            auto open = m_actions.onOpenReceipts;
            receipt.parts = { normal(t().receiptNumber() + QStringLiteral(":")),
                semiBoldLink(t().multiple(), [open] {
                    if (open)
                        open();
                }) };
        } else {
            receipt.parts = { normal(t().receiptNumber() + QStringLiteral(":")),
                semiBoldCopyable(m_order.voucherNumber) };
        }
        auto *line = receipt.build();
        line->setObjectName(QStringLiteral("receiptNumber"));
        topRow->addWidget(line);
    }
    column->addWidget(top);

    // Additional notes, read-only.
    const auto extra = m_state.additionalNotes.isComplete() ? *m_state.additionalNotes.data
                                                            : QList<OrderAdditionalNote> {};
    for (const auto &note : extra) {
        auto *box = new GlobalEditableNoteWidget({ .note = note.note });
        box->setObjectName(QStringLiteral("additionalNote"));
        auto *holder = new QWidget;
        auto *line = new QVBoxLayout(holder);
        line->setContentsMargins(12, 2, 12, 2);
        line->addWidget(box);
        column->addWidget(holder);
    }
    if (!extra.isEmpty())
        column->addSpacing(8);
    column->addWidget(notes());
    column->addWidget(header());
    column->addSpacing(4);
    column->addWidget(dashedLine());
    // Five callbacks serve one row between them: build makes its widget, shape tells which rows
    // share a layout, slots reads the places out of a built widget, paint draws another row of
    // that shape into them, and text gives its words.
    m_lines = new OrderTicketRowsView({ .count = int(m_order.items.size()),
        .build =
            [this](int row) {
                // The new row adds its layers to the reveal lists, and applyReveal then brings
                // them to the current state. Without that call a row scrolled into view during a
                // hold would show prices beside rows showing gross profit, and outside a hold both
                // layers at once.
                QWidget *widget = itemRow(row, m_order.items[row]);
                applyReveal();
                return widget;
            },
        .shape = [this](int row, int width) { return lineShape(row, width); },
        .shapeHoldsAtAnyWidth = true,
        .text = [this](int row) { return lineText(row); },
        .slots = [](QWidget *row) { return lineSlots(row); },
        .paint
        = [this](QPainter &painter, const QRect &room, int row,
              const OrderTicketRowSlots &slots) { return paintLine(painter, room, row, slots); } });
    m_lines->setObjectName(QStringLiteral("orderTicketLines"));
    m_lines->setAccessibleName(t().products());
    column->addWidget(m_lines);
    column->addWidget(dashedLine());
    column->addWidget(totals());
    column->addWidget(new GlobalTicketHolesWidget(OrderTicketType::start, false));
    // Has to be filled before the payments list is made: its count comes from here, and the
    // callbacks index into it.
    m_grouped = getGroupedOrderSettlements(m_order.settlements);
    m_payments = new OrderTicketRowsView({ .count = int(m_grouped.size()),
        .build =
            [this](int row) {
                QWidget *widget = settlementRow(m_grouped[row]);
                applyReveal();
                return widget;
            },
        .shape = [this](int row, int width) { return paymentShape(row, width); },
        .shapeHoldsAtAnyWidth = true,
        .text = [this](int row) { return paymentText(row); },
        .slots = [](QWidget *row) { return paymentSlots(row); },
        .paint =
            [this](
                QPainter &painter, const QRect &room, int row, const OrderTicketRowSlots &slots) {
                return paintPayment(painter, room, row, slots);
            } });
    m_payments->setObjectName(QStringLiteral("orderTicketPayments"));
    m_payments->setAccessibleName(t().payments());
    column->addWidget(m_payments);
    column->addWidget(new GlobalTicketHolesWidget(OrderTicketType::start, false));
    // Spare height stays under the ticket, not between its lines.
    column->addStretch(1);
    // The gross profit beside the total is built by totals() and not by a row callback, so this
    // call is what hides it from the start, even for an order without lines or payments.
    applyReveal();
}

void OrderTicketTableWidget::applyPaper()
{
    QPalette palette = this->palette();
    palette.setColor(QPalette::Window, themeColors().orderTicketBackground());
    setPalette(palette);
}

// Drops what was measured or worded under the old look. The caches go first and the lists are told
// last, so that they measure afresh. The line facts go too, as they hold formatted amounts and
// reservation texts. Both lists are made late in the constructor, hence the checks.
void OrderTicketTableWidget::forgetMeasures()
{
    applyPaper();
    m_gridWidths.clear();
    m_lineFacts.clear();
    m_lineFont = QFont();
    m_advances.clear();
    m_fromHeights.clear();
    m_paymentWidths.clear();
    // The views measure again at their next layout, with the facts above
    // already gone.
    if (m_lines)
        m_lines->forgetRows();
    if (m_payments)
        m_payments->forgetRows();
}

// Texts change length with the language, so every measure taken before is stale. The base class
// handles the event first.
void OrderTicketTableWidget::changeEvent(QEvent *event)
{
    QWidget::changeEvent(event);
    if (event->type() == QEvent::LanguageChange)
        forgetMeasures();
}

QWidget *OrderTicketTableWidget::notes()
{
    auto *box = new QWidget;
    box->setObjectName(QStringLiteral("orderNotes"));
    auto *column = new QVBoxLayout(box);
    column->setContentsMargins(12, 4, 12, 8);
    column->setSpacing(4);
    const auto edit = m_actions.onEditNotes;
    // Both notes are shown as soon as either has text, and in view mode even when both are empty.
    // Only an editable order without notes falls through to the single button.
    if (!m_order.note.isEmpty() || !m_order.internalNote.isEmpty() || m_viewMode) {
        // Tab 0 is the note the customer can see, tab 1 the internal one. The same number goes to
        // the edit handler, so the editor opens on the note that was pressed.
        for (int tab = 0; tab < 2; ++tab) {
            GlobalEditableNoteWidget::Args args;
            args.note = tab == 0 ? m_order.note : m_order.internalNote;
            args.isInternal = tab == 1;
            args.title = tab == 0 ? t().visible() : t().internalNeuter();
            // Without an onEdit the note box gets nothing to call; this covers view mode as well
            // as a caller that gave no handler.
            if (!m_viewMode && edit)
                args.onEdit = [edit, tab] { edit(tab); };
            auto *note = new GlobalEditableNoteWidget(std::move(args));
            note->setObjectName(
                tab == 0 ? QStringLiteral("orderNote") : QStringLiteral("orderInternalNote"));
            column->addWidget(note);
        }
    } else {
        auto *button = new GlobalButtonText(
            ButtonArgs { .label = t().note(), .icon = KitIcon::edit }, [edit] {
                if (edit)
                    edit(0);
            });
        button->setObjectName(QStringLiteral("orderNoteButton"));
        column->addWidget(button, 0, Qt::AlignLeft);
    }
    return box;
}

// Uses the same gridRow as the lines, which is what keeps titles and values in one column. The
// weight of 600 matches the demi-bold that titleWordWidth measures.
QWidget *OrderTicketTableWidget::header()
{
    auto *row = new QWidget;
    row->setObjectName(QStringLiteral("orderTicketHeader"));
    const SpanStyle bold { .weight = 600 };
    gridRow(row,
        { text(t().qty(), bold), nullptr, text(t().product(), bold), text(t().deliveryFrom(), bold),
            text(t().deliveredOut(), bold, Qt::AlignHCenter),
            text(t().price(), bold, Qt::AlignRight) });
    return row;
}

// The mobile number follows in brackets, and without one the brackets go too. The same string is
// the label and the text that a long press copies.
QString OrderTicketTableWidget::customerTitleText(const Order &order)
{
    QString name = order.customerAddress.displayName;
    if (!order.customerAddress.mobile.isEmpty())
        name += QStringLiteral(" (") + order.customerAddress.mobile + QStringLiteral(")");
    return name;
}

// Builds the full widget of one line and gives its parts the object names by which lineSlots finds
// them. A part that is added, renamed or changed in height here has to be followed up in
// lineFacts, which describes the height, in lineSlots, which finds the places, and in paintLine or
// lineDrawnFromData, which draw it or decline the line.
QWidget *OrderTicketTableWidget::itemRow(int position, const OrderItem &item)
{
    auto *row = new QWidget;
    row->setObjectName(QStringLiteral("orderTicketRow"));
    row->setProperty("position", position);
    row->setAutoFillBackground(true);
    QPalette palette = row->palette();
    // Even positions have the first paper tone and odd ones the second, as in paintLine, so the
    // stripes run on between built and painted rows.
    palette.setColor(QPalette::Window,
        position % 2 == 0 ? themeColors().orderTicketBackground()
                          : themeColors().orderTicketBackground2());
    row->setPalette(palette);
    auto *outer = new QVBoxLayout(row);
    outer->setContentsMargins(0, 0, 0, 0);
    outer->setSpacing(2);

    // Product column.
    auto *product = new QWidget;
    auto *productColumn = new QVBoxLayout(product);
    productColumn->setContentsMargins(0, 0, 0, 0);
    productColumn->setSpacing(4);
    auto *infoLine = productInfoOf(item).build();
    infoLine->setObjectName(QStringLiteral("productInfo"));
    infoLine->setToolTip(t().clickToCopyTooltipMessage());
    productColumn->addWidget(infoLine);
    if (!item.serialnumber.isEmpty())
        productColumn->addWidget(ticketBadgeLine(
            QStringLiteral("sn"), item.serialnumber, QStringLiteral("serialNumber")));
    if (!item.reference().isEmpty())
        productColumn->addWidget(
            ticketBadgeLine(QStringLiteral("ref"), item.reference(), QStringLiteral("reference")));
    QStringList gtins;
    // Entries without a value or with an empty one are left out, so the joined text has no stray
    // commas and the whole line is dropped when nothing remains. lineFacts and lineDrawnFromData
    // apply the same test.
    for (const auto &gtin : item.gtins) {
        if (gtin.gtin && !gtin.gtin->isEmpty())
            gtins << *gtin.gtin;
    }
    if (!gtins.isEmpty()) {
        RichTextBuilder b { .parts = { normal(gtins.join(QStringLiteral(", "))) },
            .selectable = true };
        auto *line = iconAndText(KitIcon::qrCodeScanner, themeColors().muted, b.build());
        line->setObjectName(QStringLiteral("gtins"));
        productColumn->addWidget(line);
    }
    if (item.hasGiftCardNumber()) {
        QString number;
        // The first property with this key wins. The number is shown only through the mask, never
        // as it is stored.
        for (const auto &property : item.properties) {
            if (property.key == u"VEXAGIFTCARD_NUMBER") {
                number = property.value;
                break;
            }
        }
        auto *masked = text(maskGiftCardNumber(number));
        masked->setObjectName(QStringLiteral("giftCardNumber"));
        productColumn->addWidget(masked);
    }
    // lineFacts and paintLine take this payment from receiptSettlementOfLine. Both ways have to
    // choose the same one, or the painted text would differ from the built one.
    if (const auto settlement = m_order.getLastOrderItemReceiptSettlement(item)) {
        QWidget *paid = orderItemSettlementInfo(*settlement);
        paid->setObjectName(QStringLiteral("receiptSettlement"));
        productColumn->addWidget(paid);
    }
    // Spaces alone count as no delivery. While the lookup is not complete an indicator stands in,
    // and afterwards only a delivery to an address gets a line; any other, or an empty result,
    // adds nothing.
    if (!item.deliveryUid.trimmed().isEmpty()) {
        const auto delivery = m_state.getDeliveryForOrderItem(item);
        if (delivery.isComplete()) {
            if (const auto &d = delivery.data->value; d && d->delivery.isDeliveryToAddress()) {
                QList<SimpleTextSpanItem> parts { normal(t().delivery()) };
                // The date is optional, and the time slot is written only behind a date, so a slot
                // never stands alone.
                if (d->delivery.deliveryDate) {
                    parts << semiBold(formatDate(*d->delivery.deliveryDate));
                    if (const auto slot = d->delivery.shipping.timeslot.label())
                        parts << normal(QStringLiteral("(") + *slot + QStringLiteral(")"));
                }
                const QString address = d->delivery.shipping.deliveryAddress.displayAddress();
                parts << normal(t().deliveryToAddressWord()) << semiBold(address);
                if (d->deliveryProviderWithMethod)
                    parts << normal(t().with().toLower())
                          << semiBold(d->deliveryProviderWithMethod->label());
                RichTextBuilder b { .parts = parts, .selectable = true };
                auto *info = b.build();
                info->setObjectName(QStringLiteral("deliveryInfo"));
                auto *line = new QWidget;
                line->setObjectName(QStringLiteral("deliveryLine"));
                auto *lineRow = new QHBoxLayout(line);
                lineRow->setContentsMargins(0, 0, 0, 0);
                lineRow->setSpacing(4);
                lineRow->addWidget(info, 1);
                if (m_actions.onOpenDelivery) {
                    auto open = m_actions.onOpenDelivery;
                    // The uid is copied into the handler, so the button does not depend on the
                    // delivery data that was read to build it.
                    auto *more = new KitIconButton(KitIcon::infoOutline, 20, true,
                        [open, uid = d->delivery.deliveryUid] { open(uid); });
                    more->setObjectName(QStringLiteral("deliveryShowMore"));
                    more->setToolTip(t().showMore());
                    more->setAccessibleName(t().showMore());
                    lineRow->addWidget(more, 0, Qt::AlignTop);
                }
                productColumn->addSpacing(4);
                productColumn->addWidget(line);
            }
        } else {
            productColumn->addWidget(new GlobalWorkingIndicatorWidget(36), 0, Qt::AlignLeft);
        }
    }
    if (!item.tenantUserDisplayName.trimmed().isEmpty()) {
        // Built hidden or shown by applyReveal but always with its room kept, so it counts in the
        // row's height either way. lineFacts therefore records that a seller exists, whatever the
        // reveal state is.
        auto *seller = keepRoom(new SellerNameWidget(item.tenantUserDisplayName, false));
        m_sellerLayers << seller;
        productColumn->addWidget(seller);
    }
    // Lists the orders linked to this line by a credit. The title depends on the side: a line with
    // a negative quantity is the return and points to its sale, any other points to where it was
    // credited.
    if (const auto linked = m_state.getAlreadyCreditedOrdersForOrderItem(item);
        linked && !linked->isEmpty()) {
        auto *links = new QWidget;
        links->setObjectName(QStringLiteral("creditLinks"));
        auto *linkColumn = new QVBoxLayout(links);
        linkColumn->setContentsMargins(0, 0, 0, 0);
        linkColumn->setSpacing(4);
        linkColumn->addWidget(iconAndText(KitIcon::keyboardReturn, themeColors().muted,
            text(item.quantityOrdered < 0 ? t().sale() : t().credited(), { .weight = 600 }), 10));
        for (const Order &other : *linked) {
            auto *line = new QWidget;
            auto *lineRow = new QHBoxLayout(line);
            lineRow->setContentsMargins(16, 0, 0, 0);
            lineRow->setSpacing(6);
            // The linked order's matching line tells how much was credited. Its sign is dropped,
            // so -200 shows as "2x", and if no matching line is found the count is 0.
            const auto linkedLine = other.getOrderItemCreditLinkedTo(item.orderItemUid);
            const qint64 quantity = linkedLine ? std::abs(linkedLine->quantityOrdered) : 0;
            lineRow->addWidget(text(unitsWithPoint(quantity) + QStringLiteral("x")));
            auto open = m_actions.onOpenLinkedOrder;
            // The whole order is copied into the handler, since the list it came from lives only
            // as long as this block.
            auto *number
                = new GlobalButtonText(ButtonArgs { .label = other.orderNumber }, [open, other] {
                      if (open)
                          open(other);
                  });
            number->setAccessibleName(t().order() + QStringLiteral(" ") + other.orderNumber);
            lineRow->addWidget(number);
            // The name stands alone when the linked order has no settled time; otherwise date,
            // time and a joining word are put before it, all inside the brackets added below.
            QString when = other.tenantUserDisplayName;
            if (other.settledAt)
                when = formatDate(*other.settledAt) + QStringLiteral(" ")
                    + formatTime(*other.settledAt) + QStringLiteral(" ") + t().outOf().toLower()
                    + QStringLiteral(" ") + when;
            lineRow->addWidget(text(QStringLiteral("(") + when + QStringLiteral(")")), 1);
            linkColumn->addWidget(line);
        }
        productColumn->addWidget(links);
    }
    QWidget *productCell = product;
    // A component of a package is set in behind a mirrored arrow. The arrow's 16 and the gap of 8
    // are the same numbers that lineShape takes off the product's width.
    if (item.isPackageComponent()) {
        productCell = new QWidget;
        auto *line = new QHBoxLayout(productCell);
        line->setContentsMargins(0, 0, 0, 0);
        line->setSpacing(8);
        line->addWidget(
            new TicketMirroredIcon(KitIcon::keyboardReturn, themeColors().muted), 0, Qt::AlignTop);
        line->addWidget(product, 1);
    }

    // Delivered from: the reservation and the stock there.
    QWidget *from = nullptr;
    const auto stock = m_state.getStockInfoForOrderItem(item);
    // A stock lookup that failed leaves the line where it was reserved,
    // without the stock count; only one under way is waited for.
    if (stock.isComplete() || stock.isError()) {
        from = reservationOf(item, stock).build();
    } else {
        from = new GlobalWorkingIndicatorWidget(16);
    }
    from->setObjectName(QStringLiteral("deliveredFrom"));

    // Delivered out.
    QWidget *delivered = nullptr;
    // The check icon and the text share one object name, so lineSlots needs no case for either.
    if (item.isFullyDelivered())
        delivered = iconWidget(KitIcon::check, ticketGreen());
    else
        delivered = text(deliveredText(item), {}, Qt::AlignHCenter);
    delivered->setObjectName(QStringLiteral("deliveredOut"));
    // The extra cell centres the content in its column. lineSlots records it as
    // "deliveredOutCell", since paintLine has to centre texts of other widths in it.
    auto *deliveredCell = new QWidget;
    auto *deliveredRow = new QHBoxLayout(deliveredCell);
    deliveredRow->setContentsMargins(0, 0, 0, 0);
    deliveredRow->addWidget(delivered, 0, Qt::AlignHCenter | Qt::AlignTop);

    // Price: the gross profit and the prices in one place.
    auto *price = new QWidget;
    price->setObjectName(QStringLiteral("priceCell"));
    // Gross profit and prices go into the same grid cell, one over the other, and applyReveal
    // shows one at a time. As both keep their room, the cell is as large as the larger of them and
    // does not move when they swap.
    auto *stack = new QGridLayout(price);
    stack->setContentsMargins(0, 0, 0, 0);
    auto *gross = keepRoom(new GrossProfitWidget({ .amount = item.totalGrossProfitAmount,
        .percentage = item.itemGrossProfitPercentage,
        .cost = item.totalCost,
        .width = 176 }));
    m_grossLayers << gross;
    stack->addWidget(gross, 0, 0, Qt::AlignRight | Qt::AlignTop);
    auto *prices = new QWidget;
    prices->setObjectName(QStringLiteral("priceLayer"));
    auto *priceColumn = new QVBoxLayout(prices);
    priceColumn->setContentsMargins(0, 0, 0, 0);
    priceColumn->setSpacing(0);
    const bool discounted = item.totalDiscountAmount != 0;
    auto *full = text(money(undiscountedAmount(item)), undiscountedStyle(item), Qt::AlignRight);
    full->setObjectName(QStringLiteral("undiscountedPrice"));
    priceColumn->addWidget(full);
    // A discounted line has three prices below each other, the struck full price, the discount and
    // the total; any other has just the one, which is then also its total.
    if (discounted) {
        auto *discount = discountLineOf(item).build();
        discount->setObjectName(QStringLiteral("discountLine"));
        priceColumn->addWidget(discount);
        auto *total = text(money(item.totalPrice), {}, Qt::AlignRight);
        total->setObjectName(QStringLiteral("discountedPrice"));
        priceColumn->addWidget(total);
    }
    keepRoom(prices);
    m_priceLayers << prices;
    stack->addWidget(prices, 0, 0, Qt::AlignRight | Qt::AlignTop);

    auto *quantity = text(unitsWithPoint(item.quantityOrdered));
    quantity->setObjectName(QStringLiteral("quantity"));
    QWidget *image = new GlobalImageWidget(item.coverImage.thumbnailUrl, 32);
    image->setObjectName(QStringLiteral("linePicture"));
    // The picture is pressable only when the product has a picture of its own and there is a
    // handler for it.
    if (item.hasProductCoverImage() && m_actions.onOpenImages) {
        auto open = m_actions.onOpenImages;
        // The variable now means the button, while the name "linePicture" stays on the picture
        // inside, so lineSlots finds it in both cases.
        image = new TicketImageButton(image, [open, item] { open(item); });
        image->setAccessibleName(t().image() + QStringLiteral(" ") + item.name);
    }
    auto *first = new QWidget;
    gridRow(first, { quantity, image, productCell, from, deliveredCell, price });
    outer->addWidget(first);

    // Second line: the note and the campaign.
    const auto discount = m_order.getOrderItemDiscount(item.orderItemUid);
    const bool campaign = discounted && discount && discount->isCampaign();
    // A discounted line gets this second line even with neither note nor campaign. The shape still
    // tells it from a plain line, because lineShape adds one entry for each price, three against
    // one.
    if (!item.note.isEmpty() || discounted) {
        auto *second = new QWidget;
        auto *secondRow = new QHBoxLayout(second);
        secondRow->setContentsMargins(8, 0, 8, 4);
        secondRow->setSpacing(8);
        // Keeps the note and the chip clear of the quantity and picture columns.
        secondRow->addSpacing(C::quantityWidth + C::imageWidth + 8);
        auto *extra = new QWidget;
        // Ignored widths let the flexes alone divide the line, so a long note is cut by its
        // ellipsis and does not widen the row.
        extra->setSizePolicy(QSizePolicy::Ignored, QSizePolicy::Preferred);
        auto *extraColumn = new QVBoxLayout(extra);
        extraColumn->setContentsMargins(0, 0, 0, 0);
        if (!item.note.isEmpty()) {
            auto *note
                = iconAndText(KitIcon::note, themeColors().muted, lineNoteOf(item).build(), 10);
            note->setObjectName(QStringLiteral("lineNote"));
            note->setToolTip(t().clickToCopyTooltipMessage());
            extraColumn->addWidget(note);
        }
        if (campaign) {
            auto *chip = new CampaignNameChipWidget(discount->name);
            chip->setMaximumWidth(300);
            extraColumn->addWidget(chip, 0, Qt::AlignLeft);
        }
        secondRow->addWidget(extra, C::productFlex);
        auto *rest = new QWidget;
        rest->setSizePolicy(QSizePolicy::Ignored, QSizePolicy::Preferred);
        // The empty rest takes the share of the delivered-from column, and in a completely settled
        // order that of the delivered-out column too, which leaves the note less width.
        const int restFlex = C::fromFlex
            + (m_order.settleState == OrderSettleStateENUM::complete ? C::deliveredFlex : 0);
        secondRow->addWidget(rest, restFlex);
        outer->addWidget(second);
    }
    return row;
}

// Builds the sum lines and the two icons that reveal while held. Its gross profit joins the same
// list as those of the lines, so one hold shows them all.
QWidget *OrderTicketTableWidget::totals()
{
    auto *box = new QWidget;
    box->setObjectName(QStringLiteral("orderTicketTotals"));
    auto *column = new QVBoxLayout(box);
    column->setContentsMargins(12, 6, 12, 6);
    column->setSpacing(4);
    auto *first = new QHBoxLayout;
    first->addWidget(text(t().total(), { .weight = 600 }));
    first->addStretch(1);
    const OrderTotals &totals = m_order.orderTotals;
    auto *gross = keepRoom(new GrossProfitWidget({ .amount = totals.grossProfitAmount,
        .percentage = totals.grossProfitPercentage,
        .cost = totals.costTotal,
        .large = true }));
    m_grossLayers << gross;
    first->addWidget(gross);
    if (m_order.vatFree)
        first->addWidget(new GlobalVatFreeChipWidget(false));
    // An order of the payment type takes its total from the settlements, every other from the
    // order's own grand total.
    const qint64 total = m_order.type == OrderTypeENUM::payment ? m_order.settlementTotals.totals
                                                                : totals.grandTotal;
    auto *amount = text(money(total), { .weight = 600 });
    amount->setObjectName(QStringLiteral("orderTotal"));
    first->addWidget(amount);
    column->addLayout(first);
    // Tests for more than zero, unlike the lines, so a negative sum of discounts gets no line
    // here.
    if (totals.totalDiscount > 0) {
        auto *second = new QHBoxLayout;
        second->addWidget(text(t().totalDiscount(), { .weight = 600, .color = ticketGreen() }));
        second->addStretch(1);
        auto *discount
            = text(money(totals.totalDiscount), { .weight = 600, .color = ticketGreen() });
        discount->setObjectName(QStringLiteral("totalDiscount"));
        second->addWidget(discount);
        column->addLayout(second);
    }
    auto *icons = new QHBoxLayout;
    icons->addStretch(1);
    // The icons call back through a guarded pointer, which turns null when the table is destroyed,
    // so a late release then does nothing.
    QPointer<OrderTicketTableWidget> self(this);
    auto *face = new RevealIcon(KitIcon::face, t().seller(), [self](bool held) {
        if (self)
            self->setSellerNamesRevealed(held);
    });
    face->setObjectName(QStringLiteral("revealSellers"));
    m_face = face;
    auto *savings = new RevealIcon(KitIcon::savings, t().revenue(), [self](bool held) {
        if (self)
            self->setGrossProfitRevealed(held);
    });
    savings->setObjectName(QStringLiteral("revealGrossProfit"));
    m_savings = savings;
    icons->addWidget(face);
    icons->addWidget(savings);
    column->addLayout(icons);
    return box;
}

// Builds the full widget of one payment: icon, name and amount on the first line, then the
// invoice's sums, the parameters and the seller. The margins of 12 and the gaps of 6 are counted
// again in paymentShape, so the two have to change together.
QWidget *OrderTicketTableWidget::settlementRow(const GroupedOrderSettlement &line)
{
    const Settlement &s = line.settlement;
    const QColor colour = paymentColourOf(line);
    const SpanStyle style = paymentStyleOf(line);
    auto *box = new QWidget;
    box->setObjectName(QStringLiteral("settlementRow"));
    auto *column = new QVBoxLayout(box);
    column->setContentsMargins(12, 4, 12, 4);
    column->setSpacing(2);
    auto *first = new QHBoxLayout;
    first->setSpacing(6);
    QWidget *icon = iconWidget(paymentIconOf(line), colour);
    icon->setObjectName(QStringLiteral("settlementIcon"));
    first->addWidget(icon);
    QWidget *name = paymentNameOf(line).build();
    name->setObjectName(QStringLiteral("settlementName"));
    first->addWidget(name, 1);
    auto *amount = text(money(s.amount), style, Qt::AlignRight);
    amount->setObjectName(QStringLiteral("settlementAmount"));
    first->addWidget(amount);
    column->addLayout(first);
    if (paymentHasInvoiceDetails(s)) {
        QList<SimpleTextSpanItem> parts { normal(t().paidIn() + QStringLiteral(":")),
            semiBoldWithStyle(money(s.paymentAmount), { .color = ticketGreen() }),
            normal(t().credited() + QStringLiteral(":")),
            semiBoldWithStyle(money(s.creditAmount), { .color = ticketRed() }) };
        // What is outstanding is named only while something is left to pay; a balance of zero or
        // below adds no part.
        if (s.balanceAmount() > 0)
            parts << normal(t().outstanding() + QStringLiteral(":"))
                  << semiBoldWithStyle(money(s.balanceAmount()), { .color = ticketRed() });
        RichTextBuilder b { .parts = parts, .alignment = Qt::AlignRight };
        auto *invoice = b.build();
        invoice->setObjectName(QStringLiteral("invoiceDetails"));
        column->addWidget(invoice);
    }
    for (const auto &parameter : s.parameters) {
        QList<SimpleTextSpanItem> parts { normal(parameter.name + QStringLiteral(":")) };
        // The due date is a date by its key, whatever type the backend gives it.
        if (parameter.type == TenantPaymentMethodParameterTypeENUM::date || parameter.isDueDate()) {
            // Expects the ISO form. A value that cannot be read as a date is shown as it came, so
            // nothing is lost from the ticket.
            const QDateTime date = QDateTime::fromString(parameter.value, Qt::ISODate);
            const QString shown = date.isValid() ? formatDate(date) : parameter.value;
            if (parameter.isDueDate()) {
                auto change = m_actions.onChangeDueDate;
                const QString uid = s.settlementUid;
                parts << semiBoldLink(shown, [change, uid, date] {
                    // The due date is a link either way, but it acts only with a handler and a
                    // date that could be read, so the handler never gets an invalid one.
                    if (change && date.isValid())
                        change(uid, date);
                });
            } else {
                parts << semiBold(shown);
            }
        } else if (parameter.isZaduGiftCardBalance()) {
            bool ok = false;
            // The balance is read as a whole number of hundredths; text that is not a number
            // counts as 0.
            const qint64 balance = parameter.value.toLongLong(&ok);
            parts << semiBold(toPrice(ok ? balance : 0).displayableRawNoDecicmasIfZero());
        } else {
            // Any other parameter can be copied. The value is trimmed first, so what is shown,
            // copied and confirmed is the same text.
            const QString value = parameter.value.trimmed();
            parts << boldCopyable(value, t().copied() + QStringLiteral(": ") + value);
        }
        RichTextBuilder b { .parts = parts };
        auto *w = b.build();
        w->setObjectName(parameter.isDueDate() ? QStringLiteral("dueDateParameter")
                                               : QStringLiteral("settlementParameter"));
        column->addWidget(w);
    }
    // Each payment has this layer with its room kept, so a hold on the seller icon reveals names
    // without moving the rows.
    auto *seller = keepRoom(new SellerNameWidget(s.tenantUserDisplayName, true));
    m_sellerLayers << seller;
    column->addWidget(seller);
    return box;
}

// The flag is kept and not just passed on, because rows built later take it from applyReveal and
// lineDrawnFromData asks it before painting.
void OrderTicketTableWidget::setGrossProfitRevealed(bool revealed)
{
    m_grossProfit = revealed;
    applyReveal();
}

void OrderTicketTableWidget::setSellerNamesRevealed(bool revealed)
{
    m_sellerNames = revealed;
    applyReveal();
}

// Brings all living layers in line with the two flags. It runs after each built row and each
// change of a flag, and running it again changes nothing.
void OrderTicketTableWidget::applyReveal()
{
    // Rows are built and dropped as they scroll by: forget the dropped ones.
    for (auto *layers : { &m_grossLayers, &m_priceLayers, &m_sellerLayers })
        layers->removeIf([](const QPointer<QWidget> &w) { return w.isNull(); });
    for (const auto &w : m_grossLayers)
        w->setVisible(m_grossProfit);
    // The reverse of the gross profit layers, so exactly one of the two stacked in a price cell is
    // visible.
    for (const auto &w : m_priceLayers)
        w->setVisible(!m_grossProfit);
    for (const auto &w : m_sellerLayers)
        w->setVisible(m_sellerNames);
    // Painted rows have no widgets to show or hide, so the lists have to repaint; their paint
    // callbacks then see the flags and decline or accept the rows anew.
    for (auto *view : { m_lines, m_payments })
        if (view)
            view->viewport()->update();
}

namespace {

// The lines a text of one font takes at a width, wrapped as a paragraph
// wraps it.
int ticketLineCount(const QFont &font, const QString &text, int width)
{
    int lines = 0;
    // QTextLayout does not break at '\n' by itself, so each piece is laid out alone. An empty
    // piece still gives one line: "a", an empty line and "b" count as 3, and an empty text as 1.
    for (const QString &hard : text.split(u'\n')) {
        QTextLayout layout(hard, font);
        QTextOption option;
        option.setWrapMode(QTextOption::WrapAtWordBoundaryOrAnywhere);
        layout.setTextOption(option);
        layout.beginLayout();
        for (QTextLine line = layout.createLine(); line.isValid(); line = layout.createLine()) {
            // The width has to be set before the next line is created, as it decides where this
            // one ends. A column too narrow can leave zero or less after the arrow is taken off,
            // hence the minimum of 1.
            line.setLineWidth(std::max(1, width));
            ++lines;
        }
        layout.endLayout();
    }
    return lines;
}

} // namespace

// Counts lines cheaply for the many calls lineShape makes: mostly a lookup and a comparison, and a
// real layout only for a text near or beyond the width.
int OrderTicketTableWidget::linesAt(const QFont &font, const QString &text, int width)
{
    // The advances are keyed by text alone, so they hold for one font at a time. A new font
    // empties them, and the reservation heights along with them.
    if (font != m_lineFont) {
        m_lineFont = font;
        m_advances.clear();
        m_fromHeights.clear();
    }
    // A text that fits is not laid out; its width on one line is measured
    // once, whatever widths the page asks at.
    if (!text.contains(u'\n')) {
        auto known = m_advances.constFind(text);
        if (known == m_advances.constEnd())
            known = m_advances.insert(text, QFontMetricsF(font).horizontalAdvance(text));
        // One pixel of room is asked for, because the advance is a fraction and the layout may
        // round. An advance of 99.4 passes at a width of 101, but at 100 it goes on to the real
        // layout, which then decides.
        if (*known + 1 < width)
            return 1;
    }
    return ticketLineCount(font, text, width);
}

// Gathers what the height of a line depends on and sorts it in two: parts that count by presence
// or whole text go into one fixed string, and texts that wrap in the columns are kept for
// lineShape to measure at a width. The result stays until forgetMeasures, so whoever changes the
// order or its state has to drop it too. The reference is good only until then.
const OrderTicketTableWidget::LineFacts &OrderTicketTableWidget::lineFacts(int position)
{
    // Sized at the first use and again after forgetMeasures has emptied it; the entries start out
    // empty and are filled one by one as lines are asked for.
    if (m_lineFacts.size() != m_order.items.size())
        m_lineFacts.resize(m_order.items.size());
    std::optional<LineFacts> &kept = m_lineFacts[position];
    if (kept)
        return *kept;
    const OrderItem &item = m_order.items[position];
    LineFacts facts;
    facts.package = item.isPackageComponent();
    facts.product = item.sku + QStringLiteral(" ") + item.name;
    facts.quantity = unitsWithPoint(item.quantityOrdered);
    facts.prices << money(undiscountedAmount(item));
    const bool discounted = item.totalDiscountAmount != 0;
    if (discounted)
        facts.prices << item.discountPrefix() + QStringLiteral(" ")
                + money(item.totalDiscountAmount)
                     << money(item.totalPrice);
    QStringList key;
    key << (facts.package ? QStringLiteral("package") : QString());
    // The rarer parts count with their whole text.
    key << item.serialnumber << item.reference();
    QStringList gtins;
    for (const auto &gtin : item.gtins)
        if (gtin.gtin && !gtin.gtin->isEmpty())
            gtins << *gtin.gtin;
    // The number itself stays out of the key; that there is one is enough, because such a line is
    // measured at each width anyway.
    key << gtins.join(u',') << (item.hasGiftCardNumber() ? QStringLiteral("gift") : QString());
    if (const auto settlement = receiptSettlementOfLine(item)) {
        // Code, sign and time are the things that decide the words in receiptSettlementOf, so
        // lines with equal entries here read the same.
        key << QString::number(int(settlement->settlementCode))
                + (settlement->amount < 0 ? QStringLiteral("-") : QStringLiteral("+"))
                + (settlement->settledAt
                        ? toUserFacedTime(*settlement->settledAt, { .includeDate = true })
                        : QString());
    } else {
        key << QString();
    }
    if (!item.deliveryUid.trimmed().isEmpty()) {
        const auto delivery = m_state.getDeliveryForOrderItem(item);
        // A line still waiting has an indicator in place of the text, so it must not share a shape
        // with a line whose delivery is known.
        if (!delivery.isComplete())
            key << QStringLiteral("delivery loading");
        else if (const auto &d = delivery.data->value; d && d->delivery.isDeliveryToAddress())
            key << QStringLiteral("delivery ") + d->delivery.deliveryUid
                    + (m_actions.onOpenDelivery ? QStringLiteral(" more") : QString());
        else
            key << QString();
    } else {
        key << QString();
    }
    key << (item.tenantUserDisplayName.trimmed().isEmpty() ? QString() : QStringLiteral("seller"));
    if (const auto linked = m_state.getAlreadyCreditedOrdersForOrderItem(item);
        linked && !linked->isEmpty()) {
        // Carries the uids of this line and of the linked orders, which ties the shape to these
        // very links.
        QString links = QStringLiteral("links ") + item.orderItemUid;
        for (const Order &other : *linked)
            links += u' ' + other.orderUid;
        key << links;
    } else {
        key << QString();
    }
    const auto stock = m_state.getStockInfoForOrderItem(item);
    // Where the goods come from and how many went out count by their
    // lines at the width (lineShape), not their texts.
    if (stock.isComplete() || stock.isError())
        facts.from = reservationOf(item, stock).plainText();
    else
        key << QStringLiteral("stock loading");
    if (!item.isFullyDelivered())
        facts.delivered = deliveredText(item);
    const auto discount = m_order.getOrderItemDiscount(item.orderItemUid);
    // Presence is enough for these three: the note is always one line, the chip is named apart,
    // and a gallery changes the picture's widget.
    key << (item.note.isEmpty() ? QString() : QStringLiteral("note"))
        << (discounted && discount && discount->isCampaign() ? QStringLiteral("campaign")
                                                             : QString())
        << (item.hasProductCoverImage() && m_actions.onOpenImages ? QStringLiteral("gallery")
                                                                  : QString());
    // Absent parts leave an empty entry, so a serial number and an equal reference end up in
    // different places and give different keys. The separator is a control character that ordinary
    // texts do not contain.
    facts.fixed = key.join(u'\x1f');
    // True only when none of the parts is there that may wrap and whose lines are not counted.
    // Equal counts in lineShape then mean equal heights, whatever the width.
    facts.heightHoldsAtAnyWidth = item.serialnumber.isEmpty() && item.reference().isEmpty()
        && gtins.isEmpty() && !item.hasGiftCardNumber() && !receiptSettlementOfLine(item)
        && item.deliveryUid.trimmed().isEmpty()
        && !(discounted && discount && discount->isCampaign())
        && m_state.getAlreadyCreditedOrdersForOrderItem(item).value_or(QList<Order> {}).isEmpty();
    kept = std::move(facts);
    return *kept;
}

// Two lines with equal strings are to have the same height and the same places for their parts, so
// one built widget can serve both. Two products with different names share a shape when their
// texts take the same number of lines in each column.
QString OrderTicketTableWidget::lineShape(int position, int width)
{
    QList<int> &columns = m_gridWidths[width];
    if (columns.isEmpty()) {
        // The line's columns stand where the header's do.
        QWidget probe;
        // Without cells gridRow fills in blank ones with the same minimums and flexes, so a
        // throwaway row that is never shown yields the true column widths. This is done once per
        // width; the height of 40 has no effect on them.
        QHBoxLayout *row = gridRow(&probe, {});
        row->setGeometry(QRect(0, 0, width, 40));
        for (int i = 0; i < row->count(); ++i)
            columns << row->itemAt(i)->geometry().width();
    }
    QFont font = textStyle(themeText(), TextStyleRole::bodyMedium).font();
    font.setStrikeOut(false);
    const LineFacts &facts = lineFacts(position);
    // Takes off the arrow and gap that itemRow puts before a package component: a column of 300
    // leaves 276 for its text.
    const int productWidth = columns.value(2) - (facts.package ? 16 + 8 : 0);
    QString key = facts.fixed;
    key += u'\x1f' + QString::number(linesAt(font, facts.product, productWidth));
    key += u'\x1f' + QString::number(linesAt(font, facts.quantity, columns.value(0)));
    for (const QString &price : facts.prices)
        key += u'\x1f' + QString::number(linesAt(font, price, columns.value(5)));
    key += u'\x1f'
        + (m_order.items[position].isFullyDelivered()
                ? QStringLiteral("check")
                : QString::number(linesAt(font, facts.delivered, columns.value(4))));
    const auto stock = m_state.getStockInfoForOrderItem(m_order.items[position]);
    if (stock.isComplete()) {
        // The reservation's parts differ in weight: its paragraph measures it.
        const QPair<int, QString> fromKey { columns.value(3), facts.from };
        auto known = m_fromHeights.constFind(fromKey);
        if (known == m_fromHeights.constEnd())
            known = m_fromHeights.insert(fromKey,
                RichTextDrawing::of(reservationOf(m_order.items[position], stock))
                    .heightForWidth(columns.value(3)));
        key += u'\x1f' + QString::number(*known);
    }
    // The rarer parts wrap at the width, and their lines are not counted:
    // a line with any of them is measured at each width.
    if (!facts.heightHoldsAtAnyWidth)
        key += QStringLiteral("\x1f@") + QString::number(width);
    return key;
}

// Unlike lineShape, this key holds the name and amount in full, so payments share a shape only
// when those read alike.
QString OrderTicketTableWidget::paymentShape(int index, int width) const
{
    const Settlement &s = m_grouped[index].settlement;
    QStringList key { m_grouped[index].prePaymentSettlement ? QStringLiteral("pre") : QString(),
        s.settlementName, money(s.amount), QString::number(int(s.settlementCode)),
        QString::number(int(s.state)) };
    if (s.settlementCode == SettlementCodeENUM::invoice)
        key << money(s.paymentAmount) << money(s.creditAmount) << money(s.balanceAmount());
    for (const auto &parameter : s.parameters)
        key << parameter.name << parameter.value;
    // A payment whose name and amount fit on one line is of one height at
    // any width where they fit; the invoice's sums and the parameters wrap
    // at the width, so such a payment is measured at each.
    if (m_paymentWidths.size() != m_grouped.size())
        m_paymentWidths.fill(-1, m_grouped.size());
    // The width at which the first line just fits, measured once per payment, with -1 for not yet.
    // It adds up as settlementRow lays it out: with a name of 120 and an amount of 60 at normal
    // scale, 12 + 16 + 6 + 120 + 6 + 60 + 12 = 232.
    int &first = m_paymentWidths[index];
    if (first < 0)
        first = 12 + int(std::lround(AppSizesScaler::instance().scaled(16))) + 6
            + RichTextDrawing::of(paymentNameOf(m_grouped[index])).sizeHint().width() + 6
            + RichTextDrawing::of(textOf(money(s.amount), paymentStyleOf(m_grouped[index])))
                  .sizeHint()
                  .width()
            + 12;
    // The width joins the key when something may wrap. In the example above that is so at 232 and
    // below, while from 233 on the key is the same at every width and the measured height can be
    // used again.
    if (paymentHasInvoiceDetails(s) || !s.parameters.isEmpty() || first >= width)
        key << QStringLiteral("@") + QString::number(width);
    return key.join(u'\x1f');
}

// Gives a row's words without building its widget; the price is the one after the discount.
QString OrderTicketTableWidget::lineText(int position) const
{
    const OrderItem &item = m_order.items[position];
    return unitsWithPoint(item.quantityOrdered) + QStringLiteral(" ") + item.sku
        + QStringLiteral(" ") + item.name + QStringLiteral(", ") + money(item.totalPrice);
}

QString OrderTicketTableWidget::paymentText(int index) const
{
    const Settlement &s = m_grouped[index].settlement;
    return s.settlementName + QStringLiteral(" ") + money(s.amount);
}

// The gate of paintLine: it must refuse everything that itemRow can show and paintLine has no code
// for. A new part that is missing here would silently vanish from painted rows and appear only in
// built ones.
bool OrderTicketTableWidget::lineDrawnFromData(const OrderItem &item) const
{
    // Revealed values, pictures, working indicators, links and the rarer
    // parts are drawn by the line's widget.
    if (m_grossProfit || m_sellerNames)
        return false;
    // A line with a thumbnail is refused because paintLine draws the placeholder only.
    if (item.isPackageComponent() || !item.serialnumber.isEmpty() || !item.reference().isEmpty()
        || item.hasGiftCardNumber() || !item.deliveryUid.trimmed().isEmpty()
        || !item.coverImage.thumbnailUrl.isEmpty())
        return false;
    for (const auto &gtin : item.gtins)
        if (gtin.gtin && !gtin.gtin->isEmpty())
            return false;
    // Both a lookup under way and a failed one are refused here, so the reservation is painted
    // from finished data only.
    if (!m_state.getStockInfoForOrderItem(item).isComplete())
        return false;
    if (const auto linked = m_state.getAlreadyCreditedOrdersForOrderItem(item);
        linked && !linked->isEmpty())
        return false;
    // A campaign counts only with a discount, as itemRow shows its chip only then.
    if (item.totalDiscountAmount != 0) {
        const auto discount = m_order.getOrderItemDiscount(item.orderItemUid);
        if (discount && discount->isCampaign())
            return false;
    }
    return true;
}

// Reads the places of the parts out of a row that itemRow built, by the object names set there.
// The row has to be laid out already, or the positions mean nothing. Parts the row does not have
// leave no entry.
OrderTicketRowSlots OrderTicketTableWidget::lineSlots(QWidget *row)
{
    OrderTicketRowSlots slots;
    for (const QString &name : { QStringLiteral("quantity"), QStringLiteral("productInfo"),
             QStringLiteral("deliveredFrom"), QStringLiteral("deliveredOut"),
             QStringLiteral("priceCell"), QStringLiteral("undiscountedPrice"),
             QStringLiteral("discountLine"), QStringLiteral("discountedPrice") })
        addTicketSlot(slots, name, row, row->findChild<QWidget *>(name));
    if (auto *delivered = row->findChild<QWidget *>(QStringLiteral("deliveredOut")))
        addTicketSlot(slots, QStringLiteral("deliveredOutCell"), row, delivered->parentWidget());
    // The placeholder inside the picture is recorded and not the picture itself, as that is what
    // paintLine draws.
    if (auto *picture = row->findChild<GlobalImageWidget *>(QStringLiteral("linePicture")))
        addTicketSlot(slots, QStringLiteral("linePicture"), row, picture->placeholder());
    for (const QString &name :
        { QStringLiteral("receiptSettlement"), QStringLiteral("lineNote") }) {
        if (auto *part = row->findChild<QWidget *>(name)) {
            // Icon and text are found by type inside their line and stored under the line's name
            // with an ending, since neither has a name of its own.
            addTicketSlot(
                slots, name + QStringLiteral(".icon"), row, part->findChild<KitIconWidget *>());
            addTicketSlot(
                slots, name + QStringLiteral(".text"), row, part->findChild<RichTextParagraph *>());
        }
    }
    return slots;
}

// Draws a line into the places of a row of the same shape, with no widget of its own. All refusals
// come before the first stroke, so false means that nothing was drawn and the row can be shown by
// its widget instead.
bool OrderTicketTableWidget::paintLine(
    QPainter &painter, const QRect &room, int position, const OrderTicketRowSlots &slots) const
{
    const OrderItem &item = m_order.items[position];
    if (!lineDrawnFromData(item))
        return false;
    const auto settlement = receiptSettlementOfLine(item);
    const bool discounted = item.totalDiscountAmount != 0;
    // Each part the line shows has its place in the shape's widget.
    QStringList parts { QStringLiteral("quantity"), QStringLiteral("linePicture"),
        QStringLiteral("productInfo"), QStringLiteral("deliveredFrom"),
        QStringLiteral("deliveredOut"), QStringLiteral("deliveredOutCell"),
        QStringLiteral("priceCell"), QStringLiteral("undiscountedPrice") };
    if (settlement) {
        parts << QStringLiteral("receiptSettlement.text");
        if (receiptSettlementChecked(*settlement))
            parts << QStringLiteral("receiptSettlement.icon");
    }
    if (discounted)
        parts << QStringLiteral("discountLine") << QStringLiteral("discountedPrice");
    if (!item.note.isEmpty())
        parts << QStringLiteral("lineNote.icon") << QStringLiteral("lineNote.text");
    for (const QString &part : std::as_const(parts))
        if (!slots.contains(part))
            return false;
    // The places are relative to a row and have to be moved to where this one is drawn: a part at
    // (8, 4) in a room that starts at (0, 120) goes to (8, 124).
    const auto at = [&slots, &room](const QString &name) {
        return slots.value(name).translated(room.topLeft());
    };

    painter.fillRect(room,
        position % 2 == 0 ? themeColors().orderTicketBackground()
                          : themeColors().orderTicketBackground2());
    RichTextDrawing::of(textOf(unitsWithPoint(item.quantityOrdered)))
        .paint(painter, at(QStringLiteral("quantity")));
    // The picture's placeholder, as the placeholder widget draws it.
    const QRect picture = at(QStringLiteral("linePicture"));
    // The icon takes half of the smaller side: 16 in a picture of 32, which puts it 8 from each
    // edge. The halves are kept as fractions, so an odd size is not pushed to one side.
    const int side = std::min(picture.width(), picture.height()) / 2;
    paintKitIcon(painter,
        QRectF(picture.x() + (picture.width() - side) / 2.0,
            picture.y() + (picture.height() - side) / 2.0, side, side),
        KitIcon::image, themeColors().onBackground);
    RichTextDrawing::of(productInfoOf(item)).paint(painter, at(QStringLiteral("productInfo")));
    if (settlement) {
        if (receiptSettlementChecked(*settlement))
            paintTicketIcon(painter, at(QStringLiteral("receiptSettlement.icon")),
                KitIcon::checkCircle, 16, StateColors::gainGreen());
        RichTextDrawing::of(receiptSettlementOf(*settlement))
            .paint(painter, at(QStringLiteral("receiptSettlement.text")));
    }
    RichTextDrawing::of(reservationOf(item, m_state.getStockInfoForOrderItem(item)))
        .paint(painter, at(QStringLiteral("deliveredFrom")));
    if (item.isFullyDelivered())
        paintTicketIcon(
            painter, at(QStringLiteral("deliveredOut")), KitIcon::check, 16, ticketGreen());
    else {
        // Centred in its cell at its own width, as its cell's layout puts it.
        const RichTextDrawing delivered
            = RichTextDrawing::of(textOf(deliveredText(item), {}, Qt::AlignHCenter));
        const QRect cell = at(QStringLiteral("deliveredOutCell"));
        const QRect shown = at(QStringLiteral("deliveredOut"));
        const int width = std::min(delivered.sizeHint().width(), cell.width());
        delivered.paint(painter,
            QRect(cell.x() + (cell.width() - width) / 2, shown.y(), width, shown.height()));
    }
    // The prices stand flush right in their cell, each on its own line.
    const QRect cell = at(QStringLiteral("priceCell"));
    // Takes only top and height from the recorded line and the width from the whole cell, as the
    // price layer is just as wide as the prices of the row it was read from, and a longer amount
    // would not fit.
    const auto priceLine = [&cell, &at](const QString &name) {
        const QRect line = at(name);
        return QRect(cell.x(), line.y(), cell.width(), line.height());
    };
    RichTextDrawing::of(
        textOf(money(undiscountedAmount(item)), undiscountedStyle(item), Qt::AlignRight))
        .paint(painter, priceLine(QStringLiteral("undiscountedPrice")));
    if (discounted) {
        RichTextDrawing::of(discountLineOf(item))
            .paint(painter, priceLine(QStringLiteral("discountLine")));
        RichTextDrawing::of(textOf(money(item.totalPrice), {}, Qt::AlignRight))
            .paint(painter, priceLine(QStringLiteral("discountedPrice")));
    }
    if (!item.note.isEmpty()) {
        paintTicketIcon(
            painter, at(QStringLiteral("lineNote.icon")), KitIcon::note, 16, themeColors().muted);
        RichTextDrawing::of(lineNoteOf(item)).paint(painter, at(QStringLiteral("lineNote.text")));
    }
    return true;
}

// Reads the three parts of a payment's first line; the other parts need no places, because
// payments that have them are not painted.
OrderTicketRowSlots OrderTicketTableWidget::paymentSlots(QWidget *row)
{
    OrderTicketRowSlots slots;
    for (const QString &name : { QStringLiteral("settlementIcon"), QStringLiteral("settlementName"),
             QStringLiteral("settlementAmount") })
        addTicketSlot(slots, name, row, row->findChild<QWidget *>(name));
    return slots;
}

// Draws a payment's first line into recorded places, or declines before drawing anything. Gross
// profit is not asked about, since a payment row has none. No background is filled here, in
// keeping with settlementRow, which sets none either.
bool OrderTicketTableWidget::paintPayment(
    QPainter &painter, const QRect &room, int index, const OrderTicketRowSlots &slots) const
{
    const GroupedOrderSettlement &line = m_grouped[index];
    const Settlement &s = line.settlement;
    // The invoice's sums and the parameters (links, copyable values) are
    // drawn by the payment's widget, as is a revealed seller.
    if (m_sellerNames || paymentHasInvoiceDetails(s) || !s.parameters.isEmpty())
        return false;
    for (const QString &part : { QStringLiteral("settlementIcon"), QStringLiteral("settlementName"),
             QStringLiteral("settlementAmount") })
        if (!slots.contains(part))
            return false;
    // Name and amount are part of the shape in full, so the recorded places fit these very texts
    // and need no new measuring, unlike in paintLine.
    const auto at = [&slots, &room](const QString &name) {
        return slots.value(name).translated(room.topLeft());
    };
    paintTicketIcon(painter, at(QStringLiteral("settlementIcon")), paymentIconOf(line), 16,
        paymentColourOf(line));
    RichTextDrawing::of(paymentNameOf(line)).paint(painter, at(QStringLiteral("settlementName")));
    RichTextDrawing::of(textOf(money(s.amount), paymentStyleOf(line), Qt::AlignRight))
        .paint(painter, at(QStringLiteral("settlementAmount")));
    return true;
}

// Finds the payment shown under a line by the line's receipt. The map is made at the first call
// and kept; it rests on m_order alone, so forgetMeasures leaves it, and a change of the order's
// settlements would have to drop it.
std::optional<Settlement> OrderTicketTableWidget::receiptSettlementOfLine(
    const OrderItem &item) const
{
    // Without this an item with no receipt would match any payment that has an empty receipt uid
    // too.
    if (item.orderReceiptUid.isEmpty())
        return std::nullopt;
    // Each line asks: the receipts' last settlements are found in one pass
    // over the payments, not one pass a line.
    if (!m_lastReceiptSettlements) {
        QHash<QString, Settlement> last;
        for (const Settlement &s : m_order.settlements) {
            // Unsettled payments have to go first, because the comparison below reads the time
            // without asking. Rounding and cashback are passed over, so they never stand for how a
            // line was paid.
            if (!s.settledAt || s.settlementCode == SettlementCodeENUM::rounding
                || s.settlementCode == SettlementCodeENUM::cashback)
                continue;
            // The latest settled; of two settled at once, the later listed.
            const auto kept = last.constFind(s.orderReceiptUid);
            // "Not earlier" and not "later", so a tie goes to the one listed later: of payments at
            // 10:00, 12:00 and again 12:00, the third is kept.
            if (kept == last.constEnd() || !(*s.settledAt < *kept->settledAt))
                last.insert(s.orderReceiptUid, s);
        }
        // Stored even when it is empty, so an order without such payments is not searched again
        // for each line.
        m_lastReceiptSettlements = std::move(last);
    }
    const auto found = m_lastReceiptSettlements->constFind(item.orderReceiptUid);
    if (found == m_lastReceiptSettlements->constEnd())
        return std::nullopt;
    return *found;
}
