#pragma once
// The kit's own fonts, embedded in the binary: IBM Plex Sans and Mono in the
// weights the text theme uses, and the Material icon font. Start-up (the
// client, the gallery, the screens program, the tests) calls loadKitFonts()
// once after creating the application; text styles then find "IBM Plex Sans"
// and "IBM Plex Mono" by name. A build made without the fetched Plex files
// falls back to DejaVu Sans and says so once.

#include <QByteArray>
#include <QString>

struct KitFontsStatus {
    bool plex = false; // both Plex families registered
    bool icons = false; // the icon font registered
};

// Registers the embedded fonts with the application's font database; later
// calls answer the first call's result.
KitFontsStatus loadKitFonts();

// The family name the icon font registered under.
QString kitIconFontFamily();

// The plain TrueType/OpenType form of a WOFF 1.0 file (what every platform's
// font database takes), or an empty array when the data is not a
// well-formed WOFF file.
QByteArray sfntFromWoff(const QByteArray &woff);
