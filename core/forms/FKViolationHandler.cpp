/*
 * Turns the database's refusal to delete a row into a warning that names the documents holding it.
 * The message is first cut into table and constraint names; these and the key then select the
 * documents, whose lines are joined into one text. Nothing is kept between calls.
 */
#include "core/forms/FKViolationHandler.h"

#include "core/Logger.h"
#include "localisation/LCStrings.h"
#include "platform/base/Format.h"

#include <QLocale>

namespace {
const QString kTableMarker = QStringLiteral("on table \"");
const QString kConstraintMarker = QStringLiteral("constraint \"");

// The text after `from` up to the next double quote.
QString QuotedNameAt(const QString& msg, qsizetype from)
{
    const qsizetype end = msg.indexOf(QLatin1Char('"'), from);
    // A name without a closing quote runs to the end of the message; either way at most 256
    // characters are kept.
    return (end < 0 ? msg.mid(from) : msg.mid(from, end - from)).left(256);
}
} // namespace

TFKViolationNames TfmFKViolationHandler::ParseMessage(const QString& msg)
{
    TFKViolationNames names;
    const qsizetype t = msg.indexOf(kTableMarker);
    if (t < 0)
        return names;
    names.DetailTable = QuotedNameAt(msg, t + kTableMarker.size());
    // Searches backwards from the table marker, so of two constraints named before it the nearer
    // one is taken.
    const qsizetype c = msg.lastIndexOf(kConstraintMarker, t);
    if (c >= 0)
        names.Constraint = QuotedNameAt(msg, c + kConstraintMarker.size());
    return names;
}

QString TfmFKViolationHandler::DependedObjectsList(TFbDatabase* db, const TFKViolationNames& names, int key)
{
    QString list;
    for (const TDependedDocument& d : DependedDocuments(db, names, key))
        list += d.TypeName + LC("№") + d.Number + QLatin1Char(' ') + LC("от") + QLatin1Char(' ') + DateToStr(d.Date)
                + QLatin1Char('\r');
    return list;
}

void TfmFKViolationHandler::ShowDependedObjects(TFbDatabase* db, const QString& keyField, const QString& msg, int key)
{
    Q_UNUSED(keyField);
    if (msg.isEmpty())
        return;
    const QString list = DependedObjectsList(db, ParseMessage(msg), key);
    if (!list.isEmpty())
        AppMessageBox(Fmt(LC("УДАЛЯЕМАЯ ЗАПИСЬ ПРИСУТСТВУЕТ В СЛЕДУЮЩИХ РЕЦЕПТАХ:\r\n%s"), list), CONFMSG_WARNING);
}
