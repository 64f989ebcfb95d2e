#pragma once
// A button with the dropdown's face that opens the caller's own picker
// instead of a menu: Enter, Space or a press runs onTap; the caller shows
// its picker and rebuilds the button with the new value.
//
//   auto *group = new GlobalDropdownButtonWithoutItems<ProductGroup>({
//       .value = state.group, .labelText = t().productGroup(),
//       .itemLabel = [](const ProductGroup &g) { return g.name; },
//       .onTap = [this] { pickProductGroup(); } });

#include "ui/dropdowns/dropdown_face.h"

#include <QWidget>

#include <functional>
#include <optional>

class DropdownButtonWithoutItemsCore : public QWidget {
    Q_OBJECT
public:
    DropdownCustomButtonWidget *face() const { return m_face; }

protected:
    DropdownButtonWithoutItemsCore(std::optional<QString> labelText,
        std::optional<QString> valueText, QWidget *trailing, std::function<void()> onTap,
        QWidget *parent);
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    DropdownCustomButtonWidget *m_face;
    std::function<void()> m_onTap;
};

template <class T> class GlobalDropdownButtonWithoutItems : public DropdownButtonWithoutItemsCore {
public:
    struct Args {
        std::optional<T> value = {};
        std::optional<QString> labelText = {};
        std::function<QString(const T &)> itemLabel = {};
        // Also asked without a value.
        std::function<QWidget *(const std::optional<T> &)> itemTrailingBuilder = {};
        std::function<void()> onTap = {};
    };

    explicit GlobalDropdownButtonWithoutItems(Args args, QWidget *parent = nullptr)
        : DropdownButtonWithoutItemsCore(args.labelText,
            args.value ? std::optional<QString>(args.itemLabel(*args.value)) : std::nullopt,
            args.itemTrailingBuilder ? args.itemTrailingBuilder(args.value) : nullptr,
            std::move(args.onTap), parent)
    {
    }
};
