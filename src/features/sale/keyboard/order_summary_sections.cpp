/*
 * Shows the summary of an open order in two widgets, one a column of note boxes, the other a
 * painted block with margins, total and pre-paid amount. Each render works out what the state
 * would show, compares it with what is kept from the last render and returns early when nothing
 * differs. The notes are built as child widgets, while the settlement block stores a Look that
 * sizeHint, paintEvent and the mouse handler all read, so lookOf alone interprets the sale state
 * there. Clicks leave both widgets through callbacks, which may be empty.
 */
#include "features/sale/keyboard/order_summary_sections.h"

#include "data/support/money/price.h"
#include "device/app_sizes_scaler.h"
#include "features/sale/sale_cubit/sale_state.h"
#include "l10n/localizations.h"
#include "ui/fields/global_note_widgets.h"
#include "ui/theme/app_theme.h"
#include "ui/theme/text_theme.h"

#include <QMouseEvent>
#include <QPainter>
#include <QVBoxLayout>

#include <cmath>

// OrderNoteSectionWidget -----------------------------------------------------------------

OrderNoteSectionWidget::OrderNoteSectionWidget(EditAction onEdit, QWidget *parent)
    : QWidget(parent)
    , m_onEdit(std::move(onEdit))
    , m_column(new QVBoxLayout(this))
{
    setObjectName(QStringLiteral("orderNoteSection"));
    // 550 wide where the header row has the room. Beside the customer and the
    // order's chips at the window's width it gives way, its notes wrapping,
    // rather than lying over the customer section.
    setMaximumWidth(int(std::lround(AppSizesScaler::instance().scaled(550))));
    setMinimumWidth(int(std::lround(AppSizesScaler::instance().scaled(kLeastNoteWidth))));
    m_column->setContentsMargins(0, 0, 0, 0);
    m_column->setSpacing(8);
    // As long as the kept lists are empty, a render without notes returns before it reaches
    // setVisible, so the hidden start has to be set here.
    hide();
}

QSize OrderNoteSectionWidget::sizeHint() const
{
    // Asks for the full maximum width rather than that of the contents, so a layout grants it
    // where there is room and can shrink the section down to its minimum elsewhere.
    return { maximumWidth(), QWidget::sizeHint().height() };
}

QList<GlobalEditableNoteWidget *> OrderNoteSectionWidget::boxes() const
{
    return findChildren<GlobalEditableNoteWidget *>(Qt::FindDirectChildrenOnly);
}

// Collects the notes in display order: additional ones first, then the visible note, then the
// internal one. Without an open order only additional notes can appear. An additional note "A" and
// a visible note "B" give the kinds additional, visible and the texts "A", "B".
void OrderNoteSectionWidget::render(const SaleState &state)
{
    const Order *order = state.openOrder();
    const QString note = order ? order->note : QString();
    const QString internal = order ? order->internalNote : QString();
    const QList<OrderAdditionalNote> additional
        = state.additionalNotes.data.value_or(QList<OrderAdditionalNote>());
    // The two lists run in parallel, one index for each box. Both are compared below, since the
    // same text may move from the visible to the internal note and then needs another title and
    // edit target.
    QList<Note> shown;
    QStringList texts;
    for (const auto &extra : additional) {
        shown << Note::additional;
        texts << extra.note;
    }
    if (!note.isEmpty()) {
        shown << Note::visible;
        texts << note;
    }
    if (!internal.isEmpty()) {
        shown << Note::internal;
        texts << internal;
    }
    // The boxes are made again only when a text changed, so a redraw of the
    // sale keeps the focus on an edit button.
    if (shown == m_shown && texts == m_texts)
        return;
    m_shown = shown;
    m_texts = texts;
    // Deleting a box also removes it from the layout and from the children. The loop walks the
    // separate list that boxes() returned, so it isn't disturbed by this.
    for (auto *box : boxes())
        delete box;
    for (int i = 0; i < shown.size(); ++i) {
        GlobalEditableNoteWidget::Args args { .note = texts.at(i) };
        const auto which = shown.at(i);
        // Additional notes get neither a title nor an edit handler here; only the order's own two
        // notes can be edited from this section.
        if (which != Note::additional) {
            const bool isInternal = which == Note::internal;
            args.isInternal = isInternal;
            args.title = isInternal ? t().internalNeuter() : t().visible();
            args.onEdit = [this, isInternal] {
                if (m_onEdit)
                    m_onEdit(isInternal);
            };
        }
        auto *box = new GlobalEditableNoteWidget(std::move(args), this);
        m_column->addWidget(box);
    }
    setVisible(!shown.isEmpty());
}

// SettlementSectionWidget ----------------------------------------------------------------

namespace {
constexpr int kPadding = 16;
constexpr int kRow = 28;
constexpr int kSummaryGap = 8;

// Takes hundredths of a percent: 2550 becomes "25.50%" and -75 becomes "-0.75%". The conversion to
// double comes before the division, as an integer division would drop the decimals.
QString percentText(qint64 hundredthsOfPercent)
{
    // Two decimals with a point, whatever the language.
    return QString::number(double(hundredthsOfPercent) / 100, 'f', 2) + u'%';
}
} // namespace

SettlementSectionWidget::SettlementSectionWidget(std::function<void()> onTap, QWidget *parent)
    : QWidget(parent)
    , m_onTap(std::move(onTap))
{
    setObjectName(QStringLiteral("settlementSection"));
    setFixedWidth(int(std::lround(AppSizesScaler::instance().scaled(330))));
    // With a fixed policy the layout takes the height from sizeHint, which grows and shrinks with
    // the rows shown.
    setSizePolicy(QSizePolicy::Fixed, QSizePolicy::Fixed);
    connect(&ThemeController::instance(), &ThemeController::themeChanged, this,
        qOverload<>(&QWidget::update));
}

// Without an order the total is 0, which gives the "to pay" label. A total of -500 gives the
// refund label and fill; once an item is selected, the label stays but the fill turns muted and
// the block stops being tappable.
SettlementSectionWidget::Look SettlementSectionWidget::lookOf(const SaleState &state)
{
    const Order *order = state.openOrder();
    const qint64 total = order ? order->orderTotals.grandTotal : 0;
    Look look;
    if (order && state.displayGrossProfit) {
        look.showMargins = true;
        look.marginPercent = percentText(order->orderTotals.grossProfitPercentage);
        look.profit = Price::fromInt(order->orderTotals.grossProfitAmount).displayable();
    }
    look.totalLabel = total < 0 ? t().refund() : t().toPay();
    look.total = Price::fromInt(total).displayable();
    // Left unset at zero, so that both the height and the painting drop the pre-paid row.
    if (order && order->totalPrePaidAmount() > 0)
        look.prePaid = Price::fromInt(order->totalPrePaidAmount()).displayable();
    look.fill = state.isAnyOrderItemSelected() ? Look::Fill::muted
        : total < 0                            ? Look::Fill::refund
                                               : Look::Fill::primary;
    look.tappable = !state.isAnyOrderItemSelected();
    return look;
}

void SettlementSectionWidget::render(const SaleState &state)
{
    Look next = lookOf(state);
    if (next == m_look)
        return;
    m_look = std::move(next);
    // The texts are painted, not held by child labels, so a screen reader needs them as the
    // accessible name.
    setAccessibleName(m_look.totalLabel + QStringLiteral(" ") + m_look.total);
    setCursor(m_look.tappable ? Qt::PointingHandCursor : Qt::ArrowCursor);
    // The new look may have more or fewer rows, so the layout must ask for sizeHint again; a
    // repaint alone would keep the old height.
    updateGeometry();
    update();
}

QSize SettlementSectionWidget::sizeHint() const
{
    // The total alone takes 2 * 16 + 28 = 60, and a pre-paid row makes it 88. Margins add 80, for
    // 140 or 168. These sums must match the boxes drawn in paintEvent, or rows get cut off.
    int height = 2 * kPadding + kRow + (m_look.prePaid ? kRow : 0);
    if (m_look.showMargins)
        height += 2 * kSummaryGap + 2 * kRow + kSummaryGap;
    return { width(), height };
}

QColor SettlementSectionWidget::fillColor() const
{
    const ColorTheme &colors = themeColors();
    switch (m_look.fill) {
    case Look::Fill::muted:
        return colors.muted;
    case Look::Fill::refund:
        return FixedColors::destructiveRed;
    case Look::Fill::primary:
        break;
    }
    return colors.primary;
}

void SettlementSectionWidget::paintEvent(QPaintEvent *)
{
    const ColorTheme &colors = themeColors();
    const TextTheme &text = themeText();
    QPainter painter(this);
    painter.setRenderHint(QPainter::Antialiasing);
    QRectF area = rect();
    // Draws label and value into the same box, one aligned left and one right. It leaves its text
    // colour in the painter's pen.
    const auto row = [&](QRectF box, const QString &label, const QString &value,
                         const QFont &labelFont, const QFont &valueFont, QColor colour) {
        painter.setPen(colour);
        painter.setFont(labelFont);
        painter.drawText(box, Qt::AlignLeft | Qt::AlignVCenter, label);
        painter.setFont(valueFont);
        painter.drawText(box, Qt::AlignRight | Qt::AlignVCenter, value);
    };
    if (m_look.showMargins) {
        const QRectF box(area.left(), area.top(), area.width(), 2 * kRow + 2 * kSummaryGap);
        painter.setPen(Qt::NoPen);
        painter.setBrush(colors.muted);
        painter.drawRoundedRect(box, 8, 8);
        const QFont light = text.bodyLarge.withWeight(300).font();
        const QColor ink = colors.onSurface;
        const QRectF inner = box.adjusted(kPadding, kSummaryGap, -kPadding, -kSummaryGap);
        row(QRectF(inner.left(), inner.top(), inner.width(), kRow), t().dg(), m_look.marginPercent,
            light, light, ink);
        row(QRectF(inner.left(), inner.top() + kRow, inner.width(), kRow), t().revenue(),
            m_look.profit, light, light, ink);
        // The margin box is 72 high and QRectF::bottom() is exactly top plus height, so the total
        // block starts at 80, the amount sizeHint added for the margins.
        area.setTop(box.bottom() + kSummaryGap);
    }
    // The pen still holds the text colour when margins were drawn, and would outline the filled
    // block without this reset.
    painter.setPen(Qt::NoPen);
    painter.setBrush(fillColor());
    painter.drawRoundedRect(area, 8, 8);
    const QRectF inner = area.adjusted(kPadding, kPadding, -kPadding, -kPadding);
    const QColor onTotal = colors.themeColor(colors.onPrimary, QColor(Qt::white));
    row(QRectF(inner.left(), inner.top(), inner.width(), kRow), m_look.totalLabel, m_look.total,
        text.titleLarge.font(), text.titleLarge.withWeight(600).font(), onTotal);
    if (m_look.prePaid) {
        const QFont body = text.bodyLarge.font();
        row(QRectF(inner.left(), inner.top() + kRow, inner.width(), kRow), t().prePaid(),
            *m_look.prePaid, body, text.bodyLarge.withWeight(600).font(), FixedColors::copper);
    }
}

void SettlementSectionWidget::mouseReleaseEvent(QMouseEvent *event)
{
    // Releasing outside the block cancels the tap, as with a button. The look is checked at
    // release, so a selection made since the press counts.
    if (event->button() == Qt::LeftButton && rect().contains(event->position().toPoint())
        && m_look.tappable && m_onTap)
        m_onTap();
    QWidget::mouseReleaseEvent(event);
}
