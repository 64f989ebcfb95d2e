// The update feed, the error-report endpoint and the feedback endpoint, so
// that the shell's services run their real HTTP path against the stand-in.
#include "demo_domains.h"

#include <QCryptographicHash>
#include <QJsonObject>

#include <openssl/evp.h>

namespace standin {

namespace {
// Plays the servers the shell's services call, steered and observed through one script object that
// the routes share with the test. The test sets the feed, a redirect or a signature on it and
// reads back the stages asked for and the reports received. The feed is signed with a key made at
// registration, whose public half is in the script. This default feed has a channel without items,
// so it offers no update.
const QByteArray kEmptyFeed
    = "<?xml version=\"1.0\" encoding=\"utf-8\"?>\n"
      "<rss version=\"2.0\" "
      "xmlns:sparkle=\"http://www.andymatuschak.org/xml-namespaces/sparkle\">"
      "<channel><title>Zadu Dizeva</title></channel></rss>\n";
using Key = std::shared_ptr<EVP_PKEY>;

// The shared pointer frees the key with EVP_PKEY_free once its last holder is gone.
Key makeKey()
{
    return Key(EVP_PKEY_Q_keygen(nullptr, nullptr, "ED25519"), &EVP_PKEY_free);
}

QByteArray publicKeyOf(const Key &key)
{
    // A raw Ed25519 public key is 32 bytes. The call takes the buffer's size through size and
    // writes the length back.
    QByteArray raw(32, '\0');
    size_t size = size_t(raw.size());
    EVP_PKEY_get_raw_public_key(key.get(), reinterpret_cast<unsigned char *>(raw.data()), &size);
    return raw.toBase64();
}

QByteArray signatureOf(const Key &key, const QByteArray &text)
{
    // The signature covers the 32-byte SHA-256 digest, not the text, so a verifier has to hash the
    // feed first.
    const QByteArray digest = QCryptographicHash::hash(text, QCryptographicHash::Sha256);
    QByteArray signature(64, '\0');
    size_t size = size_t(signature.size());
    EVP_MD_CTX *context = EVP_MD_CTX_new();
    // No digest is named, because Ed25519 hashes internally and OpenSSL refuses one here.
    EVP_DigestSignInit(context, nullptr, nullptr, nullptr, key.get());
    // Ed25519 signs in one call; OpenSSL has no update and final steps for it.
    EVP_DigestSign(context, reinterpret_cast<unsigned char *>(signature.data()), &size,
        reinterpret_cast<const unsigned char *>(digest.constData()), size_t(digest.size()));
    EVP_MD_CTX_free(context);
    return signature.toBase64();
}

} // namespace

QByteArray signatureByAnotherKey(const QByteArray &text)
{
    // A well-formed signature that does not match the script's public key, for trying a refusal.
    return signatureOf(makeKey(), text);
}

std::shared_ptr<ShellServicesScript> registerShellServicesDemo(Backend &backend)
{
    auto script = std::make_shared<ShellServicesScript>();
    script->feed = kEmptyFeed;
    const Key key = makeKey();
    script->publicKey = publicKeyOf(key);
    // Captures the key and not the script, which would otherwise hold itself alive.
    script->sign = [key](const QByteArray &text) { return signatureOf(key, text); };
    backend.route("GET", QStringLiteral("/dist/vexadizeva/{stage}/appcast.xml"),
        [script](const Request &, const PathParams &params) {
            // Noted before the redirect is considered, so redirected requests count too.
            script->feedStagesAsked.append(params.value(QStringLiteral("stage")));
            Reply reply;
            if (!script->feedRedirect.isEmpty()) {
                reply.status = 302;
                reply.headers.append({ "Location", script->feedRedirect.toEncoded() });
                return reply;
            }
            reply.body = script->feed;
            reply.contentType = "application/xml";
            return reply;
        });
    backend.route("GET", QStringLiteral("/dist/vexadizeva/{stage}/appcast.xml.sig"),
        [script](const Request &, const PathParams &) {
            Reply reply;
            // Signed when asked for, so a feed the test has changed still matches; a signature set
            // in the script takes its place.
            reply.body = script->signature.value_or(script->sign(script->feed));
            reply.contentType = "text/plain";
            return reply;
        });
    backend.route("POST", QStringLiteral("/error-reports"),
        [script](const Request &request, const PathParams &) {
            script->errorReports.append(request.json().toObject());
            return Reply::empty(202);
        });
    backend.route(
        "POST", QStringLiteral("/feedback"), [script](const Request &request, const PathParams &) {
            script->feedback.append(request.json().toObject());
            // Appended along with the body, so both lists share their indexes.
            script->feedbackSecrets.append(request.header("X-Api-Secret"));
            return Reply::empty(201);
        });
    return script;
}

} // namespace standin
