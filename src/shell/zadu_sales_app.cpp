#include "shell/zadu_sales_app.h"

#include "l10n/formatting.h"
#include "shell/connection/network_connection_listener.h"
#include "ui/overlay/global_loading_overlay_widget.h"

#include <QEvent>
#include <QLabel>
#include <QProgressBar>
#include <QStackedWidget>
#include <QVBoxLayout>

StartupPage::StartupPage(QWidget *parent)
    : QWidget(parent)
    , m_label(new QLabel(this))
{
    setObjectName(QStringLiteral("startupPage"));
    m_label->setObjectName(QStringLiteral("startupText"));
    m_label->setAlignment(Qt::AlignCenter);
    auto *busy = new QProgressBar(this);
    busy->setRange(0, 0); // indeterminate: the wait has no known length
    busy->setTextVisible(false);
    busy->setMaximumWidth(320);

    auto *layout = new QVBoxLayout(this);
    layout->addStretch();
    layout->addWidget(m_label);
    layout->addWidget(busy, 0, Qt::AlignHCenter);
    layout->addStretch();
    retranslate();
}

QString StartupPage::text() const
{
    return m_label->text();
}

void StartupPage::changeEvent(QEvent *event)
{
    if (event->type() == QEvent::LanguageChange)
        retranslate();
    QWidget::changeEvent(event);
}

void StartupPage::retranslate()
{
    m_label->setText(t().appInitInProgressText());
}

ZaduSalesApp::ZaduSalesApp(QWidget *parent)
    : QMainWindow(parent)
    , m_pages(new QStackedWidget)
    , m_startupPage(new StartupPage(m_pages))
{
    setObjectName(QStringLiteral("zaduSalesApp"));
    setWindowTitle(QStringLiteral("Zadu Dizeva"));
    m_pages->addWidget(m_startupPage);
    // The one loading overlay over everything, dialogs included, and the
    // connectivity watch around every page.
    setCentralWidget(new GlobalLoadingOverlayWidget(new NetworkConnectionListener(m_pages)));
}
