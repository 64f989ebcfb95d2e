#pragma once
// The services page of the delivery-options lookup: one order line, then a
// tile for each value and freight service it can be sold with, ticked when
// already chosen. What a tap and the information button do comes from the
// lookup, which owns the choice and opens the product card.

#include <QList>
#include <QString>
#include <QWidget>

#include <functional>

struct OrderDeliveryServiceProduct;
struct OrderItem;
struct ServiceProduct;
class GlobalWrapItem;

class GlobalListItemBodyOrderDeliveryProductServices : public QWidget {
    Q_OBJECT
public:
    GlobalListItemBodyOrderDeliveryProductServices(
        const OrderDeliveryServiceProduct &serviceProduct, const OrderItem &orderItem,
        std::function<void(const ServiceProduct &)> onServiceToggled,
        const QList<ServiceProduct> &selectedServices,
        std::function<void(const QString &productUid)> onServiceInfo, QWidget *parent = nullptr);

    // The tiles in the order shown: value services, then freight services.
    QList<GlobalWrapItem *> tiles() const { return m_tiles; }

private:
    QList<GlobalWrapItem *> m_tiles;
};
