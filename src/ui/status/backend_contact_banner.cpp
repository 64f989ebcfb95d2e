/*
 * Shows a warning row, an icon beside a text, while NetworkManager reports that the backend does
 * not answer, and hides it once answers return.
 */
#include "ui/status/backend_contact_banner.h"

#include "device/network_manager.h"
#include "l10n/localizations.h"
#include "ui/icons/kit_icons.h"
#include "ui/status/global_status_widgets.h"
#include "ui/theme/app_theme.h"
#include "ui/widgets/forms/themed_text.h"

#include <QHBoxLayout>
#include <QLabel>

BackendContactBanner::BackendContactBanner(QWidget *parent)
    : QWidget(parent)
{
    setObjectName(QStringLiteral("backendContactBanner"));
    const QString text = t().backendNoContactBanner();
    setAccessibleName(text);
    auto *row = new QHBoxLayout(this);
    row->setContentsMargins(12, 6, 12, 6);
    row->setSpacing(8);
    auto *icon = new KitIconWidget(KitIcon::cloudOff, 20, this);
    icon->setColor(globalInfoWidgetColor(GlobalInfoWidgetTypeENUM::warning));
    row->addWidget(icon, 0, Qt::AlignVCenter);
    m_text = wrappedPlainLabel(text, TextStyleRole::bodyMedium);
    m_text->setParent(this);
    setThemedTextColor(
        m_text, [] { return globalInfoWidgetColor(GlobalInfoWidgetTypeENUM::warning); });
    row->addWidget(m_text, 1);
    auto &network = NetworkManager::instance();
    connect(&network, &NetworkManager::backendAnsweringChanged, this,
        [this](bool answering) { follow(answering); });
    // The signal tells only of later changes, so the state at construction is read here; without
    // this a banner made during an outage would not follow it until the next change.
    follow(network.isBackendAnswering());
}

QString BackendContactBanner::text() const
{
    return m_text->text();
}

void BackendContactBanner::follow(bool answering)
{
    // Hiding explicitly keeps the banner hidden when its parent is shown later. Without a parent,
    // showing it opens a window of its own.
    setVisible(!answering);
}
