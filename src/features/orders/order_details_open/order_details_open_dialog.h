#pragma once
// The order details dialog: the order read again from the backend with its
// ticket (lines, payments, notes) under a header of type, number and state.
//
//   std::optional<bool> changed = co_await onOpenOrderDetailsDialog(context, repos, order);
//   if (changed.value_or(false)) list->refreshResults();
//
// It answers true when the order shown at closing differs from the one it
// was opened with, false when not, and nothing when it closed before the
// first load or was closed by another action (opening an order at the till).

#include "features/orders/order_details_open/order_details_open_cubit.h"
#include "ui/dialogs/global_dialog.h"

#include <QCoroTask>

#include <optional>

class QVBoxLayout;

struct OrderDetailsOpenArgs {
    bool hideActions = false;
    bool viewMode = false;
};

class OrderDetailsOpenDialog final : public GlobalDialog {
    Q_OBJECT
public:
    OrderDetailsOpenDialog(
        QWidget *context, Order order, OrderRepositories repositories, OrderDetailsOpenArgs args);

    static QCoro::Task<std::optional<bool>> open(QWidget *context, Order order,
        OrderRepositories repositories, OrderDetailsOpenArgs args = {});

    OrderDetailsOpenCubit *cubit() const { return m_cubit; }
    const OrderRepositories &repositories() const { return m_repositories; }
    bool viewMode() const { return m_args.viewMode; }
    // What closing now answers.
    std::optional<bool> result() const;

private:
    void render();
    // After a rebuild: the keys to that control, or to the dialog.
    void restoreFocus(bool focusInFace, QWidget *again);
    void onStateChanged(
        const OrderDetailsOpenState &previous, const OrderDetailsOpenState &current);
    QWidget *loaded(const OrderDetailsOpenData &data);

    Order m_opened;
    OrderDetailsOpenArgs m_args;
    OrderRepositories m_repositories;
    OrderDetailsOpenCubit *m_cubit;
    QWidget *m_body;
    QVBoxLayout *m_column;
    // What the dialog's body shows; none before the first drawing.
    enum class Face { loading, failed, shown };
    QWidget *m_face = nullptr;
    std::optional<Face> m_faceKind;
    // The control that had the keys when the face was last rebuilt (its
    // class, accessible name and place among its likes), kept over a loading face: the rebuilt
    // details give the keys back to the same control, not to the first.
    struct Refocus {
        QString className;
        QString name;
        int ordinal = 0; // among the face's controls of that class and name
        bool matches(const QWidget *w) const
        {
            return w->accessibleName() == name
                && QLatin1String(w->metaObject()->className()) == className;
        }
    };
    std::optional<Refocus> m_refocus;
    std::optional<Order> m_lastLoaded;
    // Whether the till had this order open at the last drawing.
    bool m_openAtTill = false;
};

// An open order (being worked on at a till) is shown in view mode only.
QCoro::Task<std::optional<bool>> onOpenOrderDetailsDialog(
    QWidget *context, Order order, OrderRepositories repositories, OrderDetailsOpenArgs args = {});

// The header: type, order number (press to copy), state chip, and the
// store's name when the order is another store's.
QWidget *orderDialogHeaderWidget(const Order &order);
// "Created Tue 5 Mar 2024, 10:15 of Seller - Store", the values in semi-bold.
QWidget *orderViewDate(const QDateTime &date, const QString &userName, const QString &storeName);
