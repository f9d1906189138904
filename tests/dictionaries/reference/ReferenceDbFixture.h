#pragma once
// A copy of the distribution database opened through the embedded engine,
// and the context the data modules and windows of the dictionaries are
// handed, made as the application makes its own: the working database, the
// program settings read from the copy's CFG table, a signed-in
// administrator, the versions of the shared lists and the owned
// dictionaries of the layers registered and loaded in their load order.
// A fixture of a layer above registers its layer's dictionaries too
// (RegisterLayer) and wires what its windows need (Wire).

#include "core/AttributesList.h"
#include "core/CustomerSwitches.h"
#include "core/DocListVersions.h"
#include "core/ProgramSettings.h"
#include "core/database/QueryHelpers.h"
#include "dictionaries/framework/AppContext.h"
#include "dictionaries/framework/OwnedDictionaries.h"
#include "dictionaries/reference/AltQltGroup.h"
#include "dictionaries/reference/Beast.h"
#include "dictionaries/reference/Currency.h"
#include "dictionaries/reference/FermentAddMatrix.h"
#include "dictionaries/reference/FermentCategory.h"
#include "dictionaries/reference/GuarantedQlt.h"
#include "dictionaries/reference/Measure.h"
#include "dictionaries/reference/PhytaseTensor.h"
#include "dictionaries/reference/Qlt.h"
#include "dictionaries/reference/RawContext.h"
#include "dictionaries/reference/ReferenceDictionaries.h"
#include "localisation/LangDct.h"
#include "platform/base/Format.h"
#include "platform/firebird/FbDatabase.h"
#include "platform/firebird/FbTransaction.h"
#include "tests/support/TestDb.h"
#include "tests/support/TestSupport.h"

#include <QDateTime>
#include <QLocale>
#include <QTemporaryDir>
#include <gtest/gtest.h>
#include <memory>

// The program settings of a database: its CFG rows over the defaults, as
// the application binds and reads them when it prepares a database.
class TDbProgramSettings : public TProgramSettings {
public:
    TDbProgramSettings(TFbDatabase* db, const QString& folder) : FVars(db, nullptr)
    {
        BindVListAttributes(FVars, TSettingsDefaults::Make(folder + QLatin1Char('/'), folder, folder,
                                                           QDateTime::currentDateTime(), QString()));
        FVars.Load();
    }
    TAbstAttributesList* SettingsVars() const override { return &FVars; }
    TFbDatabase* SettingsDatabase() const override { return FVars.db(); }
    // A setting by its variable's name (for those without a setter).
    void Set(const char* name, const QVariant& value) { SetVar(name, value); }

private:
    mutable TDBAttributesList FVars;
};

class ReferenceDbTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        ASSERT_TRUE(Dir.isValid());
        ASSERT_TRUE(testing_support::LoadFbClient());
        // Numbers, dates and the order of names as the Russian interface
        // has them, as the application sets them for its language.
        FSavedFormats = FormatSettings();
        FSavedLocale = QLocale();
        ApplyUILanguageLocale(1);
        DbFile = Dir.filePath(QStringLiteral("work.fdb"));
        ASSERT_TRUE(testing_support::CopyDistributionDb(DbFile, WithDemoRecipes()));
        for (const QString& sql : BeforeStart())
            Exec(sql);
        Db = testing_support::OpenDb(DbFile);
        ASSERT_TRUE(Db);
        Settings = std::make_unique<TDbProgramSettings>(Db.get(), Dir.path());
        Versions = std::make_unique<TDocListVersions>(DocLists, [this] { return Db.get(); });
        Context.Database = [this] { return Db.get(); };
        Context.CurrentUserID = [this] { return UserID; };
        Context.HasFullAccess = [](const QString&) { return true; };
        Context.CurrentUserIsAdmin = [] { return true; };
        Context.DebugMode = [this] { return DebugMode; };
        Context.Settings = Settings.get();
        Context.DocLists = Versions.get();
        Customer.Read(Db.get());
        Context.Customer = &Customer;
        // The event log's rows, as the application writes them.
        Context.WriteEventLog = [this](const QString& message, const QString& context, int type, TFbTransaction* transaction) {
            std::unique_ptr<TFbTransaction> own;
            if (!transaction) {
                own = CreateReadCommittedTransaction(Db.get());
                transaction = own.get();
            }
            ExecFIBSQL(Db.get(),
                       QStringLiteral("insert into LOG_MESSAGES (MOMENT, LMT_ID, PB_USER, CONTEXT, MSG) "
                                      "values (current_timestamp, ?, 'SYSDBA', ?, ?)"),
                       {type, context, message}, transaction);
            if (own)
                own->Commit();
        };
        RegisterLayer();
        Dictionaries = std::make_unique<TOwnedDictionaries>(Context, Records);
        Context.Dictionaries = Dictionaries.get();
        Wire();
        Dictionaries->LoadDictionaries({});
        // The versions as they stand now are where the checks start from.
        for (TDocumentListType list : DocLists.Registered())
            Versions->CheckDocumentListIsInvalid(list);
    }
    void TearDown() override
    {
        if (Dictionaries)
            Dictionaries->FreeAll();
        Context.Dictionaries = nullptr;
        Dictionaries.reset();
        Settings.reset();
        Db.reset();
        EditFormatSettings() = FSavedFormats;
        QLocale::setDefault(FSavedLocale);
    }

    // The dictionaries of the layers under test, registered as the
    // application's start registers them.
    virtual void RegisterLayer()
    {
        RegisterReferenceDictionaries(Records);
        RegisterReferenceDocumentLists(DocLists);
    }
    // What the layer's windows need of the context, before the dictionaries load.
    virtual void Wire() {}
    // Statements run on the copy before it is opened.
    virtual QStringList BeforeStart() const { return {}; }
    // The copy holds the demo recipes, as a new user's archive does.
    virtual bool WithDemoRecipes() const { return false; }

    // The context as the raw materials ask for it.
    IRawContext& RawContext() { return RawView; }
    // An owned dictionary of the context, typed.
    template <class T>
    T* Dct(TOwnedDctKey slot) const
    {
        return Context.Dct<T>(slot);
    }
    // The reference dictionaries of the context.
    TMeasureDct* MeasureDct() const { return Dct<TMeasureDct>(OwnedDct::MeasureDct); }
    TCurrencyDct* CurrencyDct() const { return Dct<TCurrencyDct>(OwnedDct::CurrencyDct); }
    TQltDct* QltDct() const { return Dct<TQltDct>(OwnedDct::QltDct); }
    TAltQltGroupDct* AltQltGroupDct() const { return Dct<TAltQltGroupDct>(OwnedDct::AltQltGroupDct); }
    TGuarantedQltDct* GuarantedQltDct() const { return Dct<TGuarantedQltDct>(OwnedDct::GuarantedQltDct); }
    TUserBeastDct* UserBeastDct() const { return Dct<TUserBeastDct>(OwnedDct::UserBeastDct); }
    TFermentCategoryDct* FermentCategoryDct() const { return Dct<TFermentCategoryDct>(OwnedDct::FermentCategoryDct); }
    TFermentAddMatrixDct* FermentMatrixDct() const { return Dct<TFermentAddMatrixDct>(OwnedDct::FermentMatrixDct); }
    TPhytaseTensorListVersionDct* PhytaseTensorDct() const
    {
        return Dct<TPhytaseTensorListVersionDct>(OwnedDct::PhytaseTensorDct);
    }
    // Made and loaded on its first use, as the application's.
    TBeastDct* BeastDct() const { return Context.FirstUseDct<TBeastDct>(OwnedDct::BeastDct); }
    TFbDatabase* MainDb() const { return Db.get(); }
    // Another connection to the copy.
    std::unique_ptr<TFbDatabase> OpenDb() const { return testing_support::OpenDb(DbFile); }
    // A statement in a committed transaction of its own (on `db`, or a connection of its own).
    void Exec(const QString& sql, const QVariantList& params = {}, TFbDatabase* db = nullptr)
    {
        const std::unique_ptr<TFbDatabase> own = db ? nullptr : OpenDb();
        testing_support::ExecSql(db ? db : own.get(), sql, params);
    }
    QVariant Scalar(const QString& sql, const QVariantList& params = {}, TFbDatabase* db = nullptr)
    {
        const std::unique_ptr<TFbDatabase> own = db ? nullptr : OpenDb();
        return testing_support::ScalarSql(db ? db : own.get(), sql, params);
    }
    int Count(const QString& sql, const QVariantList& params = {}) { return Scalar(sql, params).toInt(); }

    QTemporaryDir Dir;
    QString DbFile;
    std::unique_ptr<TFbDatabase> Db;
    std::unique_ptr<TDbProgramSettings> Settings;
    // The kinds of document lists the layers under test register.
    TDocumentListRegistry DocLists;
    // The records of the layers' dictionaries, as the application keeps them.
    TOwnedDctRegistry Records;
    std::unique_ptr<TDocListVersions> Versions;
    std::unique_ptr<TOwnedDictionaries> Dictionaries;
    TAppContext Context;
    TAppRawContext RawView{Context};
    TCustomerSwitches Customer;
    TFormatSettings FSavedFormats;
    QLocale FSavedLocale;
    // The signed-in user (the administrator of a new database).
    int UserID = 1;
    bool DebugMode = false;
};
