#pragma once
// A window for field tests: a column of widgets, shown and active, that
// records the keys no one inside took; controls are found by accessible name.

#include "l10n/localizations.h"
#include "ui/keys/key_router.h"

#include <QApplication>
#include <QKeyEvent>
#include <QTest>
#include <QVBoxLayout>
#include <QWidget>

#include <memory>

namespace fields {

struct Harness {
    std::unique_ptr<QWidget> window = std::make_unique<QWidget>();
    QVBoxLayout *column = new QVBoxLayout(window.get());
    QList<int> passedKeys;

    Harness()
    {
        window->resize(520, 360);
        addKeyHandler(window.get(), [this](const QKeyEvent &event) {
            if (event.type() == QEvent::KeyPress)
                passedKeys << event.key();
            return KeyResult::ignored;
        });
    }
    template <class W> W *add(W *widget)
    {
        column->addWidget(widget);
        return widget;
    }
    bool show()
    {
        window->show();
        window->activateWindow();
        return QTest::qWaitForWindowActive(window.get());
    }
    template <class W = QWidget> W *byName(const QString &name) const
    {
        for (W *widget : window->findChildren<W *>()) {
            if (widget->accessibleName() == name)
                return widget;
        }
        return nullptr;
    }
};

inline QWidget *focused()
{
    return QApplication::focusWidget();
}

// Types the text key by key into the focus widget.
inline void typeKeys(const QString &text)
{
    for (QChar c : text)
        QTest::keyClicks(focused(), QString(c));
}

// Tests read the English texts and put the default language back after.
struct EnglishCatalogue {
    EnglishCatalogue() { Localization::instance().setLanguageCode(QStringLiteral("en")); }
    ~EnglishCatalogue() { Localization::instance().setLanguageCode(QStringLiteral("nb")); }
};

} // namespace fields
