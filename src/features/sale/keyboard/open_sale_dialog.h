#pragma once
// The sale itself, in a dialog that fills the window: the open order's
// header, its lines and the order shortcuts. Its close request (Esc, F1,
// the close button) closes it only while no order is open; with an order it
// goes to the exit actions. The sale's listener closes it once the order
// was parked, confirmed, deleted or settled.
//
//   auto showing = OpenSaleDialog::open(window, sale); // not awaited by the caller

#include "ui/dialogs/global_dialog.h"

#include <QCoroTask>
#include <QPointer>

class OpenSaleView;
class SaleCubit;

class OpenSaleDialog : public GlobalDialog {
    Q_OBJECT
public:
    OpenSaleDialog(SaleCubit &sale, QWidget *parent = nullptr);
    ~OpenSaleDialog() override;

    // Completes when the dialog has closed.
    static QCoro::Task<> open(QPointer<QWidget> context, QPointer<SaleCubit> sale);

    OpenSaleView *view() const { return m_view; }
    // Esc's exit: unticks marked lines first, closes an empty sale, else
    // offers the exit actions.
    void exit();

private:
    void onCloseRequested();

    SaleCubit &m_sale;
    OpenSaleView *m_view = nullptr;
};
