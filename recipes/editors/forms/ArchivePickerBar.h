#pragma once
// The archives' bar beside their tool bar: the archive's price list and the
// user's home folder, each a read-only edit with its pick button ("…").
// The window gives what a pick does and shows the names it keeps.
//
//   auto* bar = new TArchivePickerBar(TopPanel, [this] { SelectPriceList(); },
//                                     [this] { SelectHomeFolder(); });
//   bar->ShowHomeFolder(name);

#include <QToolBar>
#include <functional>

class QLineEdit;
struct TRcpArchiveHost;

class TArchivePickerBar : public QToolBar {
    Q_OBJECT
public:
    TArchivePickerBar(QWidget* parent, std::function<void()> pickPriceList, std::function<void()> pickHomeFolder);

    // The name of the archive's price list (0: none chosen), through the archives' host.
    void ShowPriceList(const TRcpArchiveHost& host, int priceListID);
    // A price list picked starting at `current`; 0 when cancelled, unchanged
    // or when the program offers no picker.
    static int PickPriceList(const TRcpArchiveHost& host, int current);
    // The home folder's name, in navy as the folder in the tree.
    void ShowHomeFolder(const QString& name);

    QLineEdit* edtPriceList;
    QLineEdit* edtHomeFolder;
    QAction* acSelectPriceList;
    QAction* acSelectHomeFolder;
};
