#pragma once
// The keys a cashier presses through the signed-in root window, for tests
// that walk it: linking the device and signing in on their own pages,
// typing wherever the keyboard focus is, and naming what has the keyboard
// when a step waits in vain.
//
//   SignedInRoot root;
//   root.start(sandbox, false);
//   tillday::linkWithKeys(root);
//   tillday::signInWithKeys(root);

#include "signed_in_root.h"

#include "features/shared/pin_confirmation/pincode_form_field_widget.h"
#include "shell/frame/app_page_cubit.h"
#include "shell/login/login_page.h"
#include "shell/onboarding/onboarding_page.h"
#include "ui/fields/global_text_field_widget.h"
#include "ui/widgets/global_button.h"

#include <QApplication>
#include <QTest>

namespace testing::tillday {

inline void activateWindow(QWidget *window)
{
    // The offscreen platform drops the activation when routes and pages change.
    QT_WARNING_PUSH
    QT_WARNING_DISABLE_DEPRECATED
    QApplication::setActiveWindow(window);
    QT_WARNING_POP
}

// A key to whatever has the keyboard focus (the active window without one).
inline void press(Qt::Key key, Qt::KeyboardModifiers modifiers = Qt::NoModifier)
{
    QWidget *target = QApplication::focusWidget();
    if (!target)
        target = QApplication::activeWindow();
    QTest::keyClick(target, key, modifiers);
}

// Text typed key by key to wherever the focus is at each key, as a
// scanner's keys go.
inline void typeWhereTheFocusIs(const QString &text)
{
    for (const QChar c : text) {
        QWidget *target = QApplication::focusWidget();
        if (!target)
            target = QApplication::activeWindow();
        QTest::keyClicks(target, QString(c));
    }
}

// The code and Enter, as a scanner sends them.
inline void scan(const QString &code)
{
    typeWhereTheFocusIs(code);
    press(Qt::Key_Return);
}

// What has the keyboard: the modal window and the focused control, by
// class, object name and accessible name.
inline QString keyboardHolder()
{
    const auto describe = [](const QWidget *w) {
        if (!w)
            return QStringLiteral("nothing");
        return QString::fromLatin1(w->metaObject()->className()) + u' ' + w->objectName()
            + QStringLiteral(" \"") + w->accessibleName() + u'"';
    };
    return QStringLiteral("modal: ") + describe(QApplication::activeModalWidget())
        + QStringLiteral("; focus: ") + describe(QApplication::focusWidget());
}

// From the link page: the demo's device code, user and PIN, each field's
// Enter moving to the next, and the success page's continue.
inline void linkWithKeys(SignedInRoot &root)
{
    QTRY_COMPARE(root.window->currentRoute(), std::optional<AppRoute>(AppRoute::onboarding));
    auto *page = qobject_cast<OnboardingPage *>(root.window->currentPage());
    QVERIFY(page);
    activateWindow(root.window.get());
    QTRY_VERIFY(page->form()->deviceCodeField()->editor()->hasFocus());
    QTest::keyClicks(QApplication::focusWidget(), QStringLiteral("demo1234"));
    press(Qt::Key_Return);
    QTRY_COMPARE(QApplication::focusWidget(), page->form()->userCodeField()->editor());
    QTest::keyClicks(QApplication::focusWidget(), QStringLiteral("1001"));
    press(Qt::Key_Return);
    QTRY_COMPARE(QApplication::focusWidget(), page->form()->pinField()->editor());
    QTest::keyClicks(QApplication::focusWidget(), QStringLiteral("1234"));
    press(Qt::Key_Return);
    QTRY_VERIFY(page->showsSuccess());
    QTRY_VERIFY(page->success()->continueButton()->hasFocus());
    QTest::keyClick(page->success()->continueButton(), Qt::Key_Return);
    QTRY_COMPARE(root.window->currentRoute(), std::optional<AppRoute>(AppRoute::login));
}

// From the sign-in page: the demo user's code and PIN.
inline void signInWithKeys(SignedInRoot &root)
{
    auto *page = qobject_cast<LoginPage *>(root.window->currentPage());
    QVERIFY(page);
    QTRY_VERIFY(page->form()->userForm());
    activateWindow(root.window.get());
    auto *form = page->form()->userForm();
    QTRY_VERIFY(form->userCodeField()->editor()->hasFocus());
    QTest::keyClicks(form->userCodeField()->editor(), QStringLiteral("1001"));
    QTest::keyClick(form->userCodeField()->editor(), Qt::Key_Return);
    QTRY_VERIFY(form->pinField()->editor()->hasFocus());
    QTest::keyClicks(form->pinField()->editor(), QStringLiteral("1234"));
    QTest::keyClick(form->pinField()->editor(), Qt::Key_Return);
    QTRY_COMPARE(root.window->currentRoute(), std::optional<AppRoute>(AppRoute::authenticated));
    QTRY_VERIFY(root.window->session().pages
        && root.window->session().pages->state().initState.isComplete());
}

} // namespace testing::tillday
