/*
 * Builds a dataset from its SQL texts, binds the select's values by position and hands it back as
 * a shared pointer. Bare question marks get names first, so that the values can be set through the
 * dataset's parameter list; the write statements are passed on unchanged.
 */
#include "core/database/QueryDataSets.h"

#include "platform/base/Exceptions.h"
#include "platform/firebird/FbDatabase.h"
#include "platform/firebird/FbScript.h"

QString NameBareParameters(const QString& sql)
{
    QString out;
    out.reserve(sql.size() + 16);
    int counter = 0;
    const qsizetype n = sql.size();
    for (qsizetype i = 0; i < n; ++i) {
        const QChar c = sql.at(i);
        if (const qsizetype end = SqlQuoteOrCommentEnd(sql, i); end > i) {
            out += sql.mid(i, end - i);
            // The loop's own increment then lands on `end`, the first character after the quoted
            // text or comment.
            i = end - 1;
            continue;
        }
        // A letter or "_" right after the mark makes it a named parameter, which is copied as it
        // stands: "a = ? and b = ?x and c = ?" becomes "a = :P_1 and b = ?x and c = :P_2".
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
    const auto& named = ds->Params();
    const int count = static_cast<int>(named.size());
    // Values for a select without parameters are ignored.
    if (count != 0 && count != params.size())
        throw Exception(QStringLiteral("OpenFIBSQLWithParams: params count mismatch"));
    for (int i = 0; i < count; ++i) {
        const QVariant& value = params.at(i);
        // An empty byte array is bound as NULL too, just like an empty text.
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
