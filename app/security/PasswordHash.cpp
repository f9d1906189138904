/*
 * Turns passwords into salted PBKDF2 texts and checks passwords against them. `Make` and `Verify`
 * share `Derive`; `Verify` takes salt, iteration count and hash length from the stored text, so
 * values made with other settings still check.
 */
#include "app/security/PasswordHash.h"

#include "platform/base/Exceptions.h"

#include <QByteArray>
#include <QStringList>
#include <openssl/crypto.h>
#include <openssl/evp.h>
#include <openssl/rand.h>

namespace PasswordHash {
namespace {

// Both the mark that `IsCurrentForm` looks for and the first of the four parts; changing it would
// make existing values unreadable.
const QString kPrefix = QStringLiteral("pbkdf2-sha256");
constexpr int kSaltBytes = 16;
constexpr int kHashBytes = 32;
// Values above this are refused as malformed, so that a damaged row cannot
// hang the sign-in.
constexpr int kMaxIterations = 10000000;

// Needs at least one iteration. A library failure throws, so a zero-filled result is never
// returned as a hash.
QByteArray Derive(const QByteArray& password, const QByteArray& salt, int iterations, int length)
{
    QByteArray out(length, '\0');
    if (PKCS5_PBKDF2_HMAC(password.constData(), static_cast<int>(password.size()),
                          reinterpret_cast<const unsigned char*>(salt.constData()), static_cast<int>(salt.size()),
                          iterations, EVP_sha256(), length, reinterpret_cast<unsigned char*>(out.data()))
        != 1)
        throw Exception(QStringLiteral("PBKDF2 failed"));
    return out;
}

} // namespace

// Base64 has no "$", so the text splits back into exactly four parts. With 600000 iterations it is
// 13 + 1 + 6 + 1 + 24 + 1 + 44 = 90 characters long.
QString Make(const QString& password, int iterations)
{
    QByteArray salt(kSaltBytes, '\0');
    if (RAND_bytes(reinterpret_cast<unsigned char*>(salt.data()), kSaltBytes) != 1)
        throw Exception(QStringLiteral("No random data for a password salt"));
    const QByteArray hash = Derive(password.toUtf8(), salt, iterations, kHashBytes);
    return QStringLiteral("%1$%2$%3$%4")
        .arg(kPrefix)
        .arg(iterations)
        .arg(QString::fromLatin1(salt.toBase64()), QString::fromLatin1(hash.toBase64()));
}

// Looks only at the prefix; a damaged value can pass here and still fail in `Verify`.
bool IsCurrentForm(const QString& stored)
{
    return stored.startsWith(kPrefix + QLatin1Char('$'));
}

bool Verify(const QString& password, const QString& stored)
{
    const QStringList parts = stored.split(QLatin1Char('$'));
    if (parts.size() != 4 || parts[0] != kPrefix)
        return false;
    bool ok = false;
    // Text that is not a number clears `ok`; a count of 0 or 10000001 is refused before any
    // hashing.
    const int iterations = parts[1].toInt(&ok);
    if (!ok || iterations < 1 || iterations > kMaxIterations)
        return false;
    const auto salt = QByteArray::fromBase64Encoding(parts[2].toLatin1(), QByteArray::AbortOnBase64DecodingErrors);
    const auto expected = QByteArray::fromBase64Encoding(parts[3].toLatin1(), QByteArray::AbortOnBase64DecodingErrors);
    if (!salt || !expected || salt.decoded.isEmpty() || expected.decoded.isEmpty())
        return false;
    const QByteArray actual =
        Derive(password.toUtf8(), salt.decoded, iterations, static_cast<int>(expected.decoded.size()));
    return ConstantTimeEquals(actual, expected.decoded);
}

bool ConstantTimeEquals(const QByteArray& a, const QByteArray& b)
{
    if (a.size() != b.size())
        return false;
    // `CRYPTO_memcmp` takes the same time wherever the first difference lies.
    return CRYPTO_memcmp(a.constData(), b.constData(), static_cast<size_t>(a.size())) == 0;
}

} // namespace PasswordHash
