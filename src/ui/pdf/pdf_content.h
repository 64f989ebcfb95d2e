#pragma once
// A PDF document that arrived as Base64 text, decoded and checked before
// any viewer opens: text that is no Base64, bytes that are no PDF, and
// documents beyond the size bound never reach the screen.

#include <QByteArray>
#include <QString>

// The largest document the client decodes and shows.
inline constexpr qint64 kMaxPdfDocumentBytes = 50LL * 1024 * 1024;

enum class PdfContentProblem { none, notBase64, tooLarge, notPdf };

struct DecodedPdfContent {
    QByteArray bytes = {}; // empty unless problem is none
    PdfContentProblem problem = PdfContentProblem::none;

    bool ok() const { return problem == PdfContentProblem::none; }
};

// White space removed (at the ends, and the line breaks of wrapped
// Base64), missing trailing "=" added, decoded with the standard
// alphabet. The size is judged from the text's length before anything is
// decoded. Whether the bytes are a readable PDF is for the viewer's
// document to say (notPdf is set by the viewer).
DecodedPdfContent decodePdfContent(const QString &base64, qint64 maxBytes = kMaxPdfDocumentBytes);

// The text to show for a problem in the active language.
QString pdfContentProblemMessage(PdfContentProblem problem);
