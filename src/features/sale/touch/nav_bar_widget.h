#pragma once
// The navigation bar of the touch sale: a column of large tiles (icon over
// label) into the order searches, the customers, the till status, the More
// dialog, one tile per order handling with the orders waiting for it, and
// log out in the danger colour. Counts come from NavBarCubit; every tile
// opens what it names through the actions the page hands in.

#include "data/models/orders/handling_model.h"
#include "ui/icons/kit_icons.h"
#include "ui/widgets/kit_pressable.h"

#include <QColor>
#include <QList>
#include <QWidget>

#include <functional>

class NavBarCubit;
struct NavBarState;
class QLabel;
class QVBoxLayout;

enum class NavBarButtonNotificationType { info, warning, error };

// The count pill in a tile's top right corner; hidden while the count is 0.
class NavBarButtonNotificationWidget : public QWidget {
    Q_OBJECT
public:
    NavBarButtonNotificationWidget(NavBarButtonNotificationType type, QWidget *parent = nullptr);

    void setText(qint64 count, const QString &text);
    QString text() const { return m_text; }
    QColor background() const;

    QSize sizeHint() const override;

protected:
    void paintEvent(QPaintEvent *event) override;

private:
    NavBarButtonNotificationType m_type;
    QString m_text;
};

class NavBarButtonWidget : public KitPressable {
    Q_OBJECT
public:
    struct Args {
        QString label;
        KitIcon icon = KitIcon::moreHoriz;
        bool wide = false; // height 3/5 of the width, else 3/4
        bool danger = false; // label and icon in red
        std::optional<NavBarButtonNotificationType> badge = {};
        QWidget *indicator = nullptr; // taken over: the till's status dot
    };
    NavBarButtonWidget(Args args, Action onPressed, QWidget *parent = nullptr);

    QString label() const { return m_args.label; }
    NavBarButtonNotificationWidget *badge() const { return m_badge; }
    QWidget *indicator() const { return m_args.indicator; }
    QColor foreground() const;
    // Where the tile draws its icon: centred above its label, moved left of
    // a shown badge that would cover it ("3 nye" is wider than the room
    // beside a centred icon).
    QRect iconRect() const;
    // Puts the badge in the tile's top-right corner at the width its text needs.
    void resizeBadge();

    bool hasHeightForWidth() const override { return true; }
    int heightForWidth(int width) const override;
    QSize sizeHint() const override;

protected:
    void paintEvent(QPaintEvent *event) override;
    void resizeEvent(QResizeEvent *event) override;

private:
    Args m_args;
    NavBarButtonNotificationWidget *m_badge = nullptr;
};

struct NavBarActions {
    std::function<void()> parked;
    std::function<void()> confirmed;
    std::function<void()> settled;
    std::function<void()> customers;
    std::function<void()> till;
    std::function<void()> more;
    std::function<void(const Handling &)> handling;
    std::function<void()> logOut;
};

class NavBarWidget : public QWidget {
    Q_OBJECT
public:
    static constexpr int kWidth = 120;

    NavBarWidget(NavBarCubit &cubit, NavBarActions actions, QWidget *parent = nullptr);

    NavBarButtonWidget *tile(const QString &label) const;
    QList<NavBarButtonWidget *> tiles() const;
    QList<NavBarButtonWidget *> handlingTiles() const { return m_handlingTiles; }
    QWidget *handlingIndicator() const { return m_handlingWorking; }
    QWidget *tillDot() const { return m_tillDot; }
    void render(const NavBarState &previous, const NavBarState &state);

private:
    NavBarCubit &m_cubit;
    NavBarActions m_actions;
    NavBarButtonWidget *m_parked = nullptr;
    QWidget *m_tillDot = nullptr;
    QVBoxLayout *m_handlingColumn = nullptr;
    QWidget *m_handlingWorking = nullptr;
    QList<NavBarButtonWidget *> m_handlingTiles;
    QList<Handling> m_shownHandlings;
    bool m_handlingsShown = false;
};
