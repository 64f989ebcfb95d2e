/*
 * Builds a check box row whose value belongs to the caller: a click only reports the wanted value
 * through onChanged, and the tick moves when the caller answers with setValue(). The button inside
 * takes the keys and the focus, and reads the tile's arguments through its back pointer each time
 * it paints or reports. refresh() carries the value over to the button's check state and to the
 * box of sub-tiles below it.
 */
#include "ui/widgets/choices/global_checkbox_list_tile_widget.h"

#include "ui/theme/app_theme.h"
#include "ui/widgets/choices/choice_support.h"

#include <QFontMetrics>
#include <QKeyEvent>
#include <QPainter>
#include <QVBoxLayout>

#include <cmath>

using namespace choices;

// The row of the tile: a check box only in what it tells assistive
// technology; it paints itself and leaves the value to the tile's caller.
class CheckboxTileButton : public QCheckBox {
public:
    explicit CheckboxTileButton(GlobalCheckboxListTileWidget *tile)
        : QCheckBox(tile)
        , m_owner(tile)
    {
        // Reads the tile's arguments already here, so the tile must have stored them before it
        // creates this button.
        setSizePolicy(tile->m_args.expandTitle ? QSizePolicy::Expanding : QSizePolicy::Preferred,
            QSizePolicy::Fixed);
        connect(this, &QAbstractButton::clicked, this, [this] {
            const auto &args = m_owner->m_args;
            if (args.onChanged)
                args.onChanged(args.value != true);
        });
    }

    QSize sizeHint() const override
    {
        const auto &args = m_owner->m_args;
        // Rounded up: a title rounded down to its width is cut to an ellipsis.
        const QFontMetricsF metrics(themeText().bodyMedium.font());
        const int height = scaled(args.dense ? kDenseTileHeight : kTileHeight);
        const int title = int(std::ceil(metrics.horizontalAdvance(args.title)));
        // The same paddings as in tileGeometry(): a title of 100 with a mark of 18 gives 142, and
        // the painter gets exactly 100 back for the title.
        return { 8 + scaled(kMarkSize) + 8 + title + 8, height };
    }
    QSize minimumSizeHint() const override
    {
        // Leaves at least 48 for the title, which is cut with an ellipsis when it needs more.
        return { 8 + scaled(kMarkSize) + 8 + 48, sizeHint().height() };
    }

protected:
    void paintEvent(QPaintEvent *) override
    {
        const auto &args = m_owner->m_args;
        const ColorTheme &colors = themeColors();
        QPainter painter(this);
        paintTileFrame(
            painter, rect(), args.tileColor.value_or(colors.checkboxUnselected()), hasFocus(), 10);
        const TileGeometry geometry = tileGeometry(rect());
        const Qt::CheckState state = checkState();
        const QColor fill = args.fillColor.value_or(colors.outlineButtonForeground());
        paintCheckMark(painter, geometry.mark, state,
            { .side = colors.onSurfaceDark(),
                .fill = fill,
                .empty = colors.checkboxUnselected(),
                .check = colors.checkboxUnselected() });
        const QFont font = themeText().bodyMedium.font();
        painter.setFont(font);
        // Disabling the tile dims the title only; the mark keeps its colours.
        painter.setPen(isEnabled() ? colors.onSurfaceDark() : colors.hint);
        const QString title = QFontMetrics(font).elidedText(
            args.title, Qt::ElideRight, int(geometry.title.width()));
        painter.drawText(geometry.title, Qt::AlignLeft | Qt::AlignVCenter, title);
    }
    void keyPressEvent(QKeyEvent *event) override
    {
        // Acts on key-down, for Enter as well as Space. Other keys skip QCheckBox and get the
        // plain widget handling.
        if (isActivationKey(*event)) {
            click();
            event->accept();
            return;
        }
        QWidget::keyPressEvent(event);
    }
    // Goes round QCheckBox like the press does: its own handling clicks on the release of Space,
    // and here the click has already happened.
    void keyReleaseEvent(QKeyEvent *event) override { QWidget::keyReleaseEvent(event); }
    void focusInEvent(QFocusEvent *event) override
    {
        QCheckBox::focusInEvent(event);
        focusChanged(true);
    }
    void focusOutEvent(QFocusEvent *event) override
    {
        QCheckBox::focusOutEvent(event);
        focusChanged(false);
    }
    void showEvent(QShowEvent *event) override
    {
        QCheckBox::showEvent(event);
        // Only the first showing takes the focus; a tile hidden and shown again does not pull it
        // away from where the user is.
        if (m_owner->m_args.autofocus && !m_autofocused) {
            m_autofocused = true;
            setFocus(Qt::OtherFocusReason);
        }
    }
    // The whole row is clickable, not just the area QCheckBox would count as its indicator and
    // label.
    bool hitButton(const QPoint &pos) const override { return rect().contains(pos); }
    // click() calls this before it emits clicked. Left empty, it keeps the old tick until the
    // caller sets a new value, so a caller that refuses the change has nothing to undo.
    void nextCheckState() override { }

private:
    void focusChanged(bool focused)
    {
        // The frame's colour depends on the focus, so the row is repainted before the owner hears
        // of the change.
        update();
        if (m_owner->m_args.onFocusChange)
            m_owner->m_args.onFocusChange(focused);
    }

    GlobalCheckboxListTileWidget *m_owner;
    bool m_autofocused = false;
};

GlobalCheckboxListTileWidget::GlobalCheckboxListTileWidget(Args args, QWidget *parent)
    : QWidget(parent)
    , m_args(std::move(args))
{
    auto *column = new QVBoxLayout(this);
    column->setContentsMargins(0, 0, 0, 0);
    column->setSpacing(0);
    m_tile = new CheckboxTileButton(this);
    m_tile->setAccessibleName(m_args.title);
    m_tile->setTristate(m_args.tristate);
    m_tile->setEnabled(!m_args.disabled);
    column->addWidget(m_tile);
    // Without sub-tiles m_childBox stays null, which refresh() and paintEvent() test for.
    if (!m_args.children.isEmpty()) {
        m_childBox = new QWidget(this);
        auto *children = new QVBoxLayout(m_childBox);
        children->setContentsMargins(16, 0, 0, 0);
        children->setSpacing(0);
        for (GlobalCheckboxListTileWidget *child : std::as_const(m_args.children))
            children->addWidget(child);
        column->addWidget(m_childBox);
    }
    connect(&ThemeController::instance(), &ThemeController::themeChanged, this, [this] {
        // The title's font comes from the theme, so the layout has to ask for the size hint again.
        m_tile->updateGeometry();
        update();
    });
    refresh();
}

// Does not call onChanged, which hangs on clicked alone, so the caller can use this from inside
// that callback without a loop.
void GlobalCheckboxListTileWidget::setValue(std::optional<bool> value)
{
    if (value == m_args.value)
        return;
    m_args.value = value;
    refresh();
}

void GlobalCheckboxListTileWidget::refresh()
{
    // A missing value shows the dash on a tristate tile and an empty box on any other.
    m_tile->setCheckState(!m_args.value ? (m_args.tristate ? Qt::PartiallyChecked : Qt::Unchecked)
            : *m_args.value             ? Qt::Checked
                                        : Qt::Unchecked);
    if (m_childBox)
        m_childBox->setVisible(m_args.value.has_value());
    m_tile->update();
}

void GlobalCheckboxListTileWidget::paintEvent(QPaintEvent *)
{
    // The sub-tiles stand on the tile's background.
    if (!m_childBox || !m_childBox->isVisible())
        return;
    QPainter painter(this);
    // Fills just the area of the sub-tiles, indent included, as the row above paints its own
    // background.
    painter.fillRect(
        m_childBox->geometry(), m_args.tileColor.value_or(themeColors().checkboxUnselected()));
}
