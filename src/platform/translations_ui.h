#pragma once
// The program in the user's language: its own translation for the first of the system's
// languages (LANGUAGE, LC_ALL, LC_MESSAGES, LANG) that it has one for, and Qt's own for its
// standard dialogs in the same language; English (the texts as written) otherwise.

#include <QString>

class QCoreApplication;

namespace dietorix {

// Loads and installs the translations; also makes the core's texts (messages, verdicts, the
// printed page) come out translated. Called once, before any window is made.
void InstallTranslations(QCoreApplication& app);

// The same with the program's translation read from `qmFile` instead, in place of the one the
// locale picks (the tests' marked translation); Qt's own are not loaded.
bool InstallTranslationFile(QCoreApplication& app, const QString& qmFile);

// Removes what InstallTranslations or InstallTranslationFile installed: English again.
void RemoveTranslations(QCoreApplication& app);

// The language the program speaks, as a code such as "de"; "en" when no translation was loaded.
// The user guide's pages are chosen by it.
QString UiLanguage();

}  // namespace dietorix
