#pragma once
// What the choice controls share: their marks, the focus border, the tile
// frame, the text cut to its lines, and the key, size and focus rules.

#include <QColor>
#include <QFont>
#include <QRectF>
#include <QStringList>

class QAbstractButton;
class QKeyEvent;
class QPainter;
class QWidget;

namespace choices {

inline constexpr int kMarkSize = 18;
// The focus border: 2 wide with 2 inside it; 4 of plain padding without it,
// so the content does not move when it shows.
inline constexpr int kFocusFrame = 4;
inline constexpr int kTileHeight = 48;
inline constexpr int kDenseTileHeight = 42;

struct MarkColors {
    QColor side;
    QColor fill; // of a checked box, or of the selected radio dot
    QColor empty; // inside an unchecked box
    QColor check; // the tick and the dash
};

void paintCheckMark(
    QPainter &painter, const QRectF &box, Qt::CheckState state, const MarkColors &colors);
void paintRadioMark(QPainter &painter, const QRectF &box, bool selected, const MarkColors &colors);
// The border of a focused control, drawn inside `outer`.
void paintFocusBorder(QPainter &painter, const QRectF &outer, const QColor &color);

// A list tile: its background, outlined by the field border of its focus
// (focused or enabled, 2 wide).
void paintTileFrame(
    QPainter &painter, const QRectF &rect, const QColor &background, bool focused, qreal radius);
// Inside the tile's 8 of horizontal padding: the mark, a gap of 8, the title.
struct TileGeometry {
    QRectF mark;
    QRectF title;
};
TileGeometry tileGeometry(const QRectF &rect);

// The text broken into at most maxLines lines of the width; the last line
// ends in an ellipsis when text was left over.
QStringList elidedLines(const QString &text, const QFont &font, int width, int maxLines);

// Enter (either), or Space when spaceOnly: a key-down without modifiers.
bool isActivationKey(const QKeyEvent &event, bool spaceOnly = false);

// A size of the layout, scaled by the touch factor.
int scaled(double size);

// The checked flag of a button set from outside; an auto-exclusive radio
// button would otherwise refuse to be unchecked.
void setCheckedFromState(QAbstractButton *button, bool checked);

// Moves the keyboard focus to the nearest focusable widget below `from` in
// its window, preferring those that overlap it horizontally. False when
// nothing is below.
bool moveFocusDown(QWidget *from);
// Moves the keyboard focus to the next (or previous) widget in focus order
// that takes focus by Tab.
bool moveFocusInOrder(QWidget *from, bool next);

} // namespace choices
