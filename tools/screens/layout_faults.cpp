#include "layout_faults.h"

#include "accessible_names.h"

#include "ui/tables/global_table.h"
#include "ui/tabs/global_tabs.h"
#include "ui/widgets/global_button.h"

#include <QAbstractButton>
#include <QAbstractScrollArea>
#include <QFile>
#include <QLabel>
#include <QRegularExpression>
#include <QScrollArea>
#include <QWidget>

namespace {
// Widgets that lie over their siblings, or reach out of their parent, on
// purpose, by class (and what derives from it) or object name.
struct OverlapByDesign {
    const char *name;
    const char *reason;
};
constexpr OverlapByDesign kOverlapsByDesign[] = {
    { "QFocusFrame", "the style draws the focus ring around its widget, over the neighbours" },
    { "QRubberBand", "a selection band is drawn over what it selects" },
    { "globalDialogCorners", "the dialog's rounded corners are painted over its header and body" },
    { "GlobalScrollShadowWidget", "the scroll shadows fall over the content they scroll" },
    { "wrapItemInfoButton", "a tile's information button sits in its top-right corner" },
    { "WindowPopup", "a menu or popover opens over the content of its window" },
    { "GlobalOverlayEntry", "a field's floating box stands over what lies beside the field" },
    { "loadingVeil", "the veil of a screen at work lies over the screen" },
    { "previousImage", "a picture gallery's arrows float over the margin beside the picture" },
    { "nextImage", "a picture gallery's arrows float over the margin beside the picture" },
};

bool overlapsByDesign(const QWidget *widget)
{
    const QByteArray objectName = widget->objectName().toLatin1();
    for (const OverlapByDesign &entry : kOverlapsByDesign) {
        if (widget->inherits(entry.name) || objectName == entry.name)
            return true;
    }
    return false;
}

// Half a pixel of rounding either way in text metrics is no cut.
constexpr int kTextSlack = 1;

bool readableWhole(const QWidget *widget)
{
    return !widget->toolTip().trimmed().isEmpty();
}

QString labelFault(const QLabel *label)
{
    const QString text = label->text();
    if (text.trimmed().isEmpty())
        return {};
    if (text.endsWith(QChar(0x2026)) && label->toolTip().isEmpty())
        return QStringLiteral("elided text without a tooltip");
    const QSize room = label->size();
    if (label->wordWrap()) {
        const int needed = label->heightForWidth(room.width());
        if (needed > room.height() + kTextSlack)
            return QStringLiteral("text cut at the bottom (needs %1 px, has %2)")
                .arg(needed)
                .arg(room.height());
        return {};
    }
    const QSize needed = label->minimumSizeHint();
    if (needed.width() > room.width() + kTextSlack)
        return QStringLiteral("text wider than its rect (needs %1 px, has %2)")
            .arg(needed.width())
            .arg(room.width());
    if (needed.height() > room.height() + kTextSlack)
        return QStringLiteral("text taller than its rect (needs %1 px, has %2)")
            .arg(needed.height())
            .arg(room.height());
    return {};
}

QString buttonFault(const QAbstractButton *button)
{
    if (const auto *body = qobject_cast<const GlobalButtonBody *>(button)) {
        // An icon button's label is its accessible name, never painted.
        if (body->label().isEmpty() || body->isWorking()
            || body->kind() == GlobalButtonBody::Kind::icon)
            return {};
        if (body->contentGeometry().shownCaption != body->label())
            return QStringLiteral("caption elided to \"%1\"")
                .arg(body->contentGeometry().shownCaption);
        return {};
    }
    if (button->text().trimmed().isEmpty() || qobject_cast<const KitPressable *>(button))
        return {};
    const QSize needed = button->sizeHint();
    if (needed.width() > button->width() + kTextSlack)
        return QStringLiteral("text wider than its rect (needs %1 px, has %2)")
            .arg(needed.width())
            .arg(button->width());
    return {};
}

QString textFault(const QWidget *widget)
{
    if (readableWhole(widget))
        return {};
    if (const auto *label = qobject_cast<const QLabel *>(widget))
        return labelFault(label);
    if (const auto *button = qobject_cast<const QAbstractButton *>(widget))
        return buttonFault(button);
    if (const auto *title = qobject_cast<const GlobalTableHeaderTextWidget *>(widget)) {
        if (title->isCut())
            return QStringLiteral("table header title elided");
    }
    if (const auto *tab = qobject_cast<const GlobalTabWidget *>(widget)) {
        if (tab->shownLabel() != tab->tab().label)
            return QStringLiteral("tab label elided to \"%1\"").arg(tab->shownLabel());
    }
    return {};
}

bool shows(const QWidget *widget, const QWidget *root)
{
    if (widget == root)
        return true;
    return widget->isVisibleTo(root) && !widget->isWindow() && !widget->size().isEmpty();
}

// Content scrolled inside a viewport is larger than it by design.
bool scrollsItsChildren(const QWidget *parent)
{
    const auto *area = qobject_cast<const QAbstractScrollArea *>(parent->parentWidget());
    return area && area->viewport() == parent;
}

// A widget wholly outside its parent is parked there, out of sight (the
// rows a paged list keeps and paints from), not cut; what it holds is
// still judged, as it is what the list paints.
bool parked(const QWidget *widget)
{
    return !widget->parentWidget()->rect().intersects(widget->geometry());
}

void siblingFaults(const QWidget *parent, const QWidget *root, QStringList &faults)
{
    // The rows a parked host keeps are each painted alone into their own
    // cell: over each other in the host, they are over nothing on screen.
    if (parent != root && parent->parentWidget() && parked(parent))
        return;
    QList<const QWidget *> children;
    for (const QObject *object : parent->children()) {
        const auto *child = qobject_cast<const QWidget *>(object);
        if (child && shows(child, root) && !parked(child) && !overlapsByDesign(child))
            children << child;
    }
    const bool scrolled = scrollsItsChildren(parent);
    for (qsizetype i = 0; i < children.size(); ++i) {
        const QRect geometry = children[i]->geometry();
        if (!scrolled
            && !parent->rect()
                    .adjusted(-kTextSlack, -kTextSlack, kTextSlack, kTextSlack)
                    .contains(geometry)) {
            faults << QStringLiteral("reaches out of its parent (%1,%2 %3x%4 in %5x%6): %7")
                          .arg(geometry.x())
                          .arg(geometry.y())
                          .arg(geometry.width())
                          .arg(geometry.height())
                          .arg(parent->width())
                          .arg(parent->height())
                          .arg(describeWidget(children[i]));
        }
        for (qsizetype j = i + 1; j < children.size(); ++j) {
            const QRect shared = geometry.intersected(children[j]->geometry());
            if (shared.width() > kTextSlack && shared.height() > kTextSlack)
                faults << QStringLiteral("overlaps its sibling by %1x%2: %3 and %4")
                              .arg(shared.width())
                              .arg(shared.height())
                              .arg(describeWidget(children[i]), describeWidget(children[j]));
        }
    }
}
} // namespace

QStringList layoutFaults(const QWidget *root)
{
    QStringList faults;
    QList<QWidget *> widgets = root->findChildren<QWidget *>();
    widgets.prepend(const_cast<QWidget *>(root));
    for (const QWidget *widget : std::as_const(widgets)) {
        if (!shows(widget, root))
            continue;
        if (const QString fault = textFault(widget); !fault.isEmpty())
            faults << fault + QStringLiteral(": ") + describeWidget(widget);
        // A frameless scroll area draws nothing when it holds the focus: a
        // Tab stop there looks like keys going nowhere.
        if (const auto *area = qobject_cast<const QScrollArea *>(widget);
            area && area->frameShape() == QFrame::NoFrame && (area->focusPolicy() & Qt::TabFocus))
            faults << QStringLiteral("a Tab stop that shows no focus: ") + describeWidget(widget);
        siblingFaults(widget, root, faults);
    }
    return faults;
}

QString LayoutFault::key() const
{
    static const QRegularExpression varying(QStringLiteral(
        R"( \(needs [0-9]+ px, has [0-9]+\)| by [0-9]+x[0-9]+| \(-?[0-9]+,-?[0-9]+ [0-9]+x[0-9]+ in [0-9]+x[0-9]+\)| to "[^"]*")"));
    return section + QStringLiteral(" | ") + QString(fault).remove(varying);
}

namespace {
constexpr QLatin1StringView kOpenFaultSeparator(" | ");

// The renders field holds suffixes only; a colon belongs to a fault.
bool namesRenders(QStringView field)
{
    return !field.trimmed().isEmpty() && !field.contains(u':');
}
} // namespace

bool OpenLayoutFaults::lists(const QString &key, const QString &render) const
{
    const auto found = renders.constFind(key);
    return found != renders.constEnd() && found->contains(render);
}

OpenLayoutFaults openLayoutFaults(const QString &file)
{
    OpenLayoutFaults open;
    QFile list(file);
    if (!list.open(QIODevice::ReadOnly | QIODevice::Text))
        return open;
    while (!list.atEnd()) {
        const QString line = QString::fromUtf8(list.readLine()).trimmed();
        if (line.isEmpty() || line.startsWith(u'#'))
            continue;
        const qsizetype split = line.lastIndexOf(kOpenFaultSeparator);
        const QStringView field
            = split < 0 ? QStringView() : QStringView(line).mid(split + kOpenFaultSeparator.size());
        if (!namesRenders(field)) {
            open.malformed << line;
            continue;
        }
        QSet<QString> &renders = open.renders[line.left(split)];
        for (const QStringView render : field.split(u' ', Qt::SkipEmptyParts))
            renders.insert(render.toString());
    }
    return open;
}

QString openFaultLine(const QString &key, const QStringList &renders)
{
    return key + kOpenFaultSeparator + renders.join(u' ');
}
