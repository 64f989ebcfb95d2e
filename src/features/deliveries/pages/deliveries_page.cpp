/*
 * Shows the deliveries page: a searchable, selectable list whose marked rows can get a new date, a
 * new method or a printed packing list. The page waits for the delivery providers and shows a
 * loading holder or a retry until they are complete; only then does it build the list view, which
 * reads the providers while it is constructed. Both widgets use one UpdateDeliveriesCubit, which
 * the page owns, and its state signals drive the swap of contents, the refresh of rows and the
 * packing list. Keys typed during loading are buffered and put into the search field once it
 * exists. Dialogs and printing run as coroutines that hold the view by QPointer, as it can go
 * while they wait.
 */
#include "features/deliveries/pages/deliveries_page.h"

#include "data/support/flows/start_flow.h"
#include "features/deliveries/change_delivery/change_delivery_date_dialog.h"
#include "features/deliveries/change_delivery/change_delivery_provider_method_dialog.h"
#include "features/deliveries/delivery_open/delivery_open_dialog.h"
#include "features/deliveries/search/deliveries_filter_dialog.h"
#include "features/deliveries/search/deliveries_search_cubit.h"
#include "features/deliveries/update_deliveries/update_deliveries_cubit.h"
#include "features/deliveries/widgets/delivery_widgets.h"
#include "features/paging/infinite_pagination_list_view.h"
#include "features/sale/sale_cubit/sale_seams.h"
#include "l10n/localizations.h"
#include "ui/banner/global_banner.h"
#include "ui/fields/global_text_field_search_widget.h"
#include "ui/keys/shortcuts.h"
#include "ui/lists/order_list_bodies.h"
#include "ui/overlay/global_loading_overlay_widget.h"
#include "ui/status/global_status_widgets.h"
#include "ui/widgets/global_button.h"
#include "ui/widgets/global_working_indicator_widget.h"

#include <QKeyEvent>
#include <QLineEdit>
#include <QVBoxLayout>

#include <utility>

namespace DeliveriesShortcuts {
// The same constant feeds the button's hint and the key binding of the list, so the hint shown and
// the key that works change together.
inline constexpr ShortcutConfig changeDate = ShortcutsHelper::custom(Qt::Key_D, true);
inline constexpr ShortcutConfig changeMethod = ShortcutsHelper::custom(Qt::Key_O, true);
} // namespace DeliveriesShortcuts

namespace {

// The pointer is taken by value so that the guard lives in the coroutine's own frame. It is tested
// before the first use; after the dialog nothing touches the view any more.
QCoro::Task<> changeDate(QPointer<DeliveriesSearchView> view)
{
    if (!view)
        co_return;
    // With one delivery marked for 3 May the dialog gets 3 May as its initial date; with two or
    // more marked it gets none, even if their dates agree.
    const QList<DeliveryDataUpdate> marked = view->cubit()->mapSelectedItemsToDeliveryDataUpdate();
    // One marked delivery opens at its own date, so that its booking shows
    // and stays while the date does.
    const std::optional<QDate> initial
        = marked.size() == 1 ? marked.first().deliveryDate : std::nullopt;
    auto open = ChangeDeliveryDateDialog::open(
        view, view->updates(), marked, *view->services().timeslots, initial);
    co_await std::move(open);
}

QCoro::Task<> changeMethod(QPointer<DeliveriesSearchView> view)
{
    if (!view)
        co_return;
    auto open = ChangeDeliveryProviderMethodDialog::open(
        view, view->updates(), view->cubit()->mapSelectedItemsToDeliveryDataUpdate());
    co_await std::move(open);
}

// The ids are copies held by the coroutine, not references into the row, because the row can be
// rebuilt while the dialog is open.
QCoro::Task<> openDelivery(
    QPointer<DeliveriesSearchView> view, QString deliveryUid, QString orderUid, QString storeUid)
{
    if (!view)
        co_return;
    auto open = DeliveryOpenDialog::open(view, deliveryUid, orderUid, storeUid, view->services());
    co_await std::move(open);
    // Whatever the dialog did, the row shows what the backend holds now.
    if (view)
        view->listView()->refreshResults();
}

// Printed once per download: every later emission has the state idle.
QCoro::Task<> printPackingList(QPointer<DeliveriesSearchView> view, Base64EncodedFile file)
{
    if (!view)
        co_return;
    // The document is in: the host's print dialog is the user's to answer,
    // not a wait under the loading overlay.
    GlobalLoadingOverlayWidget::of(view).hide();
    // Becomes true only when a printer is present and its printPdf answers true. Without a printer
    // the overlay is still hidden, but no success banner follows.
    bool printed = false;
    if (OrderPdfPrinter *printer = view->services().printer) {
        auto print
            = printer->printPdf(QByteArray::fromBase64(file.content.toLatin1()), t().packingList());
        printed = co_await std::move(print);
    }
    if (printed)
        GlobalBanner::showSuccessBanner(t().deliveryPackingListsSentToPrinterSuccessText());
}

} // namespace

// Needs a non-null updates cubit and services.deliveries, as both are dereferenced here. The
// providers are copied into the search cubit once, so they should be loaded before the view is
// made; without data the cubit starts with an empty list. A preview picks the constructor that
// takes the given deliveries.
DeliveriesSearchView::DeliveriesSearchView(DeliveriesServices services,
    UpdateDeliveriesCubit *updates, QWidget *parent,
    std::optional<QList<OrderDeliverySearchResponse>> preview)
    : QWidget(parent)
    , m_services(services)
    , m_updates(updates)
{
    setObjectName(QStringLiteral("deliveriesSearchView"));
    auto *column = new QVBoxLayout(this);
    column->setContentsMargins(0, 0, 0, 0);
    const auto providers = updates->state().deliveryProvidersWithMethod.data.value_or(
        QList<DeliveryProviderWithMethod> {});
    auto owned = preview ? std::make_unique<DeliveriesInfinitePaginationSearchCubit>(
                     providers, *services.deliveries, *preview)
                         : std::make_unique<DeliveriesInfinitePaginationSearchCubit>(
                             providers, *services.deliveries);
    // The raw pointer must be taken before owned is moved into the list below; afterwards owned is
    // empty. From then on m_cubit and the copy captured by the row builder are borrowed.
    m_cubit = owned.get();
    DeliveriesInfinitePaginationSearchCubit *cubit = m_cubit;

    InfinitePaginationListViewArgs list;
    list.hintText = t().deliverySearchLabelText();
    list.autofocusSearch = true;
    list.foundText = &AppLocalizations::foundDeliveries;
    list.onFilterPressed = [this] { openFilter(); };
    // Makes new buttons on each call. Their handlers are the same methods the shortcuts call, so a
    // rule added to a method holds for both ways in.
    list.selectionActions = [this] {
        auto *date = GlobalButtonSecondary::withShortcutHint(
            t().deliveryChangeDeliveryDateButtonLabel(), [this] { onUpdateDeliveryDate(); },
            DeliveriesShortcuts::changeDate, { .icon = KitIcon::calendarToday });
        date->setObjectName(QStringLiteral("deliveriesChangeDate"));
        auto *method
            = GlobalButtonSecondary::withShortcutHint(t().deliveryChangeDeliveryMethodButtonLabel(),
                [this] { onUpdateDeliveryProviderMethod(); }, DeliveriesShortcuts::changeMethod,
                { .icon = KitIcon::localShipping });
        method->setObjectName(QStringLiteral("deliveriesChangeMethod"));
        auto *print = GlobalButtonSecondary::withShortcutHint(
            t().deliveryPrintPackingListButtonLabel(), [this] { onPrintPackingList(); },
            ShortcutsHelper::defined().print, { .icon = KitIcon::print });
        print->setObjectName(QStringLiteral("deliveriesPrintPackingList"));
        return QList<QWidget *> { date, method, print };
    };
    // Bound always, acting only while something is marked, as the toolbar
    // that shows their buttons.
    list.extraShortcuts = {
        DeliveriesShortcuts::changeDate.bind([this] { onUpdateDeliveryDate(); }),
        DeliveriesShortcuts::changeMethod.bind([this] { onUpdateDeliveryProviderMethod(); }),
        ShortcutsHelper::defined().print.bind([this] { onPrintPackingList(); }),
    };
    QPointer<DeliveriesSearchView> self(this);
    m_list = makeInfinitePaginationListView(
        std::move(owned), std::move(list),
        [self, cubit](const InfinitePaginationItemBuilderData<OrderDeliverySearchResponse> &row) {
            const OrderDeliverySearchResponse d = row.item;
            GlobalListItem::Args item;
            const auto method = self
                ? self->updates()->state().getDeliveryProviderWithMethodForDelivery(d)
                : std::nullopt;
            item.body = deliveryListItemBody(d, method);
            item.selectable = true;
            // Marked by the delivery, not by its values: a row read again
            // after a change (a new date) is the same delivery and stays
            // ticked, also when drawn before the marks follow its new values.
            bool marked = row.isSelected;
            for (const auto &mark : cubit->state().selectedItems)
                marked = marked || mark.deliveryUid == d.deliveryUid;
            item.selection = marked ? Qt::Checked : Qt::Unchecked;
            // The row's delivery is captured by value here and in onTap, since the row reference
            // handed to the builder need not outlive the call.
            item.onSelect = [cubit, d] { cubit->onItemSelectionToggled(d); };
            item.onTap = [self, d] {
                if (self)
                    startFlow(self,
                        openDelivery(self, d.deliveryUid, d.order.orderUid, d.order.storeUid));
            };
            item.copyText = d.order.orderNumber;
            item.copyLabel = t().orderNumber();
            item.forwardFocus = row.index == 0;
            auto *out = new GlobalListItem(std::move(item));
            out->setAccessibleName(DeliveryListTexts::orderInfo(d.order) + QStringLiteral(" ")
                + d.deliveryAddress.displayName);
            return out;
        },
        [](bool allSelected, std::function<void()> toggleAll) -> QWidget * {
            return new GlobalListHeaderWidget({ .checkbox = true,
                .columns = deliveryListHeaderColumns(),
                .onSelectAll = std::move(toggleAll),
                .selectAllValue = allSelected });
        },
        this);
    column->addWidget(m_list, 1);
    // With this as context object both connections end when the view is destroyed, which matters
    // because the cubit belongs to the page and can outlive the view.
    connect(m_updates, &CubitBase::stateChanged, this, [this] { onUpdatesChanged(); });
    // A change that stopped at a failure still moved the deliveries before
    // it: the list shows them as they are now, marks kept.
    connect(m_updates, &UpdateDeliveriesCubit::deliveriesChanged, this,
        [this](int) { m_list->refreshResults(); });
}

// Guards the three actions on marked deliveries. They need it because their shortcuts also fire
// when nothing is ticked and the buttons are not on screen.
bool DeliveriesSearchView::anyMarked() const
{
    return m_cubit->state().hasSelectedItems();
}

void DeliveriesSearchView::onUpdateDeliveryDate()
{
    if (anyMarked())
        startFlow(this, changeDate(this));
}

void DeliveriesSearchView::onUpdateDeliveryProviderMethod()
{
    if (anyMarked())
        startFlow(this, changeMethod(this));
}

// Only starts the download. Its progress, error and file come back through the cubit's state and
// are handled in onUpdatesChanged, so nothing is awaited here.
void DeliveriesSearchView::onPrintPackingList()
{
    if (anyMarked())
        startFlow(m_updates,
            m_updates->onDownloadDeliveriesPackingList(m_cubit->mapSelectedItemsToDeliveryUids()));
}

void DeliveriesSearchView::openFilter()
{
    startFlow(this, DeliveriesFilterDialog::open(this, m_cubit, m_updates, *m_services.stores));
}

// The signal fires for changes to other parts of the state too, so the packing list part is
// compared with its previous value first. Without that, an unrelated change while the part is
// complete would print the same file again. A normal run goes from in progress, which shows the
// overlay, to complete, which prints.
void DeliveriesSearchView::onUpdatesChanged()
{
    const auto &packing = m_updates->state().createDeliveryPackingListState;
    if (packing == m_updates->previousState().createDeliveryPackingListState)
        return;
    if (packing.isInProgress()) {
        GlobalLoadingOverlayWidget::of(this).show();
    } else if (packing.isError()) {
        GlobalLoadingOverlayWidget::of(this).hide();
        // Both a missing and an empty error text fall back to the general message, so the banner
        // is not blank.
        GlobalBanner::showErrorBanner(
            packing.error && !packing.error->isEmpty() ? *packing.error : t().somethingWentWrong());
    } else if (packing.isComplete()) {
        // The overlay is not hidden here because printPackingList does it first. The file is
        // passed by value, so the coroutine keeps its own copy when the state moves on.
        startFlow(this, printPackingList(this, *packing.data));
    }
}

// The services deliveries and orders must be set, as they are dereferenced at once. The cubit is a
// child of the page and goes with it. The signal is connected before the first render, so a later
// provider change redraws the page.
DeliveriesPage::DeliveriesPage(DeliveriesServices services, QWidget *parent)
    : QWidget(parent)
    , m_services(services)
    , m_updates(new UpdateDeliveriesCubit(*services.deliveries, *services.orders, this))
{
    setObjectName(QStringLiteral("deliveriesPage"));
    setAccessibleName(t().deliveries());
    m_column = new QVBoxLayout(this);
    m_column->setContentsMargins(20, 20, 20, 20);
    // Other state changes, such as those of a packing list, must not reach render, which would
    // replace what is shown.
    connect(m_updates, &CubitBase::stateChanged, this, [this] {
        if (m_updates->state().deliveryProvidersWithMethod
            != m_updates->previousState().deliveryProvidersWithMethod)
            render();
    });
    render();
}

// Draws the given state once: the state signal is not connected to render here, so later provider
// changes do not swap the contents.
DeliveriesPage::DeliveriesPage(DeliveriesServices services, Preview preview, QWidget *parent)
    : QWidget(parent)
    , m_services(services)
    , m_updates(new UpdateDeliveriesCubit(
          *services.deliveries, *services.orders, std::move(preview.updates), this))
    , m_preview(std::move(preview.deliveries))
{
    setObjectName(QStringLiteral("deliveriesPage"));
    setAccessibleName(t().deliveries());
    m_column = new QVBoxLayout(this);
    m_column->setContentsMargins(20, 20, 20, 20);
    render();
}

void DeliveriesPage::render()
{
    const auto &providers = m_updates->state().deliveryProvidersWithMethod;
    // An existing list is kept when the providers are complete, because building it again would
    // lose the search text and the marks.
    if (providers.isComplete() && m_view)
        return;
    // Deletion is deferred to the event loop, since render may be reached from a handler of the
    // shown widget itself, such as the retry button.
    if (m_shown)
        m_shown->deleteLater();
    QWidget *next = nullptr;
    if (providers.isComplete()) {
        m_view = new DeliveriesSearchView(m_services, m_updates, nullptr, m_preview);
        next = m_view;
        // m_view has to be set before this call, or the text would go back into the buffer. The
        // exchange empties the buffer as it hands the text over, so it is typed in once.
        typeIntoSearch(std::exchange(m_typedWhileLoading, QString()));
    } else if (providers.isError()) {
        // The retry handler guards the cubit itself, not the page, as that is all it uses.
        QPointer<UpdateDeliveriesCubit> updates(m_updates);
        next = GlobalErrorWidget::retry(
            [updates] {
                if (updates)
                    startFlow(updates, updates->onInit());
            },
            t().somethingWentWrong(), { .subtitle = providers.error });
        next->setObjectName(QStringLiteral("deliveriesLoadError"));
    } else {
        auto *holder = new QWidget;
        auto *centre = new QVBoxLayout(holder);
        centre->addWidget(new GlobalWorkingIndicatorWidget(50), 0, Qt::AlignCenter);
        holder->setObjectName(QStringLiteral("deliveriesLoading"));
        // The page opens ready for typing: the keys wait here for the
        // search field, which comes with the list.
        holder->setFocusPolicy(Qt::StrongFocus);
        holder->setAccessibleName(t().fetchingGeneralText());
        holder->installEventFilter(this);
        next = holder;
    }
    m_shown = next;
    m_column->addWidget(next, 1);
}

bool DeliveriesPage::eventFilter(QObject *watched, QEvent *event)
{
    // Only the loading holders are watched, also one going after the list
    // came that still holds the focus for a moment.
    if (event->type() == QEvent::KeyPress) {
        const auto *key = static_cast<QKeyEvent *>(event);
        const QString text = key->text();
        // Shift is left out of the mask, so Shift+A counts as typing "A", while Ctrl+D does not
        // count. Tab and Backspace give no printable character and go on to the normal handling.
        const bool typing = !text.isEmpty() && text.at(0).isPrint()
            && !(key->modifiers() & (Qt::ControlModifier | Qt::AltModifier | Qt::MetaModifier));
        if (typing) {
            typeIntoSearch(text);
            // Consumes the key, so that the holder does not handle it as well.
            return true;
        }
    }
    return QWidget::eventFilter(watched, event);
}

// Until the list is there the text is kept; with it, it is typed into its
// search as the user typed it, so that the search runs on it.
void DeliveriesPage::typeIntoSearch(const QString &text)
{
    // The usual case when the list appears and nothing was typed during loading.
    if (text.isEmpty())
        return;
    GlobalTextFieldSearchWidget *search
        = m_view && m_view->listView() ? m_view->listView()->searchField() : nullptr;
    if (!search) {
        // Keys add up in order: "1" and then "2" leave "12". Once a view exists the buffer is no
        // longer filled, as nothing would empty it again.
        if (!m_view)
            m_typedWhileLoading += text;
        return;
    }
    // insert() adds at the cursor, so a late key from the old holder joins the text already there;
    // setText() would replace it.
    search->lineEdit()->insert(text);
}
