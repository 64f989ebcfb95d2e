#pragma once
// Asked before another order opens at the till while one is open: park it
// (or close it as confirmed, when it should be confirmed) or delete it.
// Esc closes without a choice.

#include "data/support/enums/client_enums.h"
#include "ui/dialogs/global_dialog.h"

#include <QCoroTask>
#include <QList>

#include <optional>

class OrderActionButtonWidget;

class ReplaceOrderActionsDialog : public GlobalDialog {
    Q_OBJECT
public:
    ReplaceOrderActionsDialog(
        const QString &openOrderNumber, bool confirmInsteadOfPark, QWidget *parent = nullptr);

    static QCoro::Task<std::optional<OrderActionENUM>> open(
        QWidget *context, QString openOrderNumber, bool confirmInsteadOfPark);

    QList<OrderActionButtonWidget *> buttons() const { return m_buttons; }

private:
    QList<OrderActionButtonWidget *> m_buttons;
};
