/*
 * Fills the sale's neighbour slots with callbacks: the sale page's entry closes the open dialogs
 * and activates the sale, while the other entries await a notice. The lambda for the sale page
 * holds a copy of the session handle and asks it for the session when called, so the slot can be
 * filled before anyone has signed in. The caller's widget travels as a QPointer, which reads as
 * null once the widget is destroyed.
 */
#include "shell/startup/sale_neighbour_screens.h"

#include "features/sale/sale_links.h"
#include "l10n/localizations.h"
#include "shell/app_session.h"
#include "shell/frame/app_page_cubit.h"
#include "shell/menu/page_not_available_dialog.h"
#include "shell/sale/sale_order_dialog_screens.h"
#include "shell/sale/touch_sale_screens.h"

#include <QApplication>
#include <QDialog>
#include <QPointer>

namespace {

QCoro::Task<bool> showNotInThisVersion(SaleNeighbour neighbour, QPointer<QWidget> context)
{
    // The answer is false whether the notice was shown or the widget had already gone.
    if (context)
        co_await PageNotAvailableDialog::open(
            context, saleNeighbourTitle(neighbour), t().pageNotInThisVersionText());
    co_return false;
}

// Every dialog over the main window closes without an answer, and the sale
// becomes the active page of the frame.
QCoro::Task<bool> showSalePage(AppSession *session, QPointer<QWidget> context)
{
    QWidget *window = context ? context->window() : nullptr;
    for (QWidget *widget : QApplication::topLevelWidgets()) {
        auto *dialog = qobject_cast<QDialog *>(widget);
        // The caller's own window is passed over in this loop and closed after it, so the other
        // dialogs go first.
        if (dialog && dialog != window && dialog->isVisible())
            dialog->done(QDialog::Rejected);
    }
    if (window && window->isWindow() && qobject_cast<QDialog *>(window))
        qobject_cast<QDialog *>(window)->done(QDialog::Rejected);
    // A sale page that is already active is left alone, and the answer is true even without a
    // session.
    if (session && session->pages && session->pages->activePageEnum() != AppPageENUM::sale)
        session->pages->onSetActivePage();
    co_return true;
}

} // namespace

void installSaleScreens(const AppSessionHandle &session)
{
    for (const SaleNeighbour neighbour : allSaleNeighbours()) {
        if (neighbour == SaleNeighbour::salePage)
            screenLinks<SaleLinks>().neighbour(neighbour) = [session](QWidget *context) {
                return showSalePage(session.get(), QPointer<QWidget>(context));
            };
        else
            screenLinks<SaleLinks>().neighbour(neighbour) = [neighbour](QWidget *context) {
                return showNotInThisVersion(neighbour, QPointer<QWidget>(context));
            };
    }
    installSaleOrderDialogScreens(session);
    installTouchSaleScreens(session);
}
