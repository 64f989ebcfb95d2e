#pragma once
// The pieces of every filter dialog: the frame (a full-height panel at the
// left window edge with "View (n)" and "Reset" under the sections), the
// collapsible sections with their header row, and titled groups of check
// boxes. A feature dialog rebuilds its sections from its search state and
// hands every change to the search at once; submit only closes.
//
//   auto *dialog = new GlobalFilterDialog({ .count = state.totalCount,
//       .onSubmit = [] {}, .onReset = [cubit] { cubit->onFilterReset(); }, .content = sections },
//       context);
//   co_await GlobalFilterDialog::open(dialog);

#include "ui/dialogs/global_dialog.h"

#include <QList>
#include <QMargins>

#include <functional>

class GlobalButtonBody;
class GlobalCountBubbleWidget;
class QHBoxLayout;
class QLabel;
class QVBoxLayout;

class GlobalFilterDialog final : public GlobalDialog {
    Q_OBJECT
public:
    struct Args {
        QMargins contentInsets { 20, 20, 20, 20 };
        int count = 0; // on the default submit label
        std::function<void()> onSubmit = {}; // then the dialog closes
        QString submitLabel = {}; // replaces "View (count)"
        std::function<void()> onReset = {};
        QWidget *content = nullptr; // taken over
    };
    explicit GlobalFilterDialog(Args args, QWidget *parent = nullptr);

    // Shows the dialog and completes when it has closed (submitted: true).
    static QCoro::Task<std::optional<bool>> open(GlobalFilterDialog *dialog);

    void setCount(int count);
    GlobalButtonBody *submitButton() const { return m_submit; }
    GlobalButtonBody *resetButton() const { return m_reset; }
    static QString submitText(int count, const QString &submitLabel = {});

private:
    void submit();

    Args m_args;
    GlobalButtonBody *m_submit = nullptr;
    GlobalButtonBody *m_reset = nullptr;
};

// The header row of a section: title, a count bubble above 0, and the
// trailing expand arrow; drawn as a focused field while it has the focus.
// Arrow Down runs onNext when given; Enter and a click run onTap.
class GlobalFilterListItem final : public QWidget {
    Q_OBJECT
public:
    struct Args {
        QString title = {};
        int count = 0;
        bool autofocus = false;
        std::function<void()> onNext = {};
        QWidget *trailing = nullptr; // taken over, kept out of the focus
        std::function<void()> onTap = {};
    };
    explicit GlobalFilterListItem(Args args, QWidget *parent = nullptr);
    // No bubble at 0.
    GlobalCountBubbleWidget *countBubble() const { return m_bubble; }
    void setCount(int count);

protected:
    void paintEvent(QPaintEvent *event) override;
    void mouseReleaseEvent(QMouseEvent *event) override;
    void focusInEvent(QFocusEvent *event) override;
    void focusOutEvent(QFocusEvent *event) override;
    void showEvent(QShowEvent *event) override;

private:
    Args m_args;
    QHBoxLayout *m_row = nullptr;
    GlobalCountBubbleWidget *m_bubble = nullptr;
    bool m_shownOnce = false;
};

struct GlobalExpansionPanel {
    // Given the expand arrow, the toggle and the expanded flag.
    std::function<QWidget *(QWidget *expandIcon, std::function<void()> toggle, bool expanded)>
        headerBuilder = {};
    QWidget *body = nullptr; // taken over
    bool expanded = false;
};

// Panels in one column: an expanded panel has a gap before it (unless the
// one before is expanded too, or it is the first) and after it (unless it is
// the last). The owner keeps which panels are expanded: onExpansion reports
// (index, expanded now) and the owner rebuilds.
class GlobalExpansionPanelList final : public QWidget {
    Q_OBJECT
public:
    // animatedIndex: the panel just toggled, whose body opens or closes
    // over 200 ms (the others stand as they are).
    GlobalExpansionPanelList(QList<GlobalExpansionPanel> panels,
        std::function<void(int index, bool expanded)> onExpansion, QWidget *parent = nullptr,
        int animatedIndex = -1);
    // Gap positions in the column, for layout checks: after which panel index
    // a gap stands (-1 before the first).
    const QList<int> &gapsAfter() const { return m_gapsAfter; }

private:
    QList<int> m_gapsAfter = {};
};

// A titled group of check boxes or fields.
class GlobalFilterCheckboxColumnWidget final : public QWidget {
    Q_OBJECT
public:
    GlobalFilterCheckboxColumnWidget(
        const QString &title, QList<QWidget *> children, int gap = 0, QWidget *parent = nullptr);
};
