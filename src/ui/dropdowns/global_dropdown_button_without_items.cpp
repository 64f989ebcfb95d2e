/*
 * Fills one DropdownCustomButtonWidget with the caller's label, value and trailing widget, and
 * turns activation of it into a call to onTap. Keys arrive through the handler added in the
 * constructor, mouse and focus events through eventFilter, and both paths end in m_onTap, which
 * may be empty. Nothing here changes the shown value after a tap.
 */
#include "ui/dropdowns/global_dropdown_button_without_items.h"

#include "ui/keys/key_router.h"

#include <QKeyEvent>
#include <QMouseEvent>
#include <QVBoxLayout>

DropdownButtonWithoutItemsCore::DropdownButtonWithoutItemsCore(std::optional<QString> labelText,
    std::optional<QString> valueText, QWidget *trailing, std::function<void()> onTap,
    QWidget *parent)
    : QWidget(parent)
    , m_face(new DropdownCustomButtonWidget({ .labelText = labelText }))
    , m_onTap(std::move(onTap))
{
    auto *column = new QVBoxLayout(this);
    column->setContentsMargins(0, 0, 0, 0);
    column->addWidget(m_face);
    m_face->setValueText(std::move(valueText));
    m_face->setTrailing(trailing);
    m_face->setFocusPolicy(Qt::StrongFocus);
    // valueText has been moved from by now, so the text is read back from the face.
    m_face->setAccessibleName(labelText.value_or(m_face->shownText()));
    m_face->setAccessibleDescription(m_face->shownText());
    m_face->installEventFilter(this);
    setFocusProxy(m_face);
    addKeyHandler(m_face, [this](const QKeyEvent &event) {
        // Keypad Enter carries KeypadModifier, so that bit is masked out, while Ctrl+Enter is
        // still refused. Skipping auto-repeat makes a held key count once.
        const bool activate = event.type() == QEvent::KeyPress && !event.isAutoRepeat()
            && (event.modifiers() & ~Qt::KeypadModifier) == Qt::NoModifier
            && (event.key() == Qt::Key_Return || event.key() == Qt::Key_Enter
                || event.key() == Qt::Key_Space);
        if (!activate || !m_onTap)
            return KeyResult::ignored;
        m_onTap();
        return KeyResult::handled;
    });
}

bool DropdownButtonWithoutItemsCore::eventFilter(QObject *watched, QEvent *event)
{
    if (watched != m_face)
        return false;
    if (event->type() == QEvent::FocusIn || event->type() == QEvent::FocusOut)
        m_face->setFocused(m_face->hasFocus());
    // Dragging off the face before letting go cancels the tap: the release still arrives here, but
    // outside the rectangle.
    if (event->type() == QEvent::MouseButtonRelease
        && static_cast<QMouseEvent *>(event)->button() == Qt::LeftButton
        && m_face->rect().contains(static_cast<QMouseEvent *>(event)->position().toPoint())) {
        // Focus moves before the call, so that whatever onTap opens can take it afterwards.
        m_face->setFocus(Qt::MouseFocusReason);
        if (m_onTap)
            m_onTap();
        return true;
    }
    return false;
}
