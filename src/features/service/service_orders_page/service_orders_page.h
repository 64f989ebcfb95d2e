#pragma once
// The main-menu page of the workshop: the service orders of the signed-in
// user's store, one page at a time, newest first, searched by the text
// submitted and narrowed by the filter (the activator with F). A row opens
// the order's dialog; "Create new" the stepwise creation; the page reloads
// when either says so.

#include "data/models/parties/store_model.h"
#include "data/models/service/service_order_model.h"
#include "features/service/service_screens.h"

#include <QCoroTask>
#include <QPointer>
#include <QWidget>

#include <optional>

class GlobalButtonBody;
class GlobalCountBubbleWidget;
class ListSearchPageLayoutWidget;
class ServiceOrdersCubit;
class QVBoxLayout;

class ServiceOrdersPage final : public QWidget {
    Q_OBJECT
public:
    explicit ServiceOrdersPage(ServiceScreens screens, QWidget *parent = nullptr);

    ServiceOrdersCubit *cubit() const { return m_cubit; }
    ListSearchPageLayoutWidget *list() const { return m_list; }
    GlobalCountBubbleWidget *filterCount() const { return m_filterCount; }

    // The store of the list with the order's store uid, none when absent.
    static std::optional<Store> getStore(const ServiceOrder &order, const QList<Store> &stores);

    void openFilter();

protected:
    void keyPressEvent(QKeyEvent *event) override;

private:
    QCoro::Task<> loadStores();
    void build();
    QCoro::Task<> openOrder(ServiceOrder order);

    ServiceScreens m_screens;
    QVBoxLayout *m_column;
    QWidget *m_working = nullptr;
    QList<Store> m_stores;
    ServiceOrdersCubit *m_cubit = nullptr;
    ListSearchPageLayoutWidget *m_list = nullptr;
    // Typed while the page was still reading its stores.
    QString m_typedAhead;
    GlobalButtonBody *m_filterButton = nullptr;
    GlobalCountBubbleWidget *m_filterCount = nullptr;
};
