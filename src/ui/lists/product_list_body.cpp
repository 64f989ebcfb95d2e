#include "ui/lists/product_list_body.h"

#include "api/api_helper.h"
#include "data/models/products/store_product_model.h"
#include "data/support/money/price.h"
#include "data/support/text/text_extensions.h"
#include "device/device_manager.h"
#include "l10n/localizations.h"
#include "ui/display/global_chip_widget.h"
#include "ui/display/images_and_logos.h"
#include "ui/display/product_tags.h"
#include "ui/display/rich_text_builder.h"
#include "ui/display/scroll_areas.h"
#include "ui/display/state_colors.h"
#include "ui/icons/kit_icons.h"
#include "ui/theme/app_theme.h"
#include "ui/touch/global_wrap_item.h"
#include "ui/touch/wrap_layout.h"

#include <QEvent>
#include <QHBoxLayout>
#include <QLabel>
#include <QRegion>
#include <QVBoxLayout>

#include <algorithm>

QList<StoreProductWarehouseStockDetailsSchema> sortedWarehouseStock(
    QList<StoreProductWarehouseStockDetailsSchema> lines, const QString &storeWarehouseUid,
    const std::optional<QString> &centralWarehouseUid)
{
    const auto rank = [&](const StoreProductWarehouseStockDetailsSchema &line) {
        if (line.warehouseUid == storeWarehouseUid)
            return 0;
        if (centralWarehouseUid && line.warehouseUid == *centralWarehouseUid)
            return 1;
        return 2;
    };
    std::stable_sort(lines.begin(), lines.end(), [&](const auto &a, const auto &b) {
        if (rank(a) != rank(b))
            return rank(a) < rank(b);
        return a.warehouseName < b.warehouseName;
    });
    return lines;
}

int GlobalListItemBodyProduct::layoutKind(
    const StoreProduct &product, const QList<ProductProperty> &properties, bool showGrossProfit)
{
    const StoreProductDetails &details = product.storeProductDetails;
    const auto &stock = details.warehouseStockDetails;
    const bool stocked = product.hasStockInfo();
    const bool located = stocked && std::any_of(stock.cbegin(), stock.cend(), [](const auto &line) {
        return line.hasLocationLabel();
    });
    const bool gtins = std::any_of(product.gtins.cbegin(), product.gtins.cend(),
        [](const ProductGtin &gtin) { return bool(gtin.gtin); });
    const bool parts[] = { product.isConfigurable(), product.isPackageProduct(),
        !properties.isEmpty(), stocked, located, stocked && details.quantityOrdered > 0, gtins,
        showGrossProfit && product.stockInfoAvailable,
        product.stockInfoAvailable && !details.campaignName.isEmpty(), product.hasSubsidies() };
    int kind = 0;
    for (const bool part : parts)
        kind = kind * 2 + (part ? 1 : 0);
    return kind;
}

qint64 GlobalListItemBodyProduct::shownPrice(const StoreProduct &product)
{
    return product.stockInfoAvailable ? product.storeProductDetails.price
                                      : product.recommendedDizevaPrice;
}

namespace {
QString quantity(qint64 hundredths)
{
    return intFromApiDecimalValueToString(hundredths);
}

// The warehouse chips in one line as tall as they are, asking no width of
// the row: what does not fit scrolls. A chip the strip's edge would cut
// ("Bakrom: 2 / 0 /", its total gone) is not drawn at all: the strip shows
// the chips that fit whole, and the rest as it is scrolled to them.
class StockStrip : public GlobalSingleChildScrollViewWidget {
public:
    explicit StockStrip(QWidget *chips)
        : GlobalSingleChildScrollViewWidget(chips, { .direction = Qt::Horizontal })
        , m_chips(chips)
        , m_more(new QLabel(this))
    {
        // How many chips are left out, beside the ones shown.
        m_more->setObjectName(QStringLiteral("stockStripMore"));
        m_more->setAttribute(Qt::WA_TransparentForMouseEvents);
        m_more->setFont(themeText().bodySmall.font());
        m_more->hide();
        // The content keeps its own size, so chips never squeeze into the
        // view's width; it follows each new layout (fonts, touch sizes).
        setWidgetResizable(false);
        widget()->installEventFilter(this);
    }
    QSize sizeHint() const override { return widget()->sizeHint(); }
    QSize minimumSizeHint() const override { return { 0, widget()->sizeHint().height() }; }

protected:
    bool eventFilter(QObject *watched, QEvent *event) override
    {
        if (watched == widget() && event->type() == QEvent::LayoutRequest) {
            widget()->resize(widget()->sizeHint());
            updateGeometry();
        }
        if (watched == widget()
            && (event->type() == QEvent::Resize || event->type() == QEvent::Move))
            showWholeChips();
        return GlobalSingleChildScrollViewWidget::eventFilter(watched, event);
    }
    void resizeEvent(QResizeEvent *event) override
    {
        GlobalSingleChildScrollViewWidget::resizeEvent(event);
        showWholeChips();
    }
    void showEvent(QShowEvent *event) override
    {
        GlobalSingleChildScrollViewWidget::showEvent(event);
        showWholeChips();
    }
    void scrollContentsBy(int dx, int dy) override
    {
        GlobalSingleChildScrollViewWidget::scrollContentsBy(dx, dy);
        showWholeChips();
    }

private:
    // The chips wholly in sight are shown, the ones the edges cut are not
    // (each keeps its room, so the strip's size stays); when none fits
    // whole (a chip wider than the strip, or a drag stopped halfway
    // between two) they show as they stand.
    // A list draws its rows the moment they are laid out, before posted
    // layout requests are seen: the chips are placed here first.
    void showWholeChips()
    {
        QWidget *content = widget();
        QLayout *strip = m_chips ? m_chips->layout() : nullptr;
        if (!content || !strip)
            return;
        if (content->size() != content->sizeHint())
            content->resize(content->sizeHint());
        if (content->layout())
            content->layout()->activate();
        strip->activate();
        const int shown = viewport()->width();
        // Where the chips' row stands in the viewport, however deep the
        // scroll view holds it.
        int offset = 0;
        for (const QWidget *at = m_chips; at && at != viewport(); at = at->parentWidget())
            offset += at->geometry().x();
        QList<QWidget *> chips;
        QList<bool> whole;
        for (int i = 0; i < strip->count(); ++i) {
            QWidget *chip = strip->itemAt(i)->widget();
            if (!chip)
                continue;
            // Its text whole: the padding around it may go under the edge.
            const QMargins padding
                = chip->layout() ? chip->layout()->contentsMargins() : QMargins();
            const int left = chip->geometry().x() + offset;
            chips << chip;
            whole << (left + padding.left() >= 0
                && left + chip->geometry().width() - padding.right() <= shown);
        }
        const bool any = whole.contains(true);
        if (!any || !whole.contains(false)) {
            for (QWidget *chip : chips)
                chip->setVisible(true);
            m_more->hide();
            clearMask();
            return;
        }
        // The strip's own ground ends with the chips shown, followed by how
        // many are left out ("+1"): the room of a chip left out would read
        // as an empty one. Where the count finds no room, the last chip
        // shown makes room for it, as long as one is left.
        const auto extent = [&](int &from, int &to) {
            from = -1;
            to = -1;
            for (qsizetype i = 0; i < chips.size(); ++i) {
                if (!whole[i])
                    continue;
                const int left = chips[i]->geometry().x() + offset + viewport()->x();
                from = from < 0 ? left : std::min(from, left);
                to = std::max(to, left + chips[i]->geometry().width());
            }
        };
        int from = -1;
        int to = -1;
        extent(from, to);
        for (;;) {
            m_more->setText(QStringLiteral("+%1").arg(whole.count(false)));
            m_more->adjustSize();
            if (to + kMoreGap + m_more->width() <= width() || whole.count(true) <= 1)
                break;
            whole[whole.lastIndexOf(true)] = false;
            extent(from, to);
        }
        for (qsizetype i = 0; i < chips.size(); ++i) {
            if (chips[i]->isHidden() == whole[i])
                chips[i]->setVisible(whole[i]);
        }
        const bool marked = to + kMoreGap + m_more->width() <= width();
        m_more->move(to + kMoreGap, (height() - m_more->height()) / 2);
        m_more->setVisible(marked);
        if (marked)
            m_more->raise();
        QRegion drawn(from, 0, to - from, height());
        if (marked)
            drawn += m_more->geometry();
        setMask(drawn);
    }

    static constexpr int kMoreGap = 6;
    QWidget *m_chips;
    QLabel *m_more;
};

// The mark of a product sold through its variants: the variants icon and the
// word, in the primary text colour on the secondary background.
QWidget *configurableChip()
{
    auto *content = new QWidget;
    auto *row = new QHBoxLayout(content);
    row->setContentsMargins(0, 0, 0, 0);
    row->setSpacing(4);
    auto *icon = new KitIconWidget(KitIcon::category, 16);
    icon->setColor(themeColors().onSurface);
    row->addWidget(icon, 0, Qt::AlignVCenter);
    row->addWidget(kitText(t().configurable(), TextStyleRole::bodyMedium,
        SpanStyle { .color = themeColors().onSurface }, 1));
    auto *chip = new GlobalChipWidget(
        content, { .fill = [] { return themeColors().secondaryButtonBackground(); } });
    chip->setAccessibleName(t().configurable());
    return chip;
}

// One warehouse's line: name, available / reserved / in stock.
QWidget *stockChip(const StoreProductWarehouseStockDetailsSchema &line, bool keepLocationLine)
{
    using namespace SimpleRichText;
    const qint64 available = line.quantityStock - line.quantityReserved;
    auto *chip = new QWidget;
    auto *column = new QVBoxLayout(chip);
    column->setContentsMargins(8, 4, 8, 4);
    column->setSpacing(0);
    const SpanStyle slash { .weight = 300 };
    column->addWidget(RichTextBuilder { .baseStyle = BaseTextStyle { TextStyleRole::bodySmall },
        .parts = { normal(StringX::appendColonIf(line.warehouseName, true)),
            semiBoldWithStyle(quantity(available),
                SpanStyle {
                    .color = available > 0 ? StateColors::gainGreen() : StateColors::lossRed() }),
            normalWithStyle(QStringLiteral("/"), slash),
            semiBoldWithStyle(quantity(line.quantityReserved),
                SpanStyle { .color = StateColors::reservedBrown() }),
            normalWithStyle(QStringLiteral("/"), slash), semiBold(quantity(line.quantityStock)) } }
                          .build());
    if (line.hasLocationLabel())
        column->addWidget(kitText(line.locationLabel, TextStyleRole::bodySmall,
            SpanStyle { .color = themeColors().onSurface }, 1));
    else if (keepLocationLine)
        column->addWidget(kitText(QStringLiteral(" "), TextStyleRole::bodySmall, {}, 1));
    chip->setAccessibleName(line.warehouseName);
    return chip;
}
} // namespace

GlobalListItemBodyProduct::GlobalListItemBodyProduct(const StoreProduct &product,
    const QList<ProductProperty> &properties, bool showGrossProfit, QWidget *parent)
    : QWidget(parent)
{
    using namespace SimpleRichText;
    auto *row = new QHBoxLayout(this);
    row->setContentsMargins(0, 0, 0, 0);
    row->setSpacing(0);
    row->addWidget(new GlobalImageWidget(product.coverImage.thumbnailUrl, 72), 0, Qt::AlignTop);
    row->addSpacing(8);
    auto *column = new QVBoxLayout;
    column->setSpacing(2);
    column->addWidget(kitText(product.name, TextStyleRole::bodyMedium, {}, 2));
    if (product.isConfigurable())
        column->addWidget(configurableChip(), 0, Qt::AlignLeft);
    column->addWidget(
        kitText(product.sku, TextStyleRole::bodyMedium, SpanStyle { .weight = 700 }, 1));
    if (product.isPackageProduct())
        column->addWidget(GlobalChipWidget::text(t().packageProduct(),
                              ColorPair { FixedColors::lavender, FixedColors::infoBlue }),
            0, Qt::AlignLeft);
    if (!properties.isEmpty()) {
        // A variant with many chosen values would otherwise push the row past
        // its list: the chips go on to the next line.
        auto *chips = new QWidget;
        chips->setObjectName(QStringLiteral("productPropertyChips"));
        auto *wrap = new WrapLayout(chips, 4);
        for (const ProductProperty &property : properties) {
            wrap->addWidget(
                new GlobalChipWidget(kitText(property.propertyOptionName, TextStyleRole::bodyMedium,
                                         SpanStyle { .weight = 500 }, 1, true),
                    { .dense = true,
                        .fill = [] { return stateColors(StatePair::notice).background; },
                        .textColor = [] { return stateColors(StatePair::notice).text; } }));
        }
        column->addWidget(chips);
    }
    m_stock = product.hasStockInfo();
    if (m_stock) {
        const DeviceManager &manager = DeviceManager::instance();
        const QString storeWarehouse = manager.hasDeviceInfo()
            ? manager.deviceInfo().storeInfo.defaultWarehouseUid
            : QString();
        const QList<StoreProductWarehouseStockDetailsSchema> lines
            = sortedWarehouseStock(product.storeProductDetails.warehouseStockDetails,
                storeWarehouse, manager.centralWarehouseUid());
        const bool anyLocation = std::any_of(
            lines.cbegin(), lines.cend(), [](const auto &line) { return line.hasLocationLabel(); });
        // The order chip stays in place; only the warehouse chips scroll.
        auto *stockRow = new QHBoxLayout;
        stockRow->setSpacing(0);
        const StoreProductDetails &details = product.storeProductDetails;
        if (details.quantityOrdered > 0) {
            QList<SimpleTextSpanItem> parts { normal(t().inOrder() + QStringLiteral(":")),
                semiBold(quantity(details.quantityOrdered)) };
            if (details.quantityReserved > 0)
                parts << normal(QStringLiteral("(")) << semiBold(quantity(details.quantityReserved))
                      << normal(t().reserved().toLower() + QStringLiteral(")"));
            stockRow->addWidget(new GlobalChipWidget(RichTextBuilder { .parts = parts }.build(),
                                    { .fill = [] { return themeColors().primaryBright(); } }),
                0, Qt::AlignVCenter);
            stockRow->addSpacing(8);
        }
        auto *chips = new QWidget;
        auto *strip = new QHBoxLayout(chips);
        strip->setContentsMargins(0, 0, 0, 0);
        strip->setSpacing(0);
        for (const auto &line : lines) {
            QWidget *chip = stockChip(line, anyLocation);
            QSizePolicy kept = chip->sizePolicy();
            kept.setRetainSizeWhenHidden(true);
            chip->setSizePolicy(kept);
            strip->addWidget(chip);
            m_warehouses << line.warehouseName;
        }
        strip->addStretch();
        // Many warehouses would widen the row past its list: the chips scroll
        // sideways (wheel or mouse drag) in one line instead.
        auto *scroll = new StockStrip(chips);
        scroll->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
        scroll->setFocusPolicy(Qt::NoFocus);
        scroll->setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Fixed);
        enableMouseDragScrolling(scroll);
        scroll->setToolTip(t().available() + QStringLiteral(" / ") + t().reserved()
            + QStringLiteral(" / ") + t().inTotal() + u' ' + t().inStock().toLower());
        m_stockStrip = scroll;
        stockRow->addWidget(scroll, 1);
        column->addSpacing(4);
        column->addLayout(stockRow);
    }
    QStringList gtins;
    for (const ProductGtin &gtin : product.gtins) {
        if (gtin.gtin)
            gtins << *gtin.gtin;
    }
    if (!gtins.isEmpty()) {
        column->addSpacing(4);
        column->addWidget(kitText(gtins.join(QStringLiteral(", ")), TextStyleRole::bodySmall,
            SpanStyle { .color = themeColors().muted }, 1));
    }
    row->addLayout(column, 1);
    row->addSpacing(16);
    auto *right = new QVBoxLayout;
    right->setSpacing(4);
    if (product.stockInfoAvailable && !product.storeProductDetails.campaignName.isEmpty())
        right->addWidget(new StoreProductCampaignInfoChip(product), 0, Qt::AlignRight);
    m_margin = showGrossProfit && product.stockInfoAvailable;
    auto *price = new QHBoxLayout;
    price->setSpacing(12);
    if (m_margin) {
        const StoreProductDetails &details = product.storeProductDetails;
        const auto colour
            = [](qint64 v) { return v < 0 ? StateColors::lossRed() : StateColors::gainGreen(); };
        auto *margin = new QVBoxLayout;
        margin->addWidget(
            kitText(toPrice(details.grossProfitPercentage).displayableRaw() + u'%',
                TextStyleRole::bodyMedium,
                SpanStyle { .weight = 700, .color = colour(details.grossProfitPercentage) }, 1),
            0, Qt::AlignRight);
        margin->addWidget(
            kitText(toPrice(details.grossProfitAmount).displayable(), TextStyleRole::bodyMedium,
                SpanStyle { .weight = 700, .color = colour(details.grossProfitAmount) }, 1),
            0, Qt::AlignRight);
        price->addLayout(margin);
    }
    price->addWidget(kitText(toPrice(shownPrice(product)).displayable(), TextStyleRole::bodyMedium,
                         SpanStyle { .weight = 700 }, 1),
        0, Qt::AlignRight | Qt::AlignTop);
    right->addLayout(price);
    if (product.hasSubsidies()) {
        right->addWidget(new StoreProductSubsidyChip(product), 0, Qt::AlignRight);
        right->addSpacing(4);
    }
    right->addStretch();
    row->addLayout(right);
    setAccessibleName(product.name);
}
