#pragma once
// The start-up check of the interface language, run by the application
// object before the message table is refilled from the language file.

class TLangDct;
class TTransUIMgr;

// An interface language id that the dictionary lacks becomes English (2);
// a missing UI language file of the interface language ends the program
// with exit code 8 (EProgramExit carrying "Interface localization file ...
// not found.").
void CheckUILngFile(TLangDct& langDct, TTransUIMgr& transUIMgr);
