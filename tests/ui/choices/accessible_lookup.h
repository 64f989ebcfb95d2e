#pragma once
// Finds a control the way a screen reader does: by the name its accessible
// interface gives, walking the accessible tree of a window.

#include <QAccessible>
#include <QAccessibleInterface>
#include <QWidget>

#include <functional>

namespace testing {

// The first widget of type W named `name` under root; nullptr when there
// is none. (A label and the field it names share a name.)
template <class W = QWidget> W *byName(QWidget *root, const QString &name)
{
    std::function<W *(QAccessibleInterface *)> find = [&](QAccessibleInterface *node) -> W * {
        if (!node)
            return nullptr;
        if (node->text(QAccessible::Name) == name) {
            if (auto *widget = qobject_cast<W *>(node->object()))
                return widget;
        }
        for (int i = 0; i < node->childCount(); ++i) {
            if (W *found = find(node->child(i)))
                return found;
        }
        return nullptr;
    };
    return find(QAccessible::queryAccessibleInterface(root));
}

} // namespace testing
