#pragma once
// The start-up check of the interface language, run by the application
// object before the message table is refilled from the language file.

class TLangDct;
class TTransUIMgr;

// An interface language id that the dictionary lacks becomes English (2);
// a missing UI language file of the interface language is reported
// ("Interface localization file ... not found.") and ends the program with
// exit code 8 (EProgramExit).
void CheckUILngFile(TLangDct& langDct, TTransUIMgr& transUIMgr);
