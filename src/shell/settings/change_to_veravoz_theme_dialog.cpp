/*
 * Draws and runs the small dialog that offers the partner look. The constructor stacks a question,
 * a painted picture, two choice rows and two notes inside a keyboard traversal widget; the accept
 * row switches the look through the settings cubit and closes with true, the cancel row closes
 * with no result. The rows show their state through focus alone: gaining or losing it runs
 * follow(), which shows or hides the arrows and repaints. Colours and type come mostly from one
 * shared partner palette instead of the theme in force.
 */
#include "shell/settings/change_to_veravoz_theme_dialog.h"

#include "l10n/localizations.h"
#include "shell/settings/app_settings_cubit.h"
#include "ui/icons/kit_icons.h"
#include "ui/keys/keyboard_traversal.h"
#include "ui/theme/app_theme.h"

#include <QHBoxLayout>
#include <QLabel>
#include <QPainter>
#include <QPainterPath>
#include <QVBoxLayout>

namespace {

constexpr int kArrowSize = 40;
constexpr int kPictureWidth = 150;

// The dialog keeps the partner look whichever look is in force.
const ColorTheme &partner()
{
    // Built on the first call and kept for the life of the process, so references to it stay
    // valid.
    static const ColorTheme colors = ColorTheme::vorozorAzovavi();
    return colors;
}

// The partner's monospaced type, over the style sheet's font rules.
QString monoStyle(int pixelSize, bool bold = false)
{
    // HexArgb writes the colour as #aarrggbb, so its alpha survives the trip through the style
    // sheet.
    return QStringLiteral("font-family: \"%1\"; font-size: %2px; font-weight: %3; color: %4;")
        .arg(themeFontFamily(DizevaThemeSetting::vorozorAzovavi))
        .arg(pixelSize)
        .arg(bold ? 500 : 400)
        .arg(partner().onBackground.name(QColor::HexArgb));
}

QLabel *monoLabel(const QString &text, int pixelSize, bool bold = false)
{
    auto *label = new QLabel(text);
    // Plain text keeps a translated string with angle brackets or ampersands from being read as
    // markup.
    label->setTextFormat(Qt::PlainText);
    label->setWordWrap(true);
    label->setAlignment(Qt::AlignCenter);
    label->setStyleSheet(monoStyle(pixelSize, bold));
    return label;
}

// Runs in the dialog's initialiser list, before the base class exists, so it may not touch the
// dialog itself.
GlobalDialogArgs themeChangeFrame()
{
    GlobalDialogArgs args;
    args.title = t().veravozModeTitle();
    args.backgroundColor = partner().background;
    args.contentPadding = QMargins(20, 20, 20, 20);
    return args;
}

} // namespace

VeravozChoiceRow::VeravozChoiceRow(const QString &text, Action onPressed, QWidget *parent)
    : KitPressable(std::move(onPressed), parent)
    , m_before(new KitIconWidget(KitIcon::arrowForward, kArrowSize))
    , m_after(new KitIconWidget(KitIcon::arrowBack, kArrowSize))
{
    // The text set here is not painted by this row, whose paintEvent draws the focus background
    // alone; the label below is what the user sees.
    setText(text);
    setAccessibleName(text);
    setFocusPolicy(Qt::StrongFocus);
    setCursor(Qt::PointingHandCursor);
    auto *row = new QHBoxLayout(this);
    row->setContentsMargins(8, 4, 8, 4);
    row->setSpacing(8);
    // The label and the arrows cover most of the row. Letting mouse events pass through them makes
    // the row itself the target wherever the user clicks.
    auto *label = monoLabel(text, 16, true);
    for (QWidget *part : { static_cast<QWidget *>(m_before), static_cast<QWidget *>(label),
             static_cast<QWidget *>(m_after) })
        part->setAttribute(Qt::WA_TransparentForMouseEvents);
    m_before->setColor(partner().onBackground);
    m_after->setColor(partner().onBackground);
    row->addWidget(m_before);
    row->addWidget(label, 1);
    row->addWidget(m_after);
    // Sets the starting state: without focus both arrows are hidden, yet their width is already
    // reserved.
    follow();
}

bool VeravozChoiceRow::showsArrows() const
{
    // Asks whether the arrow would show if the row did, so the answer also holds before the dialog
    // is on screen.
    return m_before->isVisibleTo(this);
}

void VeravozChoiceRow::follow()
{
    // The arrows keep their room hidden, so the text does not move.
    const bool focused = hasFocus();
    for (KitIconWidget *arrow : { m_before, m_after }) {
        // sizePolicy() returns a copy, so the changed policy has to be set back on the arrow.
        QSizePolicy policy = arrow->sizePolicy();
        policy.setRetainSizeWhenHidden(true);
        arrow->setSizePolicy(policy);
        arrow->setVisible(focused);
    }
    update();
}

void VeravozChoiceRow::focusInEvent(QFocusEvent *event)
{
    // The base class handles the event first; hasFocus() already gives the new state by then, and
    // follow() relies on that.
    KitPressable::focusInEvent(event);
    follow();
}

void VeravozChoiceRow::focusOutEvent(QFocusEvent *event)
{
    KitPressable::focusOutEvent(event);
    follow();
}

void VeravozChoiceRow::paintEvent(QPaintEvent *)
{
    // Without focus nothing is painted, so the dialog's background shows through.
    if (!hasFocus())
        return;
    QPainter painter(this);
    painter.setRenderHint(QPainter::Antialiasing);
    painter.setPen(Qt::NoPen);
    painter.setBrush(themeColors().focusedBackground());
    painter.drawRoundedRect(QRectF(rect()), 4, 4);
}

VeravozPictureWidget::VeravozPictureWidget(int width, QWidget *parent)
    : QWidget(parent)
{
    // Four to three in whole numbers: a width of 150 gives 150 * 3 / 4 = 112, the half pixel
    // dropped.
    setFixedSize(width, width * 3 / 4);
    setAccessibleName(QStringLiteral("Veravoz"));
}

void VeravozPictureWidget::paintEvent(QPaintEvent *)
{
    QPainter painter(this);
    painter.setRenderHint(QPainter::Antialiasing);
    const ColorTheme &c = partner();
    // One pixel in on each side, because half of the two pixel outline falls outside the shape it
    // is drawn around. At 150 by 112 this leaves 148 by 110 to draw in, and the sizes below are
    // fractions of that.
    const QRectF all = QRectF(rect()).adjusted(1, 1, -1, -1);
    const qreal w = all.width();
    const qreal h = all.height();

    // The case, its screen and its foot.
    const QRectF body(all.left() + w * 0.1, all.top(), w * 0.8, h * 0.78);
    painter.setPen(QPen(c.border, 2));
    painter.setBrush(c.backgroundAlt);
    painter.drawRoundedRect(body, 10, 10);
    // The lower margin is twice the upper one and makes the strip for the power light. With w =
    // 148 and h = 110 the case is 118.4 by 85.8 and the screen 97.68 by 59.4.
    const QRectF screen = body.adjusted(w * 0.07, h * 0.08, -w * 0.07, -h * 0.16);
    painter.setBrush(c.ink);
    painter.setPen(Qt::NoPen);
    painter.drawRoundedRect(screen, 6, 6);
    // A trapezoid from the bottom of the case to the bottom of the picture, 0.24 of the width at
    // the top and 0.44 at the base.
    QPainterPath foot;
    foot.moveTo(all.center().x() - w * 0.12, body.bottom());
    foot.lineTo(all.center().x() + w * 0.12, body.bottom());
    foot.lineTo(all.center().x() + w * 0.22, all.bottom());
    foot.lineTo(all.center().x() - w * 0.22, all.bottom());
    foot.closeSubpath();
    painter.setBrush(c.border);
    painter.drawPath(foot);

    // The prompt and its cursor, in the partner's type.
    QFont font(themeFontFamily(DizevaThemeSetting::vorozorAzovavi));
    // A pixel size, since the cursor below is measured from font.pixelSize(). A screen 59.4 high
    // gives int(16.632) = 16.
    font.setPixelSize(int(screen.height() * 0.28));
    font.setWeight(QFont::DemiBold);
    painter.setFont(font);
    painter.setPen(c.onBackground);
    const QRectF line = screen.adjusted(screen.width() * 0.1, 0, 0, 0);
    painter.drawText(line, Qt::AlignLeft | Qt::AlignVCenter, QStringLiteral("C:\\>"));
    // Measured with a trailing space, so the cursor starts one space after the prompt. At a font
    // size of 16 it is 9.6 wide and 2.4 high.
    const qreal advance = QFontMetricsF(font).horizontalAdvance(QStringLiteral("C:\\> "));
    const QRectF cursor(line.left() + advance, screen.center().y() + font.pixelSize() * 0.3,
        font.pixelSize() * 0.6, font.pixelSize() * 0.15);
    painter.fillRect(cursor, c.onBackground);
    // The power light.
    painter.setBrush(c.backgroundLight);
    // The text left its own pen on the painter; without this the light would get an outline.
    painter.setPen(Qt::NoPen);
    // h * 0.08 above the lower edge is the middle of the strip, which is h * 0.16 high.
    painter.drawEllipse(QPointF(body.right() - w * 0.1, body.bottom() - h * 0.08), 3, 3);
}

// The settings cubit is kept by reference and must outlive the dialog.
ChangeToVeravozThemeDialog::ChangeToVeravozThemeDialog(AppSettingsCubit &settings, QWidget *parent)
    : GlobalDialog(themeChangeFrame(), parent)
    , m_settings(settings)
{
    setObjectName(QStringLiteral("changeToVeravozThemeDialog"));
    // A header of another type makes the cast null, and the title then keeps the style it has.
    if (auto *header = qobject_cast<GlobalModalHeaderWidget *>(headerWidget())) {
        // The title's own style sheet replaces the frame's colour for it.
        const QColor foreground = header->foreground();
        if (header->titleLabel())
            header->titleLabel()->setStyleSheet(
                QStringLiteral("font-family: \"%1\"; color: %2;")
                    .arg(themeFontFamily(DizevaThemeSetting::vorozorAzovavi),
                        foreground.name(QColor::HexArgb)));
    }

    auto *body = new QWidget;
    auto *column = new QVBoxLayout(body);
    column->setContentsMargins(0, 0, 0, 0);
    column->setSpacing(16);
    column->addWidget(monoLabel(t().veravozModeQuestion(), 18, true));
    column->addWidget(new VeravozPictureWidget(kPictureWidth), 0, Qt::AlignHCenter);

    m_accept = new VeravozChoiceRow(t().veravozModeAccept(), [this] { switchLook(); });
    m_accept->setObjectName(QStringLiteral("veravozAcceptRow"));
    m_cancel = new VeravozChoiceRow(t().cancel(), [this] { closeWithoutResult(); });
    m_cancel->setObjectName(QStringLiteral("veravozCancelRow"));
    column->addWidget(m_accept);
    column->addWidget(m_cancel);

    column->addWidget(monoLabel(t().veravozModeWayBack(), 13));
    column->addWidget(monoLabel(t().veravozModeHeadsUp(), 13));

    // The choices lie one above the other, so left and right are switched off; the other traversal
    // options keep their defaults.
    KeyboardTraversalOptions traversal;
    traversal.arrowLeft = false;
    traversal.arrowRight = false;
    setContent(new GlobalKeyboardTraversalWidget(body, traversal));
    // Focus given to the dialog lands on the accept row, which then shows its arrows.
    setFocusProxy(m_accept);
}

void ChangeToVeravozThemeDialog::switchLook()
{
    // The look is changed before the dialog closes, so a caller that resumes with true finds the
    // switch already asked for.
    m_settings.onChangeThemeToVeravoz();
    closeWith(true);
}

QCoro::Task<std::optional<bool>> ChangeToVeravozThemeDialog::open(
    QWidget *context, AppSettingsCubit &settings)
{
    auto *dialog = new ChangeToVeravozThemeDialog(settings, context);
    co_return co_await awaitResult<bool>(dialog);
}
