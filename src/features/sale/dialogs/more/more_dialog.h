#pragma once
// The sale's launcher for tasks beside the open order: orders sold but not
// delivered, the gift card and store credit balance (when the tenant has
// either), an unlinked incoming payment (when the store allows them) and
// three reports. Each tile closes the dialog once what it opened is over.
// The screens of other domains come in through the context the shell fills.

#include "ui/dialogs/global_dialog.h"

#include <QCoroTask>
#include <QPointer>

#include <functional>

class GlobalWrapItem;
class OrderRepository;
struct DeviceInfo;

struct MoreDialogContext {
    OrderRepository *orders = nullptr;
    using Opener = std::function<QCoro::Task<>(QWidget *context)>;
    Opener soldNotDelivered = {};
    Opener checkBalance = {};
    Opener sellerReport = {};
    Opener quickTotals = {};
    Opener warehouseHistory = {};
};

class MoreDialog : public GlobalDialog {
    Q_OBJECT
public:
    enum class Tile {
        soldNotDelivered,
        checkBalance,
        unlinkedPayment,
        sellerReport,
        quickTotals,
        warehouseHistory
    };

    MoreDialog(MoreDialogContext context, const DeviceInfo &info, bool focusFirst,
        QWidget *parent = nullptr);

    // Completes when the dialog has closed.
    static QCoro::Task<> open(QWidget *context, MoreDialogContext more, bool focusFirst = false);

    // The tiles shown for the tenant's extensions and the store's setting,
    // in their rows.
    static QList<QList<Tile>> tilesFor(const DeviceInfo &info);
    // "Gift card / Store credit", "Gift card" or "Store credit".
    static QString balanceTitle(const DeviceInfo &info);

    GlobalWrapItem *tile(Tile which) const;
    const MoreDialogContext &context() const { return m_context; }

private:
    void run(Tile which);

    MoreDialogContext m_context;
    QList<std::pair<Tile, GlobalWrapItem *>> m_tiles;
};

// The payment of a customer that belongs to no sale: the customer, the
// contact of a company, the reference, a temporary order of type payment
// valid for one day, the payment dialog on it, and the order deleted again
// when nothing was paid on it. `more` is the dialog it runs from: when it
// has gone away the run stops.
QCoro::Task<> onUnlinkedPayment(QPointer<QWidget> more, OrderRepository *orders);
