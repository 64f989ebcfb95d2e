/*
 * Builds the filter dialog's frame and the collapsible parts inside it. The frame puts the content
 * in a scroll area above fixed buttons, and the buttons and the shortcuts run the same callbacks.
 * The panel list asks each panel's builder for a header, giving it the arrow and a toggle; the
 * header runs the toggle on Enter or a click. The toggle only reports to the owner, which has to
 * build a new list to show the other state.
 */
#include "features/paging/global_filter_dialog.h"

#include "features/paging/reveal_animation.h"
#include "l10n/localizations.h"
#include "ui/display/animations.h"
#include "ui/display/dividers.h"
#include "ui/display/scroll_areas.h"
#include "ui/icons/kit_icons.h"
#include "ui/keys/callback_shortcuts.h"
#include "ui/keys/key_router.h"
#include "ui/theme/app_theme.h"
#include "ui/widgets/global_button.h"
#include "ui/widgets/global_count_bubble_widget.h"

#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QMouseEvent>
#include <QPainter>
#include <QVBoxLayout>

namespace {

// Both paddings are zero so the panel touches the window edge and the divider runs its full width;
// the scroll view pads the content through contentInsets instead.
GlobalDialogArgs frameArgs()
{
    GlobalDialogArgs a;
    a.title = t().filter();
    a.width = 400;
    a.alignment = Qt::AlignLeft | Qt::AlignVCenter;
    a.insetPadding = QMargins();
    a.contentPadding = QMargins();
    a.fullHeight = true;
    a.closable = true;
    return a;
}

} // namespace

GlobalFilterDialog::GlobalFilterDialog(Args args, QWidget *parent)
    : GlobalDialog(frameArgs(), parent)
    , m_args(std::move(args))
{
    auto *body = new QWidget;
    auto *column = new QVBoxLayout(body);
    column->setContentsMargins(0, 0, 0, 0);
    column->setSpacing(0);
    auto *content = m_args.content ? m_args.content : new QWidget;
    // The stretch of 1 gives the scroll view all spare height, which keeps the divider and buttons
    // at the bottom however short the content is.
    column->addWidget(
        new GlobalSingleChildScrollViewWidget(content, { .padding = m_args.contentInsets }), 1);
    column->addWidget(new GlobalHDividerWidget());
    auto *buttons = new QWidget;
    auto *buttonColumn = new QVBoxLayout(buttons);
    buttonColumn->setContentsMargins(20, 20, 20, 20);
    buttonColumn->setSpacing(8);
    m_submit = GlobalButtonPrimary::submit([this] { submit(); },
        { .label = submitText(m_args.count, m_args.submitLabel), .expandWidth = true });
    m_reset = GlobalButtonSecondary::desctructive(t().reset(),
        [this] {
            if (m_args.onReset)
                m_args.onReset();
        },
        { .expandWidth = true });
    buttonColumn->addWidget(m_submit);
    buttonColumn->addWidget(m_reset);
    column->addWidget(buttons);
    setContent(body);
    // Ctrl Enter (either Enter) submits and Ctrl X resets, from anywhere in
    // the dialog, a text field included.
    setDialogKeys(shortcutsHandler(GlobalFormShortcuts::bindings({
        .onSubmit = [this] { submit(); },
        .onDelete =
            [this] {
                if (m_args.onReset)
                    m_args.onReset();
            },
    })));
}

QCoro::Task<std::optional<bool>> GlobalFilterDialog::open(GlobalFilterDialog *dialog)
{
    co_return co_await awaitResult<bool>(dialog);
}

// A custom label is used as it is and shows no count, so setCount() then changes no text. Without
// one, a count of 7 gives the show text followed by "(7)".
QString GlobalFilterDialog::submitText(int count, const QString &submitLabel)
{
    if (!submitLabel.isEmpty())
        return submitLabel;
    return QStringLiteral("%1 (%2)").arg(t().show()).arg(count);
}

void GlobalFilterDialog::setCount(int count)
{
    m_args.count = count;
    m_submit->setLabel(submitText(count, m_args.submitLabel));
}

void GlobalFilterDialog::submit()
{
    // The callback runs while the dialog is still open and must not delete it, since closeWith()
    // needs it afterwards.
    if (m_args.onSubmit)
        m_args.onSubmit();
    closeWith(true);
}

GlobalFilterListItem::GlobalFilterListItem(Args args, QWidget *parent)
    : QWidget(parent)
    , m_args(std::move(args))
{
    setFocusPolicy(Qt::StrongFocus);
    setMinimumHeight(48);
    setAccessibleName(m_args.title);
    auto *row = new QHBoxLayout(this);
    m_row = row;
    row->setContentsMargins(12, 0, 8, 0);
    row->setSpacing(0);
    auto *title = new QLabel(m_args.title);
    title->setTextFormat(Qt::PlainText);
    title->setWordWrap(true);
    // Room for two lines of text plus 2 pixels; a longer wrapped title is cut off there.
    title->setMaximumHeight(title->fontMetrics().lineSpacing() * 2 + 2);
    row->addWidget(title);
    row->addSpacing(8);
    row->addStretch(1);
    // Needs m_row and the three items added above, because a bubble is inserted by its position
    // among them.
    setCount(m_args.count);
    if (m_args.trailing) {
        m_args.trailing->setFocusPolicy(Qt::NoFocus);
        row->addWidget(m_args.trailing);
    }
    addKeyHandler(this, [this](const QKeyEvent &event) {
        // A press with a modifier is not taken here, so Ctrl Enter does not toggle the section.
        if (event.type() != QEvent::KeyPress || event.modifiers() != Qt::NoModifier)
            return KeyResult::ignored;
        switch (event.key()) {
        case Qt::Key_Return:
        case Qt::Key_Enter:
            // Repeats from a held key count as handled but do not tap, or the section would keep
            // opening and closing.
            if (m_args.onTap && !event.isAutoRepeat())
                m_args.onTap();
            return KeyResult::handled;
        case Qt::Key_Down:
            if (!m_args.onNext)
                return KeyResult::ignored;
            m_args.onNext();
            return KeyResult::handled;
        case Qt::Key_Up:
            // Up moves back by itself without calling onNext, yet it is tied to onNext being
            // given: a row without it ignores both arrows.
            if (!m_args.onNext)
                return KeyResult::ignored;
            if (auto *previous = previousInFocusChain())
                previous->setFocus(Qt::BacktabFocusReason);
            return KeyResult::handled;
        default:
            return KeyResult::ignored;
        }
    });
}

void GlobalFilterListItem::setCount(int count)
{
    m_args.count = count;
    // A negative count is treated like 0. The pointer is cleared after the delete because the next
    // positive count tests it to decide whether to make a new bubble.
    if (count <= 0) {
        delete m_bubble;
        m_bubble = nullptr;
        return;
    }
    if (!m_bubble) {
        m_bubble = new GlobalCountBubbleWidget(count);
        // Title is 0, gap is 1 and stretch is 2, so inserting at 2 puts the bubble before the
        // stretch, whether or not the trailing arrow has been added yet.
        m_row->insertWidget(2, m_bubble); // after the title and its gap
    }
    m_bubble->setCount(count);
}

void GlobalFilterListItem::paintEvent(QPaintEvent *)
{
    QPainter painter(this);
    painter.setRenderHint(QPainter::Antialiasing);
    const auto &c = themeColors();
    if (!hasFocus())
        return;
    painter.setBrush(c.focusedBackground());
    painter.setPen(QPen(c.focusedBorder(), 2));
    painter.drawRoundedRect(QRectF(rect()).adjusted(1, 1, -1, -1), 6, 6);
}

void GlobalFilterListItem::mouseReleaseEvent(QMouseEvent *event)
{
    // Letting go outside the row cancels the click.
    if (event->button() == Qt::LeftButton && rect().contains(event->position().toPoint())
        && m_args.onTap)
        m_args.onTap();
}

void GlobalFilterListItem::focusInEvent(QFocusEvent *event)
{
    QWidget::focusInEvent(event);
    update();
}

void GlobalFilterListItem::focusOutEvent(QFocusEvent *event)
{
    QWidget::focusOutEvent(event);
    update();
}

void GlobalFilterListItem::showEvent(QShowEvent *event)
{
    QWidget::showEvent(event);
    // Autofocus works on the first show only, so hiding and showing the row again does not pull
    // the focus back to it.
    if (!m_shownOnce && m_args.autofocus)
        setFocus(Qt::OtherFocusReason);
    m_shownOnce = true;
}

GlobalExpansionPanelList::GlobalExpansionPanelList(QList<GlobalExpansionPanel> panels,
    std::function<void(int index, bool expanded)> onExpansion, QWidget *parent, int animatedIndex)
    : QWidget(parent)
{
    auto *column = new QVBoxLayout(this);
    column->setContentsMargins(0, 0, 0, 0);
    column->setSpacing(0);
    bool gapBefore = false;
    // Two neighbours are parted by either one gap or one line. With three panels and only the
    // middle one open, gaps stand after 0 and 1, m_gapsAfter is [0, 1] and no line is drawn; with
    // all closed there are two lines and no gap. The flag tells the next round that its gap is
    // already there.
    for (int i = 0; i < panels.size(); ++i) {
        auto &panel = panels[i];
        if (panel.expanded && i > 0 && !panels[i - 1].expanded) {
            column->addSpacing(16);
            m_gapsAfter << i - 1;
            gapBefore = true;
        }
        // Panels that touch are parted by a line.
        if (i > 0 && !gapBefore)
            column->addWidget(new GlobalHDividerWidget());
        gapBefore = false;
        auto *slice = new QWidget;
        slice->setAutoFillBackground(true);
        auto *sliceColumn = new QVBoxLayout(slice);
        sliceColumn->setContentsMargins(0, 0, 0, 0);
        sliceColumn->setSpacing(0);
        auto *icon
            = new KitIconWidget(panel.expanded ? KitIcon::expandLess : KitIcon::expandMore, 24);
        const bool expanded = panel.expanded;
        // Captured by value, since the toggle runs long after this loop has ended. It keeps
        // reporting the state this list was built with.
        auto toggle = [onExpansion, i, expanded] {
            if (onExpansion)
                onExpansion(i, expanded);
        };
        // Without a builder the bare arrow serves as the header, and nothing is connected to the
        // toggle.
        QWidget *header = panel.headerBuilder ? panel.headerBuilder(icon, toggle, expanded) : icon;
        header->setMinimumHeight(48);
        sliceColumn->addWidget(header);
        if (panel.body) {
            sliceColumn->addWidget(panel.body);
            if (i == animatedIndex) {
                // Opens from nothing, or closes from its full height.
                panel.body->setVisible(!expanded);
                QWidget *body = panel.body;
                // Queued because the list is still being constructed and its owner has yet to
                // place it. With the body as context, the call is dropped if the body is deleted
                // first.
                QMetaObject::invokeMethod(
                    body, [body, expanded] { RevealAnimation::run(body, expanded); },
                    Qt::QueuedConnection);
                // With animations off the body takes its final state at once instead of standing
                // in the opposite one until the queued call.
                if (!KitAnimations::enabled())
                    panel.body->setVisible(expanded);
            } else {
                panel.body->setVisible(expanded);
            }
        }
        column->addWidget(slice);
        if (panel.expanded && i < panels.size() - 1) {
            column->addSpacing(16);
            m_gapsAfter << i;
            gapBefore = true;
        }
    }
}

// The children are shown in list order and become owned by this widget through its layout.
GlobalFilterCheckboxColumnWidget::GlobalFilterCheckboxColumnWidget(
    const QString &title, QList<QWidget *> children, int gap, QWidget *parent)
    : QWidget(parent)
{
    auto *column = new QVBoxLayout(this);
    column->setContentsMargins(0, 0, 0, 0);
    column->setSpacing(0);
    auto *heading = new QLabel(title);
    heading->setTextFormat(Qt::PlainText);
    setTextStyle(heading, TextStyleRole::titleSmall);
    column->addWidget(heading);
    if (gap > 0)
        column->addSpacing(gap);
    for (auto *child : children)
        column->addWidget(child);
}
