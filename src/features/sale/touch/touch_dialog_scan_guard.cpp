/*
 * An event filter over the whole application follows key presses while another window covers the
 * sale page, and swallows the Enter that ends a scan. eventFilter first asks coversThePage, then
 * hands the key to one of two detectors: one for a list's search row, one for controls that take
 * no text. A code that either reports becomes a warning banner.
 */
#include "features/sale/touch/touch_dialog_scan_guard.h"

#include "features/sale/typed_text_keys.h"
#include "l10n/localizations.h"
#include "ui/banner/global_banner.h"
#include "ui/dropdowns/dropdown_menu.h"

#include <QApplication>
#include <QKeyEvent>
#include <QLineEdit>
#include <QWidget>

namespace {

// The list whose search row `focus` is, or null.
DropdownMenu *listSearchedIn(QWidget *focus)
{
    // The nearest DropdownMenu above the focus decides: a focus elsewhere in that list than its
    // search row gives null.
    for (QWidget *w = focus->parentWidget(); w && !w->isWindow(); w = w->parentWidget()) {
        if (auto *list = qobject_cast<DropdownMenu *>(w))
            return list->searchRow() == focus ? list : nullptr;
    }
    return nullptr;
}

} // namespace

TouchDialogScanGuard::TouchDialogScanGuard(QWidget *page)
    : QObject(page)
    , m_page(page)
{
    qApp->installEventFilter(this);
}

bool TouchDialogScanGuard::coversThePage(const QWidget *focus) const
{
    if (!m_page || !m_page->isVisible() || !focus || focus->window() == m_page->window())
        return false;
    // A dialog opened over the sale's window, or over one of its dialogs.
    for (const QWidget *w = focus->window(); w; w = w->parentWidget()) {
        // A dialog's parentWidget is its owner, so the walk crosses windows: from a list over the
        // price dialog, through that dialog, to the sale's window.
        if (w->window() == m_page->window())
            return true;
    }
    return false;
}

bool TouchDialogScanGuard::eventFilter(QObject *watched, QEvent *event)
{
    if (event->type() != QEvent::KeyPress)
        return QObject::eventFilter(watched, event);
    // A key the focus widget ignores travels up its parents through this
    // filter again: it counts once, at the focus.
    QWidget *focus = QApplication::focusWidget();
    if (watched != focus || !coversThePage(focus))
        return QObject::eventFilter(watched, event);
    const auto &key = static_cast<const QKeyEvent &>(*event);
    if (auto *list = listSearchedIn(focus)) {
        // This branch has to precede the takesTypedText check, which would let an editable search
        // row's keys pass unobserved.
        QLineEdit *search = list->searchRow();
        const std::optional<QString> scanned = m_listSearch.observe(
            key, *search, [search](const QString &before) { search->setText(before); });
        if (!scanned)
            return QObject::eventFilter(watched, event);
        GlobalBanner::showWarningBanner(t().scanNotAddedWhileDialogOpen(*scanned));
        return true;
    }
    if (takesTypedText(focus))
        return QObject::eventFilter(watched, event);
    if (const std::optional<QString> scanned = m_burst.observe(key)) {
        GlobalBanner::showWarningBanner(t().scanNotAddedWhileDialogOpen(*scanned));
        return true;
    }
    return QObject::eventFilter(watched, event);
}
