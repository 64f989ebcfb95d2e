// Fuzz entry point of the secret rule: the input as free text, as a URL, as
// a header value and as a body of the request log (JSON or not). Besides
// crashes and hangs it checks two properties: a value put after a secret
// name, and card data written in words, on a line of their own never
// survive, whatever text comes before them.

#include "fuzz_main.h"

#include "api/devtools/http_log_repository.h"
#include "foundation/secret_masking.h"
#include "foundation/secret_masking_url.h"
#include "wire/core/secret_text.h"

#include <QUrl>

#include <cstdlib>

extern "C" int LLVMFuzzerTestOneInput(const uint8_t *data, size_t size)
{
    const QByteArray bytes(reinterpret_cast<const char *>(data), qsizetype(size));
    const QString text = QString::fromUtf8(bytes);

    maskSecretsInText(text);
    const QString marker = QStringLiteral("Zq7xK2mW9p");
    for (const QString &probe : { text + QStringLiteral("\npassword: ") + marker,
             text + QStringLiteral("\n{\"token\": \"") + marker + QStringLiteral("\"}") }) {
        if (maskSecretsInText(probe).contains(marker))
            std::abort();
    }
    // Card data in words on a line of its own: the number with any
    // separator, the security code and the expiry after their words.
    const QString card
        = maskSecretsInText(text + QStringLiteral("\ncard 4111.1111.1111.1111 cvc 987 exp 12/29"));
    const QStringView lastLine = QStringView(card).mid(card.lastIndexOf(u'\n') + 1);
    if (lastLine.contains(u"1111") || lastLine.contains(u"987") || lastLine.contains(u"12/29"))
        std::abort();
    isSecretName(text.left(200));
    maskSecretsInUrl(QUrl(text, QUrl::TolerantMode));
    maskHeaderValue(u"Location", text);
    maskHeaderValue(text.left(64), text);
    logBodyFromText(text);
    sanitizeBody(logBodyFromText(text));
    return 0;
}
