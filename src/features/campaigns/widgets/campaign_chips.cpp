/*
 * Makes the coloured chips for a campaign's status, its types and a selection item's inclusion.
 * Status and inclusion chips pass their colours as functions, so a change of look needs no new
 * chip, while type chips leave the fill to a hash of the member name. Each chip sets its text as
 * accessible name as well, so the meaning does not rest on colour alone.
 */
#include "features/campaigns/widgets/campaign_chips.h"

#include "l10n/localizations.h"
#include "ui/display/global_chip_widget.h"
#include "ui/display/rich_text_builder.h"
#include "ui/display/state_colors.h"
#include "ui/theme/app_theme.h"

GlobalChipWidget *campaignStatusChip(CampaignStatusENUM status, QWidget *parent)
{
    // The colours follow the look in force when the chip paints; an active
    // one is a success chip, whose partner-look pair reads (its own dark
    // green on the strong green read 1.8:1).
    const bool active = status == CampaignStatusENUM::active;
    // The lambdas outlive this function, so they capture the status and the flag by value. For a
    // status other than active the background depends on the partner look, while the text colour
    // depends on the status alone.
    auto *chip = new GlobalChipWidget(kitText(label(status), TextStyleRole::bodyMedium, {}, 1),
        { .fill =
                [status, active] {
                    return active
                        ? stateColors(StatePair::success).background
                        : QColor::fromRgba(backgroundColor(status, themeColors().isPartnerLook()));
                },
            .textColor =
                [status, active] {
                    return active ? stateColors(StatePair::success).text
                                  : QColor::fromRgba(foregroundColor(status));
                } },
        parent);
    chip->setAccessibleName(label(status));
    return chip;
}

// The colour is taken from memberName and not from the shown text, so a type keeps its colour when
// the label is translated. The text is white on every fill.
GlobalChipWidget *campaignNameHashChip(
    const QString &text, const QString &memberName, QWidget *parent)
{
    auto *chip = GlobalChipWidget::colorByNameHash(
        kitText(text, TextStyleRole::bodyMedium, { .color = QColor(Qt::white) }, 1), memberName,
        false, false, parent);
    chip->setAccessibleName(text);
    return chip;
}

// Two-way choice: a value other than include reads as excluded, in line with the colours of the
// chip below.
QString label(CampaignSelectionItemInclusionENUM inclusion)
{
    return inclusion == CampaignSelectionItemInclusionENUM::include ? t().included()
                                                                    : t().excluded();
}

GlobalChipWidget *campaignInclusionChip(
    CampaignSelectionItemInclusionENUM inclusion, QWidget *parent)
{
    const bool include = inclusion == CampaignSelectionItemInclusionENUM::include;
    // An included item follows the theme's success colours. An excluded one has fixed colours in
    // 0xAARRGGBB form, where the leading FF makes them opaque, so it looks the same in every
    // theme.
    auto *chip = new GlobalChipWidget(kitText(label(inclusion), TextStyleRole::bodyMedium, {}, 1),
        { .fill =
                [include] {
                    return include ? stateColors(StatePair::success).background
                                   : QColor::fromRgba(0xFFF8DDD7);
                },
            .textColor =
                [include] {
                    return include ? stateColors(StatePair::success).text
                                   : QColor::fromRgba(0xFFC20A0A);
                } },
        parent);
    chip->setAccessibleName(label(inclusion));
    return chip;
}
