#pragma once
// The first page of a report that works per store: the stores of the
// device's store organisation as a page-numbered list, paged as the
// backend pages them; choosing one hands it to the report. A store whose
// reports the user's roles do not reach is listed too: the backend refuses
// its report, and the report says so.

#include "data/models/parties/store_model.h"
#include "features/shared/stores/store_selection.h"

#include <QWidget>

#include <functional>

class ListSearchPageLayoutWidget;
class StoreRepository;

class ReportsSelectStoreWidget : public QWidget {
    Q_OBJECT
public:
    ReportsSelectStoreWidget(StoreRepository &repository,
        std::function<void(const Store &)> onStoreSelected, QWidget *parent = nullptr);

    StorePaginationCubit *cubit() const { return m_cubit; }
    ListSearchPageLayoutWidget *list() const { return m_list; }
    // The stores of the current page, in page order.
    QList<Store> shownStores() const;

private:
    StorePaginationCubit *m_cubit = nullptr;
    ListSearchPageLayoutWidget *m_list = nullptr;
};
