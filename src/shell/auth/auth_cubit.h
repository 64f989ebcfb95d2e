#pragma once
// The session of this device: decides the first page, finishes a sign-in,
// signs out (optionally switching to another stored link) and forgets the
// device when it must be linked again. Made once by the root; its
// construction starts the first-page decision and hooks the sign-out to
// both token-renewal flags.
//
//   auth.onSignedIn(answer.accessToken, deviceRecord, answer.user, answer.tenantUser);
//   auth.onAuthenticationSignOutRequested(otherLinkUid);

#include "data/support/cubit/cubit.h"
#include "shell/auth/auth_state.h"

#include <QCoroTask>
#include <QMetaObject>

class CardTerminalSession;
class DeviceRepository;
class ExtensionRepository;
class ReportsRepository;
namespace wire {
struct DeviceInfoResponseSchema;
}

class AuthCubit : public Cubit<AuthState> {
    Q_OBJECT
public:
    AuthCubit(DeviceRepository &devices, ExtensionRepository &extensions,
        CardTerminalSession &cardTerminal, QObject *parent = nullptr);
    ~AuthCubit() override;

    // Each is a complete flow: it catches what it does not hand on.
    QCoro::Task<> onInit();
    QCoro::Task<> onOnboarded();
    QCoro::Task<> onChangeOnboarding(QString onboardingUid);
    // A failure to store the sign-in is undone (no token, no user kept)
    // and shown as unauthenticated with the error text.
    QCoro::Task<> onSignedIn(QString accessToken, wire::DeviceInfoResponseSchema deviceInfo,
        VivoDudu user, std::optional<TenantUser> tenantUser = std::nullopt);
    // Failures of the storage steps reach the caller.
    QCoro::Task<> onAuthenticationSignOutRequested(
        std::optional<QString> loginToOnboardingUid = std::nullopt);
    QCoro::Task<> onResetDevice();
    // The current link can no longer be used (its device token is invalid
    // or cannot be renewed): only that link is forgotten. With other valid
    // links left, the first becomes current, linkChoiceRequested() offers
    // the choice and the first-page decision runs for it; with none, the
    // device is reset.
    QCoro::Task<> onCurrentLinkFailed();

    // Prepares the card-terminal bridge once per link.
    QCoro::Task<> setupPayexIfNeeded();
    QCoro::Task<> setCentralWarehouseIfPresent();

    bool isTerminalPrepared() const { return m_terminalPrepared; }
    // The turnover cache is forgotten with the link whose store it holds.
    void setReportsRepository(ReportsRepository *reports) { m_reports = reports; }

Q_SIGNALS:
    void linkChoiceRequested();

private:
    void onClose() override;
    // A top-level sign-out started by a token flag.
    // linkRefused: the backend refused the device link's renewal, which the
    // sign-in page then says.
    QCoro::Task<> signOutOnTokenFailure(bool linkRefused);
    // Everything held for the link that stops being current.
    QCoro::Task<> endLinkSession();

    DeviceRepository &m_devices;
    ExtensionRepository &m_extensions;
    CardTerminalSession &m_cardTerminal;
    ReportsRepository *m_reports = nullptr;
    bool m_terminalPrepared = false;
    QMetaObject::Connection m_deviceFlag;
    QMetaObject::Connection m_accessFlag;
    // What the sign-in page says after the next sign-out (the state of
    // that sign-out carries it); none for an ordinary one.
    std::optional<QString> m_signOutNotice;
    bool m_tokenSignOutUnderWay = false;
};
