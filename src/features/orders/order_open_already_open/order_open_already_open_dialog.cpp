/*
 * Asks a continue-or-cancel question whose body names a till that is read while the question is
 * put together and shown. The cubit starts the read in its constructor, TillLine redraws from the
 * cubit's state, and the body widget becomes the cubit's owner. build() and open() assemble the
 * same body; the first returns the dialog, the second awaits its answer.
 */
#include "features/orders/order_open_already_open/order_open_already_open_dialog.h"

#include "data/repository/till_repository.h"
#include "data/support/flows/start_flow.h"
#include "features/shared/device_context.h"
#include "l10n/localizations.h"
#include "ui/banner/global_banner.h"
#include "ui/dialogs/global_confirm_dialog.h"
#include "ui/display/rich_text_builder.h"
#include "ui/widgets/global_working_indicator_widget.h"

#include <QLabel>
#include <QPointer>
#include <QVBoxLayout>

OrderOpenAlreadyOpenCubit::OrderOpenAlreadyOpenCubit(
    Order order, TillRepository &tills, QObject *parent)
    : Cubit({}, parent)
    , m_order(std::move(order))
    , m_tills(tills)
{
    // Comes after the members are set, since onInit() reads m_order and m_tills. The repository is
    // held by reference and must outlive the cubit.
    startFlow(this, onInit());
}

QCoro::Task<> OrderOpenAlreadyOpenCubit::onInit()
{
    // Nothing is emitted here, so the till stays idle and TillLine shows an empty label.
    if (m_order.tillUid.isEmpty())
        co_return;
    // The read carries copies of the uids and a pointer to the repository, so it does not reach
    // back into the cubit.
    auto read
        = [tills = &m_tills, store = m_order.storeUid, till = m_order.tillUid,
              tenant = shared_device::tenantUid()] { return tills->getTill(store, tenant, till); };
    co_await run(&OrderOpenAlreadyOpenState::till, std::move(read));
}

namespace {

// The till line: nothing while idle, the indicator while read, the till's
// name and number, or the failure in red.
class TillLine final : public QWidget {
public:
    explicit TillLine(OrderOpenAlreadyOpenCubit *cubit)
        : m_cubit(cubit)
    {
        setObjectName(QStringLiteral("alreadyOpenTillLine"));
        m_column = new QVBoxLayout(this);
        m_column->setContentsMargins(0, 0, 0, 0);
        // Draws the present state first: the read was started before this widget existed, and
        // listen() below serves the changes that follow.
        render();
        cubit->listen(this,
            [this](const OrderOpenAlreadyOpenState &, const OrderOpenAlreadyOpenState &current) {
                if (current.till.isError())
                    GlobalBanner::showErrorBanner(current.till.error->isEmpty()
                            ? t().somethingWentWrong()
                            : *current.till.error);
                render();
            });
    }

private:
    void render()
    {
        // The old widget is removed by the event loop, not at once, as this can run inside a cubit
        // notification. Until then it still sits in the column beside its successor.
        if (m_shown)
            m_shown->deleteLater();
        const auto &till = m_cubit->state().till;
        using namespace SimpleRichText;
        if (till.isInProgress()) {
            m_shown = new GlobalWorkingIndicatorWidget(24);
        } else if (till.isComplete()) {
            RichTextBuilder text;
            // A till named Front with number 3 reads (Front, 3).
            text.parts = { bold(QStringLiteral("(") + till.data->name + QStringLiteral(", ")
                + QString::number(till.data->tillNumber) + QStringLiteral(")")) };
            m_shown = text.build();
        } else if (till.isError()) {
            RichTextBuilder text;
            text.parts = { bold(QStringLiteral("(") + t().orderOpenAlreadyOpenOrderDialogTextError()
                + QStringLiteral(")"))
                               .color(QColor(0xFFD5110Fu)) };
            m_shown = text.build();
        } else {
            // Idle still gets a widget, because addWidget() below needs one in every case.
            m_shown = new QLabel;
        }
        m_column->addWidget(m_shown, 0, Qt::AlignHCenter);
    }

    OrderOpenAlreadyOpenCubit *m_cubit;
    QVBoxLayout *m_column;
    QPointer<QWidget> m_shown;
};

QWidget *body(OrderOpenAlreadyOpenCubit *cubit)
{
    auto *box = new QWidget;
    auto *column = new QVBoxLayout(box);
    column->setContentsMargins(0, 0, 0, 0);
    auto *start = new QLabel(t().orderOpenAlreadyOpenOrderDialogTextStart());
    start->setAlignment(Qt::AlignHCenter);
    column->addWidget(start);
    column->addWidget(new TillLine(cubit));
    column->addSpacing(20);
    auto *end = new QLabel(t().orderOpenAlreadyOpenOrderDialogTextEnd());
    end->setAlignment(Qt::AlignHCenter);
    end->setWordWrap(true);
    column->addWidget(end);
    // The cubit was created without a parent; from here on it is deleted together with the body.
    cubit->setParent(box);
    return box;
}

} // namespace

QWidget *OrderOpenAlreadyOpenDialog::build(QWidget *context, Order order, TillRepository &tills)
{
    auto *cubit = new OrderOpenAlreadyOpenCubit(std::move(order), tills);
    GlobalConfirmDialogOptions options;
    options.bodyContent = body(cubit);
    // Both callbacks are empty, so pressing a button of this dialog triggers nothing here. open()
    // gets its answer from GlobalConfirmDialog::open() instead.
    auto *dialog = new GlobalConfirmDialog(
        GlobalConfirmDialogType::continueWarning, std::move(options), [] {}, [] {}, true, context);
    dialog->setObjectName(QStringLiteral("orderOpenAlreadyOpenDialog"));
    dialog->setAccessibleName(t().orderOpenAlreadyOpenOrderDialogTextStart());
    return dialog;
}

QCoro::Task<std::optional<bool>> OrderOpenAlreadyOpenDialog::open(
    QWidget *context, Order order, TillRepository &tills)
{
    // Creating the cubit already starts the read, so the question does not wait for the till's
    // name before it opens.
    auto *cubit = new OrderOpenAlreadyOpenCubit(std::move(order), tills);
    GlobalConfirmDialogOptions options;
    options.bodyContent = body(cubit);
    co_return co_await GlobalConfirmDialog::open(
        context, GlobalConfirmDialogType::continueWarning, std::move(options));
}
