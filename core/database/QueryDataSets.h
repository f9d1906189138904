#pragma once
// Datasets opened by one call, freed with their last reference: the
// dataset side of the query helpers.

#include "platform/dataset/FIBDataSet.h"

#include <QString>
#include <QVariantList>
#include <memory>

class TFbDatabase;
class TFbTransaction;

using IGCFIBDataSet = std::shared_ptr<TpFIBDataSet>;

// A dataset over `selectSQL` on `db`, in `tr` or else the database's default
// transaction, with the write statements that are not empty. The values
// bind to the select's parameters in order ("?" or named; a name used twice
// is one parameter); an empty text binds as NULL. A select with n > 0
// parameters and a list of another length raises
// "OpenFIBSQLWithParams: params count mismatch" before anything runs.
IGCFIBDataSet OpenFIBSQLWithParams(TFbDatabase* db, const QString& selectSQL, const QVariantList& params,
                                   const QString& insertSQL = {}, const QString& updateSQL = {},
                                   const QString& deleteSQL = {}, TFbTransaction* tr = nullptr,
                                   bool open = true);
IGCFIBDataSet OpenFIBSQL(TFbDatabase* db, const QString& selectSQL, const QString& insertSQL = {},
                         const QString& updateSQL = {}, const QString& deleteSQL = {},
                         TFbTransaction* tr = nullptr, bool open = true);

// Gives every bare "?" of a statement a name of its own (":P_1", ":P_2", ...)
// so that positional values can be bound by name; quoted text and comments
// are left alone.
QString NameBareParameters(const QString& sql);
