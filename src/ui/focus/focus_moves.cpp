/*
 * Moves the keyboard focus among the Tab widgets of one scope. A move first finds the scope around
 * the starting widget and collects its candidates, then either follows Qt's focus chain or
 * compares positions in the window. Nothing is cached: the scope mark is a property on the widget,
 * and candidates are gathered anew for each move, so hidden or disabled widgets drop out at once.
 */
#include "ui/focus/focus_moves.h"

#include <QRectF>
#include <QSet>
#include <QVariant>
#include <QWidget>

#include <algorithm>
#include <cmath>
#include <optional>

namespace {
constexpr char kScopeProperty[] = "focusScope";

bool isCandidate(const QWidget *w)
{
    // A widget with a focus proxy is left out, since setting the focus on it would land on the
    // proxy instead.
    return (w->focusPolicy() & Qt::TabFocus) && w->isVisible() && w->isEnabled()
        && !w->focusProxy();
}

QRectF windowRect(const QWidget *w)
{
    // Window coordinates make widgets with different parents comparable.
    return QRectF(QPointF(w->mapTo(w->window(), QPoint(0, 0))), QSizeF(w->size()));
}

// Distance from `from` along the move's axis and across it.
struct Placement {
    QWidget *widget;
    double along;
    double across;
    // Whether the candidate overlaps the origin's column in a vertical move, or its row in a
    // horizontal one.
    bool inBand;
};

std::optional<Placement> place(QWidget *candidate, const QRectF &from, FocusDirection direction)
{
    const QRectF r = windowRect(candidate);
    const QPointF c = r.center();
    const QPointF f = from.center();
    // The candidate's centre must reach the origin's facing edge, so slight overlaps still
    // qualify. Moving down from a widget that ends at y 30, a centre at 30 counts and one at 29
    // does not.
    switch (direction) {
    case FocusDirection::down:
        if (c.y() < from.bottom())
            return std::nullopt;
        break;
    case FocusDirection::up:
        if (c.y() > from.top())
            return std::nullopt;
        break;
    case FocusDirection::right:
        if (c.x() < from.right())
            return std::nullopt;
        break;
    case FocusDirection::left:
        if (c.x() > from.left())
            return std::nullopt;
        break;
    }
    const bool vertical = direction == FocusDirection::up || direction == FocusDirection::down;
    if (vertical) {
        // Strict comparisons: a widget that spans x 100 to 200 is out of band for one that spans 0
        // to 100, as they only touch.
        const bool inBand = r.left() < from.right() && r.right() > from.left();
        return Placement { candidate, std::abs(c.y() - f.y()), std::abs(c.x() - f.x()), inBand };
    }
    const bool inBand = r.top() < from.bottom() && r.bottom() > from.top();
    return Placement { candidate, std::abs(c.x() - f.x()), std::abs(c.y() - f.y()), inBand };
}
} // namespace

void markFocusScope(QWidget *widget)
{
    widget->setProperty(kScopeProperty, true);
}

QWidget *focusScopeOf(QWidget *widget)
{
    // The walk begins at the widget itself, so a marked widget is its own scope. A null widget
    // gives null.
    for (QWidget *w = widget; w; w = w->parentWidget()) {
        if (w->isWindow() || w->property(kScopeProperty).toBool())
            return w;
    }
    return nullptr;
}

QList<QWidget *> focusCandidates(QWidget *scope)
{
    QList<QWidget *> found;
    if (!scope)
        return found;
    QWidget *window = scope->window();
    // The chain is a ring through the whole window, so the walk ends on coming back to the window,
    // which is itself never listed. A scope other than the window can be a candidate of its own.
    for (QWidget *w = window->nextInFocusChain(); w && w != window; w = w->nextInFocusChain()) {
        if ((w == scope || scope->isAncestorOf(w)) && isCandidate(w))
            found.append(w);
    }
    return found;
}

QWidget *nextInFocusOrder(QWidget *from, bool forward)
{
    if (!from)
        return nullptr;
    // The list serves only as a set here; the order comes from walking the chain, so from keeps
    // its place even when it is no candidate.
    const QList<QWidget *> list = focusCandidates(focusScopeOf(from));
    const QSet<QWidget *> candidates(list.begin(), list.end());
    // The focus chain is a ring over the whole window: walking it from
    // `from` meets the scope's candidates in order and wraps by itself.
    for (QWidget *w = forward ? from->nextInFocusChain() : from->previousInFocusChain();
         w && w != from; w = forward ? w->nextInFocusChain() : w->previousInFocusChain()) {
        if (candidates.contains(w))
            return w;
    }
    return nullptr;
}

bool moveFocusInOrder(QWidget *from, bool forward)
{
    QWidget *next = nextInFocusOrder(from, forward);
    if (next)
        next->setFocus(forward ? Qt::TabFocusReason : Qt::BacktabFocusReason);
    return next;
}

bool moveFocusInDirection(QWidget *from, FocusDirection direction)
{
    if (!from)
        return false;
    const QRectF origin = windowRect(from);
    QList<Placement> placed;
    for (QWidget *candidate : focusCandidates(focusScopeOf(from))) {
        // Containers around the origin are skipped, or a move could go outwards to an ancestor
        // whose centre lies that way.
        if (candidate == from || candidate->isAncestorOf(from))
            continue;
        if (const auto p = place(candidate, origin, direction))
            placed.append(*p);
    }
    if (placed.isEmpty())
        return false;
    const bool anyInBand
        = std::any_of(placed.begin(), placed.end(), [](const Placement &p) { return p.inBand; });
    // Being in band beats being near: a widget 300 below in the same column wins over one 50 below
    // but beside it.
    if (anyInBand)
        placed.removeIf([](const Placement &p) { return !p.inBand; });
    // Distance along the move decides first, and the offset across it breaks ties: at 40 along, 10
    // across beats 25. On a full tie the first in focus order wins.
    const auto best
        = std::min_element(placed.begin(), placed.end(), [](const auto &a, const auto &b) {
              return a.along != b.along ? a.along < b.along : a.across < b.across;
          });
    best->widget->setFocus(Qt::OtherFocusReason);
    return true;
}
