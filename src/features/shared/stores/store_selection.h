#pragma once
// Choosing a set of stores out of those a caller offers (a campaign's
// stores): tick any number, narrow the list by a search text or to the
// stores of this store's organisation, tick or untick all shown at once,
// and confirm. Confirming needs at least one ticked store: an empty answer
// would read as "no store at all" to a caller such as a campaign, so a
// caller that means "none" says so itself. And the page-numbered store list
// of the report screens' store picker.
//
//   const auto chosen = co_await openStoreSelectionDialog(this, stores, campaign.storeUids,
//       offered, t().stores(), { .showCampaignStoreWarning = true });
//   if (chosen) ... the chosen stores, in the dialog's order

#include "data/models/parties/store_model.h"
#include "data/support/async/async_data.h"
#include "data/support/search/pagination_search_cubit.h"
#include "ui/dialogs/global_dialog.h"

#include <QCoroTask>
#include <QWidget>

#include <functional>
#include <optional>

class GlobalButtonPrimary;
class GlobalCheckboxListTileWidget;
class GlobalTextFieldSearchWidget;
class GlobalTouchSwitchWidget;
class QLabel;
class QVBoxLayout;
class StoreRepository;

class StoreSelectionView : public QWidget {
    Q_OBJECT
public:
    struct Args {
        QList<Store> stores = {};
        QList<QString> selectedStoreUids = {};
        bool showCampaignStoreWarning = false;
        std::function<void(const QList<Store> &)> onSubmitted = {};
    };
    StoreSelectionView(StoreRepository &repository, Args args, QWidget *parent = nullptr);

    // Selected first, each group by name as plain text (upper case first).
    static QList<Store> sortedForSelection(QList<Store> stores, const QList<QString> &selected);

    const QList<QString> &selectedStoreUids() const { return m_selected; }
    QList<Store> shownStores() const;
    // In the order of the full list; needs at least one ticked store.
    void confirm();
    void toggleStore(const QString &storeUid);
    void toggleAll();
    void setSearchText(const QString &text);
    void setOnlyCurrentOrganization(bool only);
    // Every store of the tenant, sorted with the current ticks (the retry).
    QCoro::Task<> reloadAllStores();

    GlobalButtonPrimary *confirmButton() const { return m_confirm; }
    GlobalCheckboxListTileWidget *allStoresRow() const { return m_allRow; }
    QList<GlobalCheckboxListTileWidget *> storeRows() const { return m_rows; }
    GlobalTextFieldSearchWidget *searchField() const { return m_search; }
    GlobalTouchSwitchWidget *organizationSwitch() const { return m_switch; }
    // The note that asks for a store when none is ticked at confirm.
    QLabel *emptyNote() const { return m_emptyNote; }

private:
    void rebuildList();
    void refreshHeader();

    StoreRepository &m_repository;
    Args m_args;
    QList<QString> m_selected;
    AsyncData<QList<Store>> m_stores;
    bool m_onlyCurrentOrganization = false;
    QString m_searchText;
    GlobalButtonPrimary *m_confirm = nullptr;
    GlobalTouchSwitchWidget *m_switch = nullptr;
    GlobalTextFieldSearchWidget *m_search = nullptr;
    QLabel *m_emptyNote = nullptr;
    QWidget *m_listBody = nullptr;
    QVBoxLayout *m_listColumn = nullptr;
    GlobalCheckboxListTileWidget *m_allRow = nullptr;
    QList<GlobalCheckboxListTileWidget *> m_rows;
    bool m_firstBuild = true;
};

// A regular dialog 600 wide around the view; closes with the chosen stores.
class StoreSelectionDialog : public GlobalDialog {
    Q_OBJECT
public:
    StoreSelectionDialog(StoreRepository &repository, const QString &title,
        StoreSelectionView::Args args, QWidget *parent = nullptr);

    StoreSelectionView *view() const { return m_view; }

private:
    StoreSelectionView *m_view = nullptr;
};

struct StoreSelectionDialogOptions {
    bool showCampaignStoreWarning = false;
};

// The chosen stores after a confirm, nothing when closed without one.
QCoro::Task<std::optional<QList<Store>>> openStoreSelectionDialog(QWidget *context,
    StoreRepository &repository, QList<QString> selectedStoreUids, QList<Store> stores,
    QString title, StoreSelectionDialogOptions options = {});

// The tenant's stores of this store's organisation, a page at a time.
class StorePaginationCubit : public PaginationSearchCubit<StoreListResponse> {
public:
    explicit StorePaginationCubit(StoreRepository &repository, QObject *parent = nullptr);

protected:
    QCoro::Task<StoreListResponse> fetchQuery(
        int pageNumber, std::optional<QString> query) override;

private:
    StoreRepository &m_repository;
};
