#include "shell/frame/authenticated_app.h"

#include "data/support/flows/start_flow.h"
#include "features/sale/sale_cubit/sale_cubit.h"
#include "features/till/till_cubit.h"
#include "l10n/localizations.h"
#include "shell/app_repositories.h"
#include "shell/app_session.h"
#include "shell/frame/app_bar_widget.h"
#include "shell/frame/app_page_cubit.h"
#include "shell/frame/host_order_pdf_printer.h"
#include "shell/menu/app_main_menu.h"
#include "shell/routing/route_pages.h"
#include "ui/status/global_status_widgets.h"
#include "ui/widgets/global_working_indicator_widget.h"

#include <QApplication>
#include <QFrame>
#include <QStackedLayout>
#include <QVBoxLayout>

namespace {

// The sale lives as long as the root window: sign-out and quitting still
// settle its open order after the frame has gone.
void ensureSale(AppSession &session, QObject *owner)
{
    if (session.sale || !session.repositories)
        return;
    static HostOrderPdfPrinter printer;
    auto &r = *session.repositories;
    session.sale = new SaleCubit(r.productRepository(), r.orderRepository(), r.purchaseRepository(),
        r.receiptRepository(), r.customerRepository(), r.deliveryRepository(),
        r.handlingRepository(), r.orderHandlingRepository(), printer, owner);
}

// The till lives as long as the sale: its state stays over sign-outs, and
// the next sign-in refreshes it while the old state shows.
void ensureTill(AppSession &session, QObject *owner)
{
    if (session.till || !session.repositories)
        return;
    session.till = new TillCubit(session.repositories->tillRepository(), owner);
}

QWidget *centred(QWidget *child)
{
    auto *box = new QWidget;
    auto *column = new QVBoxLayout(box);
    column->addStretch();
    column->addWidget(child, 0, Qt::AlignCenter);
    column->addStretch();
    return box;
}

} // namespace

AuthenticatedApp::AuthenticatedApp(AppSession &session, QWidget *parent)
    : QWidget(parent)
    , m_session(session)
{
    setObjectName(QStringLiteral("authenticatedApp"));
    m_appBar = new AppBarWidget(session, this);
    auto *divider = new QFrame(this);
    divider->setObjectName(QStringLiteral("appBarDivider"));
    divider->setFrameShape(QFrame::HLine);
    divider->setFixedHeight(1);
    auto *areaBox = new QWidget(this);
    areaBox->setObjectName(QStringLiteral("pageArea"));
    m_area = new QStackedLayout(areaBox);
    auto *column = new QVBoxLayout(this);
    column->setContentsMargins(0, 0, 0, 0);
    column->setSpacing(0);
    column->addWidget(m_appBar);
    column->addWidget(divider);
    column->addWidget(areaBox, 1);

    if (m_session.pages)
        connect(m_session.pages, &CubitBase::stateChanged, this, &AuthenticatedApp::render);
    render();

    // The till of this sign-in is read, the sale starts, then the handlings
    // load and build the menu; none waits for another.
    QWidget *owner = parent ? parent->window() : this;
    ensureSale(m_session, owner);
    ensureTill(m_session, owner);
    if (m_session.till) {
        startFlow(this, m_session.till->onFetchTill());
    }
    if (m_session.sale) {
        startFlow(this, m_session.sale->onInit());
    }
    if (m_session.pages) {
        startFlow(this, m_session.pages->onInit());
    }
}

AuthenticatedApp::~AuthenticatedApp()
{
    AppMainMenuDialog::close();
}

void AuthenticatedApp::changeEvent(QEvent *event)
{
    // A page reads its texts as it is made: one made in the language before
    // kept it until it was left. It is made again once the change has gone
    // through every widget (the old page too, which goes afterwards).
    if (event->type() == QEvent::LanguageChange && !m_remakeAsked) {
        m_remakeAsked = true;
        QMetaObject::invokeMethod(
            this,
            [this] {
                m_remakeAsked = false;
                m_shown.reset();
                render();
            },
            Qt::QueuedConnection);
    }
    QWidget::changeEvent(event);
}

void AuthenticatedApp::render()
{
    if (!m_session.pages)
        return;
    const AppPageState &state = m_session.pages->state();
    const Shown shown { int(state.initState.status), state.activePage.get(),
        state.isTouchModeEnabled };
    if (m_shown == shown)
        return;
    const bool pageChanged
        = m_shown && (m_shown->page != shown.page || m_shown->touch != shown.touch);
    m_shown = shown;
    if (pageChanged)
        AppMainMenuDialog::close();

    QWidget *next = nullptr;
    if (state.initState.isError()) {
        next = GlobalErrorWidget::retry(
            [pages = QPointer<AppPageCubit>(m_session.pages)] {
                if (!pages)
                    return;
                startFlow(pages, pages->onInit());
            },
            t().somethingWentWrong(), { .subtitle = state.initState.error.value_or(QString()) });
        next->setObjectName(QStringLiteral("pageAreaError"));
        next = centred(next);
    } else if (!state.initState.isComplete()) {
        auto *busy = new GlobalWorkingIndicatorWidget(32);
        busy->setObjectName(QStringLiteral("pageAreaWorking"));
        next = centred(busy);
    } else if (state.activePage && state.activePage->builder) {
        next = state.activePage->builder(&m_session, nullptr);
    } else {
        next = new AppMainMenuPage(m_session);
    }
    // The old content may be the one whose row chose the page: it goes
    // once that click has returned.
    if (m_content) {
        m_area->removeWidget(m_content);
        m_content->hide();
        m_content->deleteLater();
    }
    m_content = next;
    m_area->addWidget(next);
    m_area->setCurrentWidget(next);
    // Into the page, so that its Escape reaches the page frame; a page that
    // put the focus on its own control as it showed (its search) keeps it,
    // also when the menu dialog still holds the keys: then the page's choice
    // waits in the window's focus for the window to be active again.
    const auto inThePage
        = [next](const QWidget *focused) { return focused && next->isAncestorOf(focused); };
    if (state.activePage && !inThePage(QApplication::focusWidget())
        && !inThePage(next->window()->focusWidget())) {
        QWidget *target = next;
        for (QWidget *child : next->findChildren<QWidget *>())
            if (child->focusPolicy() & Qt::TabFocus) {
                target = child;
                break;
            }
        target->setFocus(Qt::OtherFocusReason);
    }
}

void installAuthenticatedFrame()
{
    setRoutePageFactory(AppRoute::authenticated, [](RouteContext &context) -> QWidget * {
        return new AuthenticatedApp(context.session, context.parent);
    });
}
