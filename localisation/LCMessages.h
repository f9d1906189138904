#pragma once
// The message table's texts in the interface language, where their
// translations come from, and the refusals logged so far: one object that
// the program's start (and a test program's) makes and keeps for the run.
// It joins the Qt application it is made for, so that LC() and its kin,
// which code calls wherever it builds a text, find it there while it lives
// (as the Qt application's translators are found); without one they give
// the built-in Russian texts.

#include "localisation/LCStrings.h"
#include "platform/base/LineLog.h"

#include <QLocale>
#include <QObject>
#include <QString>
#include <functional>
#include <set>
#include <vector>

class QCoreApplication;

class TLCMessages : public QObject {
    Q_OBJECT
public:
    // Puts the built-in texts in place and joins `app` for its own life; the
    // newest table joined speaks (a test's own for a while).
    explicit TLCMessages(QCoreApplication& app);
    ~TLCMessages() override;
    TLCMessages(const TLCMessages&) = delete;
    TLCMessages& operator=(const TLCMessages&) = delete;

    // The newest table joined to the running Qt application; null without one.
    static TLCMessages* Current();

    const QString& Text(int index) const { return FTexts.at(static_cast<size_t>(index)); }
    void SetText(int index, QString text) { FTexts.at(static_cast<size_t>(index)) = std::move(text); }
    // Every entry back to its built-in Russian text.
    void UseDefaults();

    TLCStringSource Source;
    TLCStringSource ReportSource;
    std::function<QLocale()> ReportLocale;
    // Where the refused translations are logged (null: nowhere).
    ILineLog* Log = nullptr;

    // Whether this refused translation is new (each is logged once per run).
    bool FirstRefusal(const QString& refusal) { return FRefusalsLogged.insert(refusal).second; }

private:
    std::vector<QString> FTexts;
    std::set<QString> FRefusalsLogged;
};

// Gives the running table the application's three sources of translations
// and its log for its life (the newest application's speak); at its end the
// table has none, unless a newer scope's stand there by then.
class TLCSourcesScope {
public:
    TLCSourcesScope(TLCStringSource source, TLCStringSource reportSource, std::function<QLocale()> reportLocale,
                    ILineLog* log = nullptr);
    ~TLCSourcesScope();
    TLCSourcesScope(const TLCSourcesScope&) = delete;
    TLCSourcesScope& operator=(const TLCSourcesScope&) = delete;
};
