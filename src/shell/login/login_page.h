#pragma once
// The sign-in page: inside the start-up status frame, over the sky (and the
// tenant's splash picture when it has one), the user-code form, or on a
// touch-mode link the list of the device's users; below, the device line
// and the link control.
//
//   setRoutePageFactory(AppRoute::login, [](RouteContext &c) { return new LoginPage(c.session,
//   c.parent); });

#include "data/models/device/device_link_model.h"
#include "data/support/async/async_data.h"
#include "ui/dialogs/global_dialog.h"
#include "ui/keys/key_router.h"
#include "ui/widgets/kit_pressable.h"

#include <QCoroTask>
#include <QPointer>
#include <QWidget>

#include <functional>
#include <optional>

class AppAuthInitiatingWidget;
class GlobalButtonPrimary;
class GlobalButtonText;
class GlobalTextFieldWidget;
class LoginCubit;
class LoginVexarexFormUserWidget;
class PincodeFormFieldWidget;
class QGridLayout;
class QLabel;
class QNetworkReply;
class QScrollArea;
class QStackedLayout;
class QVBoxLayout;
struct AppSession;
struct LoginState;

// A title and a help text, with Close.
class ForgotLoginDetailsDialog : public GlobalDialog {
    Q_OBJECT
public:
    ForgotLoginDetailsDialog(
        const QString &helpText, const QString &title, QWidget *parent = nullptr);
    static QCoro::Task<> open(QWidget *context, QString helpText, QString title);
};

// "Forgotten your username?" and "Forgot your PIN?": underlined links that
// open their help.
GlobalButtonText *loginForgotUserCodeButton(QWidget *parent = nullptr);
GlobalButtonText *loginForgotPinCodeButton(QWidget *parent = nullptr);

// The translucent box around the list or form: the child 36 in from every
// side, 36 kept free around it.
class LoginContentBoxWidget : public QWidget {
    Q_OBJECT
public:
    explicit LoginContentBoxWidget(QWidget *child, QWidget *parent = nullptr);

protected:
    void paintEvent(QPaintEvent *event) override;
};

// The tenant's splash picture, scaled to cover; one of our own background
// pictures, chosen at random, when it cannot be loaded.
class LoginImageWidget : public QWidget {
    Q_OBJECT
public:
    explicit LoginImageWidget(const QString &url, QWidget *parent = nullptr);
    ~LoginImageWidget() override;
    static constexpr int kFallbackCount = 5;

Q_SIGNALS:
    void loaded();

protected:
    void paintEvent(QPaintEvent *event) override;

private:
    QImage m_image;
    int m_fallback;
    QPointer<QNetworkReply> m_reply;
};

// The user-code and PIN form with the mascot. Submitting hands the trimmed
// PIN and user code on; the owner empties the PIN after a failed attempt.
class LoginFormUserWidget : public QWidget {
    Q_OBJECT
public:
    using Submit = std::function<void(const QString &pin, const QString &userCode)>;
    LoginFormUserWidget(const QString &initialUserCode, Submit onSubmit, QWidget *parent = nullptr);

    GlobalTextFieldWidget *userCodeField() const { return m_userCode; }
    PincodeFormFieldWidget *pinField() const { return m_pin; }
    GlobalButtonPrimary *signInButton() const { return m_signIn; }
    LoginVexarexFormUserWidget *mascot() const { return m_mascot; }
    void submit();
    void clearPin();

private:
    Submit m_onSubmit;
    GlobalTextFieldWidget *m_userCode = nullptr;
    PincodeFormFieldWidget *m_pin = nullptr;
    GlobalButtonPrimary *m_signIn = nullptr;
    LoginVexarexFormUserWidget *m_mascot = nullptr;
};

// One device user: initials and name, 300 by 72.
class DeviceUserButtonWidget : public KitPressable {
    Q_OBJECT
public:
    DeviceUserButtonWidget(
        DeviceUser user, std::function<void()> onPressed, QWidget *parent = nullptr);
    // The display name, else first and last name with a space between.
    static QString nameOf(const DeviceUser &user);
    QSize sizeHint() const override { return { 300, 72 }; }

protected:
    void paintEvent(QPaintEvent *event) override;

private:
    DeviceUser m_user;
    QString m_initials;
};

// The device's users as buttons in as many columns of 300 as fit (at most
// three), those signed in today first, and "Other user".
class LoginDeviceUsersWidget : public QWidget {
    Q_OBJECT
public:
    struct Args {
        std::function<void(const DeviceUser &)> onUserPressed = {};
        std::function<void()> onOtherUser = {};
    };
    explicit LoginDeviceUsersWidget(Args args, QWidget *parent = nullptr);

    // min(3, n + 1) counted down to the largest c with
    // c * 300 + (c - 1) * 14 <= width - 4; min(3, n + 1) when none fits.
    static int columnCount(int userCount, int availableWidth);
    // A working indicator until the list is complete.
    void setUsers(const AsyncData<QList<DeviceUser>> &users);
    int columns() const { return m_columns; }
    QList<DeviceUserButtonWidget *> userButtons() const { return m_buttons; }
    GlobalButtonText *otherUserButton() const { return m_other; }

protected:
    void resizeEvent(QResizeEvent *event) override;

private:
    void rebuild();

    Args m_args;
    AsyncData<QList<DeviceUser>> m_users;
    QVBoxLayout *m_content = nullptr;
    QWidget *m_area = nullptr;
    QScrollArea *m_scroll = nullptr;
    QList<DeviceUserButtonWidget *> m_buttons;
    GlobalButtonText *m_other = nullptr;
    int m_columns = 0;
};

// The page body: picture, content box, footer; and the typed-letter
// switch from the user list to the user-code form.
class LoginFormWidget : public QWidget {
    Q_OBJECT
public:
    LoginFormWidget(LoginCubit &cubit, AppSession &session, QWidget *parent = nullptr);

    LoginFormUserWidget *userForm() const { return m_userForm; }
    LoginDeviceUsersWidget *deviceUsers() const { return m_users; }
    LoginImageWidget *image() const { return m_image; }
    QString initialUserCode() const { return m_initialUserCode; }

private:
    QCoro::Task<> openUser(DeviceUser user);
    void render(const LoginState &state);
    KeyResult onKey(const QKeyEvent &event);

    LoginCubit &m_cubit;
    AppSession &m_session;
    QStackedLayout *m_layers = nullptr;
    QVBoxLayout *m_box = nullptr;
    QWidget *m_content = nullptr;
    QWidget *m_footerHolder = nullptr;
    LoginImageWidget *m_image = nullptr;
    LoginFormUserWidget *m_userForm = nullptr;
    LoginDeviceUsersWidget *m_users = nullptr;
    QLabel *m_loading = nullptr;
    QString m_initialUserCode;
    bool m_dialogOpen = false;
    int m_shown = -1; // what the content shows: 0 loading, 1 list, 2 form
};

class LoginPage : public QWidget {
    Q_OBJECT
public:
    LoginPage(AppSession &session, QWidget *parent = nullptr);

    LoginCubit *cubit() const { return m_cubit; }
    LoginFormWidget *form() const { return m_form; }
    AppAuthInitiatingWidget *frame() const { return m_frame; }

private:
    void onLoginChanged(const LoginState &previous, const LoginState &current);

    AppSession &m_session;
    LoginCubit *m_cubit = nullptr;
    LoginFormWidget *m_form = nullptr;
    AppAuthInitiatingWidget *m_frame = nullptr;
};

// The touch PIN dialog of one device user: a number pad beside the mascot
// with its eyes shut; its own LoginCubit signs in.
class LoginDeviceUserDialog : public GlobalDialog {
    Q_OBJECT
public:
    // Without a session (the gallery) the dialog signs nobody in.
    LoginDeviceUserDialog(AppSession *session, DeviceUser user, QWidget *parent = nullptr);
    static QCoro::Task<> open(QWidget *context, AppSession &session, DeviceUser user);

    // "Sign in" and the user's name.
    static QString titleFor(const DeviceUser &user);
    QString pin() const;
    GlobalTextFieldWidget *pinField() const { return m_pin; }
    GlobalButtonPrimary *signInButton() const { return m_signIn; }
    LoginCubit *cubit() const { return m_cubit; }
    void appendDigit(int digit);
    void removeLast();
    void signIn();

private:
    KeyResult onKey(const QKeyEvent &event);
    void onLoginChanged(const LoginState &previous, const LoginState &current);

    AppSession *m_session;
    DeviceUser m_user;
    LoginCubit *m_cubit = nullptr;
    GlobalTextFieldWidget *m_pin = nullptr;
    GlobalButtonPrimary *m_signIn = nullptr;
};
