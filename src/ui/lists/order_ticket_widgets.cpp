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

#include <cmath>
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
} // namespace

GlobalOrderTicketOrderItemWidget::GlobalOrderTicketOrderItemWidget(const OrderItem &item,
    const std::optional<OrderDiscount> &discount, const std::optional<Settlement> &settlement,
    QWidget *parent)
    : QWidget(parent)
{
    auto *column = new QVBoxLayout(this);
    column->setContentsMargins(16, 0, 0, 0);
    column->setSpacing(0);
    auto *row = new QHBoxLayout;
    row->setContentsMargins(0, 0, 0, 0);
    row->setSpacing(12);
    auto *quantity = selectable(ticketQuantityText(item));
    quantity->setMinimumWidth(16);
    quantity->setMaximumWidth(32);
    quantity->setContentsMargins(0, 12, 0, 12);
    row->addWidget(quantity, 0, Qt::AlignTop);
    auto *content = new QVBoxLayout;
    content->setContentsMargins(0, 12, 16, 12);
    content->setSpacing(4);
    auto *top = new QHBoxLayout;
    top->setSpacing(8);
    m_packageComponent = item.isPackageComponent();
    if (m_packageComponent) {
        auto *arrow = new MirroredIcon(KitIcon::keyboardReturn, 16);
        arrow->setAccessibleName(t().packageProduct());
        top->addWidget(arrow, 0, Qt::AlignTop);
    }
    top->addWidget(
        RichTextBuilder {
            .ellipsis = true, .maxLines = 2, .parts = { SimpleRichText::normal(item.name) } }
            .build(),
        1, Qt::AlignTop);
    top->addWidget(
        selectable(toPrice(item.itemPrice).displayable(), {}, Qt::AlignRight), 0, Qt::AlignTop);
    content->addLayout(top);
    if (item.totalDiscountAmount != 0) {
        auto *discountRow = new QHBoxLayout;
        discountRow->setSpacing(8);
        if (discount && discount->origin == DiscountOriginENUM::campaign) {
            auto *chip = new CampaignNameChipWidget(discount->name);
            chip->setMaximumWidth(300);
            discountRow->addWidget(chip);
            m_campaignChip = true;
        }
        m_discountLabel = item.discountPrefix();
        const SpanStyle green { .color = StateColors::gainGreen() };
        discountRow->addWidget(kitText(m_discountLabel, TextStyleRole::bodyMedium, green, 1));
        discountRow->addStretch();
        discountRow->addWidget(kitText(
            toPrice(item.totalDiscountAmount).displayable(), TextStyleRole::bodyMedium, green, 1));
        content->addLayout(discountRow);
    }
    if (settlement)
        content->addWidget(orderItemSettlementInfo(*settlement));
    row->addLayout(content, 1);
    column->addLayout(row);
    auto *dashes = new GlobalDashedSeparatorWidget(1, QColor(0, 0, 0, 138));
    auto *dashesRow = new QHBoxLayout;
    dashesRow->setContentsMargins(0, 0, 16, 0);
    dashesRow->addWidget(dashes);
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
// shared with the caller's copy), each line's shape and its widget while it
// is built; for each shape of line (lines that show the same texts) the
// sizes a line of that shape gives the column, measured on a line built for
// that alone and let go at once.
struct GlobalOrderTicketWidget::Lines {
    struct Line {
        int shape = 0;
        GlobalOrderTicketOrderItemWidget *widget = nullptr;
    };
    struct Shape {
        int example = 0; // a line of this shape
        bool measured = false;
        QSize hint;
        QSize minimum;
        QSize maximum;
        Qt::Orientations expanding;
        bool hasHeightForWidth = false;
        // The last few widths asked for and the heights at them: the
        // layouts ask at a handful of widths while a dialog opens.
        QList<std::pair<int, int>> heights;
    };

    // The sizes of the line's shape, and its height at the width when one
    // is given, measured when not known yet.
    Shape &measured(int index, std::optional<int> width = std::nullopt);
    int heightForWidth(int index, int width);
    GlobalOrderTicketOrderItemWidget *build(int index, QWidget *parent) const
    {
        const OrderItem &item = items[index];
        return new GlobalOrderTicketOrderItemWidget(item,
            order.getOrderItemDiscount(item.orderItemUid),
            order.getLastOrderItemReceiptSettlement(item), parent);
    }

    Order order;
    QList<OrderItem> items; // the receipt's when a receipt is given

    QVBoxLayout *column = nullptr;
    // Where lines are built to be measured, never shown.
    QWidget *measuring = nullptr;
    std::vector<Line> lines;
    std::vector<Shape> shapes;
    QPointer<QAbstractScrollArea> area;
    QPointer<QWidget> watched;
    QList<QMetaObject::Connection> scrolled;
    bool placing = false;
};

namespace {
// The texts and parts a line shows, in a form that is equal for two lines
// exactly when they show the same: what its height follows.
QString ticketLineShapeKey(const OrderItem &item, const std::optional<OrderDiscount> &discount,
    const std::optional<Settlement> &settlement)
{
    QString key = ticketQuantityText(item);
    const QChar gap(0x1f);
    key += gap + item.name + gap + QString::number(item.itemPrice)
        + (item.isPackageComponent() ? u'p' : u'-');
    if (item.totalDiscountAmount != 0) {
        key += gap + item.discountPrefix() + gap + QString::number(item.totalDiscountAmount);
        if (discount && discount->origin == DiscountOriginENUM::campaign)
            key += gap + u'c' + discount->name;
    }
    if (settlement) {
        key += gap + QString::number(int(settlement->settlementCode))
            + (settlement->amount < 0 ? u'-' : u'+')
            + (settlement->settledAt ? settlement->settledAt->toString(Qt::ISODateWithMs)
                                     : QString());
    }
    return key;
}

// A line not built: its place in the column, as tall as a line of its shape.
class TicketLineSlot final : public QLayoutItem {
public:
    TicketLineSlot(GlobalOrderTicketWidget::Lines *lines, int index)
        : m_lines(lines)
        , m_index(index)
    {
    }
    QSize sizeHint() const override { return m_lines->measured(m_index).hint; }
    QSize minimumSize() const override { return m_lines->measured(m_index).minimum; }
    QSize maximumSize() const override { return m_lines->measured(m_index).maximum; }
    Qt::Orientations expandingDirections() const override
    {
        return m_lines->measured(m_index).expanding;
    }
    bool isEmpty() const override { return false; }
    bool hasHeightForWidth() const override { return m_lines->measured(m_index).hasHeightForWidth; }
    int heightForWidth(int width) const override { return m_lines->heightForWidth(m_index, width); }
    void setGeometry(const QRect &rect) override { m_rect = rect; }
    QRect geometry() const override { return m_rect; }

private:
    GlobalOrderTicketWidget::Lines *m_lines;
    int m_index;
    QRect m_rect;
};
} // namespace

GlobalOrderTicketWidget::Lines::Shape &GlobalOrderTicketWidget::Lines::measured(
    int index, std::optional<int> width)
{
    Shape &shape = shapes[size_t(lines[size_t(index)].shape)];
    if (shape.measured && !width)
        return shape;
    if (width) {
        for (const auto &[at, height] : std::as_const(shape.heights)) {
            if (at == *width)
                return shape;
        }
    }
    const std::unique_ptr<GlobalOrderTicketOrderItemWidget> probe(build(shape.example, measuring));
    probe->ensurePolished();
    // The column sees a line through a widget item: the same item asks
    // the probe what the column would ask the line.
    const QWidgetItem item(probe.get());
    if (!shape.measured) {
        shape.hint = item.sizeHint();
        shape.minimum = item.minimumSize();
        shape.maximum = item.maximumSize();
        shape.expanding = item.expandingDirections();
        shape.hasHeightForWidth = item.hasHeightForWidth();
        shape.measured = true;
    }
    if (width) {
        if (shape.heights.size() >= 4)
            shape.heights.removeFirst();
        shape.heights.append({ *width, item.heightForWidth(*width) });
    }
    return shape;
}

int GlobalOrderTicketWidget::Lines::heightForWidth(int index, int width)
{
    const Shape &shape = measured(index, width);
    for (const auto &[at, height] : std::as_const(shape.heights)) {
        if (at == width)
            return height;
    }
    return -1;
}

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
    m_lines->lines.reserve(size_t(m_lines->items.size()));
    QHash<QString, int> shapes;
    for (const OrderItem &item : std::as_const(m_lines->items)) {
        Lines::Line line;
        const int index = int(m_lines->lines.size());
        const QString key = ticketLineShapeKey(item, order.getOrderItemDiscount(item.orderItemUid),
            order.getLastOrderItemReceiptSettlement(item));
        auto found = shapes.constFind(key);
        if (found == shapes.constEnd()) {
            found = shapes.insert(key, int(m_lines->shapes.size()));
            m_lines->shapes.push_back({ .example = index });
        }
        line.shape = *found;
        m_lines->lines.push_back(std::move(line));
        column->addItem(new TicketLineSlot(m_lines.get(), index));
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
    // The column's line slots ask the lines' record for their sizes: the
    // column goes first.
    delete layout();
}

QList<GlobalOrderTicketOrderItemWidget *> GlobalOrderTicketWidget::lines() const
{
    QList<GlobalOrderTicketOrderItemWidget *> built;
    for (const Lines::Line &line : m_lines->lines) {
        if (line.widget)
            built << line.widget;
    }
    return built;
}

int GlobalOrderTicketWidget::lineCount() const
{
    return int(m_lines->lines.size());
}

void GlobalOrderTicketWidget::forgetMeasures()
{
    // A new look or touch size measures every shape again; the built lines
    // restyle themselves.
    for (Lines::Shape &shape : m_lines->shapes) {
        shape.measured = false;
        shape.heights.clear();
    }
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
    if (lines.placing || !isVisible() || lines.lines.empty())
        return;
    QWidget *sightWidget = lines.area ? lines.area->viewport() : window();
    if (!sightWidget || sightWidget->height() <= 0)
        return;
    lines.placing = true;
    const auto placed = qScopeGuard([&lines] { lines.placing = false; });
    // Building a line whose height is not what its shape measured moves
    // the lines below: a few rounds until what is in sight stays.
    for (int round = 0; round < 4; ++round) {
        lines.column->activate();
        const QRect sight(mapFrom(sightWidget, QPoint()), sightWidget->size());
        const int reach = sightWidget->height();
        // Lines are built within a screen of the sight and let go beyond
        // three, so that scrolling back and forth does not build the same
        // lines again and again.
        const int nearTop = sight.top() - reach;
        const int nearBottom = sight.bottom() + reach;
        const int farTop = sight.top() - 3 * reach;
        const int farBottom = sight.bottom() + 3 * reach;
        // Squeezed below its lines' heights the column lays them over each
        // other: their places are then counted from their heights.
        const bool squeezed = height() < lines.column->totalHeightForWidth(width());
        int stacked = lines.column->itemAt(0)->geometry().bottom() + 1;
        bool changed = false;
        // Showing a new line lays out its parents' columns at once: the
        // lines of a round are shown with the column held, and laid out
        // together when the next round starts.
        lines.column->setEnabled(false);
        const auto release = qScopeGuard([&lines] { lines.column->setEnabled(true); });
        for (int i = 0; i < int(lines.lines.size()); ++i) {
            QLayoutItem *item = lines.column->itemAt(1 + i);
            QRect place = item->geometry();
            if (squeezed) {
                place = QRect(0, stacked, width(), item->heightForWidth(width()));
                stacked += place.height();
            }
            const bool built = lines.lines[size_t(i)].widget;
            if (!built && place.bottom() >= nearTop && place.top() <= nearBottom) {
                buildLine(i);
                changed = true;
            } else if (built && (place.bottom() < farTop || place.top() > farBottom)) {
                letGoLine(i);
                changed = true;
            }
        }
        if (!changed)
            break;
    }
    lines.column->activate();
}

void GlobalOrderTicketWidget::buildLine(int index)
{
    Lines::Line &line = m_lines->lines[size_t(index)];
    GlobalOrderTicketOrderItemWidget *widget = m_lines->build(index, this);
    delete m_lines->column->takeAt(1 + index);
    m_lines->column->insertWidget(1 + index, widget);
    widget->show();
    line.widget = widget;
}

void GlobalOrderTicketWidget::letGoLine(int index)
{
    Lines::Line &line = m_lines->lines[size_t(index)];
    delete m_lines->column->takeAt(1 + index);
    m_lines->column->insertItem(1 + index, new TicketLineSlot(m_lines.get(), index));
    line.widget->hide();
    line.widget->deleteLater();
    line.widget = nullptr;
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
