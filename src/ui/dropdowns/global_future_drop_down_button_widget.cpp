/*
 * Holds the parts of a request-backed dropdown that do not depend on the item type: the outlined
 * loading and failure boxes, the current Showing state and the passing on of keyboard focus. The
 * template's builders create the content and report it through setShowing, which emits loaded,
 * while failureBox emits failed. Focus that lands on the outer widget goes on to the dropdown or
 * else to the first child that takes Tab focus.
 */
#include "ui/dropdowns/global_future_drop_down_button_widget.h"

#include "l10n/formatting.h"
#include "l10n/localizations.h"
#include "ui/theme/app_theme.h"
#include "ui/widgets/choices/choice_support.h"
#include "ui/widgets/forms/themed_text.h"
#include "ui/widgets/global_button.h"
#include "ui/widgets/global_working_indicator_widget.h"

#include <QFocusEvent>
#include <QHBoxLayout>
#include <QLabel>
#include <QPainter>
#include <QVBoxLayout>

namespace {
// Goes through choices::scaled before use: a fixed height for the loading box, but a minimum for
// the failure box, whose wrapped message may need more lines.
constexpr int kBoxHeight = 48;

// The outline of the enabled input fields around the content.
class OutlinedBox : public QWidget {
public:
    explicit OutlinedBox(QWidget *parent = nullptr)
        : QWidget(parent)
    {
        // The colours are read afresh in paintEvent, so a theme change needs no more than a
        // repaint.
        connect(&ThemeController::instance(), &ThemeController::themeChanged, this,
            qOverload<>(&QWidget::update));
    }

protected:
    void paintEvent(QPaintEvent *) override
    {
        QPainter painter(this);
        painter.setRenderHint(QPainter::Antialiasing);
        painter.setPen(QPen(themeColors().border, 2));
        painter.setBrush(themeColors().inputFieldBackground());
        // A pen 2 wide is centred on its path, so pulling the rectangle in by 1 keeps the whole
        // stroke inside the widget.
        painter.drawRoundedRect(QRectF(rect()).adjusted(1, 1, -1, -1), 10, 10);
    }
};
} // namespace

FutureDropdownCore::FutureDropdownCore(QWidget *parent)
    : QWidget(parent)
{
    // The template's constructor adds its builder through layout(), so the column has to exist by
    // then.
    auto *column = new QVBoxLayout(this);
    column->setContentsMargins(0, 0, 0, 0);
    setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Fixed);
}

QWidget *dropdownLoadingBox()
{
    auto *box = new OutlinedBox;
    box->setObjectName(QStringLiteral("dropdownLoadingBox"));
    box->setFixedHeight(choices::scaled(kBoxHeight));
    auto *row = new QHBoxLayout(box);
    row->setContentsMargins(0, 0, 0, 0);
    row->addWidget(new GlobalWorkingIndicatorWidget(24), 0, Qt::AlignCenter);
    return box;
}

QWidget *FutureDropdownCore::failureBox(const std::exception_ptr &error)
{
    auto *box = new OutlinedBox;
    box->setObjectName(QStringLiteral("dropdownFailureBox"));
    box->setMinimumHeight(choices::scaled(kBoxHeight));
    auto *row = new QHBoxLayout(box);
    row->setContentsMargins(12, 4, 8, 4);
    row->setSpacing(8);
    auto *message = new QLabel(exceptionMessage(error));
    message->setObjectName(QStringLiteral("failureMessage"));
    message->setTextFormat(Qt::PlainText);
    message->setWordWrap(true);
    setTextStyle(message, TextStyleRole::bodySmall);
    setThemedTextColor(message, [] { return FixedColors::destructiveRed; });
    row->addWidget(message, 1);
    ButtonArgs retryArgs;
    retryArgs.label = t().retry();
    retryArgs.icon = KitIcon::refresh;
    auto *retryButton = new GlobalButtonText(retryArgs, [this] { retry(); });
    row->addWidget(retryButton, 0, Qt::AlignVCenter);
    // Emitted before the box is returned, so listeners run while it is not yet in the layout. The
    // template has already set Showing::error at this point.
    Q_EMIT failed();
    return box;
}

void FutureDropdownCore::setShowing(Showing showing, DropdownButtonCore *dropdown)
{
    // Both fields are set before loaded() goes out, so a listener can reach the new dropdown
    // through dropdownCore().
    m_showing = showing;
    m_dropdownCore = dropdown;
    if (showing == Showing::dropdown)
        Q_EMIT loaded();
    // Focus given while the list was on its way waits on the box; the
    // answer is put in place after this returns.
    if (hasFocus()) {
        QMetaObject::invokeMethod(
            this, [this] { passFocusOn(Qt::OtherFocusReason); }, Qt::QueuedConnection);
    }
}

void FutureDropdownCore::focusInEvent(QFocusEvent *event)
{
    // The box is what its owners know and focus (a section's arrow key, a
    // form's first field); it draws no focus and takes no key itself.
    QWidget::focusInEvent(event);
    passFocusOn(event->reason());
}

void FutureDropdownCore::passFocusOn(Qt::FocusReason reason)
{
    // The queued call from setShowing can arrive after focus has moved elsewhere; it must not be
    // pulled back.
    if (!hasFocus())
        return;
    // The pointer is null once the dropdown is deleted, and the ancestor test fails while it has
    // not been placed under this widget.
    if (m_dropdownCore && isAncestorOf(m_dropdownCore)) {
        m_dropdownCore->setFocus(reason);
        return;
    }
    // The failure's retry.
    for (auto *child : findChildren<QWidget *>()) {
        // StrongFocus includes the TabFocus bit and passes, ClickFocus alone does not. If no child
        // qualifies, focus stays on this widget.
        if (child->isVisible() && child->isEnabled() && (child->focusPolicy() & Qt::TabFocus)) {
            child->setFocus(reason);
            return;
        }
    }
}
