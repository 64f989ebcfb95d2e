#pragma once
// A scanner at the sale home types a code and Enter before any sale is
// open. The relay holds those keys (they would otherwise reach the bar's
// tabs and be lost, or Enter would start an empty sale) and asks for a new
// sale when the code ends: at Enter, or at a pause in the typing (a code
// typed by hand). It types the held keys into the sale's product search
// the moment that takes the focus, before any key that follows, so the
// code goes the same way as one scanned into an open sale. The sale opens
// only once the code is in: keys that reach the window under a sale that
// is still opening never arrive anywhere. Without a product search to type
// into (the PIN question was cancelled) the held keys are dropped.

#include <QList>
#include <QObject>
#include <QString>
#include <QTimer>

#include <functional>

class QKeyEvent;
class QWidget;

class SaleHomeScanRelay : public QObject {
    Q_OBJECT
public:
    // startSale is asked once per held code; watch() the widgets that hold
    // the focus at the home.
    explicit SaleHomeScanRelay(std::function<void()> startSale, QObject *parent = nullptr);

    void watch(QWidget *widget);
    bool isHolding() const { return m_holding; }
    bool hasAskedForTheSale() const { return m_saleAsked; }
    // The typing paused (the pause timer's end): the code is taken as it is.
    void pauseEnded();
    // The start of the sale has ended: type the held keys into the sale's
    // product search if there is one, else drop them.
    void startEnded();

protected:
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    struct HeldKey {
        int key = 0;
        Qt::KeyboardModifiers modifiers;
        QString text;
    };
    static bool continuesACode(const QKeyEvent &event);
    static bool endsACode(const QKeyEvent &event);
    static QWidget *productSearchOf(QWidget *focus);
    void hold(const QKeyEvent &key);
    void askForTheSale();
    void onFocusChanged(QWidget *now);
    void typeHeldKeys();
    void dropHeldKeys();
    void stopHolding();

    std::function<void()> m_startSale;
    QList<HeldKey> m_held;
    QTimer m_pause;
    bool m_holding = false;
    bool m_saleAsked = false;
};
