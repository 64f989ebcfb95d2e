#pragma once
// The organisation's internal purchase orders between its stores, with the
// stock they move. "Demo Store Bergen" and "Demo Store Trondheim" send each
// other goods; the demo holds an order in every status, one with a
// serial-numbered product and one cancelled. Stock of the two stores'
// warehouses starts at the warehouse's demo stock of every product and moves
// with each send and receive, so the stock request reads it back.
//
// Statuses move one step at a time along new, ready for confirmation,
// preparing for shipment, in transit, arrived and complete, or to cancelled
// from any open status past new; an order moves only to a status its
// "allowedStatuses" holds. Lines change only while the order is new, ship
// only while it is prepared, and are received once each.

#include "standin_backend.h"

#include <QHash>
#include <QString>

#include <memory>

namespace standin {

struct InternalPurchaseOrderDemo {
    // Stock on hand by warehouse and product, hundredths, after the moves.
    qint64 stockOf(const QString &warehouseUid, const QString &productUid) const;
    // How many receive requests each line got that the backend accepted.
    QHash<QString, int> receivesAccepted;
    QHash<QString, QHash<QString, qint64>> stockMoves;
};

std::shared_ptr<InternalPurchaseOrderDemo> registerInternalPurchaseOrderDemo(Backend &backend);

} // namespace standin
