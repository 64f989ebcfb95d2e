#include "features/campaigns/widgets/campaign_chips.h"

#include "l10n/localizations.h"
#include "ui/display/global_chip_widget.h"
#include "ui/display/rich_text_builder.h"
#include "ui/theme/app_theme.h"

GlobalChipWidget *campaignStatusChip(CampaignStatusENUM status, QWidget *parent)
{
    // The colours follow the look in force when the chip paints.
    auto *chip = new GlobalChipWidget(kitText(label(status), TextStyleRole::bodyMedium, {}, 1),
        { .fill =
                [status] {
                    return QColor::fromRgba(backgroundColor(status, themeColors().isPartnerLook()));
                },
            .textColor = [status] { return QColor::fromRgba(foregroundColor(status)); } },
        parent);
    chip->setAccessibleName(label(status));
    return chip;
}

GlobalChipWidget *campaignNameHashChip(
    const QString &text, const QString &memberName, QWidget *parent)
{
    auto *chip = GlobalChipWidget::colorByNameHash(
        kitText(text, TextStyleRole::bodyMedium, { .color = QColor(Qt::white) }, 1), memberName,
        false, false, parent);
    chip->setAccessibleName(text);
    return chip;
}

QString label(CampaignSelectionItemInclusionENUM inclusion)
{
    return inclusion == CampaignSelectionItemInclusionENUM::include ? t().included()
                                                                    : t().excluded();
}

GlobalChipWidget *campaignInclusionChip(
    CampaignSelectionItemInclusionENUM inclusion, QWidget *parent)
{
    const bool include = inclusion == CampaignSelectionItemInclusionENUM::include;
    auto *chip = new GlobalChipWidget(kitText(label(inclusion), TextStyleRole::bodyMedium, {}, 1),
        { .fill =
                [include] {
                    if (!include)
                        return QColor::fromRgba(0xFFF8DDD7);
                    return QColor::fromRgba(
                        themeColors().isPartnerLook() ? 0xFF089F3F : 0xFFDAF1E2);
                },
            .textColor
            = [include] { return QColor::fromRgba(include ? 0xFF066F2C : 0xFFC20A0A); } },
        parent);
    chip->setAccessibleName(label(inclusion));
    return chip;
}
