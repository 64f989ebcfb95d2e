/*
 * Builds a field-like tile: an optional heading strip above a button-derived box, in which a value
 * widget and the placeholder take turns. The box reports hover and focus changes through
 * looksChanged, and the tile answers by recolouring its icon and repainting the box; a theme
 * change reaches box and icon through separate connections. The tap callback given at construction
 * decides whether there is an icon and whether a click leads anywhere.
 */
#include "ui/widgets/forms/global_form_list_tile_widget.h"

#include "l10n/localizations.h"
#include "ui/icons/kit_icons.h"
#include "ui/theme/app_theme.h"
#include "ui/widgets/forms/themed_text.h"

#include <QEnterEvent>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QLayout>
#include <QPainter>
#include <QVBoxLayout>

#include <cmath>

namespace {
// Half the horizontal content padding of the fields.
constexpr int kPadding = 4;
constexpr int kBorder = 2;
constexpr int kIconSize = 24;

// The heading strip: the border colour, bordered on top, left and right.
class LabelStrip : public QLabel {
public:
    explicit LabelStrip(const QString &text, QWidget *parent)
        : QLabel(text, parent)
    {
        setTextFormat(Qt::PlainText);
        setTextStyle(this, TextStyleRole::titleTiny);
        // No border allowance at the bottom: the box follows without a gap and its own top border
        // closes the strip.
        setContentsMargins(kBorder + kPadding, kBorder + 2, kBorder + kPadding, 2);
    }

protected:
    void paintEvent(QPaintEvent *event) override
    {
        {
            // The inner scope ends this painter before QLabel opens its own, as a widget may have
            // only one active painter at a time.
            QPainter painter(this);
            painter.fillRect(rect(), themeColors().border);
        }
        QLabel::paintEvent(event);
    }
};
} // namespace

FormListTileBox::FormListTileBox(QWidget *parent)
    : QAbstractButton(parent)
{
    setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Fixed);
    setAttribute(Qt::WA_Hover);
    connect(&ThemeController::instance(), &ThemeController::themeChanged, this,
        qOverload<>(&QWidget::update));
}

void FormListTileBox::setReadOnly(bool readOnly)
{
    m_readOnly = readOnly;
    setFocusPolicy(readOnly ? Qt::NoFocus : Qt::StrongFocus);
    setCursor(readOnly ? Qt::ArrowCursor : Qt::PointingHandCursor);
}

QSize FormListTileBox::sizeHint() const
{
    // The size comes from the row the tile lays inside the box; the fixed size serves a box that
    // has no layout.
    return layout() ? layout()->sizeHint() : QSize(120, 32);
}

QSize FormListTileBox::minimumSizeHint() const
{
    return layout() ? layout()->minimumSize() : QSize(48, 32);
}

void FormListTileBox::paintEvent(QPaintEvent *)
{
    const ColorTheme &colors = themeColors();
    QPainter painter(this);
    painter.fillRect(rect(), colors.surface);
    painter.setPen(QPen(hasFocus() ? colors.focusedBorder() : colors.border, kBorder));
    painter.setBrush(Qt::NoBrush);
    // A pen is centred on its path, so the rectangle is inset by half the border. With a border of
    // 2, a box 100 wide is drawn from 1 to 99 and the stroke fills 0 to 100 instead of being
    // clipped.
    painter.drawRect(
        QRectF(rect()).adjusted(kBorder / 2.0, kBorder / 2.0, -kBorder / 2.0, -kBorder / 2.0));
}

void FormListTileBox::keyPressEvent(QKeyEvent *event)
{
    // Enter on the number pad carries KeypadModifier, so that one is tolerated; Ctrl+Enter and the
    // repeats of a held key do not activate.
    const bool plain = !(event->modifiers() & ~Qt::KeypadModifier) && !event->isAutoRepeat();
    if (!m_readOnly && plain
        && (event->key() == Qt::Key_Return || event->key() == Qt::Key_Enter
            || event->key() == Qt::Key_Space)) {
        click();
        event->accept();
        return;
    }
    // Skips QAbstractButton on purpose: its own handling of Space would click again on release.
    // QWidget leaves the key ignored, so a parent can still use it.
    QWidget::keyPressEvent(event);
}

void FormListTileBox::keyReleaseEvent(QKeyEvent *event)
{
    QWidget::keyReleaseEvent(event);
}

void FormListTileBox::enterEvent(QEnterEvent *event)
{
    QAbstractButton::enterEvent(event);
    // Set before the signal, because the tile reads isHovered() while handling it.
    m_hovered = true;
    Q_EMIT looksChanged();
}

void FormListTileBox::leaveEvent(QEvent *event)
{
    QAbstractButton::leaveEvent(event);
    m_hovered = false;
    Q_EMIT looksChanged();
}

void FormListTileBox::focusInEvent(QFocusEvent *event)
{
    QAbstractButton::focusInEvent(event);
    Q_EMIT looksChanged();
}

void FormListTileBox::focusOutEvent(QFocusEvent *event)
{
    QAbstractButton::focusOutEvent(event);
    Q_EMIT looksChanged();
}

FormListTileBase::FormListTileBase(
    const QString &label, const QString &placeholder, std::function<void()> onTap, QWidget *parent)
    : QWidget(parent)
    , m_onTap(std::move(onTap))
{
    const QString shownPlaceholder = placeholder.isEmpty() ? t().noneSelected() : placeholder;
    auto *column = new QVBoxLayout(this);
    column->setContentsMargins(0, 0, 0, 0);
    column->setSpacing(0);
    if (!label.isEmpty())
        column->addWidget(new LabelStrip(label, this));
    m_box = new FormListTileBox(this);
    m_box->setAccessibleName(label.isEmpty() ? shownPlaceholder : label);
    m_box->setReadOnly(!m_onTap);
    column->addWidget(m_box);
    m_row = new QHBoxLayout(m_box);
    m_row->setContentsMargins(
        kBorder + kPadding, kBorder + kPadding, kBorder + kPadding, kBorder + kPadding);
    m_row->setSpacing(kPadding);
    // As high with the icon as without it.
    m_row->addStrut(kIconSize);
    m_placeholder = new QLabel(shownPlaceholder, m_box);
    m_placeholder->setTextFormat(Qt::PlainText);
    setTextStyle(m_placeholder, TextStyleRole::bodyMedium);
    setThemedTextColor(m_placeholder, [] { return themeColors().hint; });
    m_placeholder->setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Preferred);
    m_row->addWidget(m_placeholder, 1);
    if (m_onTap) {
        m_icon = new KitIconWidget(KitIcon::add, kIconSize, m_box);
        m_row->addWidget(m_icon, 0, Qt::AlignVCenter);
        // Connected only when there is a callback, since calling an empty std::function throws. A
        // read-only box can still be clicked with the mouse, but nothing listens.
        connect(m_box, &QAbstractButton::clicked, this, [this] { m_onTap(); });
    }
    connect(m_box, &FormListTileBox::looksChanged, this, [this] {
        refreshIcon();
        m_box->update();
    });
    connect(&ThemeController::instance(), &ThemeController::themeChanged, this,
        &FormListTileBase::refreshIcon);
    refreshIcon();
}

bool FormListTileBase::isFocused() const
{
    return m_box->hasFocus();
}

bool FormListTileBase::isHovered() const
{
    return m_box->isHovered();
}

QLabel *FormListTileBase::valueText(const QString &text)
{
    auto *label = new QLabel(text);
    label->setTextFormat(Qt::PlainText);
    setTextStyle(label, TextStyleRole::bodyMedium);
    return label;
}

void FormListTileBase::showValue(QWidget *content)
{
    // The old content may be the sender of the event that led here, so its deletion waits for the
    // event loop; hiding it frees its place in the row at once.
    if (m_content) {
        m_content->hide();
        m_content->deleteLater();
    }
    m_content = content;
    if (m_content) {
        m_content->setParent(m_box);
        m_content->setSizePolicy(QSizePolicy::Expanding, m_content->sizePolicy().verticalPolicy());
        // The strut occupies index 0, so the content lands before the placeholder, which is hidden
        // while there is content, and the icon stays last.
        m_row->insertWidget(1, m_content, 1);
        m_content->show();
    }
    m_placeholder->setVisible(!m_content);
    m_box->setAccessibleDescription(m_content ? QString() : m_placeholder->text());
    refreshIcon();
    m_box->updateGeometry();
}

void FormListTileBase::refreshIcon()
{
    if (!m_icon)
        return;
    m_icon->setIcon(m_content ? KitIcon::chevronRight : KitIcon::add);
    const ColorTheme &colors = themeColors();
    m_icon->setColor(isFocused() || isHovered() ? colors.primary : colors.onBackgroundMedium);
}
