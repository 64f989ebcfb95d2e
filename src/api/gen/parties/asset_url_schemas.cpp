/*
 * Ties the two members of AssetUrlSchema to their wire names, both as required fields.
 */
#include "api/gen/parties/asset_url_schemas.h"

#include "api/gen/core/fields.h"

namespace wire {

WIRE_DEFINE_RECORD(AssetUrlSchema, field<Required>(u"url", &Self::url),
    field<Required>(u"assetUid", &Self::assetUid))

} // namespace wire
