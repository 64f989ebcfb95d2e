#pragma once
// Several text entries on tabs (a note the customer sees, an internal one
// on a light yellow ground): it answers one result per tab, in tab order,
// each trimmed and compared with its tab's initial text. Empty texts are
// allowed. It opens on the given tab, else the first tab with a text.

#include "ui/dialogs/global_dialog.h"
#include "ui/dialogs/global_textarea_dialog.h"

#include <QList>

class QPlainTextEdit;
class GlobalTabViewHorizontalWidget;

struct TextareaMultipleDialogTab {
    QString title = {};
    QString text = {};
    bool highlighted = false;
};

using TextareaMultipleDialogResult = TextareaDialogResult;

struct GlobalTextareaMultipleDialogOptions {
    std::optional<QString> dialogSubtitle = {};
    std::optional<int> initialTabIndex = {};
};

class GlobalTextareaMultipleDialog : public GlobalDialog {
    Q_OBJECT
public:
    GlobalTextareaMultipleDialog(const QString &title, QList<TextareaMultipleDialogTab> tabs,
        GlobalTextareaMultipleDialogOptions options = {}, QWidget *parent = nullptr);

    static QCoro::Task<std::optional<QList<TextareaMultipleDialogResult>>> open(QWidget *context,
        QString title, QList<TextareaMultipleDialogTab> tabs,
        GlobalTextareaMultipleDialogOptions options = {});

    // initialTabIndex, else the first tab with a text, else the first.
    static int initialTab(const QList<TextareaMultipleDialogTab> &tabs, std::optional<int> given);

    int currentTab() const { return m_current; }
    QList<QPlainTextEdit *> fields() const { return m_fields; }
    GlobalTabViewHorizontalWidget *tabView() const { return m_view; }
    void submit();

protected:
    void showEvent(QShowEvent *event) override;

private:
    QList<TextareaMultipleDialogTab> m_tabs;
    QList<QPlainTextEdit *> m_fields;
    GlobalTabViewHorizontalWidget *m_view = nullptr;
    int m_current = 0;
    bool m_focused = false;
};
