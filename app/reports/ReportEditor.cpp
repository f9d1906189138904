/*
 * Lets the user edit, check, preview and save report templates as XML text. The tree gives a
 * relative name, EffectiveFile turns it into the file in force, and OpenTemplate loads that file
 * and makes the name FCurrent, on which saving, restoring and previewing then work. Saving and
 * previewing first run CheckTemplate, which prints the report on made-up rows, and go no further
 * on a fault. Changes are written to the user's folder, so the program's and the customer's
 * templates stay as they are. MayLeaveCurrent guards unsaved text when another template is picked
 * or the window is left.
 */
#include "app/reports/ReportEditor.h"

#include "app/ProcessContext.h"
#include "app/ThisApp.h"
#include "core/Logger.h"
#include "core/forms/WindowList.h"
#include "core/forms/FormSupport.h"
#include "core/forms/ReportGlue.h"
#include "dictionaries/framework/AppContext.h"
#include "dictionaries/raw/forms/PriceListReportData.h"
#include "platform/base/Format.h"
#include "localisation/LCStrings.h"
#include "platform/dataset/MemTable.h"
#include "platform/report/Report.h"
#include "platform/report/ReportDataSet.h"
#include "platform/report/ReportErrors.h"

#include <QAction>
#include <QCloseEvent>
#include <QDir>
#include <QDirIterator>
#include <QFile>
#include <QFileInfo>
#include <QHeaderView>
#include <QLabel>
#include <QRegularExpression>
#include <QSaveFile>
#include <QSplitter>
#include <QToolBar>
#include <QTreeWidget>
#include <QVBoxLayout>
#include <Qsci/qscilexerxml.h>
#include <Qsci/qsciscintilla.h>
#include <map>
#include <memory>
#include <set>

namespace {

// Item data role that holds a template's relative name. Folders and branch headings carry no such
// value, which is how the selection handler tells them apart.
constexpr int kPathRole = Qt::UserRole + 1;
constexpr int kFaultMarker = 1;

// The data sets a template reads and the fields it names of each.
std::map<QString, std::set<QString>> DataSetsOf(const QString& text)
{
    // Three passes fill one map. Its sets drop repeats, so a field read ten times becomes a single
    // column.
    std::map<QString, std::set<QString>> sets;
    // <ds."FIELD"> or <ds.FIELD>, in the text as written (XML escaped or not)
    static const QRegularExpression field(
        QStringLiteral(R"re((?:<|&lt;)([\w\-]+)\.(?:"|&quot;)?([\w\-]+)(?:"|&quot;)?(?:>|&gt;))re"),
        QRegularExpression::UseUnicodePropertiesOption);
    for (auto it = field.globalMatch(text); it.hasNext();) {
        const QRegularExpressionMatch m = it.next();
        sets[m.captured(1)].insert(m.captured(2));
    }
    // A data set that is named without any field still gets an entry, with an empty field set, so
    // the sample has a data set of that name too.
    static const QRegularExpression dataSet(QStringLiteral(R"re(\bDataSet="([^"]+)")re"));
    for (auto it = dataSet.globalMatch(text); it.hasNext();)
        sets[it.next().captured(1)];
    // The gap between the two attributes may not cross the end of a tag, so a field is not
    // credited to the data set of another element.
    static const QRegularExpression dataField(QStringLiteral(R"re(\bDataSet="([^"]+)"[^>]*\bDataField="([^"]+)")re"));
    for (auto it = dataField.globalMatch(text); it.hasNext();) {
        const QRegularExpressionMatch m = it.next();
        sets[m.captured(1)].insert(m.captured(2));
    }
    return sets;
}

// Guesses a sample column's type from its name alone: RAW_NAME becomes text, PRICE a number.
// TSampleData asks this before it looks for an ID ending, so EXTERNAL_ID is text as well.
bool LooksLikeText(const QString& field)
{
    const QString f = field.toUpper();
    return f.contains(QLatin1String("NAME")) || f.contains(QLatin1String("TEXT")) || f.contains(QLatin1String("COMMENT"))
           || f.contains(QLatin1String("EXTERNAL")) || f.contains(QLatin1String("CODE"));
}

// What the program would answer for a variable it names: a sample.
void SampleValue(const QString& name, QVariant& value)
{
    // A variable called FirmName answers with its own name in quotation marks; one called Total
    // answers 1.5 and can take part in arithmetic.
    if (name.contains(QLatin1String("Name"), Qt::CaseInsensitive))
        value = QStringLiteral("«%1»").arg(name);
    else
        value = 1.5;
}

// Sample rows for every data set the template reads: five rows, texts
// "Образец N", numbers growing from row to row, keys 1..5.
class TSampleData : public TReportPreviewData {
public:
    // Builds one in-memory table for each data set found in the text and wraps it for the report
    // under the same name, so that the template's references resolve without a database.
    explicit TSampleData(const QString& text)
    {
        for (const auto& [name, fields] : DataSetsOf(text)) {
            auto table = std::make_unique<TMemTableEh>(name);
            std::vector<QString> names(fields.begin(), fields.end());
            for (const QString& f : names)
                table->AddField(f, LooksLikeText(f) ? ftString : ftFloat, LooksLikeText(f) ? 255 : 0);
            table->CreateDataSet();
            // A data set without known fields has no columns to fill and stays empty.
            if (!names.empty())
                for (int row = 1; row <= 5; ++row) {
                    QVariantList values;
                    // Values follow the order in which the fields were added, so each lands in its
                    // own column. In row 3, RAW_NAME gets the sample text with 3, RAW_ID gets 3
                    // and PRICE gets 3 * 1.25 = 3.75.
                    for (const QString& f : names)
                        values << (LooksLikeText(f) ? QVariant(QStringLiteral("Образец %1").arg(row))
                                                    : QVariant(f.toUpper().endsWith(QLatin1String("ID")) ? row : row * 1.25));
                    table->AppendRecord(values);
                }
            table->First();
            FSets.push_back(std::make_unique<TfrxDBDataset>(&FOwner, name, table.get()));
            // Moving the pointer does not move the table, so the address given to the wrapper
            // above stays valid.
            FTables.push_back(std::move(table));
        }
    }
    void Apply(TfrxReport& report) override { report.OnGetValue = SampleValue; }

private:
    // Keep this before FSets: members are destroyed in reverse order, so the wrappers go while the
    // tables they point to still exist.
    std::vector<std::unique_ptr<TMemTableEh>> FTables;
    std::vector<std::unique_ptr<TfrxDBDataset>> FSets;
};

// The line of the object `name` in the template text, 0 when not found.
int LineOfObject(const QString& text, const QString& name)
{
    const int at = text.indexOf(QStringLiteral("Name=\"%1\"").arg(name));
    return at < 0 ? 0 : int(text.left(at).count(QLatin1Char('\n'))) + 1;
}

} // namespace

// ThisApp may be null; the report services are then null too, and the window is still built.
TfmReportEditor::TfmReportEditor(const QString& reportsDir, const QString& customerDir, const QString& userDir,
                                 TReportPreviewSources sources, QWidget* parent)
    : QDialog(parent), FReportsDir(reportsDir), FCustomerDir(customerDir), FUserDir(userDir), FSources(std::move(sources)),
      FReportServices(ThisApp ? ProgramReportServices(*ThisApp) : nullptr)
{
    setObjectName(QStringLiteral("fmReportEditor"));
    setWindowTitle(LC("Настройка отчётов"));
    setWindowFlag(Qt::WindowMaximizeButtonHint);
    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    auto* bar = new QToolBar(this);
    bar->setToolButtonStyle(Qt::ToolButtonTextBesideIcon);
    layout->addWidget(bar);
    const auto action = [&](const char* name, const QString& text, const char* icon, const QKeySequence& key) {
        QAction* a = bar->addAction(QIcon::fromTheme(QString::fromLatin1(icon)), text);
        a->setObjectName(QString::fromLatin1(name));
        a->setShortcut(key);
        return a;
    };
    acCheck = action("acCheck", LC("Проверить"), "tools-check-spelling", QKeySequence(Qt::Key_F9));
    acPreview = action("acPreview", LC("Просмотр"), "document-print-preview", QKeySequence(Qt::CTRL | Qt::Key_P));
    acSave = action("acSave", LC("Сохранить"), "document-save", QKeySequence::Save);
    acRestore = action("acRestore", LC("Вернуть шаблон программы"), "document-revert", QKeySequence());
    // A check the user asked for and then stopped says so in its line; a
    // check that a save or a preview runs first stops them silently.
    connect(acCheck, &QAction::triggered, this, [this] {
        try {
            CheckTemplate();
        } catch (const EAbort& e) {
            ShowCheck(e.Message(), 0);
        }
    });
    connect(acPreview, &QAction::triggered, this, &TfmReportEditor::PreviewTemplate);
    connect(acSave, &QAction::triggered, this, &TfmReportEditor::SaveTemplate);
    connect(acRestore, &QAction::triggered, this, &TfmReportEditor::RestoreShipped);

    auto* split = new QSplitter(this);
    tvTemplates = new QTreeWidget(split);
    tvTemplates->setObjectName(QStringLiteral("tvTemplates"));
    tvTemplates->setHeaderLabel(LC("Шаблоны отчётов"));
    edText = new QsciScintilla(split);
    edText->setObjectName(QStringLiteral("edText"));
    auto* lexer = new QsciLexerXML(edText);
    lexer->setDefaultFont(QFont(QStringLiteral("Monospace"), 10));
    edText->setLexer(lexer);
    edText->setUtf8(true);
    edText->setMarginType(0, QsciScintilla::NumberMargin);
    edText->setMarginWidth(0, QStringLiteral("00000"));
    edText->setMarginLineNumbers(0, true);
    edText->setFolding(QsciScintilla::BoxedTreeFoldStyle);
    edText->setAutoIndent(true);
    edText->setBraceMatching(QsciScintilla::SloppyBraceMatch);
    edText->setWrapMode(QsciScintilla::WrapNone);
    // A Background marker tints the whole line instead of drawing a sign in the margin.
    FFaultMarker = edText->markerDefine(QsciScintilla::Background, kFaultMarker);
    edText->setMarkerBackgroundColor(QColor(255, 210, 210), FFaultMarker);
    split->addWidget(tvTemplates);
    split->addWidget(edText);
    split->setStretchFactor(1, 3);
    split->setSizes({280, 900});
    layout->addWidget(split, 1);
    lblCheck = new QLabel(this);
    lblCheck->setObjectName(QStringLiteral("lblCheck"));
    lblCheck->setWordWrap(true);
    lblCheck->setContentsMargins(6, 4, 6, 4);
    layout->addWidget(lblCheck);

    // Folders and headings have no stored name, so selecting one leaves the open template in the
    // editor. Selecting the open template again does not reload it, which would lose its edits.
    connect(tvTemplates, &QTreeWidget::currentItemChanged, this, [this](QTreeWidgetItem* now, QTreeWidgetItem* before) {
        const QString name = now ? now->data(0, kPathRole).toString() : QString();
        if (name.isEmpty() || name == FCurrent)
            return;
        if (!MayLeaveCurrent()) {
            // Putting the old item back changes the current item once more and would raise this
            // same signal again.
            const QSignalBlocker block(tvTemplates);
            tvTemplates->setCurrentItem(before);
            return;
        }
        OpenTemplate(name);
    });
    FillTree();
    // No template is open yet. OpenTemplate enables the actions, and acRestore only where the user
    // has a changed copy.
    for (QAction* a : {acCheck, acPreview, acSave, acRestore})
        a->setEnabled(false);
    resize(1200, 720);
}

// Windows that offer no preview data are passed over, and so is a null pointer, for which
// dynamic_cast gives null. merge keeps an entry that is already there, so the earlier window wins
// when two offer data for the same template.
TReportPreviewSources TfmReportEditor::WindowSources(const std::vector<QWidget*>& windows)
{
    TReportPreviewSources sources;
    for (QWidget* window : windows)
        if (auto* provider = dynamic_cast<IReportPreviewProvider*>(window))
            sources.merge(provider->ReportPreviewSources());
    return sources;
}

void TfmReportEditor::ShowEditor(QWidget* parent, QWidget* active)
{
    if (!ThisApp)
        return;
    const QString signature = ThisApp->ClientSignature();
    // Without a client signature the customer's folder stays empty; the tree then has no
    // customer's branch and EffectiveFile skips that folder.
    const QString customer = signature.isEmpty() ? QString()
                                                 : ThisApp->ReportsDir + QStringLiteral("ClientReports/") + signature + QLatin1Char('/');
    // The active window goes first so that its data is preferred. It may turn up again in the
    // window list, where its repeated entries change nothing.
    std::vector<QWidget*> windows{active};
    if (ThisApp->WindowList)
        for (int i = 0; i < ThisApp->WindowList->Count(); ++i)
            windows.push_back(ThisApp->WindowList->FormAt(i));
    TReportPreviewSources sources = WindowSources(windows);
    // Merged last, so it serves only the templates for which no open window gave a source.
    sources.merge(PriceListPreviewSources(AppContext()));
    TfmReportEditor editor(ThisApp->ReportsDir, customer, ThisApp->UserReportsDir, std::move(sources), parent);
    ExecModal(editor);
}

// Calls itself for each sub-folder with a longer prefix, so the stored name is relative to the
// folder the walk began in: Price.fr3 inside Raw is kept as Raw/Price.fr3.
void TfmReportEditor::AddFolder(QTreeWidgetItem* root, const QString& folder, const QString& prefix)
{
    QDir dir(folder);
    const QStringList subs = dir.entryList(QDir::Dirs | QDir::NoDotAndDotDot, QDir::Name | QDir::IgnoreCase);
    for (const QString& sub : subs) {
        // The customers' folders have a branch of their own.
        if (prefix.isEmpty() && sub.compare(QLatin1String("ClientReports"), Qt::CaseInsensitive) == 0)
            continue;
        auto* item = new QTreeWidgetItem(root, {sub});
        item->setIcon(0, QIcon::fromTheme(QStringLiteral("folder")));
        AddFolder(item, dir.filePath(sub), prefix + sub + QLatin1Char('/'));
        // A folder without a template at any depth is taken out again; deleting the item also
        // detaches it from its parent.
        if (item->childCount() == 0)
            delete item;
    }
    for (const QString& file : dir.entryList({QStringLiteral("*.fr3")}, QDir::Files, QDir::Name | QDir::IgnoreCase)) {
        auto* item = new QTreeWidgetItem(root, {file});
        item->setData(0, kPathRole, prefix + file);
        item->setIcon(0, QIcon::fromTheme(QStringLiteral("text-x-generic")));
        // The parts are joined as plain strings, so FUserDir has to end with a slash here. The
        // mark means that the user's folder holds a copy under the same relative name.
        if (QFileInfo::exists(FUserDir + prefix + file))
            item->setText(0, file + QStringLiteral("  ") + LC("(изменён)"));
    }
}

void TfmReportEditor::FillTree()
{
    tvTemplates->clear();
    auto* shipped = new QTreeWidgetItem(tvTemplates, {LC("Шаблоны программы")});
    AddFolder(shipped, FReportsDir, QString());
    if (!FCustomerDir.isEmpty() && QFileInfo(FCustomerDir).isDir()) {
        auto* customer = new QTreeWidgetItem(tvTemplates, {LC("Шаблоны заказчика")});
        AddFolder(customer, FCustomerDir, QString());
    }
    tvTemplates->expandAll();
}

// The first folder that has the file wins: the user's, then the customer's, then the program's.
// With Price.fr3 in all three the user's copy is used, and once that is deleted the customer's.
// The bare name is tried only when none has the full one, and an empty result means that no file
// was found.
QString TfmReportEditor::EffectiveFile(const QString& relativeName) const
{
    for (const QString& folder : {FUserDir, FCustomerDir, FReportsDir}) {
        if (folder.isEmpty())
            continue;
        const QString file = QDir(folder).filePath(relativeName);
        if (QFileInfo::exists(file))
            return file;
    }
    // A customer's template is named by its bare file name.
    const QString bare = QFileInfo(relativeName).fileName();
    if (!FCustomerDir.isEmpty() && QFileInfo::exists(QDir(FCustomerDir).filePath(bare)))
        return QDir(FCustomerDir).filePath(bare);
    return {};
}

// Replaces the editor's text without asking, so callers settle unsaved changes first. If the file
// can't be opened, the previous template, its text and the actions stay as they were.
bool TfmReportEditor::OpenTemplate(const QString& relativeName)
{
    QFile file(EffectiveFile(relativeName));
    if (!file.open(QIODevice::ReadOnly))
        return false;
    FCurrent = relativeName;
    edText->setText(QString::fromUtf8(file.readAll()));
    // Setting the text counts as an edit; without this reset, leaving an untouched template would
    // ask to save it.
    edText->setModified(false);
    edText->markerDeleteAll(FFaultMarker);
    // Shows the full path, which tells the user which of the folders the text came from.
    lblCheck->setText(QFileInfo(file.fileName()).absoluteFilePath());
    lblCheck->setStyleSheet(QString());
    for (QAction* a : {acCheck, acPreview, acSave})
        a->setEnabled(true);
    acRestore->setEnabled(QFileInfo::exists(QDir(FUserDir).filePath(relativeName)));
    setWindowTitle(LC("Настройка отчётов") + QStringLiteral(" - ") + relativeName);
    return true;
}

QString TfmReportEditor::Text() const
{
    return edText->text();
}

void TfmReportEditor::SetText(const QString& text)
{
    edText->setText(text);
    // Unlike a text loaded from a file, this one counts as unsaved, so leaving it brings up the
    // question.
    edText->setModified(true);
}

bool TfmReportEditor::Modified() const
{
    return edText->isModified();
}

// An empty fault means success. The line counts from 1, and 0 means that it is unknown: the
// message is then shown without a line number and no line is marked.
void TfmReportEditor::ShowCheck(const QString& fault, int line)
{
    edText->markerDeleteAll(FFaultMarker);
    if (fault.isEmpty()) {
        lblCheck->setText(LC("Шаблон проверен: ошибок нет."));
        lblCheck->setStyleSheet(QStringLiteral("color: darkgreen;"));
        return;
    }
    lblCheck->setText(line > 0 ? Fmt(LC("Строка %d: %s"), line, fault) : fault);
    lblCheck->setStyleSheet(QStringLiteral("color: darkred;"));
    if (line > 0) {
        edText->markerAdd(line - 1, FFaultMarker);
        edText->setCursorPosition(line - 1, 0);
        edText->ensureLineVisible(line - 1);
    }
}

// Checks the text in the editor, not the file, so unsaved edits are covered. Returns the fault's
// message, empty when there is none, after showing it through ShowCheck; faultLine may be null. A
// stopped print leaves by EAbort before anything is shown or returned.
QString TfmReportEditor::CheckTemplate(int* faultLine)
{
    const QString text = Text();
    QString fault;
    int line = 0;
    // Declared before the report, so it is destroyed after it: the report is built on the sample's
    // owner and reads its tables.
    TSampleData sample(text);
    TfrxReport report(&sample.Owner());
    report.SetServices(FReportServices);
    try {
        report.LoadFromString(text, FCurrent);
        // Expressions are compiled when the report is printed: print it on the sample.
        sample.EnableDataSets(report);
        sample.Apply(report);
        report.PrepareReport();
    } catch (const EReportTemplateError& e) {
        fault = e.Message();
        // This error carries its own line, so no search by object name is needed.
        line = e.Line();
    } catch (const EAbort&) {
        throw; // the user stopped the sample's print: what was asked for stops silently
    } catch (const Exception& e) {
        fault = e.Message();
        // An object's fault: the line where the object stands.
        static const QRegularExpression objectName(QStringLiteral(R"re(\b([A-Za-z_]\w*)\b)re"));
        // Tries the message's words in turn until one names an object of the report that is also
        // found in the text. In "Memo5: unknown field", Memo5 is such a word, and the line of its
        // Name attribute is marked. If no word fits, the line stays 0.
        for (auto it = objectName.globalMatch(fault); it.hasNext() && line == 0;) {
            const QString word = it.next().captured(1);
            if (report.FindObject(word))
                line = LineOfObject(text, word);
        }
    } catch (const std::exception& e) {
        fault = QString::fromUtf8(e.what());
    }
    ShowCheck(fault, line);
    if (faultLine)
        *faultLine = line;
    return fault;
}

// Returns true only when the file has been written; MayLeaveCurrent relies on this to keep the
// user at a template that could not be saved.
bool TfmReportEditor::SaveTemplate()
{
    if (FCurrent.isEmpty())
        return false;
    if (!CheckTemplate().isEmpty()) {
        AppMessageBox(LC("Шаблон содержит ошибку и не сохранён.") + QStringLiteral("\r\n") + lblCheck->text(), CONFMSG_ERROR);
        return false;
    }
    const QString target = QDir(FUserDir).filePath(FCurrent);
    // The relative name may contain sub-folders that the user's folder does not have yet, and
    // opening the file does not create them.
    QDir().mkpath(QFileInfo(target).path());
    // QSaveFile writes to a temporary file and replaces the target at commit, so a failed write
    // leaves the previous copy whole.
    QSaveFile file(target);
    if (!file.open(QIODevice::WriteOnly) || file.write(Text().toUtf8()) < 0 || !file.commit()) {
        AppMessageBox(Fmt(LC("Не удалось сохранить шаблон в файл %s"), target), CONFMSG_ERROR);
        return false;
    }
    edText->setModified(false);
    acRestore->setEnabled(true);
    lblCheck->setText(Fmt(LC("Шаблон сохранён: %s"), target));
    if (QTreeWidgetItem* item = tvTemplates->currentItem(); item && !item->text(0).contains(LC("(изменён)")))
        item->setText(0, item->text(0) + QStringLiteral("  ") + LC("(изменён)"));
    return true;
}

// Deletes the user's copy and opens the same name again, which now leads to the customer's
// template if there is one, else to the program's. Returns false when there is no copy, the user
// declines or the file can't be deleted.
bool TfmReportEditor::RestoreShipped()
{
    const QString own = QDir(FUserDir).filePath(FCurrent);
    if (FCurrent.isEmpty() || !QFileInfo::exists(own))
        return false;
    if (AppMessageBox(LC("Удалить изменённый шаблон и вернуть шаблон программы?"), CONFMSG_QUESTION, TMsgButtons::YesNo) != TMsgAnswer::Yes)
        return false;
    if (!QFile::remove(own))
        return false;
    // The name is copied first because FCurrent is cleared. Should the reopening fail, no template
    // counts as open, and saving or restoring does nothing.
    const QString name = FCurrent;
    FCurrent.clear();
    OpenTemplate(name);
    if (QTreeWidgetItem* item = tvTemplates->currentItem())
        item->setText(0, QFileInfo(name).fileName());
    return true;
}

void TfmReportEditor::PreviewTemplate()
{
    // The check has already put the fault into the label, so no message box is needed.
    if (!CheckTemplate().isEmpty())
        return;
    // The report's own data where the database has it, else sample rows.
    const QString suffix = QFileInfo(FCurrent).suffix();
    // Sources are keyed by the relative name without its extension: for Raw/Price.fr3 the suffix
    // has 3 characters, 4 are cut with the dot, and the key is Raw/Price.
    const auto source = FSources.find(suffix.isEmpty() ? FCurrent : FCurrent.chopped(suffix.size() + 1));
    std::unique_ptr<TReportPreviewData> data;
    if (source != FSources.end() && source->second)
        data = source->second();
    // Reached when there is no source for the template, when its function is empty or when it
    // returned no data.
    if (!data)
        data = std::make_unique<TSampleData>(Text());
    // As in CheckTemplate, the data is declared before the report and so outlives it.
    TfrxReport report(&data->Owner());
    report.SetServices(FReportServices);
    report.LoadFromString(Text(), FCurrent);
    data->EnableDataSets(report);
    data->Apply(report);
    // Only fills a gap: a title already set by this point is kept.
    if (report.ReportTitle.isEmpty())
        report.ReportTitle = QFileInfo(FCurrent).completeBaseName();
    report.ShowReport(true, this);
}

// Tells whether the text in the editor may be given up. Yes depends on the save, so a template
// with a fault holds the user here; No gives up the edits; any other answer means stay.
bool TfmReportEditor::MayLeaveCurrent()
{
    if (FCurrent.isEmpty() || !Modified())
        return true;
    switch (AppMessageBox(Fmt(LC("Шаблон %s изменён. Сохранить изменения?"), FCurrent), CONFMSG_QUESTION, TMsgButtons::YesNoCancel)) {
    case TMsgAnswer::Yes: return SaveTemplate();
    case TMsgAnswer::No: return true;
    default: return false;
    }
}

void TfmReportEditor::closeEvent(QCloseEvent* event)
{
    if (!MayLeaveCurrent()) {
        event->ignore();
        return;
    }
    QDialog::closeEvent(event);
}

// Esc in a QDialog calls reject without a close event, so the question has to be asked here too.
void TfmReportEditor::reject()
{
    if (MayLeaveCurrent())
        QDialog::reject();
}
