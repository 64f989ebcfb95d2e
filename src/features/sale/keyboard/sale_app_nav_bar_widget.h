#pragma once
// The bottom bar of the keyboard sale home: seven tabs in a focus scope of
// their own (the arrows move between them, Enter or a click activates one),
// the sale tab focused first, and the till tab's status dot.

#include <QList>
#include <QWidget>

#include <functional>

class BottomNavBarTabWidget;

enum class SaleNavBarTabENUM { sale, parked, confirmed, settled, returnExchange, till, more };

// The round dot of the till's status; red while no status is known.
class TillStatusDotWidget : public QWidget {
    Q_OBJECT
public:
    enum class Status { unknown, open, closedNotCounted, closed };
    explicit TillStatusDotWidget(QWidget *parent = nullptr);

    void setStatus(Status status);
    Status status() const { return m_status; }
    QColor color() const;

protected:
    void paintEvent(QPaintEvent *event) override;

private:
    Status m_status = Status::unknown;
};

class SaleAppNavBarWidget : public QWidget {
    Q_OBJECT
public:
    explicit SaleAppNavBarWidget(
        std::function<void(SaleNavBarTabENUM)> onTab, QWidget *parent = nullptr);

    BottomNavBarTabWidget *tab(SaleNavBarTabENUM which) const;
    TillStatusDotWidget *tillDot() const { return m_tillDot; }
    // The tabs in their order on the bar, left to right.
    static QList<SaleNavBarTabENUM> order();

private:
    QList<std::pair<SaleNavBarTabENUM, BottomNavBarTabWidget *>> m_tabs;
    TillStatusDotWidget *m_tillDot = nullptr;
};
