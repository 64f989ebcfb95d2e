#include "features/receiving/goods_receipt/purchase_order_receivement_created_options_dialog.h"

#include "data/support/flows/start_flow.h"
#include "features/purchasing/purchase_order_open/purchase_order_open_cubit.h"
#include "features/receiving/goods_receipt/send_receivement_to_email_dialog.h"
#include "l10n/localizations.h"
#include "ui/icons/kit_icons.h"
#include "ui/keys/shortcuts.h"
#include "ui/theme/app_theme.h"
#include "ui/widgets/choices/global_checkbox_list_tile_widget.h"
#include "ui/widgets/global_button.h"

#include <QFrame>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QVBoxLayout>

namespace {

constexpr ShortcutConfig kPrintLabels { Qt::Key_L, true };
constexpr ShortcutConfig kEmail { Qt::Key_E, true };

QColor successGreen()
{
    return QColor(0xFF089F3F);
}

QCoro::Task<> runLabels(QPointer<PurchaseOrderReceivementCreatedOptionsDialog> dialog,
    std::function<QCoro::Task<>(QWidget *)> print)
{
    if (dialog && print)
        co_await print(dialog);
}

QCoro::Task<> runEmail(QPointer<QWidget> context, Receivement receivement, QString storeUid,
    QString email, ReceivementRepository *repository)
{
    if (context)
        co_await SendReceivementToEmailDialog::open(
            context, std::move(receivement), std::move(storeUid), std::move(email), *repository);
}

// The dialog has no title: its header is the green mark and the message,
// which the frame needs at its construction.
QWidget *registeredHeader()
{
    auto *header = new QWidget;
    auto *headerRow = new QHBoxLayout(header);
    headerRow->setContentsMargins(20, 20, 20, 8);
    auto *mark = new KitIconWidget(KitIcon::checkCircle, 28);
    mark->setColor(successGreen());
    headerRow->addWidget(mark);
    auto *title = new QLabel(t().purchaseOrderReceivementRegisteredSuccessLabel());
    title->setTextFormat(Qt::PlainText);
    title->setWordWrap(true);
    setTextStyle(title, TextStyleRole::titleMedium);
    title->setObjectName(QStringLiteral("receivementRegisteredTitle"));
    headerRow->addWidget(title, 1);
    return header;
}

} // namespace

PurchaseOrderReceivementCreatedOptionsDialog::PurchaseOrderReceivementCreatedOptionsDialog(
    PurchaseOrderOpenCubit *cubit, PurchaseOrder order, Receivement receivement,
    ReceivementCreatedOptionsServices services, QWidget *parent)
    : GlobalDialog(
        {
            .header = registeredHeader(),
            .width = 400,
            .contentPadding = QMargins(),
            .barrierDismissible = false,
            .onClose = [this] { onCloseDialog(false); },
        },
        parent)
    , m_cubit(cubit)
    , m_order(std::move(order))
    , m_receivement(std::move(receivement))
    , m_services(std::move(services))
    , m_setAsReceived(m_order.allItemsReceived())
    , m_hasLabelPrinter(m_services.hasLabelPrinter && m_services.hasLabelPrinter())
{
    setObjectName(QStringLiteral("purchaseOrderReceivementCreatedOptionsDialog"));
    setAccessibleName(t().purchaseOrderReceivementRegisteredSuccessLabel());
    auto *content = new QWidget;
    auto *column = new QVBoxLayout(content);
    column->setContentsMargins(0, 0, 0, 16);
    column->setSpacing(10);
    auto *divider = new QFrame;
    divider->setFrameShape(QFrame::HLine);
    column->addWidget(divider);
    auto *buttons = new QVBoxLayout;
    buttons->setContentsMargins(20, 0, 20, 0);
    buttons->setSpacing(10);
    if (m_order.allItemsReceived()) {
        m_checkbox = new GlobalCheckboxListTileWidget({
            .title = t().purchaseOrderReceivementSetAsFullyReceivedCheckboxLabel(),
            .value = m_setAsReceived,
            .onChanged = [this](bool value) { m_setAsReceived = value; },
        });
        buttons->addWidget(m_checkbox);
    }
    m_print
        = GlobalButtonSecondary::withShortcutHint(t().printLabels(), [this] { onPrintLabels(); },
            kPrintLabels, { .expandWidth = true, .disabled = !m_hasLabelPrinter });
    buttons->addWidget(m_print);
    m_email = GlobalButtonSecondary::withShortcutHint(t().receivementCreateEmailToSupplierLabel(),
        [this] { onCreateEmail(); }, kEmail, { .expandWidth = true });
    buttons->addWidget(m_email);
    m_close = GlobalButtonPrimary::submit([this] { onCloseDialog(true); },
        { .label = t().close(), .autofocus = true, .expandWidth = true });
    buttons->addWidget(m_close);
    m_back = GlobalButtonSecondary::closeOrDismiss(
        t().back(), [this] { onCloseDialog(false); }, { .expandWidth = true });
    buttons->addWidget(m_back);
    column->addLayout(buttons);
    setContent(content);
    setDialogKeys([this](const QKeyEvent &event) {
        if (event.type() != QEvent::KeyPress || !event.modifiers().testFlag(Qt::ControlModifier))
            return KeyResult::ignored;
        if (event.key() == Qt::Key_E) {
            onCreateEmail();
            return KeyResult::handled;
        }
        if (event.key() == Qt::Key_L && m_hasLabelPrinter) {
            onPrintLabels();
            return KeyResult::handled;
        }
        if (event.key() == Qt::Key_Return || event.key() == Qt::Key_Enter) {
            onCloseDialog(true);
            return KeyResult::handled;
        }
        return KeyResult::ignored;
    });
    // Closed once the backend confirmed the order as received.
    if (m_cubit) {
        m_cubit->listen(
            this, [this](const PurchaseOrderOpenState &, const PurchaseOrderOpenState &now) {
                const auto &change = now.updateStatusState;
                if (change.isComplete() && change.data
                    && change.data->status == PurchaseOrderStatusENUM::received)
                    closeWith(change.data->result.value_or(false));
            });
    }
}

void PurchaseOrderReceivementCreatedOptionsDialog::onCloseDialog(bool result)
{
    if (!m_setAsReceived || !m_cubit) {
        closeWith(result);
        return;
    }
    if (m_cubit->state().updateStatusState.isInProgress())
        return;
    startFlow(m_cubit, m_cubit->onSetAsReceived(result));
}

void PurchaseOrderReceivementCreatedOptionsDialog::onPrintLabels()
{
    if (m_hasLabelPrinter && m_services.printLabels)
        startFlow(this,
            runLabels(QPointer<PurchaseOrderReceivementCreatedOptionsDialog>(this),
                m_services.printLabels));
}

void PurchaseOrderReceivementCreatedOptionsDialog::onCreateEmail()
{
    QString email;
    QString storeUid = m_order.storeUid;
    if (m_cubit) {
        const auto &state = m_cubit->state();
        if (state.supplier.data)
            email = state.supplier.data->email;
        if (state.purchaseOrder.data)
            storeUid = state.purchaseOrder.data->storeUid;
    }
    startFlow(this,
        runEmail(
            QPointer<QWidget>(this), m_receivement, storeUid, email, &m_services.receivements));
}

QCoro::Task<std::optional<bool>> PurchaseOrderReceivementCreatedOptionsDialog::open(
    QWidget *context, PurchaseOrderOpenCubit *cubit, PurchaseOrder order, Receivement receivement,
    ReceivementCreatedOptionsServices services)
{
    auto *dialog = new PurchaseOrderReceivementCreatedOptionsDialog(
        cubit, std::move(order), std::move(receivement), std::move(services), context);
    co_return co_await GlobalDialog::awaitResult<bool>(dialog);
}
