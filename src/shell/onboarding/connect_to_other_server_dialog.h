#pragma once
// The dialog that links a device against another backend than the
// production one: an address field in which a shortcut word ("stage",
// "local", ...) turns into its backend's address at once, and Connect.
//
//   const auto url = co_await ConnectToOtherServerDialog::open(this, m_lastUrl);
//   if (url) ... link against *url

#include "ui/dialogs/global_dialog.h"

#include <QCoroTask>

#include <optional>

class GlobalTextFieldWidget;
class QLabel;

class ConnectToOtherServerDialog : public GlobalDialog {
    Q_OBJECT
public:
    explicit ConnectToOtherServerDialog(
        std::optional<QString> url = std::nullopt, QWidget *parent = nullptr);

    // The accepted address as typed (or expanded); nothing when closed.
    static QCoro::Task<std::optional<QString>> open(
        QWidget *context, std::optional<QString> url = std::nullopt);

    GlobalTextFieldWidget *urlField() const { return m_url; }
    // Shown while the address is plain HTTP to this machine.
    QLabel *unencryptedNote() const { return m_note; }
    void submit();

private:
    void onChanged(const QString &text);

    GlobalTextFieldWidget *m_url = nullptr;
    QLabel *m_note = nullptr;
};
