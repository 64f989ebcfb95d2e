#pragma once
// The frame of every dialog, and the one way a dialog is shown and awaited.
//
// A dialog is a frameless, window-modal QDialog laid over its caller's
// window: it covers that window with a veil and draws, on it, a rounded
// panel with a coloured header (title, subtitle, icon of its kind, close
// button) above its content. The frame owns the closing rules: Esc, F1, the
// header's close button and the window's own close button all make one
// close request, which does nothing when the dialog is not closable, runs
// the dialog's onClose when it has one, and otherwise closes it without a
// result. A tap on the veil is a tap outside the dialog, as the window's
// close button is.
//
// A dialog class gives itself a static open() that awaits the frame:
//
//   QCoro::Task<std::optional<Choice>> PickDialog::open(QWidget *context)
//   {
//       auto *dialog = new PickDialog(context);            // its buttons call closeWith(choice)
//       co_return co_await GlobalDialog::awaitResult<Choice>(dialog);
//   }
//
// awaitResult shows the dialog window-modally through awaitWindow (never
// exec()) and completes once, when it has closed: with the value given to
// the first closeWith, or with nothing when it was closed any other way,
// also when its window went away with its parent. The dialog is deleted
// after its answer was read. Closing twice counts once: done() and
// closeWith() after the first close do nothing.

#include "ui/dialogs/window_await.h"
#include "ui/dialogs/window_backdrop.h"
#include "ui/keys/key_router.h"
#include "ui/widgets/kit_icon_button.h"

#include <QCoroTask>
#include <QDialog>
#include <QMargins>
#include <QPixmap>
#include <QPointer>
#include <QRegion>

#include <any>
#include <functional>
#include <optional>

class QBoxLayout;
class QFrame;
class QLabel;
class QPainter;

enum class GlobalDialogType { regular, info, warning };

struct ColorTheme;
namespace GlobalDialogTypeX {
QColor headerBackgroundColor(GlobalDialogType type, const ColorTheme &colors);
QColor headerForegroundColor(GlobalDialogType type, const ColorTheme &colors);
} // namespace GlobalDialogTypeX

struct GlobalDialogArgs {
    std::optional<QString> title = {}; // absent: the custom header is shown
    int titleFlex = 1;
    std::optional<QString> subtitle = {};
    int subtitleFlex = 1;
    QWidget *header = nullptr; // taken over; used only without a title
    std::optional<int> width = {};
    std::optional<int> height = {}; // of the content area
    // The height is the least one: content that needs more (an error's
    // message in a longer language) makes the content area taller.
    bool heightIsLeast = false;
    std::optional<QColor> backgroundColor = {}; // of the content area
    GlobalDialogType type = GlobalDialogType::regular;
    std::optional<QMargins> insetPadding = {}; // kept free between the dialog and the window edges
    QMargins contentPadding { 20, 20, 20, 20 };
    std::optional<Qt::Alignment> alignment = {}; // centred when absent
    std::optional<double> borderRadius = {}; // of the panel; the theme's when absent
    bool fullHeight = false;
    bool fullWidth = false;
    bool intrinsicWidth = false; // as wide as the content, at least 500
    bool largeInset = false; // 48 from the window edges instead of 24
    bool closable = true;
    // A tap on the veil and the window's own close button are taps outside
    // the dialog: false refuses them.
    bool barrierDismissible = true;
    std::function<void()> onClose = {}; // runs instead of plain closing
    // Builds the content for the size of the content area when content is absent.
    std::function<QWidget *(QSize available)> contentBuilder = {};
    QWidget *content = nullptr; // taken over
};

class GlobalDialog : public QDialog {
    Q_OBJECT
public:
    static constexpr int kDefaultWidth = 500;
    static constexpr double kDefaultRadius = 6;

    // parent: any widget of the caller's window; the dialog sits over that window.
    explicit GlobalDialog(GlobalDialogArgs args, QWidget *parent = nullptr);
    ~GlobalDialog() override;

    const GlobalDialogArgs &args() const { return m_args; }

    // What Esc, F1, the close button and the window's close button do.
    void requestClose();
    // Closes with a result; awaitResult<T> hands it back.
    template <class T> void closeWith(T value)
    {
        if (m_ended)
            return;
        m_result = std::move(value);
        done(Accepted);
    }
    // Closes without a result, whatever the closing rules say.
    void closeWithoutResult() { done(Rejected); }
    // The first close counts; a later one (a page change that closes the
    // dialog, then its own button) does nothing.
    void done(int result) override;

    // The inset kept from the window edges: the given one, else 48 with
    // largeInset, else 24; no bottom inset while an on-screen keyboard is up.
    static QMargins effectiveInset(const GlobalDialogArgs &args, bool keyboardUp);
    // The width the dialog takes: fixed, filling (the room inside the
    // inset), or the content's own width but at least 500.
    static int effectiveWidth(const GlobalDialogArgs &args, int room, int contentWidth);

    QWidget *headerWidget() const { return m_header; }
    QWidget *contentArea() const;
    // Where the panel sits in the dialog: inside the veil while the dialog
    // is a window, the whole widget while it is embedded (the gallery).
    QRect panelGeometry() const;
    double borderRadius() const { return m_args.borderRadius.value_or(kDefaultRadius); }
    // The colour laid over the caller's window.
    static QColor veilColor();
    // The caller's window with the veil laid over it, as the dialog window
    // shows it around the panel, in area (in the dialog's coordinates).
    // Only what can show is kept: the veil beside the panel and a band of
    // the corners' radius inside its edges; elsewhere it is transparent.
    // Null while hidden or without a caller.
    QPixmap backdrop(const QRect &area) const;
    // Where the veil is kept; empty while hidden or without a caller.
    QRegion backdropArea() const;
    // Paints the veil as kept, the dialog's origin at origin.
    void paintBackdrop(QPainter &painter, QPoint origin = {}) const;
    // A part of a window that goes on changing while a dialog veils it (the
    // app bar's clock) has changed: every shown dialog over that window,
    // and every one over those, takes the part into its veil again.
    static void backdropPartChanged(QWidget *part);

    // Shows the dialog window-modally and completes once it has closed.
    static QCoro::Task<> showAndWait(QDialog *dialog);
    template <class T> static QCoro::Task<std::optional<T>> awaitResult(GlobalDialog *dialog)
    {
        const WindowEnd end = co_await awaitWindow(dialog);
        const auto *closed = end.window<GlobalDialog>();
        if (!closed || !closed->m_result.has_value())
            co_return std::nullopt;
        co_return std::any_cast<T>(closed->m_result);
    }

protected:
    // For dialog classes that build their content after the frame.
    void setContent(QWidget *content);
    // Keys of the dialog as a whole, asked before the frame's Esc and F1
    // wherever the focus is inside the dialog (or when nothing has it).
    void setDialogKeys(KeyHandler keys) { m_dialogKeys = std::move(keys); }

    void closeEvent(QCloseEvent *event) override;
    void keyPressEvent(QKeyEvent *event) override;
    void showEvent(QShowEvent *event) override;
    void hideEvent(QHideEvent *event) override;
    void mousePressEvent(QMouseEvent *event) override;
    void paintEvent(QPaintEvent *event) override;
    bool event(QEvent *event) override;

private:
    void build();
    void place();
    // A tap on the veil or the window's close button; true when it closed.
    bool dismissFromOutside();
    // Keeps the veil where the panel leaves it to show: taken of the
    // caller's window anew when the window's size changed (or anew is
    // set), else kept as it was where it was kept before.
    void keepBackdropAround(const QRect &panel, bool anew);
    // Takes the veil anew, once the window under it has answered what
    // changed it (laid out at its new size, taken a new look), and passes
    // it on to the dialogs over this one.
    void takeBackdropAgain();
    // The caller's window the veil is taken of; null while hidden.
    QWidget *owner() const { return m_follower.window(); }
    // Takes the rectangle (in the caller's window) into the veil again and
    // passes it on to the dialogs over this one.
    void refreshBackdrop(const QRect &area);
    // The same for every shown dialog whose veil was taken of owner.
    static void refreshBackdropsOver(const QWidget *owner, const QRect &area);

    GlobalDialogArgs m_args;
    std::any m_result;
    bool m_ended = false;
    KeyHandler m_dialogKeys;
    QWidget *m_header = nullptr;
    QFrame *m_contentArea = nullptr;
    QWidget *m_corners = nullptr;
    // The veiled window where the dialog shows it, in the dialog's
    // coordinates: a full-size dialog shows only its edges of it.
    WindowBackdrop m_backdrop { veilColor(), [this](const QRect &area) { refreshBackdrop(area); } };
    // The veil follows its window when that moves, changes size or look.
    WindowFollower m_follower { this, [this] { place(); }, [this] { takeBackdropAgain(); } };
};

// The close (cross) button of the header: 32 by 32, out of the Tab order.
// Without a press action it closes its dialog without a result.
class GlobalDialogCloseButtonWidget : public KitIconButton {
    Q_OBJECT
public:
    explicit GlobalDialogCloseButtonWidget(std::optional<QColor> color = std::nullopt,
        std::function<void()> onPressed = {}, QWidget *parent = nullptr);
};

// The coloured strip that holds a header row, with the close button at its end.
class GlobalModalHeaderContainerWidget : public QWidget {
    Q_OBJECT
public:
    GlobalModalHeaderContainerWidget(std::function<void()> onClose, bool showCloseButton,
        bool fillWidth, QColor background, QColor foreground, QWidget *child,
        QWidget *parent = nullptr);

    QColor background() const { return m_background; }
    QColor foreground() const { return m_foreground; }
    QWidget *closeButton() const { return m_close; }

protected:
    void paintEvent(QPaintEvent *event) override;

private:
    QColor m_background;
    QColor m_foreground;
    QWidget *m_close = nullptr;
};

// The header row made from a title: icon, title on one line, subtitle at
// the right cut after two lines.
struct GlobalModalHeaderArgs {
    QString title = {};
    std::optional<QString> subtitle = {};
    int titleFlex = 1;
    int subtitleFlex = 1;
    bool hasIcon = false;
    std::function<void()> onClose = {};
    bool closable = true;
    bool fillWidth = true;
    QColor background = {};
    QColor foreground = {};
};
class GlobalModalHeaderWidget : public GlobalModalHeaderContainerWidget {
    Q_OBJECT
public:
    explicit GlobalModalHeaderWidget(GlobalModalHeaderArgs args, QWidget *parent = nullptr);

    QLabel *titleLabel() const { return m_title; }
    QLabel *subtitleLabel() const { return m_subtitle; }
    QWidget *icon() const { return m_icon; }

private:
    GlobalModalHeaderWidget(GlobalModalHeaderArgs args, QWidget *row, QWidget *parent);
    QLabel *m_title = nullptr;
    QLabel *m_subtitle = nullptr;
    QWidget *m_icon = nullptr;
};

// The footer: an optional text button, then the primary submit button 280 wide.
struct GlobalDialogFooterButtonArgs {
    QString label = {};
    std::function<void()> onPressed = {};
    bool autofocus = false;
    bool disabled = false;
    bool expandWidth = true;
};
class GlobalDialogFooterWidget : public QWidget {
    Q_OBJECT
public:
    explicit GlobalDialogFooterWidget(GlobalDialogFooterButtonArgs primaryButton,
        std::optional<GlobalDialogFooterButtonArgs> secondaryButton = std::nullopt,
        QWidget *parent = nullptr);

    QWidget *primaryButton() const { return m_primary; }
    QWidget *secondaryButton() const { return m_secondary; }

protected:
    void paintEvent(QPaintEvent *event) override;

private:
    QWidget *m_primary = nullptr;
    QWidget *m_secondary = nullptr;
};

// The boxed row of information cells at the top of order-like dialogs, with
// an optional Continue button (its Esc key is the frame's).
struct GlobalDialogInfoRowItem {
    int flex = 1;
    QWidget *child = nullptr; // taken over
};
class GlobalDialogHeaderBox : public QWidget {
    Q_OBJECT
public:
    explicit GlobalDialogHeaderBox(QList<GlobalDialogInfoRowItem> items,
        std::function<void()> onContinue = {}, QWidget *parent = nullptr);

    // The dividers between cells, in order: one fewer than the cells.
    QList<QFrame *> dividers() const { return m_dividers; }
    QWidget *continueButton() const { return m_continue; }

protected:
    void paintEvent(QPaintEvent *event) override;

private:
    QWidget *m_box = nullptr;
    QList<QFrame *> m_dividers;
    QWidget *m_continue = nullptr;
};
