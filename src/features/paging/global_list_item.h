#pragma once
// The focusable row of every list: a body of the caller's, an optional mark
// box in front, action buttons at the end whose keys work while the focus is
// anywhere in the row, an optional expand arrow with content under the row
// and an optional forward arrow.
//
//   auto *row = new GlobalListItem({
//       .paintedBody = paintedOrderListBody(order, flags),
//       .onTap = [=] { open(order); },
//       .actions = { GlobalListItemAction::open(false, [=] { open(order); }),
//                    GlobalListItemAction::print([=] { print(order); }) },
//       .selection = marked, .selectable = true, .onSelect = [=] { toggle(order); },
//   });
//
// The first action is the primary one: it stands at the right end, looks
// like a secondary button and takes the focus when forwardFocus is set.
// Space marks a selectable row; the activator with an action's key runs it.

#include "data/support/columns/list_column_config.h"
#include "ui/icons/kit_icons.h"
#include "ui/keys/shortcuts.h"
#include "ui/widgets/button_options_item.h"
#include "ui/widgets/kit_pressable.h"

#include <QColor>
#include <QList>
#include <QPointer>

#include <functional>
#include <memory>
#include <optional>

class GlobalButtonBody;
class PaintedListBody;
class GlobalCheckboxWidget;
class ListBodyColumns;
class QTimer;
class QVBoxLayout;
enum class KeyResult;

struct GlobalListItemAction {
    bool autofocus = false;
    QString label = {};
    std::optional<KitIcon> icon = std::nullopt;
    std::optional<ShortcutConfig> shortcut = std::nullopt; // pressed with the activator
    bool disabled = false;
    bool destructive = false;
    std::function<void()> onPressed = {};
    QString tooltip = {};
    std::optional<MoreOptions> options = std::nullopt;

    static GlobalListItemAction add(std::function<void()> onPressed, bool disabled = false);
    static GlobalListItemAction select(std::function<void()> onPressed, bool disabled = false);
    static GlobalListItemAction open(bool disabled, std::function<void()> onPressed);
    static GlobalListItemAction delete_(std::function<void()> onPressed);
    static GlobalListItemAction remove(std::function<void()> onPressed);
    static GlobalListItemAction print(std::function<void()> onPressed, bool disabled = false);
    static GlobalListItemAction show(std::function<void()> onPressed);
    static GlobalListItemAction edit(std::function<void()> onPressed, bool autofocus = false);
    static GlobalListItemAction more(MoreOptions options);
};

// The bindings of the actions that have a key and are enabled.
ShortcutBindings toShortcutBindings(const QList<GlobalListItemAction> &actions);

// The background of a marked row.
QColor listItemSelectedColor();

// The colour of the texts of a row's body: the theme's text, not the
// button's caption colour. A greyed row is light in both looks, so its text
// is the ink.
QColor listItemBodyTextColor(bool greyed);
// The row's rule that gives its body's labels that colour.
QString listItemBodyLabelSheet(bool greyed);

class GlobalListItem : public KitPressable {
    Q_OBJECT
public:
    struct Args {
        QWidget *body = nullptr; // taken over
        // In place of body: drawn from its data where a long list only
        // draws the row, made as widgets where the row is whole.
        std::shared_ptr<const PaintedListBody> paintedBody = {};
        std::function<void()> onTap = {}; // without it the row is drawn disabled
        // What a long press copies, and what the feedback calls it ("Order
        // number" gives "Order number copied").
        QString copyText = {};
        QString copyLabel = {};
        QList<GlobalListItemAction> actions = {};
        int actionSpacing = 20;
        bool forwardFocus = false;
        bool autofocus = false;
        bool greyed = false;
        std::optional<Qt::CheckState> selection = std::nullopt;
        bool selectable = false;
        bool selectionLocked = false; // the box's place stays empty; Space passes on
        bool forwardArrow = false;
        bool expandable = false;
        bool expanded = false;
        std::function<void()> onExpandToggle = {}; // the arrow shows only with it
        QWidget *expandedContent = nullptr; // taken over
        std::optional<QColor> selectedColor = std::nullopt;
        std::function<void()> onSelect = {};
        std::optional<QColor> warningColor = std::nullopt;
        bool warning = false;
        bool alert = false;
        std::optional<QColor> alertColor = std::nullopt;
        std::optional<QColor> backgroundColor = std::nullopt;
        int checkboxGap = 12;
    };

    explicit GlobalListItem(Args args, QWidget *parent = nullptr);
    ~GlobalListItem() override;

    const Args &args() const { return m_args; }
    // The height of the row these args make at a width, its body's height
    // at the body's width told by the caller, without the row made: none
    // for a row with actions, an arrow or content to expand.
    static std::optional<int> rowHeightFor(
        const Args &args, int width, const std::function<int(int bodyWidth)> &bodyHeight);
    // The row's fill by the rules of marks, warnings and alerts.
    QColor background() const;
    GlobalButtonBody *primaryActionButton() const;
    // The action the row hands its focus to (forwardFocus and an enabled
    // first action), else null: the row keeps the focus itself.
    GlobalButtonBody *forwardedFocusTarget() const;
    QList<GlobalButtonBody *> actionButtons() const { return m_buttons; }
    GlobalCheckboxWidget *checkbox() const { return m_checkbox; }

    void setSelection(std::optional<Qt::CheckState> selection);
    // Drawn as focused without holding the focus: a list that paints its
    // rows from stand-ins shows its current row this way.
    void setFocusLook(bool focused);
    // The row's own keys (its actions, Space), as if the focus were in it.
    bool handleKey(const QKeyEvent &event);
    // A press at a point of the row: the action button there, the mark box,
    // or else the row's tap action.
    void pressAt(const QPoint &position);
    void setExpanded(bool expanded);
    // What a long press does: with a copy text, puts it on the clipboard and
    // shows the success banner; false without one.
    bool copyOnLongPress();

    QSize sizeHint() const override;

protected:
    void paintEvent(QPaintEvent *event) override;
    void focusInEvent(QFocusEvent *event) override;
    void focusOutEvent(QFocusEvent *event) override;
    void showEvent(QShowEvent *event) override;
    void keyPressEvent(QKeyEvent *event) override;
    void keyReleaseEvent(QKeyEvent *event) override;
    void mousePressEvent(QMouseEvent *event) override;
    void mouseReleaseEvent(QMouseEvent *event) override;

private:
    KeyResult onKey(const QKeyEvent &event);

    Args m_args;
    ShortcutBindings m_bindings;
    QList<GlobalButtonBody *> m_buttons; // in the actions' order
    GlobalCheckboxWidget *m_checkbox = nullptr;
    GlobalButtonBody *m_expandButton = nullptr;
    QPointer<QWidget> m_expandedContent;
    bool m_shownOnce = false;
    bool m_focusLook = false;
    QTimer *m_hold = nullptr; // the long press, while the button is down
};

// The texts of a row's copy feedback.
namespace ListItemCopy {
QString bannerText(const QString &copyLabel); // "Order number copied"
QString tooltipText(const QString &copyText); // "Long press to copy 10045"
} // namespace ListItemCopy

// The header over a list's rows: its columns line up with the rows' body
// columns, with the mark box's and the action buttons' room kept.
class GlobalListHeaderWidget : public QWidget {
    Q_OBJECT
public:
    struct Args {
        bool checkbox = false;
        ListBodyColumns *columns = nullptr; // taken over
        QList<GlobalListItemAction> actions = {};
        std::function<void()> onSelectAll = {};
        bool selectAllValue = false;
        bool checkboxHidden = false;
        int actionSpacing = 20;
    };
    explicit GlobalListHeaderWidget(Args args, QWidget *parent = nullptr);
    GlobalCheckboxWidget *checkbox() const { return m_checkbox; }
    void setSelectAllValue(bool value);

private:
    GlobalCheckboxWidget *m_checkbox = nullptr;
};

enum class HeaderSortStateENUM;

// A sortable column title: the label and an arrow (down and dimmed when not
// sorted, up or down in the active colour); a click runs onTap.
class GlobalHeaderSortWidget : public QWidget {
    Q_OBJECT
public:
    GlobalHeaderSortWidget(const QString &label, std::function<void()> onTap,
        HeaderSortStateENUM state, Qt::Alignment alignment = Qt::AlignLeft, bool darkHeader = false,
        QWidget *parent = nullptr);
    HeaderSortStateENUM state() const { return m_state; }

protected:
    void mouseReleaseEvent(QMouseEvent *event) override;

private:
    std::function<void()> m_onTap;
    HeaderSortStateENUM m_state;
};
