#pragma once
// The lines of a payment that still need a serial number before they are
// sold: activating one opens its serial-number entry, and the dialog closes
// by itself once none is missing.

#include "ui/dialogs/global_dialog.h"

#include <QList>
#include <QPointer>
#include <QString>

class QVBoxLayout;
class SaleCubit;

class OrderItemsMissingSerialNumberDialog : public GlobalDialog {
    Q_OBJECT
public:
    OrderItemsMissingSerialNumberDialog(
        QPointer<SaleCubit> sale, QList<QString> orderItemUids, QWidget *parent = nullptr);

    static QCoro::Task<> open(
        QWidget *context, QPointer<SaleCubit> sale, QList<QString> orderItemUids);

private:
    void render();

    QPointer<SaleCubit> m_sale;
    QList<QString> m_uids;
    QWidget *m_list = nullptr;
    QVBoxLayout *m_rows = nullptr;
};
