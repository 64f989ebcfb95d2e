#pragma once
// The choice of device link: every stored link, the current one first,
// filtered by a search text; sign in on another link, view a link's ids,
// remove a link, add one through the link page, or reset the device. Opened
// by activator+Shift+S, from the link control of the start-up and sign-in
// screens, and from the application bar.
//
//   setLinkChooser([session](QWidget *window) { SelectOnboardingDialog::open(window, *session); });

#include "data/support/cubit/cubit.h"
#include "device/device_data.h"
#include "ui/dialogs/global_dialog.h"

#include <QCoroTask>
#include <QList>

class GlobalTextFieldSearchWidget;
class QVBoxLayout;
struct AppSession;

// A copy with the current link first and the others in stored order.
QList<DeviceOnboardingData> sortByCurrentOnboarding(
    QList<DeviceOnboardingData> links, const QString &currentUid);
// Tenant, till or store name containing the text in any case, or a till
// number containing it exactly as typed.
bool onboardingMatches(const DeviceOnboardingData &link, const QString &text);

struct OnboardingSearchState {
    QString searchQuery = {};
    QList<DeviceOnboardingData> links = {};

    bool operator==(const OnboardingSearchState &) const = default;
};

class OnboardingSearchCubit : public Cubit<OnboardingSearchState> {
    Q_OBJECT
public:
    explicit OnboardingSearchCubit(QObject *parent = nullptr);

    QList<DeviceOnboardingData> getSearchResults(const QString &text) const;
    void onRefresh();
    void onSearchQueryChanged(const QString &text);
    QCoro::Task<> onOnboardingRemoved(QString uid);
};

class SelectOnboardingDialog : public GlobalDialog {
    Q_OBJECT
public:
    SelectOnboardingDialog(AppSession &session, QWidget *parent = nullptr);

    static QCoro::Task<> open(QWidget *context, AppSession &session);

    OnboardingSearchCubit *cubit() const { return m_cubit; }
    GlobalTextFieldSearchWidget *searchField() const { return m_search; }
    // The rows as shown, in order.
    QList<QWidget *> rows() const { return m_rows; }

    QCoro::Task<> logOn(QString uid);
    QCoro::Task<> remove(QString uid);
    QCoro::Task<> resetDevice();
    QCoro::Task<> addLink();

private:
    void render();
    void orderTabStops();
    QWidget *row(const DeviceOnboardingData &link, bool current);

    AppSession &m_session;
    OnboardingSearchCubit *m_cubit = nullptr;
    GlobalTextFieldSearchWidget *m_search = nullptr;
    QVBoxLayout *m_list = nullptr;
    QWidget *m_scroll = nullptr;
    QWidget *m_deleteAll = nullptr;
    QWidget *m_add = nullptr;
    QList<QWidget *> m_rows;
};

// The ids of one link, each with its copy button; never a token.
class OnboardingInfoDialog : public GlobalDialog {
    Q_OBJECT
public:
    explicit OnboardingInfoDialog(const DeviceOnboardingData &link, QWidget *parent = nullptr);
    static QCoro::Task<> open(QWidget *context, DeviceOnboardingData link);
};

// tenantName + " " + storeName.
QString onboardingDisplayName(const DeviceOnboardingData &link);

// The link choice over the application window that window belongs to (the
// process-wide opener of activator+Shift+S and of the link controls); does
// nothing before the session exists.
void openSelectOnboardingDialog(QWidget *window);
