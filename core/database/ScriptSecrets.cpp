/*
 * Replaces password values in script text by a fixed mask, either for a whole text or line by line
 * while a statement is being read. The line masker gathers the statement's lines and runs the
 * whole-text function over them, so StartStatement must be called before each new statement.
 */
#include "core/database/ScriptSecrets.h"

#include <QRegularExpression>
#include <algorithm>

QString MaskScriptSecrets(const QString& text)
{
    static const QRegularExpression credentialStatement(
        QStringLiteral("\\b(connect|create\\s+database|(create|alter|recreate)(\\s+or\\s+alter)?\\s+user)\\b"),
        QRegularExpression::CaseInsensitiveOption);
    // The closing quote is optional, so a value cut off by the end of the text is masked too, and
    // a doubled quote inside single quotes does not end the value. An unquoted value runs to a
    // blank or a semicolon.
    static const QRegularExpression anyValue(
        QStringLiteral("\\b(password)(\\s+)('(?:[^']|'')*'?|\"[^\"]*\"?|[^\\s;]+)"),
        QRegularExpression::CaseInsensitiveOption);
    static const QRegularExpression quotedValue(QStringLiteral("\\b(password)(\\s+)('(?:[^']|'')*'?|\"[^\"]*\"?)"),
                                                QRegularExpression::CaseInsensitiveOption);
    if (!text.contains(QLatin1String("password"), Qt::CaseInsensitive))
        return text;
    QString masked = text;
    // Outside credential statements a bare word after PASSWORD may be ordinary SQL, as in "select
    // password from t", and is left alone.
    const auto& pattern = credentialStatement.match(text).hasMatch() ? anyValue : quotedValue;
    masked.replace(pattern, QStringLiteral("\\1\\2'***'"));
    return masked;
}

QString TScriptLineMasker::MaskLine(const QString& line)
{
    const qsizetype from = std::max<qsizetype>(0, FSoFar.size() - 8);
    if (!FSoFar.isEmpty())
        FSoFar += QLatin1Char('\n');
    FSoFar += line;
    // Only the new text (and a word that the line break may have split)
    // is searched for the keyword.
    if (!FHasPassword)
        FHasPassword = QStringView(FSoFar).mid(from).contains(QLatin1String("password"), Qt::CaseInsensitive);
    if (!FHasPassword)
        return line;
    const QString masked = MaskScriptSecrets(FSoFar);
    // With "password" ending one line and the value on the next, the pattern keeps the line break,
    // so the part after the last break is the masked current line.
    return masked.mid(masked.lastIndexOf(QLatin1Char('\n')) + 1);
}
