#include "features/sale/keyboard/sale_home_scan_relay.h"

#include "features/sale/keyboard/open_sale_dialog.h"
#include "features/sale/keyboard/order_table/order_table_input_row_widget.h"
#include "features/sale/typed_text_keys.h"

#include <QApplication>
#include <QKeyEvent>
#include <QWidget>

namespace {
// Longer than a scanner's gap between keys, shorter than a cashier waits
// for a typed code to show.
constexpr int kTypingPauseMs = 400;
} // namespace

SaleHomeScanRelay::SaleHomeScanRelay(std::function<void()> startSale, QObject *parent)
    : QObject(parent)
    , m_startSale(std::move(startSale))
{
    m_pause.setSingleShot(true);
    m_pause.setInterval(kTypingPauseMs);
    connect(&m_pause, &QTimer::timeout, this, &SaleHomeScanRelay::pauseEnded);
    connect(qApp, &QApplication::focusChanged, this,
        [this](QWidget *, QWidget *now) { onFocusChanged(now); });
}

void SaleHomeScanRelay::watch(QWidget *widget)
{
    widget->installEventFilter(this);
}

bool SaleHomeScanRelay::endsACode(const QKeyEvent &event)
{
    return event.key() == Qt::Key_Return || event.key() == Qt::Key_Enter;
}

bool SaleHomeScanRelay::continuesACode(const QKeyEvent &event)
{
    return endsACode(event) || event.key() == Qt::Key_Backspace || typesText(event);
}

QWidget *SaleHomeScanRelay::productSearchOf(QWidget *focus)
{
    for (QWidget *widget = focus; widget; widget = widget->parentWidget()) {
        if (qobject_cast<ProductSearchAddFieldWidget *>(widget))
            return widget;
    }
    return nullptr;
}

bool SaleHomeScanRelay::eventFilter(QObject *watched, QEvent *event)
{
    if (event->type() != QEvent::KeyPress && event->type() != QEvent::KeyRelease)
        return QObject::eventFilter(watched, event);
    const auto &key = static_cast<const QKeyEvent &>(*event);
    const bool press = event->type() == QEvent::KeyPress;
    if (!m_holding) {
        if (watched == qApp || !press || !typesText(key))
            return QObject::eventFilter(watched, event);
        hold(key);
        return true;
    }
    QWidget *focus = QApplication::focusWidget();
    if (m_saleAsked && productSearchOf(focus)) {
        // Reached the search before its focus change was seen.
        typeHeldKeys();
        return QObject::eventFilter(watched, event);
    }
    // A question on the way (the PIN before a sale) takes its own keys.
    if ((m_saleAsked && takesTypedText(focus)) || !continuesACode(key))
        return QObject::eventFilter(watched, event);
    if (press)
        hold(key);
    return true;
}

void SaleHomeScanRelay::hold(const QKeyEvent &key)
{
    if (!m_holding) {
        m_holding = true;
        // Keys of the code reach whatever holds the focus until the sale's
        // search has it: all are seen.
        qApp->installEventFilter(this);
    }
    m_held.append({ key.key(), key.modifiers(), key.text() });
    if (m_saleAsked)
        return;
    if (endsACode(key))
        askForTheSale();
    else
        m_pause.start();
}

void SaleHomeScanRelay::pauseEnded()
{
    if (m_holding && !m_saleAsked)
        askForTheSale();
}

void SaleHomeScanRelay::askForTheSale()
{
    m_pause.stop();
    m_saleAsked = true;
    if (m_startSale)
        m_startSale();
}

void SaleHomeScanRelay::onFocusChanged(QWidget *now)
{
    // Typed at once, inside the focus change: a key still on its way
    // reaches the field only after the held ones.
    if (m_holding && m_saleAsked && productSearchOf(now))
        typeHeldKeys();
}

void SaleHomeScanRelay::startEnded()
{
    if (!m_holding)
        return;
    if (productSearchOf(QApplication::focusWidget())) {
        typeHeldKeys();
        return;
    }
    for (QWidget *top : QApplication::topLevelWidgets()) {
        auto *dialog = qobject_cast<OpenSaleDialog *>(top);
        if (!dialog || !dialog->isVisible())
            continue;
        auto *search = dialog->findChild<ProductSearchAddFieldWidget *>();
        if (!search)
            continue;
        // The sale's window may not have the keyboard yet: the held keys
        // wait for its focus to reach the search, and go if the sale
        // closes first.
        connect(dialog, &QDialog::finished, this, &SaleHomeScanRelay::dropHeldKeys,
            Qt::UniqueConnection);
        search->setFocus(Qt::OtherFocusReason);
        return;
    }
    dropHeldKeys();
}

void SaleHomeScanRelay::typeHeldKeys()
{
    const QList<HeldKey> held = std::exchange(m_held, {});
    stopHolding();
    for (const HeldKey &key : held) {
        QWidget *target = QApplication::focusWidget();
        if (!target)
            return;
        QKeyEvent press(QEvent::KeyPress, key.key, key.modifiers, key.text);
        QCoreApplication::sendEvent(target, &press);
        QKeyEvent release(QEvent::KeyRelease, key.key, key.modifiers, key.text);
        QCoreApplication::sendEvent(target, &release);
    }
}

void SaleHomeScanRelay::dropHeldKeys()
{
    m_held.clear();
    stopHolding();
}

void SaleHomeScanRelay::stopHolding()
{
    m_pause.stop();
    m_holding = false;
    m_saleAsked = false;
    qApp->removeEventFilter(this);
}
