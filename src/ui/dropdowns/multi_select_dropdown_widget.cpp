/*
 * Shows the ticked items as chips on a painted face and lets the user change them in a
 * DropdownMenu of check-box rows. A key or left press on the face leads to openMenu, which builds
 * the rows from m_labels and m_selection. The menu's chosen signal then runs toggle, which updates
 * the selection, the open row and the chips before calling notifyChanged. Items are known here
 * only by their position in m_labels; the template turns positions back into items.
 */
#include "ui/dropdowns/multi_select_dropdown_widget.h"

#include "ui/keys/key_router.h"
#include "ui/theme/app_theme.h"
#include "ui/widgets/choices/choice_support.h"

#include <QKeyEvent>
#include <QMouseEvent>
#include <QPainter>
#include <QVBoxLayout>

namespace {
constexpr int kFaceHeight = 56;
constexpr int kPadding = 16;
constexpr double kRadius = 8;
constexpr int kChipGap = 4;
constexpr int kMenuMaxHeight = 250;
} // namespace

// Paints the chips (or "-") inside the bordered face.
class MultiSelectFace : public QWidget {
public:
    explicit MultiSelectFace(QWidget *parent)
        : QWidget(parent)
    {
        setFocusPolicy(Qt::StrongFocus);
        setFixedHeight(choices::scaled(kFaceHeight));
        setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Fixed);
        // The height is taken again along with the repaint, so that a changed scale takes effect
        // too.
        connect(&ThemeController::instance(), &ThemeController::themeChanged, this, [this] {
            setFixedHeight(choices::scaled(kFaceHeight));
            update();
        });
    }
    // A plain field: whoever assigns it once the face is on screen must also call update().
    QStringList chips;

protected:
    // The border's colour and width follow hasFocus(), so gaining and losing focus both need a
    // repaint.
    void focusInEvent(QFocusEvent *) override { update(); }
    void focusOutEvent(QFocusEvent *) override { update(); }
    void paintEvent(QPaintEvent *) override
    {
        QPainter painter(this);
        painter.setRenderHint(QPainter::Antialiasing);
        const ColorTheme &c = themeColors();
        painter.setPen(QPen(hasFocus() ? c.focusedBorder() : c.border, hasFocus() ? 2 : 1));
        painter.setBrush(c.inputFieldBackground());
        painter.drawRoundedRect(QRectF(rect()).adjusted(1, 1, -1, -1), kRadius, kRadius);
        const QRect inner = rect().adjusted(kPadding, 0, -kPadding, 0);
        // Chips run in a single row without wrapping; whatever passes the right padding is cut
        // off.
        painter.setClipRect(inner);
        if (chips.isEmpty()) {
            painter.setFont(themeText().titleMedium.font());
            painter.setPen(c.hint);
            painter.drawText(inner, Qt::AlignVCenter | Qt::AlignLeft, QStringLiteral("-"));
            return;
        }
        QFont font = themeText().bodySmall.font();
        font.setPixelSize(choices::scaled(12));
        painter.setFont(font);
        const QFontMetrics metrics(font);
        int x = inner.left();
        // With a font height of 15 a chip is 27 high, and in a face 56 high it starts at (56 - 27)
        // / 2 = 14.
        const int chipHeight = metrics.height() + 12;
        const int y = (height() - chipHeight) / 2;
        for (const QString &chip : chips) {
            // A text 40 wide gives a chip 60 wide, with 10 to spare on each side, and the next
            // chip starts 64 further on.
            const int w = metrics.horizontalAdvance(chip) + 20;
            const QRectF box(x, y, w, chipHeight);
            painter.setPen(Qt::NoPen);
            painter.setBrush(c.focusedBackground());
            painter.drawRoundedRect(box, chipHeight / 2.0, chipHeight / 2.0);
            painter.setPen(c.onSurface);
            painter.drawText(box, Qt::AlignCenter, chip);
            x += w + kChipGap;
        }
    }
};

// Every number in initial must be a valid position in labels, since chipTexts() looks them up with
// at(). The template's positionsOf sees to this by leaving out items it cannot find, and it drops
// duplicates as well.
MultiSelectDropdownCore::MultiSelectDropdownCore(
    QStringList labels, QList<int> initial, QString searchHintText, QWidget *parent)
    : QWidget(parent)
    , m_labels(std::move(labels))
    , m_selection(std::move(initial))
    , m_searchHint(std::move(searchHintText))
    , m_face(new MultiSelectFace(this))
{
    auto *column = new QVBoxLayout(this);
    column->setContentsMargins(0, 0, 0, 0);
    column->addWidget(m_face);
    m_face->chips = chipTexts();
    m_face->setAccessibleName(m_searchHint);
    m_face->installEventFilter(this);
    setFocusProxy(m_face);
    addKeyHandler(m_face, [this](const QKeyEvent &event) {
        // Down opens the menu as well as Enter and Space.
        const bool opens = event.type() == QEvent::KeyPress && !event.isAutoRepeat()
            && (event.modifiers() & ~Qt::KeypadModifier) == Qt::NoModifier
            && (event.key() == Qt::Key_Return || event.key() == Qt::Key_Enter
                || event.key() == Qt::Key_Space || event.key() == Qt::Key_Down);
        if (!opens)
            return KeyResult::ignored;
        openMenu();
        return KeyResult::handled;
    });
}

MultiSelectDropdownCore::~MultiSelectDropdownCore()
{
    if (m_menu) {
        // The closed handler would give focus to the face of a widget that is going away, so it is
        // cut off before the menu is dismissed.
        disconnect(m_menu, nullptr, this, nullptr);
        m_menu->dismiss();
    }
}

QWidget *MultiSelectDropdownCore::face() const
{
    return m_face;
}

QStringList MultiSelectDropdownCore::chipTexts() const
{
    QStringList out;
    for (int at : m_selection)
        out << m_labels.at(at);
    return out;
}

bool MultiSelectDropdownCore::eventFilter(QObject *watched, QEvent *event)
{
    if (watched == m_face && event->type() == QEvent::MouseButtonPress
        && static_cast<QMouseEvent *>(event)->button() == Qt::LeftButton) {
        m_face->setFocus(Qt::MouseFocusReason);
        openMenu();
        return true;
    }
    return false;
}

void MultiSelectDropdownCore::openMenu()
{
    // While a menu is up, a further press or key on the face leaves it as it is.
    if (m_menu || !window())
        return;
    DropdownMenu::Args args;
    args.searchable = true;
    args.searchHintText = m_searchHint;
    args.maxHeight = kMenuMaxHeight;
    args.padding = 4;
    args.radius = 14;
    // The index given to each row is its position in m_labels, and chosen passes it to toggle,
    // which can use it in m_selection unchanged.
    for (int i = 0; i < m_labels.size(); ++i) {
        args.entries << DropdownMenuItem::Args { .index = i,
            .label = m_labels.at(i),
            .shownText = m_labels.at(i),
            .selected = m_selection.contains(i),
            .checkbox = true };
    }
    m_menu = new DropdownMenu(m_face, std::move(args));
    connect(m_menu, &DropdownMenu::chosen, this, &MultiSelectDropdownCore::toggle);
    connect(m_menu, &DropdownMenu::closed, this, [this] {
        // Cleared by hand rather than left to the QPointer, which waits for the menu's deletion;
        // isMenuOpen() is false at once and the menu can be opened again.
        m_menu = nullptr;
        m_face->setFocus(Qt::PopupFocusReason);
    });
    m_menu->show();
    m_menu->raise();
    m_menu->focusFirst();
}

void MultiSelectDropdownCore::closeMenu()
{
    if (m_menu)
        m_menu->dismiss();
}

void MultiSelectDropdownCore::toggle(int index)
{
    if (index < 0)
        return;
    // The order of ticking is kept: from {2, 0}, toggling 1 gives {2, 0, 1}, and toggling 2 then
    // gives {0, 1}. Ticking 2 again puts it last.
    const bool ticked = !m_selection.contains(index);
    if (ticked)
        m_selection << index;
    else
        m_selection.removeAll(index);
    // The rows were filled when the menu opened and do not follow m_selection, so the open row is
    // updated in place.
    if (m_menu) {
        for (DropdownMenuItem *item : m_menu->items()) {
            if (item->index() == index)
                item->setSelectedEntry(ticked);
        }
    }
    m_face->chips = chipTexts();
    m_face->update();
    // Comes last because the caller's onChanged runs from here and should find selection, row and
    // chips in agreement.
    notifyChanged();
}
