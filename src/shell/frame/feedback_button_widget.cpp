/*
 * Sends the user's written report together with details of the device and the signed-in user. A
 * click starts openReport, which checks that the service is available, waits for the text dialog,
 * gathers the metadata and waits for the sending. The outcome, including an exception from any of
 * these steps, is shown as a banner; a dismissed or blank dialog ends the flow silently.
 */
#include "shell/frame/feedback_button_widget.h"

#include "data/models/device/device_info_model.h"
#include "data/models/parties/tenant_user_model.h"
#include "data/support/flows/start_flow.h"
#include "device/device_manager.h"
#include "l10n/formatting.h"
#include "l10n/localizations.h"
#include "shell/feedback/feedback_service.h"
#include "ui/banner/global_banner.h"
#include "ui/dialogs/global_textarea_dialog.h"
#include "ui/theme/app_theme.h"
#include "ui/widgets/kit_icon_button.h"

#include <QEvent>
#include <QHBoxLayout>
#include <QPointer>

// Without a tenant user the result has the eight device entries. A user with an empty e-mail adds
// only "tenantUser", making nine; one with an e-mail makes ten.
QHash<QString, QString> feedbackMetadata(
    const DeviceInfo &info, const std::optional<TenantUser> &tenantUser)
{
    QHash<QString, QString> metadata {
        { QStringLiteral("isReleaseMode"), QStringLiteral("true") },
        { QStringLiteral("tenantUid"), info.tenant.tenantUid },
        { QStringLiteral("tenantName"), info.tenant.name },
        { QStringLiteral("storeUid"), info.store.storeUid },
        { QStringLiteral("storeName"), info.store.name },
        { QStringLiteral("tillNumber"), QString::number(info.till.tillNumber) },
        { QStringLiteral("tillUid"), info.till.tillUid },
        // The identifier is also the device's refresh credential: only its
        // digest leaves the machine, as in error reports.
        { QStringLiteral("deviceIdentifier"), deviceIdentifierDigest(info.deviceIdentifier) },
    };
    if (tenantUser) {
        if (!tenantUser->email.isEmpty())
            metadata.insert(QStringLiteral("userEmail"), tenantUser->email);
        metadata.insert(QStringLiteral("tenantUser"), tenantUser->displayName);
    }
    return metadata;
}

FeedbackButtonWidget::FeedbackButtonWidget(
    std::function<std::optional<TenantUser>()> tenantUser, QWidget *parent)
    : QWidget(parent)
    , m_tenantUser(std::move(tenantUser))
{
    setObjectName(QStringLiteral("feedbackButton"));
    m_button
        = new KitIconButton(KitIcon::note, 24, true, [this] { startFlow(this, openReport()); });
    m_button->setParent(this);
    m_button->setAccessibleName(t().feedbackButtonLabel());
    m_button->setToolTip(t().feedbackButtonLabel());
    auto *row = new QHBoxLayout(this);
    row->setContentsMargins(0, 0, 0, 0);
    row->addWidget(m_button);
}

void FeedbackButtonWidget::changeEvent(QEvent *event)
{
    // The tooltip and accessible name are stored as finished strings, so they must be set again in
    // the new language.
    if (event->type() == QEvent::LanguageChange) {
        m_button->setAccessibleName(t().feedbackButtonLabel());
        m_button->setToolTip(t().feedbackButtonLabel());
    }
    QWidget::changeEvent(event);
}

QCoro::Task<> FeedbackButtonWidget::openReport()
{
    // The dialog wait can outlast this widget, for instance when the frame goes at sign-out. The
    // guarded pointer turns null then, which is how the code after the wait notices.
    const QPointer<FeedbackButtonWidget> self(this);
    try {
        if (!FeedbackService::instance().isAvailable()) {
            GlobalBanner::showInfoBanner(t().feedbackUnavailable());
            co_return;
        }
        GlobalTextareaDialogOptions options;
        options.dialogSubtitle = t().feedbackDialogHint();
        auto written
            = co_await GlobalTextareaDialog::open(this, t().feedbackDialogTitle(), options);
        // self is tested first, because m_tenantUser below belongs to the widget. Trimming serves
        // only this test: a text of blanks and line breaks is dropped, while any other is sent
        // with its outer blanks kept.
        if (!self || !written || written->text.trimmed().isEmpty())
            co_return;
        // The metadata as it stands when the report is sent.
        auto &device = DeviceManager::instance();
        // Missing device information does not stop the report: it goes out with the values of an
        // empty DeviceInfo.
        const DeviceInfo info = device.isInitialized() && device.hasDeviceInfo()
            ? DeviceInfo::fromZaduCore(device.deviceInfo())
            : DeviceInfo::empty();
        // The metadata is complete before the next wait, and after it no member of this widget is
        // used.
        FeedbackReport report { written->text, {},
            feedbackMetadata(info, m_tenantUser ? m_tenantUser() : std::nullopt) };
        co_await FeedbackService::instance().send(std::move(report));
        GlobalBanner::showSuccessBanner(t().feedbackSent());
    } catch (...) {
        GlobalBanner::showErrorBanner(exceptionMessage(std::current_exception()));
    }
}
