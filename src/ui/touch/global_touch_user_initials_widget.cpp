/*
 * Works out a user's initials and paints them in white on a rounded shape whose colour is derived
 * from those initials. The text is fixed at construction, so a theme change only repaints it, and
 * another user needs a new widget. Equal initials give equal colours, whoever the user is.
 */
#include "ui/touch/global_touch_user_initials_widget.h"

#include "data/models/device/device_link_model.h"
#include "data/support/text/text_extensions.h"
#include "ui/theme/app_theme.h"

#include <QPainter>

QString userInitials(const std::optional<DeviceUser> &user, const std::optional<QString> &name)
{
    // The name argument counts only without a user. A user with an empty displayName falls through
    // to first name and then user code, even when a name was passed.
    const QString full = user ? user->displayName : name.value_or(QString());
    QString result;
    if (!StringX::isNullOrEmpty(full)) {
        result = StringX::getInitials(full);
    } else if (!user || StringX::isNullOrEmpty(user->firstname)) {
        result = !user || StringX::isNullOrEmpty(user->userCode)
            ? QStringLiteral("?")
            : StringX::getInitials(user->userCode);
    } else {
        const QString first = StringX::getInitials(user->firstname);
        result = first;
        if (!StringX::isNullOrEmpty(user->lastname)) {
            const QString last = StringX::getInitials(user->lastname);
            if (last != QLatin1String("?")) {
                // If the helper gives "AM" for the first name and "B" for the last, the result is
                // "AB"; a first name that gives "?" leaves the last name's initials alone. Both
                // at(0) calls rely on the helper returning at least one character.
                result = first.startsWith(u'?') ? last : QString(first.at(0)) + last.at(0);
            }
        }
    }
    // The rule, whatever a helper gave: two letters at most, upper case.
    result = result.left(2).toUpper();
    // The result is never empty, so the shape's colour is never the transparent one that stands
    // for an empty text.
    return result.isEmpty() ? QStringLiteral("?") : result;
}

GlobalTouchUserInitialsWidget::GlobalTouchUserInitialsWidget(
    const std::optional<DeviceUser> &user, const std::optional<QString> &name, QWidget *parent)
    : QWidget(parent)
    , m_initials(userInitials(user, name))
{
    setAccessibleName(m_initials);
    connect(&ThemeController::instance(), &ThemeController::themeChanged, this,
        qOverload<>(&QWidget::update));
}

void GlobalTouchUserInitialsWidget::paintEvent(QPaintEvent *)
{
    QPainter painter(this);
    painter.setRenderHint(QPainter::Antialiasing);
    painter.setPen(Qt::NoPen);
    painter.setBrush(calculateColorFromString(m_initials));
    // Half the shorter side gives a circle in a square widget and a pill otherwise: 60 by 40 gets
    // a radius of 20.
    const qreal radius = std::min(width(), height()) / 2.0;
    painter.drawRoundedRect(QRectF(rect()), radius, radius);
    painter.setFont(themeText().bodyMedium.font());
    painter.setPen(Qt::white);
    painter.drawText(rect(), Qt::AlignCenter, m_initials);
}
