#pragma once
// The notice of a menu section the tenant has not activated: a warning
// dialog titled with the entry's title, the catalogue's explanation and one
// Close button that holds the focus. A tap outside does not close it.
//
//   co_await PageNotAvailableDialog::open(row, t().campaigns());
//
// The same dialog tells, with another text, that an entry's dialog is not
// part of this version.

#include "ui/dialogs/global_dialog.h"

class PageNotAvailableDialog : public GlobalDialog {
    Q_OBJECT
public:
    // Without a text, the extension's notice.
    PageNotAvailableDialog(const QString &title, std::optional<QString> text = std::nullopt,
        QWidget *parent = nullptr);

    static QCoro::Task<> open(
        QWidget *context, QString title, std::optional<QString> text = std::nullopt);
};
