#pragma once
// The objects of a report template: pages, bands and the views placed on
// them (text, picture, line, shape, barcode, cross table). Every object has
// a name that is unique in its report; code finds objects by name and
// changes them before or while the report is prepared (OnBeforePrint).
// Geometry is in millimetres: a page's size and margins, a band's height,
// a view's place inside its band (or inside its column of a column band).
//
// The template format and the meaning of every attribute are described in
// docs/ReportTemplates.md.

#include <QColor>
#include <QImage>
#include <QPicture>
#include <QString>
#include <QStringList>
#include <QVariant>
#include <memory>
#include <vector>

class TfrxReport;
class TfrxBand;
class TfrxPage;

enum class TfrxHAlign { Left, Center, Right, Justify };
enum class TfrxVAlign { Top, Center, Bottom };

struct TfrxFont {
    QString Name = QStringLiteral("Arial");
    double Size = 10; // points
    bool Bold = false;
    bool Italic = false;
    bool Underline = false;
    bool StrikeOut = false;
    QColor Color = Qt::black;
    bool operator==(const TfrxFont&) const = default;
};

// The sides of a view's frame; a width in points.
struct TfrxFrame {
    bool Left = false, Top = false, Right = false, Bottom = false;
    double Width = 0.5;
    QColor Color = Qt::black;
    Qt::PenStyle Style = Qt::SolidLine;
    bool Any() const { return Left || Top || Right || Bottom; }
    bool operator==(const TfrxFrame&) const = default;
};

// A conditional look of a text view: applied when Condition is true.
struct TfrxHighlight {
    QString Condition;
    bool HasFontColor = false;
    QColor FontColor;
    QColor Fill; // invalid: unchanged
    int SetStyle = 0;   // bits of TfrxFontStyleBits turned on
    int ClearStyle = 0; // bits turned off
    bool Visible = true;
};
enum TfrxFontStyleBits { fsBold = 1, fsItalic = 2, fsUnderline = 4, fsStrikeOut = 8 };

enum class TfrxObjectKind { Page, Band, Column, Memo, Picture, Line, Shape, Barcode, Cross };

class TfrxComponent {
public:
    virtual ~TfrxComponent() = default;
    TfrxComponent(const TfrxComponent&) = delete;
    TfrxComponent& operator=(const TfrxComponent&) = delete;

    virtual TfrxObjectKind Kind() const = 0;
    // The class name the language file and scripts know ("TfrxMemoView" ...).
    virtual QString ClassName() const = 0;
    QString Name;
    TfrxComponent* Parent() const { return FParent; }
    TfrxReport* Report() const;
    // The line of the template that defined it (0 when made by code).
    int SourceLine = 0;
    // Script procedures named by the template, run around printing.
    QString OnBeforePrintScript;
    QString OnAfterPrintScript;

protected:
    TfrxComponent() = default;
    friend class TfrxReport;
    friend class TfrxPage;
    friend class TfrxBand;
    TfrxComponent* FParent = nullptr;
    TfrxReport* FReport = nullptr;
};

// A thing placed in a band: position, size, visibility, frame and fill.
class TfrxView : public TfrxComponent {
public:
    double Left = 0, Top = 0, Width = 0, Height = 0;
    // Visible is the value code may set; VisibleExpr a template condition
    // checked at print time ("" means always).
    bool Visible = true;
    QString VisibleExpr;
    TfrxFrame Frame;
    QColor Fill; // invalid: transparent
    // Placed once per column of this column band (its name), or after the
    // last column of it.
    QString Column;
    QString AfterColumn;
    // Grows with the band (its bottom follows the band's bottom).
    bool StretchToBand = false;
};

class TfrxMemoView : public TfrxView {
public:
    TfrxObjectKind Kind() const override { return TfrxObjectKind::Memo; }
    QString ClassName() const override { return QStringLiteral("TfrxMemoView"); }
    // The text with [expression] parts.
    QString Text;
    bool AllowExpressions = true;
    TfrxFont Font;
    TfrxHAlign HAlign = TfrxHAlign::Left;
    TfrxVAlign VAlign = TfrxVAlign::Top;
    bool WordWrap = true;
    bool CanGrow = false;
    bool CanShrink = false;
    bool HideZeros = false;
    // "#,##0.00" (FormatFloat), "%2.2f" (Format) or a date picture.
    QString DisplayFormat;
    // Padding inside the frame, millimetres.
    double Padding = 0.5;
    double Rotation = 0; // 0, 90, 180, 270
    std::vector<TfrxHighlight> Highlights;
    // Set by the engine while the view prints: the text as it will show.
    QString PrintedText;
    QVariant PrintedValue;
};

class TfrxPictureView : public TfrxView {
public:
    TfrxObjectKind Kind() const override { return TfrxObjectKind::Picture; }
    QString ClassName() const override { return QStringLiteral("TfrxPictureView"); }
    // Where the picture comes from when it prints: a blob field, a picture
    // of the program, or what the template or code put in.
    QString DataSet;
    QString DataField;
    QString ProgramPicture;
    bool Stretched = true;
    bool KeepAspectRatio = true;
    bool Center = true;

    // What code and scripts do: a picture of the program by name (nothing
    // happens for an unknown name or one the program does not have), an
    // image, a vector picture (drawn at the view's size), or bytes of an
    // image file.
    void LoadPicture(const QString& programPictureName);
    void SetImage(const QImage& image);
    void SetPicture(const QPicture& picture);
    bool LoadFromData(const QByteArray& data);
    void ClearPicture();
    const QImage& Image() const { return FImage; }
    const std::shared_ptr<QPicture>& VectorPicture() const { return FPicture; }
    bool IsEmpty() const { return FImage.isNull() && !FPicture; }

private:
    QImage FImage;
    std::shared_ptr<QPicture> FPicture;
};

enum class TfrxShapeKind { Rectangle, RoundRectangle, Ellipse };

class TfrxLineView : public TfrxView {
public:
    TfrxObjectKind Kind() const override { return TfrxObjectKind::Line; }
    QString ClassName() const override { return QStringLiteral("TfrxLineView"); }
    QColor Color = Qt::black;
    double LineWidth = 0.5; // points
    Qt::PenStyle Style = Qt::SolidLine;
};

class TfrxShapeView : public TfrxView {
public:
    TfrxObjectKind Kind() const override { return TfrxObjectKind::Shape; }
    QString ClassName() const override { return QStringLiteral("TfrxShapeView"); }
    TfrxShapeKind Shape = TfrxShapeKind::Rectangle;
    QColor Color = Qt::black;
    double LineWidth = 0.5;
};

// A Code 128 barcode of the text (which may hold [expressions]).
class TfrxBarcodeView : public TfrxView {
public:
    TfrxObjectKind Kind() const override { return TfrxObjectKind::Barcode; }
    QString ClassName() const override { return QStringLiteral("TfrxBarCodeView"); }
    QString Text;
    bool ShowText = true;
    TfrxFont Font;
};

// A table of values that code fills before it prints (AddValue), with the
// row keys down the left, the column keys across the top and a cell for
// each pair. It must stand alone in its band; rows that do not fit go on
// to the next page and columns that do not fit come in further blocks
// below, each with the row keys again.
class TfrxCrossView : public TfrxView {
public:
    TfrxObjectKind Kind() const override { return TfrxObjectKind::Cross; }
    QString ClassName() const override { return QStringLiteral("TfrxCrossView"); }
    TfrxFont Font;
    double RowHeaderWidth = 40;
    double CellWidth = 20;
    double RowHeight = 5;
    QString CellFormat; // display format of numbers
    QString CornerText;

    void ClearValues();
    // Keys and cells as lists (one level of keys is used: the first item).
    void AddValue(const QVariantList& rows, const QVariantList& columns, const QVariantList& cells);
    const QStringList& RowKeys() const { return FRowKeys; }
    const QStringList& ColumnKeys() const { return FColumnKeys; }
    QVariant Cell(int row, int column) const;

private:
    QStringList FRowKeys, FColumnKeys;
    std::vector<std::vector<QVariant>> FCells; // [row][column]
};

enum class TfrxBandType {
    ReportTitle,
    ReportSummary,
    PageHeader,
    PageFooter,
    Header,
    Footer,
    GroupHeader,
    GroupFooter,
    MasterData,
    DetailData
};

// A column band: its objects' Column attribute names it; the cells of
// those objects repeat across the page once per row of the data set,
// Width apart, starting at Left.
class TfrxColumnBand : public TfrxComponent {
public:
    TfrxObjectKind Kind() const override { return TfrxObjectKind::Column; }
    QString ClassName() const override { return QStringLiteral("TfrxColumnBand"); }
    QString DataSet;
    double Left = 0;
    double Width = 20;
};

class TfrxBand : public TfrxComponent {
public:
    explicit TfrxBand(TfrxBandType type) : FType(type) {}
    TfrxObjectKind Kind() const override { return TfrxObjectKind::Band; }
    QString ClassName() const override;
    TfrxBandType BandType() const { return FType; }
    bool IsData() const { return FType == TfrxBandType::MasterData || FType == TfrxBandType::DetailData; }

    double Height = 5;
    bool Visible = true;
    QString VisibleExpr;
    QString StartNewPageExpr;
    bool CanGrow = false;
    bool CanShrink = false;
    bool PrintOnFirstPage = true;   // page header
    bool PrintOnLastPage = true;    // page footer
    bool ReprintOnNewPage = false;  // header, group header
    // Data bands: the data set's user name, or a fixed number of rows.
    QString DataSet;
    int RowCount = 0;
    bool PrintIfEmpty = false;
    // Group headers: the value whose change starts a new group.
    QString Condition;

    // Where the band printed last, on its page's printable area, and the
    // height it took: valid in OnAfterPrint.
    double PrintedTop = 0;
    double PrintedHeight = 0;

    std::vector<std::unique_ptr<TfrxView>> Views;
    // Data bands: the header and footer, group headers (outermost first)
    // and the detail bands printed for each row.
    TfrxBand* HeaderBand = nullptr;
    TfrxBand* FooterBand = nullptr;
    std::vector<TfrxBand*> Groups;
    std::vector<TfrxBand*> Details;
    // Group headers: their footer.
    TfrxBand* GroupFooterBand = nullptr;

    TfrxView* AddView(std::unique_ptr<TfrxView> view);

private:
    TfrxBandType FType;
};

class TfrxPage : public TfrxComponent {
public:
    TfrxObjectKind Kind() const override { return TfrxObjectKind::Page; }
    QString ClassName() const override { return QStringLiteral("TfrxReportPage"); }
    double PaperWidth = 210, PaperHeight = 297;
    bool Landscape = false;
    double LeftMargin = 10, TopMargin = 10, RightMargin = 10, BottomMargin = 10;
    // Prepared after other pages, its bands go on below what the last page
    // holds when that page has the same size (else on a page of its own).
    bool PrintOnPreviousPage = false;

    // Size as printed (landscape swaps the paper's sides).
    double PageWidth() const { return Landscape ? PaperHeight : PaperWidth; }
    double PageHeight() const { return Landscape ? PaperWidth : PaperHeight; }

    TfrxBand* ReportTitle = nullptr;
    TfrxBand* ReportSummary = nullptr;
    TfrxBand* PageHeader = nullptr;
    TfrxBand* PageFooter = nullptr;
    // The top-level data bands in template order.
    std::vector<TfrxBand*> DataBands;
    std::vector<TfrxColumnBand*> ColumnBands;

    // Every band and column band of the page, owned here.
    std::vector<std::unique_ptr<TfrxComponent>> Owned;
};

QString BandTypeName(TfrxBandType type);
