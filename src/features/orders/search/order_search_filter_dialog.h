#pragma once
// The filter dialog of every order list: the sections the list's filter
// shows, in one fixed order, each change handed to the list's search at
// once (it searches again after its filter pause); "Reset" returns to the
// preset the list began with. There is no apply step: submit only closes.
//
//   co_await OrderSearchFilterDialog::open(view, QList { OrderOrderStateENUM::open,
//       OrderOrderStateENUM::confirmed });

#include "data/models/orders/order_model.h"
#include "data/models/parties/tenant_user_model.h"
#include "data/models/products/product_model.h"
#include "features/orders/order_repositories.h"

#include <QCoroTask>
#include <QList>
#include <QObject>

#include <functional>
#include <optional>

class GlobalFilterDialog;
class OrderInfinitePaginationSearchCubit;
class OrderSearchView;
class ProductRepository;
class QWidget;

// The signed-in seller for "Only show mine" and the seller section is
// OrderLinks' signedInUser (the session knows the user).

class OrderSearchFilterDialog final : public QObject {
    Q_OBJECT
public:
    // The dialog over the view's search, not yet shown. Without visible
    // states every order state is offered.
    static GlobalFilterDialog *build(QWidget *context, OrderInfinitePaginationSearchCubit *cubit,
        OrderRepositories repositories,
        std::optional<QList<OrderOrderStateENUM>> visibleOrderStates = std::nullopt);
    static QCoro::Task<> open(OrderSearchView *view,
        std::optional<QList<OrderOrderStateENUM>> visibleOrderStates = std::nullopt);
};

// The product filter's pick: a main product, or one of its variants
// through a second search when it has any. Closing the variant search
// without a choice leaves the first one open.
QCoro::Task<std::optional<Product>> onSelectProductFilter(
    QWidget *context, ProductRepository *products);
