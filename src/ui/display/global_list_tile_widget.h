#pragma once
// The focusable option tiles of action menus and options dialogs: a title
// with an optional icon, leading and trailing parts and a subtitle, framed
// in a border that thickens while the tile holds the focus; and the same
// frame around free content. Click, Enter or Space run on tap.

#include "ui/icons/kit_icons.h"
#include "ui/widgets/kit_pressable.h"

#include <QColor>
#include <QString>

#include <functional>
#include <optional>

class GlobalChipWidget;
class RichTextParagraph;

class GlobalListTileWidget : public KitPressable {
    Q_OBJECT
public:
    struct Args {
        bool autofocus = false;
        bool disabled = false; // muted, taps and keys do nothing
        std::optional<bool> touchMode = std::nullopt; // none: the current interface's
        QString disabledReason = {}; // a chip over the tile while disabled
        std::optional<KitIcon> icon = std::nullopt;
        std::optional<QColor> color = std::nullopt; // title and icon while enabled
        std::optional<QColor> iconColor = std::nullopt; // the icon alone, while enabled
        QWidget *leading = nullptr;
        QWidget *trailing = nullptr;
        std::function<void()> onTap = {};
        QString title = {};
        QWidget *titleWidget = nullptr; // wins over the title text
        QWidget *subtitle = nullptr;
        bool iconTrailing = false; // the icon at the end instead of the start
    };
    explicit GlobalListTileWidget(Args args, QWidget *parent = nullptr);

    bool isDisabled() const { return m_args.disabled; }
    bool isTouch() const;
    GlobalChipWidget *disabledReasonChip() const { return m_reasonChip; }
    QWidget *titleWidget() const { return m_title; }
    // The content's padding (left, top, right, bottom) as laid out.
    QMargins contentPadding() const;
    QColor contentColor() const;
    QColor iconColor() const;

protected:
    bool acceptsPresses() const override { return !m_args.disabled; }
    void paintEvent(QPaintEvent *event) override;
    void showEvent(QShowEvent *event) override;

private:
    Args m_args;
    QWidget *m_title = nullptr;
    GlobalChipWidget *m_reasonChip = nullptr;
    bool m_shownOnce = false;
};

class GlobalCustomListTileWidget : public KitPressable {
    Q_OBJECT
public:
    GlobalCustomListTileWidget(QWidget *child, std::function<void()> onTap, bool autofocus = false,
        QWidget *parent = nullptr);

protected:
    void paintEvent(QPaintEvent *event) override;
    void showEvent(QShowEvent *event) override;

private:
    bool m_autofocus;
    bool m_shownOnce = false;
};

// The tile frame both draw on the whole of `tile`: radius 6, 2 wide in the
// focus colour while focused, else 1 wide in the muted colour.
void paintListTileFrame(QPainter &painter, QWidget *tile, const QColor &background, bool focused);
