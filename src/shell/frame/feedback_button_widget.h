#pragma once
// The app bar's feedback button: the user writes what happened and the
// report goes to the feedback service with the session's metadata (user
// e-mail, tenant, store, till and device, read when it is sent).

#include <QHash>
#include <QWidget>

#include <QCoroTask>

#include <functional>
#include <optional>

class KitIconButton;
struct DeviceInfo;
struct TenantUser;

// The metadata of a report: "userEmail" and "tenantUser" only with a
// tenant user, the device entries from the device information.
QHash<QString, QString> feedbackMetadata(
    const DeviceInfo &info, const std::optional<TenantUser> &tenantUser);

class FeedbackButtonWidget : public QWidget {
    Q_OBJECT
public:
    // tenantUser: the signed-in tenant user when the report is sent.
    explicit FeedbackButtonWidget(
        std::function<std::optional<TenantUser>()> tenantUser, QWidget *parent = nullptr);

    KitIconButton *button() const { return m_button; }

protected:
    void changeEvent(QEvent *event) override;

private:
    QCoro::Task<> openReport();

    std::function<std::optional<TenantUser>()> m_tenantUser;
    KitIconButton *m_button;
};
