/*
 * Lets the user tick stores in a searchable list and hands back the chosen ones. The view keeps
 * the loaded stores and the ticked uids apart, and the search text and organization switch only
 * decide which rows are shown. A change of filter or data goes through rebuildList(), which makes
 * new rows; a tick goes through refreshHeader(), which updates the existing ones. confirm() passes
 * the chosen stores to a callback, which the dialog sets so that it closes with them. A separate
 * cubit at the end loads stores page by page.
 */
#include "features/shared/stores/store_selection.h"

#include "data/repository/store_repository.h"
#include "data/support/flows/start_flow.h"
#include "data/support/session/user_manager.h"
#include "features/shared/device_context.h"
#include "l10n/formatting.h"
#include "l10n/localizations.h"
#include "ui/dialogs/global_dialog.h"
#include "ui/display/scroll_areas.h"
#include "ui/fields/global_note_widgets.h"
#include "ui/fields/global_text_field_search_widget.h"
#include "ui/keys/callback_shortcuts.h"
#include "ui/keys/keyboard_traversal.h"
#include "ui/status/global_status_widgets.h"
#include "ui/theme/app_theme.h"
#include "ui/touch/global_touch_switch_widget.h"
#include "ui/widgets/choices/global_checkbox_list_tile_widget.h"
#include "ui/widgets/global_button.h"
#include "ui/widgets/global_working_indicator_widget.h"

#include <QHBoxLayout>
#include <QLabel>
#include <QPointer>
#include <QTimer>
#include <QVBoxLayout>

#include <algorithm>

namespace {

QString deviceOrganizationUid()
{
    return shared_device::store().organizationUid;
}

} // namespace

// Ticked stores come first, then names in case-sensitive order: "b", "A" and "C" with "C" ticked
// become "C", "A", "b". The view sorts when it gets its stores, not on each tick, so rows do not
// jump while the user is ticking.
QList<Store> StoreSelectionView::sortedForSelection(
    QList<Store> stores, const QList<QString> &selected)
{
    std::stable_sort(stores.begin(), stores.end(), [&selected](const Store &a, const Store &b) {
        const bool aTicked = selected.contains(a.storeUid);
        const bool bTicked = selected.contains(b.storeUid);
        if (aTicked != bTicked)
            return aTicked;
        return QString::compare(a.name, b.name, Qt::CaseSensitive) < 0;
    });
    return stores;
}

// m_stores is sorted with the help of m_args and m_selected, so the class must declare both before
// it: members are initialised in the order of declaration.
StoreSelectionView::StoreSelectionView(StoreRepository &repository, Args args, QWidget *parent)
    : QWidget(parent)
    , m_repository(repository)
    , m_args(std::move(args))
    , m_selected(m_args.selectedStoreUids)
    , m_stores(AsyncData<QList<Store>>::complete(sortedForSelection(m_args.stores, m_selected)))
{
    setObjectName(QStringLiteral("storeSelectionView"));
    auto *content = new QWidget;
    auto *column = new QVBoxLayout(content);
    column->setContentsMargins(20, 0, 20, 20);
    column->setSpacing(0);

    if (m_args.showCampaignStoreWarning) {
        column->addSpacing(8);
        column->addWidget(
            new GlobalEditableNoteWidget({ .note = t().campaignStoreSelectionWarningText() }));
    }
    column->addSpacing(16);
    auto *header = new QWidget;
    auto *line = new QHBoxLayout(header);
    line->setContentsMargins(0, 0, 0, 0);
    m_confirm = GlobalButtonPrimary::submit([this] { confirm(); });
    QSizePolicy keepPlace = m_confirm->sizePolicy();
    // The button is hidden while nothing is ticked; keeping its space stops the header from
    // shifting when it comes and goes.
    keepPlace.setRetainSizeWhenHidden(true);
    m_confirm->setSizePolicy(keepPlace);
    m_confirm->setObjectName(QStringLiteral("storeSelectionConfirmButton"));
    line->addWidget(m_confirm);
    line->addStretch(1);
    auto *switchLabel = new QLabel(t().campaignStoreSelectionOnlyCurrentOrganizationLabel());
    switchLabel->setTextFormat(Qt::PlainText);
    setTextStyle(switchLabel, TextStyleRole::bodyMedium);
    m_switch = new GlobalTouchSwitchWidget(
        [this](bool only) { setOnlyCurrentOrganization(only); }, false, false, switchLabel);
    m_switch->toggle()->setAccessibleName(t().campaignStoreSelectionOnlyCurrentOrganizationLabel());
    line->addWidget(m_switch);
    column->addWidget(header);

    m_emptyNote = new QLabel(t().selectStore());
    m_emptyNote->setTextFormat(Qt::PlainText);
    m_emptyNote->setObjectName(QStringLiteral("storeSelectionEmptyNote"));
    setTextStyle(m_emptyNote, TextStyleRole::bodySmall);
    m_emptyNote->hide();
    column->addWidget(m_emptyNote);

    column->addSpacing(16);
    m_search = new GlobalTextFieldSearchWidget({
        .onCleared = [this] { setSearchText(QString()); },
        .onChanged = [this](const QString &text) { setSearchText(text); },
        .hintText = t().storeSearchHintText(),
    });
    column->addWidget(m_search);
    column->addSpacing(16);

    m_listBody = new QWidget;
    m_listColumn = new QVBoxLayout(m_listBody);
    m_listColumn->setContentsMargins(0, 0, 0, 0);
    m_listColumn->setSpacing(2);
    auto *scroll = new GlobalSingleChildScrollViewWidget(
        new GlobalKeyboardTraversalWidget(m_listBody, {}), {});
    // As tall as the list up to 500 px, shorter where the window has less
    // room: a fixed height ran out of the dialog on a window of 800.
    scroll->setMinimumHeight(160);
    scroll->setMaximumHeight(500);
    scroll->setSizePolicy(QSizePolicy::Preferred, QSizePolicy::Expanding);
    column->addWidget(scroll, 1);

    auto *layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    // The submit shortcut reaches confirm() even while the button is hidden, which is when the
    // note about choosing a store can appear.
    layout->addWidget(new GlobalFormShortcuts(content, { .onSubmit = [this] { confirm(); } }));

    rebuildList();
}

// Applies both filters and keeps the order of m_stores. While there is no data the result is
// empty.
QList<Store> StoreSelectionView::shownStores() const
{
    const QString query = m_searchText.trimmed().toLower();
    const QString organization = deviceOrganizationUid();
    QList<Store> shown;
    for (const Store &store : m_stores.data.value_or(QList<Store> {})) {
        if (m_onlyCurrentOrganization && store.organizationUid != organization)
            continue;
        if (!query.isEmpty() && !store.name.toLower().contains(query))
            continue;
        shown << store;
    }
    return shown;
}

// Updates the header and ticks without rebuilding, so the rows, the focus and the scroll position
// stay.
void StoreSelectionView::toggleStore(const QString &storeUid)
{
    if (m_selected.contains(storeUid))
        m_selected.removeAll(storeUid);
    else
        m_selected << storeUid;
    m_emptyNote->hide();
    refreshHeader();
}

// Acts on the shown rows only. With two of five stores shown and one of them ticked, the first
// call ticks both and the next unticks both; ticks on the three filtered-out stores are left
// alone.
void StoreSelectionView::toggleAll()
{
    const QList<Store> shown = shownStores();
    // Needed because all_of is true for an empty list.
    if (shown.isEmpty())
        return;
    const bool allTicked = std::all_of(shown.begin(), shown.end(),
        [this](const Store &store) { return m_selected.contains(store.storeUid); });
    for (const Store &store : shown) {
        if (allTicked)
            m_selected.removeAll(store.storeUid);
        else if (!m_selected.contains(store.storeUid))
            m_selected << store.storeUid;
    }
    m_emptyNote->hide();
    refreshHeader();
}

void StoreSelectionView::setSearchText(const QString &text)
{
    if (m_searchText == text)
        return;
    m_searchText = text;
    rebuildList();
}

void StoreSelectionView::setOnlyCurrentOrganization(bool only)
{
    if (m_onlyCurrentOrganization == only)
        return;
    // The switch is set as well, so that it agrees when the filter is changed from code.
    m_onlyCurrentOrganization = only;
    m_switch->setValue(only);
    rebuildList();
}

// Goes through all loaded stores, not just the shown ones, so a tick hidden by the search still
// counts. A ticked uid that is not among the loaded stores is left out, and the result follows the
// list's order.
void StoreSelectionView::confirm()
{
    QList<Store> chosen;
    for (const Store &store : m_stores.data.value_or(QList<Store> {})) {
        if (m_selected.contains(store.storeUid))
            chosen << store;
    }
    if (chosen.isEmpty()) {
        m_emptyNote->show();
        return;
    }
    if (m_args.onSubmitted)
        m_args.onSubmitted(chosen);
}

// Replaces the list with the tenant's stores and keeps the ticks. The view may be destroyed while
// the request runs, hence the guarded pointer.
QCoro::Task<> StoreSelectionView::reloadAllStores()
{
    const QPointer<StoreSelectionView> self(this);
    m_stores = AsyncData<QList<Store>>::inProgress();
    rebuildList();
    // Captures the repository and the tenant instead of the view, so the fetch itself never
    // touches a view that is gone.
    auto fetch = [repository = &m_repository,
                     tenant = shared_device::tenantUid()]() -> QCoro::Task<QList<Store>> {
        const StoreListResponse answer = co_await repository->listStores(tenant);
        co_return answer.items;
    };
    auto result = co_await AsyncData<QList<Store>>::guard(std::move(fetch));
    if (!self)
        co_return;
    // Only a complete result has data to sort; an error is stored as it is, and rebuildList() then
    // offers a retry.
    if (result.isComplete())
        result = AsyncData<QList<Store>>::complete(sortedForSelection(*result.data, m_selected));
    m_stores = std::move(result);
    rebuildList();
}

void StoreSelectionView::refreshHeader()
{
    const QList<Store> shown = shownStores();
    int ticked = 0;
    // Counts over the same stores as confirm(), so the number on the button is the number handed
    // over: with three ticked and one of them shown it reads (3).
    for (const Store &store : m_stores.data.value_or(QList<Store> {}))
        ticked += m_selected.contains(store.storeUid) ? 1 : 0;
    m_confirm->setLabel(t().confirm() + QStringLiteral(" (%1)").arg(ticked));
    m_confirm->setAccessibleName(t().confirm() + QStringLiteral(" (%1)").arg(ticked));
    m_confirm->setVisible(ticked > 0);

    // There is no "all" row while the list shows an error.
    if (m_allRow) {
        // Without the empty test, a search with no match would show "all" as ticked.
        const bool allTicked = !shown.isEmpty()
            && std::all_of(shown.begin(), shown.end(),
                [this](const Store &store) { return m_selected.contains(store.storeUid); });
        m_allRow->setValue(allTicked);
    }
    // Each row carries its store's uid as a property, which ties it to the selection without
    // relying on its position.
    for (GlobalCheckboxListTileWidget *row : std::as_const(m_rows))
        row->setValue(m_selected.contains(row->property("storeUid").toString()));
}

// Clears the list, then shows the working indicator, the error with its retry, or the rows for the
// current filter.
void StoreSelectionView::rebuildList()
{
    // Must be asked before the old rows are removed, as the answer decides whether a new row gets
    // the focus at the end.
    const bool focusInList = m_listBody->isAncestorOf(focusWidget());
    while (QLayoutItem *item = m_listColumn->takeAt(0)) {
        if (QWidget *widget = item->widget()) {
            // A rebuild can be started from a widget in this list, such as the retry button, so
            // deletion waits for the event loop; hiding removes the widget from view until then.
            widget->hide();
            widget->deleteLater();
        }
        // takeAt() gives up the layout item, and deleting it does not delete its widget.
        delete item;
    }
    // Cleared together with the widgets, so refreshHeader() cannot reach rows that are about to be
    // deleted.
    m_allRow = nullptr;
    m_rows.clear();

    if (m_stores.isInProgress()) {
        m_listColumn->addWidget(new GlobalWorkingIndicatorWidget(32), 0, Qt::AlignCenter);
        return;
    }
    if (m_stores.isError()) {
        m_listColumn->addWidget(
            GlobalErrorWidget::retry([this] { startFlow(this, reloadAllStores()); },
                t().somethingWentWrong(), { .subtitle = m_stores.error }));
        refreshHeader();
        return;
    }

    const QList<Store> shown = shownStores();
    // The number counts the shown stores, matching what toggleAll() acts on.
    m_allRow = new GlobalCheckboxListTileWidget({
        .title = t().all() + QStringLiteral(" (%1)").arg(shown.size()),
        .onChanged = [this](bool) { toggleAll(); },
    });
    m_allRow->setObjectName(QStringLiteral("allStoresRow"));
    m_listColumn->addWidget(m_allRow);
    for (int i = 0; i < shown.size(); ++i) {
        const Store &store = shown.at(i);
        // Autofocus is limited to the first build of the rows; later rebuilds come while the user
        // types in the search field, which must keep the focus.
        auto *row = new GlobalCheckboxListTileWidget({
            .title = store.name,
            .onChanged = [this, uid = store.storeUid](bool) { toggleStore(uid); },
            .autofocus = m_firstBuild && i == 0,
        });
        row->setProperty("storeUid", store.storeUid);
        m_listColumn->addWidget(row);
        m_rows << row;
    }
    m_listColumn->addStretch(1);
    m_firstBuild = false;
    refreshHeader();
    // Once the layout has shown the new rows: a hidden widget takes no focus.
    if (focusInList) {
        // With no matching store the "all" row is the only one left to take the focus.
        QWidget *target = (m_rows.isEmpty() ? m_allRow : m_rows.first())->tile();
        // With target as the timer's context, the call is dropped if another rebuild deletes that
        // row first.
        QTimer::singleShot(0, target, [target] { target->setFocus(Qt::OtherFocusReason); });
    }
}

StoreSelectionDialog::StoreSelectionDialog(StoreRepository &repository, const QString &title,
    StoreSelectionView::Args args, QWidget *parent)
    : GlobalDialog(
        [&title] {
            GlobalDialogArgs frame;
            frame.title = title;
            frame.width = 600;
            frame.contentPadding = {};
            return frame;
        }(),
        parent)
{
    setObjectName(QStringLiteral("storeSelectionDialog"));
    // Set here in place of any callback in args, since a submitted selection is what closes this
    // dialog.
    args.onSubmitted = [this](const QList<Store> &chosen) { closeWith(chosen); };
    m_view = new StoreSelectionView(repository, std::move(args));
    setContent(m_view);
}

// Opens the dialog over context and waits; the result is empty when it closes without a selection.
QCoro::Task<std::optional<QList<Store>>> openStoreSelectionDialog(QWidget *context,
    StoreRepository &repository, QList<QString> selectedStoreUids, QList<Store> stores,
    QString title, StoreSelectionDialogOptions options)
{
    auto *dialog = new StoreSelectionDialog(repository, title,
        { .stores = std::move(stores),
            .selectedStoreUids = std::move(selectedStoreUids),
            .showCampaignStoreWarning = options.showCampaignStoreWarning },
        context);
    co_return co_await GlobalDialog::awaitResult<QList<Store>>(dialog);
}

StorePaginationCubit::StorePaginationCubit(StoreRepository &repository, QObject *parent)
    : PaginationSearchCubit(std::nullopt, parent)
    , m_repository(repository)
{
}

// Loads one page, limited to the organization of this device's store. Tenant, page size and
// organization are read at each call, so a later page uses the values of that moment.
QCoro::Task<StoreListResponse> StorePaginationCubit::fetchQuery(
    int pageNumber, std::optional<QString>)
{
    return m_repository.listStores(UserManager::instance().user().tenantUid, pageNumber,
        state().pageSize, std::nullopt, deviceOrganizationUid());
}
