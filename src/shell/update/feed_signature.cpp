/*
 * Checks an Ed25519 signature over the SHA-256 digest of a feed. Key and signature are decoded
 * from Base64 first, and a failure at any step gives false instead of an exception.
 */
#include "shell/update/feed_signature.h"

#include <QCryptographicHash>

#include <openssl/evp.h>

#include <memory>
#include <optional>

namespace {

constexpr int kPublicKeyBytes = 32;
constexpr int kSignatureBytes = 64;

std::optional<QByteArray> decodedBase64(const QByteArray &text, qsizetype size)
{
    // Trimming allows for a line break at the end of a signature file; other stray characters make
    // the decoding fail. The size is compared after decoding: 64 bytes arrive as 88 Base64
    // characters.
    const auto decoded
        = QByteArray::fromBase64Encoding(text.trimmed(), QByteArray::AbortOnBase64DecodingErrors);
    if (!decoded || decoded.decoded.size() != size)
        return std::nullopt;
    return decoded.decoded;
}

} // namespace

QByteArray feedDigest(const QByteArray &feed)
{
    return QCryptographicHash::hash(feed, QCryptographicHash::Sha256);
}

bool verifyFeedSignature(
    const QByteArray &feed, const QByteArray &signatureBase64, const QByteArray &publicKeyBase64)
{
    const auto key = decodedBase64(publicKeyBase64, kPublicKeyBytes);
    const auto signature = decodedBase64(signatureBase64, kSignatureBytes);
    if (!key || !signature)
        return false;
    const std::unique_ptr<EVP_PKEY, decltype(&EVP_PKEY_free)> publicKey(
        EVP_PKEY_new_raw_public_key(EVP_PKEY_ED25519, nullptr,
            reinterpret_cast<const unsigned char *>(key->constData()), size_t(key->size())),
        &EVP_PKEY_free);
    if (!publicKey)
        return false;
    const std::unique_ptr<EVP_MD_CTX, decltype(&EVP_MD_CTX_free)> context(
        EVP_MD_CTX_new(), &EVP_MD_CTX_free);
    // Ed25519 has its hash built in, so the digest type must be null here.
    if (!context
        || EVP_DigestVerifyInit(context.get(), nullptr, nullptr, nullptr, publicKey.get()) != 1)
        return false;
    const QByteArray digest = feedDigest(feed);
    // Only 1 means a match. OpenSSL answers 0 or a negative number for a mismatch or an error, and
    // a plain truth test would accept the negative ones.
    return EVP_DigestVerify(context.get(),
               reinterpret_cast<const unsigned char *>(signature->constData()),
               size_t(signature->size()),
               reinterpret_cast<const unsigned char *>(digest.constData()), size_t(digest.size()))
        == 1;
}
