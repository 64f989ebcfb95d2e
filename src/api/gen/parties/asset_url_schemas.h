#pragma once
// Where a stored asset can be fetched. Shared by the tenant's images and the
// catalogue's asset records; declared once, here.

#include "api/gen/core/record.h"

namespace wire {

struct AssetUrlSchema {
    QString url;
    QString assetUid;

    WIRE_RECORD(AssetUrlSchema)
};

} // namespace wire
