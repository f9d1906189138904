/*
 * Builds Firebird data sets from SQL text whose parameters are given by position. OpenFIBSQL
 * forwards to OpenFIBSQLWithParams with no values; that function has NameBareParameters name the
 * bare markers of the select, binds the values in order and opens the set if asked. Insert, update
 * and delete texts are passed on unchanged.
 */
#include "core/QueryDataSets.h"

#include "core/Exceptions.h"
#include "platform/firebird/FbDatabase.h"

// One pass over the text that copies quoted parts and comments whole, so a "?" inside them is not
// counted. Example: a = ? AND b = '?' AND c = ? becomes a = :P_1 AND b = '?' AND c = :P_2.
QString NameBareParameters(const QString& sql)
{
    QString out;
    out.reserve(sql.size() + 16);
    int counter = 0;
    const int n = sql.size();
    for (int i = 0; i < n; ++i) {
        const QChar c = sql.at(i);
        if (c == QLatin1Char('\'') || c == QLatin1Char('"')) {
            // Quoted text or identifier, doubled quotes included.
            const int start = i++;
            while (i < n) {
                if (sql.at(i) == c) {
                    if (i + 1 < n && sql.at(i + 1) == c) {
                        i += 2;
                        continue;
                    }
                    break;
                }
                ++i;
            }
            // With no closing quote i equals n here, and mid() clips the length to the end of the
            // text.
            out += sql.mid(start, i - start + 1);
            continue;
        }
        if (c == QLatin1Char('-') && i + 1 < n && sql.at(i + 1) == QLatin1Char('-')) {
            const int end = sql.indexOf(QLatin1Char('\n'), i);
            const int stop = end < 0 ? n : end;
            out += sql.mid(i, stop - i);
            // One short of the stop, because the loop's ++i follows; the line break is then copied
            // as an ordinary character.
            i = stop - 1;
            continue;
        }
        if (c == QLatin1Char('/') && i + 1 < n && sql.at(i + 1) == QLatin1Char('*')) {
            const int end = sql.indexOf(QStringLiteral("*/"), i + 2);
            const int stop = end < 0 ? n : end + 2;
            out += sql.mid(i, stop - i);
            i = stop - 1;
            continue;
        }
        // A marker such as ?NAME already has a name and stays as it is.
        const bool named = i + 1 < n && (sql.at(i + 1).isLetter() || sql.at(i + 1) == QLatin1Char('_'));
        if (c == QLatin1Char('?') && !named) {
            out += QStringLiteral(":P_%1").arg(++counter);
            continue;
        }
        out += c;
    }
    return out;
}

IGCFIBDataSet OpenFIBSQLWithParams(TFbDatabase* db, const QString& selectSQL, const QVariantList& params,
                                   const QString& insertSQL, const QString& updateSQL,
                                   const QString& deleteSQL, TFbTransaction* tr, bool open)
{
    auto ds = std::make_shared<TpFIBDataSet>();
    ds->SetDatabase(db);
    ds->SetTransaction(tr ? tr : db->DefaultTransaction());
    ds->SetSelectSQL(NameBareParameters(selectSQL));
    ds->SetInsertSQL(insertSQL);
    ds->SetUpdateSQL(updateSQL);
    ds->SetDeleteSQL(deleteSQL);
    // Read only after the select text is set, since the parameters come from it. A select without
    // any accepts and ignores a non-empty list; otherwise 2 parameters with 3 values throw before
    // anything is opened.
    const auto& named = ds->Params();
    const int count = static_cast<int>(named.size());
    if (count != 0 && count != params.size())
        throw Exception(QStringLiteral("OpenFIBSQLWithParams: params count mismatch"));
    for (int i = 0; i < count; ++i) {
        const QVariant& value = params.at(i);
        // Empty text or bytes clear the parameter instead of being bound as an empty value.
        const bool emptyText = (value.typeId() == QMetaType::QString && value.toString().isEmpty())
            || (value.typeId() == QMetaType::QByteArray && value.toByteArray().isEmpty());
        if (emptyText)
            named[static_cast<size_t>(i)]->Clear();
        else
            named[static_cast<size_t>(i)]->SetValue(value);
    }
    if (open)
        ds->Open();
    return ds;
}

IGCFIBDataSet OpenFIBSQL(TFbDatabase* db, const QString& selectSQL, const QString& insertSQL,
                         const QString& updateSQL, const QString& deleteSQL, TFbTransaction* tr, bool open)
{
    return OpenFIBSQLWithParams(db, selectSQL, {}, insertSQL, updateSQL, deleteSQL, tr, open);
}
