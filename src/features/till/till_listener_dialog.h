#pragma once
// The dialog without visible content that a till without a cash drawer
// shows while it opens or closes at once: only the dimmed veil, under the
// loading overlay, until the operation ends. On completion it shows its
// success banner and closes with true; on error the error banner shows and
// it closes without a result.

#include "features/till/till_cubit.h"
#include "ui/dialogs/global_dialog.h"

#include <QPointer>

class TillOperationFeedback;

class TillListenerDialog : public GlobalDialog {
    Q_OBJECT
public:
    using Operation = AsyncState<> TillState::*;

    TillListenerDialog(
        TillCubit *till, Operation operation, QString successText, QWidget *parent = nullptr);

    static QCoro::Task<std::optional<bool>> open(
        QWidget *context, TillCubit *till, Operation operation, QString successText);

private:
    QPointer<TillCubit> m_till;
    Operation m_operation;
    TillOperationFeedback *m_feedback = nullptr;
};
