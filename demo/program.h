// SPDX-FileCopyrightText: 2026 The Cyclomat authors
// SPDX-License-Identifier: MIT

#pragma once

#include <QIcon>
#include <functional>

class QCoreApplication;
class QWidget;

// The program as the desktop knows it: its name and version, the id that its desktop entry, its
// icon and its AppStream metadata share, its icon, the about box's picture, and how the session
// asks it to end.

// Gives the program its name and version; needs no application object yet.
void IdentifyProgram();
// Gives `app`, the application of the moment, Qt's own texts (its dialogs', its standard
// buttons', its command line's) in the user's language; the program's come with its forms.
void InstallQtTranslations(QCoreApplication& app);
// Tells the desktop which entry started the program. Needs the application object, and comes
// before the program's first window.
void IdentifyToDesktop();
// Gives the program's windows, those shown and those to come, the icon. Needs the application
// object.
void GiveWindowsTheIcon();
// Calls `then` as `window` is first shown: its window in the window system exists by then, and
// nothing of it has been painted.
void WhenFirstShown(QWidget& window, std::function<void()> then);
// The icon at every size it comes in.
QIcon ProgramIcon();
// Calls `end` from the message loop when the program is asked to end: by SIGTERM, as a session
// that ends and `kill` send it, or SIGINT, a terminal's Ctrl+C. Needs the application object.
void EndOnRequest(std::function<void()> end);
