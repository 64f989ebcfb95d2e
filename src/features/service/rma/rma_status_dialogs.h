#pragma once
// The dialogs of an RMA order's status flow, all on the open order's state
// holder: the continue dialog (the steps the status offers), the dialogs
// after a status change (e-mail, PDF and print while waiting for approval;
// the stock withdrawal once sent to the supplier) and the change of the
// RMA reason.

#include "features/service/rma/rma_order_open_state.h"
#include "ui/dialogs/global_dialog.h"

class GlobalButtonBody;
class GlobalCheckboxListTileWidget;
class RMAOrderOpenCubit;

class RMAOrderContinueDialog final : public GlobalDialog {
    Q_OBJECT
public:
    RMAOrderContinueDialog(RMAOrderOpenCubit *cubit, QWidget *parent = nullptr);
    // The chosen step, none when dismissed.
    static QCoro::Task<std::optional<RMAOrderContinueActionENUM>> open(
        QWidget *context, RMAOrderOpenCubit *cubit);
    const QList<QWidget *> &tiles() const { return m_tiles; }

private:
    QList<QWidget *> m_tiles;
};

// While waiting for approval: e-mail (activator+E), PDF (activator+D) and
// print (activator+P), then "Save and close".
class RMAStatusUpdatedToWaitingForApprovalDialog final : public GlobalDialog {
    Q_OBJECT
public:
    RMAStatusUpdatedToWaitingForApprovalDialog(RMAOrderOpenCubit *cubit, QWidget *parent = nullptr);
};

// Once sent to the supplier: the stock withdrawal, ticked or not. With it
// ticked, "Save and close" sends the finalize once and closes; the box is
// locked from then on, so the stock cannot be taken out twice.
class RMAStatusUpdatedToSentToSupplierDialog final : public GlobalDialog {
    Q_OBJECT
public:
    RMAStatusUpdatedToSentToSupplierDialog(RMAOrderOpenCubit *cubit, QWidget *parent = nullptr);
    GlobalCheckboxListTileWidget *adjustStockBox() const { return m_adjustStock; }
    GlobalButtonBody *saveButton() const { return m_save; }
    void saveAndClose();

private:
    QPointer<RMAOrderOpenCubit> m_cubit;
    GlobalCheckboxListTileWidget *m_adjustStock = nullptr;
    GlobalButtonBody *m_save = nullptr;
    bool m_ticked = false;
};

// The dialog belonging to the loaded order's status, awaited; none for
// other statuses.
QCoro::Task<> openRMAStatusUpdatedDialog(QWidget *context, QPointer<RMAOrderOpenCubit> cubit);

class RMAOrderChangeReasonDialog final : public GlobalDialog {
    Q_OBJECT
public:
    RMAOrderChangeReasonDialog(RMAOrderOpenCubit *cubit, QWidget *parent = nullptr);
    static QCoro::Task<> open(QWidget *context, RMAOrderOpenCubit *cubit);
    GlobalButtonBody *submitButton() const { return m_submit; }
    void submit();

private:
    QPointer<RMAOrderOpenCubit> m_cubit;
    GlobalButtonBody *m_submit = nullptr;
    std::optional<QString> m_chosen;
};
