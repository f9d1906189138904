/*
 * Gives each test a private copy of the database and a host whose callbacks read the fixture's own
 * members. SetUp connects them, tests then open windows through the context, and TearDown closes
 * the windows before releasing what they use. Exec and Scalar go through connections of their own,
 * so they work apart from the windows' transactions.
 */
#include "TechFormsDb.h"

#include <QCoreApplication>

namespace tech_forms_test {

void TechFormsDb::SetUp()
{
    ASSERT_TRUE(testing_support::LoadFbClient());
    ASSERT_TRUE(Dir.isValid());
    DbFile = Dir.filePath(QStringLiteral("work.fdb"));
    ASSERT_TRUE(testing_support::CopyDistributionDb(DbFile, true, false));
    Db = testing_support::OpenDb(DbFile);
    Vars = std::make_unique<TDBAttributesList>(Db.get(), nullptr);
    Vars->CurrentUserID = [] { return 1; };
    Vars->MayChangeGlobals = [] { return true; };
    Host.Database = [this] { return Db.get(); };
    Host.Settings = [this] { return static_cast<TAbstAttributesList*>(Vars.get()); };
    Host.WindowList = [this] { return &Windows; };
    // Privilege is read at each call, so a test sets it before opening the window.
    Host.PrivilegeAccess = [this](const QString&) { return Privilege; };
    Host.FolderAccess = [](TACLType, int) { return atAllAccess; };
    Host.WorkArea = [] { return nullptr; };
    Context.Database = [this] { return Db.get(); };
    Context.Browsers = &Host;
}

void TechFormsDb::TearDown()
{
    Windows.CloseAllWindows();
    Pump();
    // Browsers still alive go before Vars and Db, because the host hands out raw pointers to both.
    for (QWidget* w : QApplication::topLevelWidgets())
        if (auto* b = qobject_cast<TfmAbstDctBrowser*>(w))
            delete b;
    Vars.reset();
    Db.reset();
}

void TechFormsDb::Exec(const QString& sql, const QVariantList& params)
{
    const std::unique_ptr<TFbDatabase> own = testing_support::OpenDb(DbFile);
    testing_support::ExecSql(own.get(), sql, params);
}

QVariant TechFormsDb::Scalar(const QString& sql, const QVariantList& params)
{
    const std::unique_ptr<TFbDatabase> own = testing_support::OpenDb(DbFile);
    return testing_support::ScalarSql(own.get(), sql, params);
}

void TechFormsDb::SelectNode(TDBTreeView* tree, int key)
{
    tree->setCurrentIndex(tree->FindNode(key));
    // Called directly so that the test need not wait for the timer.
    tree->NavigationTimer();
    QApplication::processEvents();
}

std::vector<QString> TechFormsDb::BoxTexts() const
{
    std::vector<QString> texts;
    for (const TMessageBoxRequest& box : Boxes.Boxes())
        texts.push_back(box.Text);
    return texts;
}

void Pump()
{
    QCoreApplication::processEvents();
    // A plain processEvents can leave deferred deletes queued, so they are sent explicitly.
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    QCoreApplication::processEvents();
}

} // namespace tech_forms_test
