#pragma once
// Nutrients (quality indicators). This holds what the application core
// needs of them; the nutrient dictionary grows here with its own subsystem.

#include <QString>
#include <map>
#include <memory>

class TQlt {
public:
    explicit TQlt(int qltID = 0) : QltID(qltID) {}
    virtual ~TQlt() = default;

    int QltID = 0;
    QString Name;

    // Milk yield by protein and by energy, ration structure and the other
    // values the program computes rather than stores.
    bool IsVirtualNutrient() const { return IsVirtualNutrientID(QltID); }
    static bool IsVirtualNutrientID(int qltID);
};

class TQltDct {
public:
    virtual ~TQltDct() = default;
    TQlt* GetByID(int qltID) const;
    TQlt* Add(std::unique_ptr<TQlt> qlt);
    void Clear() { FItems.clear(); }
    int Count() const { return static_cast<int>(FItems.size()); }

private:
    std::map<int, std::unique_ptr<TQlt>> FItems;
};
