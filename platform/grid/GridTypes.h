#pragma once
// Shared declarations of the data grid and the data-aware edits: the
// options, the drawing state of a cell, the canvas that drawing callbacks
// change, the cell and hint parameters, and the three services the program
// gives the grid from above: its texts (the message table), its questions
// (the program's message box) and the per-user store of column layouts,
// the last two through the GUI application the grid runs in.

#include "platform/base/PlatformText.h"

#include <QColor>
#include <QFont>
#include <QPen>
#include <QRect>
#include <QString>
#include <exception>
#include <functional>

class QPainter;
class QWidget;

// Grid options (the Options set).
enum TGridOption : unsigned {
    dgEditing = 1u << 0,            // cells take input
    dgTitles = 1u << 1,             // the title row is shown
    dgIndicator = 1u << 2,          // the row indicator at the left
    dgColumnResize = 1u << 3,       // the user may resize columns
    dgColLines = 1u << 4,
    dgRowLines = 1u << 5,
    dgTabs = 1u << 6,               // Tab moves between cells
    dgRowSelect = 1u << 7,          // the whole current row is selected
    dgAlwaysShowSelection = 1u << 8,
    dgConfirmDelete = 1u << 9,      // Ctrl+Delete asks first
    dgCancelOnExit = 1u << 10,      // an unchanged inserted row goes when the grid loses the focus
    dgMultiSelect = 1u << 11,       // rows are selected into SelectedRows
};
using TGridOptions = unsigned;
constexpr TGridOptions kDefaultGridOptions = dgEditing | dgTitles | dgIndicator | dgColumnResize | dgColLines | dgRowLines
    | dgTabs | dgConfirmDelete | dgCancelOnExit;

// Further options (OptionsEh).
enum TGridOptionEh : unsigned {
    dghAutoSortMarking = 1u << 0,   // a title click moves the column's sort marker
    dghMultiSortMarking = 1u << 1,  // Ctrl+click adds a column to the sort
    dghIncSearch = 1u << 2,         // typing in a read-only cell locates the row
    dghRowHighlight = 1u << 3,      // the current row is tinted
    dghColumnMove = 1u << 4,        // the user may move columns
    dghHighlightFocus = 1u << 5,    // the focused cell is drawn as selected
    dghShowRecNo = 1u << 6,         // the indicator shows row numbers
};
using TGridOptionsEh = unsigned;
constexpr TGridOptionsEh kDefaultGridOptionsEh = dghHighlightFocus;

// Operations a user may run in the grid itself.
enum TAllowedOperation : unsigned {
    alopInsertEh = 1u << 0,  // the Insert key
    alopUpdateEh = 1u << 1,  // cell edits
    alopDeleteEh = 1u << 2,  // Ctrl+Delete
    alopAppendEh = 1u << 3,  // moving down past the last row appends one
};
using TAllowedOperations = unsigned;
constexpr TAllowedOperations kAllOperations = alopInsertEh | alopUpdateEh | alopDeleteEh | alopAppendEh;

// The sort marker of a column title; the ordinal values are what the
// windows store and compare (0 none, 1 down, 2 up).
enum TSortMarkerEh { smNoneEh = 0, smDownEh = 1, smUpEh = 2 };

// What a footer cell shows.
enum TFooterValueType { fvtNon = 0, fvtSum, fvtCount, fvtStaticText, fvtAvg };

// The button of a cell: Auto gives a drop-down to pick- and key-list and
// lookup columns, Ellipsis the "…" of a picker.
enum TColumnButtonStyleEh { cbsAuto = 0, cbsEllipsis, cbsNone, cbsDropDown };

// The state of a cell being drawn.
enum TGridDrawStateFlag : unsigned {
    gdSelected = 1u << 0,    // selected (the current cell, its row under dgRowSelect, a selected row)
    gdFocused = 1u << 1,     // the current cell of the grid that has the focus
    gdFixed = 1u << 2,       // a title, indicator or footer cell
    gdCurrent = 1u << 3,     // in the dataset's current row
    gdRowSelected = 1u << 4, // in a row of SelectedRows
};
using TGridDrawState = unsigned;

// The pen, brush and font with which a cell is drawn; drawing callbacks
// change them and draw again, or draw on the painter themselves.
class TGridCanvas {
public:
    explicit TGridCanvas(QPainter* painter) : FPainter(painter) {}
    QPainter* Painter() const { return FPainter; }
    QFont Font;
    QColor FontColor;
    QColor Brush;
    QPen Pen{Qt::black};
    void FillRect(const QRect& rect) const;
    // A line with the pen.
    void Line(const QPoint& from, const QPoint& to) const;

private:
    QPainter* FPainter;
};

// The parameters of a cell that a column's OnGetCellParams may change;
// EditMode asks whether the cell takes input (ReadOnly), else how it looks.
struct TColCellParamsEh {
    int Row = -1;          // display row of the dataset
    QString Text;
    QColor Background;
    QFont Font;
    QColor FontColor;
    Qt::Alignment Alignment = Qt::AlignLeft;
    bool ReadOnly = false;
    TGridDrawState State = 0;
};

// The hint of a cell.
struct THintParamsEh {
    QString HintStr;
};

// Runs an operation the user started in a grid or an edit: a silent abort
// gives false, any other failure is reported (to onError, else to the
// program's handler) and gives false.
bool RunReported(const std::function<void()>& operation, const std::function<void(const std::exception&)>& onError = {});

// The texts the grid and the edits show, by their Russian text, in the
// interface language (platform/base/PlatformText.h).
inline QString GridText(const char* russianDefault) { return PlatformText(russianDefault); }

// The program's question box (true for Yes); without one the grid asks
// nothing and refuses what needs an answer.
using TGridQuestionHandler = std::function<bool(QWidget* parent, const QString& text)>;

// Per-user column layouts (width, visibility and order of each column),
// kept by the program under a section (the form's class) and a name (the
// grid's name).
class IGridLayoutStore {
public:
    virtual ~IGridLayoutStore() = default;
    virtual QString ReadLayout(const QString& section, const QString& name) = 0;
    virtual void WriteLayout(const QString& section, const QString& name, const QString& value) = 0;
};

// What the grids of a program are given by it. The GUI application the
// grids run in keeps them (TQtApplication::GridServices, which the
// program's window side fills and a test sets for itself); a grid outside
// such an application has none.
struct TGridServices {
    TGridQuestionHandler Ask;
    IGridLayoutStore* LayoutStore = nullptr;
    // The settings key under which the program's windows keep their
    // placements and splitters beside the grids' layouts; empty: none kept.
    QString LayoutKey;
};

// The services of the GUI application the caller runs in; null outside one.
TGridServices* ApplicationGridServices();
bool AskGridQuestion(QWidget* parent, const QString& text);
IGridLayoutStore* GridLayoutStore();
// The layout key of the application's services (empty outside one).
QString GridLayoutKey();

// Gives the application's grids other services for the life of the object
// (a test's store and answers); then those it found come back.
class TGridServicesScope {
public:
    explicit TGridServicesScope(TGridServices services);
    ~TGridServicesScope();
    TGridServicesScope(const TGridServicesScope&) = delete;
    TGridServicesScope& operator=(const TGridServicesScope&) = delete;

private:
    TGridServices FPrevious;
};
