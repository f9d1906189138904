// What closing a dictionary window does to the edits: OK writes them,
// "Отмена" drops them after a question (and a reopened window proves it),
// and closing one window never drops what another open window holds unsaved.
#include "tests/dictionaries/raw/forms/RawFormsDbFixture.h"
#include "tests/dictionaries/framework/browsers/OpenBrowsers.h"

#include "core/forms/FormSupport.h"
#include "dictionaries/raw/forms/RawDict.h"
#include "dictionaries/raw/forms/RawFrameHooks.h"
#include "dictionaries/raw/forms/RawPropsDlg.h"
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
#include <QTest>

namespace {

using namespace DemoRaw;

constexpr int CrudeProtein = 7;

class DictionaryClose : public RawFormsDbTest {
protected:
    void SetUp() override
    {
        RawFormsDbTest::SetUp();
        MainDb()->SetDeveloperMode(true); // the shipped raws and nutrients take edits
    }
    void TearDown() override
    {
        std::vector<QPointer<QWidget>> open;
        for (QWidget* w : QApplication::topLevelWidgets())
            if (qobject_cast<TfmRawDict*>(w) || qobject_cast<TfmAbstDctBrowser*>(w))
                open.emplace_back(w);
        for (const QPointer<QWidget>& w : open)
            delete w.data();
        RawFormsDbTest::TearDown();
    }
    TfmRawDict* OpenRaws(int rawID)
    {
        TfmRawDict* b = ::ShowBrowser<TfmRawDict>(Context, nullptr);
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

// A raw made in the window (its dialog, then a value typed into its panel)
// is not dropped by "Отмена" without the question every dictionary asks;
// No keeps the window open with the raw, Yes drops it.
TEST_F(DictionaryClose, CancelAsksBeforeItDropsARawJustMadeWithItsValues)
{
    const QString name = QStringLiteral("Собственное сырьё");
    const auto stored = [&] { return Scalar(QStringLiteral("select count(*) from V_RAW_DICT where RAW_NAME = ?"), {name}).toInt(); };
    TfmRawDict* b = OpenRaws(Maize);
    b->frmGroups->SetSelGroupID(GrainsGroup);
    {
        TModalDriverScope driver([&](QDialog& dialog) {
            auto* editor = dynamic_cast<TfmRawEntryEditor*>(&dialog);
            ASSERT_NE(editor, nullptr);
            editor->edtName->setText(name);
            editor->edtShortName->setText(name.left(10));
            editor->cbFeedType->setCurrentIndex(0);
            editor->bbOK->click();
        });
        b->SetActiveControl(b->dgrDDB);
        b->acAdd->trigger();
        QApplication::processEvents();
    }
    ASSERT_NE(b->DctDM()->CurrDctObj(), nullptr);
    ASSERT_EQ(b->DctDM()->CurrDctObj()->Name(), name) << (Boxes.Boxes().empty() ? std::string() : Boxes.Boxes()[0].Text.toStdString());
    b->ShowCurrentRaw();
    // Its first nutrient added in the panel (the nutrient picker answers
    // crude protein), then its value typed.
    TRawFrameHooks& hooks = RawFrameHooksOf(Context);
    const TRawFrameHooks saved = hooks;
    hooks.PickQlts = [](const TAppContext&, int) { return std::vector<int>{CrudeProtein}; };
    b->SetActiveControl(b->frmRawProps->frmRawQlt->dgrRawQlt);
    b->acAdd->trigger();
    hooks = saved;
    SetValue(b, CrudeProtein, "12.5");

    const QString question = QStringLiteral("Внесённые изменения не будут сохранены.\r\nЗакрыть окно?");
    QPointer<TfmRawDict> open(b);
    Boxes.Clear();
    Boxes.SetAnswer(TMsgAnswer::No);
    Close(b->bbCancel);
    ASSERT_EQ(Boxes.Boxes().size(), 1u);
    EXPECT_EQ(Boxes.Boxes()[0].Text, question);
    ASSERT_TRUE(open) << "No keeps the window with the new raw";
    EXPECT_DOUBLE_EQ(Value(b, CrudeProtein), 12.5);

    Boxes.Clear();
    Boxes.SetAnswer(TMsgAnswer::Yes);
    Close(b->bbCancel);
    EXPECT_EQ(Boxes.Boxes().size(), 1u);
    EXPECT_FALSE(open);
    EXPECT_EQ(stored(), 0);
}

// The dialog of a new raw: "Отмена" after the name was typed asks the
// same question as the windows; No keeps the dialog with the name, Yes
// drops the raw. Cancelled untouched, it closes without a word.
TEST_F(DictionaryClose, CancelInTheNewRawsDialogAsksBeforeItDropsWhatWasTyped)
{
    TfmRawDict* b = OpenRaws(Maize);
    b->frmGroups->SetSelGroupID(GrainsGroup);
    const int before = b->DctDM()->Dct()->Items().size();
    const QString question = QStringLiteral("Внесённые изменения не будут сохранены.\r\nЗакрыть окно?");
    struct TCase {
        bool Typed;
        size_t Boxes;
    };
    for (const TCase c : {TCase{true, 2}, TCase{false, 0}}) {
        SCOPED_TRACE(c.Typed ? "typed" : "untouched");
        Boxes.Clear();
        bool stayedOnNo = false, closedOnYes = false;
        {
            TModalDriverScope driver([&](QDialog& dialog) {
                auto* editor = dynamic_cast<TfmRawEntryEditor*>(&dialog);
                ASSERT_NE(editor, nullptr);
                if (c.Typed) {
                    QTest::keyClicks(editor->edtName, QStringLiteral("Sorghum"));
                    Boxes.SetAnswer(TMsgAnswer::No);
                    editor->bbCancel->click();
                    stayedOnNo = editor->isVisible() && editor->edtName->text() == QStringLiteral("Sorghum");
                    Boxes.SetAnswer(TMsgAnswer::Yes);
                }
                editor->bbCancel->click();
                closedOnYes = !editor->isVisible();
            });
            b->SetActiveControl(b->dgrDDB);
            b->acAdd->trigger();
            QApplication::processEvents();
        }
        EXPECT_TRUE(closedOnYes);
        EXPECT_EQ(stayedOnNo, c.Typed);
        ASSERT_EQ(Boxes.Boxes().size(), c.Boxes);
        for (const auto& box : Boxes.Boxes())
            EXPECT_EQ(box.Text, question);
        EXPECT_EQ(static_cast<int>(b->DctDM()->Dct()->Items().size()), before) << "no raw added";
    }
}

// An own raw made the way a user makes one, as a copy of a program raw
// ("Копировать"), with a value typed into its panel: "Отмена" asks before
// it drops them, as for any other change.
TEST_F(DictionaryClose, CancelAsksBeforeItDropsAnOwnCopyOfAProgramRaw)
{
    MainDb()->SetDeveloperMode(false);
    TfmRawDict* b = OpenRaws(Maize);
    ASSERT_TRUE(b->frmRawProps->ReadOnly()) << "a program raw";
    {
        // The copy's dialog, confirmed as it comes.
        TModalDriverScope driver([](QDialog& dialog) {
            auto* editor = dynamic_cast<TfmRawEntryEditor*>(&dialog);
            ASSERT_NE(editor, nullptr);
            editor->edtName->setText(QStringLiteral("Кукуруза своя"));
            editor->edtShortName->setText(QStringLiteral("Кукуруза св."));
            editor->bbOK->click();
        });
        b->SetActiveControl(b->dgrDDB);
        b->acCopy->trigger();
        QApplication::processEvents();
    }
    const int copyID = b->DctDM()->CurrDctObjID();
    ASSERT_NE(copyID, Maize) << (Boxes.Boxes().empty() ? std::string() : Boxes.Boxes()[0].Text.toStdString());
    b->ShowCurrentRaw();
    ASSERT_FALSE(b->frmRawProps->ReadOnly()) << "the copy is the user's own";

    QPointer<TfmRawDict> open(b);
    Boxes.Clear();
    Boxes.SetAnswer(TMsgAnswer::No);
    Close(b->bbCancel);
    ASSERT_EQ(Boxes.Boxes().size(), 1u);
    EXPECT_EQ(Boxes.Boxes()[0].Text, QStringLiteral("Внесённые изменения не будут сохранены.\r\nЗакрыть окно?"));
    ASSERT_TRUE(open) << "No keeps the window with the copy";
    Boxes.Clear();
    Boxes.SetAnswer(TMsgAnswer::Yes);
    Close(b->bbCancel);
    EXPECT_FALSE(open);
    EXPECT_EQ(Scalar(QStringLiteral("select count(*) from V_RAW_DICT where RAW_ID = ?"), {copyID}).toInt(), 0);
}

TEST_F(DictionaryClose, CancelInTheNutrientWindowDropsANewNutrientAndOkStoresIt)
{
    auto* b = testing_support::OpenBrowser<TfmQltDict>(Context);
    AddNutrient(b, QStringLiteral("Тестовый показатель"));
    ASSERT_EQ(b->QltDM()->CurrQlt()->Name(), QStringLiteral("Тестовый показатель"));
    Boxes.SetAnswer(TMsgAnswer::Yes);
    Close(b->bbCancel);
    EXPECT_EQ(StoredNutrients(QStringLiteral("Тестовый показатель")), 0);
    b = testing_support::OpenBrowser<TfmQltDict>(Context);
    EXPECT_FALSE(b->DefaultDataSet()->Locate(QStringLiteral("QLT_NAME"), QStringLiteral("Тестовый показатель")));
    AddNutrient(b, QStringLiteral("Тестовый показатель"));
    Close(b->bbOk);
    EXPECT_EQ(StoredNutrients(QStringLiteral("Тестовый показатель")), 1);
}

TEST_F(DictionaryClose, ClosingTheRawWindowKeepsTheNutrientAnotherWindowHoldsUnsaved)
{
    auto* nutrients = testing_support::OpenBrowser<TfmQltDict>(Context);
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
