#include "shell/login/startup_status_widgets.h"

#include "data/support/flows/start_flow.h"
#include "device/device_manager.h"
#include "l10n/localizations.h"
#include "shell/app_shortcuts.h"
#include "shell/auth/auth_cubit.h"
#include "ui/dialogs/global_confirm_dialog.h"
#include "ui/display/global_select_or_reset_onboarding_widget.h"
#include "ui/display/images_and_logos.h"
#include "ui/display/small_displays.h"
#include "ui/status/global_status_widgets.h"
#include "ui/theme/app_theme.h"
#include "ui/widgets/global_working_indicator_widget.h"

#include <QHBoxLayout>
#include <QLabel>
#include <QPainter>
#include <QPainterPath>
#include <QPointer>
#include <QStackedLayout>
#include <QVBoxLayout>

AppInformationAndOnboardingWidget::AppInformationAndOnboardingWidget(
    std::optional<wire::DeviceInfoResponseSchema> deviceInfo, std::optional<QColor> color,
    QWidget *parent)
    : QWidget(parent)
{
    setObjectName(QStringLiteral("appInformationAndOnboarding"));
    setFixedHeight(50);
    auto *column = new QVBoxLayout(this);
    column->setContentsMargins(12, 4, 12, 4);
    column->setSpacing(0);
    column->addWidget(new GlobalVersionWidget({ .color = color }));
    m_device = new QLabel(deviceLine(deviceInfo));
    m_device->setObjectName(QStringLiteral("deviceLine"));
    m_device->setTextFormat(Qt::PlainText);
    setTextStyle(m_device, TextStyleRole::bodySmall);
    if (color) {
        QPalette palette = m_device->palette();
        palette.setColor(QPalette::WindowText, *color);
        m_device->setPalette(palette);
    }
    column->addWidget(m_device);
}

QString AppInformationAndOnboardingWidget::deviceLine(
    const std::optional<wire::DeviceInfoResponseSchema> &deviceInfo)
{
    if (!deviceInfo)
        return t().unknown();
    return deviceInfo->storeInfo.name + QStringLiteral(", ")
        + QString::number(deviceInfo->tillInfo.tillNumber) + QStringLiteral(", ")
        + deviceInfo->name;
}

void AppInformationAndOnboardingWidget::paintEvent(QPaintEvent *)
{
    QPainter painter(this);
    painter.setRenderHint(QPainter::Antialiasing);
    QPainterPath box;
    box.addRoundedRect(QRectF(rect()), 8, 8);
    painter.fillPath(box, QColor(255, 255, 255, 150));
}

AppInitErrorWidget::AppInitErrorWidget(
    const QString &errorText, std::function<void()> onRetry, QWidget *parent)
    : QWidget(parent)
{
    setObjectName(QStringLiteral("appInitError"));
    auto *layout = new QVBoxLayout(this);
    layout->addStretch(1);
    auto *panel = GlobalErrorWidget::retry(std::move(onRetry), errorText);
    panel->setMaximumWidth(520);
    // Centred by stretches, not by alignment: a widget placed by alignment
    // gets the height of its width-free hint, too short for a message that
    // breaks onto more lines at 520.
    auto *row = new QHBoxLayout;
    row->addStretch(1);
    row->addWidget(panel, 100);
    row->addStretch(1);
    layout->addLayout(row);
    layout->addStretch(1);
}

namespace {

QCoro::Task<bool> askToResetDevice(QPointer<QWidget> context)
{
    GlobalConfirmDialogOptions question;
    question.bodyText = t().resetDeviceConfirmDialogText();
    const auto sure
        = co_await GlobalConfirmDialog::open(context, GlobalConfirmDialogType::reset, question);
    co_return sure.value_or(false);
}

} // namespace

GlobalSelectOrResetOnboardingWidget *linkControlFor(AuthCubit *auth, QWidget *parent)
{
    const QPointer<AuthCubit> session(auth);
    const QPointer<QWidget> context(parent);
    return new GlobalSelectOrResetOnboardingWidget(
        {
            .linkCount =
                [] {
                    const auto &device = DeviceManager::instance();
                    return device.isInitialized() ? int(device.onboardingDataList().size()) : 0;
                },
            .confirmReset = [context] { return askToResetDevice(context); },
            .resetDevice =
                [session] {
                    if (session) {
                        startFlow(session, session->onResetDevice());
                    }
                },
            .selectLink = [context] { openLinkChooser(context ? context->window() : nullptr); },
        },
        parent);
}

AppAuthInitiatingWidget::AppAuthInitiatingWidget(AuthCubit *auth, QWidget *child, QWidget *parent)
    : QWidget(parent)
    , m_auth(auth)
    , m_child(child)
{
    setObjectName(QStringLiteral("appAuthInitiating"));
    m_pages = new QStackedLayout(this);
    m_pages->setContentsMargins(0, 0, 0, 0);

    m_status = new QWidget;
    auto *statusColumn = new QVBoxLayout(m_status);
    statusColumn->setContentsMargins(12, 12, 12, 6);
    m_statusPages = new QStackedLayout;
    m_connecting = new QWidget;
    auto *connecting = new QVBoxLayout(m_connecting);
    connecting->addStretch(1);
    auto *ring = new QWidget;
    ring->setFixedSize(90, 90);
    auto *indicator = new GlobalWorkingIndicatorWidget(90, themeColors().primaryBright(), ring);
    indicator->setObjectName(QStringLiteral("startupConnectingRing"));
    indicator->setGeometry(0, 0, 90, 90);
    auto *mark = new GlobalZaduLogoMarkWidget(75, ring);
    mark->move(7, 7);
    connecting->addWidget(ring, 0, Qt::AlignHCenter);
    auto *text = new QLabel(t().appInitInProgressText());
    text->setObjectName(QStringLiteral("appInitInProgressText"));
    text->setAlignment(Qt::AlignCenter);
    setTextStyle(text, TextStyleRole::titleMedium);
    connecting->addWidget(text);
    connecting->addStretch(1);
    m_statusPages->addWidget(m_connecting);
    m_errorHolder = new QWidget;
    auto *errorLayout = new QVBoxLayout(m_errorHolder);
    errorLayout->setContentsMargins(0, 0, 0, 0);
    m_statusPages->addWidget(m_errorHolder);
    statusColumn->addLayout(m_statusPages, 1);

    auto *footer = new QHBoxLayout;
    footer->addWidget(new AppInformationAndOnboardingWidget(std::nullopt), 0, Qt::AlignBottom);
    footer->addStretch(1);
    footer->addWidget(linkControlFor(auth, m_status), 0, Qt::AlignBottom);
    statusColumn->addLayout(footer);
    m_pages->addWidget(m_status);
    if (m_child)
        m_pages->addWidget(m_child);

    if (m_auth)
        connect(m_auth, &CubitBase::stateChanged, this, [this] { render(); });
    render();
}

bool AppAuthInitiatingWidget::showsError() const
{
    return m_pages->currentWidget() == m_status && m_statusPages->currentWidget() == m_errorHolder;
}

QString AppAuthInitiatingWidget::errorText() const
{
    return showsError() ? m_shownError : QString();
}

void AppAuthInitiatingWidget::render()
{
    const AuthState state = m_auth ? m_auth->state() : AuthState::initiating();
    const bool settled = state.status != AuthStatus::initiating;
    // With unauthenticated, the error text is a sign-in that could not be
    // stored: the sign-in page shows that itself.
    const std::optional<QString> error
        = state.status == AuthStatus::initiating ? state.errorText : std::nullopt;
    if (!error && settled) {
        if (m_child)
            m_pages->setCurrentWidget(m_child);
        else
            m_pages->setCurrentWidget(m_status);
        return;
    }
    m_pages->setCurrentWidget(m_status);
    if (!error) {
        m_statusPages->setCurrentWidget(m_connecting);
        return;
    }
    if (m_shownError != *error || m_errorHolder->layout()->count() == 0) {
        while (auto *item = m_errorHolder->layout()->takeAt(0)) {
            if (QWidget *old = item->widget()) {
                old->hide();
                old->deleteLater();
            }
            delete item;
        }
        m_shownError = *error;
        const QPointer<AuthCubit> auth(m_auth);
        m_errorHolder->layout()->addWidget(new AppInitErrorWidget(*error, [auth] {
            if (auth) {
                startFlow(auth, auth->onInit());
            }
        }));
    }
    m_statusPages->setCurrentWidget(m_errorHolder);
}
