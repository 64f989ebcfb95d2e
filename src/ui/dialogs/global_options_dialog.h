#pragma once
// A short list of choices as buttons; it answers the chosen item's value.
// The cancel item has no value: choosing it answers nothing, the same as
// closing the dialog.
//
//   const auto choice = co_await GlobalOptionsDialog::open<PrePaymentChoice>(this,
//       { { PrePaymentChoice::create, t().prePayment() },
//       GlobalOptionsDialogItem<PrePaymentChoice>::cancel() }, t().prePayment());

#include "ui/dialogs/global_dialog.h"
#include "ui/icons/kit_icons.h"

#include <QList>

template <class T> struct GlobalOptionsDialogItem {
    std::optional<T> value = {};
    QString label = {};
    std::optional<KitIcon> icon = {};
    bool destructive = false;

    static GlobalOptionsDialogItem cancel();
};

struct GlobalOptionsDialogEntry {
    QString label = {};
    std::optional<KitIcon> icon = {};
    bool destructive = false;
    bool hasValue = true;
};
QString globalOptionsDialogCancelLabel();

class GlobalOptionsDialog : public GlobalDialog {
    Q_OBJECT
public:
    // Its buttons close it with their index; a button without a value closes
    // it without a result.
    GlobalOptionsDialog(
        const QString &title, const QList<GlobalOptionsDialogEntry> &entries, QWidget *parent);

    QList<QWidget *> buttons() const { return m_buttons; }

    template <class T>
    static QCoro::Task<std::optional<T>> open(
        QWidget *context, QList<GlobalOptionsDialogItem<T>> items, QString title)
    {
        QList<GlobalOptionsDialogEntry> entries = {};
        for (const auto &item : items)
            entries.append({ item.label, item.icon, item.destructive, item.value.has_value() });
        auto *dialog = new GlobalOptionsDialog(title, entries, context);
        const std::optional<int> index = co_await awaitResult<int>(dialog);
        if (!index || *index < 0 || *index >= items.size())
            co_return std::nullopt;
        co_return items[*index].value;
    }

private:
    QList<QWidget *> m_buttons;
};

template <class T> GlobalOptionsDialogItem<T> GlobalOptionsDialogItem<T>::cancel()
{
    return { std::nullopt, globalOptionsDialogCancelLabel(), std::nullopt, true };
}
