#pragma once
// Password hashes of program users: PBKDF2-HMAC-SHA256 with a random salt
// and the iteration count stored beside it:
//   "pbkdf2-sha256$<iterations>$<salt, base64>$<hash, base64>"
// A stored value of another form is the older engine HASH() of the
// password; TSecDM checks it once through the database and replaces it.

#include <QString>

namespace PasswordHash {

// Iterations of new hashes.
constexpr int DefaultIterations = 600000;

// A new hash of the password with a fresh random salt.
QString Make(const QString& password, int iterations = DefaultIterations);
// True for a value written by Make.
bool IsCurrentForm(const QString& stored);
// Checks a password against a value of the current form in constant time;
// false for any malformed value.
bool Verify(const QString& password, const QString& stored);
// Compares two texts in constant time (for equal lengths).
bool ConstantTimeEquals(const QByteArray& a, const QByteArray& b);

} // namespace PasswordHash
