#pragma once
// The machinery shared by every kind of user script (raw-material formulas,
// ration requirements): a script item owning one engine and one text, a
// cache of items that wraps every text into a generated program, and the
// parser that turns a text between the names users read and the variable
// names it is stored and compiled with.
//
// The generated program reads: "var", one declaration per dictionary
// variable, tmp1 to tmp20, "InitFinish: Variant;", the user declarations
// found between "BeginDefVars" and "EndDefVars" of the texts compiled so
// far, "begin", the initialisation lines (which set InitFinish to 0 first
// and to 1 last), the user's text and "end.". The engine starts each run
// from the declared values, so the initialisation lines decide what a run
// starts from.

#include "formulas/scripts/GlobalScriptStore.h"
#include "platform/script/ScriptEngine.h"

#include <QHash>
#include <QString>
#include <QStringList>
#include <QVariant>
#include <memory>
#include <utility>
#include <vector>

// The form of a script text: with variable names (stored, compiled) or
// with the dictionary objects' names (shown).
enum class TScriptDisplayMode { sdmNone, sdmID, sdmName };

class TAbstScriptListBase;

class TAbstScript {
public:
    explicit TAbstScript(TAbstScriptListBase* owner);
    virtual ~TAbstScript();
    TAbstScript(const TAbstScript&) = delete;
    TAbstScript& operator=(const TAbstScript&) = delete;

    TAbstScriptListBase* Owner() const { return FOwner; }
    const QString& ScriptText() const { return FScriptText; }
    // Stores and recompiles a text that differs (exactly) from the one held.
    virtual void SetScriptText(const QString& text);
    virtual void Assign(bool isGroup, int bookID, int itemID, int scriptID, const QString& text);
    // Builds, registers and compiles the engine program. A text that does
    // not compile stays cached uncompiled; the engine keeps its error.
    virtual void PrepareScriptText();
    // Makes this item the current script of its kind.
    virtual void MakeCurrent() = 0;

    TScriptEngine& Engine() { return *FEngine; }
    const TScriptEngine& Engine() const { return *FEngine; }
    // The number of program lines before the user's text.
    int PrologueLines() const { return FPrologueLines; }
    // Where the engine's last error lies in the user's text: its line and
    // column, or {0, 0} when it lies in the prologue or nowhere.
    std::pair<int, int> UserErrorPosition() const;

    int BookID = 0;
    int ScriptID = 0;
    int ItemID = 0;
    bool IsGroup = false;

private:
    QString FScriptText;
    TAbstScriptListBase* FOwner;
    std::unique_ptr<TScriptEngine> FEngine;
    int FPrologueLines = 0;
};

// What the items of one cache share: the generated lines and names, the
// object the scripts compute for and the script functions.
class TAbstScriptListBase {
public:
    TAbstScriptListBase();
    virtual ~TAbstScriptListBase();
    TAbstScriptListBase(const TAbstScriptListBase&) = delete;
    TAbstScriptListBase& operator=(const TAbstScriptListBase&) = delete;

    // The declaration lines, with the user declarations of `scriptText`
    // added when it has a "BeginDefVars" ... "EndDefVars" block.
    const QStringList& GetVarList(const QString& scriptText);
    // The initialisation lines, built once: an empty line,
    // "InitFinish := 0;", the instance's lines (BuildVarInitList) and
    // "InitFinish := 1;".
    const QStringList& GetVarInitList();
    // The names of the generated dictionary variables.
    const QStringList& GetVarNames();
    const QStringList& UserVarNames() const { return FUserVarNames; }
    const QStringList& TmpVarNames() const { return FTmpVarNames; }

    // Drops every generated line and name (and, in the typed list, the items).
    virtual void Clear();

    // The body of the script function Get.
    virtual QVariant GetScriptValue(const QVariantList& params);
    // Called before an assignment of the script takes effect.
    virtual void SetFSVarValue(const QString& varName, const QVariant& oldValue, const QVariant& newValue, bool& accept);
    // Registers the instance's functions on an engine.
    virtual void PerformScriptMethods(bool isGroup, int itemID, int bookID, TScriptEngine& engine) = 0;
    // No script of the kind is current and none is calling another: an
    // editor's test program, which is no script of the list, runs next.
    virtual void ClearGlobalScript() = 0;
    virtual int NativeItemID() const { return FNativeItemID; }
    virtual void SetNativeItemID(int itemID) { FNativeItemID = itemID; }
    // The engine an editor test-runs (none outside such a run): its program
    // is no script of the list, and the functions act on none of them.
    void SetScriptUnderCheck(TScriptEngine* engine) { FScriptUnderCheck = engine; }
    TScriptEngine* ScriptUnderCheck() const { return FScriptUnderCheck; }
    bool UnderCheck() const { return FScriptUnderCheck != nullptr; }
    // What the scripts made afterwards see besides their own (the program's
    // functions; the library outlives the list); none: the standard library.
    void SetScriptLibrary(const TScriptLibrary* library) { FScriptLibrary = library; }
    const TScriptLibrary* ScriptLibrary() const { return FScriptLibrary; }

protected:
    // Appends the instance's dictionary declarations and their names.
    virtual void BuildVarList(QStringList& varList, QStringList& varNames) = 0;
    // Appends the instance's initialisation lines; the declarations are built.
    virtual void BuildVarInitList(QStringList& lines) = 0;
    // The line that starts a variable from the value of an init function:
    // "name:= function('name');".
    static QString InitLine(const QString& name, const QString& function);

private:
    void AddUserDeclarations(const QString& scriptText);

    QStringList FVarInitList;
    QStringList FVarList;
    QStringList FVarNames;
    QStringList FUserVarNames;
    QStringList FTmpVarNames;
    int FNativeItemID = 0;
    TScriptEngine* FScriptUnderCheck = nullptr;
    const TScriptLibrary* FScriptLibrary = nullptr;
};

// The cache of one script kind. Items are found by book, item and kind
// (own or group script) and live until Clear.
template <class T>
class TAbstScriptList : public TAbstScriptListBase {
public:
    // Creates, compiles and appends an item.
    T* NewScript(bool isGroup, int bookID, int itemID, int scriptID, const QString& text)
    {
        auto item = std::make_unique<T>(this);
        item->Assign(isGroup, bookID, itemID, scriptID, text);
        FItems.push_back(std::move(item));
        return FItems.back().get();
    }
    // The first item of that book, item and kind, none without.
    T* FindScript(int bookID, int itemID, bool isGroup) const
    {
        for (const auto& item : FItems)
            if (item->BookID == bookID && item->ItemID == itemID && item->IsGroup == isGroup)
                return item.get();
        return nullptr;
    }
    // Gives a cached item its new text (recompiled when it differs) or,
    // with an empty text, drops it; false when the item is not cached.
    bool ChangeScript(int bookID, int itemID, bool isGroup, const QString& text)
    {
        T* item = FindScript(bookID, itemID, isGroup);
        if (!item)
            return false;
        if (!text.isEmpty()) {
            item->SetScriptText(text);
            return true;
        }
        for (auto it = FItems.begin(); it != FItems.end(); ++it)
            if (it->get() == item) {
                FItems.erase(it);
                break;
            }
        return true;
    }
    int Count() const { return static_cast<int>(FItems.size()); }
    void Clear() override
    {
        FStackScript.clear();
        FItems.clear();
        TAbstScriptListBase::Clear();
    }
    // The scripts entered through nested calls, innermost last.
    std::vector<T*>& StackScript() { return FStackScript; }

private:
    std::vector<std::unique_ptr<T>> FItems;
    std::vector<T*> FStackScript;
};

// The conversion of script texts between variable names and display names.
class TAbstScriptParser {
public:
    virtual ~TAbstScriptParser() = default;

    TScriptDisplayMode ScriptDisplayMode() const { return FScriptDisplayMode; }
    const QString& ScriptText() const { return FScriptText; }

    // Splits at the delimiter characters (each its own token); a quoted
    // word that IsKnownName accepts comes out as "'", the word and "'".
    // A listed name that holds delimiters (a comma, brackets) is one token
    // wherever it stands as a whole word, the longest such name first.
    // Joining the tokens gives the text back. 0 for an empty text.
    int Tokenize(const QString& text, const QString& delimiters, QStringList& tokens) const;
    // Converts the text in place; false (text unchanged) for sdmNone or a
    // text without tokens.
    virtual bool Parser(TScriptDisplayMode mode, int bookID, QString& scriptText)
    {
        return ConvertText(mode, bookID, scriptText);
    }
    virtual void Refresh() = 0;
    virtual void RefreshGS() = 0;

    // Variable names and display names, index for index, each with its kind.
    struct TEntry {
        QString Text;
        int Kind = 0;
    };
    const std::vector<TEntry>& ParamIDList() const { return FParamIDList; }
    const std::vector<TEntry>& ParamNameList() const { return FParamNameList; }
    // The delimiters of the conversion, in their order.
    static const QString& Delimiters();

    // Ids and names in a dictionary's order.
    using TNames = std::vector<std::pair<int, QString>>;

protected:
    explicit TAbstScriptParser(TNames nutrients = {}) : FNutrients(std::move(nutrients)) {}

    // Whether a quoted word is a single token: by default any listed
    // display name (trimmed, letter case ignored, as tokens match).
    virtual bool IsKnownName(const QString& name) const;
    // Whether token `i` stands for entry `j` of `source`: by default equal
    // to it, both trimmed, letter case ignored; a blank token or entry
    // never matches.
    virtual bool TokenMatches(const QStringList& tokens, const std::vector<TEntry>& source, int i, int j,
                              TScriptDisplayMode mode) const;
    // What a matched token becomes: the target entry's text, but a global
    // script's name or variable as the book's own global script has it.
    virtual QString Replacement(TScriptDisplayMode mode, int bookID, const QString& token, const TEntry& target) const;
    // The variable name an id of a kind is stored with.
    virtual QString ScriptParamName(int id, int kind) const = 0;
    // The conversion loop of the instances: every token that matches a
    // source entry becomes its replacement, keeping its blanks as spaces.
    // A text shown with names converts back to the same stored text: where
    // names side by side would read back as another name, a variable keeps
    // its name.
    bool ConvertText(TScriptDisplayMode mode, int bookID, QString& scriptText);

    // Adds the name (trimmed) and the variable name of an id to the lists.
    void Add(int id, const QString& name, int kind);
    void DropEntriesOfKind(int kind);
    // Drops the pair at `index`; gives the display name at `index` another text (trimmed).
    void RemoveEntry(size_t index);
    void RenameEntry(size_t index, const QString& name);
    // Empties the lists and lists the nutrients as the given kind.
    void ListNutrients(int kind);
    // Lists the global scripts anew as entries of `kind` from the names of
    // every book, ordered by id and name (TGlobalScriptStore::AllNames);
    // each id and name is listed once, and every book's are kept for
    // Replacement.
    void ListGlobalScripts(const std::vector<TGlobalScriptStore::TName>& names, int kind);

    TScriptDisplayMode FScriptDisplayMode = TScriptDisplayMode::sdmNone;
    QString FScriptText;
    std::vector<TEntry> FParamIDList;
    std::vector<TEntry> FParamNameList;
    TNames FNutrients;

private:
    // The tokens converted, but those marked in `keep`; `converted` gets
    // whether each token matched an entry, `ends` where each token's
    // output ends.
    QString ConvertTokens(TScriptDisplayMode mode, int bookID, const QStringList& tokens, const std::vector<bool>& keep,
                          std::vector<bool>* converted, std::vector<qsizetype>* ends);
    // A token of words that blanks part ("if ___10 ", "День стельности
    // then"): the run of words that stands for an entry converted, when
    // every other word is a word of the language; empty when none is.
    QString ConvertWords(TScriptDisplayMode mode, int bookID, const QString& token, const std::vector<TEntry>& source,
                         const std::vector<TEntry>& target) const;
    // The listed display names that hold delimiters, longest first; kept
    // until the lists or the delimiters change.
    const QStringList& DelimitedNames(const QString& delimiters) const;
    // The lists changed: the kept names are made again on next use.
    void NamesChanged() { FDelimitedNamesValid = false; }

    mutable QStringList FDelimitedNames;
    mutable QString FDelimitedNamesFor;
    mutable bool FDelimitedNamesValid = false;

    std::vector<TGlobalScriptStore::TName> FGlobalScripts;
    int FGlobalScriptKind = -1;
};
