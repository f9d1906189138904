#pragma once
// The report template editor ("Настройка отчётов"): the templates of the
// program's reports folder and of the customer's folder in a tree, the
// chosen one in an XML editor, a check that names the line of a fault, a
// preview on the report's own data from the database (sample rows where
// it has none), and saving into the user's own folder, whose
// copy the program then prints with while the shipped template stays as
// it was.

#include "platform/report/ReportPreviewData.h"

#include <QDialog>
#include <memory>
#include <QString>
#include <vector>

class QLabel;
class QTreeWidget;
class QTreeWidgetItem;
class QsciScintilla;

struct TfrxReportServices;

class TfmReportEditor : public QDialog {
    Q_OBJECT
public:
    // `reportsDir`: the shipped templates; `customerDir`: the customer's
    // copies (may be empty or missing); `userDir`: where edits are saved;
    // `sources`: the data of the reports that have their own.
    TfmReportEditor(const QString& reportsDir, const QString& customerDir, const QString& userDir,
                    TReportPreviewSources sources = {}, QWidget* parent = nullptr);
    // The editor on the program's folders, with the price lists' sources
    // and those of the open windows (`active`'s first).
    static void ShowEditor(QWidget* parent, QWidget* active = nullptr);
    // The sources the windows give (a print more than one window has is
    // shown on the first one's data).
    static TReportPreviewSources WindowSources(const std::vector<QWidget*>& windows);
    // The services the previews and the checks print with (the running
    // application's when there is one, else the engine's plain fallbacks).
    void SetReportServices(std::shared_ptr<const TfrxReportServices> services) { FReportServices = std::move(services); }

    // Opens the template of relative name ("Dcts/RawNutrValue.fr3"): the
    // user's copy when there is one, else the customer's, else the shipped.
    bool OpenTemplate(const QString& relativeName);
    QString CurrentName() const { return FCurrent; }
    QString Text() const;
    void SetText(const QString& text);
    bool Modified() const;

    // Reads the text as the program would and prints it on sample rows:
    // empty when it is sound, else the fault; `faultLine` gets its line
    // (1-based, 0 when no line can be named). The line is marked.
    QString CheckTemplate(int* faultLine = nullptr);
    // Saves the text into the user's folder (after a check); false when
    // the check failed or the file could not be written.
    bool SaveTemplate();
    // Removes the user's copy: the shipped template is used again.
    bool RestoreShipped();
    // Prints the text on the report's own data when its source gives any,
    // else on sample rows, and shows it.
    void PreviewTemplate();
    // The file the program prints the template from.
    QString EffectiveFile(const QString& relativeName) const;

    QTreeWidget* tvTemplates;
    QsciScintilla* edText;
    QLabel* lblCheck;
    QAction* acCheck;
    QAction* acPreview;
    QAction* acSave;
    QAction* acRestore;

    void reject() override;

protected:
    void closeEvent(QCloseEvent* event) override;

private:
    void FillTree();
    void AddFolder(QTreeWidgetItem* root, const QString& folder, const QString& prefix);
    bool MayLeaveCurrent();
    void ShowCheck(const QString& fault, int line);

    QString FReportsDir, FCustomerDir, FUserDir;
    QString FCurrent;
    TReportPreviewSources FSources;
    std::shared_ptr<const TfrxReportServices> FReportServices;
    int FFaultMarker = 0;
};
