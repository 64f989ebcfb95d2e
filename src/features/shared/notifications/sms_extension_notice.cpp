/*
 * Builds a centred plain-text label from the translated notice and opens it as a popover on top of
 * the anchor.
 */
#include "features/shared/notifications/sms_extension_notice.h"

#include "l10n/localizations.h"
#include "ui/widgets/global_popover.h"

#include <QLabel>

void showSmsExtensionNotConfigured(QWidget *anchor)
{
    // Checked before the label is created, since the label starts without a parent that would
    // delete it.
    if (!anchor)
        return;
    auto *text = new QLabel(t().smsExtensionNotConfigured());
    text->setTextFormat(Qt::PlainText);
    text->setAlignment(Qt::AlignCenter);
    text->setAccessibleName(t().smsExtensionNotConfigured());
    GlobalPopover::open(anchor, text, PopoverDirection::top);
}
