#pragma once
// The update feed's signature: Ed25519 (OpenSSL's libcrypto) over the
// SHA-256 digest of the feed file exactly as downloaded. The signature is a
// detached file beside the feed ("appcast.xml.sig", the 64 signature bytes
// in Base64); the public key is the setting "update/publicKey" (the 32 raw
// key bytes in Base64), never built in.

#include <QByteArray>

// The SHA-256 digest the signature covers.
QByteArray feedDigest(const QByteArray &feed);

// Whether signatureBase64 is a valid Ed25519 signature of feedDigest(feed)
// by publicKeyBase64. False for any malformed key or signature.
bool verifyFeedSignature(
    const QByteArray &feed, const QByteArray &signatureBase64, const QByteArray &publicKeyBase64);
