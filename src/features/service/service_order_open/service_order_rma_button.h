#pragma once
// The last tile of the service order's details: "Create RMA" makes an RMA
// order for the product of the service order's sales-order line (one unit,
// price 0, on the service order's purchase order when it has one) and links
// it; "Open RMA order" opens the linked one and reads the service order
// again afterwards. An RMA order made whose link failed is only linked on
// the next press, never made again.

#include <QCoroTask>
#include <QWidget>

class GlobalButtonBody;
class ServiceOrderOpenCubit;

class ServiceOrderRmaButtonWidget final : public QWidget {
    Q_OBJECT
public:
    explicit ServiceOrderRmaButtonWidget(ServiceOrderOpenCubit *cubit, QWidget *parent = nullptr);

    GlobalButtonBody *button() const { return m_button; }
    QCoro::Task<> press();

private:
    void render();

    ServiceOrderOpenCubit *m_cubit;
    GlobalButtonBody *m_button = nullptr;
    bool m_overlayShown = false;
    bool m_pressing = false;
};
