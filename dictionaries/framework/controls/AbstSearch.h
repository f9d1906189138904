#pragma once
// The record search window: finds a record of a dataset by the text of a
// field, from the start of the field's value ("С начала поля") or in any
// part of it with "*" and "?" wildcards, and moves the cursor onto it;
// "Далее" finds the next one. With several fields and a single input the
// record where any of the fields holds the text is found. The owner window keeps one instance and
// shows it again and again, so the last text and options stay.

#include <QDialog>
#include <QString>
#include <QStringList>
#include <QVariant>
#include <functional>
#include <memory>

#include "platform/dataset/DBConsts.h"

class TDataSet;
class QGroupBox;
class QCheckBox;
class QRadioButton;
class QPushButton;
class QLineEdit;

class TfmAbstSearch : public QDialog {
    Q_OBJECT
public:
    explicit TfmAbstSearch(QWidget* parent = nullptr);
    ~TfmAbstSearch() override;

    // Creates a window of this class, searches and frees it; nothing for a
    // closed dataset.
    template <class TWindow>
    static void Find(TDataSet* dataSet, const QString& searchingFields, bool autoInit)
    {
        if (!DataSetIsOpen(dataSet))
            return;
        TWindow window;
        window.FindX(dataSet, searchingFields, autoInit);
    }

    // Binds the dataset and the fields ("A;B"), fills the inputs from the
    // current record when asked, and shows the window modally.
    int FindX(TDataSet* dataSet, const QString& searchingFields, bool autoInit);
    // Splits at ";" skipping empty parts; no name at all aborts silently.
    void SetSearchingFields(const QString& list);
    QString GetFieldName(int index) const;
    QString GetKeyFieldsText() const;
    int FieldCount() const { return static_cast<int>(FFields.size()); }
    TDataSet* DataSet() const { return FDataSet; }

    virtual void InitSearchValues();
    virtual TLocateOptions GetLocateOptions() const;
    virtual QVariant GetSearchValues() const;
    virtual QString GetSearchText() const;
    // Walks the records (from the first when asked, else from the current
    // one) until a field matches "*text*"; stays on the match, or goes
    // back to where it started.
    virtual bool ScanForMatch(const QString& text, TLocateOptions options, bool fromFirst);
    // The same walk for any pattern; a record matches when one of the
    // fields does.
    bool ScanForPattern(QString pattern, TLocateOptions options, bool fromFirst);
    virtual void SearchFirst();
    virtual void SearchNext();

    // "*" any run of characters, "?" exactly one, other characters themselves.
    static bool WildcardMatch(const QString& pattern, const QString& value);

    QGroupBox* gbInfo;
    QGroupBox* gbOptions;
    QCheckBox* cbCaseSensitive;
    QCheckBox* cbPartialKey;
    QRadioButton* rbAnyPart;
    QRadioButton* rbFromBegining;
    QPushButton* btFind;
    QPushButton* btFindNext;
    QPushButton* btClose;

protected:
    void showEvent(QShowEvent* event) override;
    void done(int result) override;
    // The input edit of field `tag` in gbInfo (none when absent).
    QLineEdit* InputForTag(int tag) const;
    QLineEdit* FirstInput() const;

private:
    static bool DataSetIsOpen(TDataSet* dataSet);
    bool UseLocate() const;
    // Several fields and one input: the text is looked for in each field,
    // from its start or in any part of it as the options say.
    bool OneInputForEveryField() const;
    QString ScanPattern() const;
    void btFindClick();
    void btFindNextClick();
    void cbPartialKeyClick();

    std::vector<QString> FFields;
    TDataSet* FDataSet = nullptr;
};

// The search window of every list: one input, Edit1.
class TfmSimpleSearch : public TfmAbstSearch {
    Q_OBJECT
public:
    explicit TfmSimpleSearch(QWidget* parent = nullptr);
    QLineEdit* Edit1;
};

// The class of search window a list creates.
using TFindClass = std::function<std::unique_ptr<TfmAbstSearch>(QWidget* parent)>;
