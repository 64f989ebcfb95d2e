#pragma once
// The serial number of one piece: typed or scanned, checked against numbers
// already in use, against the one number expected (crediting) or with the
// backend's stock for the movement, and answered with an optional warehouse
// and the choice between handing the goods over now and reserving them.
//
//   const auto entered = co_await SerialnumberInputDialog::open(this, repositories, {
//       .availabilityType = AvailabilityTypeENUM::deliver, .productName = product.name,
//       .productUid = product.productUid, .unavailableSerialnumbers = onTheOrder });
//   if (entered) ... entered->serialnumber (as typed)

#include "data/support/async/async_data.h"
#include "data/support/async/wrapped.h"
#include "data/support/cubit/cubit.h"
#include "data/support/serialnumbers/serialnumber_request.h"
#include "data/support/validators/form_validator.h"
#include "features/shared/warehouses/select_warehouse_with_access_cubit.h"
#include "ui/dialogs/global_dialog.h"

#include <functional>

class GlobalButtonPrimary;
class GlobalCheckboxWidget;
class GlobalTextFieldWidget;
class SelectWarehouseWithAccessDropdown;

namespace serialnumber_input {

struct SerialnumberInputState {
    QString serialnumber = {};
    std::optional<QString> warehouseUid = {}; // picked in the dropdown
    std::optional<bool> reserveStock = {};
    AsyncState<> validationState = {};

    bool operator==(const SerialnumberInputState &) const = default;

    bool showOnlyReservedWarning() const { return reserveStock == true && !serialnumber.isEmpty(); }

    // An omitted validation state becomes idle: every edit clears a shown
    // error and ends the working indicator.
    struct Changes {
        std::optional<QString> serialnumber = {};
        std::optional<Wrapped<QString>> warehouseUid = {};
        std::optional<Wrapped<bool>> reserveStock = {};
        std::optional<AsyncState<>> validationState = {};
    };
    SerialnumberInputState copyWith(Changes changes) const;
};

class SerialnumberInputCubit : public Cubit<SerialnumberInputState> {
    Q_OBJECT
public:
    struct Args {
        QString warehouseUid = {}; // used when none was picked
        QString productUid = {};
        std::optional<QString> serialnumberToCompareWith = {};
        QList<QString> unavailableSerialnumbers = {};
        AvailabilityTypeENUM availabilityType = AvailabilityTypeENUM::deliver;
        bool skipAvailabilityCheck = false;
        QString initialSerialnumber = {};
        std::optional<bool> reserveStock = {};
    };
    SerialnumberInputCubit(WarehouseRepository &repository, Args args, QObject *parent = nullptr);

    void onSerialnumberChanged(const QString &text);
    void onWarehouseUidChanged(std::optional<QString> uid);
    void onReserveStockToggled();
    // Ends complete or with the error text; an outcome for a number that was
    // edited meanwhile is dropped.
    QCoro::Task<> onValidateSerialnumber();

private:
    WarehouseRepository &m_repository;
    Args m_args;
    LatestRequest m_checks;
};

} // namespace serialnumber_input

struct SerialnumberInputDialogArgs {
    AvailabilityTypeENUM availabilityType = AvailabilityTypeENUM::deliver;
    QString productName = {};
    QString productUid = {};
    // None: the default warehouse of this device's store.
    std::optional<QString> warehouseUid = {};
    // Placed at the bottom of the dialog; the dialog takes it over.
    std::function<QWidget *(QDialog *dialog)> bottomBuilder = {};
    std::optional<QString> helperText = {};
    std::optional<QString> initialValue = {};
    // Runs first on every submit; true stops the submit.
    std::function<QCoro::Task<bool>(QDialog *dialog, QString text)>
        onSubmittedAndMaybeCancelSerialnumber = {};
    std::optional<QString> serialnumberToCompareWith = {};
    // None hides the now-or-reserve box; a value shows it and is where the
    // reserve choice starts.
    std::optional<bool> showReserveStockOption = {};
    bool showWarehouseSelection = false;
    bool skipAvailabilityCheck = false;
    QList<QString> unavailableSerialnumbers = {};
    ValidationENUM validation = ValidationENUM::always;
};

class SerialnumberInputDialog : public GlobalDialog {
    Q_OBJECT
public:
    SerialnumberInputDialog(WarehouseRepositories repositories, SerialnumberInputDialogArgs args,
        QWidget *parent = nullptr);

    static QCoro::Task<std::optional<SerialnumberInputDialogResult>> open(
        QWidget *context, WarehouseRepositories repositories, SerialnumberInputDialogArgs args);
    // Always checked; no reserve option, no warehouse choice.
    static QCoro::Task<std::optional<SerialnumberInputDialogResult>> openWithArgs(
        QWidget *context, WarehouseRepositories repositories, SingleSerialnumberInputArgs args);

    serialnumber_input::SerialnumberInputCubit *cubit() const { return m_cubit; }
    GlobalTextFieldWidget *field() const { return m_field; }

    QCoro::Task<> submit();

private:
    void render(const serialnumber_input::SerialnumberInputState &state);

    SerialnumberInputDialogArgs m_args;
    serialnumber_input::SerialnumberInputCubit *m_cubit = nullptr;
    GlobalTextFieldWidget *m_field = nullptr;
    GlobalCheckboxWidget *m_now = nullptr;
    QWidget *m_onlyReserved = nullptr;
    bool m_closing = false;
};
