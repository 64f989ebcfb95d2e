/*
 * Decodes Base64 text in two passes, the first only counting characters so that an oversized text
 * is refused before memory is spent on it, and maps a problem to the message shown for it.
 */
#include "ui/pdf/pdf_content.h"

#include "l10n/localizations.h"

DecodedPdfContent decodePdfContent(const QString &base64, qint64 maxBytes)
{
    // Every 4 characters are 3 bytes: the bound holds before anything is
    // copied or decoded.
    qsizetype characters = 0;
    for (QChar c : base64)
        characters += c.isSpace() ? 0 : 1;
    // Padding counts as well: "TQ==" is judged as 3 bytes though it decodes to 1.
    if (characters / 4 * 3 > maxBytes)
        return { {}, PdfContentProblem::tooLarge };
    QByteArray text;
    text.reserve(characters);
    for (QChar c : base64) {
        if (c.isSpace())
            continue;
        // The narrowing to char below would otherwise turn U+0141 into a valid "A".
        if (c.unicode() > 127)
            return { {}, PdfContentProblem::notBase64 };
        text += char(c.unicode());
    }
    while (text.size() % 4 != 0)
        text += '=';
    auto decoded = QByteArray::fromBase64Encoding(
        text, QByteArray::Base64Encoding | QByteArray::AbortOnBase64DecodingErrors);
    // Empty or blank text decodes without an error, so the isEmpty test is what refuses it.
    if (!decoded || decoded.decoded.isEmpty())
        return { {}, PdfContentProblem::notBase64 };
    return { std::move(decoded.decoded), PdfContentProblem::none };
}

QString pdfContentProblemMessage(PdfContentProblem problem)
{
    switch (problem) {
    case PdfContentProblem::none:
        return {};
    case PdfContentProblem::tooLarge:
        return t().pdfDocumentTooLarge(int(kMaxPdfDocumentBytes / (1024 * 1024)));
    case PdfContentProblem::notBase64:
    case PdfContentProblem::notPdf:
        break;
    }
    return t().somethingWentWrong();
}
