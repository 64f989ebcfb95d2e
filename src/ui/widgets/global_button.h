#pragma once
// The button family. Five classes share one painted body: filled primary,
// tinted secondary (with an optional suffix such as a count bubble and an
// optional options corner), outlined, icon-only and text-only.
//
// A button shows the keycap of its shortcut but never listens for the key:
// the screen binds the same ShortcutConfig entry to the same action. The
// factories take the caption and the entry, so the two cannot drift apart:
//
//   auto *save = GlobalButtonPrimary::submit([this] { m_cubit->save(); });
//   auto *cancel = GlobalButtonSecondary::closeOrDismiss(t().cancel(), [this] { reject(); });
//   bindings << ShortcutsHelper::defined().submit.bind([this] { m_cubit->save(); });
//
// The accessible name is the caption; a button with an icon alone is named
// by its tooltip, else by its icon's name. A screen's render() sets working and
// enabled from its state (setWorking, setEnabled).

#include "ui/keys/shortcuts.h"
#include "ui/widgets/button_options_item.h"
#include "ui/widgets/kit_pressable.h"

#include <QColor>
#include <QPointer>

#include <optional>

class WorkingIndicatorTicker;
class KitIconButton;

// Construction parameters, all optional; each class reads those the
// comment names (P primary, S secondary, O outline, I icon, T text).
struct ButtonArgs {
    QString label = {}; // caption (P S O T); an icon button's accessible name
    std::optional<KitIcon> icon = {}; // before the caption, size 20 (all)
    bool touch = false; // height 64 instead of 48 (P S T)
    bool leftAligned = false; // content from the left edge (P S O T)
    QString shortcutLabel = {}; // keycap at the trailing edge (P S T); set by the factories
    bool destructive = false; // red variant (all)
    bool autofocus = false; // takes the focus when first shown (all)
    bool working = false; // spinner in place of the content, presses ignored (P S)
    bool expandWidth = false; // fills the width it is given (P S O I)
    std::optional<int> fixedWidth = {}; // (P S)
    bool disabled = false; // cannot be pressed (P S O I)
    QWidget *suffixWidget = nullptr; // after the caption, gap 8; the button takes it over (S)
    std::optional<MoreOptions> moreOptions = {}; // options corner (S)
    std::optional<QColor> backgroundColor = {}; // (I)
    std::optional<QColor> color = {}; // caption and icon colour (T)
    bool compact = false; // no padding, densest layout (T)
    // What a screen reader says when the caption does not tell what the
    // button does (a menu button captioned with the page it is on).
    QString accessibleName = {};
};

// Where the body places its parts, in widget coordinates; empty rectangles
// for parts it does not have.
struct ButtonContentGeometry {
    QRectF body;
    QRectF row;
    QRectF content;
    QRectF icon;
    QRectF caption;
    QRectF suffix;
    QRectF hint;
    QRectF hiddenHint; // the invisible keycap that keeps a caption centred
    QString shownCaption = {}; // the caption, elided when the body is too narrow for it
};

class GlobalButtonBody : public KitPressable {
    Q_OBJECT
public:
    enum class Kind { primary, secondary, outline, icon, text, optionsFilled, optionsTinted };

    struct Colors {
        QColor foreground = {};
        QColor background = {}; // invalid: none
        QColor outline = {}; // invalid: none
    };

    ~GlobalButtonBody() override;

    Kind kind() const { return m_kind; }
    const ButtonArgs &args() const { return m_args; }
    QString label() const { return m_args.label; }
    QString shortcutLabel() const { return m_args.shortcutLabel; }
    bool isDestructive() const { return m_args.destructive; }
    bool isWorking() const { return m_args.working; }
    bool isWide() const { return m_args.expandWidth || m_args.fixedWidth.has_value(); }
    bool isTouch() const { return m_args.touch; }

    void setLabel(const QString &label);
    // Keeps the size; the content gives way to a spinner and presses are ignored.
    void setWorking(bool working);

    Colors colors() const;
    ButtonContentGeometry contentGeometry() const;

    QSize sizeHint() const override;
    QSize minimumSizeHint() const override { return sizeHint(); }

protected:
    GlobalButtonBody(Kind kind, ButtonArgs args, Action onPressed, QWidget *parent);

    bool acceptsPresses() const override { return !m_args.working; }
    void paintEvent(QPaintEvent *event) override;
    void resizeEvent(QResizeEvent *event) override;
    void showEvent(QShowEvent *event) override;
    void hideEvent(QHideEvent *event) override;
    void changeEvent(QEvent *event) override;
    bool event(QEvent *event) override;

private:
    void restyle();
    void updateAccessibleName();
    void placeChildren();
    void updateTicker();
    double ringMargin() const;

    Kind m_kind;
    ButtonArgs m_args;
    QPointer<QWidget> m_suffix;
    KitIconButton *m_optionsCorner = nullptr;
    WorkingIndicatorTicker *m_ticker;
    bool m_shownOnce = false;
};

class GlobalButtonPrimary : public GlobalButtonBody {
    Q_OBJECT
public:
    GlobalButtonPrimary(ButtonArgs args, Action onPressed, QWidget *parent = nullptr);

    static GlobalButtonPrimary *withShortcutHint(const QString &label, Action onPressed,
        const ShortcutConfig &config, ButtonArgs named = {}, QWidget *parent = nullptr);
    // Ctrl Enter; the caption is named.label when given, else "Confirm".
    static GlobalButtonPrimary *submit(
        Action onPressed, ButtonArgs named = {}, QWidget *parent = nullptr);
    // Ctrl N.
    static GlobalButtonPrimary *createNew(
        const QString &label, Action onPressed, ButtonArgs named = {}, QWidget *parent = nullptr);
};

class GlobalButtonSecondary : public GlobalButtonBody {
    Q_OBJECT
public:
    GlobalButtonSecondary(ButtonArgs args, Action onPressed, QWidget *parent = nullptr);

    static GlobalButtonSecondary *withShortcutHint(const QString &label, Action onPressed,
        const ShortcutConfig &config, ButtonArgs named = {}, QWidget *parent = nullptr);
    // Escape: "esc".
    static GlobalButtonSecondary *closeOrDismiss(
        const QString &label, Action onPressed, ButtonArgs named = {}, QWidget *parent = nullptr);
    // Ctrl Enter, or Enter alone without the activator.
    static GlobalButtonSecondary *submit(const QString &label, Action onPressed,
        ButtonArgs named = {}, bool shortcutRequiresActivator = true, QWidget *parent = nullptr);
    // Ctrl X, always destructive.
    static GlobalButtonSecondary *desctructive(
        const QString &label, Action onPressed, ButtonArgs named = {}, QWidget *parent = nullptr);
};

class GlobalButtonOutline : public GlobalButtonBody {
    Q_OBJECT
public:
    GlobalButtonOutline(ButtonArgs args, Action onPressed, QWidget *parent = nullptr);
};

class GlobalButtonIcon : public GlobalButtonBody {
    Q_OBJECT
public:
    GlobalButtonIcon(ButtonArgs args, Action onPressed, QWidget *parent = nullptr);
};

// Flat: never greyed, never working, never wide.
class GlobalButtonText : public GlobalButtonBody {
    Q_OBJECT
public:
    GlobalButtonText(ButtonArgs args, Action onPressed, QWidget *parent = nullptr);

    static GlobalButtonText *withShortcutHint(const QString &label, Action onPressed,
        const ShortcutConfig &config, ButtonArgs named = {}, QWidget *parent = nullptr);
};
