#pragma once
// A dropdown of check boxes: its menu is a searchable list of check-box
// rows, its face shows the chosen items as chips ("-" without any). A row
// toggles with Enter, Space or a press and the menu stays open, so several
// items can be ticked in one visit.
//
//   auto *groups = new MultiSelectDropdownWidget<CustomerGroup>({
//       .items = all, .initialSelection = mine,
//       .itemLabel = [](const CustomerGroup &g) { return g.name; },
//       .onChanged = [this](const QList<CustomerGroup> &chosen) { form->setGroups(chosen); },
//       .searchHintText = t().searchCustomerGroups() });

#include "ui/dropdowns/dropdown_menu.h"

#include <QPointer>
#include <QWidget>

#include <functional>

class MultiSelectFace;

class MultiSelectDropdownCore : public QWidget {
    Q_OBJECT
public:
    ~MultiSelectDropdownCore() override;

    bool isMenuOpen() const { return m_menu != nullptr; }
    DropdownMenu *menu() const { return m_menu; }
    QWidget *face() const;
    // The chips the face shows, in selection order.
    QStringList chipTexts() const;
    // Positions in the items of the ticked ones, in the order they were ticked.
    const QList<int> &selection() const { return m_selection; }

    void openMenu();
    void closeMenu();

protected:
    MultiSelectDropdownCore(
        QStringList labels, QList<int> initial, QString searchHintText, QWidget *parent);
    virtual void notifyChanged() = 0;
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    void toggle(int index);

    QStringList m_labels;
    QList<int> m_selection;
    QString m_searchHint;
    MultiSelectFace *m_face;
    QPointer<DropdownMenu> m_menu;
};

template <class T> class MultiSelectDropdownWidget : public MultiSelectDropdownCore {
public:
    struct Args {
        QList<T> items = {};
        QList<T> initialSelection = {};
        std::function<QString(const T &)> itemLabel = {};
        std::function<void(const QList<T> &)> onChanged = {};
        QString searchHintText = {};
    };

    explicit MultiSelectDropdownWidget(Args args, QWidget *parent = nullptr)
        : MultiSelectDropdownCore(labelsOf(args), positionsOf(args), args.searchHintText, parent)
        , m_args(std::move(args))
    {
    }

    QList<T> selected() const
    {
        QList<T> out;
        for (int at : selection())
            out << m_args.items.at(at);
        return out;
    }

protected:
    void notifyChanged() override
    {
        if (m_args.onChanged)
            m_args.onChanged(selected());
    }

private:
    static QStringList labelsOf(const Args &args)
    {
        QStringList labels;
        for (const T &item : args.items)
            labels << args.itemLabel(item);
        return labels;
    }
    static QList<int> positionsOf(const Args &args)
    {
        QList<int> at;
        for (const T &item : args.initialSelection) {
            const qsizetype found = args.items.indexOf(item);
            if (found >= 0 && !at.contains(int(found)))
                at << int(found);
        }
        return at;
    }

    Args m_args;
};
