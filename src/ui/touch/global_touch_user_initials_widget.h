#pragma once
// A round badge with a user's initials in white on the colour of the
// initials. The host gives the size (setFixedSize).

#include "data/models/device/device_link_model.h"

#include <QString>
#include <QWidget>

#include <optional>

// At most two letters, upper-cased, "?" when there are none: the display
// name (or `name` without a user), else the first and last names, else the
// user code.
QString userInitials(const std::optional<DeviceUser> &user, const std::optional<QString> &name);

class GlobalTouchUserInitialsWidget : public QWidget {
    Q_OBJECT
public:
    GlobalTouchUserInitialsWidget(const std::optional<DeviceUser> &user,
        const std::optional<QString> &name = std::nullopt, QWidget *parent = nullptr);

    QString initials() const { return m_initials; }
    QSize sizeHint() const override { return { 40, 40 }; }

protected:
    void paintEvent(QPaintEvent *event) override;

private:
    QString m_initials;
};
