#pragma once
// Boxes that float over the window and follow a component: under it, or
// 40 above its top when less than 40 is free below it (measured once, when
// the box is made). The box is as wide as the component less 2 on each
// side and is hidden while the component is. The caller shows it and
// deletes it (it is a child of the component's window).
//
//   m_error = globalFieldErrorOverlayEntry(field, t().invalidAmount());
//   m_error->show();

#include "ui/focus/single_child_widget.h"
#include "ui/widgets/global_popover.h"

#include <QCoroTask>
#include <QPointer>
#include <QWidget>

#include <functional>
#include <memory>
#include <optional>

class QLabel;

// The vertical offset of the box from the component's top edge.
int floatingBoxOffset(int componentTop, int componentHeight, int screenHeight);

class GlobalOverlayEntry : public QWidget {
    Q_OBJECT
public:
    // content is taken over.
    GlobalOverlayEntry(QWidget *component, QWidget *content);

    QWidget *component() const { return m_component; }
    int offset() const { return m_offset; }

protected:
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    void follow();

    QPointer<QWidget> m_component;
    int m_offset = 0;
    int m_width = 0;
};

GlobalOverlayEntry *globalOverlayEntry(QWidget *component, QWidget *content);
// The red field-error box: the message centred, wrapping inside the
// component's width.
GlobalOverlayEntry *globalFieldErrorOverlayEntry(QWidget *component, const QString &message);

// Texts of the copy tooltips: "Click to copy", followed by the element in
// lower case when given.
QString pressToCopyTooltipText(const std::optional<QString> &copiedElement = std::nullopt);
QString longPressToCopyTooltipText(const std::optional<QString> &copiedElement = std::nullopt);

// The toolkit's tooltip on a child.
class GlobalTooltip : public SingleChildWidget {
    Q_OBJECT
public:
    static GlobalTooltip *custom(QWidget *child, const QString &message);

    QString message() const { return toolTip(); }

private:
    GlobalTooltip(QWidget *child, const QString &message);
};

// The pop-up panel anchored to a component (GlobalPopover): its body is
// built with a close function that ends the panel with a value; a press
// outside it or Esc ends it with none.
//
//   const auto pin = co_await showGlobalPopover<QString>(button, [](auto close) {
//       return new PinPad([close](QString pin) { close(pin); });
//   });
template <class T> using PopoverBodyBuilder = std::function<QWidget *(std::function<void(T)>)>;

// Opens the popover with the body and completes when it has closed.
QCoro::Task<> openPopoverAndWait(QWidget *anchor, QWidget *body, PopoverDirection direction,
    std::shared_ptr<QPointer<GlobalPopover>> opened);

template <class T>
QCoro::Task<std::optional<T>> showGlobalPopover(QWidget *anchor, PopoverBodyBuilder<T> bodyBuilder,
    PopoverDirection direction = PopoverDirection::bottom)
{
    auto result = std::make_shared<std::optional<T>>();
    auto opened = std::make_shared<QPointer<GlobalPopover>>();
    const std::function<void(T)> close = [result, opened](T value) {
        *result = std::move(value);
        if (*opened)
            (*opened)->dismiss();
    };
    QWidget *body = bodyBuilder(close);
    co_await openPopoverAndWait(anchor, body, direction, opened);
    co_return *result;
}
