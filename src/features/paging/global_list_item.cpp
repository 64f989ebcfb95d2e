/*
 * Builds list rows, the header above them and sortable column titles, and turns keys and presses
 * into the caller's callbacks. Factory functions describe actions as plain data; makeButton()
 * makes buttons of them and toShortcutBindings() makes keys of them. The row's constructor moves
 * its arguments into m_args and lays out box, body, buttons and arrows from them. Later calls such
 * as setSelection() and setExpanded() change m_args first, and painting reads it again. While
 * ListItemFrameDeferral is active the constructor stops early, leaving a row with data but no
 * layout, which sizeHint() and paintEvent() check for.
 */
#include "features/paging/global_list_item.h"

#include "ui/lists/painted_list_body.h"

#include "data/support/search/paginated_search_state.h"
#include "features/paging/painted_list_rows.h"
#include "features/paging/reveal_animation.h"
#include "l10n/localizations.h"
#include "ui/display/painted_frame.h"
#include "ui/display/plain_tool_tip.h"
#include "ui/focus/accessible_text.h"
#include "ui/keys/callback_shortcuts.h"
#include "ui/keys/key_events.h"
#include "ui/keys/key_router.h"
#include "ui/lists/order_list_bodies.h"
#include "ui/theme/app_theme.h"
#include "ui/widgets/choices/global_checkbox_widget.h"
#include "ui/widgets/global_button.h"
#include "ui/widgets/global_button_options.h"

#include "ui/banner/global_banner.h"

#include <QClipboard>
#include <QGuiApplication>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QMouseEvent>
#include <QPainter>
#include <QStyleHints>
#include <QTimer>
#include <QVBoxLayout>

namespace {

// Partly ticked only for a row over a group some of whose rows are ticked.
void showSelection(GlobalCheckboxWidget *box, std::optional<Qt::CheckState> selection)
{
    // The partial state needs its own branch: the test below only asks whether the state differs
    // from Unchecked, so it would show a full tick. An empty selection counts as unticked.
    if (selection == Qt::PartiallyChecked) {
        box->setTristate(true);
        box->setCheckState(Qt::PartiallyChecked);
    } else {
        box->setValue(selection.value_or(Qt::Unchecked) != Qt::Unchecked);
    }
}

// Shared by the factories whose action has a key. The two flags are neighbouring bools, so a call
// that ends in "false, true" means enabled and destructive.
GlobalListItemAction keyed(QString label, KitIcon icon, const ShortcutConfig &key,
    std::function<void()> onPressed, bool disabled = false, bool destructive = false)
{
    GlobalListItemAction a;
    a.label = std::move(label);
    a.icon = icon;
    a.shortcut = key;
    a.onPressed = std::move(onPressed);
    a.disabled = disabled;
    a.destructive = destructive;
    return a;
}

const QColor kGrey100 = QColor::fromRgba(0xFFF5F5F5);
// The row's least height and the room around its box, body and actions.
constexpr int kRowLeastHeight = 72;
// Used by both the row's layout and rowHeightFor(), which must agree. With 8 above and below,
// content up to 56 high fits the least height of 72; taller content makes the row grow.
constexpr int kRowMargin = 8;

// The action's button: the primary one tinted, the others outlined; each
// shows its key but never listens for it (the row binds it).
GlobalButtonBody *makeButton(const GlobalListItemAction &action, bool primary)
{
    ButtonArgs args;
    args.label = action.label;
    args.icon = action.icon;
    args.destructive = action.destructive;
    args.disabled = action.disabled;
    args.autofocus = action.autofocus;
    if (action.shortcut)
        args.shortcutLabel = action.shortcut->label();
    GlobalButtonBody *button = nullptr;
    // This test has to come before the icon-only one: an action from more() also has an icon and
    // no label, and would become a plain icon button whose press does nothing. The action's
    // onPressed isn't used here.
    if (action.options && !action.options->items.isEmpty() && action.label.isEmpty())
        // The "more" action: its button opens the options (named "More").
        button = new GlobalButtonOptions({ .autofocus = action.autofocus,
            .disabled = action.disabled,
            .items = action.options->items,
            .icon = action.icon.value_or(KitIcon::moreVert),
            .direction = action.options->direction });
    else if (action.label.isEmpty() && action.icon)
        button = new GlobalButtonIcon(args, action.onPressed);
    else if (primary) {
        // A labelled primary action can carry options beside its own press, so both are handed to
        // the same button.
        if (action.options)
            args.moreOptions = action.options;
        button = new GlobalButtonSecondary(args, action.onPressed);
    } else
        button = new GlobalButtonOutline(args, action.onPressed);
    if (!action.tooltip.isEmpty())
        setPlainToolTip(button, action.tooltip);
    return button;
}

} // namespace

GlobalListItemAction GlobalListItemAction::add(std::function<void()> onPressed, bool disabled)
{
    return keyed(
        t().add(), KitIcon::add, ShortcutsHelper::defined().add, std::move(onPressed), disabled);
}

GlobalListItemAction GlobalListItemAction::select(std::function<void()> onPressed, bool disabled)
{
    return keyed(t().choose(), KitIcon::arrowForward, ShortcutsHelper::defined().choose,
        std::move(onPressed), disabled);
}

GlobalListItemAction GlobalListItemAction::open(bool disabled, std::function<void()> onPressed)
{
    // Takes the same key as select(), so a row given both would hold two entries for one key.
    return keyed(t().openAsVerb(), KitIcon::shoppingCart, ShortcutsHelper::defined().choose,
        std::move(onPressed), disabled);
}

GlobalListItemAction GlobalListItemAction::delete_(std::function<void()> onPressed)
{
    // Differs from remove() in the label alone: icon, key and destructive look are the same.
    return keyed(t().delete_(), KitIcon::deleteOutline, ShortcutsHelper::defined().delete_,
        std::move(onPressed), false, true);
}

GlobalListItemAction GlobalListItemAction::remove(std::function<void()> onPressed)
{
    return keyed(t().remove(), KitIcon::deleteOutline, ShortcutsHelper::defined().delete_,
        std::move(onPressed), false, true);
}

GlobalListItemAction GlobalListItemAction::print(std::function<void()> onPressed, bool disabled)
{
    return keyed(t().print(), KitIcon::print, ShortcutsHelper::defined().print,
        std::move(onPressed), disabled);
}

GlobalListItemAction GlobalListItemAction::show(std::function<void()> onPressed)
{
    return keyed(t().show(), KitIcon::infoOutline, ShortcutsHelper::defined().showDetails,
        std::move(onPressed));
}

GlobalListItemAction GlobalListItemAction::edit(std::function<void()> onPressed, bool autofocus)
{
    // Built without keyed() because it has no shortcut; toShortcutBindings() therefore passes over
    // it and the button is the way to run it.
    GlobalListItemAction a;
    a.label = t().edit();
    a.icon = KitIcon::edit;
    a.onPressed = std::move(onPressed);
    a.autofocus = autofocus;
    return a;
}

GlobalListItemAction GlobalListItemAction::more(MoreOptions options)
{
    // The empty label together with a filled options list is what makes makeButton() choose the
    // options button. With an empty list it falls through to an icon button that runs the empty
    // onPressed.
    GlobalListItemAction a;
    a.icon = KitIcon::moreVert;
    a.label = QString();
    a.onPressed = [] {};
    a.options = std::move(options);
    return a;
}

ShortcutBindings toShortcutBindings(const QList<GlobalListItemAction> &actions)
{
    QList<ShortcutBinding> entries;
    for (const auto &action : actions) {
        // A button may show a key that isn't bound: a disabled action keeps its shortcut label,
        // yet its key does nothing in the row.
        if (!action.shortcut || action.disabled || !action.onPressed)
            continue;
        // Bound with the activator, whatever the entry says of bare keys.
        entries << action.shortcut->copyWith(true).bind(action.onPressed);
    }
    return ShortcutsHelper::createBindings(std::move(entries));
}

QColor listItemSelectedColor()
{
    // The partner look's white reads on its dark green (6.3:1), not on the
    // strong one (3.5:1).
    return themeColors().themeColor(FixedColors::darkGreen, QColor::fromRgba(0xFFDAF1E2));
}

QColor listItemBodyTextColor(bool greyed)
{
    return greyed ? themeColors().ink : themeColors().onSurface;
}

QString listItemBodyLabelSheet(bool greyed)
{
    // name() writes the colour as #RRGGBB, so an alpha value would be lost here.
    return QStringLiteral("QLabel { color: %1; }").arg(listItemBodyTextColor(greyed).name());
}

// The order of initialisation matters. The base class reads args.onTap before args is moved from,
// and m_bindings reads the actions from m_args, so m_args must stay declared before m_bindings in
// the class.
GlobalListItem::GlobalListItem(Args args, QWidget *parent)
    : KitPressable(args.onTap, parent)
    , m_args(std::move(args))
    // A row made only to be drawn takes no keys.
    , m_bindings(
          ListItemFrameDeferral::active() ? ShortcutBindings() : toShortcutBindings(m_args.actions))
{
    if (ListItemFrameDeferral::active()) {
        // Made only to be drawn by a long list: the list draws the frame
        // from this data and takes the body out, so nothing else is built.
        if (m_args.body)
            m_args.body->setParent(this);
        // Parenting hands over ownership: the content is deleted with the row unless someone takes
        // it out first.
        if (m_args.expandedContent)
            m_args.expandedContent->setParent(this);
        // From here on the box, buttons, expand button and hold timer stay null or empty, and
        // m_expandedContent is unset even if content was given. Methods that touch them must keep
        // testing for that.
        return;
    }
    // A ready body wins over a painted one. The built widget is stored in m_args, so args()
    // reports it and the layout below treats both kinds alike.
    if (!m_args.body && m_args.paintedBody)
        m_args.body = m_args.paintedBody->build();
    setFocusPolicy(Qt::StrongFocus);
    // Enabled even without onTap, since disabling a widget also disables its children, here the
    // box and the action buttons.
    setEnabled(true);
    nameAfterShownTexts(this);
    auto *column = new QVBoxLayout(this);
    column->setContentsMargins(0, 0, 0, 0);
    column->setSpacing(0);
    auto *rowWidget = new QWidget;
    rowWidget->setMinimumHeight(kRowLeastHeight);
    auto *row = new QHBoxLayout(rowWidget);
    row->setContentsMargins(kRowMargin, kRowMargin, kRowMargin, kRowMargin);
    row->setSpacing(0);

    if (m_args.selectable) {
        // The box's new value is dropped because onSelect takes no argument; the caller sets the
        // mark to be shown through setSelection().
        m_checkbox = new GlobalCheckboxWidget({ .label = QString(),
            .value = m_args.selection.value_or(Qt::Unchecked) != Qt::Unchecked,
            .onChanged = [this](bool) {
                if (m_args.onSelect)
                    m_args.onSelect();
            } });
        // The value given above is just ticked or not, so a partial selection would start as a
        // full tick without this call.
        showSelection(m_checkbox, m_args.selection);
        // Clicking the box leaves the focus where it is, so Space and the action keys go on
        // reaching the row.
        m_checkbox->setFocusPolicy(Qt::NoFocus);
        m_checkbox->setAccessibleName(t().mark());
        // A locked row hides its box but keeps the room for it, so its body starts at the same
        // place as in the rows around it.
        auto policy = m_checkbox->sizePolicy();
        policy.setRetainSizeWhenHidden(true);
        m_checkbox->setSizePolicy(policy);
        // Shown only once it is in the row: shown before, it would open as a
        // window of its own and take the activation from the dialog.
        row->addWidget(m_checkbox);
        m_checkbox->setVisible(!m_args.selectionLocked);
        row->addSpacing(m_args.checkboxGap);
    }
    if (m_args.body) {
        // Set on the inner row widget rather than on the whole item, so the rule doesn't reach
        // labels in the expanded content, which is a sibling below.
        rowWidget->setStyleSheet(listItemBodyLabelSheet(m_args.greyed));
        m_args.body->setParent(rowWidget);
        row->addWidget(m_args.body, 1);
    } else {
        // Without a body the stretch still pushes the buttons and arrows to the right end.
        row->addStretch(1);
    }
    if (!m_args.actions.isEmpty()) {
        row->addSpacing(m_args.actionSpacing);
        // m_buttons keeps the order of the actions while the layout runs backwards. Three actions
        // stand as 2, gap, 1, gap, 0, with no gap after the last, and primaryActionButton() can
        // still take the first entry.
        for (int i = 0; i < m_args.actions.size(); ++i)
            m_buttons << makeButton(m_args.actions[i], i == 0);
        // The first action stands at the right end.
        for (int i = int(m_buttons.size()) - 1; i >= 0; --i) {
            row->addWidget(m_buttons[i]);
            if (i > 0)
                row->addSpacing(8);
        }
    }
    // Both conditions are needed: an expandable row without a toggle callback gets no arrow,
    // though setExpanded() can still open its content.
    if (m_args.expandable && m_args.onExpandToggle) {
        row->addSpacing(20);
        ButtonArgs arrow;
        arrow.label = t().showMore();
        arrow.icon = m_args.expanded ? KitIcon::expandLess : KitIcon::expandMore;
        m_expandButton = new GlobalButtonIcon(arrow, m_args.onExpandToggle);
        m_expandButton->setFocusPolicy(Qt::NoFocus);
        row->addWidget(m_expandButton);
        row->addSpacing(16);
    }
    if (m_args.forwardArrow) {
        auto *chevron = new KitIconWidget(KitIcon::chevronRight, 24);
        row->addWidget(chevron);
    }
    // Must be the first item of the column: paintEvent() takes the height of item 0 as the height
    // of the frame.
    column->addWidget(rowWidget);
    if (m_args.expandedContent) {
        m_expandedContent = m_args.expandedContent;
        column->addWidget(m_args.expandedContent);
        // Comes after addWidget() for the same reason as with the box: a widget shown without a
        // parent opens as a window.
        m_args.expandedContent->setVisible(m_args.expandable && m_args.expanded);
    }
    addKeyHandler(this, [this](const QKeyEvent &event) { return onKey(event); });
    if (!m_args.copyText.isEmpty()) {
        setPlainToolTip(this, ListItemCopy::tooltipText(m_args.copyText));
        // The timer exists only for rows with a copy text, and the mouse handlers take its
        // presence as the sign that a long press means something.
        m_hold = new QTimer(this);
        m_hold->setSingleShot(true);
        connect(m_hold, &QTimer::timeout, this, [this] {
            // Held long enough: the copy instead of the tap.
            setDown(false);
            copyOnLongPress();
        });
    }
}

GlobalListItem::~GlobalListItem() = default;

std::optional<int> GlobalListItem::rowHeightFor(
    const Args &args, int width, const std::function<int(int bodyWidth)> &bodyHeight)
{
    // The sum below counts just the box and the body, so a row with other parts gets no figure.
    // Expanded content rules a row out even while closed, whereas an expandable flag without a
    // toggle or content doesn't, as no arrow is made for it.
    if (!args.actions.isEmpty() || (args.expandable && args.onExpandToggle) || args.forwardArrow
        || args.expandedContent)
        return std::nullopt;
    // As the row's layout shares its width: the box at its own size, the
    // body the rest.
    int inner = width - 2 * kRowMargin;
    int tallest = 0;
    // A locked selection isn't looked at, because the hidden box keeps its size. Say the box is 20
    // by 20 and the gap 12: a width of 400 leaves the body 400 - 16 - 20 - 12 = 352.
    if (args.selectable) {
        const QSize box = GlobalCheckboxWidget::markOnlySize();
        inner -= box.width() + args.checkboxGap;
        tallest = box.height();
    }
    if (args.body || args.paintedBody)
        tallest = std::max(tallest, bodyHeight(inner));
    // A body 60 high gives 60 + 16 = 76, while one 40 high gives 56 and is raised to 72.
    return std::max(kRowLeastHeight, tallest + 2 * kRowMargin);
}

namespace ListItemCopy {
QString bannerText(const QString &copyLabel)
{
    return copyLabel + u' ' + t().copied().toLower();
}
QString tooltipText(const QString &copyText)
{
    // Lower case is for the tooltip alone: a text AB12 reads ab12 here, but copyOnLongPress() puts
    // AB12 on the clipboard.
    return t().longPressToCopyTooltipMessage() + u' ' + copyText.toLower();
}
} // namespace ListItemCopy

bool GlobalListItem::copyOnLongPress()
{
    if (m_args.copyText.isEmpty())
        return false;
    QGuiApplication::clipboard()->setText(m_args.copyText);
    GlobalBanner::showSuccessBanner(ListItemCopy::bannerText(m_args.copyLabel));
    return true;
}

void GlobalListItem::mousePressEvent(QMouseEvent *event)
{
    KitPressable::mousePressEvent(event);
    // Just the left button starts the hold, and the interval is the platform's own from the style
    // hints.
    if (m_hold && event->button() == Qt::LeftButton)
        m_hold->start(QGuiApplication::styleHints()->mousePressAndHoldInterval());
}

void GlobalListItem::mouseReleaseEvent(QMouseEvent *event)
{
    // Letting go before the interval ends cancels the copy and leaves the release to the base
    // class as an ordinary tap. Stopping a timer that has already fired does nothing.
    if (m_hold)
        m_hold->stop();
    KitPressable::mouseReleaseEvent(event);
}

KeyResult GlobalListItem::onKey(const QKeyEvent &event)
{
    if (event.type() != QEvent::KeyPress)
        return KeyResult::ignored;
    // Actions come before the mark key, so a binding that matches the event wins over Space.
    if (m_bindings.dispatch(event))
        return KeyResult::handled;
    if (event.key() == Qt::Key_Space && event.modifiers() == Qt::NoModifier) {
        if (m_args.selectable && !m_args.selectionLocked) {
            // Holding Space marks once: the repeats are still reported as handled, but they don't
            // flip the mark back and forth.
            if (!event.isAutoRepeat() && m_args.onSelect)
                m_args.onSelect();
            return KeyResult::handled;
        }
    }
    return KeyResult::ignored;
}

// Space is the mark key of rows, never a press: it goes on to the list.
void GlobalListItem::keyPressEvent(QKeyEvent *event)
{
    if (event->key() == Qt::Key_Space) {
        event->ignore();
        return;
    }
    KitPressable::keyPressEvent(event);
}

void GlobalListItem::keyReleaseEvent(QKeyEvent *event)
{
    // The release is refused like the press, so the base class sees neither half of a Space
    // stroke.
    if (event->key() == Qt::Key_Space) {
        event->ignore();
        return;
    }
    KitPressable::keyReleaseEvent(event);
}

QColor GlobalListItem::background() const
{
    const auto &c = themeColors();
    const bool markable = m_args.selectable && !m_args.selectionLocked;
    // The first match wins, so the order is the rule. A warning beats everything, even without a
    // colour of its own, and an alert beats a mark: a marked row with both flags takes
    // warningColor, with alert alone alertColor. Mark and alert count just on a row that can be
    // marked; a locked one falls through to the greyed, custom and default fills. A partial mark
    // counts as marked.
    if (m_args.warning)
        return m_args.warningColor.value_or(c.surface);
    if (markable && m_args.selection.value_or(Qt::Unchecked) != Qt::Unchecked && !m_args.alert)
        return m_args.selectedColor.value_or(c.secondaryButtonBackground());
    if (markable && m_args.alert)
        return m_args.alertColor.value_or(c.surface);
    if (m_args.greyed)
        return kGrey100;
    if (m_args.backgroundColor)
        return *m_args.backgroundColor;
    if (!m_args.onTap)
        return c.backgroundAlt;
    return c.surface;
}

GlobalButtonBody *GlobalListItem::primaryActionButton() const
{
    return m_buttons.isEmpty() ? nullptr : m_buttons.first();
}

GlobalButtonBody *GlobalListItem::forwardedFocusTarget() const
{
    GlobalButtonBody *primary = primaryActionButton();
    // The button's enabled state is read at the moment of asking, not taken from the action's
    // data, so a button disabled later no longer receives the focus.
    return m_args.forwardFocus && primary && primary->isEnabled() ? primary : nullptr;
}

void GlobalListItem::setSelection(std::optional<Qt::CheckState> selection)
{
    // Kept even where there is no box, as background() works out the fill from it.
    m_args.selection = selection;
    if (m_checkbox)
        showSelection(m_checkbox, selection);
    update();
}

void GlobalListItem::setExpanded(bool expanded)
{
    const bool wasOpen = m_args.expandable && m_args.expanded;
    m_args.expanded = expanded;
    // What counts is whether the content is really open, so calling this twice with true animates
    // once, and a row that isn't expandable never animates.
    const bool open = m_args.expandable && expanded;
    if (m_expandedContent && open != wasOpen)
        RevealAnimation::run(
            m_expandedContent, open, RevealAnimation::kDurationMs, QEasingCurve::InOutQuad);
    if (m_expandButton)
        m_expandButton->setLabel(t().showMore());
    update();
}

void GlobalListItem::setFocusLook(bool focused)
{
    if (m_focusLook == focused)
        return;
    m_focusLook = focused;
    update();
}

bool GlobalListItem::handleKey(const QKeyEvent &event)
{
    return onKey(event) == KeyResult::handled;
}

void GlobalListItem::pressAt(const QPoint &position)
{
    // Climbs from the deepest child at the point towards the row, so a press on a part inside a
    // button finds that button. If nothing on the way answers, the row's tap runs.
    for (QWidget *hit = childAt(position); hit && hit != this; hit = hit->parentWidget()) {
        if (auto *button = qobject_cast<GlobalButtonBody *>(hit)) {
            // A disabled button swallows the press; falling through would run the row's tap from a
            // place that looks like a button.
            if (!button->isEnabled())
                return;
            button->click();
            return;
        }
        if (hit == m_checkbox) {
            // Calls onSelect directly and leaves the box as it is; returning here keeps a press on
            // the box from also tapping the row.
            if (m_args.onSelect && !m_args.selectionLocked)
                m_args.onSelect();
            return;
        }
        // A row within the body (the header of a group of rows) answers the
        // presses that land on it itself, its box ticking what it heads.
        if (auto *inner = qobject_cast<GlobalListItem *>(hit)) {
            // The point must be in the inner row's own coordinates: with that row at (8, 40), a
            // press at (20, 50) becomes (12, 10).
            inner->pressAt(inner->mapFrom(this, position));
            return;
        }
    }
    if (m_args.onTap)
        m_args.onTap();
}

QSize GlobalListItem::sizeHint() const
{
    // A deferred row has no layout to ask, so it reports a fixed size with the row's least height.
    return layout() ? layout()->sizeHint() : QSize(400, 72);
}

void GlobalListItem::paintEvent(QPaintEvent *)
{
    if (!layout())
        return; // a deferred row is never drawn by itself
    QPainter painter(this);
    painter.setRenderHint(QPainter::Antialiasing);
    // Height of the row part alone, so that expanded content lies below the frame and not on its
    // fill.
    const int rowHeight = layout()->itemAt(0)->geometry().height();
    // One pixel is left free on each side. In a row 72 high the frame runs from 1 to 71 and its
    // shadow, moved down by one, from 2 to 72, so neither is cut off.
    const QRectF frame = QRectF(1, 1, width() - 2, rowHeight - 2);
    // A soft shadow under the row.
    painter.setPen(Qt::NoPen);
    painter.setBrush(QColor(0xBD, 0xBD, 0xBD, 120));
    painter.drawRoundedRect(frame.translated(0, 1), 6, 6);
    painter.setBrush(background());
    // hasFocus() is false while one of the row's buttons holds the focus, so the border then shows
    // only through m_focusLook.
    const bool focused = hasFocus() || m_focusLook;
    // The pen is 2 wide in both states, transparent when unfocused, so the fill keeps its shape as
    // the focus comes and goes. The inset of 1 in the next call keeps the stroke inside the frame.
    painter.setPen(focused ? QPen(themeColors().focusedBorder(), 2) : QPen(Qt::transparent, 2));
    painter.drawRoundedRect(frame.adjusted(1, 1, -1, -1), 6, 6);
    notePaintedFrame(this, frame.toAlignedRect(), 6, 2);
}

void GlobalListItem::focusInEvent(QFocusEvent *event)
{
    KitPressable::focusInEvent(event);
    // Handing the focus on can run focusOutEvent() before this call returns, so nothing after it
    // may assume that the row still has the focus.
    if (GlobalButtonBody *target = forwardedFocusTarget())
        target->setFocus(Qt::OtherFocusReason);
    update();
}

void GlobalListItem::focusOutEvent(QFocusEvent *event)
{
    KitPressable::focusOutEvent(event);
    update();
}

void GlobalListItem::showEvent(QShowEvent *event)
{
    KitPressable::showEvent(event);
    // Autofocus acts on the first show alone; a row hidden and shown again doesn't pull the focus
    // back from where the user has moved it.
    if (!m_shownOnce && m_args.autofocus)
        setFocus(Qt::OtherFocusReason);
    m_shownOnce = true;
}

GlobalListHeaderWidget::GlobalListHeaderWidget(Args args, QWidget *parent)
    : QWidget(parent)
{
    auto *row = new QHBoxLayout(this);
    // The side margins equal kRowMargin of the rows; the columns line up only while the two match.
    row->setContentsMargins(8, 0, 8, 0);
    row->setSpacing(0);
    if (args.checkbox) {
        // The callback is copied into the lambda because args is gone once the constructor
        // returns.
        m_checkbox = new GlobalCheckboxWidget({ .label = QString(),
            .value = args.selectAllValue,
            .onChanged = [onSelectAll = args.onSelectAll](bool) {
                if (onSelectAll)
                    onSelectAll();
            } });
        m_checkbox->setFocusPolicy(Qt::NoFocus);
        m_checkbox->setAccessibleName(t().markAll());
        auto policy = m_checkbox->sizePolicy();
        policy.setRetainSizeWhenHidden(true);
        m_checkbox->setSizePolicy(policy);
        row->addWidget(m_checkbox);
        m_checkbox->setVisible(!args.checkboxHidden);
        // Equal to the default checkboxGap of a row; rows given another gap would no longer stand
        // under these columns.
        row->addSpacing(12);
    }
    if (args.columns) {
        setTextStyle(args.columns, TextStyleRole::labelLarge);
        // Its titles take the theme's text colour (a rule of the theme's
        // style sheet, so a change of look reaches them).
        args.columns->setProperty("listHeader", true);
        row->addWidget(args.columns, 1);
    } else {
        row->addStretch(1);
    }
    if (!args.actions.isEmpty()) {
        row->addSpacing(args.actionSpacing);
        // Invisible twins of the rows' buttons keep the columns in line.
        for (int i = int(args.actions.size()) - 1; i >= 0; --i) {
            // Made by the same function and with the same primary flag as the real buttons, so
            // each twin asks for the width of its counterpart.
            auto *twin = makeButton(args.actions[i], i == 0);
            auto policy = twin->sizePolicy();
            policy.setRetainSizeWhenHidden(true);
            twin->setSizePolicy(policy);
            // Height 0 keeps the twins from making the header taller, while the retained size
            // still reserves their width. Being hidden, they take no clicks or focus.
            twin->setFixedHeight(0);
            twin->hide();
            row->addWidget(twin);
            if (i > 0)
                row->addSpacing(8);
        }
    }
}

void GlobalListHeaderWidget::setSelectAllValue(bool value)
{
    if (m_checkbox)
        m_checkbox->setValue(value);
}

GlobalHeaderSortWidget::GlobalHeaderSortWidget(const QString &label, std::function<void()> onTap,
    HeaderSortStateENUM state, Qt::Alignment alignment, bool darkHeader, QWidget *parent)
    : QWidget(parent)
    , m_onTap(std::move(onTap))
    , m_state(state)
{
    // Arrow and colour are worked out once from the given state, and there is no setter for it, so
    // a change of sorting needs a new widget.
    setCursor(Qt::PointingHandCursor);
    auto *row = new QHBoxLayout(this);
    row->setContentsMargins(0, 0, 0, 0);
    row->setSpacing(2);
    // Centring adds a stretch here and another after the arrow; right alignment gets just this one
    // and left alignment just the later one.
    if (alignment & (Qt::AlignRight | Qt::AlignHCenter))
        row->addStretch();
    auto *text = new QLabel(label);
    // Keeps a label with characters such as < from being read as rich text.
    text->setTextFormat(Qt::PlainText);
    row->addWidget(text);
    const auto &c = themeColors();
    const bool sorted = state != HeaderSortStateENUM::none;
    auto *arrow = new KitIconWidget(
        state == HeaderSortStateENUM::ascending ? KitIcon::arrowUpward : KitIcon::arrowDownward,
        16);
    QColor colour = darkHeader ? (sorted ? FixedColors::cyan : c.onPrimary)
                               : (sorted ? c.accent : c.onSurface);
    // Only an unsorted arrow is dimmed: onPrimary at 0.6 on a dark header, onSurface at 0.5
    // otherwise. A sorted one keeps its cyan or accent colour in full.
    if (!sorted)
        colour.setAlphaF(darkHeader ? 0.6 : 0.5);
    arrow->setColor(colour);
    row->addWidget(arrow);
    if (alignment & (Qt::AlignLeft | Qt::AlignHCenter))
        row->addStretch();
    setAccessibleName(label);
}

void GlobalHeaderSortWidget::mouseReleaseEvent(QMouseEvent *event)
{
    // Qt sends the release to the widget that was pressed even when the pointer has left it, so
    // the position test lets the user cancel a click by dragging away.
    if (event->button() == Qt::LeftButton && rect().contains(event->position().toPoint())
        && m_onTap)
        m_onTap();
}
