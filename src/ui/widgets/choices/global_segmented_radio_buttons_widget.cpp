#include "ui/widgets/choices/global_segmented_radio_buttons_widget.h"

#include "ui/theme/app_theme.h"
#include "ui/widgets/choices/choice_support.h"

#include <QFontMetrics>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QPainter>

using namespace choices;

namespace {
// Material's grey 200, the unselected segment in both looks.
const QColor kUnselectedSegment = QColor::fromRgba(0xFFEEEEEE);
constexpr int kSegmentVerticalPadding = 18;
constexpr int kHorizontalPadding = 12;

QFont segmentFont(bool selected)
{
    return themeText().labelLarge.withWeight(selected ? 500 : 400).font();
}

bool hasModifiers(const QKeyEvent &event)
{
    return event.modifiers() & ~Qt::KeypadModifier;
}
} // namespace

GlobalRadioButtonWidget::GlobalRadioButtonWidget(
    const QString &label, bool selected, std::function<void()> onPressed, QWidget *parent)
    : QRadioButton(parent)
    , m_label(label)
    , m_onPressed(std::move(onPressed))
{
    setAccessibleName(label);
    setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Fixed);
    setCheckedFromState(this, selected);
    connect(this, &QAbstractButton::clicked, this, [this] {
        if (m_onPressed)
            m_onPressed();
    });
    connect(&ThemeController::instance(), &ThemeController::themeChanged, this, [this] {
        updateGeometry();
        update();
    });
}

void GlobalRadioButtonWidget::setSelected(bool selected)
{
    setCheckedFromState(this, selected);
    updateGeometry();
    update();
}

QSize GlobalRadioButtonWidget::sizeHint() const
{
    // Measured in the heavier weight so selecting does not resize the row.
    const QFontMetrics metrics(segmentFont(true));
    // A few pixels to spare, so rounding never cuts the caption.
    return { 2 * kFocusFrame + 2 * scaled(kHorizontalPadding) + metrics.horizontalAdvance(m_label)
            + 4,
        2 * kFocusFrame + 2 * scaled(kSegmentVerticalPadding) + metrics.height() };
}

QSize GlobalRadioButtonWidget::minimumSizeHint() const
{
    return sizeHint();
}

bool GlobalRadioButtonWidget::event(QEvent *event)
{
    // Tab is the segment's before Qt's own focus chain sees it.
    if (event->type() == QEvent::KeyPress) {
        auto *key = static_cast<QKeyEvent *>(event);
        if (key->key() == Qt::Key_Tab && !hasModifiers(*key)) {
            if (!m_last || !moveFocusDown(this))
                moveFocusInOrder(this, true);
            return true;
        }
    }
    return QRadioButton::event(event);
}

void GlobalRadioButtonWidget::paintEvent(QPaintEvent *)
{
    const ColorTheme &colors = themeColors();
    const bool on = isChecked();
    QPainter painter(this);
    if (hasFocus())
        paintFocusBorder(painter, rect(), colors.primary);
    const QRectF face
        = QRectF(rect()).adjusted(kFocusFrame, kFocusFrame, -kFocusFrame, -kFocusFrame);
    painter.setRenderHint(QPainter::Antialiasing);
    // Elevation 1: a soft line under the face.
    painter.setPen(Qt::NoPen);
    painter.setBrush(ColorUtils::withEmphasis(FixedColors::shadowGrey, Emphasis::full));
    painter.drawRoundedRect(face.translated(0, 1), 6, 6);
    painter.setBrush(on ? colors.primary : kUnselectedSegment);
    painter.drawRoundedRect(face, 6, 6);
    const QFont font = segmentFont(on);
    painter.setFont(font);
    // onBackgroundMedium is white in the partner look, unreadable on the grey
    // face: there the face takes the dark ink of light surfaces.
    painter.setPen(on ? colors.onPrimary
                      : colors.themeColor(colors.onSurfaceDark(), colors.onBackgroundMedium));
    const QRectF text
        = face.adjusted(scaled(kHorizontalPadding), 0, -scaled(kHorizontalPadding), 0);
    painter.drawText(text, Qt::AlignCenter,
        QFontMetrics(font).elidedText(m_label, Qt::ElideRight, int(text.width())));
}

void GlobalRadioButtonWidget::keyPressEvent(QKeyEvent *event)
{
    if (isActivationKey(*event)) {
        click();
        event->accept();
        return;
    }
    if (!event->isAutoRepeat() && !hasModifiers(*event)
        && (event->key() == Qt::Key_Left || event->key() == Qt::Key_Right)) {
        // Moving the focus does not select.
        moveFocusInOrder(this, event->key() == Qt::Key_Right);
        event->accept();
        return;
    }
    QWidget::keyPressEvent(event);
}

void GlobalRadioButtonWidget::keyReleaseEvent(QKeyEvent *event)
{
    if (event->key() == Qt::Key_Up && !event->isAutoRepeat() && !hasModifiers(*event)) {
        event->accept();
        return;
    }
    QWidget::keyReleaseEvent(event);
}

void GlobalRadioButtonWidget::mousePressEvent(QMouseEvent *event)
{
    // Pressing a segment gives it the focus before it selects.
    setFocus(Qt::MouseFocusReason);
    QRadioButton::mousePressEvent(event);
}

void GlobalRadioButtonWidget::focusInEvent(QFocusEvent *event)
{
    // Not QAbstractButton's: for a radio group it takes every unfocused
    // member out of the Tab order, and each segment is a stop of its own.
    QWidget::focusInEvent(event);
    update();
}

bool GlobalRadioButtonWidget::hitButton(const QPoint &pos) const
{
    return rect().contains(pos);
}

void GlobalRadioButtonWidget::nextCheckState()
{
    // Selection follows the caller's group value.
}

SegmentedRadioButtonsBase::SegmentedRadioButtonsBase(
    const QStringList &labels, int selected, std::optional<QColor> backgroundColor, QWidget *parent)
    : QWidget(parent)
    , m_backgroundColor(backgroundColor)
{
    auto *row = new QHBoxLayout(this);
    row->setContentsMargins(0, 0, 0, 0);
    row->setSpacing(0);
    for (int i = 0; i < labels.size(); ++i) {
        auto *segment = new GlobalRadioButtonWidget(
            labels.at(i), i == selected, [this, i] { pressed(i); }, this);
        segment->setLast(i == labels.size() - 1);
        row->addWidget(segment, 1);
        m_segments << segment;
    }
    setSizePolicy(QSizePolicy::Preferred, QSizePolicy::Fixed);
    equalizeWidths();
    connect(&ThemeController::instance(), &ThemeController::themeChanged, this, [this] {
        equalizeWidths();
        update();
    });
}

void SegmentedRadioButtonsBase::equalizeWidths()
{
    // Every option takes an equal share: none narrower than the widest.
    int widest = 0;
    for (const GlobalRadioButtonWidget *segment : std::as_const(m_segments))
        widest = std::max(widest, segment->sizeHint().width());
    for (GlobalRadioButtonWidget *segment : std::as_const(m_segments))
        segment->setMinimumWidth(widest);
}

void SegmentedRadioButtonsBase::showSelected(int index)
{
    for (int i = 0; i < m_segments.size(); ++i)
        m_segments.at(i)->setSelected(i == index);
}

void SegmentedRadioButtonsBase::paintEvent(QPaintEvent *)
{
    QPainter painter(this);
    painter.setRenderHint(QPainter::Antialiasing);
    painter.setPen(Qt::NoPen);
    QColor background = m_backgroundColor.value_or(themeColors().border);
    if (!m_backgroundColor)
        background.setAlphaF(0.8f);
    painter.setBrush(background);
    painter.drawRoundedRect(rect(), 6, 6);
}
