/*
 * Builds four panels as vertical columns: an error panel, an empty state, an information line and
 * an information box. The widgets are made in the constructors, and a stretch at both ends centres
 * the first three in their height. Actions become kit buttons in list order: the first is a
 * primary button that asks for the focus, the others are secondary. The information box alone
 * changes after construction: its event filter on the inner panel records the focus, shows or
 * hides the hint and repaints the border, whose colour the panel asks back from the box.
 */
#include "ui/status/global_status_widgets.h"

#include "l10n/formatting.h"
#include "ui/banner/global_banner.h"
#include "ui/dialogs/global_dialog.h"
#include "ui/focus/accessible_text.h"
#include "ui/keys/keyboard_handler.h"
#include "ui/theme/app_theme.h"
#include "ui/widgets/forms/themed_text.h"
#include "ui/widgets/global_button.h"
#include "ui/widgets/global_shortcut_hint_text_widget.h"

#include <QEvent>
#include <QHBoxLayout>
#include <QLabel>
#include <QMouseEvent>
#include <QPainter>
#include <QVBoxLayout>

namespace {
// The shared label of the panels. Plain text is forced because QLabel otherwise guesses the
// format: a message holding "<b>" would then lose those characters and be drawn as markup. Word
// wrap lets a long message grow in height instead of widening the panel.
QLabel *styledText(const QString &text, TextStyleRole role, QWidget *parent)
{
    auto *label = new QLabel(text, parent);
    label->setTextFormat(Qt::PlainText);
    label->setWordWrap(true);
    label->setAlignment(Qt::AlignCenter);
    setTextStyle(label, role);
    return label;
}

// A function, not a constant, because themeColors() is read at the call. The empty state uses it
// both ways: the icon gets the colour it returns at construction, while setThemedTextColor takes
// the function itself.
QColor greyOnBackground()
{
    return themeColors().onBackgroundMedium;
}
} // namespace

// ---- error panel -------------------------------------------------------------

GlobalErrorWidget::GlobalErrorWidget(QString title, std::optional<QString> subtitle,
    QList<GlobalErrorActionItem> actions, bool showIcon, QWidget *parent)
    : QWidget(parent)
{
    setObjectName(QStringLiteral("globalErrorWidget"));
    auto *column = new QVBoxLayout(this);
    column->setContentsMargins(0, 0, 0, 0);
    column->setSpacing(0);
    column->addStretch();
    // Without the icon m_icon stays null, so a caller of icon() has to expect null; the gap of 20
    // goes with the icon.
    if (showIcon) {
        auto *icon = new KitIconWidget(KitIcon::error, 48, this);
        icon->setColor(FixedColors::destructiveRed);
        m_icon = icon;
        column->addWidget(icon, 0, Qt::AlignHCenter);
        column->addSpacing(20);
    }
    column->addWidget(styledText(title, TextStyleRole::titleLarge, this));
    // Tests whether a subtitle was given, not whether it has text: an empty string still adds the
    // gap and a label.
    if (subtitle) {
        column->addSpacing(4);
        column->addWidget(styledText(*subtitle, TextStyleRole::bodyLarge, this));
    }
    for (qsizetype i = 0; i < actions.size(); ++i) {
        const GlobalErrorActionItem &action = actions[i];
        column->addSpacing(20);
        GlobalButtonBody *button = nullptr;
        // The index decides the kind of button, so the order of the list matters: the action to be
        // run by a plain Enter belongs first, as it alone asks for the focus.
        if (i == 0) {
            button = new GlobalButtonPrimary({ .label = action.label,
                                                 .destructive = action.destructive,
                                                 .autofocus = true,
                                                 .working = action.working,
                                                 .expandWidth = true,
                                                 .fixedWidth = 200 },
                action.onPressed, this);
        } else {
            button = new GlobalButtonSecondary({ .label = action.label,
                                                   .destructive = action.destructive,
                                                   .expandWidth = true,
                                                   .fixedWidth = 200 },
                action.onPressed, this);
        }
        // Kept in the order of the actions, so the first entry is the primary button. The list
        // only borrows the pointers; the buttons are children of this widget.
        m_buttons << button;
        column->addWidget(button, 0, Qt::AlignHCenter);
    }
    column->addStretch();
}

// Wraps the callback in a one-entry action list, so the button comes out as the primary one with
// the focus. The result is a new widget: with a null parent it belongs to the caller until a
// layout or parent takes it.
GlobalErrorWidget *GlobalErrorWidget::retry(std::function<void()> onRetry, const QString &title,
    GlobalErrorRetryOptions options, QWidget *parent)
{
    return new GlobalErrorWidget(title, options.subtitle,
        { GlobalErrorActionItem { t().retry(), std::move(onRetry) } }, options.showIcon, parent);
}

// ---- empty state -----------------------------------------------------------

GlobalDataEmptyWidget::GlobalDataEmptyWidget(
    QString text, std::optional<KitIcon> icon, QList<DataEmptyAction> actions, QWidget *parent)
    : QWidget(parent)
{
    setObjectName(QStringLiteral("globalDataEmptyWidget"));
    auto *column = new QVBoxLayout(this);
    column->setContentsMargins(0, 36, 0, 36);
    column->setSpacing(0);
    column->addStretch();
    auto *row = new QHBoxLayout;
    row->setSpacing(0);
    // Together with the stretch after the label this centres icon and text as one group.
    row->addStretch();
    if (icon) {
        auto *symbol = new KitIconWidget(*icon, 24, this);
        symbol->setColor(greyOnBackground());
        row->addWidget(symbol);
    }
    // The gap stays without an icon, so the text keeps its place.
    row->addSpacing(8);
    auto *label = styledText(text, TextStyleRole::titleMedium, this);
    setThemedTextColor(label, greyOnBackground);
    m_text = label;
    row->addWidget(label);
    row->addStretch();
    column->addLayout(row);
    // The gap of 16 stands once, before the first button. The column's spacing is 0, so it adds
    // nothing between one button and the next.
    if (!actions.isEmpty()) {
        column->addSpacing(16);
        for (qsizetype i = 0; i < actions.size(); ++i) {
            const DataEmptyAction &action = actions[i];
            const ButtonArgs args { .label = action.label,
                .shortcutLabel = action.shortcutLabel.value_or(QString()),
                .autofocus = i == 0 };
            // The cast gives both branches one type: pointers to two different button classes do
            // not convert to each other, but the secondary one converts to the common base.
            GlobalButtonBody *button = i == 0
                ? static_cast<GlobalButtonBody *>(
                    new GlobalButtonPrimary(args, action.onPressed, this))
                : new GlobalButtonSecondary(args, action.onPressed, this);
            m_buttons << button;
            column->addWidget(button, 0, Qt::AlignHCenter);
        }
    }
    column->addStretch();
}

// ---- info line ----------------------------------------------------------------

QString globalInfoWidgetTypeName(GlobalInfoWidgetTypeENUM type)
{
    // There is no default case, so a compiler can warn when an enumerator is added and not handled
    // here. The return after the switch serves a value outside the enumerators.
    switch (type) {
    case GlobalInfoWidgetTypeENUM::success:
        return QStringLiteral("GlobalInfoWidgetTypeENUM.success");
    case GlobalInfoWidgetTypeENUM::info:
        return QStringLiteral("GlobalInfoWidgetTypeENUM.info");
    case GlobalInfoWidgetTypeENUM::warning:
        return QStringLiteral("GlobalInfoWidgetTypeENUM.warning");
    case GlobalInfoWidgetTypeENUM::error:
        return QStringLiteral("GlobalInfoWidgetTypeENUM.error");
    }
    return {};
}

KitIcon globalInfoWidgetIcon(GlobalInfoWidgetTypeENUM type)
{
    switch (type) {
    case GlobalInfoWidgetTypeENUM::success:
        return KitIcon::checkCircle;
    case GlobalInfoWidgetTypeENUM::info:
        return KitIcon::info;
    case GlobalInfoWidgetTypeENUM::warning:
        return KitIcon::warning;
    case GlobalInfoWidgetTypeENUM::error:
        return KitIcon::error;
    }
    // Same fallback as the colour below: a value outside the enumerators gets the icon and the
    // colour of the info kind, so the two still match.
    return KitIcon::info;
}

// The colours come from FixedColors and not from themeColors(), unlike the border and surface of
// the information box.
QColor globalInfoWidgetColor(GlobalInfoWidgetTypeENUM type)
{
    switch (type) {
    case GlobalInfoWidgetTypeENUM::success:
        return FixedColors::successGreen;
    case GlobalInfoWidgetTypeENUM::info:
        return FixedColors::ultramarine;
    case GlobalInfoWidgetTypeENUM::warning:
        return FixedColors::orange;
    case GlobalInfoWidgetTypeENUM::error:
        return FixedColors::destructiveRed;
    }
    return FixedColors::ultramarine;
}

// The icon is made in the initialiser list, after the QWidget base, so this can already serve as
// its parent. It is always present, and icon() never returns null here.
GlobalInfoWidget::GlobalInfoWidget(GlobalInfoWidgetTypeENUM type, QString text, QWidget *parent)
    : QWidget(parent)
    , m_icon(new KitIconWidget(globalInfoWidgetIcon(type), 48, this))
{
    setObjectName(QStringLiteral("globalInfoWidget"));
    m_icon->setColor(globalInfoWidgetColor(type));
    auto *column = new QVBoxLayout(this);
    column->setContentsMargins(0, 0, 0, 0);
    column->setSpacing(0);
    column->addStretch();
    column->addWidget(m_icon, 0, Qt::AlignHCenter);
    column->addSpacing(20);
    column->addWidget(styledText(text, TextStyleRole::titleLarge, this));
    column->addStretch();
}

// ---- info box ------------------------------------------------------------------

namespace {
// The bordered panel; it paints its border from the owner's focus state.
class InfoBoxPanel : public QWidget {
public:
    // The owner is borrowed. The box passes itself both as owner and as parent, so the panel is
    // deleted with it and the pointer stays valid while painting.
    InfoBoxPanel(GlobalInfoBoxWidget *owner, QWidget *parent)
        : QWidget(parent)
        , m_owner(owner)
    {
    }

protected:
    void paintEvent(QPaintEvent *) override
    {
        QPainter painter(this);
        painter.setRenderHint(QPainter::Antialiasing);
        painter.setPen(QPen(m_owner->borderColor(), 2));
        painter.setBrush(themeColors().surface);
        // Half of a pen 2 wide falls outside the path, so the path is moved in by 1. In a panel of
        // 100 by 40 it runs from 1 to 99 and from 1 to 39, and the line covers the outer 2 pixels
        // uncut.
        painter.drawRect(QRectF(rect()).adjusted(1, 1, -1, -1));
    }

private:
    GlobalInfoBoxWidget *m_owner;
};
} // namespace

GlobalInfoBoxWidget::GlobalInfoBoxWidget(
    QList<QWidget *> children, GlobalInfoBoxArgs args, QWidget *parent)
    : QWidget(parent)
    , m_args(std::move(args))
{
    setObjectName(QStringLiteral("globalInfoBoxWidget"));
    auto *column = new QVBoxLayout(this);
    column->setContentsMargins(0, 0, 0, 0);
    column->setSpacing(0);
    m_box = new InfoBoxPanel(this, this);
    // Keyboard focus only: a click acts without moving the focus.
    m_box->setFocusPolicy(m_args.canRequestFocus ? Qt::TabFocus : Qt::NoFocus);
    nameAfterShownTexts(m_box);
    auto *inner = new QVBoxLayout(m_box);
    inner->setContentsMargins(10, 10, 10, 10);
    inner->setSpacing(8);
    // Adding to the layout makes the panel the parent of the children, which are then deleted with
    // it.
    for (QWidget *child : std::as_const(children))
        inner->addWidget(child, 0, Qt::AlignHCenter);
    m_box->installEventFilter(this);
    // Without onTap the key is reported as ignored and not swallowed, so a box that does nothing
    // leaves Enter to others.
    addKeyHandler(m_box, KeyboardHandlerCallbacks { .onEnter = [this] {
        if (!m_args.onTap)
            return KeyResult::ignored;
        m_args.onTap();
        return KeyResult::handled;
    } });
    column->addWidget(m_box);
    if (m_args.shortcutDescription) {
        column->addSpacing(12);
        auto *hint
            = GlobalShortcutHintTextWidget::custom(ShortcutsHelper::custom(Qt::Key_Return, false),
                *m_args.shortcutDescription, std::nullopt, this);
        // Hidden, the hint keeps its room: the layout does not move.
        QSizePolicy keep = hint->sizePolicy();
        keep.setRetainSizeWhenHidden(true);
        hint->setSizePolicy(keep);
        // Starts hidden to agree with m_hasFocus, which starts false; from here on the event
        // filter changes the two together.
        hint->hide();
        m_hint = hint;
        auto *row = new QHBoxLayout;
        row->setContentsMargins(10, 0, 0, 0);
        row->addWidget(hint);
        row->addStretch();
        column->addLayout(row);
    }
}

// Read by the panel at each paint, so a change of focus needs no stored colour, just an update()
// of the panel.
QColor GlobalInfoBoxWidget::borderColor() const
{
    return m_hasFocus ? themeColors().primary : themeColors().border;
}

// Watches the panel, not this widget. Focus events are noted and passed on, so the panel still
// handles them itself; mouse presses and releases end here with true. Any button's release is
// swallowed, but only the left one runs onTap.
bool GlobalInfoBoxWidget::eventFilter(QObject *watched, QEvent *event)
{
    if (watched == m_box) {
        if (event->type() == QEvent::FocusIn || event->type() == QEvent::FocusOut) {
            // Qt also sends FocusOut when the window is deactivated, so the border and the hint go
            // back to their unfocused look then too.
            m_hasFocus = event->type() == QEvent::FocusIn;
            if (m_hint)
                m_hint->setVisible(m_hasFocus);
            m_box->update();
        } else if (event->type() == QEvent::MouseButtonRelease) {
            auto *mouse = static_cast<QMouseEvent *>(event);
            if (mouse->button() == Qt::LeftButton && m_args.onTap)
                m_args.onTap();
            return true;
        } else if (event->type() == QEvent::MouseButtonPress) {
            // The click itself does not move the focus.
            return true;
        }
    }
    return QWidget::eventFilter(watched, event);
}
