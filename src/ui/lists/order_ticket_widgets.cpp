#include "ui/lists/order_ticket_widgets.h"

#include "data/models/orders/order_model.h"
#include "data/models/receipts/receipt_model.h"
#include "data/support/enums/client_enums.h"
#include "data/support/money/price.h"
#include "device/app_sizes_scaler.h"
#include "l10n/localizations.h"
#include "ui/display/dividers.h"
#include "ui/display/global_chip_widget.h"
#include "ui/display/product_tags.h"
#include "ui/display/rich_text_builder.h"
#include "ui/display/rich_text_drawing.h"
#include "ui/display/state_colors.h"
#include "ui/lists/order_list_bodies.h"
#include "ui/theme/app_theme.h"

#include <QAbstractScrollArea>
#include <QEvent>
#include <QHBoxLayout>
#include <QHash>
#include <QLabel>
#include <QPainter>
#include <QPointer>
#include <QScopeGuard>
#include <QScrollBar>
#include <QVBoxLayout>
#include <QWidgetItem>

#include <algorithm>
#include <cmath>
#include <unordered_map>
#include <vector>

TicketHolesLayout ticketHolesLayout(OrderTicketType type, bool isTop)
{
    // By the type's position: 0 whole holes with the perforation both ways;
    // 1 whole on top, the upper half at the bottom; 2 the turned lower half
    // on top, the upper half at the bottom.
    switch (type) {
    case OrderTicketType::start:
        return { 16, 16, false, 1.0, true };
    case OrderTicketType::middle:
        return isTop ? TicketHolesLayout { 16, 16, false, 1.0, true }
                     : TicketHolesLayout { 16, 0, false, 0.5, false };
    case OrderTicketType::end:
        break;
    }
    return isTop ? TicketHolesLayout { 0, 16, true, 0.5, false }
                 : TicketHolesLayout { 16, 0, false, 0.5, false };
}

int ticketHoleCount(qreal width, qreal holeSize)
{
    return int(std::floor(width / (holeSize + 10)));
}

GlobalTicketHolesWidget::GlobalTicketHolesWidget(
    OrderTicketType type, bool isTop, std::optional<QColor> color, int holeSize, QWidget *parent)
    : QWidget(parent)
    , m_layout(ticketHolesLayout(type, isTop))
    , m_color(color.value_or(QColor::fromRgba(0xFFFBFBFB)))
    , m_holeSize(holeSize)
{
    setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Fixed);
    setFixedHeight(sizeHint().height());
}

QSize GlobalTicketHolesWidget::sizeHint() const
{
    const int holes = int(std::lround(m_holeSize * m_layout.shownFraction));
    return { 200, m_layout.paddingTop + holes + m_layout.paddingBottom };
}

void GlobalTicketHolesWidget::paintEvent(QPaintEvent *)
{
    QPainter painter(this);
    painter.setRenderHint(QPainter::Antialiasing);
    const int count = ticketHoleCount(width(), m_holeSize);
    const qreal shown = m_holeSize * m_layout.shownFraction;
    const QRectF band(0, m_layout.paddingTop, width(), shown);
    painter.setClipRect(band);
    if (m_layout.turned) {
        // Turned half around: the lower half of the circles shows at the top.
        painter.translate(width(), m_layout.paddingTop + shown);
        painter.rotate(180);
        painter.translate(0, -m_layout.paddingTop);
        painter.setClipRect(QRectF(0, m_layout.paddingTop, width(), shown));
    }
    const qreal top = m_layout.paddingTop;
    if (m_layout.dashedLine) {
        painter.setPen(QPen(m_color, 1, Qt::DashLine));
        painter.drawLine(
            QPointF(0, top + m_holeSize / 2.0), QPointF(width(), top + m_holeSize / 2.0));
    }
    if (count <= 0)
        return;
    painter.setPen(Qt::NoPen);
    painter.setBrush(m_color);
    const qreal gap = (width() - count * m_holeSize) / qreal(count);
    for (int i = 0; i < count; ++i) {
        const qreal x = gap / 2 + i * (m_holeSize + gap);
        painter.drawEllipse(QRectF(x, top, m_holeSize, m_holeSize));
    }
}

namespace {
// An icon drawn mirrored left to right: the return arrow of a package
// component points back at its package line.
class MirroredIcon : public QWidget {
public:
    MirroredIcon(KitIcon icon, int size)
        : m_icon(icon)
    {
        setFixedSize(size, size);
    }

protected:
    void paintEvent(QPaintEvent *) override
    {
        QPainter painter(this);
        painter.translate(width(), 0);
        painter.scale(-1, 1);
        paintKitIcon(painter, QRectF(rect()), m_icon, themeColors().onSurface);
    }

private:
    KitIcon m_icon;
};

QString ticketQuantityText(const OrderItem &item)
{
    const auto q = item.quantityOrderedDisplayableDecimal();
    if (std::holds_alternative<qint64>(q))
        return QString::number(std::get<qint64>(q));
    return QString::number(std::get<double>(q), 'f', 2).replace(u'.', u',');
}

QWidget *selectable(const QString &text, SpanStyle style = {}, Qt::Alignment align = Qt::AlignLeft)
{
    return RichTextBuilder { .baseStyle = BaseTextStyle { TextStyleRole::bodyMedium, style },
        .parts = { SimpleRichText::normal(text) },
        .selectable = true,
        .alignment = align }
        .build();
}

// The margins and gaps of a ticket line: its widget is built with them,
// and a line not built is measured with them.
namespace lineBox {
constexpr int left = 16; // before the quantity
constexpr int rowGap = 12; // the quantity to the content
constexpr int pad = 12; // above and below the quantity and the content
constexpr int contentRight = 16;
constexpr int contentGap = 4; // between the content's rows
constexpr int topGap = 8; // the arrow, the name and the price
constexpr int arrow = 16;
constexpr int discountGap = 8;
constexpr int quantityMinimum = 16;
constexpr int chipMaximum = 300;
constexpr int dashesRight = 16;
constexpr int nameLines = 2;
} // namespace lineBox

QWidget *ticketQuantityLabel(const QString &text)
{
    auto *quantity = selectable(text);
    // A quantity is one word on one line: wrapped at the column's usual
    // width, "1,50" broke after its first digits.
    if (auto *label = qobject_cast<QLabel *>(quantity))
        label->setWordWrap(false);
    quantity->setMinimumWidth(lineBox::quantityMinimum);
    quantity->setContentsMargins(0, lineBox::pad, 0, lineBox::pad);
    return quantity;
}

QWidget *ticketPriceLabel(const QString &text)
{
    return selectable(text, {}, Qt::AlignRight);
}

RichTextBuilder ticketName(const QString &name)
{
    return {
        .ellipsis = true, .maxLines = lineBox::nameLines, .parts = { SimpleRichText::normal(name) }
    };
}

SpanStyle discountStyle()
{
    return {};
}

// A discount's text in the gain green's shade that reads on the ticket's
// paper, taken when it is drawn: a ticket in sight through a change of
// look turns with it (the fixed green read 2.3:1 on the partner look's
// paper).
RichTextParagraph *ticketDiscountText(const QString &text)
{
    RichTextParagraph *label = kitText(text, TextStyleRole::bodyMedium, discountStyle(), 1);
    label->setBaseColor([] { return StateColors::gainOn(InkGround::orderTicket); });
    return label;
}

CampaignNameChipWidget *ticketCampaignChip(const QString &name)
{
    auto *chip = new CampaignNameChipWidget(name);
    chip->setMaximumWidth(lineBox::chipMaximum);
    return chip;
}

QWidget *ticketDashes()
{
    return new GlobalDashedSeparatorWidget(1, QColor(0, 0, 0, 138));
}
} // namespace

GlobalOrderTicketOrderItemWidget::GlobalOrderTicketOrderItemWidget(const OrderItem &item,
    const std::optional<OrderDiscount> &discount, const std::optional<Settlement> &settlement,
    QWidget *parent)
    : QWidget(parent)
{
    auto *column = new QVBoxLayout(this);
    column->setContentsMargins(lineBox::left, 0, 0, 0);
    column->setSpacing(0);
    auto *row = new QHBoxLayout;
    row->setContentsMargins(0, 0, 0, 0);
    row->setSpacing(lineBox::rowGap);
    row->addWidget(ticketQuantityLabel(ticketQuantityText(item)), 0, Qt::AlignTop);
    auto *content = new QVBoxLayout;
    content->setContentsMargins(0, lineBox::pad, lineBox::contentRight, lineBox::pad);
    content->setSpacing(lineBox::contentGap);
    auto *top = new QHBoxLayout;
    top->setSpacing(lineBox::topGap);
    m_packageComponent = item.isPackageComponent();
    if (m_packageComponent) {
        auto *arrow = new MirroredIcon(KitIcon::keyboardReturn, lineBox::arrow);
        arrow->setAccessibleName(t().packageProduct());
        top->addWidget(arrow, 0, Qt::AlignTop);
    }
    top->addWidget(ticketName(item.name).build(), 1, Qt::AlignTop);
    top->addWidget(ticketPriceLabel(toPrice(item.itemPrice).displayable()), 0, Qt::AlignTop);
    content->addLayout(top);
    if (item.totalDiscountAmount != 0) {
        auto *discountRow = new QHBoxLayout;
        discountRow->setSpacing(lineBox::discountGap);
        if (discount && discount->origin == DiscountOriginENUM::campaign) {
            discountRow->addWidget(ticketCampaignChip(discount->name));
            m_campaignChip = true;
        }
        m_discountLabel = item.discountPrefix();
        discountRow->addWidget(ticketDiscountText(m_discountLabel));
        discountRow->addStretch();
        discountRow->addWidget(ticketDiscountText(toPrice(item.totalDiscountAmount).displayable()));
        content->addLayout(discountRow);
    }
    if (settlement)
        content->addWidget(orderItemSettlementInfo(*settlement));
    row->addLayout(content, 1);
    column->addLayout(row);
    auto *dashesRow = new QHBoxLayout;
    dashesRow->setContentsMargins(0, 0, lineBox::dashesRight, 0);
    dashesRow->addWidget(ticketDashes());
    column->addLayout(dashesRow);
    setAccessibleName(item.name);
}

qint64 GlobalOrderTicketWidget::grandTotal(
    const Order &order, const std::optional<ReceiptResponse> &receipt)
{
    if (order.type == OrderTypeENUM::payment)
        return order.settlementTotals.totals;
    if (receipt)
        return receipt->grandTotal;
    return order.orderTotals.grandTotal;
}

// What a ticket knows of its lines: the order they come from (its lists
// shared with the caller's copy), each line's sizes as its widget would
// give them, worked out once per look from its texts, the heights of all
// lines at the last few widths asked for, and the lines built as widgets.
struct GlobalOrderTicketWidget::Lines {
    // A label's, chip's or row's sizes, as its layout item gives them.
    struct Measure {
        QSize hint;
        QSize minimum;
        int height = 0; // in its hint width
    };
    // A line's sizes in any width, and what its height at a width follows:
    // its parts' widths and heights and the name's width on one line.
    struct Sizes {
        QSize hint;
        QSize minimum;
        int rowHint = 0; // the quantity and the content side by side
        int quantity = 0;
        bool quantityFixed = true; // never narrower than its hint
        int quantityHeight = 0; // with its pads
        int price = 0;
        bool priceFixed = true;
        int priceHeight = 0;
        int nameHint = 0;
        int nameMinimum = 0;
        qreal nameOneLine = -1; // -1 where only a text layout measures it
        int nameOneLineHeight = 0;
        int discountHeight = -1; // -1 without a discount row
        int discountHint = 0;
        bool chip = false;
        int settlement = -1; // into settlements
        int contentMinimum = 0;
        bool arrow = false;
    };
    // The settlement line of the lines of one receipt: its sizes and its
    // heights at the widths asked for.
    struct SettlementRow {
        Settlement settlement;
        bool measured = false;
        Measure measure;
        QList<std::pair<int, int>> heights;
    };
    // A discount row of a campaign's chip, for lines whose row is given
    // less than its hint: the chip's name wraps to what the row leaves it.
    struct DiscountRow {
        std::unique_ptr<QWidget> holder;
        RichTextParagraph *prefix = nullptr;
        RichTextParagraph *amount = nullptr;
    };
    struct AtWidth {
        int width = -1;
        std::vector<int> tops; // each line's top from the first's, and the end
    };
    // A segment of the column between the holes and the total: one built
    // line, or a run of lines not built standing as one item.
    struct Segment {
        int first = 0;
        int last = 0; // past the end
        GlobalOrderTicketOrderItemWidget *widget = nullptr;
        bool toBuild = false;
    };

    const Sizes &sizes(int index)
    {
        ensureSizes();
        return all[size_t(index)];
    }
    int heightAt(int index, int width);
    const std::vector<int> &topsAt(int width);
    QSize runHint(int first, int last)
    {
        ensureSizes();
        int widest = 0;
        for (int i = first; i < last; ++i)
            widest = std::max(widest, all[size_t(i)].hint.width());
        return { widest, hintTops[size_t(last)] - hintTops[size_t(first)] };
    }
    QSize runMinimum(int first, int last)
    {
        ensureSizes();
        int widest = 0;
        for (int i = first; i < last; ++i)
            widest = std::max(widest, all[size_t(i)].minimum.width());
        return { widest, minimumTops[size_t(last)] - minimumTops[size_t(first)] };
    }
    GlobalOrderTicketOrderItemWidget *build(int index, QWidget *parent) const
    {
        const OrderItem &item = items[index];
        return new GlobalOrderTicketOrderItemWidget(
            item, discountOf(item), order.getLastOrderItemReceiptSettlement(item), parent);
    }
    std::optional<OrderDiscount> discountOf(const OrderItem &item) const
    {
        const auto found = discountIndex.constFind(item.orderItemUid);
        if (found == discountIndex.constEnd())
            return std::nullopt;
        return order.discounts[*found];
    }
    void forget()
    {
        all.clear();
        hintTops.clear();
        minimumTops.clear();
        widths.clear();
        exact.clear();
        quantities.clear();
        prices.clear();
        chips.clear();
        names.clear();
        discountRows.clear();
        for (SettlementRow &row : settlements) {
            row.measured = false;
            row.heights.clear();
        }
        measuredLook = false;
        ++generation;
    }

    Order order;
    QList<OrderItem> items; // the receipt's when a receipt is given
    // The first discount of each line that has one, as the order finds it.
    QHash<QString, qsizetype> discountIndex;
    QHash<QString, int> settlementOfReceipt;
    std::vector<SettlementRow> settlements;

    QVBoxLayout *column = nullptr;
    // Where parts are built to be measured, never shown, and let go at once.
    QWidget *measuring = nullptr;
    std::vector<Segment> segments;
    QPointer<QAbstractScrollArea> area;
    QPointer<QWidget> watched;
    QList<QMetaObject::Connection> scrolled;
    bool placing = false;
    int generation = 0; // of the sizes: a new look measures anew

private:
    void ensureSizes();
    void measureLook();
    Measure measured(QWidget *part);
    const Measure &quantityMeasure(const QString &text);
    const Measure &priceMeasure(const QString &text);
    const Measure &chipMeasure(const QString &name);
    // A name as its paragraph measures it: its hint, its height in it, and
    // its width as one line (-1 where only a text layout measures it).
    struct NameMeasure {
        QSize hint;
        int shortestHeight = 0;
        qreal oneLine = -1;
    };
    const NameMeasure &nameMeasure(const QString &name);
    int settlementHeight(int row, int width);
    int discountRowHeight(int index, int width);
    int exactHeight(int index, int width);

    std::vector<Sizes> all;
    std::vector<int> hintTops;
    std::vector<int> minimumTops;
    std::vector<AtWidth> widths; // the newest first
    QHash<std::pair<int, int>, int> exact;
    QHash<QString, Measure> quantities;
    QHash<std::pair<qint64, qint64>, Measure> prices;
    QHash<QString, Measure> chips;
    QHash<QString, NameMeasure> names; // a product on many lines is measured once
    std::unordered_map<QString, DiscountRow> discountRows;
    // Of the look: what a name or discount text takes at least, the price
    // label's font, and the dashes' row.
    bool measuredLook = false;
    int nameShortest = 0;
    int discountShortest = 0;
    QFont priceFont;
    QSize dashesHint;
    QSize dashesMinimum;
};

GlobalOrderTicketWidget::Lines::Measure GlobalOrderTicketWidget::Lines::measured(QWidget *part)
{
    // The part stands where a line's would, so that it is styled as one.
    const std::unique_ptr<QWidget> held(part);
    part->setParent(measuring);
    part->ensurePolished();
    const QWidgetItem item(part);
    Measure measure { .hint = item.sizeHint(), .minimum = item.minimumSize() };
    measure.height = item.hasHeightForWidth() ? item.heightForWidth(measure.hint.width())
                                              : measure.hint.height();
    return measure;
}

void GlobalOrderTicketWidget::Lines::measureLook()
{
    if (measuredLook)
        return;
    measuredLook = true;
    // A text too long for any line: its shortest width is the one every
    // text of its style cut with the ellipsis takes.
    const QString longest(64, u'W');
    nameShortest = measured(ticketName(longest).build()).minimum.width();
    discountShortest
        = measured(kitText(longest, TextStyleRole::bodyMedium, discountStyle(), 1)).minimum.width();
    {
        const std::unique_ptr<QWidget> price(ticketPriceLabel(QStringLiteral("0")));
        price->setParent(measuring);
        price->ensurePolished();
        priceFont = price->font();
    }
    const Measure dashes = measured(ticketDashes());
    dashesHint = dashes.hint;
    dashesMinimum = dashes.minimum;
}

const GlobalOrderTicketWidget::Lines::Measure &GlobalOrderTicketWidget::Lines::quantityMeasure(
    const QString &text)
{
    auto found = quantities.find(text);
    if (found == quantities.end())
        found = quantities.insert(text, measured(ticketQuantityLabel(text)));
    return *found;
}

const GlobalOrderTicketWidget::Lines::Measure &GlobalOrderTicketWidget::Lines::priceMeasure(
    const QString &text)
{
    // A label's sizes follow its text's width and its widest word's, the
    // narrowest it wraps to: prices of the same widths share one label's
    // measure.
    const QFontMetricsF metrics(priceFont);
    const qreal whole = metrics.horizontalAdvance(text);
    qreal widestWord = whole;
    if (text.contains(u' ')) {
        widestWord = 0;
        for (const QStringView word : QStringView(text).split(u' '))
            widestWord = std::max(widestWord, metrics.horizontalAdvance(word.toString()));
    }
    const std::pair<qint64, qint64> key { std::llround(whole * 64), std::llround(widestWord * 64) };
    auto found = prices.find(key);
    if (found == prices.end())
        found = prices.insert(key, measured(ticketPriceLabel(text)));
    return *found;
}

const GlobalOrderTicketWidget::Lines::NameMeasure &GlobalOrderTicketWidget::Lines::nameMeasure(
    const QString &name)
{
    auto found = names.find(name);
    if (found != names.end())
        return *found;
    const RichTextDrawing drawn = RichTextDrawing::of(ticketName(name));
    NameMeasure measure { .hint = drawn.sizeHint() };
    if (const std::optional<qreal> oneLine = drawn.oneLineWidth()) {
        // One line in its hint, a pixel wider than the line.
        measure.oneLine = *oneLine;
        measure.shortestHeight = measure.hint.height();
    } else {
        measure.shortestHeight = drawn.heightForWidth(measure.hint.width());
    }
    return *names.insert(name, measure);
}

const GlobalOrderTicketWidget::Lines::Measure &GlobalOrderTicketWidget::Lines::chipMeasure(
    const QString &name)
{
    auto found = chips.find(name);
    if (found == chips.end())
        found = chips.insert(name, measured(ticketCampaignChip(name)));
    return *found;
}

int GlobalOrderTicketWidget::Lines::settlementHeight(int row, int width)
{
    SettlementRow &settlement = settlements[size_t(row)];
    for (const auto &[at, height] : std::as_const(settlement.heights)) {
        if (at == width)
            return height;
    }
    const std::unique_ptr<QWidget> info(orderItemSettlementInfo(settlement.settlement, measuring));
    info->ensurePolished();
    const int height = QWidgetItem(info.get()).heightForWidth(width);
    settlement.heights.append({ width, height });
    return height;
}

int GlobalOrderTicketWidget::Lines::discountRowHeight(int index, int width)
{
    const OrderItem &item = items[index];
    const QString name = discountOf(item)->name;
    DiscountRow &row = discountRows[name];
    if (!row.holder) {
        row.holder = std::make_unique<QWidget>(measuring);
        auto *layout = new QHBoxLayout(row.holder.get());
        layout->setContentsMargins(0, 0, 0, 0);
        layout->setSpacing(lineBox::discountGap);
        layout->addWidget(ticketCampaignChip(name));
        row.prefix = kitText({}, TextStyleRole::bodyMedium, discountStyle(), 1);
        layout->addWidget(row.prefix);
        layout->addStretch();
        row.amount = kitText({}, TextStyleRole::bodyMedium, discountStyle(), 1);
        layout->addWidget(row.amount);
        row.holder->ensurePolished();
    }
    // The texts as kitText runs them.
    const auto runs = [](const QString &text) {
        return QList<RichTextRun> { RichTextRun { text, discountStyle(), {} } };
    };
    row.prefix->setRuns(runs(item.discountPrefix()));
    row.amount->setRuns(runs(toPrice(item.totalDiscountAmount).displayable()));
    return row.holder->layout()->totalHeightForWidth(width);
}

int GlobalOrderTicketWidget::Lines::exactHeight(int index, int width)
{
    // Where the line's parts share a shortfall of width between them, its
    // widget says how tall it is: a long name beside a price of two words
    // or a quantity of decimals, a width below what its parts take.
    const auto found = exact.constFind({ index, width });
    if (found != exact.constEnd())
        return *found;
    const std::unique_ptr<QWidget> line(build(index, measuring));
    line->ensurePolished();
    const int height = QWidgetItem(line.get()).heightForWidth(width);
    exact.insert({ index, width }, height);
    return height;
}

void GlobalOrderTicketWidget::Lines::ensureSizes()
{
    if (!all.empty() || items.isEmpty())
        return;
    measureLook();
    all.resize(size_t(items.size()));
    for (qsizetype i = 0; i < items.size(); ++i) {
        const OrderItem &item = items[i];
        Sizes &z = all[size_t(i)];
        const Measure &quantity = quantityMeasure(ticketQuantityText(item));
        z.quantity = quantity.hint.width();
        z.quantityFixed = quantity.minimum.width() >= quantity.hint.width();
        z.quantityHeight = quantity.height;
        const Measure &price = priceMeasure(toPrice(item.itemPrice).displayable());
        z.price = price.hint.width();
        z.priceFixed = price.minimum.width() >= price.hint.width();
        z.priceHeight = price.height;
        z.arrow = item.isPackageComponent();

        const NameMeasure &name = nameMeasure(item.name);
        const int nameShortestHeight = name.shortestHeight;
        z.nameHint = name.hint.width();
        z.nameMinimum = std::min(name.hint.width(), nameShortest);
        if (name.oneLine >= 0) {
            z.nameOneLine = name.oneLine;
            z.nameOneLineHeight = name.hint.height();
        }
        const int arrow = z.arrow ? lineBox::arrow + lineBox::topGap : 0;
        int contentHint = arrow + z.nameHint + lineBox::topGap + z.price;
        int contentMinimum = arrow + z.nameMinimum + lineBox::topGap + price.minimum.width();
        int contentMinimumHeight = std::max(
            { z.arrow ? lineBox::arrow : 0, nameShortestHeight, price.minimum.height() });

        if (item.totalDiscountAmount != 0) {
            int hint = 0;
            int minimum = 0;
            int height = 0;
            int minimumHeight = 0;
            const std::optional<OrderDiscount> discount = discountOf(item);
            if (discount && discount->origin == DiscountOriginENUM::campaign) {
                z.chip = true;
                const Measure &chip = chipMeasure(discount->name);
                hint += chip.hint.width() + lineBox::discountGap;
                minimum += chip.minimum.width() + lineBox::discountGap;
                height = chip.height;
                minimumHeight = chip.minimum.height();
            }
            const QString texts[]
                = { item.discountPrefix(), toPrice(item.totalDiscountAmount).displayable() };
            for (const QString &text : texts) {
                const RichTextDrawing drawn
                    = RichTextDrawing::text(text, TextStyleRole::bodyMedium, discountStyle(), 1);
                const QSize textHint = drawn.sizeHint();
                const int textHeight = drawn.heightForWidth(textHint.width());
                hint += textHint.width();
                minimum += std::min(textHint.width(), discountShortest);
                height = std::max({ height, textHint.height(), textHeight });
                minimumHeight = std::max(minimumHeight, textHeight);
            }
            hint += lineBox::discountGap;
            minimum += lineBox::discountGap;
            z.discountHeight = height;
            z.discountHint = hint;
            contentHint = std::max(contentHint, hint);
            contentMinimum = std::max(contentMinimum, minimum);
            contentMinimumHeight += lineBox::contentGap + minimumHeight;
        }
        if (!item.orderReceiptUid.isEmpty()) {
            auto found = settlementOfReceipt.constFind(item.orderReceiptUid);
            if (found == settlementOfReceipt.constEnd()) {
                int row = -1;
                if (const std::optional<Settlement> settlement
                    = order.getLastOrderItemReceiptSettlement(item)) {
                    row = int(settlements.size());
                    settlements.push_back({ .settlement = *settlement });
                }
                found = settlementOfReceipt.insert(item.orderReceiptUid, row);
            }
            z.settlement = *found;
        }
        if (z.settlement >= 0) {
            SettlementRow &row = settlements[size_t(z.settlement)];
            if (!row.measured) {
                row.measure = measured(orderItemSettlementInfo(row.settlement));
                row.measured = true;
            }
            contentHint = std::max(contentHint, row.measure.hint.width());
            contentMinimum = std::max(contentMinimum, row.measure.minimum.width());
            contentMinimumHeight += lineBox::contentGap + row.measure.minimum.height();
        }
        contentHint += lineBox::contentRight;
        z.contentMinimum = contentMinimum + lineBox::contentRight;
        contentMinimumHeight += 2 * lineBox::pad;

        z.rowHint = quantity.hint.width() + lineBox::rowGap + contentHint;
        const int rowMinimum = quantity.minimum.width() + lineBox::rowGap + z.contentMinimum;
        const int dashesRight = lineBox::dashesRight;
        z.minimum = { lineBox::left + std::max(rowMinimum, dashesMinimum.width() + dashesRight),
            std::max(quantity.minimum.height(), contentMinimumHeight) + dashesMinimum.height() };
        const int hintWidth = lineBox::left + std::max(z.rowHint, dashesHint.width() + dashesRight);
        // The line's layout gives its hint as tall as it is in its hint width.
        z.hint = { hintWidth, std::max(heightAt(int(i), hintWidth), z.minimum.height()) };
    }
    hintTops.assign(all.size() + 1, 0);
    minimumTops.assign(all.size() + 1, 0);
    for (size_t i = 0; i < all.size(); ++i) {
        hintTops[i + 1] = hintTops[i] + all[i].hint.height();
        minimumTops[i + 1] = minimumTops[i] + all[i].minimum.height();
    }
}

int GlobalOrderTicketWidget::Lines::heightAt(int index, int width)
{
    const Sizes &z = all[size_t(index)];
    const int rowWidth = width - lineBox::left;
    // Short of its hint, the row takes the shortfall from the content
    // alone while the quantity cannot shrink; in the top row the name
    // takes it alone while the price cannot.
    if (rowWidth < z.rowHint && !z.quantityFixed)
        return exactHeight(index, width);
    const int content = rowWidth - z.quantity - lineBox::rowGap;
    if (content < z.contentMinimum)
        return exactHeight(index, width);
    const int inner = content - lineBox::contentRight;
    const int name
        = inner - (z.arrow ? lineBox::arrow + lineBox::topGap : 0) - lineBox::topGap - z.price;
    if ((name < z.nameHint && !z.priceFixed) || name < z.nameMinimum)
        return exactHeight(index, width);
    const int nameHeight = z.nameOneLine >= 0 && z.nameOneLine <= name - 1
        ? z.nameOneLineHeight
        : RichTextDrawing::of(ticketName(items[index].name)).heightForWidth(name);
    int height
        = 2 * lineBox::pad + std::max({ z.arrow ? lineBox::arrow : 0, nameHeight, z.priceHeight });
    if (z.discountHeight >= 0) {
        height += lineBox::contentGap
            + (z.chip && inner < z.discountHint ? discountRowHeight(index, inner)
                                                : z.discountHeight);
    }
    if (z.settlement >= 0)
        height += lineBox::contentGap + settlementHeight(z.settlement, inner);
    return std::max(z.quantityHeight, height) + dashesHint.height();
}

const std::vector<int> &GlobalOrderTicketWidget::Lines::topsAt(int width)
{
    ensureSizes();
    for (const AtWidth &at : widths) {
        if (at.width == width)
            return at.tops;
    }
    // The layouts ask at a handful of widths while a dialog opens; the
    // oldest goes.
    if (widths.size() >= 4)
        widths.pop_back();
    AtWidth at { .width = width };
    at.tops.resize(all.size() + 1);
    at.tops[0] = 0;
    for (size_t i = 0; i < all.size(); ++i)
        at.tops[i + 1] = at.tops[i] + heightAt(int(i), width);
    widths.insert(widths.begin(), std::move(at));
    return widths.front().tops;
}

namespace {
// A run of lines not built: their place in the column, as tall as they.
class TicketLinesRun final : public QLayoutItem {
public:
    TicketLinesRun(GlobalOrderTicketWidget::Lines *lines, int first, int last)
        : m_lines(lines)
        , m_first(first)
        , m_last(last)
    {
    }
    // The layouts ask for these on every pass: worked out once per look.
    QSize sizeHint() const override
    {
        held();
        return m_hint;
    }
    QSize minimumSize() const override
    {
        held();
        return m_minimum;
    }
    QSize maximumSize() const override { return { QWIDGETSIZE_MAX, QWIDGETSIZE_MAX }; }
    // The dashes under each line grow sideways.
    Qt::Orientations expandingDirections() const override { return Qt::Horizontal; }
    bool isEmpty() const override { return false; }
    bool hasHeightForWidth() const override { return true; }
    int heightForWidth(int width) const override
    {
        const std::vector<int> &tops = m_lines->topsAt(width);
        return tops[size_t(m_last)] - tops[size_t(m_first)];
    }
    void setGeometry(const QRect &rect) override { m_rect = rect; }
    QRect geometry() const override { return m_rect; }

private:
    void held() const
    {
        if (m_generation == m_lines->generation)
            return;
        m_hint = m_lines->runHint(m_first, m_last);
        m_minimum = m_lines->runMinimum(m_first, m_last);
        m_generation = m_lines->generation;
    }

    GlobalOrderTicketWidget::Lines *m_lines;
    int m_first;
    int m_last;
    QRect m_rect;
    mutable int m_generation = -1;
    mutable QSize m_hint;
    mutable QSize m_minimum;
};
} // namespace

GlobalOrderTicketWidget::GlobalOrderTicketWidget(OrderTicketType type, const Order &order,
    const std::optional<ReceiptResponse> &receipt, QWidget *parent)
    : QWidget(parent)
    , m_lines(std::make_unique<Lines>())
{
    auto *column = new QVBoxLayout(this);
    m_lines->column = column;
    column->setContentsMargins(0, 0, 0, 0);
    column->setSpacing(0);
    column->addWidget(new GlobalTicketHolesWidget(type, true));
    m_lines->measuring = new QWidget(this);
    m_lines->measuring->hide();
    m_lines->order = order;
    m_lines->items = receipt ? receipt->items : order.items;
    for (qsizetype d = 0; d < order.discounts.size(); ++d) {
        for (const QString &uid : order.discounts[d].orderItemUids) {
            if (!m_lines->discountIndex.contains(uid))
                m_lines->discountIndex.insert(uid, d);
        }
    }
    if (!m_lines->items.isEmpty()) {
        const int count = int(m_lines->items.size());
        m_lines->segments.push_back({ .first = 0, .last = count });
        column->addItem(new TicketLinesRun(m_lines.get(), 0, count));
    }
    auto *total = new QHBoxLayout;
    total->setContentsMargins(16, 16, 16, 0);
    const SpanStyle semi { .weight = 600 };
    total->addWidget(selectable(t().total(), semi));
    total->addStretch();
    total->addWidget(
        selectable(toPrice(grandTotal(order, receipt)).displayable(), semi, Qt::AlignRight));
    column->addLayout(total);
    column->addWidget(new GlobalTicketHolesWidget(type, false));
    setAccessibleName(t().total() + u' ' + toPrice(grandTotal(order, receipt)).displayable());
    connect(&ThemeController::instance(), &ThemeController::themeChanged, this, [this] {
        forgetMeasures();
        update();
    });
    connect(&AppSizesScaler::instance(), &AppSizesScaler::factorChanged, this,
        [this] { forgetMeasures(); });
}

GlobalOrderTicketWidget::~GlobalOrderTicketWidget()
{
    // The column's runs ask the lines' record for their sizes: the column
    // goes first.
    delete layout();
}

QList<GlobalOrderTicketOrderItemWidget *> GlobalOrderTicketWidget::lines() const
{
    QList<GlobalOrderTicketOrderItemWidget *> built;
    for (const Lines::Segment &segment : m_lines->segments) {
        if (segment.widget)
            built << segment.widget;
    }
    return built;
}

int GlobalOrderTicketWidget::lineCount() const
{
    return int(m_lines->items.size());
}

void GlobalOrderTicketWidget::forgetMeasures()
{
    // A new look or touch size measures the lines again; the built lines
    // restyle themselves.
    m_lines->forget();
    m_lines->column->invalidate();
    updateGeometry();
}

bool GlobalOrderTicketWidget::event(QEvent *event)
{
    const bool done = QWidget::event(event);
    switch (event->type()) {
    case QEvent::Show:
    case QEvent::ParentChange:
        watchSight();
        placeLinesInSight();
        break;
    case QEvent::Resize:
    case QEvent::Move:
    case QEvent::LayoutRequest:
        placeLinesInSight();
        break;
    default:
        break;
    }
    return done;
}

bool GlobalOrderTicketWidget::eventFilter(QObject *watched, QEvent *event)
{
    if (watched == m_lines->watched.data() && event->type() == QEvent::Resize)
        placeLinesInSight();
    return QWidget::eventFilter(watched, event);
}

void GlobalOrderTicketWidget::watchSight()
{
    // The nearest scroll area whose viewport holds the ticket; without one
    // the window is the sight.
    QAbstractScrollArea *area = nullptr;
    for (QWidget *up = parentWidget(); up && !area; up = up->parentWidget()) {
        auto *scroll = qobject_cast<QAbstractScrollArea *>(up->parentWidget());
        if (scroll && scroll->viewport() == up)
            area = scroll;
    }
    if (area && area == m_lines->area)
        return;
    if (m_lines->watched)
        m_lines->watched->removeEventFilter(this);
    for (const QMetaObject::Connection &connection : std::as_const(m_lines->scrolled))
        disconnect(connection);
    m_lines->scrolled.clear();
    m_lines->area = area;
    m_lines->watched = nullptr;
    if (!area)
        return;
    m_lines->watched = area->viewport();
    m_lines->watched->installEventFilter(this);
    const auto place = [this] { placeLinesInSight(); };
    m_lines->scrolled << connect(area->verticalScrollBar(), &QScrollBar::valueChanged, this,
        place) << connect(area->horizontalScrollBar(), &QScrollBar::valueChanged, this, place);
}

void GlobalOrderTicketWidget::placeLinesInSight()
{
    Lines &lines = *m_lines;
    if (lines.placing || !isVisible() || lines.items.isEmpty())
        return;
    QWidget *sightWidget = lines.area ? lines.area->viewport() : window();
    if (!sightWidget || sightWidget->height() <= 0)
        return;
    lines.placing = true;
    const auto placed = qScopeGuard([&lines] { lines.placing = false; });
    // A built line taller or shorter than worked out moves the lines below:
    // a few rounds until what is in sight stays.
    for (int round = 0; round < 4; ++round) {
        lines.column->activate();
        const QRect sight(mapFrom(sightWidget, QPoint()), sightWidget->size());
        // Lines are built within half a screen of the sight and let go
        // beyond two, so that scrolling back and forth does not build the
        // same lines again and again.
        const int reach = sight.height() / 2;
        const int nearTop = sight.top() - reach;
        const int nearBottom = sight.bottom() + reach;
        const int farTop = sight.top() - 2 * sight.height();
        const int farBottom = sight.bottom() + 2 * sight.height();
        std::vector<Lines::Segment> wanted;
        wanted.reserve(lines.segments.size() + 8);
        bool changed = false;
        const auto addRun = [&wanted](int first, int last) {
            if (first >= last)
                return;
            const bool afterRun
                = !wanted.empty() && !wanted.back().widget && !wanted.back().toBuild;
            if (afterRun && wanted.back().last == first)
                wanted.back().last = last;
            else
                wanted.push_back({ .first = first, .last = last });
        };
        for (size_t k = 0; k < lines.segments.size(); ++k) {
            const Lines::Segment &segment = lines.segments[k];
            if (segment.widget) {
                const QRect place = segment.widget->geometry();
                if (place.bottom() < farTop || place.top() > farBottom) {
                    addRun(segment.first, segment.last);
                    changed = true;
                } else {
                    wanted.push_back(segment);
                }
                continue;
            }
            const QRect place = lines.column->itemAt(int(1 + k))->geometry();
            if (place.bottom() < nearTop || place.top() > nearBottom || place.width() <= 0) {
                addRun(segment.first, segment.last);
                continue;
            }
            // The lines of the run in reach, found from their tops.
            const std::vector<int> &tops = lines.topsAt(place.width());
            const int base = place.top() - tops[size_t(segment.first)];
            const auto begin = tops.begin() + segment.first;
            const auto end = tops.begin() + segment.last;
            // The first line whose bottom reaches the near top, the first
            // whose top is below the near bottom.
            int from = int(std::upper_bound(begin + 1, end + 1, nearTop - base) - tops.begin()) - 1;
            int to = int(std::upper_bound(begin, end, nearBottom - base) - tops.begin());
            from = std::clamp(from, segment.first, segment.last);
            to = std::clamp(to, from, segment.last);
            addRun(segment.first, from);
            for (int i = from; i < to; ++i) {
                wanted.push_back({ .first = i, .last = i + 1, .toBuild = true });
                changed = true;
            }
            addRun(to, segment.last);
        }
        if (!changed)
            break;
        // The column is taken down to its holes and total and set up again
        // (it holds a few dozen items, not one a line), held while the new
        // lines show: each shown lays out its parents' columns at once.
        lines.column->setEnabled(false);
        QList<GlobalOrderTicketOrderItemWidget *> kept;
        for (const Lines::Segment &segment : wanted) {
            if (segment.widget)
                kept << segment.widget;
        }
        for (size_t k = 0; k < lines.segments.size(); ++k) {
            QLayoutItem *item = lines.column->takeAt(1);
            GlobalOrderTicketOrderItemWidget *widget = lines.segments[k].widget;
            delete item;
            if (widget && !kept.contains(widget)) {
                widget->hide();
                widget->deleteLater();
            }
        }
        QList<GlobalOrderTicketOrderItemWidget *> shown;
        for (size_t k = 0; k < wanted.size(); ++k) {
            Lines::Segment &segment = wanted[k];
            if (segment.toBuild) {
                segment.widget = lines.build(segment.first, this);
                segment.toBuild = false;
                shown << segment.widget;
            }
            if (!segment.widget) {
                lines.column->insertItem(
                    int(1 + k), new TicketLinesRun(&lines, segment.first, segment.last));
                continue;
            }
            lines.column->insertWidget(int(1 + k), segment.widget);
        }
        lines.segments = std::move(wanted);
        for (GlobalOrderTicketOrderItemWidget *widget : std::as_const(shown))
            widget->show();
        lines.column->setEnabled(true);
        lines.column->invalidate();
    }
    lines.column->activate();
}

void GlobalOrderTicketWidget::paintEvent(QPaintEvent *)
{
    QPainter(this).fillRect(rect(), themeColors().orderTicketBackground());
}

KitIcon orderActionIcon(OrderActionENUM action)
{
    switch (action) {
    case OrderActionENUM::pay:
    case OrderActionENUM::refund:
        return KitIcon::creditCard;
    case OrderActionENUM::prePayment:
        return KitIcon::history;
    case OrderActionENUM::park:
        return KitIcon::download;
    case OrderActionENUM::parkUntil:
    case OrderActionENUM::changeOfferExpirationDate:
        return KitIcon::calendarMonth;
    case OrderActionENUM::closeAsConfirm:
    case OrderActionENUM::setAsConfirmed:
        return KitIcon::checkCircle;
    case OrderActionENUM::discount:
    case OrderActionENUM::changeToOffer:
        return KitIcon::localOffer;
    case OrderActionENUM::newDelivery:
    case OrderActionENUM::deliveries:
        return KitIcon::localShipping;
    case OrderActionENUM::sendOfferToEmail:
    case OrderActionENUM::sendOrderToEmail:
        return KitIcon::email;
    case OrderActionENUM::printPdf:
        return KitIcon::print;
    case OrderActionENUM::changeToOrder:
        return KitIcon::changeCircle;
    case OrderActionENUM::orderHandling:
        return KitIcon::assignmentTurnedIn;
    case OrderActionENUM::note:
        return KitIcon::note;
    case OrderActionENUM::delete_:
        break;
    }
    return KitIcon::deleteOutline;
}

OrderActionButtonWidget::OrderActionButtonWidget(OrderActionENUM action,
    std::function<void(OrderActionENUM)> onPressed, bool autofocus, bool disabled, QWidget *parent)
    : GlobalListTileWidget(
        { .autofocus = autofocus,
            .disabled = disabled,
            .icon = orderActionIcon(action),
            .iconColor = action == OrderActionENUM::delete_ ? std::optional(StateColors::lossRed())
                                                            : std::nullopt,
            .onTap =
                [action, onPressed] {
                    if (onPressed)
                        onPressed(action);
                },
            .title = label(action) },
        parent)
    , m_action(action)
{
}
