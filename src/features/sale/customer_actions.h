#pragma once
// The ways a customer gets onto the order at the till, as free coroutines
// over the sale state holder: the customer search (with the contact person
// of a company), a guest customer (an address only), editing the order's
// customer or guest, and the customer the central warehouse demands before
// payment. Each stops, changing nothing, when its screen or the sale is
// gone after an await, and leaves failure reports to the sale's listener.
//
//   startFlow(this, onAddGuestCustomer(this, &sale));

#include <QCoroTask>
#include <QPointer>

class QWidget;
class SaleCubit;

enum class GuestCustomerOptionENUM { edit, createCustomerProfile };

// The customer search; a company or business customer is then asked for its
// contact person ("Skip" takes none).
QCoro::Task<> onAddCustomer(QPointer<QWidget> context, QPointer<SaleCubit> sale);

// The empty address form titled "Add guest customer"; a saved address
// becomes the order's customer address.
QCoro::Task<> onAddGuestCustomer(QPointer<QWidget> context, QPointer<SaleCubit> sale);

// A guest: its options (edit the address, or make a customer profile of
// it); otherwise the order customer dialog of the neighbours.
QCoro::Task<> onOpenOrderCustomerDialog(QPointer<QWidget> context, QPointer<SaleCubit> sale);

// The guest options dialog: edit, or create a customer profile; none when
// dismissed.
QCoro::Task<std::optional<GuestCustomerOptionENUM>> openGuestCustomerOptionsDialog(
    QPointer<QWidget> context);

// False when lines come from the central warehouse and the order has no
// customer, unless the cashier picks one now.
QCoro::Task<bool> onCheckCustomerRequiredForCentralWarehouse(
    QPointer<QWidget> context, QPointer<SaleCubit> sale);
