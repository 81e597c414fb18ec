#pragma once

#include <QTranslator>
#include <memory>

// Qt's own texts (the context menus of the display, the memo and the spin
// edits, the keys of its dialogs) in Russian like the rest of the window,
// whatever the system's language. Installed into the application for as long
// as the returned translator lives; null, with a warning, when Qt's Russian
// translations are not installed (Debian: qt6-translations-l10n).
std::unique_ptr<QTranslator> InstallRussianQtTexts();

// The same for the rest of the application's life, installed the first time
// one of Qt's texts can show rather than at start: at the first context
// menu, message box or screen reader. The window calls it once built.
void InstallRussianQtTextsWhenAsked();
// Installs them at once if they are not yet: before a message box.
void UseRussianQtTexts();
