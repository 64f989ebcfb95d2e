#pragma once
// Every till of the device's store at a glance: who opened and closed it,
// the change it was opened with, its cash revenue, the cash its drawer
// should hold and its status. Read-only; a failed load offers a retry that
// reads everything again.

#include "data/models/device/device_info_model.h"
#include "data/models/device/till_model.h"
#include "data/support/async/async_data.h"
#include "data/support/cubit/cubit.h"
#include "ui/dialogs/global_dialog.h"

#include <QList>

class QStackedLayout;
class QVBoxLayout;
class TillRepository;

struct StoreTillStatusItem {
    Till till = {};
    TillCashReport cashReport = {};
    bool operator==(const StoreTillStatusItem &) const = default;
};

// Float plus cash revenue less withdrawals and the bank deposit, absent
// ones counting as 0; for display only.
qint64 cashInDrawer(const TillCashReport &report);

struct StoreTillStatusState {
    AsyncData<QList<StoreTillStatusItem>> items = {};
    bool operator==(const StoreTillStatusState &) const = default;
};

class StoreTillStatusCubit : public Cubit<StoreTillStatusState> {
    Q_OBJECT
public:
    explicit StoreTillStatusCubit(TillRepository &repository, QObject *parent = nullptr);

    // Reads the tills, then every till's status at once; the first failure
    // fails the whole load. Sorted by till number.
    QCoro::Task<> onInit();

private:
    TillRepository &m_repository;
};

class StoreTillStatusDialog : public GlobalDialog {
    Q_OBJECT
public:
    explicit StoreTillStatusDialog(TillRepository &repository, QWidget *parent = nullptr);

    static QCoro::Task<> open(QWidget *context, TillRepository &repository);

    StoreTillStatusCubit *cubit() const { return m_cubit; }
    // The shown rows, top to bottom.
    QList<QWidget *> rows() const { return m_rows; }
    void render(const StoreTillStatusState &state);

private:
    StoreTillStatusCubit *m_cubit = nullptr;
    QStackedLayout *m_panels = nullptr;
    QWidget *m_loading = nullptr;
    QWidget *m_errorBox = nullptr;
    QWidget *m_list = nullptr;
    QVBoxLayout *m_rowColumn = nullptr;
    QList<QWidget *> m_rows;
    std::optional<StoreTillStatusState> m_shown;
};
