#pragma once
// The quality systems: named sets of nutrients and animal kinds with
// digestibility coefficients (per nutrient and animal kind) and regression
// coefficients K1 and K2 (per nutrient) that formula scripts use. A
// coefficient is stored for a raw material or a raw group; one without a
// row of its own takes the value of the nearest group above that has one.
// Coefficient objects are cached per raw material or group and reflect the
// writes made through them; changes made elsewhere show after Refresh.

#include "dictionaries/framework/OwnedDictionaries.h"

#include <QString>
#include <functional>
#include <map>
#include <memory>
#include <tuple>
#include <vector>

class IRawScriptContext;
class TFbDatabase;
class TQltSysCoeffGrids;
class TQltSysStore;
class TFbTransaction;
class TQltSysDM;
class TQltSystem;
class TQltSysRawOrGroupNode;

class TQltSysDigest_Qlt {
public:
    TQltSysDigest_Qlt(TQltSystem* system, int qltID) : FQltSystem(system), FQltID(qltID) {}
    TQltSystem* QltSystem() const { return FQltSystem; }
    int QltID() const { return FQltID; }

private:
    TQltSystem* FQltSystem;
    int FQltID;
};

class TQltSysBeast {
public:
    TQltSysBeast(TQltSystem* system, int bstID, QString name) : FQltSystem(system), FBstID(bstID), FBeastName(std::move(name)) {}
    TQltSystem* QltSystem() const { return FQltSystem; }
    int BST_ID() const { return FBstID; }
    const QString& BeastName() const { return FBeastName; }

private:
    TQltSystem* FQltSystem;
    int FBstID;
    QString FBeastName;
};

class TQltSystem {
public:
    // Loads the members of a stored system.
    TQltSystem(TQltSysDM* dm, int id, int sign, QString name, QString comment);

    int ID() const { return FID; }
    int Sign() const { return FSign; }
    const QString& Name() const { return FName; }
    const QString& Comment() const { return FComment; }
    void SetName(const QString& name);
    void SetComment(const QString& comment);
    const std::vector<std::unique_ptr<TQltSysDigest_Qlt>>& QltList() const { return FQltList; }
    const std::vector<std::unique_ptr<TQltSysBeast>>& BeastList() const { return FBeastList; }
    bool HasQlt(int qltID) const;
    bool HasBeast(int bstID) const;

    void AddQlt(int qltID);
    void DeleteQlt(int qltID);
    void AddBeast(int bstID);
    void DeleteBeast(int bstID);
    // Removes the members not listed, then adds the listed ones missing.
    void SetQltList(const std::vector<int>& qltIDs);
    void SetBeastList(const std::vector<int>& bstIDs);
    // Deletes the system (the module frees this object).
    void DeleteBook();

private:
    void Load();

    TQltSysDM* FDM;
    int FID;
    int FSign;
    QString FName;
    QString FComment;
    std::vector<std::unique_ptr<TQltSysDigest_Qlt>> FQltList;
    std::vector<std::unique_ptr<TQltSysBeast>> FBeastList;
};

class TAbstSysCoeff {
public:
    TAbstSysCoeff(TQltSysRawOrGroupNode* owner, int systemID, int qltID) : FOwner(owner), FSystemID(systemID), FQltID(qltID) {}
    virtual ~TAbstSysCoeff() = default;

    // The row id; 0 when the value is inherited.
    int ID() const { return FID; }
    bool IsInherited() const { return FID == 0; }
    int SystemID() const { return FSystemID; }
    int QltID() const { return FQltID; }
    TQltSysRawOrGroupNode* Owner() const { return FOwner; }
    // The own value, else the nearest one above (0 when none).
    virtual double Coeff() const = 0;
    // Writes the value: an inherited coefficient becomes an own row.
    virtual void SetCoeff(double value) = 0;
    // Deletes the own row; the value comes from above again.
    virtual void RevertToInherited() = 0;

    // Filled by the loading query.
    void Loaded(int id) { FID = id; }

protected:
    TQltSysDM& DM() const;
    TQltSysRawOrGroupNode* FOwner;
    int FSystemID;
    int FQltID;
    int FID = 0;
};

class TDigestibilityCoeff : public TAbstSysCoeff {
public:
    TDigestibilityCoeff(TQltSysRawOrGroupNode* owner, int systemID, int qltID, int bstID)
        : TAbstSysCoeff(owner, systemID, qltID), FBstID(bstID)
    {}
    int BST_ID() const { return FBstID; }
    double Coeff() const override;
    void SetCoeff(double value) override;
    void RevertToInherited() override;
    double StoredCoeff() const { return FCoeff; }
    void Loaded(int id, double coeff) { FID = id; FCoeff = coeff; }

private:
    int FBstID;
    double FCoeff = 0;
};

class TRegressionCoeff : public TAbstSysCoeff {
public:
    using TAbstSysCoeff::TAbstSysCoeff;
    double Coeff() const override; // K1
    double Coeff2() const;         // K2, from the same row as K1
    void SetCoeff(double value) override;
    void SetCoeff2(double value);
    void RevertToInherited() override;
    void Loaded(int id, double k1, double k2) { FID = id; FCoeff = k1; FCoeff2 = k2; }

private:
    // The coefficient whose row gives the values: this or the nearest own one above.
    const TRegressionCoeff* Source() const;
    void Write(bool second, double value);

    double FCoeff = 0;
    double FCoeff2 = 0;
};

// The coefficient cache of one raw material or one raw group.
class TQltSysRawOrGroupNode {
public:
    TQltSysRawOrGroupNode(TQltSysDM* dm, int id, bool isGroup) : FDM(dm), FID(id), FIsGroup(isGroup) {}
    int ID() const { return FID; }
    bool IsGroup() const { return FIsGroup; }
    TQltSysDM& DM() const { return *FDM; }
    // The group one level up: the raw material's group, or the group's parent; 0 at the top.
    int ParentGroupID() const;

    std::map<std::tuple<int, int, int>, std::unique_ptr<TDigestibilityCoeff>> Digestibility;
    std::map<std::pair<int, int>, std::unique_ptr<TRegressionCoeff>> Regression;

private:
    TQltSysDM* FDM;
    int FID;
    bool FIsGroup;
};

class TQltSysDM : public IOwnedDictionary {
public:
    TQltSysDM(TFbDatabase* db, IRawScriptContext& context);
    ~TQltSysDM() override;
    TQltSysDM(const TQltSysDM&) = delete;
    TQltSysDM& operator=(const TQltSysDM&) = delete;

    // Loads every system (in name order) with its members.
    void Init();
    // Frees the systems and the cached coefficients, then Init.
    void Refresh() override;
    // As the application's quality systems.
    void Load() override { Refresh(); }
    const std::vector<std::unique_ptr<TQltSystem>>& SystemBooks() const { return FSystems; }
    TQltSystem* GetByID(int systemID) const;

    // The coefficient object of a raw material (rawID not 0, it wins) or a
    // raw group; none when both are 0. It exists, with value 0, also when
    // no level has a row.
    TDigestibilityCoeff* Digestibility(int systemID, int bstID, int qltID, int rawID, int groupID);
    TRegressionCoeff* Regression(int systemID, int qltID, int rawID, int groupID);

    // The parent of a group; for an id that is no group, the group of the
    // raw material of that id (0 when neither).
    int GetParentGroupID(int groupID) const;
    // The group of a raw material, 0 when it is not in the dictionary.
    int GetRawGroupID(int rawID) const;

    // A new system (negative id unless in developer mode), without members.
    TQltSystem* NewBook(int sign, const QString& name, const QString& comment);
    // A copy of a loaded system with its members and coefficients; none
    // when the source is not loaded.
    TQltSystem* CopyBook(int sourceID, const QString& name, const QString& comment);
    // Copies the coefficients of a raw material (of one system, or of all
    // with 0) to another raw material.
    void CopyRawCoeffs(int srcRawID, int dstRawID, int systemID, TFbTransaction* tran = nullptr);

    // The coefficients of one system for a raw material or a raw group as
    // the tables of the coefficient grids, with their push-up and revert.
    TQltSysCoeffGrids& Grids() { return *FGrids; }

    TFbDatabase* Database() const { return FDatabase; }
    QString NutrientName(int qltID) const;
    // Forgets every cached coefficient (after writes that were rolled back).
    void DropCachedCoefficients();
    // Runs a write in the module's transaction, committing it when the
    // write started it.
    void Write(const std::function<void(TFbTransaction*)>& step);
    TFbTransaction& Transaction();
    // Where the systems' rows are read and written (formulas/storage).
    TQltSysStore& Store() { return *FStore; }
    void RemoveSystem(TQltSystem* system);

private:
    TQltSysRawOrGroupNode* Node(int rawID, int groupID);

    TFbDatabase* FDatabase;
    IRawScriptContext& FTree;
    std::unique_ptr<TQltSysCoeffGrids> FGrids;
    std::unique_ptr<TQltSysStore> FStore;
    std::vector<std::unique_ptr<TQltSystem>> FSystems;
    std::map<int, std::unique_ptr<TQltSysRawOrGroupNode>> FRawNodes;
    std::map<int, std::unique_ptr<TQltSysRawOrGroupNode>> FGroupNodes;
};
