#include "features/purchasing/purchase_order_open/purchase_order_dialog.h"

#include "data/support/flows/start_flow.h"
#include "data/support/money/price.h"
#include "features/purchasing/purchase_order_open/purchase_order_items_table.h"
#include "features/purchasing/purchase_order_open/purchase_order_open_cubit.h"
#include "features/purchasing/widgets/purchase_order_status_chip.h"
#include "features/shared/device_context.h"
#include "l10n/formatting.h"
#include "l10n/localizations.h"
#include "ui/banner/global_banner.h"
#include "ui/display/global_chip_widget.h"
#include "ui/display/rich_text_builder.h"
#include "ui/keys/callback_shortcuts.h"
#include "ui/keys/key_router.h"
#include "ui/keys/shortcuts.h"
#include "ui/theme/app_theme.h"
#include "ui/widgets/global_shortcut_hint_text_widget.h"
#include "ui/widgets/global_working_indicator_widget.h"

#include <QEvent>
#include <QHBoxLayout>
#include <QLabel>
#include <QMouseEvent>
#include <QPointer>
#include <QVBoxLayout>

namespace {

const ShortcutConfig kDetails = ShortcutsHelper::custom(Qt::Key_D, true);

// Shows the detailed amounts while the pointer is held on it.
class DetailsSwitch final : public QWidget {
public:
    DetailsSwitch(PurchaseOrderOpenCubit *cubit, QWidget *parent)
        : QWidget(parent)
        , m_cubit(cubit)
    {
        setObjectName(QStringLiteral("detailsSwitch"));
        setFocusPolicy(Qt::TabFocus);
        m_layout = new QHBoxLayout(this);
        m_layout->setContentsMargins(0, 0, 0, 0);
        render();
        connect(cubit, &CubitBase::stateChanged, this, [this] { render(); });
    }

protected:
    void mousePressEvent(QMouseEvent *) override { m_cubit->onSetShowDetailedAmounts(true); }
    void mouseReleaseEvent(QMouseEvent *) override { m_cubit->onSetShowDetailedAmounts(false); }

private:
    void render()
    {
        const bool shown = m_cubit->state().showDetailedAmounts;
        if (m_hint && m_shown == shown)
            return;
        m_shown = shown;
        delete m_hint;
        const QString text = shown ? t().hideDetails() : t().showDetails();
        m_hint = GlobalShortcutHintTextWidget::custom(kDetails, text);
        m_hint->setAttribute(Qt::WA_TransparentForMouseEvents);
        m_layout->addWidget(m_hint);
        setAccessibleName(text);
    }

    PurchaseOrderOpenCubit *m_cubit;
    QHBoxLayout *m_layout;
    QPointer<QWidget> m_hint;
    bool m_shown = false;
};

QWidget *infoCell(const QString &title, QWidget *value)
{
    auto *cell = new QWidget;
    auto *column = new QVBoxLayout(cell);
    column->setContentsMargins(0, 0, 0, 0);
    column->setSpacing(4);
    column->addWidget(kitText(title, TextStyleRole::labelMedium, SpanStyle { .weight = 600 }, 1));
    column->addWidget(value);
    return cell;
}

QWidget *infoText(const QString &text)
{
    return kitText(text, TextStyleRole::bodyMedium, {}, 2);
}

QWidget *infoRow(const PurchaseOrderOpenState &s)
{
    const PurchaseOrder &order = *s.purchaseOrder.data;
    auto *row = new QWidget;
    row->setObjectName(QStringLiteral("purchaseOrderInfoRow"));
    auto *layout = new QHBoxLayout(row);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->setSpacing(24);
    auto *supplier
        = GlobalChipWidget::colorByNameHash(kitText(order.supplierName, TextStyleRole::bodyMedium,
                                                SpanStyle { .color = QColor(Qt::white) }, 1),
            order.supplierUid);
    layout->addWidget(infoCell(t().supplier(), supplier));
    layout->addWidget(infoCell(t().status(), purchaseOrderStatusChip(order.status)));
    layout->addWidget(infoCell(t().store(), infoText(order.storeName)));
    QString currency = s.currencyCode();
    if (!s.isCurrencyDefault() && order.currency.exchangeRate > 0)
        currency += QStringLiteral(" (") + toPrice(order.currency.exchangeRate).displayable()
            + QStringLiteral(")");
    layout->addWidget(infoCell(t().currency(), infoText(currency)));
    layout->addWidget(infoCell(t().discount(),
        infoText(toPrice(order.discountRate).displayable() + QStringLiteral(" %"))));
    layout->addWidget(infoCell(t().freightCost(), infoText(toPrice(order.freight).displayable())));
    layout->addWidget(
        infoCell(t().totalCost(), infoText(toPrice(order.totalCost()).displayable())));
    layout->addWidget(infoCell(t().createdBy(),
        infoText(order.createdBy + QStringLiteral("\n") + formatDateTime(order.createdAt))));
    if (!order.note.isEmpty())
        layout->addWidget(infoCell(t().note(), infoText(order.note)), 1);
    layout->addStretch(1);
    return row;
}

} // namespace

bool PurchaseOrderDialog::isActiveStatus(PurchaseOrderStatusENUM status)
{
    using S = PurchaseOrderStatusENUM;
    return status == S::new_ || status == S::partiallyReceived || status == S::sentToSupplier
        || status == S::inTransit;
}

namespace {

GlobalDialogArgs frameArgs(QLabel *title, std::function<void()> onClose)
{
    GlobalDialogArgs args;
    args.onClose = std::move(onClose);
    args.header = title;
    args.fullWidth = true;
    args.fullHeight = true;
    args.barrierDismissible = false;
    args.contentPadding = { 20, 20, 20, 20 };
    return args;
}

} // namespace

PurchaseOrderDialog::PurchaseOrderDialog(PurchasingRepositories repositories, QWidget *parent)
    : PurchaseOrderDialog(repositories, new QLabel, parent)
{
}

PurchaseOrderDialog::PurchaseOrderDialog(
    PurchasingRepositories repositories, QLabel *title, QWidget *parent)
    // A close always asks the opener to refresh, whichever way it came.
    : GlobalDialog(frameArgs(title, [this] { closeWithRefresh(); }), parent)
    , m_cubit(new PurchaseOrderOpenCubit(repositories, this))
    , m_title(title)
{
    setObjectName(QStringLiteral("purchaseOrderDialog"));
    m_title->setTextFormat(Qt::PlainText);
    setTextStyle(m_title, TextStyleRole::titleLarge);
    m_body = new QWidget;
    m_bodyLayout = new QVBoxLayout(m_body);
    m_bodyLayout->setContentsMargins(0, 0, 0, 0);
    m_bodyLayout->setSpacing(20);
    setContent(m_body);
    addKeyHandler(m_body, shortcutsHandler(ShortcutsHelper::createBindings({ kDetails.bind([this] {
        if (m_cubit->state().purchaseOrder.data)
            m_cubit->onToggleShowDetailedAmounts();
    }) })));
    connect(m_cubit, &CubitBase::stateChanged, this, [this] { render(); });
    listen();
    render();
}

void PurchaseOrderDialog::closeWithRefresh()
{
    closeWith(PurchaseOrderDialogResult { .refresh = true });
}

void PurchaseOrderDialog::listen()
{
    // Every outcome lives in one state: each is announced once.
    m_cubit->listen(this, [](const PurchaseOrderOpenState &, const PurchaseOrderOpenState &now) {
        const QList<std::optional<QString>> errors { now.updateStatusState.error,
            now.updateGeneralDataState.error, now.addItemState.error, now.updateItemState.error,
            now.deleteItemState.error, now.promptUpdateSupplierProductPurchasePriceState.error };
        for (const auto &error : errors) {
            if (error) {
                GlobalBanner::showErrorBanner(*error);
                return;
            }
        }
        if (now.updateItemState.isComplete() && now.updateItemState.data)
            GlobalBanner::showSuccessBanner(
                t().purchaseOrderProductEditedBannerText(now.updateItemState.data->productName));
    });
}

void PurchaseOrderDialog::render()
{
    const auto &s = m_cubit->state();
    if (s.purchaseOrder.data)
        m_title->setText(
            t().purchaseNumberAbbr() + QStringLiteral(" ") + s.purchaseOrder.data->purchaseNumber);
    else
        m_title->setText(t().purchaseNumberAbbr());
    setAccessibleName(m_title->text());
    renderBody();
}

void PurchaseOrderDialog::renderBody()
{
    const auto &s = m_cubit->state();
    const auto clear = [this] {
        while (QLayoutItem *entry = m_bodyLayout->takeAt(0)) {
            if (QWidget *w = entry->widget())
                w->deleteLater();
            delete entry;
        }
        m_infoRow = nullptr;
        m_details = nullptr;
        m_table = nullptr;
        m_builtActive.reset();
    };
    if (!s.purchaseOrder.data) {
        if (m_bodyLayout->count() == 1 && !s.purchaseOrder.isError())
            return;
        clear();
        if (s.purchaseOrder.isError()) {
            auto *error = kitText(*s.purchaseOrder.error, TextStyleRole::bodyLarge, {}, 4);
            error->setObjectName(QStringLiteral("purchaseOrderLoadError"));
            m_bodyLayout->addWidget(error, 1, Qt::AlignCenter);
        } else {
            m_bodyLayout->addWidget(new GlobalWorkingIndicatorWidget(32), 1, Qt::AlignCenter);
        }
        return;
    }
    const PurchaseOrder &order = *s.purchaseOrder.data;
    const bool active = isActiveStatus(order.status);
    if (m_builtActive != active || m_builtStatus != order.status || !m_table) {
        clear();
        m_builtActive = active;
        m_builtStatus = order.status;
        m_infoRow = infoRow(s);
        m_bodyLayout->addWidget(m_infoRow);
        auto *detailsRow = new QHBoxLayout;
        detailsRow->addStretch(1);
        m_details = new DetailsSwitch(m_cubit, m_body);
        detailsRow->addWidget(m_details);
        m_bodyLayout->addLayout(detailsRow);
        m_table = new PurchaseOrderItemsTableWidget(m_cubit, active, m_body);
        QPointer<QWidget> details(m_details);
        m_table->setOnLeave([details] {
            if (details)
                details->setFocus(Qt::OtherFocusReason);
        });
        m_bodyLayout->addWidget(m_table, 1);
        addKeyHandler(m_details, [this](const QKeyEvent &event) {
            if (event.type() == QEvent::KeyPress && event.key() == Qt::Key_Down
                && event.modifiers() == Qt::NoModifier && m_table) {
                m_table->focusFirstRow();
                return KeyResult::handled;
            }
            return KeyResult::ignored;
        });
        m_table->focusFirstRow();
        return;
    }
    // The information row follows the order (totals, discount).
    QWidget *fresh = infoRow(s);
    delete m_bodyLayout->replaceWidget(m_infoRow, fresh);
    m_infoRow->deleteLater();
    m_infoRow = fresh;
}

PurchaseOrderDialog *PurchaseOrderDialog::build(QWidget *context,
    PurchasingRepositories repositories, QString purchaseOrderUid, QString storeUid)
{
    auto *dialog = new PurchaseOrderDialog(repositories, context);
    startFlow(
        dialog->cubit(), dialog->cubit()->onInit(std::move(purchaseOrderUid), std::move(storeUid)));
    return dialog;
}

QCoro::Task<std::optional<PurchaseOrderDialogResult>> PurchaseOrderDialog::open(QWidget *context,
    PurchasingRepositories repositories, QString purchaseOrderUid, QString storeUid)
{
    auto *dialog = build(context, repositories, std::move(purchaseOrderUid), std::move(storeUid));
    co_return co_await GlobalDialog::awaitResult<PurchaseOrderDialogResult>(dialog);
}
