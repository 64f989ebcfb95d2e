/*
 * Runs a single-choice dropdown by item position alone: labels and an optional index, with the
 * item type left to the subclass. The constructor builds the face and a hidden error line, then
 * the subclass hands over its labels through setItems before the widget is used. A key or left
 * click on the face leads to openMenu, and the menu answers by signals that end in select, which
 * updates the face before telling the owner. The menu pointer doubles as the open state, and
 * menuClosed is where an ordinary close resets it and returns the focus.
 */
#include "ui/dropdowns/global_drop_down_button_widget.h"

#include "data/support/validators/form_validator.h"
#include "l10n/localizations.h"
#include "ui/keys/key_router.h"
#include "ui/theme/app_theme.h"
#include "ui/widgets/forms/themed_text.h"

#include <QApplication>
#include <QGraphicsOpacityEffect>
#include <QKeyEvent>
#include <QLabel>
#include <QMouseEvent>
#include <QPointer>
#include <QTimer>
#include <QVBoxLayout>

namespace {
constexpr int kDefaultMenuMaxHeight = 240;
constexpr const char *kArrowDownLeavesProperty = "arrowDownLeaves";

// Auto-repeat is refused so that a key still held after the menu closes does not open it again
// from the face. The keypad modifier is masked out because the keypad's Enter carries it; Shift,
// Ctrl or Alt with the same key is left to others.
bool opensMenu(const QKeyEvent &event)
{
    if (event.type() != QEvent::KeyPress || event.isAutoRepeat()
        || (event.modifiers() & ~Qt::KeypadModifier) != Qt::NoModifier)
        return false;
    switch (event.key()) {
    case Qt::Key_Return:
    case Qt::Key_Enter:
    case Qt::Key_Space:
    case Qt::Key_Down:
        return true;
    default:
        return false;
    }
}
} // namespace

DropdownButtonCore::DropdownButtonCore(DropdownOptions options, QWidget *parent)
    : QWidget(parent)
    , m_options(std::move(options))
    , m_face(new DropdownCustomButtonWidget({ .labelText = m_options.labelText,
          .hintText = m_options.hintText,
          .isRequired = m_options.isRequired,
          .variant = m_options.variant,
          .compact = m_options.compact }))
    , m_error(new QLabel)
{
    auto *column = new QVBoxLayout(this);
    column->setContentsMargins(0, 0, 0, 0);
    column->setSpacing(4);
    column->addWidget(m_face);
    m_error->setObjectName(QStringLiteral("dropdownError"));
    m_error->setTextFormat(Qt::PlainText);
    m_error->setWordWrap(true);
    setTextStyle(m_error, TextStyleRole::bodySmall);
    setThemedTextColor(m_error, [] { return FixedColors::destructiveRed; });
    // Hidden explicitly, so it stays hidden when the dropdown is shown and shownError, which tests
    // isHidden, starts with none.
    m_error->hide();
    column->addWidget(m_error);

    m_face->setAreaHighlight(!m_options.noOverlay);
    m_face->setFocusPolicy(m_options.isDisabled ? Qt::NoFocus : Qt::StrongFocus);
    // The first text that is set wins: label, then hint, then search hint. If that one is empty,
    // the face's own text names the field.
    const QString named
        = m_options.labelText.value_or(m_options.hintText.value_or(m_options.searchHintText));
    m_face->setAccessibleName(named.isEmpty() ? m_face->shownText() : named);
    setFocusProxy(m_face);
    m_face->installEventFilter(this);
    if (m_options.width)
        setFixedWidth(*m_options.width);
    if (m_options.isDisabled) {
        auto *dim = new QGraphicsOpacityEffect(this);
        dim->setOpacity(0.8);
        setGraphicsEffect(dim);
    }
    addKeyHandler(m_face, [this](const QKeyEvent &event) {
        if (m_options.isDisabled || !opensMenu(event))
            return KeyResult::ignored;
        // An owner that sets this property takes the down arrow itself (the
        // period field of a form with more below it); Enter and Space
        // still open the menu.
        if (event.key() == Qt::Key_Down && property(kArrowDownLeavesProperty).toBool())
            return KeyResult::ignored;
        openMenu();
        return KeyResult::handled;
    });
}

// An open menu outlives its dropdown by a moment (it is the window's
// child): it is told to go without reporting back to a dropdown half gone.
DropdownButtonCore::~DropdownButtonCore()
{
    if (m_menu) {
        disconnect(m_menu, nullptr, this, nullptr);
        m_menu->dismiss();
    }
}

// The initial index must be a position in the labels or none, since refreshFace reads it
// unchecked. The owner's callback is not run for this starting selection.
void DropdownButtonCore::setItems(QStringList labels, std::optional<int> initial)
{
    m_labels = std::move(labels);
    m_current = initial;
    refreshFace();
}

QWidget *DropdownButtonCore::trailingFor(int) const
{
    return nullptr;
}

void DropdownButtonCore::refreshFace()
{
    m_face->setValueText(
        m_current ? std::optional<QString>(m_labels.at(*m_current)) : std::nullopt);
    // Asks for a widget of its own for the face: a widget has one parent, so the menu's entries
    // request theirs separately in openMenu.
    m_face->setTrailing(m_current ? trailingFor(*m_current) : nullptr);
    m_face->setAccessibleDescription(m_face->shownText());
}

void DropdownButtonCore::showEvent(QShowEvent *event)
{
    QWidget::showEvent(event);
    // The start options apply to the first show only; a dropdown hidden and shown again does not
    // take the focus or open by itself.
    if (m_startChecked)
        return;
    m_startChecked = true;
    if (m_options.isDisabled)
        return;
    if (m_options.autofocus)
        m_face->setFocus(Qt::OtherFocusReason);
    if (m_options.openOnStart) {
        // After the first frame, and only while the dropdown holds the focus.
        QTimer::singleShot(0, this, [this] {
            // The window may not be active yet: its focus widget counts.
            if (m_face->hasFocus() || (window() && window()->focusWidget() == m_face))
                openMenu();
        });
    }
}

void DropdownButtonCore::changeEvent(QEvent *event)
{
    QWidget::changeEvent(event);
    // Also reached when a parent is disabled. This state is separate from the isDisabled option,
    // which leaves the QWidget enabled, so openMenu and the click test check both.
    if (event->type() == QEvent::EnabledChange && !isEnabled())
        closeMenu();
}

bool DropdownButtonCore::eventFilter(QObject *watched, QEvent *event)
{
    if (watched != m_face)
        return false;
    switch (event->type()) {
    case QEvent::FocusIn:
        m_face->setFocused(true);
        break;
    case QEvent::FocusOut:
        m_face->setFocused(false);
        break;
    case QEvent::MouseButtonPress: {
        auto *press = static_cast<QMouseEvent *>(event);
        if (press->button() == Qt::LeftButton && !m_options.isDisabled && isEnabled()) {
            m_face->setFocus(Qt::MouseFocusReason);
            openMenu();
            // The press is consumed here, while the focus events above pass on to the face.
            return true;
        }
        break;
    }
    default:
        break;
    }
    return false;
}

void DropdownButtonCore::openMenu()
{
    if (m_menu || m_options.isDisabled || !isEnabled() || !window())
        return;
    DropdownMenu::Args args;
    args.searchable = m_options.isSearchable;
    args.searchHintText = m_options.searchHintText;
    args.itemWidth = m_options.width;
    args.menuWidth = m_options.menuWidth;
    args.maxHeight = m_options.menuMaxHeight.value_or(kDefaultMenuMaxHeight);
    const bool blank = !m_options.isRequired;
    if (blank) {
        // Index -1 marks the blank entry; the chosen handler turns a negative index into no
        // selection.
        args.entries << DropdownMenuItem::Args { .index = -1,
            .shownText = m_options.hintText.value_or(t().blankEmptyDropdownValueText()),
            .muted = !m_options.hintText,
            .checkmarkAtEnd = m_options.checkmarkAtEnd };
    }
    for (int i = 0; i < m_labels.size(); ++i) {
        args.entries << DropdownMenuItem::Args { .index = i,
            .label = m_labels.at(i),
            .shownText = m_labels.at(i),
            .selected = m_current == i,
            .checkmarkAtEnd = m_options.checkmarkAtEnd,
            .trailing = trailingFor(i) };
    }
    // The selected item's entry, or the first item's; never the blank one.
    const int focusItem = (m_options.isSearchable || !m_current) ? 0 : *m_current;
    // Entries are shifted by one when a blank entry leads them: with item 2 selected, an optional
    // field without search focuses entry 3, a required one entry 2. A searchable optional field
    // gives entry 1. Without items it is 0.
    args.focusEntry = m_labels.isEmpty() ? 0 : focusItem + (blank ? 1 : 0);

    m_menu = new DropdownMenu(m_face, std::move(args));
    connect(m_menu, &DropdownMenu::chosen, this, [this](int index) {
        // Closing comes before select, whose callback may delete this dropdown; no member may be
        // touched afterwards.
        closeMenu();
        select(index < 0 ? std::nullopt : std::optional<int>(index));
    });
    connect(m_menu, &DropdownMenu::searchSubmitted, this, [this](const QString &text) {
        const std::optional<int> choice = dropdownSearchChoice(m_labels, text);
        // Text that yields no choice leaves the menu open and the selection as it was.
        if (!choice)
            return;
        closeMenu();
        select(choice);
    });
    connect(m_menu, &DropdownMenu::closed, this, &DropdownButtonCore::menuClosed);
    m_menu->show();
    m_menu->raise();
    m_menu->focusFirst();
    m_face->setMenuOpen(true);
    Q_EMIT menuOpenChanged(true);
}

void DropdownButtonCore::closeMenu()
{
    if (m_menu)
        m_menu->dismiss();
}

void DropdownButtonCore::menuClosed()
{
    // Cleared before the signal, so a listener that asks isMenuOpen gets false and the menu can be
    // opened again.
    m_menu = nullptr;
    m_face->setMenuOpen(false);
    if (m_face->isVisible() && m_face->focusPolicy() != Qt::NoFocus)
        m_face->setFocus(Qt::PopupFocusReason);
    Q_EMIT menuOpenChanged(false);
}

// Choosing the current item again notifies the owner too, as nothing compares old and new. The new
// index is stored first, so the callback already reads it from currentIndex.
void DropdownButtonCore::select(std::optional<int> index)
{
    m_current = index;
    refreshFace();
    // Checks again only while an error shows: a valid choice removes it, and a field not yet
    // checked is not marked early.
    if (m_error->isVisible())
        errorText();
    // A form that is built again from its state (a purchase order's supplier
    // chosen) deletes this dropdown inside the callback.
    const QPointer<DropdownButtonCore> alive(this);
    notifyChanged(index);
    if (alive)
        Q_EMIT selectionChanged();
}

std::optional<QString> DropdownButtonCore::errorText()
{
    std::optional<QString> error;
    if (m_options.isRequired) {
        // No selection and an item with an empty label both reach the validator as empty text. An
        // optional field skips it, which clears the error line.
        const QString text = m_current ? m_labels.at(*m_current) : QString();
        error = FormValidator::validateMultiple(text, { &FormValidator::ensureNotEmpty }, true);
    }
    m_error->setText(error.value_or(QString()));
    m_error->setVisible(error.has_value());
    m_face->setErrorShown(error.has_value());
    return error;
}

std::optional<QString> DropdownButtonCore::shownError() const
{
    // Tests isHidden rather than isVisible, so an error is still reported while a parent of the
    // dropdown is hidden.
    if (m_error->isHidden())
        return std::nullopt;
    return m_error->text();
}
