#pragma once
// The sale page of the touch layout: the navigation bar (fixed width), the
// product area and the order panel sharing the rest 4 to 3. The page makes
// the three state holders its parts share when they are first asked for
// and closes them with itself. Esc opens the main menu; the shell hands in
// that opener, the sign-out and the order search of a handling, so the
// page includes nothing of the frame or of the order screens.

#include "features/sale/touch/nav_bar_cubit.h"
#include "ui/keys/key_router.h"

#include <QCoroTask>
#include <QPointer>
#include <QWidget>

#include <functional>

class CategoryRepository;
class HandlingRepository;
class NavBarWidget;
class OrderRepository;
class OrderWidget;
class ProductRepository;
class ProductsView;
class QuickSaleCategoryCubit;
class SaleCubit;
class StoreProductInfinitePaginationSearchCubit;
struct Handling;

struct TouchSaleContext {
    CategoryRepository &categories;
    ProductRepository &products;
    HandlingRepository &handlings;
    OrderRepository &orders;
    std::function<void(QWidget *context)> mainMenu = {};
    std::function<void(QWidget *context)> logOut = {};
    // The orders of a handling; completes when the search closes.
    std::function<QCoro::Task<>(QWidget *context, Handling handling)> handlingSearch = {};
    NavBarRefreshTimerFactory timers = qtNavBarRefreshTimers();
};

class TouchModeView : public QWidget {
    Q_OBJECT
public:
    static constexpr int kNavBarWidth = 120;
    static constexpr int kProductsShare = 4;
    static constexpr int kOrderShare = 3;

    TouchModeView(SaleCubit &sale, TouchSaleContext context, QWidget *parent = nullptr);
    ~TouchModeView() override;

    // Made on first use.
    QuickSaleCategoryCubit *quickSaleCategoryCubit();
    StoreProductInfinitePaginationSearchCubit *productSearchCubit();
    NavBarCubit *navBarCubit();

    NavBarWidget *navBar() const { return m_navBar; }
    ProductsView *products() const { return m_products; }
    OrderWidget *orderPanel() const { return m_order; }

    // A key that came to the window from outside this page: Esc opens the
    // menu, a scan goes to the product search.
    KeyResult takeStrayKey(const QKeyEvent &event);

protected:
    void showEvent(QShowEvent *event) override;

private:
    void onOrderEnded();
    KeyResult typeIntoSearch(const QKeyEvent &event);
    void reclaimFocusLater();
    void reclaimFocus();

    SaleCubit &m_sale;
    TouchSaleContext m_context;
    bool m_quickSaleMade = false;
    QPointer<QuickSaleCategoryCubit> m_quickSale;
    QPointer<StoreProductInfinitePaginationSearchCubit> m_search;
    QPointer<NavBarCubit> m_navBarCubit;
    NavBarWidget *m_navBar = nullptr;
    ProductsView *m_products = nullptr;
    OrderWidget *m_order = nullptr;
};
