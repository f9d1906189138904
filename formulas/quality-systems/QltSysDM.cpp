#include "formulas/quality-systems/QltSysDM.h"

#include "core/database/QueryHelpers.h"
#include "formulas/quality-systems/QltSysCoeffGrids.h"
#include "formulas/scripts/RawScriptContext.h"

#include <algorithm>

// ---------------------------------------------------------------------------
// TQltSystem

TQltSystem::TQltSystem(TQltSysDM* dm, int id, int sign, QString name, QString comment)
    : FDM(dm), FID(id), FSign(sign), FName(std::move(name)), FComment(std::move(comment))
{
    Load();
}

void TQltSystem::Load()
{
    const IGCFIBQuery qlts = ExecFIBSQL(FDM->Database(),
                                        QStringLiteral("select\r\n  dq.QLT_SYS_ID,\r\n  dq.QLT_ID,\r\n  q.sequence_id\r\nfrom qlt_sys_digest_qlt dq, qlt_dict q\r\n"
                                                       "where dq.qlt_id=q.qlt_id\r\n  and dq.qlt_sys_id=:a\r\norder by q.sequence_id"),
                                        {FID});
    for (; !qlts->Eof(); qlts->Next())
        FQltList.push_back(std::make_unique<TQltSysDigest_Qlt>(this, qlts->Fields(1).AsInteger()));
    const IGCFIBQuery beasts = ExecFIBSQL(FDM->Database(),
                                          QStringLiteral("select\r\n  QLT_SYS_ID,\r\n  b.BST_ID,\r\n  b.name\r\nfrom qlt_sys_beasts sb, v_beast b\r\n"
                                                         "where sb.bst_id=b.bst_id\r\n  and sb.qlt_sys_id = :a\r\norder by b.sequence_id"),
                                          {FID});
    for (; !beasts->Eof(); beasts->Next())
        FBeastList.push_back(std::make_unique<TQltSysBeast>(this, beasts->Fields(1).AsInteger(), beasts->Fields(2).AsString()));
}

bool TQltSystem::HasQlt(int qltID) const
{
    return std::any_of(FQltList.begin(), FQltList.end(), [qltID](const auto& m) { return m->QltID() == qltID; });
}

bool TQltSystem::HasBeast(int bstID) const
{
    return std::any_of(FBeastList.begin(), FBeastList.end(), [bstID](const auto& m) { return m->BST_ID() == bstID; });
}

void TQltSystem::SetName(const QString& name)
{
    if (name == FName)
        return;
    FDM->Write([&](TFbTransaction* tr) {
        ExecFIBSQL(FDM->Database(), QStringLiteral("update v_qlt_systems set QLT_SYS_NAME=:p where qlt_sys_id= :aid"), {name, FID}, tr);
    });
    FName = name;
}

void TQltSystem::SetComment(const QString& comment)
{
    if (comment == FComment)
        return;
    FDM->Write([&](TFbTransaction* tr) {
        ExecFIBSQL(FDM->Database(), QStringLiteral("update v_qlt_systems set comment=:p where qlt_sys_id= :aid"), {comment, FID}, tr);
    });
    FComment = comment;
}

void TQltSystem::AddQlt(int qltID)
{
    FDM->Write([&](TFbTransaction* tr) {
        ExecFIBSQL(FDM->Database(), QStringLiteral("insert into qlt_sys_digest_qlt (qlt_sys_id, qlt_id) \r\nvalues (:sysid, :qltid)"),
                   {FID, qltID}, tr);
    });
    FQltList.push_back(std::make_unique<TQltSysDigest_Qlt>(this, qltID));
}

void TQltSystem::DeleteQlt(int qltID)
{
    FDM->Write([&](TFbTransaction* tr) {
        ExecFIBSQL(FDM->Database(), QStringLiteral("delete from qlt_sys_digest_qlt  \r\nwhere qlt_sys_id = :sysid and  qlt_id= :qltid"),
                   {FID, qltID}, tr);
    });
    std::erase_if(FQltList, [qltID](const auto& m) { return m->QltID() == qltID; });
}

void TQltSystem::AddBeast(int bstID)
{
    QString name;
    FDM->Write([&](TFbTransaction* tr) {
        ExecFIBSQL(FDM->Database(), QStringLiteral("insert into qlt_sys_beasts (qlt_sys_id, bst_id) \r\nvalues (:sysid, :BstID)"),
                   {FID, bstID}, tr);
        const IGCFIBQuery q = ExecFIBSQL(FDM->Database(), QStringLiteral("select name from v_beast where bst_id=:p"), {bstID}, tr);
        if (!q->Eof())
            name = q->Fields(0).AsString();
    });
    FBeastList.push_back(std::make_unique<TQltSysBeast>(this, bstID, name));
}

void TQltSystem::DeleteBeast(int bstID)
{
    FDM->Write([&](TFbTransaction* tr) {
        ExecFIBSQL(FDM->Database(), QStringLiteral("delete from qlt_sys_beasts  \r\nwhere qlt_sys_id = :sysid and  bst_id= :bstid"),
                   {FID, bstID}, tr);
    });
    std::erase_if(FBeastList, [bstID](const auto& m) { return m->BST_ID() == bstID; });
}

void TQltSystem::SetQltList(const std::vector<int>& qltIDs)
{
    std::vector<int> gone;
    for (const auto& m : FQltList)
        if (std::find(qltIDs.begin(), qltIDs.end(), m->QltID()) == qltIDs.end())
            gone.push_back(m->QltID());
    for (int id : gone)
        DeleteQlt(id);
    for (int id : qltIDs)
        if (!HasQlt(id))
            AddQlt(id);
}

void TQltSystem::SetBeastList(const std::vector<int>& bstIDs)
{
    std::vector<int> gone;
    for (const auto& m : FBeastList)
        if (std::find(bstIDs.begin(), bstIDs.end(), m->BST_ID()) == bstIDs.end())
            gone.push_back(m->BST_ID());
    for (int id : gone)
        DeleteBeast(id);
    for (int id : bstIDs)
        if (!HasBeast(id))
            AddBeast(id);
}

void TQltSystem::DeleteBook()
{
    FDM->Write([&](TFbTransaction* tr) {
        ExecFIBSQL(FDM->Database(), QStringLiteral("delete from v_qlt_systems  \r\nwhere qlt_sys_id = :sysid "), {FID}, tr);
    });
    FDM->RemoveSystem(this);
}

// ---------------------------------------------------------------------------
// Coefficients

TQltSysDM& TAbstSysCoeff::DM() const
{
    return FOwner->DM();
}

int TQltSysRawOrGroupNode::ParentGroupID() const
{
    return FIsGroup ? FDM->GetParentGroupID(FID) : FDM->GetRawGroupID(FID);
}

double TDigestibilityCoeff::Coeff() const
{
    const TDigestibilityCoeff* level = this;
    while (level->IsInherited()) {
        const int parent = level->Owner()->ParentGroupID();
        if (parent == 0)
            return 0;
        level = DM().Digestibility(FSystemID, FBstID, FQltID, 0, parent);
    }
    return level->FCoeff;
}

void TDigestibilityCoeff::SetCoeff(double value)
{
    TQltSysDM& dm = DM();
    dm.Write([&](TFbTransaction* tr) {
        if (IsInherited()) {
            const int id = static_cast<int>(GenID(dm.Database(), QStringLiteral("QLT_DIGEST_COEFFS_GEN")));
            ExecFIBSQL(dm.Database(),
                       QStringLiteral("insert into QLT_DIGEST_COEFFS ( QLT_DG_COEFF_ID, QLT_SYS_ID,\r\n QLT_ID, BST_ID, RAW_ID, RAW_GROUP_ID, COEFF)\r\n"
                                      "values ( :ID, :QLT_SYS, :QLT, :BST, :RAW, :GROUP, :COEFF)"),
                       {id, FSystemID, FQltID, FBstID, FOwner->IsGroup() ? QVariant() : QVariant(FOwner->ID()),
                        FOwner->IsGroup() ? QVariant(FOwner->ID()) : QVariant(), value},
                       tr);
            FID = id;
        } else {
            ExecFIBSQL(dm.Database(), QStringLiteral("update QLT_DIGEST_COEFFS \r\nset COEFF = :acoef \r\nwhere QLT_DG_COEFF_ID = :id "),
                       {value, FID}, tr);
        }
    });
    FCoeff = value;
}

void TDigestibilityCoeff::RevertToInherited()
{
    if (IsInherited())
        return;
    DM().Write([&](TFbTransaction* tr) {
        ExecFIBSQL(DM().Database(), QStringLiteral("delete from QLT_DIGEST_COEFFS where QLT_DG_COEFF_ID=:id"), {FID}, tr);
    });
    FCoeff = 0;
    FID = 0;
}

const TRegressionCoeff* TRegressionCoeff::Source() const
{
    const TRegressionCoeff* level = this;
    while (level->IsInherited()) {
        const int parent = level->Owner()->ParentGroupID();
        if (parent == 0)
            return nullptr;
        level = DM().Regression(FSystemID, FQltID, 0, parent);
    }
    return level;
}

double TRegressionCoeff::Coeff() const
{
    const TRegressionCoeff* source = Source();
    return source ? source->FCoeff : 0;
}

double TRegressionCoeff::Coeff2() const
{
    const TRegressionCoeff* source = Source();
    return source ? source->FCoeff2 : 0;
}

void TRegressionCoeff::Write(bool second, double value)
{
    TQltSysDM& dm = DM();
    // An inherited coefficient becomes an own row that keeps the other
    // value as it was inherited, in the database and here.
    const double k1 = second ? Coeff() : value;
    const double k2 = second ? value : Coeff2();
    dm.Write([&](TFbTransaction* tr) {
        if (IsInherited()) {
            const int id = static_cast<int>(GenID(dm.Database(), QStringLiteral("REGRESSION_COEFFS_GEN")));
            ExecFIBSQL(dm.Database(),
                       QStringLiteral("update or insert into regression_coeffs (RGRS_COEFF_ID, QLT_SYS_ID, QLT_ID, RAW_ID, RAW_GROUP_ID, COEFF, COEFF2) "
                                      "values (:AID, :ASYS, :AQLT, :ARAW, :AGROUP, :k1, :k2) "),
                       {id, FSystemID, FQltID, FOwner->IsGroup() ? QVariant() : QVariant(FOwner->ID()),
                        FOwner->IsGroup() ? QVariant(FOwner->ID()) : QVariant(), k1, k2},
                       tr);
            FID = id;
        } else {
            ExecFIBSQL(dm.Database(),
                       QStringLiteral("update regression_coeffs \r\n set ") + (second ? QStringLiteral("COEFF2") : QStringLiteral("COEFF")) +
                           QStringLiteral(" = :ACOEFF \r\nwhere RGRS_COEFF_ID = :AID "),
                       {value, FID}, tr);
        }
    });
    FCoeff = k1;
    FCoeff2 = k2;
}

void TRegressionCoeff::SetCoeff(double value)
{
    Write(false, value);
}

void TRegressionCoeff::SetCoeff2(double value)
{
    Write(true, value);
}

void TRegressionCoeff::RevertToInherited()
{
    if (IsInherited())
        return;
    DM().Write([&](TFbTransaction* tr) {
        ExecFIBSQL(DM().Database(), QStringLiteral("delete from REGRESSION_COEFFS where RGRS_COEFF_ID=:id"), {FID}, tr);
    });
    FCoeff = 0;
    FCoeff2 = 0;
    FID = 0;
}

// ---------------------------------------------------------------------------
// TQltSysDM

TQltSysDM::TQltSysDM(TFbDatabase* db, IRawScriptContext& context)
    : FDatabase(db), FTree(context), FGrids(std::make_unique<TQltSysCoeffGrids>(*this))
{}

TQltSysDM::~TQltSysDM() = default;

TFbTransaction& TQltSysDM::Transaction()
{
    if (!FTransaction) {
        FTransaction = std::make_unique<TFbTransaction>(FDatabase);
        FTransaction->SetReadCommitted();
    }
    return *FTransaction;
}

void TQltSysDM::Write(const std::function<void(TFbTransaction*)>& step)
{
    TFbTransaction& tr = Transaction();
    const bool started = !tr.Active();
    if (started)
        tr.StartTransaction();
    try {
        step(&tr);
    } catch (...) {
        // A write that started the transaction does not leave it open.
        if (started)
            tr.Rollback();
        throw;
    }
    if (started)
        tr.Commit();
}

void TQltSysDM::Init()
{
    const IGCFIBQuery q = ExecFIBSQL(FDatabase, QStringLiteral("select   QLT_SYS_ID, \r\n  QLT_SYS_NAME, \r\n  QLT_SYS_SIGN, \r\n  COMMENT \r\n"
                                                               "from V_QLT_SYSTEMS \r\norder by QLT_SYS_NAME"));
    for (; !q->Eof(); q->Next())
        FSystems.push_back(std::make_unique<TQltSystem>(this, q->Fields(0).AsInteger(), q->Fields(2).AsInteger(), q->Fields(1).AsString(),
                                                        q->Fields(3).AsString()));
}

void TQltSysDM::Refresh()
{
    DropCachedCoefficients();
    FSystems.clear();
    Init();
}

void TQltSysDM::DropCachedCoefficients()
{
    FRawNodes.clear();
    FGroupNodes.clear();
}

QString TQltSysDM::NutrientName(int qltID) const
{
    return FTree.NutrientName(qltID);
}

TQltSystem* TQltSysDM::GetByID(int systemID) const
{
    for (const auto& system : FSystems)
        if (system->ID() == systemID)
            return system.get();
    return nullptr;
}

void TQltSysDM::RemoveSystem(TQltSystem* system)
{
    std::erase_if(FSystems, [system](const auto& s) { return s.get() == system; });
}

int TQltSysDM::GetParentGroupID(int groupID) const
{
    if (groupID == 0)
        return 0;
    if (FTree.IsGroup(groupID))
        return FTree.ParentGroupOf(groupID);
    return FTree.RawGroupOf(groupID);
}

int TQltSysDM::GetRawGroupID(int rawID) const
{
    return rawID == 0 ? 0 : FTree.RawGroupOf(rawID);
}

TQltSysRawOrGroupNode* TQltSysDM::Node(int rawID, int groupID)
{
    const bool isGroup = rawID == 0;
    const int id = isGroup ? groupID : rawID;
    if (id == 0)
        return nullptr;
    auto& nodes = isGroup ? FGroupNodes : FRawNodes;
    auto& node = nodes[id];
    if (!node)
        node = std::make_unique<TQltSysRawOrGroupNode>(this, id, isGroup);
    return node.get();
}

TDigestibilityCoeff* TQltSysDM::Digestibility(int systemID, int bstID, int qltID, int rawID, int groupID)
{
    TQltSysRawOrGroupNode* node = Node(rawID, groupID);
    if (!node)
        return nullptr;
    auto& coeff = node->Digestibility[{systemID, qltID, bstID}];
    if (coeff)
        return coeff.get();
    coeff = std::make_unique<TDigestibilityCoeff>(node, systemID, qltID, bstID);
    const QString owner = node->IsGroup() ? QStringLiteral("    and RAW_ID is Null \n    and RAW_GROUP_ID = :RG_ID")
                                          : QStringLiteral("    and RAW_ID = :RG_ID \n    and RAW_GROUP_ID is null");
    const IGCFIBQuery q = ExecFIBSQL(FDatabase,
                                     QStringLiteral("select \n    QLT_DG_COEFF_ID, \n    COEFF \nfrom qlt_digest_coeffs \nwhere \n"
                                                    "    QLT_SYS_ID = :QLT_SYS_ID \n    and QLT_ID = :QLT_ID \n    and BST_ID = :BST_ID \n") + owner,
                                     {systemID, qltID, bstID, node->ID()});
    for (; !q->Eof(); q->Next())
        coeff->Loaded(q->Fields(0).AsInteger(), q->Fields(1).IsNull() ? 0.0 : q->Fields(1).AsDouble());
    return coeff.get();
}

TRegressionCoeff* TQltSysDM::Regression(int systemID, int qltID, int rawID, int groupID)
{
    TQltSysRawOrGroupNode* node = Node(rawID, groupID);
    if (!node)
        return nullptr;
    auto& coeff = node->Regression[{systemID, qltID}];
    if (coeff)
        return coeff.get();
    coeff = std::make_unique<TRegressionCoeff>(node, systemID, qltID);
    const QString owner = node->IsGroup() ? QStringLiteral("    and RAW_ID is Null \n    and RAW_GROUP_ID = :RG_ID")
                                          : QStringLiteral("    and RAW_ID = :RG_ID\n    and RAW_GROUP_ID is null");
    const IGCFIBQuery q = ExecFIBSQL(FDatabase,
                                     QStringLiteral("select \n    RGRS_COEFF_ID, \n    COEFF, \n    COEFF2 \nfrom REGRESSION_COEFFS \nwhere \n"
                                                    "    QLT_SYS_ID = :QLT_SYS_ID \n    and QLT_ID = :QLT_ID \n") + owner,
                                     {systemID, qltID, node->ID()});
    for (; !q->Eof(); q->Next())
        coeff->Loaded(q->Fields(0).AsInteger(), q->Fields(1).IsNull() ? 0.0 : q->Fields(1).AsDouble(),
                      q->Fields(2).IsNull() ? 0.0 : q->Fields(2).AsDouble());
    return coeff.get();
}

TQltSystem* TQltSysDM::NewBook(int sign, const QString& name, const QString& comment)
{
    const int id = static_cast<int>(GetNewID(FDatabase, QStringLiteral("QLT_SYSTEMS_GEN")));
    Write([&](TFbTransaction* tr) {
        ExecFIBSQL(FDatabase,
                   QStringLiteral("insert into v_qlt_systems ( QLT_SYS_ID, QLT_SYS_NAME, QLT_SYS_SIGN, COMMENT) values ( :aid, :aname, :asign, :acomment)"),
                   {id, name, sign, comment}, tr);
    });
    FSystems.push_back(std::make_unique<TQltSystem>(this, id, sign, name, comment));
    return FSystems.back().get();
}

TQltSystem* TQltSysDM::CopyBook(int sourceID, const QString& name, const QString& comment)
{
    if (!GetByID(sourceID))
        return nullptr;
    const int id = static_cast<int>(GenID(FDatabase, QStringLiteral("QLT_SYSTEMS_GEN")));
    Write([&](TFbTransaction* tr) {
        ExecFIBSQL(FDatabase,
                   QStringLiteral("insert into v_qlt_systems ( QLT_SYS_ID, QLT_SYS_NAME, QLT_SYS_SIGN, COMMENT) "
                                  "select :p1, :p2, QLT_SYS_SIGN, :p3 from v_qlt_systems where qlt_sys_id=:p4"),
                   {id, name, comment, sourceID}, tr);
        ExecFIBSQL(FDatabase,
                   QStringLiteral("execute block (a_new_id integer = ?, a_old_id integer = ?) as\n"
                                  "begin\n"
                                  "  insert into qlt_sys_beasts (qlt_sys_id, bst_id) select :a_new_id, bst_id from qlt_sys_beasts where qlt_sys_id = :a_old_id;\n"
                                  "  insert into qlt_sys_digest_qlt (qlt_sys_id, qlt_id) select :a_new_id, qlt_id from qlt_sys_digest_qlt where qlt_sys_id = :a_old_id;\n"
                                  "  insert into qlt_digest_coeffs (qlt_dg_coeff_id, qlt_sys_id, qlt_id, bst_id, raw_id, raw_group_id, coeff)\n"
                                  "    select gen_id(QLT_DIGEST_COEFFS_GEN, 1), :a_new_id, qlt_id, bst_id, raw_id, raw_group_id, coeff\n"
                                  "    from qlt_digest_coeffs where qlt_sys_id = :a_old_id;\n"
                                  "  insert into regression_coeffs (rgrs_coeff_id, qlt_sys_id, qlt_id, raw_id, raw_group_id, coeff, coeff2)\n"
                                  "    select gen_id(REGRESSION_COEFFS_GEN, 1), :a_new_id, qlt_id, raw_id, raw_group_id, coeff, coeff2\n"
                                  "    from regression_coeffs where qlt_sys_id = :a_old_id;\n"
                                  "end"),
                   {id, sourceID}, tr);
    });
    Refresh();
    return GetByID(id);
}

void TQltSysDM::CopyRawCoeffs(int srcRawID, int dstRawID, int systemID, TFbTransaction* tran)
{
    const QString sql = QStringLiteral(
        "execute block (src_raw integer = ?, dst_raw integer = ?, qlt_sys integer = ?) as\n"
        "begin\n"
        "  insert into qlt_digest_coeffs (qlt_dg_coeff_id, qlt_sys_id, qlt_id, bst_id, raw_id, raw_group_id, coeff)\n"
        "    select gen_id(QLT_DIGEST_COEFFS_GEN, 1), qlt_sys_id, qlt_id, bst_id, :dst_raw, null, coeff\n"
        "    from qlt_digest_coeffs where raw_id = :src_raw and (:qlt_sys = 0 or qlt_sys_id = :qlt_sys);\n"
        "  insert into regression_coeffs (rgrs_coeff_id, qlt_sys_id, qlt_id, raw_id, raw_group_id, coeff, coeff2)\n"
        "    select gen_id(REGRESSION_COEFFS_GEN, 1), qlt_sys_id, qlt_id, :dst_raw, null, coeff, coeff2\n"
        "    from regression_coeffs where raw_id = :src_raw and (:qlt_sys = 0 or qlt_sys_id = :qlt_sys);\n"
        "end");
    if (tran) {
        ExecFIBSQL(FDatabase, sql, {srcRawID, dstRawID, systemID}, tran);
        return;
    }
    Write([&](TFbTransaction* tr) { ExecFIBSQL(FDatabase, sql, {srcRawID, dstRawID, systemID}, tr); });
}
