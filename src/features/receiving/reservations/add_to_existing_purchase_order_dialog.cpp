/*
 * A small dialog that mirrors the state of a cubit it takes over. Every state change runs through
 * one render step, which either closes the dialog with the finished result or swaps the body
 * between the working indicator and the error panel. Opening it as a coroutine builds the cubit
 * and suspends the caller until the dialog yields a result or is dismissed.
 */
#include "features/receiving/reservations/add_to_existing_purchase_order_dialog.h"

#include "data/support/flows/start_flow.h"
#include "l10n/localizations.h"
#include "ui/dialogs/global_dialog.h"
#include "ui/status/global_status_widgets.h"
#include "ui/widgets/global_working_indicator_widget.h"

#include <QPointer>
#include <QVBoxLayout>

namespace {

class ProgressDialog final : public GlobalDialog {
public:
    ProgressDialog(QWidget *context, AddToExistingPurchaseOrderCubit *cubit)
        : GlobalDialog(
            { .title = t().customerReservationsAddToExistingPurchaseOrderButtonLabel() }, context)
        , m_cubit(cubit)
    {
        setObjectName(QStringLiteral("addToExistingPurchaseOrderDialog"));
        // The dialog becomes the cubit's parent, so the cubit is deleted along with it and m_cubit
        // stays valid for the dialog's whole life.
        cubit->setParent(this);
        m_body = new QWidget;
        auto *column = new QVBoxLayout(m_body);
        column->setContentsMargins(0, 0, 0, 0);
        setContent(m_body);
        QObject::connect(cubit, &CubitBase::stateChanged, this, [this] { render(); });
        render();
    }

private:
    void render()
    {
        const AddToExistingPurchaseOrderState &state = m_cubit->state();
        // Completion is checked before anything is drawn, so a finished run closes the dialog
        // without touching the body.
        if (state.isComplete() && state.data) {
            closeWith(*state.data);
            return;
        }
        const bool failed = state.isError();
        // State changes that leave the failed flag as it was keep the present widgets, so the
        // indicator is not rebuilt midway.
        if (m_shown == int(failed))
            return;
        m_shown = int(failed);
        auto *column = static_cast<QVBoxLayout *>(m_body->layout());
        while (auto *item = column->takeAt(0)) {
            if (QWidget *old = item->widget()) {
                // deleteLater removes the widget only once control is back in the event loop;
                // hiding it first keeps it from showing beside its replacement.
                old->hide();
                old->deleteLater();
            }
            delete item;
        }
        if (!failed) {
            auto *working = new GlobalWorkingIndicatorWidget(32);
            working->setObjectName(QStringLiteral("addToExistingWorking"));
            column->addWidget(working, 0, Qt::AlignCenter);
            return;
        }
        auto *error = GlobalErrorWidget::retry(
            [cubit = QPointer<AddToExistingPurchaseOrderCubit>(m_cubit)] {
                if (cubit)
                    startFlow(cubit, cubit->onInit());
            },
            t().somethingWentWrong(), { .subtitle = state.error });
        error->setObjectName(QStringLiteral("addToExistingError"));
        column->addWidget(error);
    }

    AddToExistingPurchaseOrderCubit *m_cubit;
    QWidget *m_body = nullptr;
    // -1 means nothing drawn yet, 0 the indicator, 1 the error panel. Starting at -1 lets the
    // first render pass the comparison.
    int m_shown = -1;
};

} // namespace

GlobalDialog *AddToExistingPurchaseOrderDialog::create(
    QWidget *context, AddToExistingPurchaseOrderCubit *cubit)
{
    return new ProgressDialog(context, cubit);
}

QCoro::Task<std::optional<AddToExistingPurchaseOrderResult>> AddToExistingPurchaseOrderDialog::open(
    QWidget *context, PurchaseOrder purchaseOrder, PurchaseRepository &purchases,
    OrderRepository &orders, AddToExistingPurchaseOrderCubit::Input input)
{
    auto *cubit = new AddToExistingPurchaseOrderCubit(
        std::move(input), std::move(purchaseOrder), purchases, orders);
    co_return co_await GlobalDialog::awaitResult<AddToExistingPurchaseOrderResult>(
        create(context, cubit));
}
