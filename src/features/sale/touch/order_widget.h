#pragma once
// The right-hand column of the touch sale: a working indicator until the
// sale has started, the dashboard (start a sale, a VAT-free sale, or a
// return) while no order is open, and the open order (header, customer,
// notes, its lines, the footer) while one is. It hosts the sale's listener,
// wired to the touch page: when an order ends the product area and the
// navigation bar are reset, and after an add the lines scroll to the end.

#include "data/models/orders/order_model.h"

#include <QPointer>
#include <QWidget>

#include <functional>

class OrderOpenFooterWidget;
class QScrollArea;
class QStackedWidget;
class QVBoxLayout;
class SaleCubit;
class SaleCubitListener;
class SaleOrderLineWidget;
class SelectedOrderItemsActions;
struct SaleState;

struct OrderWidgetActions {
    std::function<void()> orderEnded = {}; // parked, confirmed, deleted or settled
    std::function<void()> refreshCounts = {}; // an order was loaded
};

class OrderDashboardWidget : public QWidget {
    Q_OBJECT
public:
    explicit OrderDashboardWidget(SaleCubit &sale, QWidget *parent = nullptr);
};

class OrderOpenWidget : public QWidget {
    Q_OBJECT
public:
    explicit OrderOpenWidget(SaleCubit &sale, QWidget *parent = nullptr);

    QScrollArea *linesScroll() const { return m_scroll; }
    QList<SaleOrderLineWidget *> lineWidgets() const { return m_lines; }
    QWidget *customerBlock() const { return m_customerBlock; }
    QWidget *selectedActions() const { return m_selected; }
    SelectedOrderItemsActions *selectedBar() const { return m_selectedBar; }
    OrderOpenFooterWidget *footer() const { return m_footer; }
    QWidget *header() const { return m_header; }

    // A dragged line dropped: from its index to the index it goes before
    // (the list's index before the dragged line is taken out).
    void dropLine(int from, int to);
    void render(const SaleState &state);

protected:
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    void renderHeader(const SaleState &state);
    void renderCustomerBlock(const SaleState &state);
    void renderLines(const SaleState &state);
    int dropIndexAt(QPoint global) const;

    SaleCubit &m_sale;
    QWidget *m_header = nullptr;
    QWidget *m_customerBlock = nullptr;
    QWidget *m_selected = nullptr;
    SelectedOrderItemsActions *m_selectedBar = nullptr;
    QScrollArea *m_scroll = nullptr;
    QWidget *m_linesBox = nullptr;
    QVBoxLayout *m_linesColumn = nullptr;
    QList<SaleOrderLineWidget *> m_lines;
    OrderOpenFooterWidget *m_footer = nullptr;
    std::optional<int> m_dragFrom;
    // What the lines were drawn from: they are made again only when it changes.
    std::optional<Order> m_shownOrder;
    QList<QString> m_shownSelection;
    bool m_shownMargins = false;
    bool m_linesShown = false;
};

class OrderWidget : public QWidget {
    Q_OBJECT
public:
    OrderWidget(SaleCubit &sale, OrderWidgetActions actions, QWidget *parent = nullptr);
    ~OrderWidget() override;

    // "working", "dashboard" or "open".
    QString face() const;
    OrderOpenWidget *openOrder() const { return m_open; }
    OrderDashboardWidget *dashboard() const { return m_dashboard; }
    SaleCubitListener *listener() const { return m_listener; }
    void render(const SaleState &state);

private:
    SaleCubit &m_sale;
    QStackedWidget *m_faces = nullptr;
    QWidget *m_working = nullptr;
    OrderDashboardWidget *m_dashboard = nullptr;
    OrderOpenWidget *m_open = nullptr;
    SaleCubitListener *m_listener = nullptr;
};
