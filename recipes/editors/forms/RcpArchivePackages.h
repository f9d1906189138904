#pragma once
// The recipe archive's exchange packages, as commands of the archive window:
// "Сохранить выделенный рецепт в файл" and "Сохранить выбранные рецепты в
// файл" write the current or the marked recipes (with what they use and
// reference) into a package the user chooses; "Загрузить рецепты из файла"
// reads one into the current folder through the import wizard. Each is shown
// once the program writes or reads recipe packages.

#include <QObject>

class QAction;
class TfmAbstRcpBrowser;

class TRcpArchivePackages : public QObject {
    Q_OBJECT
public:
    explicit TRcpArchivePackages(TfmAbstRcpBrowser& browser);

    QAction* acSaveRcpToXML;
    QAction* acSaveRecipesToXML;
    QAction* acLoadRecipesFromXML;

    void UpdateActions();
    // The current recipe, or the marked ones, into a package.
    void SaveToPackage(bool marked);
    void LoadFromPackage();

private:
    // The import kind of the archive's recipes.
    int ImportKind() const;

    TfmAbstRcpBrowser& FBrowser;
};
