#pragma once
// The kit's own fonts, embedded in the binary: IBM Plex Sans and Mono in the
// weights the text theme uses, and the Material icon font. Start-up (the
// client, the gallery, the screens program, the tests) calls loadKitFonts()
// once after creating the application; text styles then find "IBM Plex Sans"
// and "IBM Plex Mono" by name. A build made without the fetched Plex files,
// or one whose files fail to load, falls back to DejaVu Sans and says so
// once.

#include <QString>
#include <QStringList>

struct KitFontsStatus {
    bool plex = false; // both Plex families registered
    bool icons = false; // the icon font registered
};

// Registers the embedded fonts with the application's font database; later
// calls answer the first call's result.
KitFontsStatus loadKitFonts();

// The family name the icon font registered under.
QString kitIconFontFamily();

// Registers the Plex font files (plain TrueType) with the font database, all
// or none: when one of them fails to load, those already registered are
// removed again, text falls back to DejaVu Sans and one line says so. The
// families registered, or none.
QStringList registerPlexFonts(const QStringList &files);
