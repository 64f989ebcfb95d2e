/*
 * Shows one purchase order and turns the states of its cubit into widgets, banners and the closing
 * of the dialog. User actions go to the cubit, and each new state comes back by two ways: render()
 * updates the title, status chip and body, while onStateChanged() compares the state before with
 * the one now to move the overlay, announce outcomes or close with a result. renderBody() builds
 * the parts for a status and afterwards feeds only the information row itself. The order is absent
 * until it has loaded, so purchaseOrder.data has to be tested before it is read.
 */
#include "features/purchasing/purchase_order_open/purchase_order_dialog.h"
#include "features/shared/address/address_info_blocks.h"

#include "data/support/flows/start_flow.h"
#include "data/support/money/price.h"
#include "features/purchasing/purchase_order_open/purchase_order_actions_widget.h"
#include "features/purchasing/purchase_order_open/purchase_order_amount_dialogs.h"
#include "features/purchasing/purchase_order_open/purchase_order_items_table.h"
#include "features/purchasing/purchase_order_open/purchase_order_open_cubit.h"
#include "features/purchasing/purchase_order_open/purchase_order_paste.h"
#include "features/purchasing/widgets/purchase_order_status_chip.h"
#include "features/shared/device_context.h"
#include "l10n/formatting.h"
#include "l10n/localizations.h"
#include "ui/banner/global_banner.h"
#include "ui/display/global_chip_widget.h"
#include "ui/display/key_value_widgets.h"
#include "ui/display/rich_text_builder.h"
#include "ui/keys/callback_shortcuts.h"
#include "ui/keys/key_router.h"
#include "ui/keys/shortcuts.h"
#include "ui/overlay/global_loading_overlay_widget.h"
#include "ui/theme/app_theme.h"
#include "ui/theme/color_theme.h"
#include "ui/widgets/global_shortcut_hint_text_widget.h"
#include "ui/widgets/global_working_indicator_widget.h"

#include <QEvent>
#include <QHBoxLayout>
#include <QLabel>
#include <QMouseEvent>
#include <QPointer>
#include <QResizeEvent>
#include <QVBoxLayout>

namespace {

// The hint text and the key binding of the dialog both use this one definition, so the key shown
// is the key that works.
const ShortcutConfig kDetails = ShortcutsHelper::custom(Qt::Key_D, true);

// Shows the detailed amounts while the pointer is held on it.
class DetailsSwitch final : public QWidget {
public:
    DetailsSwitch(PurchaseOrderOpenCubit *cubit, QWidget *parent)
        : QWidget(parent)
        , m_cubit(cubit)
    {
        setObjectName(QStringLiteral("detailsSwitch"));
        // No stop of the Tab chain: it would show no focus and take no key;
        // the keyboard has the activator with D, anywhere in the dialog.
        setFocusPolicy(Qt::NoFocus);
        m_layout = new QHBoxLayout(this);
        m_layout->setContentsMargins(0, 0, 0, 0);
        render();
        connect(cubit, &CubitBase::stateChanged, this, [this] { render(); });
    }

protected:
    // Press and release set fixed values and don't toggle. If the details were already on through
    // the shortcut, a press leaves them on and the release turns them off.
    void mousePressEvent(QMouseEvent *) override { m_cubit->onSetShowDetailedAmounts(true); }
    void mouseReleaseEvent(QMouseEvent *) override { m_cubit->onSetShowDetailedAmounts(false); }

private:
    void render()
    {
        // The cubit signals changes of the whole order, so the hint is replaced only when its text
        // would differ. The test for m_hint matters on the first call: shown and m_shown are then
        // both false, and without it no hint would be made.
        const bool shown = m_cubit->state().showDetailedAmounts;
        if (m_hint && m_shown == shown)
            return;
        m_shown = shown;
        delete m_hint;
        const QString text = shown ? t().hideDetails() : t().showDetails();
        m_hint = GlobalShortcutHintTextWidget::custom(kDetails, text);
        // The press has to land on the switch and not on the hint: the press changes the state,
        // which deletes the hint while the button is still down. The switch survives that and so
        // receives the release.
        m_hint->setAttribute(Qt::WA_TransparentForMouseEvents);
        m_layout->addWidget(m_hint);
        setAccessibleName(text);
    }

    PurchaseOrderOpenCubit *m_cubit;
    QHBoxLayout *m_layout;
    QPointer<QWidget> m_hint;
    bool m_shown = false;
};

QWidget *plainTextLabel(const QString &text, SpanStyle style = {}, std::optional<int> lines = {})
{
    return kitText(text, TextStyleRole::bodyMedium, style, lines);
}

// Both blocks fill the same struct by position, so the values must keep the order of its fields.
// The supplier gives seven values; the delivery address gives five and leaves the phone and e-mail
// at their defaults.
QWidget *addresses(const PurchaseOrder &order, const Supplier &supplier)
{
    auto *cell = new QWidget;
    cell->setObjectName(QStringLiteral("purchaseOrderAddresses"));
    auto *row = new QHBoxLayout(cell);
    row->setContentsMargins(0, 0, 0, 0);
    row->setSpacing(12);
    row->addWidget(
        AddressInfoBlocks::block(PurchaseOrderAddressInfo { t().supplier(), supplier.name,
            supplier.address, supplier.postalCode, supplier.city, supplier.phone, supplier.email }),
        1);
    auto *arrow = kitText(QStringLiteral("→"), TextStyleRole::titleLarge, {}, 1);
    row->addWidget(arrow, 0, Qt::AlignVCenter);
    row->addWidget(AddressInfoBlocks::block(
                       PurchaseOrderAddressInfo { t().deliveryAddress(), order.deliveryName,
                           order.deliveryAddress, order.deliveryPostalCode, order.deliveryCity }),
        1);
    return cell;
}

using Entries = QList<std::pair<QWidget *, QWidget *>>;

void addEntry(Entries &entries, const QString &key, QWidget *value)
{
    entries << std::pair<QWidget *, QWidget *> {
        plainTextLabel(key, SpanStyle { .weight = 700 }, 2), value
    };
}

QWidget *keyValues(Entries entries, const QString &name)
{
    auto *list
        = new GlobalIntrinsicKeyValuesWidget({ .entries = std::move(entries), .columnGap = 12 });
    list->setObjectName(name);
    return list;
}

// The external id, the supplier's reference and the reservation date get a row only when they are
// set. The note keeps its row even when empty.
QWidget *orderFacts(const PurchaseOrder &order)
{
    Entries entries;
    addEntry(
        entries, t().createdBy(), plainTextLabel(formatByLine(order.createdBy, order.createdAt)));
    addEntry(entries, t().lastModifiedBy(),
        plainTextLabel(formatByLine(order.lastModifiedBy, order.lastModifiedAt)));
    if (!order.externalId.isEmpty())
        addEntry(entries, t().externalId(), plainTextLabel(order.externalId));
    if (!order.supplierReferenceNumber.isEmpty())
        addEntry(entries, t().supplierReferenceNumberAbbr(),
            plainTextLabel(order.supplierReferenceNumber));
    addEntry(entries, t().note(), plainTextLabel(order.note, {}, 2));
    if (order.reserveAfter)
        addEntry(entries, t().purchaseOrderReservationsAllowedAfterLabel(),
            plainTextLabel(formatDate(*order.reserveAfter)));
    return keyValues(std::move(entries), QStringLiteral("purchaseOrderFacts"));
}

// The state must hold an order, as it is read without a test; InfoRow::rebuild() checks that
// first. An order in the default currency gives three rows: goods, freight and total. One in
// another currency gives five, with the currency in front and the total in local currency at the
// end.
QWidget *amounts(const PurchaseOrderOpenState &s)
{
    const PurchaseOrder &order = *s.purchaseOrder.data;
    const auto money
        = [](qint64 hundredths) { return plainTextLabel(toPrice(hundredths).displayable()); };
    Entries entries;
    const bool foreign = !s.isCurrencyDefault();
    if (foreign)
        addEntry(entries, t().currency(), plainTextLabel(s.currencyCode()));
    addEntry(entries, t().purchaseOrderTotalExcludingFreightLabel(),
        money(order.totalCostWithoutFreight()));
    addEntry(entries, t().freightCost(), money(order.freight));
    // With the code EUR the label reads as the word for total followed by (EUR); with no code it
    // is the word alone, without empty brackets.
    const auto totalIn = [](const QString &code) {
        return code.isEmpty() ? t().total()
                              : t().total() + QStringLiteral(" (") + code + QStringLiteral(")");
    };
    addEntry(entries, totalIn(s.currencyCode()), money(order.totalCost()));
    if (foreign)
        addEntry(entries, totalIn(shared_device::info().currencyCode()),
            money(order.totalCostInLocalCurrency()));
    return keyValues(std::move(entries), QStringLiteral("purchaseOrderAmounts"));
}

// Who supplies and where the goods go, the order's facts, and its amounts,
// sharing the width 2 : 1 : 1; below a width where the facts and amounts
// would wrap word by word, the addresses take a row of their own above them.
class InfoRow final : public QWidget {
public:
    InfoRow()
    {
        setObjectName(QStringLiteral("purchaseOrderInfoRow"));
        m_column = new QVBoxLayout(this);
        m_column->setContentsMargins(0, 0, 0, 0);
    }

    // Keeps a copy of the state, because a later resize has to rebuild the row without a new state
    // at hand.
    void showState(const PurchaseOrderOpenState &s)
    {
        m_state = s;
        rebuild();
    }

protected:
    void resizeEvent(QResizeEvent *event) override
    {
        QWidget::resizeEvent(event);
        // Rebuilds only when the width crosses the limit, not on each step of a resize. From 1200
        // to 1100 nothing happens, as 1100 still counts as wide; at 1099 the addresses move to
        // their own row. Before the first showState() there is nothing to build from.
        if (m_state && isNarrow() != m_narrow)
            rebuild();
    }

private:
    static constexpr int kSideBySideWidth = 1100;

    bool isNarrow() const { return width() < kSideBySideWidth; }

    void rebuild()
    {
        const PurchaseOrderOpenState &s = *m_state;
        if (!s.purchaseOrder.data)
            return;
        // Remembers which arrangement is being built, for resizeEvent() to compare with. A new row
        // that has no place in a layout yet is narrower than the limit, so it starts stacked and
        // changes on its first wide resize.
        m_narrow = isNarrow();
        // Deleted at once and not later, so the old content never shares the column with the new.
        // The guarded pointer is null on the first call, where delete does nothing.
        delete m_inner;
        const PurchaseOrder &order = *s.purchaseOrder.data;
        // The supplier is separate from the order in the state and may be absent; its block is
        // then filled from an empty supplier, and the delivery address and amounts still show.
        const Supplier supplier = s.supplier.data.value_or(Supplier {});
        if (!m_narrow) {
            m_inner = new GlobalDialogHeaderBox(
                { { 2, addresses(order, supplier) }, { 1, orderFacts(order) }, { 1, amounts(s) } });
        } else {
            m_inner = new QWidget;
            auto *rows = new QVBoxLayout(m_inner);
            rows->setContentsMargins(0, 0, 0, 0);
            rows->setSpacing(8);
            rows->addWidget(new GlobalDialogHeaderBox({ { 1, addresses(order, supplier) } }));
            rows->addWidget(
                new GlobalDialogHeaderBox({ { 1, orderFacts(order) }, { 1, amounts(s) } }));
        }
        m_column->addWidget(m_inner);
    }

    QVBoxLayout *m_column;
    QPointer<QWidget> m_inner;
    std::optional<PurchaseOrderOpenState> m_state;
    bool m_narrow = false;
};

} // namespace

// Four statuses count as active, a partly received order among them. The answer decides whether
// the actions row offers adding products and is also passed to the items table. A status not
// listed here is treated as inactive, so a new one has to be added by hand if its order should
// stay active.
bool PurchaseOrderDialog::isActiveStatus(PurchaseOrderStatusENUM status)
{
    using S = PurchaseOrderStatusENUM;
    return status == S::new_ || status == S::partiallyReceived || status == S::sentToSupplier
        || status == S::inTransit;
}

namespace {

// The title and, once the order is in, its status chip beside it.
QWidget *headerOf(QLabel *title)
{
    auto *header = new QWidget;
    auto *row = new QHBoxLayout(header);
    row->setContentsMargins(0, 0, 0, 0);
    row->setSpacing(12);
    row->addWidget(title);
    auto *chip = new QWidget(header);
    // The constructor finds the holder by this name. If the two names differ, m_statusHolder stays
    // null and render() leaves out the chip without any message.
    chip->setObjectName(QStringLiteral("purchaseOrderStatusHolder"));
    auto *chipRow = new QHBoxLayout(chip);
    chipRow->setContentsMargins(0, 0, 0, 0);
    row->addWidget(chip, 0, Qt::AlignVCenter);
    row->addStretch(1);
    return header;
}

// The label is placed in the header here but stays in the caller's hands: the dialog keeps the
// same pointer and render() writes the title into it.
GlobalDialogArgs orderFrameArgs(QLabel *title, std::function<void()> onClose)
{
    GlobalDialogArgs args;
    args.onClose = std::move(onClose);
    args.header = headerOf(title);
    args.fullWidth = true;
    args.fullHeight = true;
    args.barrierDismissible = false;
    args.contentPadding = { 20, 20, 20, 20 };
    return args;
}

} // namespace

// The label is needed twice, for the frame that the base class is built with and for m_title. It
// is therefore made before either and passed on to the second constructor.
PurchaseOrderDialog::PurchaseOrderDialog(PurchasingRepositories repositories, QWidget *parent)
    : PurchaseOrderDialog(repositories, new QLabel, parent)
{
}

PurchaseOrderDialog::PurchaseOrderDialog(
    PurchasingRepositories repositories, QLabel *title, QWidget *parent)
    // A close always asks the opener to refresh, whichever way it came.
    : GlobalDialog(orderFrameArgs(title, [this] { closeWithRefresh(); }), parent)
    , m_cubit(new PurchaseOrderOpenCubit(repositories, this))
    , m_title(title)
{
    setObjectName(QStringLiteral("purchaseOrderDialog"));
    m_title->setTextFormat(Qt::RichText);
    // The layout in headerOf() made the header the parent of the title, so the chip's holder is
    // found by looking among the children of that parent.
    m_statusHolder = m_title->parentWidget()->findChild<QWidget *>(
        QStringLiteral("purchaseOrderStatusHolder"));
    setTextStyle(m_title, TextStyleRole::titleLarge);
    m_body = new QWidget;
    m_bodyLayout = new QVBoxLayout(m_body);
    m_bodyLayout->setContentsMargins(0, 0, 0, 0);
    m_bodyLayout->setSpacing(20);
    setContent(m_body);
    // The primary action's button shows the submit key: anywhere in the
    // dialog it runs Continue or Receive, as the button does.
    const auto primary = [this] {
        // Both submit keys end here. Without a loaded order, a built actions row or a primary
        // action for the present state, the key does nothing.
        if (m_actions && m_cubit->state().purchaseOrder.data
            && m_cubit->state().primaryAction() != PurchaseOrderPrimaryActionENUM::none)
            m_actions->runPrimaryAction();
    };
    addKeyHandler(m_body,
        shortcutsHandler(ShortcutsHelper::createBindings({
            kDetails.bind([this] {
                if (m_cubit->state().purchaseOrder.data)
                    m_cubit->onToggleShowDetailedAmounts();
            }),
            ShortcutsHelper::defined().submit.bind(primary),
            ShortcutsHelper::defined().submitNumpad.bind(primary),
        })));
    // Connected before the first render, which has to be called by hand: no change has been
    // signalled yet, and without it the body would stay empty until one is.
    connect(m_cubit, &CubitBase::stateChanged, this, [this] { render(); });
    listen();
    render();
}

PurchaseOrderDialog::~PurchaseOrderDialog()
{
    // Its state holder is a child, still here: the lines added so far stay.
    const auto &s = m_cubit->state();
    // Only a run still under way is announced, with its count so far, such as 3 of 10 rows. A run
    // that has ended was already handled in onStateChanged().
    if (s.addPastedTableItemsState.isInProgress())
        announcePasteEndedWithItsWindow(s.pastedRowsRun.added, s.pastedRowsRun.total);
}

// The dialog can be destroyed while the question is open, so it is held by a guarded pointer and
// tested again after the wait. The prompt is taken by value for the same reason: it has to outlast
// the state it came from.
QCoro::Task<> PurchaseOrderDialog::askSupplierPrice(
    QPointer<PurchaseOrderDialog> dialog, SupplierProductPurchasePriceUpdatePrompt prompt)
{
    if (!dialog || !dialog->m_cubit->state().supplier.data)
        co_return;
    const PurchaseOrderOpenState &s = dialog->m_cubit->state();
    // The values from the state are read before the wait. Nothing uses the reference to the state
    // after it, when the state may have changed or gone.
    auto ask = openUpdateSupplierProductPurchasePriceDialog(
        dialog, s.currencyCode(), prompt.unitPrice, prompt.purchasePrice, s.supplier.data->name);
    const bool yes = co_await std::move(ask);
    if (dialog && yes)
        co_await dialog->m_cubit->onUpdateSupplierProductPurchasePrice(
            prompt.unitPrice, prompt.supplierProductUid, prompt.supplierSku);
}

// The result names no order. The closes in onStateChanged() after sending, deleting or archiving
// also ask for a refresh, but hand the order over as well.
void PurchaseOrderDialog::closeWithRefresh()
{
    closeWith(PurchaseOrderDialogResult { .refresh = true });
}

void PurchaseOrderDialog::listen()
{
    // Every outcome lives in one state: each is announced once.
    m_cubit->listen(
        this, [this](const PurchaseOrderOpenState &before, const PurchaseOrderOpenState &now) {
            onStateChanged(before, now);
        });
}

void PurchaseOrderDialog::onStateChanged(
    const PurchaseOrderOpenState &before, const PurchaseOrderOpenState &now)
{
    auto &overlay = GlobalLoadingOverlayWidget::of(this);
    const auto error = [](const std::optional<QString> &text) {
        GlobalBanner::showErrorBanner(text.value_or(t().somethingWentWrong()));
    };
    const QString number
        = now.purchaseOrder.data ? now.purchaseOrder.data->purchaseNumber : QString();
    // The overlay follows the operations that block the dialog while they
    // run; pasted rows have their own progress window, with a stop.
    const bool blocking = now.updateGeneralDataState.isInProgress()
        || now.updateStatusState.isInProgress() || now.downloadOrderAsPdfState.isInProgress()
        || now.printOrderAsPdfState.isInProgress() || now.deleteOrderState.isInProgress()
        || now.archiveOrderState.isInProgress() || now.recalculateFreightCostState.isInProgress()
        || now.updateSupplierProductPurchasePriceState.isInProgress();
    // This list has to name the same operations as the one above. One missing here would call
    // show() again on each change while it runs, and never hide() when it ends.
    const bool wasBlocking = before.updateGeneralDataState.isInProgress()
        || before.updateStatusState.isInProgress() || before.downloadOrderAsPdfState.isInProgress()
        || before.printOrderAsPdfState.isInProgress() || before.deleteOrderState.isInProgress()
        || before.archiveOrderState.isInProgress()
        || before.recalculateFreightCostState.isInProgress()
        || before.updateSupplierProductPurchasePriceState.isInProgress();
    if (blocking && !wasBlocking)
        overlay.show();
    else if (!blocking && wasBlocking)
        overlay.hide();

    // At most one error is announced for a change: the first in this order that is present.
    for (const auto *state :
        { &now.addItemState.error, &now.updateItemState.error, &now.deleteItemState.error,
            &now.addPastedTableItemsState.error, &now.sendOrderToEmailState.error,
            &now.printOrderAsPdfState.error, &now.downloadOrderAsPdfState.error,
            &now.deleteOrderState.error, &now.archiveOrderState.error,
            &now.updateGeneralDataState.error, &now.recalculateFreightCostState.error,
            &now.promptUpdateSupplierProductPurchasePriceState.error,
            &now.updateSupplierProductPurchasePriceState.error, &now.updateStatusState.error }) {
        if (*state) {
            error(*state);
            break;
        }
    }
    // A run that went through to its end gets no banner here; only one the user stopped does, with
    // the rows added and the total. The comparison with the state before limits it to the change
    // that completes the run.
    if (now.addPastedTableItemsState.isComplete() && !before.addPastedTableItemsState.isComplete()
        && now.pastedRowsRun.stopRequested)
        GlobalBanner::showWarningBanner(
            t().purchaseOrderPasteStoppedMessage(now.pastedRowsRun.added, now.pastedRowsRun.total));
    if (now.updateItemState.isComplete() && now.updateItemState.data)
        GlobalBanner::showSuccessBanner(
            t().purchaseOrderProductEditedBannerText(now.updateItemState.data->productName));
    if (now.updateGeneralDataState.isComplete() && !before.updateGeneralDataState.isComplete())
        GlobalBanner::showSuccessBanner(t().purchaseOrderWasUpdated(number));
    if (now.downloadOrderAsPdfState.isComplete() && now.downloadOrderAsPdfState.data)
        GlobalBanner::showSuccessBanner(t().fileWasDownloaded(*now.downloadOrderAsPdfState.data));
    if (now.recalculateFreightCostState.isComplete() && now.purchaseOrder.data)
        GlobalBanner::showSuccessBanner(t().purchaseOrderFreightCostRecalculatedSuccessBannerText(
            toPrice(now.purchaseOrder.data->freight).displayable()));
    if (now.updateSupplierProductPurchasePriceState.isComplete())
        GlobalBanner::showSuccessBanner(
            t().purchaseOrderSupplierProductPurchasePriceUpdatedBannerText());
    // A status update closes the dialog only when the order is now sent to the supplier. After any
    // other status the dialog stays open and render() shows the new one.
    if (now.updateStatusState.isComplete() && now.purchaseOrder.data
        && now.purchaseOrder.data->status == PurchaseOrderStatusENUM::sentToSupplier) {
        GlobalBanner::showSuccessBanner(
            t().purchaseOrderStatusUpdated(number, label(PurchaseOrderStatusENUM::sentToSupplier)));
        // An e-mail that failed after the status changed keeps its banner.
        if (now.sendOrderToEmailState.isError())
            error(now.sendOrderToEmailState.error);
        closeWith(
            PurchaseOrderDialogResult { .refresh = true, .purchaseOrder = now.purchaseOrder.data });
        // Returns because the dialog is closing: the supplier price question further down must not
        // open on top of it. The same holds for deleting and archiving.
        return;
    }
    if (now.deleteOrderState.isComplete()) {
        GlobalBanner::showSuccessBanner(t().purchaseOrderWasDeleted(number));
        closeWith(
            PurchaseOrderDialogResult { .refresh = true, .purchaseOrder = now.purchaseOrder.data });
        return;
    }
    if (now.archiveOrderState.isComplete()) {
        GlobalBanner::showSuccessBanner(t().purchaseOrderWasArchived(number));
        closeWith(
            PurchaseOrderDialogResult { .refresh = true, .purchaseOrder = now.purchaseOrder.data });
        return;
    }
    // The question needs the supplier's name, so it is asked only when the supplier is in the
    // state too. It runs as a flow of its own, as this handler can't wait for the answer.
    if (now.promptUpdateSupplierProductPurchasePriceState.isComplete()
        && now.promptUpdateSupplierProductPurchasePriceState.data && now.supplier.data)
        startFlow(
            this, askSupplierPrice(this, *now.promptUpdateSupplierProductPurchasePriceState.data));
}

void PurchaseOrderDialog::render()
{
    const auto &s = m_cubit->state();
    if (s.purchaseOrder.data) {
        const PurchaseOrder &order = *s.purchaseOrder.data;
        // The number and store come from the backend: shown as the
        // characters they are.
        const auto strong = [](const QString &text) {
            return QStringLiteral("<span style=\"font-weight:600\">") + text.toHtmlEscaped()
                + QStringLiteral("</span>");
        };
        m_title->setText(t().purchaseOrder().toHtmlEscaped() + QStringLiteral(" ")
            + strong(order.purchaseNumber) + QStringLiteral(" | ") + t().store().toHtmlEscaped()
            + QStringLiteral(" ") + strong(order.storeName));
        setAccessibleName(t().purchaseOrder() + QStringLiteral(" ") + order.purchaseNumber);
        // The chip is replaced only when the status differs from the one shown. Taking an entry
        // out of a layout frees neither the entry nor its widget, so both are deleted before the
        // new chip goes in.
        if (m_statusHolder && m_shownStatus != order.status) {
            m_shownStatus = order.status;
            while (QLayoutItem *entry = m_statusHolder->layout()->takeAt(0)) {
                delete entry->widget();
                delete entry;
            }
            m_statusHolder->layout()->addWidget(purchaseOrderStatusChip(order.status));
        }
    } else {
        m_title->setText(t().purchaseOrder().toHtmlEscaped());
        setAccessibleName(t().purchaseOrder());
    }
    renderBody();
}

void PurchaseOrderDialog::renderBody()
{
    const auto &s = m_cubit->state();
    // Empties the layout and forgets the parts, so that nothing below uses a pointer to a widget
    // on its way out. Resetting m_builtActive also makes the next state with an order build
    // everything again.
    const auto clear = [this] {
        while (QLayoutItem *entry = m_bodyLayout->takeAt(0)) {
            if (QWidget *w = entry->widget()) {
                // Out of sight at once: the loading indicator never shows
                // beside the order it waited for.
                w->hide();
                // Deletion waits for the event loop, because a change of state can start in an
                // event handler of one of these very widgets.
                w->deleteLater();
            }
            delete entry;
        }
        m_infoRow = nullptr;
        m_details = nullptr;
        m_table = nullptr;
        m_actions = nullptr;
        m_builtActive.reset();
    };
    if (!s.purchaseOrder.data) {
        // A single entry means that the indicator or message of an earlier call is already up;
        // leaving it avoids restarting the indicator on each change. A built order fills four
        // entries and an empty layout none, so both go on to be replaced.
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
    // The parts are built again only for another status or when there is no table yet. Other
    // changes keep the widgets, and with them the focus of whoever is working in the table.
    if (m_builtActive != active || m_builtStatus != order.status || !m_table) {
        clear();
        m_builtActive = active;
        m_builtStatus = order.status;
        auto *info = new InfoRow;
        info->showState(s);
        m_infoRow = info;
        m_bodyLayout->addWidget(m_infoRow);
        QPointer<PurchaseOrderDialog> self(this);
        m_actions = new GeneralPurchaseOrderActionsWidget(m_cubit,
            { .onCloseDialog =
                    [self] {
                        if (self)
                            self->closeWithRefresh();
                    },
                .noteTakesFocus = !active,
                .withAddProducts = active },
            m_body);
        m_bodyLayout->addWidget(m_actions);
        auto *detailsRow = new QHBoxLayout;
        detailsRow->addStretch(1);
        m_details = new DetailsSwitch(m_cubit, m_body);
        detailsRow->addWidget(m_details);
        m_bodyLayout->addLayout(detailsRow);
        m_table = new PurchaseOrderItemsTableWidget(m_cubit, active, m_body);
        QPointer<QWidget> details(m_details);
        // When the focus leaves the table it goes to the details switch. That works although the
        // switch is no Tab stop, as setFocus() doesn't look at the focus policy.
        m_table->setOnLeave([details] {
            if (details)
                details->setFocus(Qt::OtherFocusReason);
        });
        QPointer<QWidget> actions(m_actions);
        // The actions row is built again on the same change: the button to
        // focus is the one it shows next, known once that is done.
        const auto focusAdd = [actions, details] {
            QWidget *add = nullptr;
            // More than one button can carry this name while the actions row is being replaced, so
            // hidden ones are passed over and the last remaining one is taken. Without any, the
            // focus falls back to the details switch.
            for (QWidget *w : actions
                    ? actions->findChildren<QWidget *>(QStringLiteral("purchaseOrderAddProducts"))
                    : QList<QWidget *> {})
                if (!w->isHidden())
                    add = w;
            QWidget *to = add ? add : details.data();
            if (!to)
                return;
            // Qt shows a widget newly added to a visible parent's layout only on a later turn of
            // the event loop. Showing it now lets it take the focus at once.
            if (!to->isVisible() && to->parentWidget() && to->parentWidget()->isVisible())
                to->show();
            to->setFocus(Qt::OtherFocusReason);
        };
        m_table->setOnEmptied([actions, focusAdd] {
            // Queued, so that it runs after the present change has been worked through. With the
            // actions row as context, the call is dropped if that row is destroyed first.
            if (actions)
                QMetaObject::invokeMethod(actions, focusAdd, Qt::QueuedConnection);
        });
        m_bodyLayout->addWidget(m_table, 1);
        // The way back from the details switch: Down enters the table at its first row, the
        // counterpart of the handler set with setOnLeave().
        addKeyHandler(m_details, [this](const QKeyEvent &event) {
            if (event.type() == QEvent::KeyPress && event.key() == Qt::Key_Down
                && event.modifiers() == Qt::NoModifier && m_table) {
                m_table->focusFirstRow();
                return KeyResult::handled;
            }
            return KeyResult::ignored;
        });
        // An order without lines (a new one) has no first row: its main
        // action, adding products, takes the focus so that Enter opens it.
        if (order.items.isEmpty())
            QMetaObject::invokeMethod(m_actions, focusAdd, Qt::QueuedConnection);
        else
            m_table->focusFirstRow();
        // The information row already received this state when it was made above.
        return;
    }
    // The information row follows the order (totals, note, dates).
    static_cast<InfoRow *>(m_infoRow)->showState(s);
}

// Loading starts here and not in the constructor: a dialog made by the constructor alone shows the
// working indicator until someone calls onInit on its cubit.
PurchaseOrderDialog *PurchaseOrderDialog::build(QWidget *context,
    PurchasingRepositories repositories, QString purchaseOrderUid, QString storeUid)
{
    auto *dialog = new PurchaseOrderDialog(repositories, context);
    startFlow(
        dialog->cubit(), dialog->cubit()->onInit(std::move(purchaseOrderUid), std::move(storeUid)));
    return dialog;
}

// The type awaited here has to be the one that the closeWith() calls of this dialog pass.
QCoro::Task<std::optional<PurchaseOrderDialogResult>> PurchaseOrderDialog::open(QWidget *context,
    PurchasingRepositories repositories, QString purchaseOrderUid, QString storeUid)
{
    auto *dialog = build(context, repositories, std::move(purchaseOrderUid), std::move(storeUid));
    co_return co_await GlobalDialog::awaitResult<PurchaseOrderDialogResult>(dialog);
}
