#pragma once
// The rows of the delivery-options lookup: a freight product with its
// lowest price and an information button, and its dated offers of each kind
// (parcel, pickup point, home address). The radio mark only shows the
// current choice: it takes neither focus nor clicks, the row frame chooses.

#include <QString>
#include <QWidget>

#include <functional>
#include <optional>

struct DeliveryOptionAddress;
struct DeliveryOptionParcel;
struct DeliveryOptionPickupPoint;
struct OrderDeliveryOption;

class GlobalListItemBodyOrderDeliveryOption : public QWidget {
    Q_OBJECT
public:
    GlobalListItemBodyOrderDeliveryOption(const OrderDeliveryOption &option,
        const std::optional<QString> &selectedFreightProductUid,
        std::function<void()> onInfoPressed, QWidget *parent = nullptr);

    bool isChecked() const { return m_checked; }
    bool showsPrice() const { return m_price; }
    QWidget *infoButton() const { return m_info; }

private:
    bool m_checked;
    bool m_price = false;
    QWidget *m_info;
};

class GlobalListItemBodyOrderDeliveryOptionParcel : public QWidget {
    Q_OBJECT
public:
    GlobalListItemBodyOrderDeliveryOptionParcel(const DeliveryOptionParcel &option,
        const std::optional<DeliveryOptionParcel> &selected, QWidget *parent = nullptr);
    bool isChecked() const { return m_checked; }

private:
    bool m_checked;
};

class GlobalListItemBodyOrderDeliveryOptionPickupPoint : public QWidget {
    Q_OBJECT
public:
    GlobalListItemBodyOrderDeliveryOptionPickupPoint(const DeliveryOptionPickupPoint &option,
        const std::optional<DeliveryOptionPickupPoint> &selected, QWidget *parent = nullptr);
    bool isChecked() const { return m_checked; }

private:
    bool m_checked;
};

class GlobalListItemBodyOrderDeliveryOptionAddress : public QWidget {
    Q_OBJECT
public:
    GlobalListItemBodyOrderDeliveryOptionAddress(const DeliveryOptionAddress &option,
        const std::optional<DeliveryOptionAddress> &selected, QWidget *parent = nullptr);
    bool isChecked() const { return m_checked; }
    // "08:00 - 16:00", or none when a time is missing or both are "00:00".
    static std::optional<QString> timeLine(const QString &start, const QString &end);

private:
    bool m_checked;
};
