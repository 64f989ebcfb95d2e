#pragma once
// The purchase order's own operations on the demo tenant: its PDF (and the
// e-mail of it, whose bodies are kept), the suppliers as a book that
// create, update and delete change, and the supplier products with their
// update, which only a tenant administrator may make (anyone else: 403).
//
// Suppliers beyond the purchasing parties: "demo-supplier-noemail" (no
// e-mail, no freight) and "demo-supplier-slash", whose name holds "/" and
// "..". Supplier products carry uids of their own ("sp-<supplier>-<product>"); the
// paste products of the catalogue ("PASTEA" to "PASTED", "PASTEDPAK") are
// Nordic Wholesale's, the commission product "PASTEKOM" Euro Supplies' alone.

#include "standin_backend.h"

#include <QJsonObject>
#include <QList>

#include <memory>

namespace standin {

struct PurchaseOrderLinesScript {
    // The bodies of the purchase order e-mails, in arrival order.
    QList<QJsonObject> sentEmails;
};

std::shared_ptr<PurchaseOrderLinesScript> registerPurchaseOrderLinesDemo(Backend &backend);

} // namespace standin
