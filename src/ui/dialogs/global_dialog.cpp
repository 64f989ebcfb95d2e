#include "ui/dialogs/global_dialog.h"

#include "device/app_sizes_scaler.h"
#include "l10n/formatting.h"
#include "ui/display/painted_frame.h"
#include "ui/keys/callback_shortcuts.h"
#include "ui/keys/key_events.h"
#include "ui/status/max_lines_label.h"
#include "ui/theme/app_theme.h"
#include "ui/widgets/global_button.h"

#include <QApplication>
#include <QCloseEvent>
#include <QEvent>
#include <QFrame>
#include <QGuiApplication>
#include <QHBoxLayout>
#include <QInputMethod>
#include <QLabel>
#include <QMouseEvent>
#include <QPainter>
#include <QPainterPath>
#include <QRegion>
#include <QScreen>
#include <QVBoxLayout>

#include <algorithm>
#include <cmath>

namespace {
constexpr int kInset = 24;
constexpr int kLargeInset = 48;
constexpr double kDialogRadius = 6;

double scaled(double size)
{
    return AppSizesScaler::instance().scaled(size);
}

QColor dialogSurface(const ColorTheme &c)
{
    return c.surface;
}

QColor dividerColor(const ColorTheme &c)
{
    return c.border;
}

// Paints what lies outside the panel's rounded corners over whatever the
// header and content drew there: the veiled window behind while the dialog
// is a window (see-through where it has no window behind it), the page's
// background while it is embedded. Sits above the panel's children and
// lets every click through.
class DialogCorners : public QWidget {
public:
    explicit DialogCorners(GlobalDialog *dialog)
        : QWidget(dialog)
        , m_dialog(dialog)
    {
        setObjectName(QStringLiteral("globalDialogCorners"));
        setAttribute(Qt::WA_TransparentForMouseEvents);
        setFocusPolicy(Qt::NoFocus);
    }

protected:
    void paintEvent(QPaintEvent *) override
    {
        const double radius = m_dialog->borderRadius();
        if (radius <= 0)
            return;
        QPainterPath outside;
        outside.addRect(QRectF(rect()));
        QPainterPath panel;
        panel.addRoundedRect(QRectF(rect()), radius, radius);
        outside = outside.subtracted(panel);
        QPainter painter(this);
        painter.setRenderHint(QPainter::Antialiasing);
        if (m_dialog->isWindow()) {
            if (m_dialog->backdropArea().isEmpty()) {
                // A dialog without a caller's window has no veil around it.
                painter.setCompositionMode(QPainter::CompositionMode_Source);
                painter.fillPath(outside, QColor(Qt::transparent));
            } else {
                painter.setClipPath(outside);
                m_dialog->paintBackdrop(painter, -pos());
            }
        } else {
            painter.fillPath(outside, themeColors().background);
        }
    }

private:
    GlobalDialog *m_dialog;
};
} // namespace

namespace GlobalDialogTypeX {
QColor headerBackgroundColor(GlobalDialogType type, const ColorTheme &colors)
{
    if (type == GlobalDialogType::warning)
        return FixedColors::sand;
    // The partner look's primary is white: a header in it would be a light
    // strip over the dark body.
    return colors.themeColor(colors.backgroundAlt, colors.background);
}

QColor headerForegroundColor(GlobalDialogType type, const ColorTheme &colors)
{
    switch (type) {
    case GlobalDialogType::regular:
        return colors.headerForegroundHigh();
    case GlobalDialogType::info:
        return colors.headerForegroundMedium();
    case GlobalDialogType::warning:
        return FixedColors::amber;
    }
    return colors.headerForegroundHigh();
}
} // namespace GlobalDialogTypeX

// ---- the frame ----------------------------------------------------------

GlobalDialog::GlobalDialog(GlobalDialogArgs args, QWidget *parent)
    : QDialog(parent ? parent->window() : nullptr)
    , m_args(std::move(args))
{
    setObjectName(QStringLiteral("globalDialog"));
    setAttribute(Qt::WA_DeleteOnClose, false);
    // The kit's header is the dialog's title bar. Over a caller's window the
    // dialog window covers it and paints it veiled (see backdrop()); only a
    // dialog without one shows through, around its rounded corners.
    setWindowFlags(windowFlags() | Qt::FramelessWindowHint | Qt::NoDropShadowWindowHint);
    setAttribute(Qt::WA_TranslucentBackground);
    setWindowTitle(m_args.title.value_or(QString()));
    build();
    m_corners = new DialogCorners(this);
    // The frame's keys sit on the window, the outermost handler: a dialog's
    // own Esc (a confirm dialog's cancel) is asked first. Both are silent
    // while the loading overlay shows.
    addKeyHandler(this, [this](const QKeyEvent &event) {
        return m_dialogKeys ? m_dialogKeys(event) : KeyResult::ignored;
    });
    addKeyHandler(this,
        shortcutsHandler(ShortcutsHelper::createBindings({
            ShortcutsHelper::custom(Qt::Key_Escape, false).bind([this] { requestClose(); }),
            ShortcutsHelper::custom(Qt::Key_F1, false).bind([this] { requestClose(); }),
        })));
}

GlobalDialog::~GlobalDialog() = default;

void GlobalDialog::build()
{
    const ColorTheme &colors = themeColors();
    auto *column = new QVBoxLayout(this);
    column->setContentsMargins(0, 0, 0, 0);
    column->setSpacing(0);

    QColor background = GlobalDialogTypeX::headerBackgroundColor(m_args.type, colors);
    QColor foreground = GlobalDialogTypeX::headerForegroundColor(m_args.type, colors);
    // A body in a colour of its own (the partner-look dialog is dark blue in
    // either look) takes a regular header along: no light strip over a dark
    // body, nor the other way round.
    const auto isDark = [](const QColor &color) { return color.lightnessF() < 0.5; };
    if (m_args.backgroundColor && m_args.type == GlobalDialogType::regular
        && isDark(*m_args.backgroundColor) != isDark(background)) {
        background = *m_args.backgroundColor;
        foreground = isDark(background) ? QColor(Qt::white) : colors.ink;
    }
    const bool fill = !(m_args.intrinsicWidth && !m_args.width && !m_args.fullWidth);
    if (m_args.title) {
        m_header
            = new GlobalModalHeaderWidget({ .title = *m_args.title,
                                              .subtitle = m_args.subtitle,
                                              .titleFlex = m_args.titleFlex,
                                              .subtitleFlex = m_args.subtitleFlex,
                                              .hasIcon = m_args.type != GlobalDialogType::regular,
                                              .onClose = m_args.onClose,
                                              .closable = m_args.closable,
                                              .fillWidth = fill,
                                              .background = background,
                                              .foreground = foreground },
                this);
    } else {
        Q_ASSERT_X(m_args.header, "GlobalDialog", "a dialog needs a title or a header");
        m_header = new GlobalModalHeaderContainerWidget(
            m_args.onClose, true, fill, background, foreground, m_args.header, this);
    }
    column->addWidget(m_header);

    m_contentArea = new QFrame(this);
    m_contentArea->setObjectName(QStringLiteral("globalDialogContent"));
    m_contentArea->setAutoFillBackground(true);
    QPalette palette = m_contentArea->palette();
    palette.setColor(QPalette::Window,
        m_args.backgroundColor.value_or(
            m_args.fullHeight ? colors.background : dialogSurface(colors)));
    m_contentArea->setPalette(palette);
    auto *inner = new QVBoxLayout(m_contentArea);
    inner->setContentsMargins(m_args.contentPadding);
    inner->setSpacing(0);
    QWidget *content = m_args.content;
    if (!content && m_args.contentBuilder) {
        if (m_args.intrinsicWidth && !m_args.width && !m_args.fullWidth) {
            // An intrinsic width cannot measure a size-dependent builder.
            content = m_args.contentBuilder(QSize());
        } else {
            const int width = effectiveWidth(m_args, 0, 0) - m_args.contentPadding.left()
                - m_args.contentPadding.right();
            content = m_args.contentBuilder(QSize(width, m_args.height.value_or(QWIDGETSIZE_MAX)));
        }
    }
    if (content)
        inner->addWidget(content);
    if (m_args.height && !m_args.fullHeight) {
        if (m_args.heightIsLeast)
            m_contentArea->setMinimumHeight(*m_args.height);
        else
            m_contentArea->setFixedHeight(*m_args.height);
    }
    column->addWidget(m_contentArea, m_args.fullHeight ? 1 : 0);
    if (!m_args.fullHeight)
        column->setSizeConstraint(QLayout::SetMinimumSize);
}

QMargins GlobalDialog::effectiveInset(const GlobalDialogArgs &args, bool keyboardUp)
{
    QMargins inset = args.insetPadding.value_or(args.largeInset
            ? QMargins(kLargeInset, kLargeInset, kLargeInset, kLargeInset)
            : QMargins(kInset, kInset, kInset, kInset));
    if (keyboardUp)
        inset.setBottom(0);
    return inset;
}

int GlobalDialog::effectiveWidth(const GlobalDialogArgs &args, int room, int contentWidth)
{
    if (args.intrinsicWidth && !args.width && !args.fullWidth)
        return std::max(int(scaled(kDefaultWidth)), contentWidth);
    if (args.fullWidth)
        return room > 0 ? room : int(scaled(kDefaultWidth));
    return int(scaled(args.width.value_or(kDefaultWidth)));
}

QWidget *GlobalDialog::contentArea() const
{
    return m_contentArea;
}

void GlobalDialog::setContent(QWidget *content)
{
    content->setParent(m_contentArea);
    m_contentArea->layout()->addWidget(content);
}

QColor GlobalDialog::veilColor()
{
    return QColor(0, 0, 0, 138);
}

QRect GlobalDialog::panelGeometry() const
{
    return contentsRect().marginsRemoved(layout()->contentsMargins());
}

void GlobalDialog::place()
{
    // The dialog window covers its caller's window (the veil) and keeps the
    // panel inside it, where the inset and alignment put it.
    const QInputMethod *input = QGuiApplication::inputMethod();
    const QMargins inset = effectiveInset(m_args, input && input->isVisible());
    QRect area;
    if (owner())
        area = owner()->geometry();
    else if (QScreen *screen = QGuiApplication::primaryScreen())
        area = screen->availableGeometry();
    const QRect room = QRect(QPoint(0, 0), area.size()).marginsRemoved(inset);

    auto *column = layout();
    column->setSizeConstraint(QLayout::SetNoConstraint);
    const QMargins around = column->contentsMargins();
    const int aroundWidth = around.left() + around.right();
    const int aroundHeight = around.top() + around.bottom();
    // A content area of a set height gives up what the window cannot hold
    // (a card of 680 over a window of 720): the panel stays inside the
    // window and the content scrolls or packs closer, instead of running
    // out at the bottom. It takes its set height again as the window grows.
    if (m_args.height && !m_args.fullHeight && !m_args.heightIsLeast) {
        const int others
            = column->sizeHint().height() - aroundHeight - m_contentArea->minimumHeight();
        const int fitted = std::clamp(room.height() - others, 0, *m_args.height);
        if (m_contentArea->minimumHeight() != fitted)
            m_contentArea->setFixedHeight(fitted);
    }
    const int natural = column->sizeHint().width() - aroundWidth;
    const int width = std::min(effectiveWidth(m_args, room.width(), natural), room.width());
    int height = column->hasHeightForWidth()
        ? column->heightForWidth(width + aroundWidth) - aroundHeight
        : column->sizeHint().height() - aroundHeight;
    if (m_args.fullHeight)
        height = room.height();
    height = std::clamp(height, 0, std::max(room.height(), 0));

    const Qt::Alignment align = m_args.alignment.value_or(Qt::AlignCenter);
    int x = room.left() + (room.width() - width) / 2;
    if (align & Qt::AlignLeft)
        x = room.left();
    else if (align & Qt::AlignRight)
        x = room.right() - width + 1;
    int y = room.top() + (room.height() - height) / 2;
    if (align & Qt::AlignTop)
        y = room.top();
    else if (align & Qt::AlignBottom)
        y = room.bottom() - height + 1;
    const QRect panel(x, y, width, height);

    // Without a caller's window there is nothing to veil: the window is the panel.
    const QRect window = owner() ? area : panel.translated(area.topLeft());
    const QRect inWindow = panel.translated(area.topLeft() - window.topLeft());
    setFixedSize(window.size());
    if (geometry() != window)
        setGeometry(window);
    column->setContentsMargins(inWindow.left(), inWindow.top(),
        window.width() - inWindow.right() - 1, window.height() - inWindow.bottom() - 1);
    // The panel's parts take their places now, not on a later turn: what
    // shows first is already laid out.
    column->activate();
    m_corners->setGeometry(inWindow);
    m_corners->raise();
    if (!owner()) {
        m_backdrop.clear();
    } else {
        keepBackdropAround(inWindow, false);
    }
}

void GlobalDialog::keepBackdropAround(const QRect &panel, bool anew)
{
    // The caller's window as it stands, darkened; only the part the panel
    // leaves to show is kept (window_backdrop.h).
    m_backdrop.keepAround(owner(), size(), panel, int(std::ceil(borderRadius())), anew);
}

QPixmap GlobalDialog::backdrop(const QRect &area) const
{
    return m_backdrop.copy(area);
}

QRegion GlobalDialog::backdropArea() const
{
    return m_backdrop.area();
}

void GlobalDialog::paintBackdrop(QPainter &painter, QPoint origin) const
{
    m_backdrop.paint(painter, origin);
}

void GlobalDialog::backdropPartChanged(QWidget *part)
{
    if (!part || !part->isVisible())
        return;
    QWidget *window = part->window();
    refreshBackdropsOver(window, QRect(part->mapTo(window, QPoint(0, 0)), part->size()));
}

void GlobalDialog::refreshBackdropsOver(const QWidget *owner, const QRect &area)
{
    WindowBackdrop::partChanged(owner, area);
}

void GlobalDialog::refreshBackdrop(const QRect &area)
{
    if (m_backdrop.isEmpty() || !owner())
        return;
    const QRect inside = area.intersected(QRect(QPoint(0, 0), m_backdrop.size()));
    if (inside.isEmpty())
        return;
    // The window's part as it stands now, veiled as the rest was. Over a
    // dialog, outside its panel that is the dialog's own veil: taken from
    // there, without a loading veil that dialog may show meanwhile. Under
    // the panel's inside nothing is kept, and nothing is taken.
    auto *under = qobject_cast<GlobalDialog *>(owner());
    const bool onUnderVeil
        = under && !under->m_backdrop.isEmpty() && !under->panelGeometry().intersects(inside);
    if (backdropArea().intersects(inside)) {
        const QPixmap part = onUnderVeil ? under->backdrop(inside) : owner()->grab(inside);
        m_backdrop.takeIn(inside, part);
    }
    // The panel covers the veil but at its rounded corners: only the veil
    // around it and the corners' cut-outs under the part show the change,
    // so a clock's tick under a full dialog repaints a few pixels, not
    // every widget of the panel.
    const QRect panel = m_corners->geometry();
    QRegion shown = QRegion(inside).subtracted(panel);
    const int radius = int(std::ceil(borderRadius()));
    if (radius > 0) {
        const QSize corner(radius, radius);
        QRegion cutOuts;
        cutOuts += QRect(panel.topLeft(), corner);
        cutOuts += QRect(QPoint(panel.right() - radius + 1, panel.top()), corner);
        cutOuts += QRect(QPoint(panel.left(), panel.bottom() - radius + 1), corner);
        cutOuts += QRect(QPoint(panel.right() - radius + 1, panel.bottom() - radius + 1), corner);
        shown += cutOuts.intersected(inside);
    }
    if (!shown.isEmpty())
        update(shown);
    // The same part of this dialog's window, under the dialogs over it.
    refreshBackdropsOver(this, inside);
}

void GlobalDialog::showEvent(QShowEvent *event)
{
    // Embedded as a widget (the gallery), the dialog is laid out by its
    // parent and is all panel.
    if (isWindow()) {
        m_follower.follow(parentWidget());
        place();
    } else {
        m_corners->setGeometry(rect());
        m_corners->raise();
    }
    QDialog::showEvent(event);
}

void GlobalDialog::hideEvent(QHideEvent *event)
{
    m_follower.stop();
    m_backdrop.clear();
    QDialog::hideEvent(event);
}

void GlobalDialog::takeBackdropAgain()
{
    // A dialog over this one that took its veil of this one meanwhile takes
    // it again from here.
    if (m_backdrop.isEmpty())
        return;
    keepBackdropAround(panelGeometry(), true);
    update();
    refreshBackdropsOver(this, rect());
}

bool GlobalDialog::event(QEvent *event)
{
    const bool handled = QDialog::event(event);
    // Content that grows or shrinks after the dialog has shown moves the
    // panel's edges; margins that come out the same change nothing.
    if (event->type() == QEvent::LayoutRequest && isWindow() && isVisible())
        place();
    else if (event->type() == QEvent::Resize && !isWindow())
        m_corners->setGeometry(rect());
    return handled;
}

void GlobalDialog::paintEvent(QPaintEvent *)
{
    if (!isWindow())
        return;
    QPainter painter(this);
    if (m_backdrop.isEmpty()) {
        // Written through: the style sheet's dialog background must not
        // stay around the panel of a dialog with no window behind it.
        painter.setCompositionMode(QPainter::CompositionMode_Source);
        painter.fillRect(rect(), QColor(Qt::transparent));
        painter.setCompositionMode(QPainter::CompositionMode_SourceOver);
    } else {
        paintBackdrop(painter);
    }
    painter.fillRect(panelGeometry(), dialogSurface(themeColors()));
}

void GlobalDialog::mousePressEvent(QMouseEvent *event)
{
    if (isWindow() && !panelGeometry().contains(event->position().toPoint())) {
        event->accept();
        dismissFromOutside();
        return;
    }
    QDialog::mousePressEvent(event);
}

void GlobalDialog::requestClose()
{
    if (!m_args.closable)
        return;
    if (m_args.onClose) {
        m_args.onClose();
        return;
    }
    closeWithoutResult();
}

bool GlobalDialog::dismissFromOutside()
{
    // Closes directly only when nothing else has a say; otherwise it is a
    // close request like Esc.
    if (!m_args.barrierDismissible)
        return false;
    if (m_args.closable && !m_args.onClose) {
        closeWithoutResult();
        return true;
    }
    requestClose();
    return false;
}

void GlobalDialog::closeEvent(QCloseEvent *event)
{
    // The window's own close button.
    event->setAccepted(dismissFromOutside());
}

void GlobalDialog::keyPressEvent(QKeyEvent *event)
{
    // Esc is the frame's binding (silent under the loading overlay); QDialog
    // would reject behind its back.
    if (isEscape(*event)) {
        event->accept();
        return;
    }
    QWidget::keyPressEvent(event);
}

void GlobalDialog::done(int result)
{
    if (m_ended)
        return;
    m_ended = true;
    QDialog::done(result);
}

QCoro::Task<> GlobalDialog::showAndWait(QDialog *dialog)
{
    co_await awaitWindow(dialog);
}

// ---- header pieces ------------------------------------------------------

GlobalDialogCloseButtonWidget::GlobalDialogCloseButtonWidget(
    std::optional<QColor> color, std::function<void()> onPressed, QWidget *parent)
    : KitIconButton(KitIcon::close, 20, true, {}, parent)
{
    setObjectName(QStringLiteral("globalDialogCloseButton"));
    setAccessibleName(t().close());
    setFocusPolicy(Qt::NoFocus);
    setFixedSide(32);
    const QColor tint = color.value_or(QColor::fromRgba(0xFF212121));
    setColor([tint] { return tint; });
    // On a header in a colour of its own (the partner-look dialog under the
    // default look) the look's button background can be as light as the
    // cross: white on light blue. There the button is a faint wash of the
    // cross's colour over the header, which the cross always reads on.
    setBackground([tint] {
        const QColor button = themeColors().secondaryButtonBackground();
        if (ColorUtils::contrastRatio(tint, button) >= 3.0)
            return button;
        return ColorUtils::withOpacity(tint, 0.2);
    });
    setOnPressed([this, onPressed = std::move(onPressed)] {
        if (onPressed) {
            onPressed();
            return;
        }
        if (auto *dialog = qobject_cast<QDialog *>(window()))
            dialog->reject();
    });
}

GlobalModalHeaderContainerWidget::GlobalModalHeaderContainerWidget(std::function<void()> onClose,
    bool showCloseButton, bool fillWidth, QColor background, QColor foreground, QWidget *child,
    QWidget *parent)
    : QWidget(parent)
    , m_background(background)
    , m_foreground(foreground)
{
    setObjectName(QStringLiteral("globalModalHeader"));
    auto *row = new QHBoxLayout(this);
    row->setContentsMargins(20, 8, 8, 8);
    row->setSpacing(0);
    if (child) {
        child->setParent(this);
        QPalette p = child->palette();
        p.setColor(QPalette::WindowText, foreground);
        child->setPalette(p);
        row->addWidget(child, 1);
    }
    if (showCloseButton) {
        m_close = new GlobalDialogCloseButtonWidget(foreground, std::move(onClose), this);
        row->addWidget(m_close, 0, Qt::AlignVCenter);
    }
    setSizePolicy(fillWidth ? QSizePolicy::Expanding : QSizePolicy::Preferred, QSizePolicy::Fixed);
}

void GlobalModalHeaderContainerWidget::paintEvent(QPaintEvent *)
{
    QPainter painter(this);
    painter.fillRect(rect(), m_background);
}

GlobalModalHeaderWidget::GlobalModalHeaderWidget(GlobalModalHeaderArgs args, QWidget *parent)
    : GlobalModalHeaderWidget(args, new QWidget, parent)
{
}

GlobalModalHeaderWidget::GlobalModalHeaderWidget(
    GlobalModalHeaderArgs args, QWidget *row, QWidget *parent)
    : GlobalModalHeaderContainerWidget(
        args.onClose, args.closable, args.fillWidth, args.background, args.foreground, row, parent)
{
    auto *layout = new QHBoxLayout(row);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->setSpacing(0);
    if (args.hasIcon) {
        auto *icon = new KitIconWidget(KitIcon::infoOutline, 24, row);
        icon->setColor(args.foreground);
        m_icon = icon;
        layout->addWidget(icon);
        layout->addSpacing(16);
    }
    // One line that ends in an ellipsis when the title is longer than the
    // room (Finnish titles often are), never cut off mid-word.
    m_title = new MaxLinesLabel(args.title, 1, row);
    m_title->setObjectName(QStringLiteral("globalDialogTitle"));
    m_title->setTextInteractionFlags(Qt::TextSelectableByMouse);
    m_title->setMinimumHeight(32);
    setTextStyle(m_title, TextStyleRole::titleLarge);
    m_title->setStyleSheet(QStringLiteral("color: %1;").arg(args.foreground.name(QColor::HexArgb)));
    m_title->setSizePolicy(QSizePolicy::Ignored, QSizePolicy::Preferred);
    m_title->setMinimumWidth(m_title->fontMetrics().averageCharWidth() * 8);
    layout->addWidget(m_title, args.titleFlex);
    if (args.subtitle) {
        layout->addSpacing(16);
        auto *subtitle = new MaxLinesLabel(*args.subtitle, 2, row);
        m_subtitle = subtitle;
        m_subtitle->setObjectName(QStringLiteral("globalDialogSubtitle"));
        m_subtitle->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
        setTextStyle(m_subtitle, TextStyleRole::bodySmall);
        m_subtitle->setStyleSheet(
            QStringLiteral("color: %1;").arg(args.foreground.name(QColor::HexArgb)));
        m_subtitle->setSizePolicy(QSizePolicy::Ignored, QSizePolicy::Preferred);
        layout->addWidget(m_subtitle, args.subtitleFlex);
        layout->addSpacing(4);
    }
}

// ---- footer and header box ---------------------------------------------

GlobalDialogFooterWidget::GlobalDialogFooterWidget(GlobalDialogFooterButtonArgs primaryButton,
    std::optional<GlobalDialogFooterButtonArgs> secondaryButton, QWidget *parent)
    : QWidget(parent)
{
    setObjectName(QStringLiteral("globalDialogFooter"));
    auto *row = new QHBoxLayout(this);
    row->setContentsMargins(20, 21, 20, 20);
    row->setSpacing(0);
    row->addStretch();
    if (secondaryButton) {
        auto *text = new GlobalButtonText(
            { .label = secondaryButton->label, .autofocus = secondaryButton->autofocus },
            secondaryButton->onPressed, this);
        m_secondary = text;
        row->addWidget(text);
        row->addSpacing(20);
    }
    auto *primary = GlobalButtonPrimary::submit(primaryButton.onPressed,
        { .label = primaryButton.label,
            .autofocus = primaryButton.autofocus,
            .expandWidth = true,
            .fixedWidth = 280,
            .disabled = primaryButton.disabled },
        this);
    m_primary = primary;
    row->addWidget(primary);
    row->addStretch();
}

void GlobalDialogFooterWidget::paintEvent(QPaintEvent *)
{
    QPainter painter(this);
    painter.fillRect(QRect(0, 0, width(), 1), dividerColor(themeColors()));
}

GlobalDialogHeaderBox::GlobalDialogHeaderBox(
    QList<GlobalDialogInfoRowItem> items, std::function<void()> onContinue, QWidget *parent)
    : QWidget(parent)
{
    setObjectName(QStringLiteral("globalDialogHeaderBox"));
    auto *row = new QHBoxLayout(this);
    row->setContentsMargins(0, 0, 0, 0);
    row->setSpacing(0);
    m_box = new QWidget(this);
    auto *cells = new QHBoxLayout(m_box);
    cells->setContentsMargins(16, 12, 16, 12);
    cells->setSpacing(0);
    for (qsizetype i = 0; i < items.size(); ++i) {
        if (items[i].child)
            cells->addWidget(items[i].child, items[i].flex);
        if (i + 1 < items.size()) {
            cells->addSpacing(16);
            auto *divider = new QFrame(m_box);
            divider->setFrameShape(QFrame::NoFrame);
            divider->setFixedWidth(1);
            divider->setAutoFillBackground(true);
            QPalette p = divider->palette();
            p.setColor(QPalette::Window, dividerColor(themeColors()));
            divider->setPalette(p);
            m_dividers << divider;
            cells->addWidget(divider);
            cells->addSpacing(16);
        }
    }
    row->addWidget(m_box, 1);
    if (onContinue) {
        row->addSpacing(20);
        auto *button = GlobalButtonPrimary::withShortcutHint(
            t().continue_(), std::move(onContinue), ShortcutsHelper::defined().close, {}, this);
        m_continue = button;
        row->addWidget(button, 0, Qt::AlignVCenter);
    }
}

void GlobalDialogHeaderBox::paintEvent(QPaintEvent *)
{
    const ColorTheme &colors = themeColors();
    QPainter painter(this);
    painter.setRenderHint(QPainter::Antialiasing);
    const QRectF box = QRectF(m_box->geometry()).adjusted(0.5, 0.5, -0.5, -0.5);
    painter.setPen(QPen(dividerColor(colors), 1));
    painter.setBrush(colors.surface);
    painter.drawRoundedRect(box, kDialogRadius, kDialogRadius);
    notePaintedFrame(this, m_box->geometry(), kDialogRadius, 1);
}
