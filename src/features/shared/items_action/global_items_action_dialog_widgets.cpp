#include "features/shared/items_action/global_items_action_dialog_widgets.h"

#include "features/paging/global_list_item.h"
#include "features/shared/items_action/global_items_action_focus_manager.h"
#include "l10n/localizations.h"
#include "ui/display/dividers.h"
#include "ui/display/rich_text_builder.h"
#include "ui/fields/global_note_widgets.h"
#include "ui/focus/focus_moves.h"
#include "ui/focus/focus_watch.h"
#include "ui/focus/focus_widgets.h"
#include "ui/keys/key_router.h"
#include "ui/theme/app_theme.h"
#include "ui/theme/color_theme.h"
#include "ui/touch/wrap_layout.h"
#include "ui/widgets/choices/global_checkbox_list_tile_widget.h"
#include "ui/widgets/global_shortcut_hint_text_widget.h"
#include "ui/widgets/kit_pressable.h"

#include <QApplication>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QShowEvent>
#include <QVBoxLayout>

void GlobalItemsActionDialogFormState::addCheck(QWidget *owner, std::function<bool()> check)
{
    m_checks.push_back({ owner, std::move(check) });
}

bool GlobalItemsActionDialogFormState::validate()
{
    m_checks.removeIf([](const Check &check) { return !check.owner; });
    QWidget *firstFailing = nullptr;
    // Every check runs, so that every failing field shows its message.
    for (const Check &check : std::as_const(m_checks)) {
        if (!check.check() && !firstFailing)
            firstFailing = check.owner;
    }
    // The submit key is pressed from the rows, where a message below the
    // rows goes unseen: the keyboard moves to the field still to be filled.
    if (firstFailing && firstFailing->isVisible())
        firstFailing->setFocus(Qt::OtherFocusReason);
    return !firstFailing;
}

// A focused child gives the focus up while the base class deletes it, after
// this part is gone: the watch must not report it.
GlobalItemsActionDialogActionItemWidget::~GlobalItemsActionDialogActionItemWidget()
{
    delete m_watch;
}

GlobalItemsActionDialogActionItemWidget::GlobalItemsActionDialogActionItemWidget(
    Args args, QWidget *parent)
    : QWidget(parent)
    , m_args(std::move(args))
{
    const ColorTheme &colors = themeColors();
    GlobalListItem::Args row;
    row.body = m_args.body;
    row.onTap = m_args.onTap;
    row.actionSpacing = 20;
    row.autofocus = m_args.autofocus;
    row.greyed = m_args.isFinished;
    row.selection = m_args.isSelected ? Qt::Checked : Qt::Unchecked;
    row.selectable = true;
    row.selectionLocked = !m_args.isAllowed;
    row.checkboxGap = 12;
    row.selectedColor = m_args.selectedColor.value_or(listItemSelectedColor());
    row.onSelect = [this] { select(); };
    row.warning = m_args.isWarning;
    row.warningColor = warningColor();
    row.alert = m_args.isAlert;
    row.alertColor = alertColor();
    // A row without a tap action is still a working row, not a disabled one.
    row.backgroundColor = m_args.isHighlighted ? highlightColor() : colors.surface;
    m_args.body = nullptr;
    m_item = new GlobalListItem(std::move(row));
    if (!m_args.accessibleName.isEmpty())
        m_item->setAccessibleName(m_args.accessibleName);
    // Finished rows are out of the focus walk: the manager tracks open rows only.
    if (!m_args.focusNode)
        m_item->setFocusPolicy(Qt::NoFocus);
    auto *layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->addWidget(m_item);
    // Space or Enter on a row that may not be marked ends here: it presses
    // the button of the row that says why (the information button a body
    // carries as "itemsActionWhy"), where there is one, and marks nothing.
    if (!m_args.isAllowed) {
        addKeyHandler(m_item, [item = m_item](const QKeyEvent &event) {
            const bool press = event.key() == Qt::Key_Space || event.key() == Qt::Key_Return
                || event.key() == Qt::Key_Enter;
            const Qt::KeyboardModifiers held
                = event.modifiers() & ~Qt::KeyboardModifiers(Qt::KeypadModifier);
            if (!press || held != Qt::KeyboardModifiers())
                return KeyResult::ignored;
            if (event.key() != Qt::Key_Space
                && !item->findChild<KitPressable *>(QLatin1StringView(kWhyButtonName)))
                return KeyResult::ignored;
            if (event.type() == QEvent::KeyPress && !event.isAutoRepeat())
                if (auto *why = item->findChild<KitPressable *>(QLatin1StringView(kWhyButtonName)))
                    why->click();
            return KeyResult::handled;
        });
    }
    m_watch = new FocusWatch(
        m_item, FocusWatch::Reach::primary,
        [this](bool focused) {
            if (focused && !m_args.isFinished && m_args.onFocused)
                m_args.onFocused();
        },
        this);
}

void GlobalItemsActionDialogActionItemWidget::showEvent(QShowEvent *event)
{
    QWidget::showEvent(event);
    // Attached once drawn: a focus taken over from the row's previous
    // widget needs a widget that can hold it.
    if (m_args.focusNode)
        m_args.focusNode->attach(m_item);
}

bool GlobalItemsActionDialogActionItemWidget::canShowLine(const Args &args) const
{
    return args.isAllowed == m_args.isAllowed && args.isFinished == m_args.isFinished
        && args.isHighlighted == m_args.isHighlighted && args.isAlert == m_args.isAlert
        && args.isWarning == m_args.isWarning && args.selectedColor == m_args.selectedColor
        && bool(args.focusNode) == bool(m_args.focusNode) && !args.onTap && !m_args.onTap
        && !args.autofocus;
}

bool GlobalItemsActionDialogActionItemWidget::showLine(Args args)
{
    if (!canShowLine(args))
        return false;
    if (m_args.focusNode && m_args.focusNode != args.focusNode)
        m_args.focusNode->detach(m_item);
    args.body = nullptr;
    m_args = std::move(args);
    m_item->setSelection(m_args.isSelected ? Qt::Checked : Qt::Unchecked);
    if (!m_args.accessibleName.isEmpty())
        m_item->setAccessibleName(m_args.accessibleName);
    if (m_args.focusNode && isVisible())
        m_args.focusNode->attach(m_item);
    // Holding the focus, the row reports the line it shows now, as a row
    // made for it does when it takes the focus.
    if (FocusWatch::holdsFocus(m_item, FocusWatch::Reach::primary) && !m_args.isFinished
        && m_args.onFocused)
        m_args.onFocused();
    return true;
}

void GlobalItemsActionDialogActionItemWidget::select()
{
    if (!m_args.isAllowed)
        return;
    // Moving the focus on may have this row show the next line: the mark
    // is still for the line it showed when it was pressed.
    const std::function<void()> mark = m_args.onSelect;
    if (!m_args.isSelected && m_args.onFocusNext)
        m_args.onFocusNext();
    if (mark)
        mark();
}

QColor GlobalItemsActionDialogActionItemWidget::alertColor()
{
    return FixedColors::lightRed;
}

QColor GlobalItemsActionDialogActionItemWidget::warningColor()
{
    return FixedColors::peach;
}

QColor GlobalItemsActionDialogActionItemWidget::highlightColor()
{
    return themeColors().focusedBackground();
}

GlobalItemsActionDialogSelectionShortcutHintsWidget::
    GlobalItemsActionDialogSelectionShortcutHintsWidget(std::optional<bool> focusedRowAllowed,
        QList<GlobalShortcutHintTextWidget *> additionalHints, QWidget *parent)
    : QWidget(parent)
{
    auto *row = new QHBoxLayout(this);
    row->setContentsMargins(20, 2, 20, 20);
    row->setSpacing(16);
    if (focusedRowAllowed.value_or(false)) {
        m_hints << GlobalShortcutHintTextWidget::mark();
        m_hints << additionalHints;
    } else {
        qDeleteAll(additionalHints);
    }
    m_hints << GlobalShortcutHintTextWidget::markAll();
    for (GlobalShortcutHintTextWidget *hint : std::as_const(m_hints))
        row->addWidget(hint);
    row->addStretch(1);
}

// A focused child gives the focus up while the base class deletes it, after
// this part is gone: the watch must not report it.
GlobalItemsActionDialogSelectedActionsWidget::~GlobalItemsActionDialogSelectedActionsWidget()
{
    delete m_watch;
}

GlobalItemsActionDialogSelectedActionsWidget::GlobalItemsActionDialogSelectedActionsWidget(
    QList<QWidget *> actions, std::function<void()> onFocus, ItemsActionFocusNode *initialFocusNode,
    QWidget *parent)
    : QWidget(parent)
    , m_actions(std::move(actions))
{
    setObjectName(QStringLiteral("itemsActionSelectedActions"));
    // The fields and buttons of a long row (a warehouse, a reference, two
    // dates, delete and submit) go on to a second line where the dialog is
    // narrower than they are, rather than be pressed over each other.
    auto *inner = new QWidget;
    auto *row = new WrapLayout(inner, 16, 12);
    row->setContentsMargins(0, 0, 0, 0);
    row->setLineAlignment(Qt::AlignHCenter);
    for (QWidget *action : std::as_const(m_actions))
        row->addWidget(action);
    auto *outer = new QVBoxLayout(this);
    outer->setContentsMargins(20, 0, 20, 0);
    outer->addWidget(new GlobalFocusScopeArea(inner));

    // A control marked "itemsActionInitialFocus" takes the node (the submit
    // button of a section with options above it); else the first control.
    QWidget *marked = nullptr;
    for (QWidget *action : std::as_const(m_actions)) {
        QList<QWidget *> inside = action->findChildren<QWidget *>();
        inside.prepend(action);
        for (QWidget *each : std::as_const(inside)) {
            if (!marked && each->property("itemsActionInitialFocus").toBool())
                marked = each;
        }
    }
    if (initialFocusNode && marked) {
        initialFocusNode->attach(marked);
    } else if (initialFocusNode) {
        for (QWidget *action : std::as_const(m_actions)) {
            QWidget *target
                = action->focusPolicy() & Qt::TabFocus ? action : [action]() -> QWidget * {
                const QList<QWidget *> inside = focusCandidates(action);
                return inside.isEmpty() ? nullptr : inside.first();
            }();
            if (target) {
                initialFocusNode->attach(target);
                break;
            }
        }
    }
    m_watch = new FocusWatch(
        this, FocusWatch::Reach::within,
        [onFocus = std::move(onFocus)](bool focused) {
            if (focused && onFocus)
                onFocus();
        },
        this);
    // Back towards the rows: up out of the row of buttons, then to the left.
    addKeyHandler(this, [this](const QKeyEvent &event) {
        if (event.type() != QEvent::KeyPress || event.key() != Qt::Key_Up
            || event.modifiers() != Qt::NoModifier)
            return KeyResult::ignored;
        if (moveFocusInDirection(this, FocusDirection::up)) {
            if (QWidget *landed = QApplication::focusWidget())
                moveFocusInDirection(landed, FocusDirection::left);
        }
        return KeyResult::handled;
    });
}

namespace {

// "Order 10042", in a box of the surface colour; the number copies itself.
QWidget *labelledBox(const QString &label, const QString &value, bool copyable,
    const QList<QWidget *> &suffixes = {})
{
    auto *content = new QWidget;
    auto *row = new QHBoxLayout(content);
    row->setContentsMargins(0, 0, 0, 0);
    row->setSpacing(12);
    QWidget *text = RichTextBuilder {
        .parts = { SimpleRichText::normal(label),
            copyable ? SimpleRichText::semiBoldCopyable(value) : SimpleRichText::semiBold(value) }
    }.build();
    text->setAccessibleName(label + u' ' + value);
    // A short label and number stay on one line; the row gives way elsewhere.
    text->setMinimumWidth(text->sizeHint().width());
    row->addWidget(text);
    for (QWidget *suffix : suffixes)
        row->addWidget(suffix);
    return new GlobalContentBoxWidget(content, { .color = [] { return themeColors().surface; } });
}

bool nonEmpty(const std::optional<QString> &text)
{
    return text && !text->isEmpty();
}

} // namespace

GlobalItemsActionDialogTopWidget::GlobalItemsActionDialogTopWidget(Args args, QWidget *parent)
    : QWidget(parent)
{
    setTextStyle(this, TextStyleRole::bodyMedium);
    auto *column = new QVBoxLayout(this);
    column->setContentsMargins(0, 0, 0, 0);
    column->setSpacing(0);
    if (nonEmpty(args.note)) {
        column->addWidget(new GlobalEditableNoteWidget(
            { .note = *args.note, .isInternal = false, .title = t().visible() }));
        column->addSpacing(8);
    }
    if (nonEmpty(args.internalNote)) {
        column->addWidget(new GlobalEditableNoteWidget(
            { .note = *args.internalNote, .isInternal = true, .title = t().internalNeuter() }));
        column->addSpacing(8);
    }
    if (args.information) {
        auto *text = new QLabel(*args.information);
        text->setTextFormat(Qt::PlainText);
        text->setWordWrap(true);
        setTextStyle(text, TextStyleRole::bodyMedium);
        text->setStyleSheet(QStringLiteral("color: %1;").arg(FixedColors::infoBlue.name()));
        column->addWidget(
            new GlobalContentBoxWidget(text, { .color = [] { return FixedColors::lavender; } }));
        column->addSpacing(20);
    }

    auto *row = new QHBoxLayout;
    row->setContentsMargins(0, 0, 0, 0);
    row->setSpacing(0);
    row->addWidget(
        labelledBox(args.numberLabel, args.number, true, args.orderSuffixes), 0, Qt::AlignVCenter);
    if (nonEmpty(args.partyName) && !args.partyLabel.isEmpty()) {
        row->addSpacing(16);
        row->addWidget(labelledBox(args.partyLabel, *args.partyName, false), 0, Qt::AlignVCenter);
    }
    if (nonEmpty(args.reference) && nonEmpty(args.referenceLabel)) {
        row->addSpacing(16);
        row->addWidget(
            labelledBox(*args.referenceLabel, *args.reference, false), 0, Qt::AlignVCenter);
    }
    row->addStretch(1);
    if (args.stateChip)
        row->addWidget(args.stateChip, 0, Qt::AlignVCenter);
    if (args.hideFinished && args.hideFinished->isVisible) {
        const GlobalItemsActionDialogHideFinished hide = *args.hideFinished;
        row->addSpacing(16);
        m_toggle = new GlobalCheckboxListTileWidget({
            .title = countedText(hide.title, hide.count),
            .value = hide.value,
            .onChanged =
                [hide](bool) {
                    if (hide.onFocus)
                        hide.onFocus();
                    if (hide.onToggle)
                        hide.onToggle();
                },
            .expandTitle = false,
            .onFocusChange =
                [onFocus = hide.onFocus](bool focused) {
                    if (focused && onFocus)
                        onFocus();
                },
        });
        // The whole title: the tile's own hint leaves a few pixels short of it.
        m_toggle->tile()->setMinimumWidth(m_toggle->tile()->sizeHint().width() + 16);
        if (hide.focusNode)
            hide.focusNode->attach(m_toggle->tile());
        // Down from the toggle goes into the rows.
        addKeyHandler(m_toggle->tile(), [tile = m_toggle->tile()](const QKeyEvent &event) {
            if (event.type() != QEvent::KeyPress || event.key() != Qt::Key_Down
                || event.modifiers() != Qt::NoModifier)
                return KeyResult::ignored;
            if (!moveFocusInDirection(tile, FocusDirection::down))
                moveFocusInOrder(tile, true);
            return KeyResult::handled;
        });
        row->addWidget(m_toggle, 0, Qt::AlignVCenter);
        row->addSpacing(16);
    }
    column->addLayout(row);
}

GlobalItemsActionDialogTopWidget *GlobalItemsActionDialogTopWidget::saleOrder(
    const std::optional<QString> &customerName, const QString &orderNumber,
    GlobalItemsActionDialogSaleOrderTop options, QWidget *parent)
{
    return new GlobalItemsActionDialogTopWidget(
        {
            .numberLabel = t().order(),
            .number = orderNumber,
            .note = options.note,
            .internalNote = options.internalNote,
            .orderSuffixes = options.orderSuffixes,
            .stateChip = options.stateChip,
            .partyName = customerName,
            .partyLabel = t().customer(),
            .hideFinished = options.hideFinished,
        },
        parent);
}

GlobalItemsActionDialogTopWidget *GlobalItemsActionDialogTopWidget::purchaseOrder(
    const std::optional<GlobalItemsActionDialogHideFinished> &hideFinished,
    const QString &purchaseOrderNumber, const std::optional<QString> &supplierName,
    GlobalItemsActionDialogPurchaseOrderTop options, QWidget *parent)
{
    return new GlobalItemsActionDialogTopWidget(
        {
            .numberLabel = t().purchase(),
            .number = purchaseOrderNumber,
            .reference = options.reference,
            .referenceLabel = t().supplierOrderReference(),
            .partyName = supplierName,
            .partyLabel = t().supplier(),
            .hideFinished = hideFinished,
            .information = options.information,
        },
        parent);
}
