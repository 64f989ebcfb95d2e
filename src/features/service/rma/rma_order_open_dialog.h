#pragma once
// The card of one RMA order: header (number, status, reason), the status
// stepper or the declined notice, the info row (store and supplier, who
// created and changed it, the references, the total), the note, the
// actions and the items table. Every reaction to the state holder's
// operations (overlay, banners, follow-up dialogs, closing) is made by the
// listener here; the state holder never touches the screen.
//
//   co_await RmaOrderOpenDialog::open(this, screens, order.rmaOrderUid);

#include "features/service/rma/rma_order_open_state.h"
#include "features/service/rma/rma_screens.h"
#include "ui/dialogs/global_dialog.h"

#include <QPointer>

class GlobalButtonBody;
class QVBoxLayout;
class RMAOrderItemsTableWidget;
class RMAOrderOpenCubit;

class RmaOrderOpenDialog final : public GlobalDialog {
    Q_OBJECT
public:
    RmaOrderOpenDialog(RmaScreens screens, QString rmaOrderUid, QWidget *parent = nullptr);
    // For the screens step: a holder whose state is given, nothing loaded.
    RmaOrderOpenDialog(RMAOrderOpenCubit *cubit, QWidget *parent = nullptr);

    static QCoro::Task<> open(QWidget *context, RmaScreens screens, QString rmaOrderUid);

    RMAOrderOpenCubit *cubit() const { return m_cubit; }
    GlobalButtonBody *continueButton() const { return m_continue; }
    RMAOrderItemsTableWidget *itemsTable() const { return m_items; }

    // The continue action: nothing unless the order may move on.
    void continueOrder();
    // The close confirmation, then the saved banner.
    void requestLeave();

private:
    void render();
    QWidget *buildBody(const RMAOrderOpenData &data);
    QWidget *buildInfoRow(const RMAOrderOpenData &data);
    QWidget *buildActions(const RMAOrderOpenData &data);
    void fillHeader(const RMAOrder &order);
    void onStateChanged(const RMAOrderOpenState &previous, const RMAOrderOpenState &now);
    void focusMainAction();
    QCoro::Task<> runContinue();
    QCoro::Task<> leave();
    QCoro::Task<> afterStatusChange(RMAOrderStatusRequestENUM requested);
    QCoro::Task<> print(Base64EncodedFile file, QString jobName);
    QCoro::Task<> editText(int which);
    QCoro::Task<> confirmDelete();

    RMAOrderOpenCubit *m_cubit;
    QWidget *m_header;
    QVBoxLayout *m_column = nullptr;
    QWidget *m_shown = nullptr;
    std::optional<RMAOrder> m_builtOrder;
    QString m_builtStatus;
    GlobalButtonBody *m_continue = nullptr;
    RMAOrderItemsTableWidget *m_items = nullptr;
    QPointer<QWidget> m_mainAction;
    bool m_leaving = false;
};
