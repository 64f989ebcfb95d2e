#pragma once
// The bar across the top of the signed-in frame, 50 high. Left: the store
// (a click offers the other device links), the device (a click copies its
// name), the till number and the user (a click opens the PIN change).
// Centre: the main-menu button with the active page's title. Right: the
// environment off production, the feedback button, the connection and the
// clock. It reads its texts again each time a user signs in.

#include "ui/widgets/kit_pressable.h"

#include <QWidget>

#include <optional>

enum class BuildStageENUM;

class AppBarClockWidget;
class AppPageCubit;
class EnvironmentDisplayWidget;
class FeedbackButtonWidget;
class GlobalButtonSecondary;
class QLabel;
class QStackedLayout;
class QTimer;
struct AppSession;
struct DeviceInfo;
struct TenantUser;

// The left part's texts: each a label part and a value part.
struct AppBarTexts {
    QString storeLabel; // the store's name without the tenant's in front, and a blank
    QString storeValue; // the store's external id
    QString deviceLabel;
    QString deviceValue;
    QString till; // " (3) "; empty for till number 0
    QString userLabel;
    QString userValue; // the tenant user's display name, or empty

    static AppBarTexts of(const DeviceInfo &info, const std::optional<TenantUser> &tenantUser);
};

// A text of the bar that acts on a click and, when given, on a press held
// half a second. Enter acts like a click.
class AppBarTextButton : public KitPressable {
    Q_OBJECT
public:
    AppBarTextButton(Action onTap, Action onLongPress, QWidget *parent = nullptr);
    void setTexts(const QString &label, const QString &value);
    QString text() const;
    // What a press held long enough does.
    void longPress();

protected:
    void paintEvent(QPaintEvent *event) override;
    void mousePressEvent(QMouseEvent *event) override;
    void mouseReleaseEvent(QMouseEvent *event) override;

private:
    Action m_onLongPress;
    QLabel *m_label;
    QLabel *m_value;
    QTimer *m_hold;
    bool m_longPressed = false;
};

// The centre of the bar: the product's name while no page is active, else a
// button with the active page's title that opens the main menu.
class AppMainMenuDropdownOverlayWidget : public QWidget {
    Q_OBJECT
public:
    explicit AppMainMenuDropdownOverlayWidget(AppSession &session, QWidget *parent = nullptr);
    GlobalButtonSecondary *button() const { return m_button; }
    bool showsButton() const;

private:
    void render();

    AppSession &m_session;
    QStackedLayout *m_stack;
    QLabel *m_name;
    GlobalButtonSecondary *m_button;
};

class AppBarWidget : public QWidget {
    Q_OBJECT
public:
    explicit AppBarWidget(AppSession &session, QWidget *parent = nullptr);

    AppBarTextButton *storeText() const { return m_store; }
    QLabel *tillText() const { return m_till; }
    AppBarTextButton *userText() const { return m_user; }
    EnvironmentDisplayWidget *environmentBadge() const { return m_environment; }
    AppBarClockWidget *clock() const { return m_clock; }
    AppMainMenuDropdownOverlayWidget *menuButton() const { return m_menu; }
    FeedbackButtonWidget *feedback() const { return m_feedback; }

    // Whether a long press on the user copies the access token: only in
    // developer-stage builds, and there only with lab features on.
    static bool allowsAccessTokenCopy(BuildStageENUM stage, bool labFeaturesEnabled);
    static bool allowsAccessTokenCopy();

    // Shows these texts until the next sign-in (previews show made-up ones).
    void showTexts(const AppBarTexts &texts);

protected:
    void changeEvent(QEvent *event) override;

private:
    void render();
    void copyAccessToken();

    AppSession &m_session;
    AppBarTextButton *m_store;
    AppBarTextButton *m_device;
    QLabel *m_till;
    AppBarTextButton *m_user;
    AppMainMenuDropdownOverlayWidget *m_menu;
    EnvironmentDisplayWidget *m_environment;
    FeedbackButtonWidget *m_feedback;
    AppBarClockWidget *m_clock;
};
