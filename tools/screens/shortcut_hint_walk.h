#pragma once
// The walk over every shortcut hint the screens show: each section of the
// gallery is built, the keycaps it shows are read off its hint widgets
// (a button's keycap, a hint in running text) and turned back into their
// keys through the shortcut table's own labels, and each key is pressed on
// a fresh build of that section, as the user would, where the focus rests.
// A key whose press changes nothing (no picture, no window opened or
// closed, no request to the backend, no focus moved) is listed: its hint
// promises what the screen does not do. Kit components shown on their own
// (GalleryPage) are no screen and bind nothing: they are left out.

#include "ui/keys/shortcuts.h"

#include <QRegularExpression>
#include <QStringList>

#include <optional>

// The shortcut whose hint reads label ("Ctrl ⏎", "esc", "⇧P"), from every
// key the table can spell; none for a text that no shortcut writes.
std::optional<ShortcutConfig> shortcutFromHintLabel(const QString &label);

// The keycap texts the visible hints inside root show, once each, with the
// widget that shows it; hints on disabled buttons are left out (their key
// is silent on purpose).
struct ShownHint {
    QString label;
    QString shownBy;
};
QList<ShownHint> shownShortcutHints(const QWidget *root);

struct HintWalk {
    int pressed = 0;
    QStringList problems; // one line each: section, key, the widget showing it
};

// Walks the sections whose name matches only (every section for an empty
// pattern), every k-th of n from the shard's own on.
HintWalk walkShortcutHints(const QRegularExpression &only, int shardIndex, int shardCount);
