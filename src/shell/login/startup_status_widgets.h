#pragma once
// The start-up status frame: while the session checks its device link (the
// authentication state initiating) it shows the connecting view, after a
// failed check the error with "Try again", and otherwise the page it
// guards. The sign-in page stands inside it, so a re-check from there
// falls back to the same screens. A footer with the version, the device
// line and the link control stands at the bottom.

#include "wire/parties/device_info_schemas.h"

#include <QColor>
#include <QWidget>

#include <functional>
#include <optional>

class AuthCubit;
class GlobalSelectOrResetOnboardingWidget;
class QLabel;
class QStackedLayout;

// The version line and the device line ("Unknown" without device
// information; otherwise store, till number and device name) in a
// translucent box 50 high.
class AppInformationAndOnboardingWidget : public QWidget {
    Q_OBJECT
public:
    AppInformationAndOnboardingWidget(std::optional<wire::DeviceInfoResponseSchema> deviceInfo,
        std::optional<QColor> color = std::nullopt, QWidget *parent = nullptr);

    static QString deviceLine(const std::optional<wire::DeviceInfoResponseSchema> &deviceInfo);

protected:
    void paintEvent(QPaintEvent *event) override;

private:
    QLabel *m_device = nullptr;
};

// The error panel of a failed check, with "Try again" calling onInit.
class AppInitErrorWidget : public QWidget {
    Q_OBJECT
public:
    AppInitErrorWidget(
        const QString &errorText, std::function<void()> onRetry, QWidget *parent = nullptr);
};

// The link control of the start-up and sign-in screens, wired to the link
// choice and the device reset of this session.
GlobalSelectOrResetOnboardingWidget *linkControlFor(AuthCubit *auth, QWidget *parent = nullptr);

class AppAuthInitiatingWidget : public QWidget {
    Q_OBJECT
public:
    // child: the guarded page (taken over), or none for the splash page.
    AppAuthInitiatingWidget(AuthCubit *auth, QWidget *child = nullptr, QWidget *parent = nullptr);

    bool showsError() const;
    QString errorText() const;

private:
    void render();

    AuthCubit *m_auth;
    QWidget *m_child;
    QWidget *m_status = nullptr;
    QWidget *m_connecting = nullptr;
    QWidget *m_errorHolder = nullptr;
    QStackedLayout *m_pages = nullptr;
    QStackedLayout *m_statusPages = nullptr;
    QString m_shownError;
};
