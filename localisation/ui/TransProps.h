#pragma once
// How the property paths of the language files land on Qt objects. The
// files name properties as the original components had them ("Caption",
// "Hint", "Items.Strings", "Columns[2].Title.Caption"); this module maps
// each onto the Qt property, model header or child that shows that text.

#include <QString>
#include <QStringList>
#include <functional>
#include <memory>
#include <optional>
#include <vector>

class QObject;

// What a grid of ours offers the translation beyond a plain header model:
// pick lists and footers. Plain item views translate through their model.
class ITransGrid {
public:
    virtual ~ITransGrid() = default;
    virtual int TransColumnCount() const = 0;
    virtual QString TransColumnFieldName(int column) const = 0;
    virtual void SetTransColumnTitle(int column, const QString& text) = 0;
    virtual void SetTransColumnTitleHint(int column, const QString& text) = 0;
    virtual void SetTransColumnPickList(int column, const QStringList& items) = 0;
    virtual void SetTransColumnFooter(int column, const QString& text) = 0;
    // The title as it stands, for the collection of a form's texts.
    virtual QString TransColumnTitle(int) const { return {}; }
};

// The header-data role under which item models of ours report the field a
// column shows (the grid column's FieldName).
inline constexpr int kFieldNameRole = 0x0100 + 0x46; // Qt::UserRole + 70

// A translatable text of one object.
struct TTransProperty {
    std::function<QString()> Get;
    std::function<void(const QString&)> Set;
};

// The simple property `name` ("Caption", "Text", "DisplayLabel", "Title",
// "Hint") of an object, when its kind has one.
std::optional<TTransProperty> FindTransProperty(QObject* obj, const QString& name);

// A dotted path with a string-list or sub-object value ("Items.Strings",
// "EditLabel.Caption", ...) that an object of this kind takes.
struct TTransPath {
    QString Path;
    std::function<void(const QString&)> Set;
};
std::vector<TTransPath> FindTransPaths(QObject* obj);

// The grid view of an object: our grid interface, or a table or tree view's
// header model; null when the object is not a grid.
std::unique_ptr<ITransGrid> TransGridOf(QObject* obj);

bool IsTransToolBar(const QObject* obj);
bool IsTransAction(const QObject* obj);
// A frame (its class chain holds "TFrame", or the dynamic property
// "IsFrame" is true): its components are found under the frame's class.
bool IsTransFrame(const QObject* obj);

// Lines of a string-list value (separated by CR LF or LF).
QStringList TransLines(const QString& value);
