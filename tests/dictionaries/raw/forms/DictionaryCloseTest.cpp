// What closing a dictionary window does to the edits: OK writes them,
// "Отмена" drops them after a question (and a reopened window proves it),
// and closing one window never drops what another open window holds unsaved.
#include "tests/dictionaries/raw/forms/RawDbFixture.h"
#include "tests/dictionaries/framework/browsers/OpenBrowsers.h"

#include "core/forms/FormSupport.h"
#include "dictionaries/raw/forms/RawDict.h"
#include "dictionaries/raw/forms/RawPropsFrame.h"
#include "dictionaries/raw/forms/RawQltDM.h"
#include "dictionaries/raw/forms/RawQltFrame.h"
#include "dictionaries/reference/Qlt.h"
#include "dictionaries/reference/forms/QltDict.h"
#include "platform/grid/DBGridEh.h"

#include <QAction>
#include <QApplication>
#include <QComboBox>
#include <QLineEdit>
#include <QPointer>
#include <QPushButton>

namespace {

using namespace DemoRaw;

constexpr int CrudeProtein = 7;

class DictionaryClose : public RawDbTest {
protected:
    void SetUp() override
    {
        RawDbTest::SetUp();
        SetDBDeveloperMode(true); // the shipped raws and nutrients take edits
    }
    void TearDown() override
    {
        std::vector<QPointer<QWidget>> open;
        for (QWidget* w : QApplication::topLevelWidgets())
            if (qobject_cast<TfmRawDict*>(w) || qobject_cast<TfmAbstDctBrowser*>(w))
                open.emplace_back(w);
        for (const QPointer<QWidget>& w : open)
            delete w.data();
        SetDBDeveloperMode(false);
        RawDbTest::TearDown();
    }
    TfmRawDict* OpenRaws(int rawID)
    {
        TfmRawDict* b = ShowBrowser<TfmRawDict>(AppContext(), nullptr);
        QApplication::processEvents();
        b->SetActiveControl(b->dgrDDB);
        b->DctDM()->SetFilterByBeast(false);
        b->DctDM()->RefreshDctData(GrainsGroup, QString());
        b->DctDM()->SetCurrDctObjID(rawID);
        b->ShowCurrentRaw();
        return b;
    }
    static TDataSet& Values(TfmRawDict* b) { return b->frmRawProps->frmRawQlt->RawQltDM()->mdsRawQlt; }
    // Types a value of a nutrient into the raw's panel.
    static void SetValue(TfmRawDict* b, int qltID, const char* text)
    {
        ASSERT_TRUE(Values(b).Locate(QStringLiteral("QLT_ID"), qltID));
        Values(b).Edit();
        Values(b).FieldByName(QStringLiteral("QLT_VAL")).SetText(QString::fromLatin1(text));
        Values(b).Post();
    }
    static double Value(TfmRawDict* b, int qltID)
    {
        return Values(b).Lookup(QStringLiteral("QLT_ID"), qltID, QStringLiteral("QLT_VAL")).toDouble();
    }
    static void Close(QPushButton* button)
    {
        button->click();
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    }
    double StoredValue(int rawID, int qltID)
    {
        return Scalar(QStringLiteral("select QLT_VAL from RAW_QLT where RAW_ID = ? and QLT_ID = ?"), {rawID, qltID}).toDouble();
    }
    // A new nutrient made in the nutrient window's dialog (in memory).
    static void AddNutrient(TfmQltDict* b, const QString& name)
    {
        b->QltDM()->SetCurrDctObjID(CrudeProtein);
        TModalDriverScope driver([name](QDialog& dialog) {
            auto* editor = dynamic_cast<TfmQltEntryEditor*>(&dialog);
            ASSERT_NE(editor, nullptr);
            editor->edtName->setText(name);
            editor->edtShortName->setText(name.left(6));
            editor->cbxMeasure->setCurrentIndex(editor->cbxMeasure->findData(4));
            editor->cbxRacionMeasure->setCurrentIndex(editor->cbxRacionMeasure->findData(12));
            editor->cbxPremixMeasure->setCurrentIndex(editor->cbxPremixMeasure->findData(6));
            editor->bbOK->click();
            EXPECT_FALSE(editor->isVisible());
        });
        b->SetActiveControl(b->dgrDDB);
        b->acAdd->trigger();
    }
    int StoredNutrients(const QString& name)
    {
        return Scalar(QStringLiteral("select count(*) from V_QLT_DICT where QLT_NAME = ?"), {name}).toInt();
    }
};

TEST_F(DictionaryClose, AValueCancelledInTheRawWindowIsGoneWhenItOpensAgainAndOkKeepsIt)
{
    const double stored = StoredValue(Maize, CrudeProtein);
    TfmRawDict* b = OpenRaws(Maize);
    ASSERT_FALSE(b->frmRawProps->ReadOnly());
    SetValue(b, CrudeProtein, "31.5");
    ASSERT_DOUBLE_EQ(Value(b, CrudeProtein), 31.5);

    // "Отмена" drops the value.
    Boxes.SetAnswer(TMsgAnswer::Yes);
    QPointer<TfmRawDict> open(b);
    Close(b->bbCancel);
    EXPECT_FALSE(open);
    EXPECT_DOUBLE_EQ(StoredValue(Maize, CrudeProtein), stored);

    b = OpenRaws(Maize);
    EXPECT_DOUBLE_EQ(Value(b, CrudeProtein), stored);
    SetValue(b, CrudeProtein, "32.5");
    Close(b->bbOk);
    EXPECT_DOUBLE_EQ(StoredValue(Maize, CrudeProtein), 32.5);
    b = OpenRaws(Maize);
    EXPECT_DOUBLE_EQ(Value(b, CrudeProtein), 32.5);
}

TEST_F(DictionaryClose, CancelInTheNutrientWindowDropsANewNutrientAndOkStoresIt)
{
    auto* b = testing_support::OpenBrowser<TfmQltDict>(App->Context());
    AddNutrient(b, QStringLiteral("Тестовый показатель"));
    ASSERT_EQ(b->QltDM()->CurrQlt()->Name(), QStringLiteral("Тестовый показатель"));
    Boxes.SetAnswer(TMsgAnswer::Yes);
    Close(b->bbCancel);
    EXPECT_EQ(StoredNutrients(QStringLiteral("Тестовый показатель")), 0);
    b = testing_support::OpenBrowser<TfmQltDict>(App->Context());
    EXPECT_FALSE(b->DefaultDataSet()->Locate(QStringLiteral("QLT_NAME"), QStringLiteral("Тестовый показатель")));
    AddNutrient(b, QStringLiteral("Тестовый показатель"));
    Close(b->bbOk);
    EXPECT_EQ(StoredNutrients(QStringLiteral("Тестовый показатель")), 1);
}

TEST_F(DictionaryClose, ClosingTheRawWindowKeepsTheNutrientAnotherWindowHoldsUnsaved)
{
    auto* nutrients = testing_support::OpenBrowser<TfmQltDict>(App->Context());
    AddNutrient(nutrients, QStringLiteral("Новый показатель"));
    TQltDctItem* added = nutrients->QltDM()->CurrQlt();
    ASSERT_EQ(added->Name(), QStringLiteral("Новый показатель"));

    // A raw edited and saved: the dictionaries built on the raws are read again, the nutrients not.
    TfmRawDict* raws = OpenRaws(Maize);
    SetValue(raws, CrudeProtein, "30.5");
    Close(raws->bbOk);
    EXPECT_DOUBLE_EQ(StoredValue(Maize, CrudeProtein), 30.5);
    ASSERT_EQ(nutrients->QltDM()->CurrQlt(), added);
    EXPECT_TRUE(nutrients->DefaultDataSet()->Locate(QStringLiteral("QLT_NAME"), QStringLiteral("Новый показатель")));

    // Opened and closed with nothing changed, and cancelled: still there.
    raws = OpenRaws(Wheat);
    Close(raws->bbOk);
    raws = OpenRaws(Wheat);
    Close(raws->bbCancel);
    EXPECT_TRUE(nutrients->DefaultDataSet()->Locate(QStringLiteral("QLT_NAME"), QStringLiteral("Новый показатель")));

    // The nutrient window's OK stores what its grid shows.
    Close(nutrients->bbOk);
    EXPECT_EQ(StoredNutrients(QStringLiteral("Новый показатель")), 1);
}

} // namespace
