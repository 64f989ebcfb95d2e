/*
 * Offers the goods-receipt line block as one table that pairs every key with its kind and a
 * pointer to its member, reached through a single function.
 */
#pragma once
// The table of the goods-receipt line block (ReceivementItemFieldGroup),
// included by the .cpp files of the records that carry it.

#include "wire/catalogue/field_group.h"
#include "wire/catalogue/purchase_order_schemas.h"

namespace wire {

// Being inline, it can be included by several .cpp files without clashing at link time. The
// deduced return type means callers need this body in view.
inline const auto &receivementItemFieldGroupTable()
{
    // The compiler checks the member pointer but not the key text, so a misspelt key still builds.
    WIRE_FIELD_GROUP_TABLE(ReceivementItemFieldGroup,
        field<Required>(u"createdAt", &Self::createdAt),
        field<Required>(u"createdBy", &Self::createdBy),
        field<Required>(u"externalId", &Self::externalId),
        field<Required>(u"lastModifiedAt", &Self::lastModifiedAt),
        field<Required>(u"lastModifiedBy", &Self::lastModifiedBy),
        field<Required>(u"product", &Self::product),
        field<Required>(u"purchaseOrderItemUid", &Self::purchaseOrderItemUid),
        field<Required>(u"quantity", &Self::quantity),
        field<Optional>(u"unitPrice", &Self::unitPrice),
        field<Optional>(u"unitCost", &Self::unitCost),
        field<Required>(u"receivementItemUid", &Self::receivementItemUid),
        field<Optional>(u"serialnumber", &Self::serialnumber),
        field<Required>(u"status", &Self::status), field<Required>(u"note", &Self::note),
        field<Required>(u"tenantUserUid", &Self::tenantUserUid),
        field<Required>(u"tenantUserDisplayName", &Self::tenantUserDisplayName),
        field<List>(u"reservations", &Self::reservations))
}

} // namespace wire
