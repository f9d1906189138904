// The record search window over an in-memory table.

#include "core/forms/FormSupport.h"
#include "dictionaries/framework/controls/AbstSearch.h"
#include "localisation/LCStrings.h"
#include "platform/dataset/MemTable.h"
#include "tests/support/TestSupport.h"

#include <QCheckBox>
#include <QGroupBox>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <gtest/gtest.h>

namespace {

// Types into the search window's controls, starts searches by direct calls or button clicks, and
// reads from the shared Table which record became current. SetUp fills four records with ids 1 to
// 4 and binds Search to them once, so a test begins on record 1 with the window's default options.
// Messages land in Boxes_, and Boxes() hands them over and empties the recorder. The last test
// needs none of this state and calls the static wildcard matcher alone.
class SearchDialog : public ::testing::Test {
protected:
    void SetUp() override
    {
        Table.AddField(QStringLiteral("ID"), ftInteger);
        Table.AddField(QStringLiteral("NAME"), ftString, 50);
        Table.AddField(QStringLiteral("CODE"), ftString, 10);
        Table.CreateDataSet();
        Table.AppendRows({{1, QStringLiteral("пшеница мягкая"), QStringLiteral("W1")},
                          {2, QStringLiteral("Ячмень"), QStringLiteral("B1")},
                          {3, QStringLiteral("Пшеница твёрдая"), QStringLiteral("W2")},
                          {4, QStringLiteral("Мел кормовой"), QStringLiteral("C1")}});
        Table.First();
        Search.SetSearchingFields(QStringLiteral("NAME"));
        Bind();
    }
    // FindX without showing: bind the dataset through a driver that closes at once.
    void Bind()
    {
        // The driver must exist before FindX runs the dialog, since it is what ends the modal
        // call. The false leaves out the filling of the input that
        // FindButtonsSwapDefaultAndInitFillsTheInput asks for with true.
        TModalDriverScope driver([](QDialog& d) { d.reject(); });
        Search.FindX(&Table, QStringLiteral("NAME"), false);
    }
    int Id() { return Table.FieldByName(QStringLiteral("ID")).AsInteger(); }
    QStringList Boxes()
    {
        QStringList texts;
        for (const auto& b : Boxes_.Boxes())
            texts << b.Text;
        // Without this, a second call in the same test would return the earlier texts again, and a
        // comparison with a single-item list would fail.
        Boxes_.Clear();
        return texts;
    }

    TMemTableEh Table;
    TfmSimpleSearch Search;
    testing_support::TMessageBoxRecorder Boxes_;
};

TEST_F(SearchDialog, AnyPartWithWildcardsAndNext)
{
    // The "?" stands for the one letter "е". The pattern covers just the start of "пшеница
    // мягкая", which is enough because the default option looks for it in any part of the value.
    Search.Edit1->setText(QStringLiteral("пш?ница"));
    Search.SearchFirst();
    EXPECT_EQ(Id(), 1);
    Search.SearchNext();
    EXPECT_EQ(Id(), 3); // case-insensitive by default
    Search.SearchNext();
    EXPECT_EQ(Id(), 3); // the last match stays
    EXPECT_EQ(Boxes(), QStringList{LC("Записей больше нет")});

    // In "кормовой" the "*" takes "мов", between "кор" and "ой".
    Search.Edit1->setText(QStringLiteral("кор*ой"));
    Search.SearchFirst();
    EXPECT_EQ(Id(), 4);
    Search.SearchNext(); // on the last record, which matches no further: no step back
    EXPECT_EQ(Id(), 4);
    EXPECT_EQ(Boxes(), QStringList{LC("Записей больше нет")});
}

TEST_F(SearchDialog, CaseSensitivityAndNotFound)
{
    Search.cbCaseSensitive->setChecked(true);
    // Starting from record 2 tells a restored position apart from a cursor merely left on the
    // first record.
    Table.Next();
    Search.Edit1->setText(QStringLiteral("ПШЕНИЦА"));
    Search.SearchFirst();
    EXPECT_EQ(Id(), 2); // back where it started
    EXPECT_EQ(Boxes(), QStringList{LC("Нет подходящих записей")});
    Search.cbCaseSensitive->setChecked(false);
    // The cursor stands on record 2, yet record 1 is found: SearchFirst begins at the top of the
    // table, not at the current record.
    Search.SearchFirst();
    EXPECT_EQ(Id(), 1);
}

TEST_F(SearchDialog, FromTheBeginningUsesLocateAndNextMovesOn)
{
    Search.rbFromBegining->setChecked(true);
    // Capitals still find "пшеница" and "Пшеница", so the search from the beginning also ignores
    // case unless told otherwise.
    Search.Edit1->setText(QStringLiteral("ПШЕН"));
    Search.SearchFirst();
    EXPECT_EQ(Id(), 1);
    Search.SearchNext();
    EXPECT_EQ(Id(), 3);
    Search.SearchNext();
    EXPECT_EQ(Id(), 3);
    EXPECT_EQ(Boxes(), QStringList{LC("Записей больше нет")});
    Search.Edit1->setText(QStringLiteral("мягкая"));
    Search.SearchFirst(); // not at the start of any value
    EXPECT_EQ(Boxes(), QStringList{LC("Нет подходящих записей")});
}

TEST_F(SearchDialog, EmptyTextMatchesTheFirstRecordAndOptionsFollowPartialKey)
{
    // Moving to the last record first makes the expected id 1 meaningful, as the cursor would
    // otherwise be there already.
    Table.Last();
    Search.Edit1->setText(QString());
    Search.SearchFirst();
    EXPECT_EQ(Id(), 1);
    Search.cbPartialKey->setChecked(false);
    EXPECT_FALSE(Search.rbAnyPart->isEnabled());
    EXPECT_FALSE(Search.rbFromBegining->isEnabled());
    // Qt lets code check a disabled button. "кормовой" starts no NAME, so reaching record 4 shows
    // that this choice is ignored while partial key is off.
    Search.rbFromBegining->setChecked(true);
    Search.Edit1->setText(QStringLiteral("кормовой"));
    Search.SearchFirst(); // without partial key the any-part scan runs
    EXPECT_EQ(Id(), 4);
}

TEST_F(SearchDialog, FieldListsAndTwoFields)
{
    // A list of separators alone names no field and is refused, while the empty piece in
    // "NAME;;CODE" is skipped and leaves two fields.
    EXPECT_THROW(Search.SetSearchingFields(QStringLiteral(";;")), EAbort);
    Search.SetSearchingFields(QStringLiteral("NAME;;CODE"));
    EXPECT_EQ(Search.FieldCount(), 2);
    EXPECT_EQ(Search.GetKeyFieldsText(), QStringLiteral("NAME;CODE"));
    // Valid indexes are 0 and 1; one past the end gives an empty string, not an error.
    EXPECT_EQ(Search.GetFieldName(2), QString());
    // One input for both fields: the record where either holds the text,
    // in any part of it or from its start, and "Далее" goes on.
    Search.Edit1->setText(QStringLiteral("w"));
    Search.SearchFirst();
    EXPECT_EQ(Id(), 1) << "W1 in the code";
    Search.SearchNext();
    EXPECT_EQ(Id(), 3);
    Search.Edit1->setText(QStringLiteral("ме"));
    Search.SearchFirst();
    EXPECT_EQ(Id(), 2) << "Ячмень in the name";
    // The same "ме" now passes over "Ячмень", where it stands in the middle, and stops at "Мел".
    Search.rbFromBegining->setChecked(true);
    Search.SearchFirst();
    EXPECT_EQ(Id(), 4) << "Мел from its start";
    Search.Edit1->setText(QStringLiteral("B"));
    Search.SearchFirst();
    EXPECT_EQ(Id(), 2);
    // The recorder has not been read since the test began, so this covers all the searches above.
    EXPECT_TRUE(Boxes().isEmpty());

    // A window with an input per field: the values together, from the
    // start of each field; the any-part scan is not offered there.
    class TTwoInputs : public TfmAbstSearch {
    public:
        // The inputs belong to gbInfo through Qt's parent link, and the vector only points to
        // them. Tags 0 and 1 follow the order of the fields in "NAME;CODE".
        TTwoInputs()
        {
            for (int tag : {0, 1}) {
                auto* edit = new QLineEdit(gbInfo);
                edit->setProperty("Tag", tag);
                Inputs.push_back(edit);
            }
        }
        std::vector<QLineEdit*> Inputs;
    } two;
    {
        TModalDriverScope driver([](QDialog& d) { d.reject(); });
        two.FindX(&Table, QStringLiteral("NAME;CODE"), false);
    }
    // Records 1 and 3 both start with "пшеница", but only record 3 has the code W2, so both inputs
    // must hold for the same record.
    two.Inputs[0]->setText(QStringLiteral("пшеница"));
    two.Inputs[1]->setText(QStringLiteral("W2"));
    two.SearchFirst();
    // The any-part option is still the default here, so the search ends in a message. Reading it
    // now also empties the recorder for the check at the end.
    EXPECT_EQ(Boxes(), QStringList{QStringLiteral("Unimplemented")});
    two.rbFromBegining->setChecked(true);
    two.SearchFirst();
    EXPECT_EQ(Id(), 3);
    EXPECT_TRUE(Boxes().isEmpty());
}

TEST_F(SearchDialog, FindButtonsSwapDefaultAndInitFillsTheInput)
{
    Table.Locate(QStringLiteral("ID"), 2);
    {
        TModalDriverScope driver([](QDialog& d) {
            // The cast holds because the dialog shown within this scope is Search itself.
            auto& s = static_cast<TfmSimpleSearch&>(d);
            EXPECT_EQ(s.Edit1->text(), QStringLiteral("Ячмень"));
            s.Edit1->setText(QStringLiteral("мел"));
            s.btFind->click();
            EXPECT_TRUE(s.btFindNext->isDefault());
            EXPECT_FALSE(s.btFind->isDefault());
            s.btClose->click();
        });
        Search.FindX(&Table, QStringLiteral("NAME"), true);
    }
    // The record found inside the dialog stays current after closing, and the default button has
    // gone back to btFind for the next showing.
    EXPECT_EQ(Id(), 4);
    EXPECT_TRUE(Search.btFind->isDefault());
    EXPECT_EQ(Search.Edit1->text(), QStringLiteral("мел")); // kept for the next showing
}

TEST_F(SearchDialog, WildcardTable)
{
    // The pattern has to cover the whole value. "*a?c*" fails on "abbc" because two letters stand
    // between "a" and "c", and "?" needs exactly one, so it also fails on an empty value. "*ab" on
    // "abab" needs a retry: stopping at the first "ab" would leave two letters over.
    struct {
        const char* Pattern;
        const char* Value;
        bool Match;
    } cases[] = {{"*", "", true},          {"*abc*", "xxabcxx", true}, {"*a?c*", "abbc", false},
                 {"*a?c*", "zabc", true},  {"a**c", "abbbc", true},    {"*a*c*", "xaxxcx", true},
                 {"?", "", false},         {"*ab", "abab", true},      {"a*b", "ab", true}};
    for (const auto& c : cases)
        EXPECT_EQ(TfmAbstSearch::WildcardMatch(QString::fromUtf8(c.Pattern), QString::fromUtf8(c.Value)), c.Match)
            << c.Pattern << " ~ " << c.Value;
}

} // namespace
