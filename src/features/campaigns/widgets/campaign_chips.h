#pragma once
// The chips of the campaign screens: a campaign's status in its colours,
// a type or discount type coloured by the hash of its member name, and a
// selection item's inclusion.

#include "data/support/enums/catalogue_client_enums.h"

#include <QString>

class GlobalChipWidget;
class QWidget;

enum class CampaignSelectionItemInclusionENUM { include, exclude };

GlobalChipWidget *campaignStatusChip(CampaignStatusENUM status, QWidget *parent = nullptr);
// Empty for the unknown member.
GlobalChipWidget *campaignNameHashChip(
    const QString &label, const QString &memberName, QWidget *parent = nullptr);
GlobalChipWidget *campaignInclusionChip(
    CampaignSelectionItemInclusionENUM inclusion, QWidget *parent = nullptr);
QString label(CampaignSelectionItemInclusionENUM inclusion);
