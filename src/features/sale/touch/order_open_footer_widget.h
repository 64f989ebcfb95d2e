#pragma once
// The bottom of the touch order panel: the totals (red for a refund, the
// paid and pre-paid sums when there are any, the margin button while the
// order has lines), every order-level action (delete, park or save and
// close, discount, the More menu, pay or refund, pre-payment) and one-tap
// buttons for the store's featured payment methods. It holds no state of
// its own: each sale state change rebuilds it, and each action hands over
// to the sale's own functions.

#include "data/models/settlements/payment_method_model.h"
#include "ui/icons/kit_icons.h"

#include <QList>
#include <QPointer>
#include <QWidget>

#include <functional>

class GlobalButtonBody;
class QHBoxLayout;
class QVBoxLayout;
class SaleCubit;
struct SaleState;

class OrderOpenFooterWidget : public QWidget {
    Q_OBJECT
public:
    explicit OrderOpenFooterWidget(SaleCubit &sale, QWidget *parent = nullptr);

    // The rows of featured buttons: one method alone; for an odd count of
    // three or more the first and last change places; then pairs.
    static QList<QList<OrderPaymentMethod>> featuredPaymentMethodRows(
        QList<OrderPaymentMethod> methods);
    template <class T> static QList<QList<T>> chunkList(const QList<T> &list, int size)
    {
        QList<QList<T>> chunks;
        for (qsizetype at = 0; at < list.size(); at += size)
            chunks << list.mid(at, size);
        return chunks;
    }
    // "Pay with Vipps", "Refund with Kontant".
    static QString featuredButtonLabel(const OrderPaymentMethod &method, bool refund);
    static KitIcon featuredButtonIcon(PaymentMethodCodeENUM code);

    // Buttons by their caption, for tests and the screens step.
    GlobalButtonBody *button(const QString &label) const;
    QList<GlobalButtonBody *> featuredButtons() const { return m_featured; }
    QList<GlobalButtonBody *> buttons() const;
    // The More menu's entries for the state: label and enabled.
    static QList<std::pair<QString, bool>> moreEntries(const SaleState &state);

    void render(const SaleState &state);

private:
    void openMore(QWidget *anchor);
    void renderTotals(const SaleState &state);

    SaleCubit &m_sale;
    QVBoxLayout *m_column = nullptr;
    QWidget *m_content = nullptr;
    QWidget *m_marginButton = nullptr;
    QWidget *m_grossProfit = nullptr;
    QWidget *m_amounts = nullptr;
    QHBoxLayout *m_totalsRow = nullptr;
    QList<GlobalButtonBody *> m_featured;
};
