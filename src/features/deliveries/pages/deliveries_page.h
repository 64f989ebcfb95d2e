#pragma once
// The deliveries page of the main menu: the tenant's carriers load first
// (a working indicator, or the error panel with its retry), then the list
// of deliveries with marking, the toolbar for the marked ones (change date
// activator+D, change method activator+O, one packing list activator+P;
// keys and toolbar only while something is marked), and rows that open
// the delivery. After a change or a closed delivery the list searches
// again, keeping the marks. What is typed while the carriers load goes
// into the list's search once it is there.

#include "data/models/deliveries/delivery_search_model.h"
#include "features/deliveries/deliveries_services.h"
#include "features/deliveries/update_deliveries/update_deliveries_cubit.h"

#include <QList>
#include <optional>

#include <QPointer>
#include <QWidget>

class DeliveriesInfinitePaginationSearchCubit;
class InfinitePaginationListView;
class UpdateDeliveriesCubit;
class QVBoxLayout;

class DeliveriesSearchView final : public QWidget {
    Q_OBJECT
public:
    DeliveriesSearchView(DeliveriesServices services, UpdateDeliveriesCubit *updates,
        QWidget *parent = nullptr,
        std::optional<QList<OrderDeliverySearchResponse>> preview = std::nullopt);

    DeliveriesInfinitePaginationSearchCubit *cubit() const { return m_cubit; }
    InfinitePaginationListView *listView() const { return m_list; }
    UpdateDeliveriesCubit *updates() const { return m_updates; }
    const DeliveriesServices &services() const { return m_services; }

    void onUpdateDeliveryDate();
    void onUpdateDeliveryProviderMethod();
    void onPrintPackingList();
    void openFilter();

private:
    bool anyMarked() const;
    void onUpdatesChanged();

    DeliveriesServices m_services;
    UpdateDeliveriesCubit *m_updates;
    DeliveriesInfinitePaginationSearchCubit *m_cubit = nullptr;
    InfinitePaginationListView *m_list = nullptr;
};

class DeliveriesPage final : public QWidget {
    Q_OBJECT
public:
    explicit DeliveriesPage(DeliveriesServices services, QWidget *parent = nullptr);
    // Over the given states, asking the backend nothing: for previews.
    struct Preview {
        UpdateDeliveriesState updates = {};
        QList<OrderDeliverySearchResponse> deliveries = {};
    };
    DeliveriesPage(DeliveriesServices services, Preview preview, QWidget *parent = nullptr);

    UpdateDeliveriesCubit *updates() const { return m_updates; }
    // Null until the carriers have loaded.
    DeliveriesSearchView *searchView() const { return m_view; }

protected:
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    void render();
    void typeIntoSearch(const QString &text);

    DeliveriesServices m_services;
    UpdateDeliveriesCubit *m_updates;
    QVBoxLayout *m_column;
    QPointer<QWidget> m_shown;
    QPointer<DeliveriesSearchView> m_view;
    std::optional<QList<OrderDeliverySearchResponse>> m_preview;
    QString m_typedWhileLoading;
};
