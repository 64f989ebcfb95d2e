// Fuzz entry point of the secret rule: the input as free text, as a URL, as
// a header value and as a body of the request log (JSON or not). Besides
// crashes and hangs it checks one property: a value put after a secret name
// on a line of its own never survives, whatever text comes before it.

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
    isSecretName(text.left(200));
    maskSecretsInUrl(QUrl(text, QUrl::TolerantMode));
    maskHeaderValue(u"Location", text);
    maskHeaderValue(text.left(64), text);
    logBodyFromText(text);
    sanitizeBody(logBodyFromText(text));
    return 0;
}
