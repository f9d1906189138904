#pragma once
// The program's one image list: the pictures of menus, tool bars and trees,
// addressed by the image indices the windows give their entries, drawn
// from the icon set shipped in the program folder (icons/pabulon, taken
// from the Adwaita theme), never from the desktop's theme.

#include <QIcon>
#include <QStyledItemDelegate>
#include <QString>

namespace TAppImages {

// Makes the shipped set the one QIcon::fromTheme reads: `programDir`'s
// icons/ folder, theme "pabulon".
void Install(const QString& programDir);
// The picture of an image index; a null icon for -1 or an index without one.
QIcon Image(int index);
// The name in the set of an image index; empty when it has none.
QString ImageName(int index);
// A picture of the set by name.
QIcon Named(const QString& name);

} // namespace TAppImages

// Draws an item view's pictures from the image index its items keep in
// `role` (the trees of groups keep theirs there).
class TImageIndexDelegate : public QStyledItemDelegate {
    Q_OBJECT
public:
    TImageIndexDelegate(int role, QObject* parent) : QStyledItemDelegate(parent), FRole(role) {}

protected:
    void initStyleOption(QStyleOptionViewItem* option, const QModelIndex& index) const override;

private:
    int FRole;
};
