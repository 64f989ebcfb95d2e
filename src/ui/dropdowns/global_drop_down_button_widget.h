#pragma once
// The one single-choice dropdown of the client: a form-field face that
// opens a menu of items (optionally with a search row) under itself. It is
// keyboard-first: Enter, Space or the down arrow opens the menu, which takes
// the focus; the arrows walk it, Enter chooses, Escape closes it and the
// focus comes back to the face.
//
//   auto *printer = new GlobalDropDownButtonWidget<BasicPrinter>({
//       .items = device.printers,
//       .itemLabel = [](const BasicPrinter &p) { return p.name; },
//       .initialValueBuilder = [uid](const QList<BasicPrinter> &all) { return firstWhere(all, uid);
//       }, .onChanged = [this](const std::optional<BasicPrinter> &p) { cubit->setPrinter(p); },
//   }, { .labelText = t().printer(), .isRequired = true, .checkmarkAtEnd = true });
//
// The value and the initial-value builder are read once, when the dropdown
// is made; an owner that changes the selection from outside makes a new one.

#include "ui/dropdowns/dropdown_face.h"
#include "ui/dropdowns/dropdown_menu.h"

#include <QPointer>
#include <QWidget>

#include <functional>
#include <optional>

class QLabel;

// The settings that do not depend on the item type.
struct DropdownOptions {
    std::optional<QString> labelText = {};
    std::optional<QString> hintText = {}; // the blank entry's text and the empty face's
    QString searchHintText = {};
    bool autofocus = false;
    bool openOnStart = false; // open the menu once shown, when the dropdown has the focus
    bool isSearchable = false;
    bool isRequired = false; // no blank entry; validation refuses no value
    bool isDisabled = false; // no focus, no menu, drawn at 80 % opacity
    std::optional<int> width = {}; // of the button and of the menu entries
    std::optional<int> menuWidth = {}; // the menu's least width
    std::optional<int> menuMaxHeight = {}; // 240 when absent
    bool noOverlay = false; // no highlight of the button under the pointer
    DropdownVariant variant = DropdownVariant::outlined;
    bool compact = false; // inner padding 12 by 8
    bool checkmarkAtEnd = false;
};

// The dropdown without its item type; GlobalDropDownButtonWidget<T> adds it.
class DropdownButtonCore : public QWidget {
    Q_OBJECT
public:
    ~DropdownButtonCore() override;

    // The selected item's position in the items, none without a value.
    std::optional<int> currentIndex() const { return m_current; }
    bool isMenuOpen() const { return m_menu != nullptr; }
    DropdownMenu *menu() const { return m_menu; }
    DropdownCustomButtonWidget *face() const { return m_face; }
    const DropdownOptions &options() const { return m_options; }
    QStringList itemLabels() const { return m_labels; }

    void openMenu();
    void closeMenu();
    // The form's check: the error text (also shown under the face), or none.
    std::optional<QString> errorText();
    // The error line as it stands (none when no error shows).
    std::optional<QString> shownError() const;

Q_SIGNALS:
    void menuOpenChanged(bool open);
    void selectionChanged();

protected:
    explicit DropdownButtonCore(DropdownOptions options, QWidget *parent);
    // The labels of the items and the selection to start with.
    void setItems(QStringList labels, std::optional<int> initial);
    // Builds the trailing content of an item (for the menu and the face).
    virtual QWidget *trailingFor(int index) const;
    // The selection reached the owner's callback.
    virtual void notifyChanged(std::optional<int> index) = 0;

    void showEvent(QShowEvent *event) override;
    bool eventFilter(QObject *watched, QEvent *event) override;
    void changeEvent(QEvent *event) override;

private:
    void select(std::optional<int> index);
    void refreshFace();
    void menuClosed();

    DropdownOptions m_options;
    QStringList m_labels;
    std::optional<int> m_current;
    DropdownCustomButtonWidget *m_face;
    QLabel *m_error;
    QPointer<DropdownMenu> m_menu;
    bool m_startChecked = false;
};

template <class T> class GlobalDropDownButtonWidget : public DropdownButtonCore {
public:
    struct Args {
        QList<T> items = {};
        std::function<QString(const T &)> itemLabel = {};
        std::optional<T> value = {};
        std::function<std::optional<T>(const QList<T> &)> initialValueBuilder = {};
        std::function<QWidget *(const T &)> itemTrailingBuilder = {};
        std::function<void(const std::optional<T> &)> onChanged = {};
    };

    GlobalDropDownButtonWidget(Args args, DropdownOptions options, QWidget *parent = nullptr)
        : DropdownButtonCore(std::move(options), parent)
        , m_args(std::move(args))
    {
        QStringList labels;
        labels.reserve(m_args.items.size());
        for (const T &item : m_args.items)
            labels << m_args.itemLabel(item);
        std::optional<T> initial = m_args.value;
        if (!initial && m_args.initialValueBuilder)
            initial = m_args.initialValueBuilder(m_args.items);
        std::optional<int> at;
        if (initial) {
            const qsizetype found = m_args.items.indexOf(*initial);
            if (found >= 0)
                at = int(found);
        }
        setItems(std::move(labels), at);
    }

    std::optional<T> value() const
    {
        const std::optional<int> at = currentIndex();
        return at ? std::optional<T>(m_args.items.at(*at)) : std::nullopt;
    }
    const QList<T> &items() const { return m_args.items; }

protected:
    QWidget *trailingFor(int index) const override
    {
        return m_args.itemTrailingBuilder ? m_args.itemTrailingBuilder(m_args.items.at(index))
                                          : nullptr;
    }
    void notifyChanged(std::optional<int> index) override
    {
        // A copy: the callback may delete this dropdown, and its own
        // function object with it, while it runs.
        if (const auto onChanged = m_args.onChanged)
            onChanged(index ? std::optional<T>(m_args.items.at(*index)) : std::nullopt);
    }

private:
    Args m_args;
};
