/*
 * Puts text on the clipboard and shows that it happened, in one of two ways. The animated button
 * swaps its own icon for a check and back after a second; the plain button and the builder widget
 * go through copyWithFeedback(), which shows a success banner.
 */
#include "ui/widgets/copy_buttons.h"

#include "foundation/clock.h"
#include "l10n/localizations.h"
#include "ui/banner/global_banner.h"
#include "ui/theme/app_theme.h"

#include <QClipboard>
#include <QGuiApplication>
#include <QVBoxLayout>

namespace {
constexpr int kCopiedMs = 1000;
constexpr int kSwapMs = 250;
constexpr int kAnimatedIconSize = 20;
constexpr int kPlainIconSize = 14;

void putOnClipboard(const QString &text)
{
    QGuiApplication::clipboard()->setText(text, QClipboard::Clipboard);
}
} // namespace

GlobalAnimatedCopyIconButton::GlobalAnimatedCopyIconButton(
    const QString &text, bool compact, QWidget *parent)
    : KitIconButton(KitIcon::contentCopy, kAnimatedIconSize, compact, {}, parent)
    , m_text(text)
{
    setAccessibleName(t().copy());
    setColor([this] { return m_showsCheck ? FixedColors::successGreen : themeColors().primary; });
    m_scale.setDuration(kSwapMs);
    m_scale.setStartValue(0.0);
    m_scale.setEndValue(1.0);
    connect(&m_scale, &QVariantAnimation::valueChanged, this,
        [this](const QVariant &value) { setIconScale(value.toDouble()); });
}

bool GlobalAnimatedCopyIconButton::isCopied() const
{
    // Before the first press the time is invalid and the answer false. After a press it is true at
    // 999 ms and false at 1000.
    return m_copiedAt.isValid() && m_copiedAt.msecsTo(Clock::currentDateTime()) < kCopiedMs;
}

void GlobalAnimatedCopyIconButton::pressAccepted()
{
    putOnClipboard(m_text);
    m_copiedAt = Clock::currentDateTime();
    showSymbol(true);
    // The timer belongs to this button: a button that is gone is not touched.
    QTimer::singleShot(kCopiedMs, Qt::PreciseTimer, this, [this] { showSymbol(false); });
}

void GlobalAnimatedCopyIconButton::showSymbol(bool copied)
{
    // Set before setIcon(), so the colour function already answers for the new symbol.
    m_showsCheck = copied;
    setIcon(copied ? KitIcon::check : KitIcon::contentCopy);
    // start() does nothing on a running animation; the stop lets a quick second swap grow from
    // zero again.
    m_scale.stop();
    m_scale.start();
}

GlobalCopyToClipboardButton::GlobalCopyToClipboardButton(const QString &text, QWidget *parent)
    : KitIconButton(KitIcon::contentCopy, kPlainIconSize, true, {}, parent)
    , m_text(text)
{
    setAccessibleName(t().copy());
    setOnPressed([this] { GlobalClipboardCopyWithFeedbackWidget::copyWithFeedback(m_text); });
}

GlobalClipboardCopyWithFeedbackWidget::GlobalClipboardCopyWithFeedbackWidget(
    const std::function<QWidget *(CopyFunction)> &builder, QWidget *parent)
    : QWidget(parent)
{
    auto *layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    // The function handed out captures nothing, so the built child may keep it without depending
    // on this widget. A null child leaves the layout empty.
    if (QWidget *child = builder([](const QString &text) { copyWithFeedback(text); }))
        layout->addWidget(child);
}

void GlobalClipboardCopyWithFeedbackWidget::copyWithFeedback(
    const QString &text, const std::optional<QString> &message)
{
    putOnClipboard(text);
    // An empty message is passed on as given; only a missing one falls back to the standard text.
    GlobalBanner::showSuccessBanner(message.value_or(t().copied()));
}
