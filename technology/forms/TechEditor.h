#pragma once
// TfmTechEditor: "Редактор технологической схемы", the graphic editor of a
// mill's production line. The line's elements (TechEquipment) stand on a
// scrolling canvas (TfmTechViewOrFrame); the editor's menus place, link,
// number, zoom and count them, keep the schema in table TECH_SCHEMA (new,
// open, save, save as), write and read it as a ".txt" file and as a
// picture, and copy and paste groups of elements through its own buffer.
// Every text goes through the schema text's one grammar.
//
//   TfmTechEditor* w = TfmTechEditor::ShowEditor(context, owner);
//
// What the editor asks of the desktop (the screen size, the file and colour
// dialogs, the popup menus) goes through TTechEditorDesk, so that a test
// answers it.

#include "technology/forms/TechDrawing.h"
#include "technology/forms/TechLinkRules.h"
#include "technology/forms/TechSketch.h"

#include <QColor>
#include <QPoint>
#include <QSize>
#include <QString>
#include <QWidget>
#include <functional>
#include <memory>

class QAction;
class QCloseEvent;
class QMenu;
class QMenuBar;
class QScrollArea;
class QToolBar;
class TAppContext;
class TfmSetTechGrid;
class TfmTechViewOrFrame;
class TFbDatabase;

// The files the editor writes and reads.
enum class TTechFileKind { SchemaCode, Picture };

struct TTechEditorDesk {
    // The screen the schema's positions are measured on.
    std::function<QSize()> Screen;
    // The file to write (save) or read; empty when cancelled.
    std::function<QString(TTechFileKind kind, bool save)> ChooseFile;
    std::function<QColor(QColor current)> ChooseColour;
    // Shows an element's menu at the point.
    std::function<void(QMenu* menu, QPoint global)> Popup;
    // The desktop's own answers.
    static TTechEditorDesk Standard();
};

class TfmTechEditor : public QWidget {
    Q_OBJECT
public:
    // "SchemaMode": 1 view mode, 2 without new and open; "SchemaCaption":
    // the caption's first part.
    struct TOptions {
        int SchemaMode = 0;
        QString SchemaCaption;
    };

    TfmTechEditor(const TAppContext& context, TTechEditorDesk desk, TOptions options, QWidget* parent = nullptr);
    ~TfmTechEditor() override;

    // Opens the active schema, or offers the stored ones.
    void InitBrowser();
    static TfmTechEditor* ShowEditor(const TAppContext& context, QWidget* owner);

    TTechDrawing& Drawing() { return FDrawing; }
    TfmTechViewOrFrame* Canvas() const { return FCanvas; }
    QScrollArea* pnlTechSchema() const { return FScroll; }
    const QString& SchemaName() const { return FNameSchema; }
    int ActiveSchema() const { return FActiveSchema; }
    bool Modified() const { return FModifySchema; }
    int ZoomLevel() const { return FZoomFull; }
    const QString& CopyBuffer() const { return FDataGlobBuf; }
    TScreenCoeff ScreenCoeff() const { return FScreenCoeff; }

    // Storage.
    bool LoadSchema(int schemaID, const QString& fileName = {});
    bool NewSchema();
    void OpenSchema();
    bool VisualSaveTechSchema();
    bool VisualSaveAsTechSchema();
    bool SaveTechSchema();
    bool SaveSchemaCodeToFile(const QString& fileName);
    bool SavePicture(const QString& fileName);
    // The schema text of all elements, as it is saved.
    QString SchemaText();
    bool CopySelected();
    bool CutSelected();
    bool PasteFromBuffer();
    // Canvas.
    void AddEquipment(int classID, bool consumableTank);
    void DeleteSelected();
    void ZoomIn();
    void ZoomOut();
    void FindBunker();
    void SetBunkerName(TBunker* bunker);
    // The element's popup menu, made afresh.
    QMenu* ElementMenu(TEquipment* e);
    void ShowStatistics();

    // Actions of the menus (objectName as the action names).
    QAction* acNewSchema;
    QAction* acVisualOpenSchema;
    QAction* acOpenCodeTS;
    QAction* acVisualSaveTechSchema;
    QAction* acVisualSaveAsTechSchema;
    QAction* acSaveTSAsCode;
    QAction* acSaveAsMetaFile;
    QAction* acStatisticsSchema;
    QAction* acAutoNumBunker;
    QAction* acFixRawForDozator;
    QAction* acCheckTechSchema;
    QAction* acCutSchema;
    QAction* acCopySchema;
    QAction* acPasteSchema;
    QAction* acDelSchema;
    QAction* acSelectAll;
    QAction* acSetColorLinkLine;
    QAction* acRefresh;
    QAction* acZoomIn;
    QAction* acZoomOut;
    QAction* acGrid;
    QAction* acSetGrid;
    QAction* acLink;
    QAction* acToolBar;
    QAction* acAddBunker;
    QAction* acAddAccountCapacity;
    QAction* acAddDozator;
    QAction* acAddAmalgamator;
    QAction* acAddFinishedFoods;
    QAction* acShowHint;
    QAction* acFindBunker;
    TfmSetTechGrid* GridDialog() const { return FGrid; }

protected:
    void closeEvent(QCloseEvent* event) override;

private:
    void CreateActions();
    void CreateMenus();
    void SetSchemaMode(int mode);
    void SetSchemaName(const QString& name);
    void SetModified();
    void UpdateActions();
    void ClearSchema();
    void Place(QPoint at);
    void SettleElement(TEquipment* e);
    TLinkChecks Checks() const;
    bool RawAllowed(int rawGroupID, int dozatorModelID) const;
    bool ReadText(const QString& text);
    // Hints and descriptions of the dosing units and mixers from their models.
    void RefreshModelHints();
    void ChangeRaw(TBunker* bunker, int rawID, const QString& rawName);
    void PickDozatorModel(TDozator* dozator);
    void PickMixerModel(TAmalgamator* mixer);
    void PickRawGroup(TBunker* bunker);
    void ShowAllowedRaw(TDozator* dozator);
    void SetLinkColour();
    void RefreshEquipment();
    bool AskSaveChanges();
    TFbDatabase* Db() const;

    const TAppContext& FContext;
    TTechEditorDesk FDesk;
    TOptions FOptions;
    TTechDrawing FDrawing;
    TfmTechViewOrFrame* FCanvas = nullptr;
    QScrollArea* FScroll = nullptr;
    QMenuBar* FMenuBar = nullptr;
    QToolBar* FToolBar = nullptr;
    TfmSetTechGrid* FGrid = nullptr;
    std::unique_ptr<QMenu> FElementMenu;

    bool FInterdiction = false;
    bool FLoading = false;
    bool FFirstOpenSchema = false;
    int FActiveSchema = 0;
    int FClassEquipment = ecBunker;
    bool FAccountCapacity = false;
    int FZoomFull = 0;
    QString FDataGlobBuf;
    bool FOpenSchema = false;
    bool FModifySchema = false;
    QString FNameSchema;
    bool FSaveCurrentSchema = false;
    TScreenCoeff FScreenCoeff;
};
