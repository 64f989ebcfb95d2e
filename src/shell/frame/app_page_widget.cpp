/*
 * Wraps a menu page so that Escape opens the menu dialog, and supplies a placeholder page made of
 * a title and a translated line. The wrapper listens through a key handler registered on itself,
 * and the placeholder accepts focus so that keys have a target inside it. On a language change the
 * placeholder renews its line but keeps the title it was given.
 */
#include "shell/frame/app_page_widget.h"

#include "data/support/flows/start_flow.h"
#include "l10n/localizations.h"
#include "shell/menu/app_main_menu.h"
#include "ui/keys/key_router.h"
#include "ui/theme/app_theme.h"

#include <QEvent>
#include <QKeyEvent>
#include <QLabel>
#include <QVBoxLayout>

AppPageWidget::AppPageWidget(AppSession *session, QWidget *child, QWidget *parent)
    : SingleChildWidget(child, parent)
{
    setObjectName(QStringLiteral("appPageWidget"));
    addKeyHandler(this, [this, session](const QKeyEvent &event) {
        // Holding Escape produces auto-repeat presses; ignoring them lets one hold ask for the
        // dialog once. Without a session the key is ignored too, as the dialog needs one.
        if (event.type() != QEvent::KeyPress || event.isAutoRepeat()
            || event.key() != Qt::Key_Escape || event.modifiers() != Qt::NoModifier || !session)
            return KeyResult::ignored;
        startFlow(this, AppMainMenuDialog::open(this, *session));
        return KeyResult::handled;
    });
}

PageNotInThisVersionView::PageNotInThisVersionView(const QString &title, QWidget *parent)
    : QWidget(parent)
    , m_title(new QLabel(title, this))
    , m_text(new QLabel(this))
{
    setObjectName(QStringLiteral("pageNotInThisVersion"));
    // StrongFocus includes TabFocus, the flag AuthenticatedApp::render looks for when it picks a
    // child to focus.
    setFocusPolicy(Qt::StrongFocus);
    setAccessibleName(title);
    m_title->setObjectName(QStringLiteral("pageNotInThisVersionTitle"));
    // Keeps characters in a title that look like markup visible as typed.
    m_title->setTextFormat(Qt::PlainText);
    m_title->setAlignment(Qt::AlignCenter);
    m_title->setWordWrap(true);
    setTextStyle(m_title, TextStyleRole::headlineMedium);
    m_text->setObjectName(QStringLiteral("pageNotInThisVersionText"));
    m_text->setTextFormat(Qt::PlainText);
    m_text->setAlignment(Qt::AlignCenter);
    m_text->setWordWrap(true);
    setTextStyle(m_text, TextStyleRole::bodyLarge);
    m_text->setText(t().pageNotInThisVersionText());
    auto *column = new QVBoxLayout(this);
    column->setContentsMargins(48, 48, 48, 48);
    column->setSpacing(16);
    column->addStretch();
    column->addWidget(m_title);
    column->addWidget(m_text);
    column->addStretch();
}

QString PageNotInThisVersionView::title() const
{
    return m_title->text();
}

void PageNotInThisVersionView::changeEvent(QEvent *event)
{
    if (event->type() == QEvent::LanguageChange)
        m_text->setText(t().pageNotInThisVersionText());
    QWidget::changeEvent(event);
}
