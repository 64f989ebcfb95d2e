#pragma once
// The report of a till closed with counting: who closed which till when,
// the cash amounts and the difference between counted and expected cash.
// With a difference the dialog cannot be dismissed: staff explain it in a
// comment, stored on the cash report, before it lets them go.

#include "features/till/till_cubit.h"
#include "ui/dialogs/global_dialog.h"

#include <QPointer>

class GlobalButtonBody;
class GlobalTextFieldWidget;
class QLabel;
class TillOperationFeedback;

class CloseTillReportDialog : public GlobalDialog {
    Q_OBJECT
public:
    explicit CloseTillReportDialog(TillCubit *till, QWidget *parent = nullptr);

    static QCoro::Task<> open(QWidget *context, TillCubit *till);

    bool hasDifference() const { return m_difference != 0; }
    GlobalTextFieldWidget *commentField() const { return m_comment; }
    GlobalButtonBody *submitButton() const { return m_submit; }
    QLabel *differenceLabel() const { return m_differenceValue; }

    void submit();

private:
    void complete();

    QPointer<TillCubit> m_till;
    qint64 m_difference = 0;
    GlobalTextFieldWidget *m_comment = nullptr;
    GlobalButtonBody *m_submit = nullptr;
    QLabel *m_differenceValue = nullptr;
    TillOperationFeedback *m_feedback = nullptr;
};
