#pragma once
// A list of serial numbers for one product, typically one per piece: typed
// or scanned one after the other, each checked with the backend's stock for
// the warehouse before it joins the list, correctable and removable, and
// confirmed only when the list has the expected length.
//
//   const auto entered = co_await MultiSerialnumberInputDialog::open(this, repositories,
//       AvailabilityTypeENUM::deliver, productUid, {}, storeUid, productName, warehouseUid,
//       { .expectedQuantity = 300 });
//   if (entered) ... entered->serialnumbers (in the order of entry)

#include "data/support/async/async_data.h"
#include "data/support/cubit/cubit.h"
#include "data/support/serialnumbers/serialnumber_request.h"
#include "features/shared/warehouses/select_warehouse_with_access_cubit.h"
#include "ui/dialogs/global_dialog.h"

#include <QHash>

class GlobalButtonPrimary;
class GlobalButtonSecondary;
class GlobalTextFieldWidget;
class QVBoxLayout;

// The error of a failed check: where the failing number stands in the list
// (entry order), or none for a number that was to be added.
struct CheckAvailabilityError {
    QString message = {};
    std::optional<int> index = {};
    bool operator==(const CheckAvailabilityError &) const = default;
};

struct MultiSerialnumberInputState {
    QList<QString> serialnumbers = {}; // entry order
    AsyncState<std::monostate, CheckAvailabilityError> checkAvailabilityState = {};

    bool operator==(const MultiSerialnumberInputState &) const = default;

    // Newest first.
    QList<QString> serialnumbersDisplayable() const;
    // Any entry equal in any letter case.
    bool isDuplicate(const QString &text) const;
    // Any other displayed entry (by position in the newest-first list) equal
    // in any letter case.
    bool hasDuplicate(int displayPosition, const QString &text) const;
};

class MultiSerialnumberInputCubit : public Cubit<MultiSerialnumberInputState> {
    Q_OBJECT
public:
    MultiSerialnumberInputCubit(
        WarehouseRepository &repository, SerialnumberItem item, QObject *parent = nullptr);

    const SerialnumberItem &serialnumberItem() const { return m_item; }
    // Whole pieces expected, none for any number.
    std::optional<int> expectedCount() const;

    QCoro::Task<> onSerialnumberAdded(QString text);
    // The entry keeps its old number when the new one fails; an outcome for
    // a text the row no longer holds is dropped.
    QCoro::Task<> onSerialnumberChanged(int index, QString text);
    void onSerialnumberDeleted(int index);

private:
    // None when the number passes; the failure text otherwise.
    QCoro::Task<std::optional<QString>> check(QString text);

    WarehouseRepository &m_repository;
    SerialnumberItem m_item;
    QHash<int, int> m_rowChecks; // entry index -> the newest check's number
    // By hand: a check is overtaken per row, or by a change of the list (not a LatestRequest).
    int m_checks = 0;
    // By hand: grows with every removal, which moves the indexes the rows' checks are kept by.
    int m_listVersion = 0;
};

struct MultiSerialnumberInputOptions {
    std::optional<qint64> expectedQuantity = {}; // hundredths
    bool skipAvailabilityCheck = false;
};

class MultiSerialnumberInputDialog : public GlobalDialog {
    Q_OBJECT
public:
    MultiSerialnumberInputDialog(
        WarehouseRepository &repository, SerialnumberItem item, QWidget *parent = nullptr);

    static QCoro::Task<std::optional<MultiSerialnumberInputDialogResult>> open(QWidget *context,
        WarehouseRepositories repositories, AvailabilityTypeENUM availabilityType,
        QString productUid, QList<QString> serialnumbers, QString storeUid, QString productName,
        std::optional<QString> warehouseUid, MultiSerialnumberInputOptions options = {});

    MultiSerialnumberInputCubit *cubit() const { return m_cubit; }
    GlobalTextFieldWidget *newNumberField() const { return m_newNumber; }
    GlobalButtonPrimary *confirmButton() const { return m_confirm; }
    // The row fields, newest first.
    QList<GlobalTextFieldWidget *> rowFields() const { return m_rows; }

    void add();
    void confirm();

private:
    void render(
        const MultiSerialnumberInputState &previous, const MultiSerialnumberInputState &current);
    void rebuildRows(const MultiSerialnumberInputState &state);
    void refreshRows(const MultiSerialnumberInputState &state);
    QString confirmLabel(const MultiSerialnumberInputState &state) const;

    MultiSerialnumberInputCubit *m_cubit = nullptr;
    GlobalTextFieldWidget *m_newNumber = nullptr;
    GlobalButtonSecondary *m_add = nullptr;
    GlobalButtonPrimary *m_confirm = nullptr;
    QWidget *m_rowsBody = nullptr;
    QVBoxLayout *m_rowsColumn = nullptr;
    QList<GlobalTextFieldWidget *> m_rows;
};

// A table cell for a line's serial numbers: "#" and their count, or an edit
// icon; activating it opens the multi dialog without an expected count.
class MultiSerialnumberInputTableCellWidget : public QWidget {
    Q_OBJECT
public:
    struct Args {
        QString productUid = {};
        QString productName = {};
        QString storeUid = {};
        QString warehouseUid = {};
        AvailabilityTypeENUM availabilityType = AvailabilityTypeENUM::deliver;
        QList<QString> serialnumbers = {};
        std::function<void(const QList<QString> &)> onChanged = {};
    };
    MultiSerialnumberInputTableCellWidget(
        WarehouseRepositories repositories, Args args, QWidget *parent = nullptr);

    QCoro::Task<> activate();

private:
    void refresh();

    WarehouseRepositories m_repositories;
    Args m_args;
    QWidget *m_cell = nullptr;
};
