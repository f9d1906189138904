/*
 * Builds the record search window and moves a dataset's cursor to a matching record, either
 * through the dataset's own locate calls or by walking the records and comparing field texts with
 * a wildcard pattern. FindX has to run first: it binds the dataset and the field list that the
 * buttons use while the window is modal. UseLocate and OneInputForEveryField pick the path from
 * the options and from the inputs present. The walks run under TQuietDataSet, which silences the
 * dataset until the cursor has settled.
 */
#include "dictionaries/framework/controls/AbstSearch.h"

#include "core/Logger.h"
#include "core/forms/FormSupport.h"
#include "localisation/LCStrings.h"
#include "platform/base/Exceptions.h"
#include "platform/dataset/DataSet.h"

#include <QCheckBox>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QVBoxLayout>

namespace {

// While searching, the dataset's views and its scroll and calculation
// handlers rest; afterwards the after-scroll handler runs once so that
// details follow the final position.
class TQuietDataSet {
public:
    // Both handlers are copied in the initialiser list, before the body clears them. Two of these
    // may nest, as when SearchNext calls ScanForPattern: the inner one saves and restores empty
    // handlers, so the after-scroll handler runs just once, from the outer one.
    explicit TQuietDataSet(TDataSet* ds) : FDataSet(ds), FAfterScroll(ds->AfterScroll), FCalc(ds->OnCalcFields)
    {
        ds->DisableControls();
        ds->AfterScroll = nullptr;
        ds->OnCalcFields = nullptr;
    }
    ~TQuietDataSet()
    {
        FDataSet->EnableControls();
        FDataSet->AfterScroll = FAfterScroll;
        FDataSet->OnCalcFields = FCalc;
        // A destructor that lets an exception out ends the program, so whatever the handler throws
        // is swallowed. The call comes after both handlers are back, so OnCalcFields is in place
        // for what it reads.
        if (FAfterScroll) {
            try {
                FAfterScroll(FDataSet);
            } catch (...) {
            }
        }
    }

private:
    TDataSet* FDataSet;
    TDataSetNotifyEvent FAfterScroll;
    TDataSetNotifyEvent FCalc;
};

void ShowInfo(const QString& text)
{
    AppMessageBox(text, CONFMSG_INFO);
}

} // namespace

TfmAbstSearch::TfmAbstSearch(QWidget* parent) : QDialog(parent)
{
    setObjectName(QStringLiteral("fmAbstSearch"));
    setWindowTitle(LC("Поиск"));
    auto* layout = new QVBoxLayout(this);

    gbInfo = new QGroupBox(LC("Информация для поиска"), this);
    gbInfo->setObjectName(QStringLiteral("gbInfo"));
    // The group starts empty: a derived window adds its edits here and gives each a "Tag" property
    // holding the index of its field, which InputForTag looks up.
    gbInfo->setLayout(new QVBoxLayout);
    layout->addWidget(gbInfo);

    gbOptions = new QGroupBox(LC("Опции поиска"), this);
    gbOptions->setObjectName(QStringLiteral("gbOptions"));
    auto* options = new QVBoxLayout(gbOptions);
    cbCaseSensitive = new QCheckBox(LC("С учетом регистра"), gbOptions);
    cbCaseSensitive->setObjectName(QStringLiteral("cbCaseSensitive"));
    cbPartialKey = new QCheckBox(LC("По частичному совпадению"), gbOptions);
    cbPartialKey->setObjectName(QStringLiteral("cbPartialKey"));
    cbPartialKey->setChecked(true);
    rbAnyPart = new QRadioButton(LC("С любой частью поля (используйте  \"*\")"), gbOptions);
    rbAnyPart->setObjectName(QStringLiteral("rbAnyPart"));
    rbAnyPart->setChecked(true);
    rbFromBegining = new QRadioButton(LC("С начала поля (быстрее)"), gbOptions);
    rbFromBegining->setObjectName(QStringLiteral("rbFromBegining"));
    // The list type is spelled out because a braced list of different widget classes has no single
    // type to deduce.
    for (QWidget* w : std::initializer_list<QWidget*>{cbCaseSensitive, cbPartialKey, rbAnyPart, rbFromBegining})
        options->addWidget(w);
    layout->addWidget(gbOptions);

    auto* buttons = new QHBoxLayout;
    btFind = new QPushButton(LC("Искать"), this);
    btFind->setObjectName(QStringLiteral("btFind"));
    btFind->setDefault(true);
    btFindNext = new QPushButton(LC("Далее"), this);
    btFindNext->setObjectName(QStringLiteral("btFindNext"));
    btClose = new QPushButton(LC("Закрыть"), this);
    btClose->setObjectName(QStringLiteral("btClose"));
    for (QPushButton* b : {btFind, btFindNext, btClose})
        buttons->addWidget(b);
    layout->addLayout(buttons);

    connect(btFind, &QPushButton::clicked, this, [this] { btFindClick(); });
    connect(btFindNext, &QPushButton::clicked, this, [this] { btFindNextClick(); });
    connect(btClose, &QPushButton::clicked, this, &QDialog::reject);
    // Connected after setChecked(true), so the slot does not run during construction; the radio
    // buttons start enabled, which agrees with the checked box.
    connect(cbPartialKey, &QCheckBox::toggled, this, [this] { cbPartialKeyClick(); });
}

TfmAbstSearch::~TfmAbstSearch() = default;

bool TfmAbstSearch::DataSetIsOpen(TDataSet* dataSet)
{
    return dataSet && dataSet->Active();
}

int TfmAbstSearch::FindX(TDataSet* dataSet, const QString& searchingFields, bool autoInit)
{
    // The order matters: InitSearchValues reads both the dataset and the field list. When
    // SetSearchingFields aborts, the window is not shown.
    FDataSet = dataSet;
    SetSearchingFields(searchingFields);
    if (autoInit)
        InitSearchValues();
    return ExecModal(*this);
}

void TfmAbstSearch::SetSearchingFields(const QString& list)
{
    std::vector<QString> fields;
    for (const QString& part : list.split(QLatin1Char(';'))) {
        if (!part.isEmpty())
            fields.push_back(part);
    }
    if (fields.empty())
        Abort();
    // Assigned last, so an aborted call leaves the previous list as it was. "A;;B" gives two
    // fields, A and B.
    FFields = std::move(fields);
}

QString TfmAbstSearch::GetFieldName(int index) const
{
    return index >= 0 && index < FieldCount() ? FFields[static_cast<size_t>(index)] : QString();
}

QString TfmAbstSearch::GetKeyFieldsText() const
{
    QStringList names;
    for (const QString& f : FFields)
        names << f;
    return names.join(QLatin1Char(';'));
}

QLineEdit* TfmAbstSearch::InputForTag(int tag) const
{
    // An edit without the property reads as tag 0, because an invalid QVariant converts to 0; a
    // further edit in the group therefore needs a tag of its own.
    for (QLineEdit* edit : gbInfo->findChildren<QLineEdit*>()) {
        if (edit->property("Tag").toInt() == tag)
            return edit;
    }
    return nullptr;
}

QLineEdit* TfmAbstSearch::FirstInput() const
{
    const auto edits = gbInfo->findChildren<QLineEdit*>();
    return edits.isEmpty() ? nullptr : edits.first();
}

void TfmAbstSearch::InitSearchValues()
{
    if (!FDataSet)
        return;
    // Fields without an input are skipped: with "A;B" and a single edit tagged 0, the edit shows
    // the value of A.
    for (int i = 0; i < FieldCount(); ++i) {
        if (QLineEdit* edit = InputForTag(i))
            edit->setText(FDataSet->FieldByName(GetFieldName(i)).AsString());
    }
}

TLocateOptions TfmAbstSearch::GetLocateOptions() const
{
    TLocateOptions options = 0;
    if (!cbCaseSensitive->isChecked())
        options |= loCaseInsensitive;
    if (cbPartialKey->isChecked())
        options |= loPartialKey;
    return options;
}

QVariant TfmAbstSearch::GetSearchValues() const
{
    QVariantList values;
    // One value per field, in the order of GetKeyFieldsText. A field without an input gets an
    // empty string, so that the later values stay aligned with their names.
    for (int i = 0; i < FieldCount(); ++i) {
        QLineEdit* edit = InputForTag(i);
        values << (edit ? edit->text() : QString());
    }
    return values;
}

QString TfmAbstSearch::GetSearchText() const
{
    QLineEdit* edit = FirstInput();
    return edit ? edit->text() : QString();
}

bool TfmAbstSearch::WildcardMatch(const QString& pattern, const QString& value)
{
    // Greedy matching with one back-track point for the last "*".
    qsizetype p = 0, v = 0, starP = -1, starV = 0;
    // On a mismatch the last star takes one more character and matching resumes behind it. For
    // "*ab*" and "xaab" the star first takes "x", then "a" matches but "b" meets "a"; the star
    // grows to "xa", "ab" matches, and the closing star is left over.
    while (v < value.size()) {
        if (p < pattern.size() && (pattern[p] == QLatin1Char('?') || pattern[p] == value[v])) {
            ++p;
            ++v;
        } else if (p < pattern.size() && pattern[p] == QLatin1Char('*')) {
            starP = p++;
            starV = v;
        } else if (starP >= 0) {
            p = starP + 1;
            v = ++starV;
        } else {
            return false;
        }
    }
    // The value is used up, so the rest of the pattern may hold only stars, which also stand for
    // nothing: "ab*" accepts "ab", "ab?" does not.
    while (p < pattern.size() && pattern[p] == QLatin1Char('*'))
        ++p;
    return p == pattern.size();
}

bool TfmAbstSearch::ScanForMatch(const QString& text, TLocateOptions options, bool fromFirst)
{
    return ScanForPattern(QStringLiteral("*") + text + QStringLiteral("*"), options, fromFirst);
}

bool TfmAbstSearch::ScanForPattern(QString pattern, TLocateOptions options, bool fromFirst)
{
    TQuietDataSet quiet(FDataSet);
    // Taken before First() so that a failed walk can return to the record that was current.
    const TBookmark start = FDataSet->GetBookmark();
    const bool caseInsensitive = options & loCaseInsensitive;
    // Case is ignored by raising both sides to upper case: "ab" becomes "AB" and finds "Cab" as
    // "CAB". The pattern is a by-value copy, so the caller's text stays unchanged.
    if (caseInsensitive)
        pattern = pattern.toUpper();
    if (fromFirst)
        FDataSet->First();
    for (; !FDataSet->Eof(); FDataSet->Next()) {
        // A record matches when one of its fields does.
        for (const QString& field : FFields) {
            QString value = FDataSet->FieldByName(field).AsString();
            if (caseInsensitive)
                value = value.toUpper();
            // Returning here leaves the cursor on the matching record; the destructor of quiet
            // then restores the handlers.
            if (WildcardMatch(pattern, value))
                return true;
        }
    }
    if (FDataSet->BookmarkValid(start))
        FDataSet->GotoBookmark(start);
    return false;
}

bool TfmAbstSearch::UseLocate() const
{
    // Greying out a radio button does not clear its check, so the partial match box has to be
    // tested as well.
    return cbPartialKey->isChecked() && rbFromBegining->isChecked();
}

bool TfmAbstSearch::OneInputForEveryField() const
{
    // Inputs are tagged from 0, so a missing tag 1 means that the second field has no edit of its
    // own.
    return FieldCount() > 1 && !InputForTag(1);
}

QString TfmAbstSearch::ScanPattern() const
{
    // From the start of a field, or in any part of it.
    return UseLocate() ? GetSearchText() + QStringLiteral("*") : QStringLiteral("*") + GetSearchText() + QStringLiteral("*");
}

void TfmAbstSearch::SearchFirst()
{
    bool found = false;
    if (OneInputForEveryField()) {
        // One text for several fields: the record where any of them holds it.
        found = ScanForPattern(ScanPattern(), GetLocateOptions(), true);
    } else if (FieldCount() > 1) {
        // Separate texts for several fields are handled by Locate alone. Otherwise the method
        // leaves here, without the message for a failed search.
        if (!UseLocate()) {
            ShowInfo(QStringLiteral("Unimplemented"));
            return;
        }
        found = FDataSet->Locate(GetKeyFieldsText(), GetSearchValues(), GetLocateOptions());
    } else if (UseLocate()) {
        found = FDataSet->Locate(GetKeyFieldsText(), GetSearchText(), GetLocateOptions());
    } else {
        found = ScanForMatch(GetSearchText(), GetLocateOptions(), true);
    }
    if (!found)
        ShowInfo(LC("Нет подходящих записей"));
}

void TfmAbstSearch::SearchNext()
{
    bool found = false;
    bool atEnd = false;
    bool backAtStart = false;
    bool unimplemented = false;
    {
        // The enclosing block ends the quiet state before a message box opens, so the views and
        // details have already followed the cursor by then.
        TQuietDataSet quiet(FDataSet);
        const int startRecNo = FDataSet->RecNo();
        if (!FDataSet->Eof())
            FDataSet->Next();
        atEnd = FDataSet->Eof();
        // When Next has no record to go to, the record number stays the same and there is no step
        // to take back.
        const bool stepped = FDataSet->RecNo() != startRecNo;
        if (OneInputForEveryField()) {
            found = ScanForPattern(ScanPattern(), GetLocateOptions(), false);
        } else if (UseLocate()) {
            // The next match from the record after the starting one, for
            // every kind of dataset (a locate from the first record would
            // find the same record again and again).
            if (stepped)
                FDataSet->Prior();
            const QVariant values = FieldCount() > 1 ? GetSearchValues() : QVariant(GetSearchText());
            found = FDataSet->LocateNext(GetKeyFieldsText(), values, GetLocateOptions());
            // The step was already undone before LocateNext, so after a failure the Prior below
            // must not run a second time.
            backAtStart = !found;
        } else if (FieldCount() > 1) {
            unimplemented = true;
        } else {
            found = ScanForMatch(GetSearchText(), GetLocateOptions(), false);
        }
        // A failed scan returns to its own bookmark, taken one record past the start. From record
        // 3 of 5 with no match in 4 or 5, the scan comes back to 4 and this Prior to 3.
        if (!found && !backAtStart && !atEnd && stepped)
            FDataSet->Prior();
    }
    if (unimplemented)
        ShowInfo(QStringLiteral("Unimplemented"));
    if (!found)
        ShowInfo(LC("Записей больше нет"));
}

void TfmAbstSearch::btFindClick()
{
    // Enter now repeats the search; done() gives the default back to btFind for the next showing.
    btFindNext->setDefault(true);
    btFind->setDefault(false);
    SearchFirst();
}

void TfmAbstSearch::btFindNextClick()
{
    SearchNext();
}

void TfmAbstSearch::cbPartialKeyClick()
{
    rbAnyPart->setEnabled(cbPartialKey->isChecked());
    rbFromBegining->setEnabled(cbPartialKey->isChecked());
}

void TfmAbstSearch::showEvent(QShowEvent* event)
{
    QDialog::showEvent(event);
    TranslateForm(this);
    // Without a dataset from FindX there is nothing to search, so the window closes itself as it
    // is shown.
    if (!FDataSet)
        done(mrAbort);
}

void TfmAbstSearch::done(int result)
{
    // Closing hides the window, which lives on for the next search.
    btFind->setDefault(true);
    btFindNext->setDefault(false);
    QDialog::done(result);
}

TfmSimpleSearch::TfmSimpleSearch(QWidget* parent) : TfmAbstSearch(parent)
{
    setObjectName(QStringLiteral("fmSimpleSearch"));
    Edit1 = new QLineEdit(gbInfo);
    Edit1->setObjectName(QStringLiteral("Edit1"));
    // Tag 0 ties the edit to the first field. With several fields no edit has tag 1, so
    // OneInputForEveryField holds and this one text is looked for in each of them.
    Edit1->setProperty("Tag", 0);
    gbInfo->layout()->addWidget(Edit1);
}
