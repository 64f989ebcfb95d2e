/*
 * Builds the popup list of a dropdown: an optional search row above a scrolling column of entries,
 * placed below or above its anchor. Typing in the search row hides entries that do not match and
 * places the menu again at its new height. Keys reach the entry or search row handlers, or the
 * menu's own for Escape, arrows and typed letters. A choice leaves as the chosen signal with the
 * entry's index, and Enter in the search row as searchSubmitted with the text; what follows is up
 * to the receiver. The constructor sets no focus, which is the work of focusFirst.
 */
#include "ui/dropdowns/dropdown_menu.h"

#include "ui/icons/kit_icons.h"
#include "ui/keys/key_events.h"
#include "ui/keys/key_router.h"
#include "ui/theme/app_theme.h"
#include "ui/widgets/choices/choice_support.h"

#include <QApplication>
#include <QGraphicsDropShadowEffect>
#include <QKeyEvent>
#include <QLineEdit>
#include <QPainter>
#include <QScrollArea>
#include <QScrollBar>
#include <QVBoxLayout>

#include <algorithm>

namespace {
constexpr int kItemHeight = 40;
constexpr int kSearchHeight = 50;
constexpr int kCheckSize = 20;
constexpr int kCheckGapAtEnd = 16;
constexpr int kCheckGap = 8;
constexpr int kWindowMargin = 4;

// The keypad flag is masked out so that Enter on the number pad counts as plain. Shift, Ctrl or
// Alt with the key does not match, nor does its release.
bool plainKeyDown(const QKeyEvent &event, int key)
{
    return event.type() == QEvent::KeyPress && event.key() == key
        && (event.modifiers() & ~Qt::KeypadModifier) == Qt::NoModifier;
}
} // namespace

// The menu is never narrower than its anchor. For an anchor of 200, a menu width of 300 gives
// width 300 shifted left by 50, which centres it; a menu width of 150 gives 200 with no shift.
DropdownMenuSpan dropdownMenuSpan(int availableWidth, std::optional<int> menuWidth)
{
    if (!menuWidth)
        return { availableWidth, 0 };
    const int width = std::max(availableWidth, *menuWidth);
    return { width, (width - availableWidth) / 2 };
}

bool dropdownLabelMatches(const QString &label, const QString &text)
{
    return text.isEmpty() || label.contains(text, Qt::CaseInsensitive);
}

// An exact match wins at once, even if other labels contain the text; otherwise the text must be
// found in one label alone. With "Ann" and "Anna", "ann" gives 0, "nna" gives 1 and "an" gives
// nothing. An empty text is contained in any label, so a list of one non-empty label gives that
// entry.
std::optional<int> dropdownSearchChoice(const QStringList &labels, const QString &text)
{
    int containing = 0;
    int last = -1;
    for (int i = 0; i < labels.size(); ++i) {
        if (labels.at(i).compare(text, Qt::CaseInsensitive) == 0)
            return i;
        if (labels.at(i).contains(text, Qt::CaseInsensitive)) {
            ++containing;
            last = i;
        }
    }
    if (containing == 1)
        return last;
    return std::nullopt;
}

DropdownMenuItem::DropdownMenuItem(Args args, QWidget *parent)
    : QAbstractButton(parent)
    , m_args(std::move(args))
{
    setFocusPolicy(Qt::StrongFocus);
    setAttribute(Qt::WA_Hover);
    setText(m_args.shownText);
    setAccessibleName(m_args.shownText);
    setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Fixed);
    if (m_args.checkbox) {
        setCheckable(true);
        setChecked(m_args.selected);
        setAccessibleDescription(QString());
    }
    // The layout holds just the trailing widget, pushed right by the stretch. Label and check mark
    // are painted, and m_reserved is the width at the right that the label must leave free.
    if (m_args.trailing) {
        auto *row = new QHBoxLayout(this);
        row->setContentsMargins(0, 0, 0, 0);
        row->addStretch(1);
        m_args.trailing->setParent(this);
        m_args.trailing->setAttribute(Qt::WA_TransparentForMouseEvents);
        row->addWidget(m_args.trailing);
        const int checkRoom
            = m_args.selected && !m_args.checkbox ? choices::scaled(kCheckSize + kCheckGap) : 0;
        // The check mark stands after the trailing content when at the end.
        row->setContentsMargins(0, 0, m_args.checkmarkAtEnd ? checkRoom + kCheckGapAtEnd : 0, 0);
        // Unscaled, a trailing part 50 wide on a selected entry gives 50 + (20 + 8) + 16 = 94.
        // With the check mark at the end, the layout keeps 28 + 16 = 44 free to the right of the
        // trailing part for it.
        m_reserved = m_args.trailing->sizeHint().width() + checkRoom + kCheckGapAtEnd;
    } else if (m_args.selected && !m_args.checkbox) {
        m_reserved = choices::scaled(kCheckSize) + kCheckGapAtEnd;
    }
    addKeyHandler(this, [this](const QKeyEvent &event) {
        if (plainKeyDown(event, Qt::Key_Return) || plainKeyDown(event, Qt::Key_Enter)
            || plainKeyDown(event, Qt::Key_Space)) {
            // Going through click() makes keys and mouse end in the same clicked signal, which the
            // menu turns into chosen.
            click();
            return KeyResult::handled;
        }
        return KeyResult::ignored;
    });
}

// The painted mark follows m_args.selected, not the button's checked state. A click toggles that
// state by itself, so this call is what changes the mark and brings the two back into agreement.
void DropdownMenuItem::setSelectedEntry(bool selected)
{
    m_args.selected = selected;
    if (m_args.checkbox)
        setChecked(selected);
    update();
}

QSize DropdownMenuItem::sizeHint() const
{
    const QFontMetrics metrics(themeText().titleMedium.font());
    // The same mark size and gap of 12 as in paintEvent; change them together, or the label is
    // given less room than it asked for.
    const int box = m_args.checkbox ? choices::kMarkSize + 12 : 0;
    const QMargins margins = contentsMargins();
    return { margins.left() + box + metrics.horizontalAdvance(m_args.shownText) + m_reserved + 8
            + margins.right(),
        choices::scaled(kItemHeight) };
}

void DropdownMenuItem::paintEvent(QPaintEvent *)
{
    QPainter painter(this);
    painter.setRenderHint(QPainter::Antialiasing);
    const ColorTheme &c = themeColors();
    // Focus is tested before hover, so the entry the keyboard is on keeps its full highlight under
    // the mouse.
    if (hasFocus())
        painter.fillRect(rect(), c.focusedBackground());
    else if (underMouse())
        painter.fillRect(
            rect(), ColorUtils::applyOverlayColor(c.menuItemBackground(), c.focusedBackground()));

    const QRect inner = contentsRect();
    QRectF textRect(inner);
    if (m_args.checkbox) {
        const int box = choices::kMarkSize;
        const QRectF mark(inner.left(), (height() - box) / 2.0, box, box);
        choices::paintCheckMark(painter, mark, m_args.selected ? Qt::Checked : Qt::Unchecked,
            { c.checkboxUnselected(), c.primary, c.inputFieldBackground(), c.onPrimary });
        textRect.setLeft(inner.left() + box + 12);
    }
    textRect.setRight(inner.right() - m_reserved);

    if (m_args.selected && !m_args.checkbox) {
        const int size = choices::scaled(kCheckSize);
        // At the end, the mark stands 16 pixels in from the right edge; otherwise it follows the
        // label's area, in front of any trailing part.
        const int x = m_args.checkmarkAtEnd ? inner.right() - kCheckGapAtEnd - size
                                            : int(textRect.right()) + kCheckGap;
        paintKitIcon(painter, QRectF(x, (height() - size) / 2.0, size, size), KitIcon::check,
            FixedColors::successGreen);
    }

    QFont font = themeText().titleMedium.font();
    if (m_args.checkbox)
        font.setWeight(m_args.selected ? QFont::Medium : QFont::Normal);
    painter.setFont(font);
    QColor ink = c.onSurface;
    // Muted wins over the paler ink of an unticked checkbox entry.
    if (m_args.muted || (m_args.checkbox && !m_args.selected))
        ink = m_args.muted ? c.muted : c.hint;
    painter.setPen(ink);
    // The width is kept at 1 or more because a narrow entry with a wide trailing part can leave
    // the label none. Longer labels end after two lines.
    const QStringList lines
        = choices::elidedLines(m_args.shownText, font, std::max(1, int(textRect.width())), 2);
    painter.drawText(textRect, Qt::AlignVCenter | Qt::AlignLeft, lines.join(QLatin1Char('\n')));
}

DropdownMenu::DropdownMenu(QWidget *anchor, Args args)
    : WindowPopup(anchor, false)
    , m_args(std::move(args))
    , m_scroll(new QScrollArea(this))
{
    setObjectName(QStringLiteral("dropdownMenu"));
    setAccessibleName(anchor->accessibleName());
    auto *column = new QVBoxLayout(this);
    // One pixel on each side keeps the children off the border that paintEvent draws. place()
    // counts these margins as the 2 in its heights.
    column->setContentsMargins(1, 1, 1, 1);
    column->setSpacing(0);
    if (m_args.searchable) {
        m_search = new QLineEdit(this);
        m_search->setObjectName(QStringLiteral("dropdownSearchRow"));
        m_search->setPlaceholderText(m_args.searchHintText);
        m_search->setAccessibleName(m_args.searchHintText);
        // The height is fixed here because place() reads it to work out the height of the menu.
        m_search->setFixedHeight(choices::scaled(kSearchHeight));
        m_search->setFrame(false);
        QFont font = themeText().bodyMedium.font();
        font.setPixelSize(choices::scaled(12));
        m_search->setFont(font);
        // No border, transparent fill and an inner padding of 16.
        m_search->setStyleSheet(QStringLiteral("QLineEdit { border: none; background: transparent; "
                                               "padding: 0 %1px; min-height: 0; }")
                                    .arg(16));
        column->addWidget(m_search);
        // Whatever sets the row's text, the entries follow it.
        connect(m_search, &QLineEdit::textChanged, this, &DropdownMenu::filter);
        addKeyHandler(m_search, [this](const QKeyEvent &event) {
            if (plainKeyDown(event, Qt::Key_Return) || plainKeyDown(event, Qt::Key_Enter)) {
                // Enter chooses nothing by itself: the text is handed on, and the receiver decides
                // which entry it means.
                Q_EMIT searchSubmitted(m_search->text());
                return KeyResult::handled;
            }
            return KeyResult::ignored;
        });
    }
    // Needs no parent here, as setWidget below hands it to the scroll area.
    auto *list = new QWidget;
    list->setObjectName(QStringLiteral("dropdownMenuEntries"));
    auto *entries = new QVBoxLayout(list);
    entries->setContentsMargins(0, 0, 0, 0);
    entries->setSpacing(0);
    for (DropdownMenuItem::Args &entry : m_args.entries) {
        auto *item = new DropdownMenuItem(std::move(entry), list);
        item->setContentsMargins(m_args.padding, 0, m_args.padding, 0);
        if (m_args.itemWidth)
            item->setFixedWidth(*m_args.itemWidth);
        // Read from the item, because the entry was moved into it. The index is the one given with
        // the entry and not its place on screen, so filtering does not change what chosen reports.
        const int index = item->index();
        connect(item, &QAbstractButton::clicked, this, [this, index] { Q_EMIT chosen(index); });
        entries->addWidget(item);
        m_items << item;
    }
    // The entries have been moved from, so the emptied shells are dropped; m_items is the list to
    // use from here on.
    m_args.entries.clear();
    // Takes up spare height, so the entries stay at the top instead of spreading out.
    entries->addStretch(1);
    m_scroll->setWidget(list);
    m_scroll->setWidgetResizable(true);
    m_scroll->setFrameShape(QFrame::NoFrame);
    m_scroll->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    // Keeps the focus on the entries and the search row, which are what moveFocus knows how to
    // step between.
    m_scroll->setFocusPolicy(Qt::NoFocus);
    column->addWidget(m_scroll, 1);

    addKeyHandler(this, [this](const QKeyEvent &event) {
        if (plainKeyDown(event, Qt::Key_Escape)) {
            dismiss();
            return KeyResult::handled;
        }
        if (plainKeyDown(event, Qt::Key_Down))
            return moveFocus(1) ? KeyResult::handled : KeyResult::ignored;
        if (plainKeyDown(event, Qt::Key_Up))
            return moveFocus(-1) ? KeyResult::handled : KeyResult::ignored;
        // Letters typed in the search row are left to it as text. Shift is not excluded, so
        // capitals also jump, while Ctrl, Alt and Meta combinations are passed on as ignored.
        if (event.type() == QEvent::KeyPress && QApplication::focusWidget() != m_search
            && !(event.modifiers() & (Qt::ControlModifier | Qt::AltModifier | Qt::MetaModifier)))
            return jumpToEntryStarting(event.text()) ? KeyResult::handled : KeyResult::ignored;
        return KeyResult::ignored;
    });

    auto *shadow = new QGraphicsDropShadowEffect(this);
    shadow->setBlurRadius(16); // elevation 8
    shadow->setOffset(0, 4);
    shadow->setColor(QColor(0, 0, 0, 70));
    setGraphicsEffect(shadow);
    // Comes last because the height is added up from the search row and the entries.
    place();
}

QList<DropdownMenuItem *> DropdownMenu::visibleItems() const
{
    QList<DropdownMenuItem *> shown;
    for (DropdownMenuItem *item : m_items) {
        // isHidden and not isVisible: until the menu is shown none of its children are visible,
        // and the first place() would count no entries.
        if (!item->isHidden())
            shown << item;
    }
    return shown;
}

// Works in the coordinates of the parent window and can be called again whenever the entries shown
// change. Heights come from size hints because the layout may not have run yet. Unscaled, a search
// row and three entries need 2 + 50 + 120 = 172; a maximum of 150 cuts that to 150 and the rest
// scrolls. With no entry left, the search row and border remain.
void DropdownMenu::place()
{
    QWidget *window = parentWidget();
    if (!anchor() || !window)
        return;
    const QRect at = anchorRect();
    const DropdownMenuSpan span = dropdownMenuSpan(at.width(), m_args.menuWidth);
    int content = 2 + (m_search ? m_search->height() : 0);
    for (DropdownMenuItem *item : visibleItems())
        content += item->sizeHint().height();
    const int height = std::min(content, choices::scaled(m_args.maxHeight));
    resize(span.width, std::max(height, 2 + (m_search ? m_search->height() : 0)));
    int x = at.left() - span.shiftLeft;
    // QRect::bottom() is the last row inside the anchor, so 1 reaches the row below it and 2 is
    // the gap. An anchor at 100 with height 48 has its bottom at 147 and the menu at 150.
    int y = at.bottom() + 1 + 2;
    // Goes above only if it fits there; otherwise it stays below although it is too tall. In a
    // window 400 high, a menu of 172 under an anchor at 300 with height 48 would end at 522, past
    // 396, so it moves up to 300 - 172 - 2 = 126.
    if (y + this->height() > window->height() - kWindowMargin && at.top() - this->height() - 2 > 0)
        y = at.top() - this->height() - 2; // no room below: above the button
    x = keptInside(x, width(), window->width(), kWindowMargin);
    move(x, y);
}

void DropdownMenu::filter(const QString &text)
{
    for (DropdownMenuItem *item : m_items)
        item->setHidden(!(dropdownLabelMatches(item->label(), text)
            && (text.isEmpty() || !item->label().isEmpty())));
    // Fewer entries make a shorter menu, which may now fit on the other side of the anchor.
    place();
}

// The result tells whether the key was used up, not whether the focus moved: Up in the search row
// and Down on the last entry return true and move nothing. False lets the key go on, as when the
// focus is on neither the search row nor a shown entry.
bool DropdownMenu::moveFocus(int step)
{
    const QList<DropdownMenuItem *> shown = visibleItems();
    QWidget *focus = QApplication::focusWidget();
    if (focus == m_search) {
        if (step < 0 || shown.isEmpty())
            return step < 0;
        shown.first()->setFocus(Qt::TabFocusReason);
        m_scroll->ensureWidgetVisible(shown.first(), 0, 0);
        return true;
    }
    const qsizetype at = shown.indexOf(qobject_cast<DropdownMenuItem *>(focus));
    if (at < 0)
        return false;
    const qsizetype to = at + step;
    // Up from the first entry goes back to the search row, or stays put without one.
    if (to < 0) {
        if (m_search)
            m_search->setFocus(Qt::BacktabFocusReason);
        return true;
    }
    if (to >= shown.size())
        return true; // the last entry keeps the focus
    shown.at(to)->setFocus(step > 0 ? Qt::TabFocusReason : Qt::BacktabFocusReason);
    m_scroll->ensureWidgetVisible(shown.at(to), 0, 0);
    return true;
}

bool DropdownMenu::jumpToEntryStarting(const QString &typed)
{
    if (typed.size() != 1 || !typed.at(0).isLetterOrNumber())
        return false;
    const QList<DropdownMenuItem *> shown = visibleItems();
    const qsizetype at
        = shown.indexOf(qobject_cast<DropdownMenuItem *>(QApplication::focusWidget()));
    // From the entry after the focused one, round to it again: the same
    // letter typed twice walks the entries that start with it.
    for (qsizetype step = 1; step <= shown.size(); ++step) {
        // With four entries and the focus on index 2, the order tried is 3, 0, 1, 2. Without a
        // focused entry, at is -1 and the search starts at 0. An empty list never enters the loop,
        // so there is no division by zero.
        DropdownMenuItem *item = shown.at((std::max<qsizetype>(at, -1) + step) % shown.size());
        if (!item->label().startsWith(typed, Qt::CaseInsensitive))
            continue;
        item->setFocus(Qt::TabFocusReason);
        m_scroll->ensureWidgetVisible(item, 0, 0);
        return true;
    }
    return true; // a letter no entry starts with goes nowhere else either
}

void DropdownMenu::focusFirst()
{
    if (m_search) {
        m_search->setFocus(Qt::PopupFocusReason);
        return;
    }
    if (m_items.isEmpty()) {
        // With nothing to focus inside, the menu takes the focus itself so that its own key
        // handler can still get Escape.
        setFocus(Qt::PopupFocusReason);
        return;
    }
    // An index out of range is pulled to the nearest entry: -1 gives the first one.
    DropdownMenuItem *item
        = m_items.value(std::clamp<qsizetype>(m_args.focusEntry, 0, m_items.size() - 1));
    item->setFocus(Qt::PopupFocusReason);
    m_scroll->ensureWidgetVisible(item, 0, 0);
}

// Built anew on each call, so entries hidden by the filter drop out and the order stays search row
// first, then entries from top to bottom.
QList<QWidget *> DropdownMenu::focusChain() const
{
    QList<QWidget *> chain;
    if (m_search)
        chain << m_search;
    for (DropdownMenuItem *item : visibleItems())
        chain << item;
    return chain;
}

void DropdownMenu::paintEvent(QPaintEvent *)
{
    QPainter painter(this);
    painter.setRenderHint(QPainter::Antialiasing);
    const ColorTheme &c = themeColors();
    // A pen 1 wide centred on a path half a pixel in covers exactly the outermost row of pixels,
    // which gives a sharp line.
    painter.setPen(QPen(c.border, 1));
    painter.setBrush(c.menuItemBackground());
    painter.drawRoundedRect(
        QRectF(rect()).adjusted(0.5, 0.5, -0.5, -0.5), m_args.radius, m_args.radius);
}
