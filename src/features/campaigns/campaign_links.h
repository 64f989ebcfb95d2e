#pragma once
// What the campaign screens open of other domains' screens, as slots of
// the registry (see features/shared/screen_links.h): the price list editor
// of a price-list campaign.

#include "features/shared/screen_links.h"

#include <QCoroTask>
#include <QString>

#include <functional>

class QWidget;

struct CampaignLinks {
    // Opens the price list and completes when it has closed.
    std::function<QCoro::Task<>(QWidget *context, QString pricelistUid)> openPricelist = {};

    void forEachSlot(const ScreenSlotVisitor &visit) const;
};

// Opens a copy of the slot (it may be replaced while the editor is open);
// nothing opens while it is empty.
QCoro::Task<> openCampaignPricelist(QWidget *context, QString pricelistUid);
