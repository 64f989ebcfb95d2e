#pragma once
// The request log made visible to a developer: the log dialog lists the
// recorded answers as cards with search, filter chips, grouping, pause and
// clear; a card opens the details dialog with the request and answer bodies
// side by side as JSON trees. The list's cards are painted from their rows
// (http_log_list.h); the details dialog shows its card as widgets. Constant English texts: a
// developer tool, not part of the translated product.
//
// Opened from anywhere by the application-wide activator + Shift + I:
//
//   openDevtoolsDialog(window, { .signedIn = ..., .labFeatures = ..., .tenantAdmin = ... });

#include "api/devtools/http_log_repository.h"
#include "ui/dialogs/global_dialog.h"

#include <QCoroTask>
#include <QFrame>
#include <QPointer>

#include <functional>

class DevtoolsCubit;
class GlobalCheckboxWidget;
class GlobalTextFieldWidget;
class QLabel;
class QHBoxLayout;
class QVBoxLayout;
class GlobalButtonText;
class HTTPLogListView;
class KitPressable;
enum class BuildStageENUM;

// Who asks: a production build shows the log only to a signed-in tenant
// administrator with lab features on, since it holds the personal data of
// every request (lab features alone are a device-wide switch anyone can
// flip).
struct DevtoolsAccess {
    bool signedIn = false;
    bool labFeatures = false;
    bool tenantAdmin = false;
};
bool isDevtoolsAllowed(BuildStageENUM stage, const DevtoolsAccess &access);

// Opens the log dialog over context's window and completes when it has
// closed. Does nothing (and completes at once) while one is open, or when
// the build's stage and access do not allow it.
QCoro::Task<> openDevtoolsDialog(QWidget *context, DevtoolsAccess access = {});
// The open log dialog, if any.
QWidget *openDevtoolsDialogWidget();

// "Devtools (Tenant - Store)" once the device information is read, else "Devtools".
QString devtoolsTitle();

// The path and query of a URL for the card: segments in normal weight,
// parameter names semi-bold, values bold in the accent colour.
QWidget *uriToRichText(const QUrl &url, QWidget *parent = nullptr);
// The plain text of the same: "/orders?page=2".
QString uriDisplayText(const QUrl &url);

// The card of one row as widgets, as the details dialog shows it; pressable
// (mouse, Enter or Space) when given a tap action.
class HTTPLogItemDetailsWidget : public QFrame {
    Q_OBJECT
public:
    static constexpr int kWideLayoutWidth = 1000;

    explicit HTTPLogItemDetailsWidget(
        HTTPResponseLogItem item, std::function<void()> onTap = {}, QWidget *parent = nullptr);

    const HTTPResponseLogItem &item() const { return m_item; }
    bool isWideLayout() const { return m_wide; }
    // The texts shown (for tests and the accessible description).
    QStringList shownTexts() const;

protected:
    void resizeEvent(QResizeEvent *event) override;
    void mousePressEvent(QMouseEvent *event) override;
    void paintEvent(QPaintEvent *event) override;
    void focusInEvent(QFocusEvent *event) override;
    void focusOutEvent(QFocusEvent *event) override;

private:
    void build(bool wide);

    HTTPResponseLogItem m_item;
    std::function<void()> m_onTap;
    bool m_wide = false;
    bool m_built = false;
    QWidget *m_content = nullptr;
};

// The status chip's colours: 2xx success, 3xx notice, 4xx and 5xx error,
// else neutral.
struct ColorPair;
ColorPair httpStatusChipColors(int status);

class DevtoolsDialog : public GlobalDialog {
    Q_OBJECT
public:
    // Made with its own state holder, already initialised from the store.
    explicit DevtoolsDialog(QWidget *parent = nullptr);
    ~DevtoolsDialog() override;

    DevtoolsCubit &cubit() const { return *m_cubit; }

protected:
    void resizeEvent(QResizeEvent *event) override;

private:
    QWidget *buildContent();
    void render();
    void placeSwitches();

    DevtoolsCubit *m_cubit = nullptr;
    GlobalTextFieldWidget *m_search = nullptr;
    QList<KitPressable *> m_statusChips;
    QList<KitPressable *> m_methodChips;
    GlobalCheckboxWidget *m_group = nullptr;
    GlobalCheckboxWidget *m_pause = nullptr;
    GlobalButtonText *m_clear = nullptr;
    HTTPLogListView *m_list = nullptr;
    QHBoxLayout *m_filterRow = nullptr;
    QHBoxLayout *m_switches = nullptr;
    QHBoxLayout *m_clearRow = nullptr;
    bool m_switchesInRow = false;
};

class HTTPLogItemOpenDialog : public GlobalDialog {
    Q_OBJECT
public:
    explicit HTTPLogItemOpenDialog(const HTTPResponseLogItem &item, QWidget *parent = nullptr);

    static QCoro::Task<> open(QWidget *context, HTTPResponseLogItem item);
};

// Puts the body on the clipboard (indented by one blank per level, or
// compact) and confirms with "JSON copied to clipboard".
void copyJsonToClipboard(const wire::JsonObject &body, bool compact);
