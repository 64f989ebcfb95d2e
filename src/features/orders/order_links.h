#pragma once
// What the order screens reach of other domains, as slots of the registry
// (see features/shared/screen_links.h): the till's sale (for Open and
// crediting), the invoice payment, the platform's print dialog, the
// follow-up repositories of the signed-in session, the handling dialog and
// the signed-in seller. These live in features that include the order
// screens; an action whose slot is empty opens nothing.
//
//   if (const auto sale = screenLinks<OrderLinks>().sale) ... sale() ...

#include "data/models/orders/handling_model.h"
#include "data/models/orders/order_model.h"
#include "data/models/parties/tenant_user_model.h"
#include "data/models/settlements/settlement_model.h"
#include "features/shared/screen_links.h"

#include <QCoroTask>

#include <functional>
#include <optional>

class AuthRepository;
class CountryRepository;
class NotificationRepository;
class OrderPdfPrinter;
class ReasonsRepository;
class ReceiptRepository;
class SaleCubit;
class WarehouseRepository;
class QWidget;

// What the follow-up dialogs reach beyond the order screens' own
// repositories; an action whose repository is missing opens nothing.
struct OrderFollowUpRepositories {
    WarehouseRepository *warehouses = nullptr;
    ReasonsRepository *reasons = nullptr;
    AuthRepository *auth = nullptr;
    NotificationRepository *notifications = nullptr;
    ReceiptRepository *receipts = nullptr;
    CountryRepository *countries = nullptr; // a guest customer's address form
};

struct OrderLinks {
    // The till's sale, if the signed-in frame has one.
    std::function<SaleCubit *()> sale = {};
    // The payment dialog over one invoice settlement: true when paid.
    std::function<QCoro::Task<std::optional<bool>>(
        QWidget *context, Order order, Settlement settlement)>
        payInvoice = {};
    // The platform's print dialog for the order's PDF.
    std::function<OrderPdfPrinter *()> pdfPrinter = {};
    // Read at each press: the signed-in session's.
    std::function<OrderFollowUpRepositories()> repositories = {};
    // The handling dialog a row of a handling list opens; the list
    // refreshes when it has closed. Empty: the rows offer View only.
    std::function<QCoro::Task<>(QWidget *context, Handling handling, Order order)> openHandling
        = {};
    // The signed-in seller for "Only show mine" and the seller section.
    std::function<std::optional<TenantUser>()> signedInUser = {};

    // The print dialog, none while its slot is empty.
    OrderPdfPrinter *printer() const { return pdfPrinter ? pdfPrinter() : nullptr; }
    void forEachSlot(const ScreenSlotVisitor &visit) const;
};
