#pragma once
// The service order dialog for screens that show a service order reference
// (the warehouse stock history): a slot the shell fills at start-up, so
// those screens include none of the service screens. Empty until
// installed: callers then show the reference as plain text.
//
//   if (const auto &open = serviceOrderOpener()) startFlow(this, open(this, uid, storeUid));

#include <QCoroTask>
#include <QString>

#include <functional>

class QWidget;

// True when the dialog changed the order (the caller reloads).
using ServiceOrderOpener
    = std::function<QCoro::Task<bool>(QWidget *context, QString serviceOrderUid, QString storeUid)>;
void setServiceOrderOpener(ServiceOrderOpener opener);
const ServiceOrderOpener &serviceOrderOpener();
