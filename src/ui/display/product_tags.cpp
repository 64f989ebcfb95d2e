/*
 * Builds the small campaign and subsidy marks from styled text, an icon and painted boxes. The two
 * campaign chips pass their finished content to the GlobalChipWidget constructor, so that content
 * comes from free functions, as no member exists yet at that point. The marks with text also set
 * an accessible name, which has to say the same as what is drawn.
 */
#include "ui/display/product_tags.h"

#include "data/models/products/store_product_model.h"
#include "data/support/money/price.h"
#include "data/support/text/text_extensions.h"
#include "l10n/localizations.h"
#include "ui/display/rich_text_builder.h"
#include "ui/icons/kit_icons.h"
#include "ui/theme/app_theme.h"

#include <QHBoxLayout>
#include <QPainter>
#include <QPainterPath>

namespace {

// text() puts the same words into one plain string for the accessible name, so a change of wording
// here needs the same change there.
QWidget *campaignText(const StoreProduct &product)
{
    const StoreProductDetails &details = product.storeProductDetails;
    // A price of 0 or less means none is set: the name then stands without colon and amount.
    const bool priced = details.campaignPrice > 0;
    QList<SimpleTextSpanItem> parts { SimpleRichText::normal(
        StringX::appendColonIf(details.campaignName, priced)) };
    if (priced)
        parts << SimpleRichText::semiBold(toPrice(details.campaignPrice).displayable());
    return RichTextBuilder { .baseStyle
        = BaseTextStyle { TextStyleRole::bodySmall, SpanStyle { .color = FixedColors::infoBlue } },
        .ellipsis = true,
        .maxLines = 1,
        .parts = parts }
        .build();
}

} // namespace

StoreProductCampaignInfoChip::StoreProductCampaignInfoChip(
    const StoreProduct &product, QWidget *parent)
    : GlobalChipWidget(campaignText(product),
        { .dense = true,
            .fill = [] { return FixedColors::lavender; },
            .textColor = [] { return FixedColors::infoBlue; } },
        parent)
{
    setObjectName(QStringLiteral("campaignInfoChip"));
    setAccessibleName(text(product));
}

QString StoreProductCampaignInfoChip::text(const StoreProduct &product)
{
    const StoreProductDetails &details = product.storeProductDetails;
    if (details.campaignPrice <= 0)
        return details.campaignName;
    return StringX::appendColonIf(details.campaignName, true) + u' '
        + toPrice(details.campaignPrice).displayable();
}

// The count is taken once, here; a product whose subsidies change needs a new chip.
StoreProductSubsidyChip::StoreProductSubsidyChip(const StoreProduct &product, QWidget *parent)
    : QWidget(parent)
    , m_count(int(product.storeProductDetails.soaAmounts.size()))
{
    setObjectName(QStringLiteral("subsidyChip"));
    auto *row = new QHBoxLayout(this);
    row->setContentsMargins(8, 4, 8, 4);
    const QString label = t().activeSubsidies() + QStringLiteral(":");
    row->addWidget(RichTextBuilder { .baseStyle
        = BaseTextStyle { TextStyleRole::bodySmall, SpanStyle { .color = themeColors().primary } },
        .ellipsis = true,
        .maxLines = 1,
        .parts = { SimpleRichText::normal(label), SimpleRichText::bold(QString::number(m_count)) } }
                       .build());
    setAccessibleName(label + u' ' + QString::number(m_count));
    // Maximum keeps the tag from growing wider than its text in a roomy layout.
    setSizePolicy(QSizePolicy::Maximum, QSizePolicy::Fixed);
}

void StoreProductSubsidyChip::paintEvent(QPaintEvent *)
{
    QPainter p(this);
    p.setRenderHint(QPainter::Antialiasing);
    // The bottom gives up 1 more than the other sides, for the shadow. At a height of 24 the box
    // ends at 22.5 and the shadow, moved down by 1, at 23.5, still inside the widget.
    const QRectF box = QRectF(rect()).adjusted(0.5, 0.5, -0.5, -1.5);
    // Elevation 1: a soft line of shadow under the tag.
    QPainterPath shadow;
    shadow.addRoundedRect(box.translated(0, 1), 6, 6);
    // Filled before the tag, which then covers all of the shadow but its lower edge.
    p.fillPath(shadow, QColor(0, 0, 0, 40));
    QPainterPath path;
    path.addRoundedRect(box, 6, 6);
    p.fillPath(path, themeColors().primaryBright());
}

CampaignIconWidget::CampaignIconWidget(QWidget *parent)
    : QWidget(parent)
{
    auto *row = new QHBoxLayout(this);
    row->setContentsMargins(0, 0, 0, 0);
    auto *icon = new KitIconWidget(KitIcon::localOffer, 16);
    icon->setColor(FixedColors::infoBlue);
    row->addWidget(icon);
    setSizePolicy(QSizePolicy::Fixed, QSizePolicy::Fixed);
}

namespace {

QWidget *campaignName(const QString &name)
{
    auto *box = new QWidget;
    auto *row = new QHBoxLayout(box);
    row->setContentsMargins(0, 0, 0, 0);
    row->setSpacing(4);
    // Aligned to the top, the icon stays beside the first line when the name wraps.
    row->addWidget(new CampaignIconWidget, 0, Qt::AlignTop);
    row->addWidget(
        kitText(name, TextStyleRole::bodySmall, SpanStyle { .color = FixedColors::infoBlue }, 3));
    // Maximum lets the box get narrower than the name on one line, so that the name can wrap, but
    // not wider than it.
    box->setSizePolicy(QSizePolicy::Maximum, QSizePolicy::Preferred);
    return box;
}

} // namespace

CampaignNameChipWidget::CampaignNameChipWidget(const QString &name, QWidget *parent)
    : GlobalChipWidget(campaignName(name),
        { .dense = false,
            .fill = [] { return FixedColors::lavender; },
            .textColor = [] { return FixedColors::infoBlue; } },
        parent)
{
    setObjectName(QStringLiteral("campaignNameChip"));
    setAccessibleName(name);
}
