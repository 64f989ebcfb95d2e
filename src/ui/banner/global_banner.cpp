#include "ui/banner/global_banner.h"

#include "ui/icons/kit_icons.h"

#include "foundation/clock.h"
#include "l10n/localizations.h"
#include "ui/theme/app_theme.h"
#include "ui/widgets/copy_buttons.h"
#include "ui/widgets/kit_icon_button.h"

#include <QApplication>
#include <QEvent>
#include <QGraphicsDropShadowEffect>
#include <QHBoxLayout>
#include <QLabel>
#include <QPainter>
#include <QPainterPath>

#include <algorithm>

namespace {
QWidget *kitIconWidget(KitIcon icon, int size, const QColor &color)
{
    auto *widget = new KitIconWidget(icon, size);
    widget->setColor(color);
    widget->setAttribute(Qt::WA_TransparentForMouseEvents);
    return widget;
}

constexpr int kWidth = 340;
constexpr int kBottom = 12;
constexpr int kSideMargin = 12;
constexpr double kRadius = 6;
constexpr int kPaddingLeft = 20;
constexpr int kPadding = 12;
constexpr int kGap = 16;
constexpr int kLineHeight = 4;
constexpr int kIconSize = 24;
constexpr int kCloseIconSize = 20;
constexpr int kFrameMs = 33;
// A message of many lines (every row a paste left out) shows its first
// ones and how many more; the copy button takes the whole message.
constexpr int kMostLines = 8;
constexpr std::chrono::milliseconds kCountdownExtra { 300 };
// A run of this many characters without a blank (a file's path, an
// address) may be wider than the card: it gets places to wrap at.
constexpr qsizetype kLongestUnbroken = 24;

// The text with a zero-width space where a long run may wrap: after each
// separator of a path or name ("/", "\\", ".", "-", "_"), and where none
// comes for as long again. A path is shown whole, over as many lines as it
// takes; without it the label cut the run at its edge ("...unreadable-20"),
// since a line breaks only at blanks and after some punctuation. Words of
// ordinary length are left as they are, so they never split.
QString breakableText(const QString &text)
{
    constexpr QChar kBreak(0x200B);
    QString out;
    out.reserve(text.size() + text.size() / 8);
    qsizetype runStart = 0;
    for (qsizetype i = 0; i <= text.size(); ++i) {
        if (i < text.size() && !text.at(i).isSpace())
            continue;
        const QStringView run = QStringView(text).mid(runStart, i - runStart);
        if (run.size() <= kLongestUnbroken) {
            out += run;
        } else {
            qsizetype sinceBreak = 0;
            for (qsizetype j = 0; j < run.size(); ++j) {
                const QChar c = run.at(j);
                out += c;
                ++sinceBreak;
                const bool last = j + 1 == run.size();
                if (!last
                    && (QStringView(u"/\\.-_").contains(c) || sinceBreak >= kLongestUnbroken)) {
                    out += kBreak;
                    sinceBreak = 0;
                }
            }
        }
        if (i < text.size())
            out += text.at(i);
        runStart = i + 1;
    }
    return out;
}

struct Look {
    KitIcon icon;
    QColor color;
    bool copyButton;
};

Look lookOf(BannerType type)
{
    switch (type) {
    case BannerType::success:
        return { KitIcon::checkCircle, FixedColors::darkGreen, false };
    case BannerType::error:
        return { KitIcon::errorOutline, FixedColors::errorRed, true };
    case BannerType::warning:
        return { KitIcon::infoOutline, FixedColors::amber, true };
    case BannerType::info:
        break;
    }
    return { KitIcon::infoOutline, FixedColors::infoBlue, false };
}

struct BannerState {
    QPointer<QWidget> overlay;
    QPointer<GlobalBannerWidget> current;
    std::optional<QString> key;
};

BannerState &state()
{
    static BannerState s;
    return s;
}

// The window a banner is seen on: a modal dialog open over the home window
// covers it (on a display without a compositor its veil is opaque), so
// the banner goes on the topmost such dialog.
QWidget *bannerWindowOver(QWidget *home)
{
    QWidget *top = QApplication::activeModalWidget();
    if (!top || top == home || !top->isVisible() || !top->isWindow())
        return home;
    for (QWidget *w = top->parentWidget(); w; w = w->parentWidget()) {
        if (w == home)
            return top;
    }
    return home;
}
} // namespace

void GlobalBanner::init(QWidget *context)
{
    if (!state().overlay && context)
        state().overlay = context->window();
}

void GlobalBanner::showSuccessBanner(const QString &message)
{
    show(BannerType::success, message, std::nullopt, {}, std::nullopt);
}

void GlobalBanner::showFailureBanner(const std::optional<QString> &error)
{
    showErrorBanner(error && !error->isEmpty() ? *error : t().somethingWentWrong());
}

void GlobalBanner::showErrorBanner(const QString &message)
{
    show(BannerType::error, message, std::nullopt, {}, std::nullopt);
}

void GlobalBanner::showInfoBanner(const QString &message, std::optional<int> overrideDuration)
{
    show(BannerType::info, message, std::nullopt, {}, overrideDuration);
}

void GlobalBanner::showWarningBanner(const QString &message, WarningBannerArgs args)
{
    show(BannerType::warning, message, std::move(args.key), std::move(args.onDismiss),
        args.overrideDuration);
}

void GlobalBanner::show(BannerType type, const QString &message, std::optional<QString> key,
    std::function<void()> onDismiss, std::optional<int> overrideDuration)
{
    clearBanner();
    BannerState &s = state();
    if (!s.overlay)
        return;
    s.key = std::move(key);
    QWidget *over = bannerWindowOver(s.overlay);
    s.current = new GlobalBannerWidget(
        type, message, countdownTime(type, overrideDuration), std::move(onDismiss), over);
    s.current->m_home = s.overlay;
    s.current->show();
    s.current->raise();
}

void GlobalBanner::clearBanner()
{
    BannerState &s = state();
    s.key.reset();
    if (GlobalBannerWidget *banner = s.current) {
        s.current = nullptr;
        // Removed at once: its countdown stops with it, so it is never dismissed.
        banner->m_frames.stop();
        // Nor does it follow its dialog any more: a cleared banner that moved
        // when the dialog closed would show itself again, and one whose dialog
        // is being destroyed with the window would be set on a half-destroyed
        // window.
        if (QWidget *over = banner->parentWidget())
            over->removeEventFilter(banner);
        banner->m_home = nullptr;
        banner->hide();
        banner->deleteLater();
    }
}

bool GlobalBanner::isShowingOverlayWithKey()
{
    const BannerState &s = state();
    return s.current && s.key == QLatin1String(autoLogoutWarningKey);
}

std::chrono::milliseconds GlobalBanner::displayTime(BannerType type)
{
    using namespace std::chrono_literals;
    switch (type) {
    case BannerType::success:
        return 3s;
    case BannerType::error:
    case BannerType::warning:
        return 10s;
    case BannerType::info:
        break;
    }
    return 5s;
}

std::chrono::milliseconds GlobalBanner::countdownTime(
    BannerType type, std::optional<int> overrideDuration)
{
    const std::chrono::milliseconds shown
        = overrideDuration ? std::chrono::seconds(*overrideDuration) : displayTime(type);
    return shown + kCountdownExtra;
}

GlobalBannerWidget *GlobalBanner::current()
{
    return state().current;
}

GlobalBannerWidget::GlobalBannerWidget(BannerType type, const QString &message,
    std::chrono::milliseconds countdown, std::function<void()> onDismiss, QWidget *window)
    : QFrame(window)
    , m_type(type)
    , m_message(message)
    , m_countdown(countdown)
    , m_onDismiss(std::move(onDismiss))
    , m_shownAt(Clock::currentDateTime())
{
    setObjectName(QStringLiteral("globalBanner"));
    setAccessibleName(message);
    const Look look = lookOf(type);

    auto *row = new QHBoxLayout(this);
    row->setContentsMargins(kPaddingLeft, kPadding, kPadding, kPadding + kLineHeight);
    row->setSpacing(0);
    row->addWidget(kitIconWidget(look.icon, kIconSize, look.color), 0, Qt::AlignVCenter);
    row->addSpacing(kGap);
    if (look.copyButton) {
        auto *copy = new GlobalAnimatedCopyIconButton(message, false);
        // A banner comes and goes by itself: it never takes the focus away
        // from the screen beneath it.
        copy->setFocusPolicy(Qt::NoFocus);
        row->addWidget(copy, 0, Qt::AlignVCenter);
        row->addSpacing(kGap);
    }
    m_text = new QLabel;
    m_text->setTextFormat(Qt::PlainText);
    m_text->setWordWrap(true);
    m_text->setTextInteractionFlags(Qt::TextSelectableByMouse);
    m_text->setFocusPolicy(Qt::NoFocus);
    showFirstLines(kMostLines);
    row->addWidget(m_text, 1, Qt::AlignVCenter);
    auto *close = new KitIconButton(KitIcon::close, kCloseIconSize, false, [this] { dismiss(); });
    close->setAccessibleName(t().close());
    close->setFocusPolicy(Qt::NoFocus);
    close->setColor([] { return themeColors().muted; });
    row->addWidget(close, 0, Qt::AlignVCenter);

    auto *shadow = new QGraphicsDropShadowEffect(this);
    shadow->setBlurRadius(30);
    shadow->setOffset(0, 8);
    shadow->setColor(QColor(0, 0, 0, 70));
    setGraphicsEffect(shadow);

    restyle();
    connect(&ThemeController::instance(), &ThemeController::themeChanged, this,
        &GlobalBannerWidget::restyle);
    window->installEventFilter(this);
    m_frames.setInterval(kFrameMs);
    connect(&m_frames, &QTimer::timeout, this, &GlobalBannerWidget::tick);
    m_frames.start();
}

void GlobalBannerWidget::showFirstLines(int most)
{
    const QStringList lines = m_message.split(u'\n');
    if (lines.size() <= most) {
        m_text->setText(breakableText(m_message));
        return;
    }
    QStringList shown = lines.mid(0, most);
    shown << t().bannerMoreLines(int(lines.size() - most));
    m_text->setText(breakableText(shown.join(u'\n')));
}

void GlobalBannerWidget::restyle()
{
    const TextStyle style
        = themeText().bodyMedium.withWeight(500).withColor(themeColors().onSurface);
    m_text->setFont(style.font());
    QPalette palette = m_text->palette();
    palette.setColor(QPalette::WindowText, style.color);
    palette.setColor(QPalette::Text, style.color);
    m_text->setPalette(palette);
    place();
    update();
}

QSize GlobalBannerWidget::sizeHint() const
{
    const int width = parentWidget()
        ? std::clamp(parentWidget()->width() - 2 * kSideMargin, 0, kWidth)
        : kWidth;
    const int height = layout()->hasHeightForWidth() ? layout()->heightForWidth(width)
                                                     : layout()->sizeHint().height();
    return { width, height };
}

void GlobalBannerWidget::place()
{
    QWidget *window = parentWidget();
    if (!window)
        return;
    // Never taller than the window: fewer of the message's lines where the
    // window is low, and at the least a first line, cut off at the top.
    const int room = std::max(0, window->height() - 2 * kBottom);
    int most = kMostLines;
    showFirstLines(most);
    QSize size = sizeHint();
    while (size.height() > room && most > 1) {
        showFirstLines(--most);
        size = sizeHint();
    }
    size.setHeight(std::min(size.height(), room));
    setGeometry((window->width() - size.width()) / 2, window->height() - kBottom - size.height(),
        size.width(), size.height());
}

bool GlobalBannerWidget::eventFilter(QObject *watched, QEvent *event)
{
    if (watched != parentWidget())
        return false;
    if (event->type() == QEvent::Resize)
        place();
    // The dialog it was shown over closes: the banner stays for its time,
    // over whatever the user sees now.
    if (event->type() == QEvent::Hide && m_home && parentWidget() != m_home)
        showOver(bannerWindowOver(m_home), m_home);
    return false;
}

void GlobalBannerWidget::showOver(QWidget *window, QWidget *home)
{
    if (QWidget *was = parentWidget())
        was->removeEventFilter(this);
    m_home = home;
    setParent(window);
    window->installEventFilter(this);
    place();
    show();
    raise();
}

double GlobalBannerWidget::remaining() const
{
    const qint64 elapsed = std::max<qint64>(0, m_shownAt.msecsTo(Clock::currentDateTime()));
    const double total = double(m_countdown.count());
    return total <= 0 ? 0.0 : std::clamp(1.0 - double(elapsed) / total, 0.0, 1.0);
}

void GlobalBannerWidget::tick()
{
    if (GlobalBanner::current() != this)
        return;
    if (remaining() <= 0) {
        dismiss();
        return;
    }
    update();
}

void GlobalBannerWidget::dismiss()
{
    // A banner already replaced or cleared has nothing left to dismiss.
    if (GlobalBanner::current() != this)
        return;
    const std::function<void()> onDismiss = m_onDismiss;
    GlobalBanner::clearBanner();
    if (onDismiss)
        onDismiss();
}

void GlobalBannerWidget::paintEvent(QPaintEvent *)
{
    QPainter painter(this);
    painter.setRenderHint(QPainter::Antialiasing);
    const QRectF card = QRectF(rect());
    QPainterPath shape;
    shape.addRoundedRect(card, kRadius, kRadius);
    painter.fillPath(shape, themeColors().primaryButtonForeground());
    painter.setClipPath(shape);
    const double width = card.width() * remaining();
    painter.fillRect(
        QRectF(card.left(), card.bottom() - kLineHeight, width, kLineHeight), lookOf(m_type).color);
}
