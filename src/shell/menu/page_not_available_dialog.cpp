/*
 * Builds the warning dialog shown when a menu section or an entry's dialog cannot be opened: an
 * explanation above one Close button. The static open() makes it with the caller's widget as
 * parent and suspends until it is closed, handing back no result.
 */
#include "shell/menu/page_not_available_dialog.h"

#include "l10n/localizations.h"
#include "ui/theme/app_theme.h"
#include "ui/widgets/global_button.h"

#include <QLabel>
#include <QVBoxLayout>

namespace {

QWidget *content(const QString &text, std::function<void()> onClose)
{
    auto *box = new QWidget;
    auto *column = new QVBoxLayout(box);
    column->setContentsMargins(0, 0, 0, 0);
    column->setSpacing(20);
    auto *label = new QLabel(text, box);
    label->setObjectName(QStringLiteral("pageNotAvailableText"));
    // With PlainText, characters such as < or & in a passed text are shown as they are and not
    // read as markup.
    label->setTextFormat(Qt::PlainText);
    label->setWordWrap(true);
    setTextStyle(label, TextStyleRole::bodyLarge);
    column->addWidget(label);
    auto *close = new GlobalButtonPrimary(
        { .label = t().close(), .autofocus = true, .expandWidth = true }, std::move(onClose), box);
    close->setObjectName(QStringLiteral("pageNotAvailableClose"));
    column->addWidget(close);
    return box;
}

} // namespace

// The close callback captures this before the base class is constructed, so it must be stored
// there and not called until the button is pressed.
PageNotAvailableDialog::PageNotAvailableDialog(
    const QString &title, std::optional<QString> text, QWidget *parent)
    : GlobalDialog({ .title = title,
                       .type = GlobalDialogType::warning,
                       .barrierDismissible = false,
                       .content = content(text.value_or(t().sectionUnavailableInfoText()),
                           [this] { closeWithoutResult(); }) },
        parent)
{
    setObjectName(QStringLiteral("pageNotAvailableDialog"));
}

QCoro::Task<> PageNotAvailableDialog::open(
    QWidget *context, QString title, std::optional<QString> text)
{
    auto *dialog = new PageNotAvailableDialog(title, std::move(text), context);
    co_await GlobalDialog::showAndWait(dialog);
}
