#pragma once
// The lower part of the service order's right-hand column: what the
// customer pays for. The work hours table lists each entry with its rate,
// the minutes to invoice, whether it is paid, the sales order it was sold
// on and its price; "Add work" adds an entry.

#include "data/models/orders/order_model.h"
#include "data/models/service/service_order_model.h"
#include "data/support/async/async_data.h"
#include "features/service/service_order_open/service_order_add_product.h"

#include <QCoroTask>
#include <QStringList>
#include <QWidget>

#include <functional>
#include <optional>

class GlobalButtonBody;
class HourlyRateRepository;
class QVBoxLayout;
class ServiceOrderOpenCubit;
struct ServiceOrderOpenFocus;
struct ServiceOrderOpenState;

// Arrow left inside the child goes to the middle column when `enabled`.
class ServiceOrderMiddleSectionFocuserWidget final : public QWidget {
    Q_OBJECT
public:
    ServiceOrderMiddleSectionFocuserWidget(bool enabled, QWidget *child,
        const ServiceOrderOpenFocus *focus, QWidget *parent = nullptr);
};

// What a row shows of the order its entry or item was sold on (none: not sold).
enum class ServiceLineSaleENUM { notSold, open, paid, cancelled };
ServiceLineSaleENUM serviceLineSaleOf(const Order *order);

// The line whose row held the focus when a table was built again, and the
// lines shown then: the focus goes back to that line, else to the line now
// in its place (the next, else the previous), else to adding a product.
struct ServiceLineFocus {
    QString uid;
    QStringList shownUids;
};

class ServiceOrderHourItemsTableWidget final : public QWidget {
    Q_OBJECT
public:
    struct Args {
        ServiceOrderOpenCubit *cubit = nullptr;
        HourlyRateRepository *hourlyRates = nullptr;
        ServiceOrderOpenFocus *focus = nullptr;
        // Closes the service order dialog and opens the order at the till.
        std::function<void(const Order &)> onOpenSalesOrder = {};
    };
    explicit ServiceOrderHourItemsTableWidget(Args args, QWidget *parent = nullptr);

    // The rows shown now (none while something loads or failed).
    QList<QWidget *> rows() const { return m_rows; }
    // Shows these work rates, reading none (the gallery reaches no backend).
    void presentHourlyRates(QList<HourlyRate> rates);

private:
    QCoro::Task<> fetchHourlyRates();
    void render();
    QWidget *rowFor(const ServiceHoursEntry &entry, const std::optional<HourlyRate> &rate,
        int priceWidth, bool first, bool last);

    Args m_args;
    AsyncData<QList<HourlyRate>> m_hourlyRates;
    QVBoxLayout *m_column = nullptr;
    QWidget *m_shown = nullptr;
    QList<QWidget *> m_rows;
    std::optional<ServiceLineFocus> m_refocus;
    // What the rows were built from, so an unrelated state change keeps them.
    std::optional<std::tuple<AsyncData<QList<HourlyRate>>, AsyncData<QList<ServiceHoursEntry>>,
        AsyncData<QList<ServiceOrderHoursSalesOrderRef>>>>
        m_builtFrom;
};

// The products and parts used: quantity and unit price edited in place
// while the item is not sold (the quantity not for a serial-numbered one),
// the line total beside the unit price, removal while not sold or sold on
// a cancelled order.
class ServiceOrderProductItemsTableWidget final : public QWidget {
    Q_OBJECT
public:
    struct Args {
        ServiceOrderOpenCubit *cubit = nullptr;
        ServiceOrderOpenFocus *focus = nullptr;
        std::function<void(const Order &)> onOpenSalesOrder = {};
    };
    explicit ServiceOrderProductItemsTableWidget(Args args, QWidget *parent = nullptr);

    QList<QWidget *> rows() const { return m_rows; }

private:
    void render();
    QWidget *rowFor(
        const ServiceOrderItem &item, int priceWidth, int totalWidth, bool first, bool last);

    Args m_args;
    QVBoxLayout *m_column = nullptr;
    QWidget *m_shown = nullptr;
    QList<QWidget *> m_rows;
    std::optional<ServiceLineFocus> m_refocus;
    std::optional<
        std::tuple<AsyncData<ServiceOrder>, AsyncData<QList<ServiceOrderItemSalesOrderRef>>>>
        m_builtFrom;
};

// A quantity typed in an items table row: whole units only.
std::optional<QString> validateServiceItemQuantity(const QString &text);

// The cost section: "Add product" and "Add work", the products and parts,
// then the work hours, each under its heading, and the pay button.
class ServiceOrderCostSectionWidget final : public QWidget {
    Q_OBJECT
public:
    ServiceOrderCostSectionWidget(ServiceOrderOpenCubit *cubit, HourlyRateRepository *hourlyRates,
        ServiceOrderOpenFocus *focus, std::function<void(const Order &)> onOpenSalesOrder,
        ServiceProductRepositories products = {}, QWidget *parent = nullptr);

    GlobalButtonBody *addWorkButton() const { return m_addWork; }
    GlobalButtonBody *addProductButton() const { return m_addProduct; }
    // "Pay" with what is left to pay; makes the sales order of it.
    GlobalButtonBody *payButton() const { return m_pay; }
    // The first of the section's add buttons: where the arrows out of the
    // tables land.
    QWidget *firstAddButton() const;
    ServiceOrderHourItemsTableWidget *hoursTable() const { return m_hours; }
    ServiceOrderProductItemsTableWidget *itemsTable() const { return m_items; }

private:
    ServiceOrderOpenCubit *m_cubit;
    HourlyRateRepository *m_hourlyRates;
    void render();

    ServiceProductRepositories m_products;
    GlobalButtonBody *m_addProduct = nullptr;
    GlobalButtonBody *m_addWork = nullptr;
    GlobalButtonBody *m_pay = nullptr;
    ServiceOrderHourItemsTableWidget *m_hours = nullptr;
    ServiceOrderProductItemsTableWidget *m_items = nullptr;
};
