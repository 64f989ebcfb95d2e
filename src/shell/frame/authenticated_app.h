#pragma once
// The signed-in frame, shown by the route "/authenticated" until sign-out:
// the app bar, a thin divider and the page area. Each time it is made it
// starts the sale and the loading of the handlings, which builds the main
// menu; the page area shows a working indicator while they load, the
// error with a retry when they failed, and then the active page or, while
// none is active, the main menu as a page. A change of the active page (or
// of the touch mode) closes the menu dialog; a change of the language makes
// the page area again, in the new language.
//
//   installAuthenticatedFrame();   // once, at start-up

#include <QPointer>
#include <QWidget>

#include <optional>

class AppBarWidget;
class QStackedLayout;
struct AppSession;

class AuthenticatedApp : public QWidget {
    Q_OBJECT
public:
    explicit AuthenticatedApp(AppSession &session, QWidget *parent = nullptr);
    ~AuthenticatedApp() override;

    AppBarWidget *appBar() const { return m_appBar; }
    // What the page area shows now.
    QWidget *pageContent() const { return m_content; }

protected:
    void changeEvent(QEvent *event) override;

private:
    void render();

    AppSession &m_session;
    AppBarWidget *m_appBar;
    QStackedLayout *m_area;
    QPointer<QWidget> m_content;
    // What the shown content was made for.
    struct Shown {
        int status = -1;
        const void *page = nullptr;
        bool touch = false;
        bool operator==(const Shown &) const = default;
    };
    std::optional<Shown> m_shown;
    bool m_remakeAsked = false;
};

// Makes the route "/authenticated" open the frame.
void installAuthenticatedFrame();
