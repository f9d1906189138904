#pragma once
// Formula arithmetic as a flat list of steps over reals: +, -, *, /, unary
// minus and the standard functions of two reals that have a real form (Min,
// Max) of global variables and numeric constants, run in one loop
// instead of a call per node. A run succeeds only when every variable it
// reads holds a real and every step gives a finite real without dividing by
// zero; anything else (an integer or text variable, Null, an overflow) is
// left to the expression's own tree, which gives the language's full
// meaning. Reading globals and constants has no effects, so the tree may
// simply run after a refused attempt.

#include "platform/script/detail/ScriptAst.h"

#include <vector>

namespace scriptengine {

class TRealCode {
public:
    // The code of e, or false (code left empty) when e is not arithmetic of
    // that kind. A bare constant is refused: its value keeps its own kind.
    bool Build(const TExpr& e);
    bool Empty() const { return FSteps.empty(); }

    // The value into real; false when the tree has to decide.
    bool Run(TValue* globals, double& real) const;

    // Appends the code of an assignment of a real to a global variable.
    void AppendStore(const TRealCode& value, int slot);
    // Runs assignments appended with AppendStore in order; the count of
    // those done, all of them unless one has to be left to its tree.
    int RunStores(TValue* globals) const;

private:
    enum class TCode : quint8 {
        LoadGlobal, LoadConst, Push, Neg,
        // acc := acc op operand
        AddGlobal, SubGlobal, MulGlobal, DivGlobal,
        AddConst, SubConst, MulConst, DivConst,
        // acc := operand op acc
        RSubGlobal, RDivGlobal, RSubConst, RDivConst,
        // acc := popped op acc
        AddPop, SubPop, MulPop, DivPop,
        // acc := the variable op the second variable, the variable op the
        // constant, the constant op the variable
        AddGlobals, SubGlobals, MulGlobals, DivGlobals,
        AddGlobalConst, SubGlobalConst, MulGlobalConst, DivGlobalConst,
        SubConstGlobal, DivConstGlobal,
        // acc := the function of popped and acc
        Call2,
        // the variable := acc
        Store
    };
    struct TStep {
        TCode Code;
        int Slot = 0;
        int Slot2 = 0;
        double Value = 0;
        TRealFn2 Fn = nullptr;
    };
    enum class TLeaf { None, Global, Const };

    bool Emit(const TExpr& e, int depth);
    static TLeaf LeafOf(const TExpr& e, int& slot, double& value);
    static bool IsArith(const TExpr& e, TBinOp& op);
    // Runs the steps; false where one refused, with the count of stores done.
    bool Steps(TValue* globals, double& acc, int& stores) const;

    std::vector<TStep> FSteps;
    int FDepth = 0; // pushes needed at most
};

// An assignment whose value is such arithmetic and whose target is a
// Variant or Double variable without indices: the value goes into the
// variable without building a value when the code runs; otherwise as any
// assignment.
class TRealAssignStmt final : public TAssignStmt {
public:
    TRealAssignStmt(TPos pos, TVarSlot target, TExprPtr value, TRealCode code)
        : TAssignStmt(pos, std::move(target), {}, std::move(value)), FCode(std::move(code))
    {
    }
    TFlow Exec(TRuntime& rt) const override;
    const TRealCode& Code() const { return FCode; }

private:
    TRealCode FCode;
};

// Assignments of reals to global variables that follow one another, run
// as one piece of code: each counts as its own statement, and those left
// to their tree run as they are, one after the other. Only while no event
// watches the run statement by statement or assignment by assignment.
class TRealRunStmt final : public TStmt {
public:
    explicit TRealRunStmt(std::vector<TStmtPtr> items);
    TFlow Exec(TRuntime& rt) const override;

private:
    std::vector<TStmtPtr> FItems;
    TRealCode FCode;
};

// Joins each run of such assignments in a list of statements.
void JoinRealAssignments(std::vector<TStmtPtr>& items);

// The assignment statement that fits the target and the value best.
TStmtPtr MakeAssignStmt(TPos pos, TVarSlot target, std::vector<TExprPtr> indices, TExprPtr value);

} // namespace scriptengine
