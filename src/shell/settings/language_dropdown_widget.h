#pragma once
// The language of the user's account: the seven catalogue languages, each
// under its own name. A code that is none of them (an old "no") selects
// nothing; a cleared selection reports nothing.

#include "ui/dropdowns/global_drop_down_button_widget.h"

#include <QString>
#include <QStringList>

#include <functional>

class LaunguageDropdownWidget : public GlobalDropDownButtonWidget<QString> {
    Q_OBJECT
public:
    // In the order the dropdown offers them.
    static QStringList languageCodes();

    LaunguageDropdownWidget(const QString &initialLanguageCode,
        std::function<void(const QString &)> onChanged, QWidget *parent = nullptr);
};
