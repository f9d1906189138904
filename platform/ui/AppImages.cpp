#include "platform/ui/AppImages.h"

#include <QDir>
#include <QHash>

namespace {

// The image indices of the menus, tool bars and trees and their pictures.
const QHash<int, QString>& IndexNames()
{
    static const QHash<int, QString> names = {
        {4, QStringLiteral("document-print")},           // print buttons
        {11, QStringLiteral("emblem-documents")},        // feed recipes
        {14, QStringLiteral("emblem-documents")},        // premix recipes
        {15, QStringLiteral("applications-science")},    // raw materials
        {16, QStringLiteral("x-office-document")},       // feeding standards
        {17, QStringLiteral("view-list-bullet")},        // nutrients and their groups
        {20, QStringLiteral("x-office-address-book")},   // clients
        {46, QStringLiteral("view-grid")},               // kinds of products, evaluation systems
        {59, QStringLiteral("view-list-ordered")},       // raw input recommendations
        {67, QStringLiteral("package-x-generic")},       // kinds of feed products
        {68, QStringLiteral("x-office-document")},       // rations
        {145, QStringLiteral("preferences-system")},     // technological scheme
        {147, QStringLiteral("preferences-system")},     // equipment
        {156, QStringLiteral("x-office-calendar")},      // feed programmes
        {159, QStringLiteral("system-switch-user")},     // sign in again
        {160, QStringLiteral("system-users")},           // users and groups
        {162, QStringLiteral("x-office-document-template")}, // concentrate recipes
        {163, QStringLiteral("dialog-error")},           // a recipe not calculated
        {164, QStringLiteral("dialog-warning")},         // a recipe optimal with deviations
        {165, QStringLiteral("emblem-default")},         // an optimal recipe
        {173, QStringLiteral("folder")},                 // a folder of a tree
        {174, QStringLiteral("folder-open")},            // an expanded folder
        {183, QStringLiteral("x-office-spreadsheet")},   // enzyme additivity matrices
        {184, QStringLiteral("accessories-calculator")}, // phytase activity
        {198, QStringLiteral("view-grid")},              // ration requirement systems
    };
    return names;
}

} // namespace

namespace TAppImages {

void Install(const QString& programDir)
{
    const QString folder = QDir(programDir).filePath(QStringLiteral("icons"));
    QIcon::setThemeSearchPaths({folder});
    QIcon::setFallbackSearchPaths({});
    QIcon::setThemeName(QStringLiteral("pabulon"));
    QIcon::setFallbackThemeName(QStringLiteral("pabulon"));
}

QString ImageName(int index)
{
    return IndexNames().value(index);
}

QIcon Image(int index)
{
    const QString name = ImageName(index);
    return name.isEmpty() ? QIcon() : Named(name);
}

QIcon Named(const QString& name)
{
    return QIcon::fromTheme(name);
}

} // namespace TAppImages

void TImageIndexDelegate::initStyleOption(QStyleOptionViewItem* option, const QModelIndex& index) const
{
    QStyledItemDelegate::initStyleOption(option, index);
    const QVariant image = index.data(FRole);
    if (!image.isValid())
        return;
    const QIcon icon = TAppImages::Image(image.toInt());
    if (icon.isNull())
        return;
    option->icon = icon;
    option->features |= QStyleOptionViewItem::HasDecoration;
    option->decorationSize = QSize(16, 16);
}
